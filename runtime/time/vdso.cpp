// SPDX-License-Identifier: MIT
// A function of the vDSO that the kernel maps into the process, found by
// its name and symbol version in the vDSO's dynamic symbol table: the ELF
// header at the auxiliary vector's AT_SYSINFO_EHDR.
#include "runtime.hpp"
#include "tp.hpp"

#if __has_include("vdso.hpp")
#include "vdso.hpp"
#endif

#ifdef CONSOLE_VDSO_PREFIX
// Walks the ELF image already in memory: the program headers give the load bias and the dynamic
// section, whose tags lead to the string, symbol, hash and version tables. A linear scan then
// matches name and, where both version tables exist, version. The result is an address in the
// mapping, or null when a step finds nothing, so callers must check it.
extern "C" int strcmp(const char *, const char *);

namespace {

using ulong = unsigned long;
using u32 = unsigned;
using u16 = unsigned short;

// In the ABI's word size, whose fields the 64-bit forms order apart.
struct ehdr {
	unsigned char ident[16];
	u16 type, machine;
	u32 version;
	ulong entry, phoff, shoff;
	u32 flags;
	u16 ehsize, phentsize, phnum, shentsize, shnum, shstrndx;
};
#if __SIZEOF_POINTER__ == 8
struct phdr {
	u32 type, flags;
	ulong offset, vaddr, paddr, filesz, memsz, align;
};
struct sym {
	u32 name;
	unsigned char info, other;
	u16 shndx;
	ulong value, size;
};
#else
struct phdr {
	ulong type, offset, vaddr, paddr, filesz, memsz, flags, align;
};
struct sym {
	u32 name;
	ulong value, size;
	unsigned char info, other;
	u16 shndx;
};
#endif
struct dyn {
	long tag;
	ulong val;
};
struct verdef {
	u16 version, flags, ndx, cnt;
	u32 hash, aux, next;
};

// The number of symbols, from the SysV hash table or the GNU one's chains.
ulong count(const u32 *hash, const u32 *gnu)
{
	// The SysV table's second word is its chain count, which equals the symbol count.
	if (hash)
		return hash[1];
	if (!gnu)
		return 0;
	// Four header words, then gnu[2] filter words of ulong size, then gnu[0] buckets; the chains
	// start at symbol gnu[1].
	const u32 *buckets = gnu + 4 + gnu[2] * (sizeof(ulong) / 4), *chain = buckets + gnu[0];
	ulong last = 0;
	for (u32 i = 0; i < gnu[0]; ++i)
		if (buckets[i] > last)
			last = buckets[i];
	// With every bucket empty last stays 0, and last - gnu[1] would wrap.
	if (last < gnu[1])
		return last;
	// A set low bit ends a chain. If the highest chain starts at symbol 9 and has two entries,
	// last stops at 10 and the count is 11.
	while (!(chain[last - gnu[1]] & 1))
		++last;
	return last + 1;
}

} // namespace

extern "C" void *__console_vdso(const char *name)
{
	ulong base;
	if (!__console_auxval(33, &base) || !base)	// AT_SYSINFO_EHDR
		return nullptr;
	const auto *eh = reinterpret_cast<const ehdr *>(base);
	const auto *ph = reinterpret_cast<const phdr *>(base + eh->phoff);
	ulong bias = 0;
	const dyn *d = nullptr;
	bool loaded = false;
	for (u16 i = 0; i < eh->phnum; ++i) {
		if (ph[i].type == 1 && !loaded) {	// PT_LOAD
			// Turns link-time addresses into mapped ones: base 0x7000, offset 0 and vaddr 0x1000
			// give 0x6000, wrapping harmlessly if negative.
			bias = base + ph[i].offset - ph[i].vaddr;
			loaded = true;
		} else if (ph[i].type == 2) {	// PT_DYNAMIC
			d = reinterpret_cast<const dyn *>(base + ph[i].offset);
		}
	}
	if (!d || !loaded)
		return nullptr;
	const char *strings = nullptr;
	const sym *syms = nullptr;
	const u32 *hash = nullptr, *gnu = nullptr;
	const u16 *versym = nullptr;
	const char *vdef = nullptr;
	for (; d->tag; ++d) {
		ulong p = bias + d->val;
		switch (d->tag) {
		case 4:
			hash = reinterpret_cast<const u32 *>(p);
			break;
		case 5:
			strings = reinterpret_cast<const char *>(p);
			break;
		case 6:
			syms = reinterpret_cast<const sym *>(p);
			break;
		case 0x6ffffef5:
			gnu = reinterpret_cast<const u32 *>(p);
			break;
		case 0x6ffffff0:
			versym = reinterpret_cast<const u16 *>(p);
			break;
		case 0x6ffffffc:
			vdef = reinterpret_cast<const char *>(p);
			break;
		}
	}
	if (!strings || !syms)
		return nullptr;
	ulong n = count(hash, gnu);
	for (ulong i = 0; i < n; ++i) {
		const sym &s = syms[i];
		int type = s.info & 15, bind = s.info >> 4;
		// Takes only defined, global or weak symbols, typed as functions or untyped.
		if ((type != 2 && type != 0) || (bind != 1 && bind != 2) || !s.shndx || strcmp(strings + s.name, name))
			continue;
		if (versym && vdef) {
			// The top bit is the hidden flag, not part of the version index.
			u16 want = versym[i] & 0x7fff;
			bool found = false;
			for (const char *v = vdef;; v += reinterpret_cast<const verdef *>(v)->next) {
				const auto *vd = reinterpret_cast<const verdef *>(v);
				if (!(vd->flags & 1) && vd->ndx == want) {	// not VER_FLG_BASE
					const u32 *aux = reinterpret_cast<const u32 *>(v + vd->aux);
					// The first auxiliary entry names the version itself; later ones name its
					// parents.
					found = !strcmp(strings + aux[0], CONSOLE_VDSO_VERSION);
					break;
				}
				if (!vd->next)
					break;
			}
			if (!found)
				continue;
		}
		return reinterpret_cast<void *>(bias + s.value);
	}
	return nullptr;
}
#endif
