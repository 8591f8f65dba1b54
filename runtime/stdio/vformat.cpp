// SPDX-License-Identifier: MIT
// The printf engine: glibc's conversions, flags, lengths and positional
// arguments, in the C locale.
#include "binary128.hpp"

#if __has_include(<asm/errno.h>)
#include <asm/errno.h>
#else
#define EILSEQ 84
#define EOVERFLOW 75
#define EINVAL 22
#endif

namespace __console_printf {
namespace {

// How an argument is passed, so that it is read as what it is.
enum cls : unsigned char { none, c_int, c_long, c_llong, c_ptr, c_dbl, c_ldbl };

union arg {
	u64 i;
	void *p;
	double d;
	long double ld;
	u64 q[2];	// binary128's halves, low first
};

// The arguments: in order from the list, or from a table that the
// positional form fills first.
struct args {
	__builtin_va_list ap;
	arg *tab;
	int n, next;
#ifdef CONSOLE_VA_IEEE128
	bool quad;	// long double as binary128 (__ieee128)
#endif
};

// One conversion as written: its form, its argument's position (0: the
// next), its width's and precision's (-1: the next; 0: none or given).
struct conv {
	form sp;
	int at, wat, pat;
	char len;	// 'H' hh, 'h', 'l', 'q' ll, 'L', 'j', 'z', 't'
};

constexpr int most = 64;	// positions taken (glibc takes any number)

// The decimal number at p, taken; -1 past INT_MAX.
int number(const char *&p)
{
	int n = 0;
	for (; *p >= '0' && *p <= '9'; ++p)
		n = n < 0 || n > (0x7fffffff - (*p - '0')) / 10 ? -1 : n * 10 + (*p - '0');
	return n;
}

// A position "N$" at p, taken, or 0 where there is none.
int position(const char *&p)
{
	const char *q = p;
	int n = number(q);
	if (n > 0 && *q == '$') {
		p = q + 1;
		return n;
	}
	return 0;
}

// A '*' at p, taken with its position "N$", or -1 for the next argument.
int star(const char *&p)
{
	int n = position(++p);
	return n ? n : -1;
}

// The conversion after its '%', up to and with its letter.
const char *parse(const char *p, conv &c)
{
	c = conv{{0, 0, -1, 0}, position(p), 0, 0, 0};
	for (;; ++p) {
		unsigned f = *p == '-' ? left : *p == '+' ? plus : *p == ' ' ? space
			: *p == '#' ? alt : *p == '0' ? zero : 0;
		if (f)
			c.sp.flags |= f;
		else if (*p != '\'' && *p != 'I')
			break;
	}
	if (*p == '*')
		c.wat = star(p);
	else
		c.sp.width = number(p);
	if (*p == '.') {
		if (*++p == '*')
			c.pat = star(p);
		else if ((c.sp.prec = number(p)) < 0)
			c.sp.prec = -2;	// past INT_MAX
	}
	for (;; ++p) {
		char l = *p;
		if (l == 'h' && c.len == 'h')
			c.len = 'H';
		else if (l == 'l' && c.len == 'l')
			c.len = 'q';
		else if (l == 'h' || l == 'l' || l == 'L' || l == 'q' || l == 'j' || l == 'z' || l == 'Z' || l == 't')
			c.len = l == 'Z' ? 'z' : l;
		else
			break;
	}
	c.sp.conv = *p;
	if (*p == 'C' || *p == 'S') {
		// glibc's names for %lc and %ls
		c.sp.conv = static_cast<char>(*p | 32);
		c.len = 'l';
	}
	return *p ? p + 1 : p;
}

// What c's own argument is.
cls kind_of(const conv &c)
{
	switch (c.sp.conv) {
	case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
		return c.len == 'q' || c.len == 'L' || c.len == 'j' ? c_llong
			: c.len == 'l' || c.len == 'z' || c.len == 't' ? c_long : c_int;
	case 'c':
		return c_int;
	case 's': case 'p': case 'n':
		return c_ptr;
	case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
		return c.len == 'L' || c.len == 'q' ? c_ldbl : c_dbl;	// glibc's %llf too
	default:
		return none;
	}
}

// Into v: a union with a long double is passed in memory, as a return too.
void take(args &a, cls k, arg &v)
{
	switch (k) {
	case c_long:
		v.i = static_cast<u64>(__builtin_va_arg(a.ap, long));
		break;
	case c_llong:
		v.i = static_cast<u64>(__builtin_va_arg(a.ap, long long));
		break;
	case c_ptr:
		v.p = __builtin_va_arg(a.ap, void *);
		break;
	case c_dbl:
		v.d = __builtin_va_arg(a.ap, double);
		break;
	case c_ldbl:
#ifdef CONSOLE_VA_IEEE128
		if (a.quad) {
			va_ieee128(a.ap, v.q);
			break;
		}
#endif
#ifdef CONSOLE_VA_LONG_DOUBLE
		v.ld = va_long_double(a.ap);
#else
		v.ld = __builtin_va_arg(a.ap, long double);
#endif
		break;
	default:
		v.i = static_cast<u64>(static_cast<long long>(__builtin_va_arg(a.ap, int)));
	}
}

// The argument at position at (0: the next one), into v.
void fetch(args &a, int at, cls k, arg &v)
{
	if (!a.tab)
		return take(a, k, v);
	int i = at > 0 ? at : ++a.next;
	if (i > a.n)
		v.i = 0;
	else
		v = a.tab[i - 1];
}

int fetch_int(args &a, int at)
{
	arg v;
	fetch(a, at, c_int, v);
	return static_cast<int>(v.i);
}

// Whether a conversion of fmt names a position: a '$' first, then each.
bool positional(const char *fmt)
{
	const char *p = fmt;
	while (*p && *p != '$')
		++p;
	if (!*p)
		return false;
	for (p = fmt; *p;) {
		if (*p++ != '%')
			continue;
		conv c;
		p = parse(p, c);
		if (c.at || c.wat > 0 || c.pat > 0)
			return true;
	}
	return false;
}

// Reads every argument that fmt's positions name, in order, into a.tab. A
// conversion without one among them takes the next of its own count, as in
// glibc; fortified, a position that none names ends the process, as there.
void gather(args &a, const char *fmt, cls *kinds, bool fortify)
{
	for (int i = 0; i < most; ++i)
		kinds[i] = none;
	int next = 0;
	auto note = [&](int at, cls k) {
		int i = at > 0 ? at : ++next;
		if (i <= most) {
			kinds[i - 1] = k;
			a.n = i > a.n ? i : a.n;
		}
	};
	for (const char *p = fmt; *p;) {
		if (*p++ != '%')
			continue;
		conv c;
		p = parse(p, c);
		if (c.wat)
			note(c.wat, c_int);
		if (c.pat)
			note(c.pat, c_int);
		if (cls k = kind_of(c))
			note(c.at, k);
	}
	for (int i = 0; i < a.n; ++i) {
		if (!kinds[i] && fortify)
			__console_die("*** invalid %N$ use detected ***\n");
		take(a, kinds[i] ? kinds[i] : c_int, a.tab[i]);
	}
}

// An integer conversion of v (its magnitude; neg: negative).
void integer(sink &o, form sp, u64 v, bool neg, const char *pre)
{
	char buf[24], *e = buf + sizeof buf, *d = e;
	const char *digits = sp.flags & upper ? "0123456789ABCDEF" : "0123456789abcdef";
	unsigned base = sp.conv == 'o' ? 8 : (sp.conv | 32) == 'x' || sp.conv == 'p' ? 16 : 10;
	if (v >> 32) {
		do
			*--d = digits[v % base];
		while (v /= base);
	} else if (v || sp.prec) {
		// 32-bit division where the value fits: much faster on 32-bit ABIs.
		u32 w = static_cast<u32>(v);
		do
			*--d = digits[w % base];
		while (w /= base);
	}
	size_t n = static_cast<size_t>(e - d);
	size_t z = sp.prec > 0 && static_cast<size_t>(sp.prec) > n ? static_cast<size_t>(sp.prec) - n : 0;
	if (base == 8 && (sp.flags & alt) && !z && (!n || *d != '0'))
		z = 1;
	if (sp.prec >= 0)
		sp.flags &= ~zero;
	if (!*pre)
		pre = sign(sp, neg);
	size_t np = ::length(pre);
	open(o, sp, pre, np, np + z + n);
	pad(o, '0', z);
	emit(o, d, n);
	close(o, sp, np + z + n);
}

// A run of text in a field.
void text(sink &o, form sp, const char *s, size_t n)
{
	sp.flags &= ~zero;
	open(o, sp, "", 0, n);
	emit(o, s, n);
	close(o, sp, n);
}

size_t length(const char *s, int prec)
{
	size_t n = 0;
	while ((prec < 0 || n < static_cast<size_t>(prec)) && s[n])
		++n;
	return n;
}

void store(void *p, char len, u64 n)
{
	switch (len) {
	case 'H':
		*static_cast<signed char *>(p) = static_cast<signed char>(n);
		break;
	case 'h':
		*static_cast<short *>(p) = static_cast<short>(n);
		break;
	case 'l': case 'z': case 't':
		*static_cast<long *>(p) = static_cast<long>(n);
		break;
	case 'q': case 'L': case 'j':
		*static_cast<long long *>(p) = static_cast<long long>(n);
		break;
	default:
		*static_cast<int *>(p) = static_cast<int>(n);
	}
}

} // namespace

int vformat(sink &o, const char *fmt, __builtin_va_list ap, unsigned how)
{
	int saved = *__errno_location();
	args a;
#ifdef CONSOLE_VA_IEEE128
	a.quad = how & ieee128;
	bool fortify = how & fortified;
#else
	bool fortify = how;
#endif
	__builtin_va_copy(a.ap, ap);
	a.tab = nullptr;
	a.n = a.next = 0;
	arg tab[most];
	cls kinds[most];
	if (positional(fmt)) {
		a.tab = tab;
		gather(a, fmt, kinds, fortify);
	}
	int r = 0;
	for (const char *p = fmt;;) {
		const char *q = p;
		while (*q && *q != '%')
			++q;
		emit(o, p, static_cast<size_t>(q - p));
		if (!*q)
			break;
		conv c;
		const char *start = q;
		p = parse(q + 1, c);
		form &sp = c.sp;
		if (sp.width < 0 || (!c.pat && sp.prec < -1)) {
			// A width or precision past INT_MAX: glibc fails.
			*__errno_location() = EOVERFLOW;
			r = -1;
			goto out;
		}
		if (c.wat) {
			int w = fetch_int(a, c.wat);
			sp.width = w >= 0 ? w : w == -0x7fffffff - 1 ? 0x7fffffff : -w;
			sp.flags |= w < 0 ? left : 0;
		}
		if (c.pat) {
			int pr = fetch_int(a, c.pat);
			sp.prec = pr < 0 ? -1 : pr;
		}
		char cv = sp.conv;
		if (cv == 'X' || cv == 'F' || cv == 'E' || cv == 'G' || cv == 'A')
			sp.flags |= upper;
		cls k = kind_of(c);
		arg v;
		v.i = 0;
		if (k)
			fetch(a, c.at, k, v);
		switch (cv) {
		case 'd': case 'i': {
			long long s = static_cast<long long>(v.i);
			if (k == c_int)
				s = c.len == 'H' ? static_cast<signed char>(s) : c.len == 'h' ? static_cast<short>(s) : static_cast<int>(s);
			else if (k == c_long)
				s = static_cast<long>(s);
			integer(o, sp, s < 0 ? 0 - static_cast<u64>(s) : static_cast<u64>(s), s < 0, "");
			break;
		}
		case 'o': case 'u': case 'x': case 'X': {
			u64 u = v.i;
			if (k == c_int)
				u = c.len == 'H' ? static_cast<unsigned char>(u) : c.len == 'h' ? static_cast<unsigned short>(u) : static_cast<unsigned>(u);
			else if (k == c_long)
				u = static_cast<unsigned long>(u);
			sp.flags &= ~(plus | space);
			integer(o, sp, u, false, u && (sp.flags & alt) && cv != 'o' && cv != 'u' ? cv == 'X' ? "0X" : "0x" : "");
			break;
		}
		case 'p':
			if (v.p)
				integer(o, sp, reinterpret_cast<unsigned long>(v.p), false,
					sp.flags & plus ? "+0x" : sp.flags & space ? " 0x" : "0x");
			else
				text(o, sp, "(nil)", 5);
			break;
		case 'c':
			if (c.len == 'l' && static_cast<u32>(v.i) > 0x7f) {
				*__errno_location() = EILSEQ;	// the C locale has no such byte
				r = -1;
				goto out;
			} else {
				char ch = static_cast<char>(v.i);
				text(o, sp, &ch, 1);
			}
			break;
		case 's':
			if (c.len == 'l' && v.p) {
				// Wide characters, each a byte in the C locale.
				const int *w = static_cast<const int *>(v.p);
				size_t n = 0;
				while ((sp.prec < 0 || n < static_cast<size_t>(sp.prec)) && w[n])
					if (static_cast<u32>(w[n++]) > 0x7f) {
						*__errno_location() = EILSEQ;
						r = -1;
						goto out;
					}
				form t = sp;
				t.flags &= ~zero;
				open(o, t, "", 0, n);
				for (size_t i = 0; i < n; ++i) {
					char ch = static_cast<char>(w[i]);
					emit(o, &ch, 1);
				}
				close(o, t, n);
			} else {
				const char *s = static_cast<const char *>(v.p);
				if (!s)
					s = sp.prec < 0 || sp.prec >= 6 ? "(null)" : "";
				text(o, sp, s, length(s, sp.prec));
			}
			break;
		case 'm': {
			const char *s = strerror(saved);
			text(o, sp, s, length(s, sp.prec));
			break;
		}
		case 'n':
			if (fortify && writable(fmt))
				__console_die("*** %n in writable segment detected ***\n");
			store(v.p, c.len, o.total);
			break;
		case '%':
			emit(o, "%", 1);
			break;
		case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
			fp x = k != c_ldbl ? split(v.d)
#ifdef CONSOLE_VA_IEEE128
				: a.quad ? split_binary128(v.q[1], v.q[0])
#endif
				: split_long(v.ld);
			if (special(o, sp, x))
				break;
			if (cv == 'a' || cv == 'A')
				hex(o, sp, x);
			else
				decimal(o, sp, x);
			break;
		}
		case 0:
			// Cut off by the end of the format: glibc fails.
			*__errno_location() = EINVAL;
			r = -1;
			goto out;
		default:
			// Not a conversion: glibc prints it as it stands.
			emit(o, start, static_cast<size_t>(p - start));
		}
	}
	r = o.total > 0x7fffffff ? -1 : static_cast<int>(o.total);
	if (r < 0)
		*__errno_location() = EOVERFLOW;
out:
	__builtin_va_end(a.ap);
	return r;
}

} // namespace __console_printf
