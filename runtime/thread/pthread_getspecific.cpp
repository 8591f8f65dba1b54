// SPDX-License-Identifier: MIT
// The thread's value for key, null for a key not in use.
#include "thread/keys.hpp"

extern "C" void *pthread_getspecific(unsigned key)
{
	return key < __console::keys_max && __console_keys[key].used ? __console_keys[key].value
								     : nullptr;
}
