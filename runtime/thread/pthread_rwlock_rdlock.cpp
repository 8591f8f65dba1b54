// SPDX-License-Identifier: MIT
// There is one thread: a lock is always free.
extern "C" int pthread_rwlock_rdlock(void *)
{
	return 0;
}
