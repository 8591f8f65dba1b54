// SPDX-License-Identifier: MIT
// The kernel as the heap sees it, for the heap built hosted under the
// sanitizers: a program break over a static arena that refuses to grow past
// it, so that the heap goes on to mappings, which are the C library's.
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

using size_t = decltype(sizeof 0);

namespace {

alignas(65536) char arena[8 << 20];
long brk_at = reinterpret_cast<long>(arena) + 12345;	// not aligned, as a real one

} // namespace

extern "C" {

long __console_brk(long end)
{
	long lo = reinterpret_cast<long>(arena);
	if (end >= lo && end <= lo + long(sizeof arena))
		brk_at = end;
	return brk_at;
}

void *__console_map(size_t n)
{
	void *p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	return p == MAP_FAILED ? nullptr : p;
}

void __console_unmap(void *p, size_t n)
{
	munmap(p, n);
}

void *__console_remap(void *p, size_t n, size_t to)
{
	void *q = mremap(p, n, to, MREMAP_MAYMOVE);
	return q == MAP_FAILED ? nullptr : q;
}

void __console_forget(void *p, size_t n)
{
	// The arena is no mapping of its own: its bytes are zeroed as the kernel would.
	memset(p, 0, n);
}

void __console_random(void *p, size_t n)
{
	memset(p, 0x5a, n);
}

[[noreturn]] void __console_die(const char *msg)
{
	(void)!write(2, msg, strlen(msg));
	abort();
}
}
