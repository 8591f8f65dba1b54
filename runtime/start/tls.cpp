// SPDX-License-Identifier: MIT
// The one thread's static TLS and thread pointer, laid out as the ABI's TLS
// variant has them (console/arch/<family>/tp.hpp: above, variant I or II;
// gap, the TCB's bytes from the thread pointer to the block; bias, how far
// past the block's start it points; below, what the TCB keeps under the
// block; tcb, variant II's TCB from it on; guard, the canary's offset from
// it, or 0), and the stack protector's canary.
#include "elf.hpp"
#include "runtime.hpp"
#include "tp.hpp"

#ifdef CONSOLE_TLS_GET_ADDR
char *__console_tls_block;
#endif
// Kept on every ABI, for the page size (getpagesize) as for __getauxval.
const unsigned long *__console_auxv;

// Defined only where the stack protector's member is linked.
extern "C" [[gnu::weak]] unsigned long __stack_chk_guard;

namespace {

using elf::phdr;
using elf::ulong;

constexpr ulong at_phdr = 3, at_phnum = 5, at_random = 25;

inline ulong up(ulong v, ulong a)
{
	return (v + a - 1) & -a;
}

} // namespace

// From the auxiliary vector after envp: with p null, the bytes that the TLS
// block and the TCB need, or 0 where nothing reads the thread pointer; with
// p, which has them, lays them out there and points the thread pointer at
// them. The canary is set either way.
ulong __console_tls(char **envp, char *p)
{
	using namespace console::tp;
	while (*envp++) {
	}
	__console_auxv = reinterpret_cast<const ulong *>(envp);
	const phdr *ph = nullptr, *tls = nullptr;
	ulong n = 0, canary = 0;
	for (const ulong *a = reinterpret_cast<const ulong *>(envp); *a; a += 2) {
		if (a[0] == at_phdr)
			ph = reinterpret_cast<const phdr *>(a[1]);
		else if (a[0] == at_phnum)
			n = a[1];
		else if (a[0] == at_random)
			__builtin_memcpy(&canary, reinterpret_cast<const void *>(a[1]), sizeof canary);
	}
	for (; n; --n, ++ph)
		if (ph->type == elf::pt_tls)
			tls = ph;
	// The first byte zero, as glibc has it, stops a string copy at it.
	*reinterpret_cast<char *>(&canary) = 0;
	if (&__stack_chk_guard)
		__stack_chk_guard = canary;
	if (!tls && !(guard && &__stack_chk_guard))
		return 0;
	ulong memsz = tls ? tls->memsz : 0, a = tls && tls->align > 1 ? tls->align : 1;
	ulong wide = a < 16 ? 16 : a;
	if (!p)
		return memsz + gap + below + tcb + 2 * wide;

	ulong base = reinterpret_cast<ulong>(p), block, tp, end;
	if (above) {
		block = up(base + below + up(gap, a), wide);
		tp = block - up(gap, a) + bias;
		end = block + memsz;
	} else {
		tp = up(base + up(memsz, a), wide);
		block = tp - up(memsz, a);
		end = tp + tcb;
	}
	__builtin_memset(p, 0, end - base);
#ifdef CONSOLE_TLS_GET_ADDR
	__console_tls_block = reinterpret_cast<char *>(block);
#endif
	if (tls)
		__builtin_memcpy(reinterpret_cast<void *>(block),
			reinterpret_cast<const void *>(tls->vaddr), tls->filesz);
	if (!above)
		*reinterpret_cast<ulong *>(tp) = tp;
	if (guard)
		*reinterpret_cast<ulong *>(tp + guard) = canary;
	set(reinterpret_cast<void *>(tp));
	return 0;
}
