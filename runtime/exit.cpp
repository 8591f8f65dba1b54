// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

namespace {

constexpr span<fini_fn> fini = {__fini_array_start, __fini_array_end};

} // namespace

long __console_fini_begun;

// .fini_array last first (atexit handlers and static destructors ahead of
// the rest), then the process ends with status.
void exit(int status)
{
	span<fini_fn> a = bounds(fini);
	long &begun = __console_fini_begun;
	while (begun != a.end - a.begin)
		a.end[-++begun]();
	console::end(status);
}
