// SPDX-License-Identifier: MIT
// There is one thread: a lock is always free, at once.
extern "C" int pthread_rwlock_timedwrlock(void *, const void *)
{
	return 0;
}
