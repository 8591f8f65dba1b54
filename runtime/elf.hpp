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
constexpr unsigned pf_w = 2;

// The ELF header as far as e_phnum.
struct ehdr {
	unsigned char ident[16];
	unsigned short type, machine;
	unsigned version;
	ulong entry, phoff, shoff;
	unsigned flags;
	unsigned short ehsize, phentsize, phnum;
};

} // namespace elf

// The program's own ELF header, which the linker defines where it is loaded.
extern "C" {
[[gnu::visibility("hidden")]] extern const elf::ehdr __ehdr_start;
}
