// SPDX-License-Identifier: MIT
// A new key, its value null: 0, or EAGAIN where all are taken.
#include "thread/keys.hpp"
#include "locale/errno.hpp"

#ifndef EAGAIN
#define EAGAIN 11
#endif

__console::key_slot __console_keys[__console::keys_max];

extern "C" int pthread_key_create(unsigned *key, void (*)(void *))
{
	for (unsigned k = 0; k < __console::keys_max; ++k)
		if (!__console_keys[k].used) {
			__console_keys[k] = {true, nullptr};
			*key = k;
			return 0;
		}
	return EAGAIN;
}
