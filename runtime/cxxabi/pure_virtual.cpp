// SPDX-License-Identifier: MIT
#include "runtime.hpp"

// Called through an abstract class's vtable: a virtual call made from a
// constructor or destructor of that class.
extern "C" void __cxa_pure_virtual()
{
	__console_terminate("pure virtual method called\n");
}
