// SPDX-License-Identifier: MIT
// Nothing to give back.
extern "C" int pthread_cond_destroy(void *)
{
	return 0;
}
