// SPDX-License-Identifier: MIT
// Whether an address is writable, from the program's own headers: inside a
// segment loaded without write permission, it is not; outside every one
// (stack, heap, mappings) it is taken to be.
#include "elf.hpp"
#include "format.hpp"

namespace __console_printf {

bool writable(const void *p)
{
	const char *base = reinterpret_cast<const char *>(&__ehdr_start);
	const auto *ph = reinterpret_cast<const elf::phdr *>(base + __ehdr_start.phoff);
	auto a = reinterpret_cast<elf::ulong>(p);
	for (unsigned n = __ehdr_start.phnum; n; --n, ++ph)
		if (ph->type == elf::pt_load && a - ph->vaddr < ph->memsz)
			return ph->flags & elf::pf_w;
	return true;
}

} // namespace __console_printf
