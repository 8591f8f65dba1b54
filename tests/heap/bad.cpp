// SPDX-License-Identifier: MIT
// What bad input the heap is given, a case an argument (bad.txt): a pointer
// it never gave out, a double free, a write past a block, and sizes and
// alignments that cannot be had.
#include <console/console.hpp>

#include "decl.hpp"

namespace {

char global[64];
// Opaque to the compiler, which would otherwise see the fault coming.
template <class T> T *hide(T *p)
{
	asm volatile("" : "+r"(p));
	return p;
}

void say(const char *what, bool ok)
{
	console::sprint(what);
	console::sprintLF(ok ? ": ok" : ": wrong");
}

// Null, with errno e.
bool none(void *p, int e)
{
	int &err = *__errno_location();
	bool ok = !p && err == e;
	err = 0;
	return ok;
}

void sizes()
{
	const int enomem = 12, einval = 22;
	size_t max = ~size_t(0);
	say("calloc overflow", none(calloc(max / 2, 3), enomem));
	say("malloc SIZE_MAX", none(malloc(max), enomem));
	say("reallocarray overflow", none(reallocarray(nullptr, max / 2, 3), enomem));
	auto *p = static_cast<char *>(malloc(100));
	memset(p, 'k', 100);
	// Past what the heap takes on, and (64-bit) what the kernel gives.
	bool kept = none(realloc(p, max), enomem) && none(realloc(p, max - 8192), enomem) &&
		    (sizeof p == 4 || none(realloc(p, max / 2), enomem));
	for (int i = 0; i < 100; i++)
		kept = kept && p[i] == 'k';
	say("realloc too large, block kept", kept);
	free(p);
	say("aligned_alloc 24", none(aligned_alloc(24, 10), einval));
	say("aligned_alloc top bit", none(aligned_alloc(max / 2 + 1, 10), enomem));
	void *q = &q;
	say("posix_memalign 24", posix_memalign(&q, 24, 10) == 22 && q == &q);
	say("posix_memalign 2", posix_memalign(&q, 2, 10) == 22);
	say("posix_memalign huge", posix_memalign(&q, 64, max) == 12);
	say("malloc 0 unique", malloc(0) != malloc(0));
}

} // namespace

int main(int, char **argv)
{
	const char *c = argv[1] ? argv[1] : "";
	auto *p = static_cast<char *>(malloc(24));
	auto *m = static_cast<char *>(malloc(100000));
	auto *big = static_cast<char *>(malloc(4 << 20));
	auto eq = [c](const char *s) {
		const char *t = c;
		while (*s && *s == *t)
			++s, ++t;
		return *s == *t;
	};
	char local;
	if (eq("stack"))
		free(hide(&local));
	else if (eq("static"))
		free(hide(global));
	else if (eq("inside"))
		free(hide(p + 16));
	else if (eq("inside-medium"))
		free(hide(m + 8));
	else if (eq("inside-big"))
		free(hide(big + 4096));
	else if (eq("wild"))
		free(hide(reinterpret_cast<char *>(0x1000)));
	else if (eq("double")) {
		free(p);
		free(hide(p));
	} else if (eq("double-later")) {
		free(p);
		free(malloc(24));
		free(hide(p));
	} else if (eq("double-deep")) {
		// Freed again under others freed since, of its size and not.
		free(p);
		free(malloc(24));
		free(malloc(24));
		free(malloc(100));
		free(hide(p));
	} else if (eq("double-medium")) {
		free(m);
		free(hide(m));
	} else if (eq("double-big")) {
		free(big);
		free(hide(big));
	} else if (eq("past")) {
		memset(hide(p), 'x', 40);
		free(p);
	} else if (eq("past-medium")) {
		memset(hide(m), 'x', malloc_usable_size(m) + 8);
		free(m);
	} else if (eq("past-realloc")) {
		memset(hide(p), 'x', 40);
		(void)!realloc(p, 1000);
	} else if (eq("realloc-stack")) {
		(void)!realloc(hide(&local), 10);
	} else if (eq("after-free")) {
		free(p);
		memset(hide(p), 'x', 16);
		(void)!malloc(24);
	} else if (eq("sizes")) {
		sizes();
	}
	console::sprintLF("survived");
	return 0;
}
