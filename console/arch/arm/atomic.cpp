// SPDX-License-Identifier: MIT
// The 4-byte atomics that clang calls where the processor has none of its
// own (ARMv5TE), as libatomic names them. There is one thread, so a plain
// access is atomic; the orders change nothing.
using u32 = unsigned;

extern "C" {

u32 load4(const volatile u32 *p, int) asm("__atomic_load_4");
void store4(volatile u32 *p, u32 v, int) asm("__atomic_store_4");
u32 exchange4(volatile u32 *p, u32 v, int) asm("__atomic_exchange_4");
bool cas4(volatile u32 *p, u32 *expected, u32 v, int, int) asm("__atomic_compare_exchange_4");
u32 fetch_add4(volatile u32 *p, u32 v, int) asm("__atomic_fetch_add_4");
u32 fetch_sub4(volatile u32 *p, u32 v, int) asm("__atomic_fetch_sub_4");

u32 load4(const volatile u32 *p, int)
{
	return *p;
}

void store4(volatile u32 *p, u32 v, int)
{
	*p = v;
}

u32 exchange4(volatile u32 *p, u32 v, int)
{
	u32 old = *p;
	*p = v;
	return old;
}

bool cas4(volatile u32 *p, u32 *expected, u32 v, int, int)
{
	if (*p != *expected) {
		*expected = *p;
		return false;
	}
	*p = v;
	return true;
}

u32 fetch_add4(volatile u32 *p, u32 v, int)
{
	u32 old = *p;
	*p = old + v;
	return old;
}

u32 fetch_sub4(volatile u32 *p, u32 v, int)
{
	u32 old = *p;
	*p = old - v;
	return old;
}

} // extern "C"
