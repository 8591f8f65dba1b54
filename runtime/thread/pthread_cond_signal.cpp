// SPDX-License-Identifier: MIT
// No other thread waits to be woken.
extern "C" int pthread_cond_signal(void *)
{
	return 0;
}
