// SPDX-License-Identifier: MIT
// The scanf family's engine, read as glibc's reads: a conversion takes
// characters while they can still make one, putting back only the last one
// that cannot; then what it took is read by strtol or strtod.
#include "scan.hpp"
#include "stdlib/float.hpp"
#include "stdlib/strto.hpp"

// The kernel's number for the ABI, where its headers are here; else the
// one that most families share.
#if __has_include(<asm/errno.h>)
#include <asm/errno.h>
#else
#define EILSEQ 84
#endif

extern "C" {
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
}

namespace {

constexpr int eof = -1;
constexpr bool long_is_long_long = sizeof(long) == sizeof(long long);

constexpr unsigned suppress = 1, allocate = 2, hh = 4, h = 8, l = 16, ll = 32, pointer = 64, is_signed = 128;

bool space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

int lower(int c)
{
	return c >= 'A' && c <= 'Z' ? c | 0x20 : c;
}

bool digit(int c, int base)
{
	if (base == 16)
		return (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'f');
	return c >= '0' && c < '0' + base;
}

// The source with a count of what was taken from it, for %n.
struct reader {
	const __console_scan_input *in;
	long count;

	int get()
	{
		int c = in->get(in->self);
		count += c != eof;
		return c;
	}
	void unget(int c)
	{
		if (c != eof) {
			--count;
			in->unget(c, in->self);
		}
	}
};

// Characters taken for a conversion, on the stack while they are few.
struct text {
	char small[128];
	char *p = small;
	size_t n = 0, cap = sizeof small;
	bool lost = false;

	text() = default;
	text(const text &) = delete;
	~text()
	{
		if (p != small)
			free(p);
	}
	void add(int c)
	{
		if (n == cap) {
			char *q = static_cast<char *>(p == small ? malloc(2 * cap) : realloc(p, 2 * cap));
			if (!q) {
				lost = true;
				return;
			}
			if (p == small)
				for (size_t i = 0; i < n; ++i)
					q[i] = small[i];
			p = q, cap *= 2;
		}
		p[n++] = static_cast<char>(c);
	}
	char *str()
	{
		add(0);
		--n;
		return p;
	}
};

template <class T> void put(void *p, T v)
{
	*static_cast<T *>(p) = v;
}

// An integer of the size the modifiers name.
void store(void *p, unsigned flags, unsigned long long v)
{
	if (flags & ll)
		put(p, static_cast<long long>(v));
	else if (flags & l)
		put(p, static_cast<long>(v));
	else if (flags & h)
		put(p, static_cast<short>(v));
	else if (flags & hh)
		put(p, static_cast<signed char>(v));
	else
		put(p, static_cast<int>(v));
}

// Stores c at o as a char or a wchar_t: past it.
char *emit(char *o, bool wide, int c)
{
	if (!wide) {
		*o = static_cast<char>(c);
		return o + 1;
	}
	wchar_t w = static_cast<wchar_t>(c);
	__builtin_memcpy(o, &w, sizeof w);
	return o + sizeof w;
}

// A %m conversion's pointer, null where it failed, as glibc leaves it.
void fail(void *dest, unsigned flags)
{
	if (flags & allocate && dest)
		put(dest, static_cast<char *>(nullptr));
}

// The characters of an integer in base (0: by its prefix) into t: false
// where there are none. As glibc, "0x" is taken even with no hex digit after.
bool integer(reader &r, text &t, int &base, int width)
{
	int c = r.get();
	if (c == '-' || c == '+') {
		t.add(c);
		width -= width > 0;
		c = r.get();
	}
	if (width != 0 && c == '0') {
		width -= width > 0;
		t.add(c);
		c = r.get();
		if (width != 0 && lower(c) == 'x') {
			if (base == 0)
				base = 16;
			if (base == 16) {
				width -= width > 0;
				c = r.get();
			}
		} else if (base == 0) {
			base = 8;
		}
	}
	if (base == 0)
		base = 10;
	for (; c != eof && width != 0 && digit(c, base); c = r.get()) {
		t.add(c);
		width -= width > 0;
	}
	r.unget(c);
	return t.n && !(t.n == 1 && (t.p[0] == '-' || t.p[0] == '+'));
}

// Takes the next characters if they spell word (lower case) within width;
// as glibc, the one that does not is taken too.
bool spell(reader &r, text &t, const char *word, int &width)
{
	for (int c; *word; ++word) {
		if (width == 0 || (c = r.get()) == eof || lower(c) != *word)
			return false;
		t.add(c);
		width -= width > 0;
	}
	return true;
}

// The characters of a floating constant into t: false where glibc gives
// up on one part-way, or where there is no digit ("0x"). The first one has been read, as c.
bool floating(reader &r, text &t, int c, int width)
{
	width -= width > 0;
	if (c == '-' || c == '+') {
		t.add(c);
		if (width == 0 || (c = r.get()) == eof)
			return false;
		width -= width > 0;
	}
	if (lower(c) == 'n') {
		t.add(c);
		return spell(r, t, "an", width);
	}
	if (lower(c) == 'i') {
		t.add(c);
		if (!spell(r, t, "nf", width))
			return false;
		if (width == 0 || (c = r.get()) == eof)
			return true;
		if (lower(c) != 'i') {
			r.unget(c);
			return true;
		}
		t.add(c);
		width -= width > 0;
		return spell(r, t, "nity", width);
	}
	int exp = 'e';
	bool hex = false, got_digit = false, got_dot = false, got_e = false;
	if (width != 0 && c == '0') {
		t.add(c);
		c = r.get();
		width -= width > 0;
		if (width != 0 && lower(c) == 'x') {
			t.add(c);
			hex = true;
			exp = 'p';
			c = r.get();
			width -= width > 0;
		} else {
			got_digit = true;
		}
	}
	for (;;) {
		if (c == eof)
			break;
		if (digit(c, 10) || (!got_e && hex && digit(c, 16))) {
			t.add(c);
			got_digit = true;
		} else if (got_e && t.p[t.n - 1] == exp && (c == '-' || c == '+')) {
			t.add(c);
		} else if (got_digit && !got_e && lower(c) == exp) {
			t.add(exp);
			got_e = got_dot = true;
		} else if (!got_dot && c == '.') {
			t.add(c);
			got_dot = true;
		} else {
			r.unget(c);
			break;
		}
		if (width == 0 || (c = r.get()) == eof)
			break;
		width -= width > 0;
	}
	return got_digit;
}

} // namespace

int __console_vscan(const __console_scan_input *in, const char *fmt, __builtin_va_list args)
{
	__builtin_va_list ap;
	__builtin_va_copy(ap, args);
	reader r{in, 0};
	int done = 0, c;
	bool skip = false;
	const unsigned char *f = reinterpret_cast<const unsigned char *>(fmt);
	// A failure of the input: EOF where nothing is stored yet.
#define INPUT_FAILURE() \
	do { \
		if (!done) \
			done = eof; \
		goto out; \
	} while (0)
	while (*f) {
		unsigned fc = *f++;
		if (fc != '%') {
			if (space(static_cast<int>(fc))) {
				skip = true;
				continue;
			}
			if ((c = r.get()) == eof)
				INPUT_FAILURE();
			if (skip) {
				while (space(c))
					if ((c = r.get()) == eof)
						INPUT_FAILURE();
				skip = false;
			}
			if (c != static_cast<int>(fc)) {
				r.unget(c);
				goto out;
			}
			continue;
		}
		unsigned flags = 0;
		// %N$: the Nth argument after the format, every one a pointer.
		unsigned nth = 0;
		if (*f >= '1' && *f <= '9') {
			const unsigned char *q = f;
			unsigned n = 0;
			while (*q >= '0' && *q <= '9')
				n = n * 10 + (*q++ - '0');
			if (*q == '$')
				f = q + 1, nth = n;
		}
		for (; *f == '*' || *f == '\'' || *f == 'I'; ++f)
			flags |= *f == '*' ? suppress : 0;
		int width = 0;
		while (*f >= '0' && *f <= '9')
			width = width * 10 + (*f++ - '0');
		if (!width)
			width = -1;
		if (*f == 'm') {
			flags |= allocate;
			++f;
		}
		switch (*f++) {
		case 'h':
			flags |= *f == 'h' ? (++f, hh) : h;
			break;
		case 'l':
			flags |= *f == 'l' ? (++f, ll | l) : l;
			break;
		case 'q':
		case 'L':
			flags |= ll | l;
			break;
		case 'j':
			flags |= long_is_long_long ? l : ll | l;
			break;
		case 'z':
		case 't':
			flags |= sizeof(size_t) == sizeof(long) && sizeof(long) > sizeof(int) ? l : 0;
			break;
		default:
			--f;
		}
		if (!*f)
			goto out;
		fc = *f++;
		if (skip || (fc != '[' && fc != 'c' && fc != 'C' && fc != 'n')) {
			do
				c = r.get();
			while (space(c));
			r.unget(c);
			skip = false;
		}
		if (fc == '%') {
			if ((c = r.get()) == eof)
				INPUT_FAILURE();
			if (c != '%') {
				r.unget(c);
				goto out;
			}
			continue;
		}
		void *dest = nullptr;
		if (flags & suppress) {
		} else if (nth) {
			__builtin_va_list from;
			__builtin_va_copy(from, args);
			while (--nth)
				__builtin_va_arg(from, void *);
			dest = __builtin_va_arg(from, void *);
			__builtin_va_end(from);
		} else {
			dest = __builtin_va_arg(ap, void *);
		}
		int base = 10;
		switch (fc) {
		case 'n':
			if (dest)
				store(dest, flags, static_cast<unsigned long long>(r.count));
			break;
		case 'p':
			flags = (flags & suppress) | pointer;
			base = 16;
			goto number;
		case 'x':
		case 'X':
			base = 16;
			goto number;
		case 'o':
			base = 8;
			goto number;
		case 'u':
			goto number;
		case 'i':
			base = 0;
			flags |= is_signed;
			goto number;
		case 'd':
			flags |= is_signed;
		number: {
			if ((c = r.get()) == eof)
				INPUT_FAILURE();
			r.unget(c);
			text t;
			if (!integer(r, t, base, width) || t.lost)
				goto out;
			// strtol's or strtoul's value, or their long long forms' where
			// long is shorter and ll asks for them.
			unsigned long long v;
			const char *s = t.str();
			char *end;
			bool wide = !long_is_long_long && (flags & ll);
			if (flags & is_signed)
				v = wide ? static_cast<unsigned long long>(__console_strto_as<long long, unsigned long long>(
						   s, &end, base, __LONG_LONG_MAX__, __LONG_LONG_MAX__ + 1ull))
					 : static_cast<unsigned long long>(__console_strto_as<long, unsigned long>(
						   s, &end, base, __LONG_MAX__, __LONG_MAX__ + 1ul));
			else
				v = wide ? __console_strto_as<unsigned long long, unsigned long long>(s, &end, base, ~0ull, ~0ull)
					 : __console_strto_as<unsigned long, unsigned long>(s, &end, base, ~0ul, ~0ul);
			if (end == s)
				goto out;
			if (dest) {
				if (flags & pointer)
					put(dest, reinterpret_cast<void *>(static_cast<unsigned long>(v)));
				else
					store(dest, flags, v);
				++done;
			}
			break;
		}
		case 'e':
		case 'E':
		case 'f':
		case 'F':
		case 'g':
		case 'G':
		case 'a':
		case 'A': {
			if ((c = r.get()) == eof)
				INPUT_FAILURE();
			text t;
			if (!floating(r, t, c, width) || t.lost)
				goto out;
			const char *s = t.str();
			const __console_float_format &ff =
				flags & ll ? long_double_format : flags & l ? double_format : float_format;
			__console_float v;
			if (__console_strtox(s, &ff, &v) == s)
				goto out;
			if (dest) {
				if (flags & ll)
					put(dest, to_long_double(v));
				else if (flags & l)
					put(dest, to_double(v));
				else
					put(dest, to_float(v));
				++done;
			}
			break;
		}
		case 'C':
		case 'S':
			flags |= l;
			fc |= 0x20;
			[[fallthrough]];
		case 'c':
		case 's':
		case '[': {
			// The set of a [, ']' or '-' first being in it; a-z a range
			// where z is not below a.
			bool set[256] = {}, in = true;
			if (fc == '[') {
				if (*f == '^') {
					in = false;
					++f;
				}
				if (*f == ']' || *f == '-')
					set[*f++] = true;
				for (; *f && *f != ']'; ++f) {
					if (*f == '-' && f[1] && f[1] != ']' && f[-1] <= f[1]) {
						for (unsigned k = f[-1]; k < f[1]; ++k)
							set[k] = true;
						continue;
					}
					set[*f] = true;
				}
				if (!*f) {
					fail(dest, flags);
					goto out;
				}
				++f;
			} else if (fc == 's') {
				in = false;
				for (unsigned k = 0; k < 256; ++k)
					set[k] = space(static_cast<int>(k));
			} else if (width < 0) {
				width = 1;
			}
			// Straight into the caller's array, or gathered for one of
			// malloc's; wide where l says so, from the C locale's bytes.
			bool wide = flags & l;
			text t;
			char *o = flags & allocate ? nullptr : static_cast<char *>(dest);
			long first = r.count;
			if ((c = r.get()) == eof) {
				fail(dest, flags);
				INPUT_FAILURE();
			}
			do {
				if (fc != 'c' && set[c] != in) {
					r.unget(c);
					break;
				}
				if (wide && c >= 0x80) {
					*__errno_location() = EILSEQ;
					fail(dest, flags);
					goto out;
				}
				if (o)
					o = emit(o, wide, c);
				else if (dest)
					t.add(c);
			} while ((width < 0 || --width > 0) && (c = r.get()) != eof);
			if (r.count == first || t.lost) {
				fail(dest, flags);
				goto out;
			}
			if (o && fc != 'c')
				emit(o, wide, 0);
			if (flags & allocate && dest) {
				size_t n = t.n + (fc != 'c');
				char *p = static_cast<char *>(malloc((n ? n : 1) * (wide ? sizeof(wchar_t) : 1)));
				put(dest, p);
				if (!p)
					goto out;
				for (size_t i = 0; i < t.n; ++i)
					p = emit(p, wide, static_cast<unsigned char>(t.p[i]));
				if (fc != 'c')
					emit(p, wide, 0);
			}
			done += dest != nullptr;
			break;
		}
		default:
			goto out;
		}
	}
	if (skip) {
		do
			c = r.get();
		while (space(c));
		r.unget(c);
	}
out:
#undef INPUT_FAILURE
	__builtin_va_end(ap);
	return done;
}
