// SPDX-License-Identifier: MIT
#include "runtime.hpp"

// Called through a vtable slot of a deleted virtual function.
extern "C" void __cxa_deleted_virtual()
{
	__console_terminate("deleted virtual method called\n");
}
