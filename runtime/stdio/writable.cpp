// SPDX-License-Identifier: MIT
// Whether an address is writable, from the program's own headers: inside a
// segment loaded without write permission, it is not; outside every one
// (stack, heap, mappings) it is taken to be.
#include "elf.hpp"
#include "format.hpp"

extern "C" [[gnu::weak, gnu::visibility("hidden")]] const unsigned char __ehdr_start[];

namespace __console_printf {

bool writable(const void *p)
{
	const unsigned char *h = __ehdr_start;
	if (!h)
		return false;
	constexpr bool wide = sizeof(void *) == 8;
	elf::ulong off;
	unsigned short n;
	__builtin_memcpy(&off, h + (wide ? 32 : 28), sizeof off);
	__builtin_memcpy(&n, h + (wide ? 56 : 44), sizeof n);
	auto a = reinterpret_cast<elf::ulong>(p);
	const auto *ph = reinterpret_cast<const elf::phdr *>(h + off);
	for (; n; --n, ++ph)
		if (ph->type == elf::pt_load && a - ph->vaddr < ph->memsz)
			return ph->flags & 2;
	return true;
}

} // namespace __console_printf
