// SPDX-License-Identifier: MIT
// A condition needs no set-up with one thread.
extern "C" int pthread_cond_init(void *, const void *)
{
	return 0;
}
