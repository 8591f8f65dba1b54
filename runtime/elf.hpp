// SPDX-License-Identifier: MIT
// The ELF program header, in the word size of the ABI, and the program's
// own headers, which are loaded with its first segment.
#pragma once

namespace elf {

using ulong = unsigned long;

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

constexpr ulong pt_load = 1, pt_tls = 7, pt_gnu_eh_frame = 0x6474e550;

} // namespace elf
