// SPDX-License-Identifier: MIT
// Runs fn once for the control c (pthread_once_t, an int from 0): there is
// one thread, so nobody waits, and c is marked only when fn has returned.
extern "C" int pthread_once(int *c, void (*fn)())
{
	if (!*c) {
		fn();
		*c = 1;
	}
	return 0;
}
