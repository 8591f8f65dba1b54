// SPDX-License-Identifier: MIT
// General-dynamic TLS access, where the linker leaves its calls in a static
// program (MIPS, RISC-V, m68k, hppa): the program is module 1, its block
// the one there is.
#include "runtime.hpp"

namespace {

struct tls_index {
	unsigned long module, offset;
};

// The ABI's bias of the offsets in the GOT, as glibc's TLS_DTV_OFFSET.
#if defined(__mips__) || defined(__powerpc__) || defined(__m68k__)
constexpr unsigned long bias = 0x8000;
#elif defined(__riscv)
constexpr unsigned long bias = 0x800;
#else
constexpr unsigned long bias = 0;
#endif

} // namespace

extern "C" void *__tls_get_addr(tls_index *ti)
{
	return __console_tls_block + ti->offset + bias;
}
