// SPDX-License-Identifier: MIT
// How libgcc's unwinder finds the unwind tables of the code at pc: the one
// object there is, the program, and its PT_GNU_EH_FRAME segment (the
// .eh_frame_hdr that --eh-frame-hdr writes).
#include "elf.hpp"

namespace {

// glibc's layout: i386 adds the base of DW_EH_PE_datarel values, ARM the
// count of its index entries (its unwinder asks __gnu_Unwind_Find_exidx).
struct dl_find_object {
	unsigned long long flags;
	void *map_start, *map_end, *link_map, *eh_frame;
#ifdef __i386__
	void *eh_dbase;
	unsigned pad;
#endif
	unsigned long long reserved[7];
};

} // namespace

extern "C" {

// 0 with the object's bounds and tables, -1 where pc is outside it.
int _dl_find_object(void *pc, dl_find_object *r)
{
	using namespace elf;
	const char *base = reinterpret_cast<const char *>(&__ehdr_start);
	const auto *ph = reinterpret_cast<const phdr *>(base + __ehdr_start.phoff);
	ulong lo = ~0ul, hi = 0, eh = 0;
	for (unsigned n = __ehdr_start.phnum; n; --n, ++ph)
		if (ph->type == pt_load) {
			lo = ph->vaddr < lo ? ph->vaddr : lo;
			hi = ph->vaddr + ph->memsz > hi ? ph->vaddr + ph->memsz : hi;
		} else if (ph->type == pt_gnu_eh_frame) {
			eh = ph->vaddr;
		}
	ulong at = reinterpret_cast<ulong>(pc);
	if (at < lo || at >= hi)
		return -1;
	*r = {};
	r->map_start = reinterpret_cast<void *>(lo);
	r->map_end = reinterpret_cast<void *>(hi);
	// Static code here is not PIC, so nothing is datarel: a null eh_dbase.
	r->eh_frame = reinterpret_cast<void *>(eh);
	return 0;
}

} // extern "C"
