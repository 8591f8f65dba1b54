// SPDX-License-Identifier: MIT
// The helpers that compilers call for 64-bit division on 32-bit targets,
// for the ABIs whose toolchain has no libgcc: shift and subtract, a bit a
// step. Division by zero is undefined, as it is for the operator.
using u64 = unsigned long long;
using i64 = long long;

extern "C" {

u64 __udivmoddi4(u64 n, u64 d, u64 *rem)
{
	u64 q = 0, r = 0;
	for (int i = 63; i >= 0; --i) {
		r = r << 1 | (n >> i & 1);
		if (r >= d) {
			r -= d;
			q |= 1ull << i;
		}
	}
	if (rem)
		*rem = r;
	return q;
}

u64 __udivdi3(u64 n, u64 d)
{
	return __udivmoddi4(n, d, nullptr);
}

u64 __umoddi3(u64 n, u64 d)
{
	u64 r;
	__udivmoddi4(n, d, &r);
	return r;
}

static u64 magnitude(i64 v)
{
	return v < 0 ? -static_cast<u64>(v) : static_cast<u64>(v);
}

i64 __divdi3(i64 n, i64 d)
{
	u64 q = __udivmoddi4(magnitude(n), magnitude(d), nullptr);
	return static_cast<i64>((n < 0) != (d < 0) ? -q : q);
}

i64 __moddi3(i64 n, i64 d)
{
	u64 r;
	__udivmoddi4(magnitude(n), magnitude(d), &r);
	return static_cast<i64>(n < 0 ? -r : r);
}

} // extern "C"
