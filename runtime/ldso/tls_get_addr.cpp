// SPDX-License-Identifier: MIT
// General-dynamic TLS access, where the linker leaves its calls in a static
// program (tp.hpp says where): the program is module 1, its block the one
// there is.
#include "runtime.hpp"
#include "tp.hpp"

#ifdef CONSOLE_TLS_GET_ADDR
namespace {

struct tls_index {
	unsigned long module, offset;
};

} // namespace

extern "C" void *__tls_get_addr(tls_index *ti)
{
	return __console_tls_block + ti->offset + console::tp::dtv_bias;
}
#endif
