// SPDX-License-Identifier: MIT
// There is one thread: a lock is always free.
extern "C" int pthread_mutex_trylock(void *)
{
	return 0;
}
