// SPDX-License-Identifier: MIT
// The one thread's static TLS and thread pointer, laid out as the ABI's TLS
// variant has them (console/arch/<family>/tp.hpp: above, variant I or II;
// gap, the TCB's bytes from the thread pointer to the block; bias, how far
// past the block's start it points; below, what the TCB keeps under the
// block; tcb, variant II's TCB from it on; guard, the canary's offset from
// it, or 0), and the stack protector's canary.
#include "runtime.hpp"
#include "tp.hpp"

// Defined only where the stack protector's member is linked.
extern "C" [[gnu::weak]] unsigned long __stack_chk_guard;

namespace {

using ulong = unsigned long;

// An ELF program header, in the word size of the ABI.
#if __SIZEOF_POINTER__ == 8
struct phdr {
	unsigned type, flags;
	ulong offset, vaddr, paddr, filesz, memsz, align;
};
#else
struct phdr {
	ulong type, offset, vaddr, paddr, filesz, memsz, flags, align;
};
#endif

constexpr ulong at_phdr = 3, at_phnum = 5, at_random = 25, pt_tls = 7;

phdr tls;	// PT_TLS, or all zero: an empty block
ulong canary;

inline ulong up(ulong v, ulong a)
{
	return (v + a - 1) & -a;
}

} // namespace

// Finds PT_TLS and the canary through the auxiliary vector after envp; the
// bytes the block and TCB need, or 0 where nothing reads a thread pointer.
ulong __console_tls_room(char **envp)
{
	while (*envp++) {
	}
	const phdr *ph = nullptr;
	ulong n = 0;
	for (const ulong *a = reinterpret_cast<const ulong *>(envp); *a; a += 2) {
		if (a[0] == at_phdr)
			ph = reinterpret_cast<const phdr *>(a[1]);
		else if (a[0] == at_phnum)
			n = a[1];
		else if (a[0] == at_random)
			__builtin_memcpy(&canary, reinterpret_cast<const void *>(a[1]), sizeof canary);
	}
	for (; ph && n; ++ph, --n)
		if (ph->type == pt_tls)
			tls = *ph;
	// The first byte zero, as glibc has it, stops a string copy at it.
	*reinterpret_cast<char *>(&canary) = 0;
	if (&__stack_chk_guard)
		__stack_chk_guard = canary;
	if (!tls.type && !(console::tp::guard && &__stack_chk_guard))
		return 0;
	return tls.memsz + console::tp::gap + console::tp::below + console::tp::tcb +
		2 * (tls.align + 16);
}

// Lays out the block and the TCB in p, which has the room asked for, and
// points the thread pointer at them.
void __console_tls_set(char *p)
{
	using namespace console::tp;
	ulong a = tls.align ? tls.align : 1, wide = a < 16 ? 16 : a;
	ulong base = reinterpret_cast<ulong>(p), block, tp, end;
	if (above) {
		block = up(base + below + up(gap, a), wide);
		tp = block - up(gap, a) + bias;
		end = block + tls.memsz;
	} else {
		tp = up(base + up(tls.memsz, a), wide);
		block = tp - up(tls.memsz, a);
		end = tp + tcb;
	}
	__builtin_memset(p, 0, end - base);
	__builtin_memcpy(reinterpret_cast<void *>(block), reinterpret_cast<const void *>(tls.vaddr),
		tls.filesz);
	if (!above)
		*reinterpret_cast<ulong *>(tp) = tp;
	if (guard)
		*reinterpret_cast<ulong *>(tp + guard) = canary;
	set(reinterpret_cast<void *>(tp));
}
