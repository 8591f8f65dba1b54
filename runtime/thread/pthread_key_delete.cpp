// SPDX-License-Identifier: MIT
// Gives a key back: 0, or EINVAL for one that is not in use.
#include "thread/keys.hpp"
#include "locale/errno.hpp"

extern "C" int pthread_key_delete(unsigned key)
{
	if (key >= __console::keys_max || !__console_keys[key].used)
		return EINVAL;
	__console_keys[key].used = false;
	return 0;
}
