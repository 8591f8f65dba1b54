// SPDX-License-Identifier: MIT
// Nobody waits for it.
extern "C" int pthread_rwlock_unlock(void *)
{
	return 0;
}
