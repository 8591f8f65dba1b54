// SPDX-License-Identifier: MIT
// Sets the thread's value for key: 0, or EINVAL for a key not in use.
#include "thread/keys.hpp"
#include "locale/errno.hpp"

extern "C" int pthread_setspecific(unsigned key, const void *value)
{
	if (key >= __console::keys_max || !__console_keys[key].used)
		return EINVAL;
	__console_keys[key].value = const_cast<void *>(value);
	return 0;
}
