// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

namespace {

constexpr bounds_t<fini_fn> fini = {__fini_array_start, __fini_array_end};

} // namespace

const fini_fn *__console_fini_next;

// The streams' own, where a program has any: their output written.
extern "C" [[gnu::weak]] void __console_stdio_exit();

// .fini_array last first (atexit handlers and static destructors ahead of
// the rest), the streams flushed, then the process ends with status.
void exit(int status)
{
	bounds_t<fini_fn> a = bounds(fini);
	const fini_fn *&next = __console_fini_next;
	if (!next)
		next = a.end;
	while (next != a.begin)
		(*--next)();
	if (__console_stdio_exit)
		__console_stdio_exit();
	console::end(status);
}
