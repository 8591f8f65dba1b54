// SPDX-License-Identifier: MIT
// Nothing to give back.
extern "C" int pthread_mutex_destroy(void *)
{
	return 0;
}
