// SPDX-License-Identifier: MIT
extern "C" int pthread_mutex_unlock(void *)
{
	return 0;
}
