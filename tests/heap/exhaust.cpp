// SPDX-License-Identifier: MIT
// The heap when the kernel has no more to give: run under a bounded address
// space, or where the whole of it is soon taken (32-bit). A case an
// argument (exhaust.txt): malloc's null and the others', each with ENOMEM,
// the new handler, nothrow's null, and new's end with no handler.
#include <console/console.hpp>

#include "decl.hpp"

namespace {

void *taken[1 << 16];
unsigned n;

// Everything the kernel gives, in blocks of 1 MiB and then of 64 bytes.
void exhaust()
{
	const size_t sizes[] = {size_t(1) << 20, 64};
	for (size_t size : sizes)
		while (n < sizeof taken / sizeof *taken && (taken[n] = malloc(size)))
			n++;
}

void handler()
{
	console::sprintLF("handler");
	for (int i = 0; i < 4; i++)
		free(taken[--n]);
	std::set_new_handler(nullptr);
}

// Null from each way to a block, errno ENOMEM (posix_memalign's return).
bool refused()
{
	int &e = *__errno_location();
	bool ok = true;
	auto none = [&](void *p) {
		ok = ok && !p && e == 12;
		e = 0;
	};
	e = 0;
	none(malloc(64));
	none(calloc(1, 64));
	none(aligned_alloc(64, 64));
	none(realloc(taken[n - 1], size_t(2) << 20));
	void *q;
	return posix_memalign(&q, 64, 64) == 12 && ok;
}

} // namespace

int main(int, char **argv)
{
	const char c = argv[1] ? argv[1][0] : 0;
	exhaust();
	console::sprintLF(n < sizeof taken / sizeof *taken ? "exhausted" : "not exhausted");
	if (c == 'm') {
		console::sprintLF(refused() ? "null, ENOMEM" : "not refused");
		while (n)
			free(taken[--n]);
		console::sprintLF(malloc(64) && malloc(2 << 20) ? "again" : "still null");
	} else if (c == 'h') {
		std::set_new_handler(handler);
		void *volatile p = operator new(64);
		console::sprintLF(p ? "new after handler" : "null");
		p = operator new(size_t(1) << 30);
	} else if (c == 'n') {
		console::sprintLF(operator new(64, std::nothrow) ? "more" : "null");
	}
	return 0;
}
