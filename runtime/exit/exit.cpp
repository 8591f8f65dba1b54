// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

namespace {

constexpr __console::bounds_t<fini_fn> fini = {__fini_array_start, __fini_array_end};

} // namespace

const fini_fn *__console_fini_next;

// .fini_array last first (atexit handlers and static destructors ahead of
// the rest), then the process ends with status.
void exit(int status)
{
	__console::bounds_t<fini_fn> a = bounds(fini);
	const fini_fn *&next = __console_fini_next;
	if (!next)
		next = a.end;
	while (next != a.begin)
		(*--next)();
	console::end(status);
}
