// SPDX-License-Identifier: MIT
// There is one thread: a lock is always free, at once.
extern "C" int pthread_mutex_timedlock(void *, const void *)
{
	return 0;
}
