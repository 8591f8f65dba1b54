// SPDX-License-Identifier: MIT
// Thread-specific data for the one thread: a value per key, glibc's
// PTHREAD_KEYS_MAX of them. A thread's end runs no destructors, as the
// main thread's end by exit does not in glibc.
#pragma once

namespace __console {
constexpr unsigned keys_max = 1024;

struct key_slot {
	bool used;
	void *value;
};
} // namespace __console

extern "C" __console::key_slot __console_keys[__console::keys_max];
