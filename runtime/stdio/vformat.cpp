// SPDX-License-Identifier: MIT
// The printf engine: glibc's conversions, flags, lengths and positional
// arguments, in the C locale.
#include "format.hpp"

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
};

// The arguments: in order from the list, or from a table that the
// positional form fills first.
struct args {
	__builtin_va_list ap;
	arg *tab;
	int n, next;
};

// One conversion as written: its spec, its argument's position (0: the
// next), its width's and precision's (-1: the next; 0: none or given).
struct conv {
	spec sp;
	int at, wat, pat;
	char len;	// 'H' hh, 'h', 'l', 'q' ll, 'L', 'j', 'z', 't'
};

constexpr int most = 64;	// positional arguments, as NL_ARGMAX is glibc's to 4096

int number(const char *&p)
{
	int n = 0;
	for (; *p >= '0' && *p <= '9'; ++p)
		n = n > 214748363 ? 214748364 : n * 10 + (*p - '0');
	return n;
}

// A position "N$" at p, taken, or 0 where there is none.
int position(const char *&p)
{
	const char *q = p;
	int n = number(q);
	if (n && *q == '$') {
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
		else
			c.sp.prec = number(p);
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
		return c.len == 'L' ? c_ldbl : c_dbl;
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
		v.ld = __builtin_va_arg(a.ap, long double);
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
	int i = at > 0 ? at : a.next + 1;
	a.next = i;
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

// Reads every argument that fmt's positions name, in order, into a.tab.
void gather(args &a, const char *fmt, cls *kinds)
{
	for (int i = 0; i < most; ++i)
		kinds[i] = none;
	int next = 0;
	auto note = [&](int at, cls k) {
		int i = at > 0 ? at : next + 1;
		next = i;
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
	for (int i = 0; i < a.n; ++i)
		take(a, kinds[i] ? kinds[i] : c_int, a.tab[i]);
}

// An integer conversion of v (its magnitude; neg: negative).
void integer(sink &o, spec sp, u64 v, bool neg, const char *pre)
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
	size_t np = __builtin_strlen(pre);
	open(o, sp, pre, np, np + z + n);
	pad(o, '0', z);
	emit(o, d, n);
	close(o, sp, np + z + n);
}

// A run of text in a field.
void text(sink &o, spec sp, const char *s, size_t n)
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

int vformat(sink &o, const char *fmt, __builtin_va_list ap, bool fortify)
{
	int saved = *__errno_location();
	args a;
	__builtin_va_copy(a.ap, ap);
	a.tab = nullptr;
	a.n = a.next = 0;
	arg tab[most];
	cls kinds[most];
	for (const char *p = fmt; *p; ++p)
		if (*p == '$') {
			a.tab = tab;
			gather(a, fmt, kinds);
			break;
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
		spec &sp = c.sp;
		if (c.wat) {
			int w = fetch_int(a, c.wat);
			sp.width = w < 0 ? -w : w;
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
				spec t = sp;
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
			fp x = k == c_ldbl ? split_long(v.ld) : split(v.d);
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
