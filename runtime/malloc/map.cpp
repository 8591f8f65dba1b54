// SPDX-License-Identifier: MIT
#include "heap.hpp"
#include "map.hpp"

// Private zeroed pages from the kernel, for big blocks and new regions.
void *__console_map(heap::size_t n)
{
	using namespace console::sys;
	long r = console::map(0, long(n), 3 /* read, write */, 2 /* private */ | map_anonymous, -1, 0);
	// Errors come back as -4095 to -1, so -12 (ENOMEM) gives null.
	return static_cast<unsigned long>(r) > -4096ul ? nullptr : reinterpret_cast<void *>(r);
}
