// SPDX-License-Identifier: MIT
// A mutex needs no set-up with one thread.
extern "C" int pthread_mutex_init(void *, const void *)
{
	return 0;
}
