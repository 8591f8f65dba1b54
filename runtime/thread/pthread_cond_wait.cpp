// SPDX-License-Identifier: MIT
// No other thread could signal: the wait ends at once, as a spurious wake-up may.
extern "C" int pthread_cond_wait(void *, void *)
{
	return 0;
}
