// SPDX-License-Identifier: MIT
// %a: the leading digit, of lead bits (4 where the format's integer bit is
// explicit, as x87's, whose 1.0 is 0x8p-3), the rest of the mantissa in hex,
// rounded half to even at the precision, and the power of two.
#include "format.hpp"

namespace __console_printf {

void hex(sink &o, const spec &sp, const fp &v)
{
	const char *digits = sp.flags & upper ? "0123456789ABCDEF" : "0123456789abcdef";
	bool zero_value = !(v.m[0] | v.m[1] | v.m[2] | v.m[3]);
	int fb = v.bits - v.lead;	// bits after the leading digit
	int nd = (fb + 3) / 4;
	auto bit = [&](int j) { return j < 0 ? 0u : v.m[j / 32] >> (j % 32) & 1; };
	unsigned lead = 0;
	for (int j = v.bits - 1; j >= fb; --j)
		lead = lead << 1 | bit(j);
	unsigned char nib[32];
	for (int i = 0; i < nd; ++i) {
		unsigned x = 0;
		for (int j = fb - 1 - 4 * i; j > fb - 5 - 4 * i; --j)
			x = x << 1 | bit(j);
		nib[i] = static_cast<unsigned char>(x);
	}
	int x = zero_value ? 0 : v.exp + fb;
	int prec = sp.prec;
	if (prec < 0) {
		prec = nd;
		while (prec > 0 && !nib[prec - 1])
			--prec;
	} else if (prec < nd) {
		bool rest = nib[prec] & 7;
		for (int i = prec + 1; i < nd; ++i)
			rest |= nib[i] != 0;
		unsigned last = prec ? nib[prec - 1] : lead;
		if (nib[prec] > 8 || (nib[prec] == 8 && (rest || last & 1))) {
			int i = prec - 1;
			for (; i >= 0 && nib[i] == 15; --i)
				nib[i] = 0;
			if (i >= 0)
				++nib[i];
			else if (++lead == 16)
				lead = 1, x += 4;
		}
	}
	char pre[4] = {0}, *q = pre;
	if (*sign(sp, v.neg))
		*q++ = *sign(sp, v.neg);
	*q++ = '0';
	*q++ = sp.flags & upper ? 'X' : 'x';
	size_t np = static_cast<size_t>(q - pre);
	char e[16], *t = e + sizeof e;
	unsigned ux = static_cast<unsigned>(x < 0 ? -x : x);
	do
		*--t = static_cast<char>('0' + ux % 10);
	while (ux /= 10);
	*--t = x < 0 ? '-' : '+';
	*--t = sp.flags & upper ? 'P' : 'p';
	size_t ne = static_cast<size_t>(e + sizeof e - t);
	bool point = prec > 0 || (sp.flags & alt);
	size_t n = np + 1 + point + static_cast<size_t>(prec) + ne;
	open(o, sp, pre, np, n);
	emit(o, digits + lead, 1);
	if (point)
		emit(o, ".", 1);
	char buf[32];
	int shown = prec < nd ? prec : nd;
	for (int i = 0; i < shown; ++i)
		buf[i] = digits[nib[i]];
	emit(o, buf, static_cast<size_t>(shown));
	pad(o, '0', static_cast<size_t>(prec - shown));
	emit(o, t, ne);
	close(o, sp, n);
}

} // namespace __console_printf
