// SPDX-License-Identifier: MIT
// A lock needs no set-up with one thread.
extern "C" int pthread_rwlock_init(void *, const void *)
{
	return 0;
}
