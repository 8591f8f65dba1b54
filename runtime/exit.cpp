// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

namespace {

constexpr span<fini_fn> fini = {__fini_array_start, __fini_array_end};

// The next entry to run, kept so that an exit from one of them goes on
// with the rest instead of running any twice.
const fini_fn *next;

} // namespace

// .fini_array last first (atexit handlers and static destructors ahead of
// the rest), then the process ends with status.
void exit(int status)
{
	span<fini_fn> a = bounds(fini);
	if (!next)
		next = a.end;
	while (next != a.begin)
		(*--next)();
	console::end(status);
}
