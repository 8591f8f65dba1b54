// SPDX-License-Identifier: MIT
// How the ARM EHABI unwinder of libgcc finds the unwind index of the code at
// pc: the program is the one object, and the linker marks its .ARM.exidx.
extern "C" {

[[gnu::visibility("hidden")]] extern const char __exidx_start[], __exidx_end[];

// The index, and its entries, of 8 bytes each, in *n.
const void *__gnu_Unwind_Find_exidx(const void *, int *n)
{
	*n = static_cast<int>((__exidx_end - __exidx_start) / 8);
	return __exidx_start;
}

} // extern "C"
