// SPDX-License-Identifier: MIT
// The local time zone, as glibc's tzset reads it: TZ unset is the TZif file
// /etc/localtime, TZ="" is "Universal", ":name" or a name is a TZif file
// (under TZDIR or /usr/share/zoneinfo where relative) and else a POSIX rule
// such as "EST5EDT,M3.2.0,M11.1.0"; a TZif file's footer rule goes on after
// its last transition. The names it gives out stay for the program's life.
#include "sys.hpp"
#include "time.hpp"

using namespace __console;

extern "C" {
char *__console_getenv(const char *name);
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
}

char *tzname[2] = {const_cast<char *>("GMT"), const_cast<char *>("GMT")};
long timezone;
int daylight;
extern "C" [[gnu::alias("tzname")]] char *__tzname[2];
extern "C" [[gnu::alias("timezone")]] long __timezone;
extern "C" [[gnu::alias("daylight")]] int __daylight;

namespace {

// A rule's change of offset: kind 0 is a day of the year from 0, 1 from 1
// with no February 29 (Jn), 2 the nth weekday d of month m (Mm.n.d).
struct rule {
	const char *name;
	long off;
	int kind, d, m, n;
	long secs;
	i64 change;
	i64 year;
};

struct state {
	// The TZif file's data, its times 8-byte big-endian; none where ntimes
	// and ntypes are 0.
	const unsigned char *times, *index, *types;
	const char *chars;
	size_t ntimes, ntypes, nchars;
	bool file, footer;
	rule rules[2];
} z;

char *last;	// TZ as last read, to read it again only when it changes
bool read_once;

size_t length(const char *s)
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

bool same(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

char *copy(const char *s, size_t n)
{
	char *p = static_cast<char *>(malloc(n + 1));
	if (p) {
		for (size_t i = 0; i < n; ++i)
			p[i] = s[i];
		p[n] = 0;
	}
	return p;
}

// The whole file, or null; *n its size.
unsigned char *slurp(const char *path, size_t *n)
{
	long fd = console::sys::call6(console::sys::nr_openat, -100, reinterpret_cast<long>(path), 0, 0, 0, 0);
	if (fd < 0)
		return nullptr;
	size_t size = 0, room = 0;
	unsigned char *buf = nullptr;
	for (;;) {
		if (size == room) {
			room = room ? room * 2 : 4096;
			auto *b = static_cast<unsigned char *>(room > (1u << 20) ? nullptr : realloc(buf, room));
			if (!b) {
				free(buf);
				buf = nullptr;
				break;
			}
			buf = b;
		}
		long r = console::sys::call3(console::sys::nr_read, fd, reinterpret_cast<long>(buf + size), static_cast<long>(room - size));
		if (r == -4)	// EINTR
			continue;
		if (r < 0) {
			free(buf);
			buf = nullptr;
			break;
		}
		if (r == 0)
			break;
		size += static_cast<size_t>(r);
	}
	console::sys::call3(console::sys::nr_close, fd, 0, 0);
	*n = size;
	return buf;
}

i64 be(const unsigned char *p, int n)
{
	unsigned long long v = 0;
	for (int i = 0; i < n; ++i)
		v = v << 8 | p[i];
	if (n == 4)
		return static_cast<int>(static_cast<unsigned>(v));
	return static_cast<i64>(v);
}

// "hh[:mm[:ss]]" as sscanf's "%hu%n:%hu%n:%hu%n" reads it; false where
// there are no digits.
bool hms(const char **s, long *h, long *m, long *sec)
{
	const char *p = *s;
	long *part[3] = {h, m, sec};
	for (int i = 0; i < 3; ++i) {
		if (i && *p != ':')
			break;
		const char *q = p + (i > 0);
		if (*q < '0' || *q > '9') {
			if (!i)
				return false;
			break;
		}
		long v = 0;
		while (*q >= '0' && *q <= '9')
			v = (v * 10 + *q++ - '0') & 0xffff;
		*part[i] = v;
		p = q;
	}
	*s = p;
	return true;
}

bool alpha(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool parse_name(const char **s, rule *r)
{
	const char *p = *s, *start = p;
	while (alpha(*p))
		++p;
	size_t n = static_cast<size_t>(p - start);
	if (n < 3) {
		p = *s;
		if (*p++ != '<')
			return false;
		start = p;
		while (alpha(*p) || (*p >= '0' && *p <= '9') || *p == '+' || *p == '-')
			++p;
		n = static_cast<size_t>(p - start);
		if (*p++ != '>' || n < 3)
			return false;
	}
	r->name = copy(start, n);
	if (!r->name)
		return false;
	*s = p;
	return true;
}

bool parse_offset(const char **s, int which)
{
	const char *p = *s;
	if (!which && *p != '+' && *p != '-' && (*p < '0' || *p > '9'))
		return false;
	long sign = -1;
	if (*p == '+' || *p == '-')
		sign = *p++ == '-' ? 1 : -1;
	long h = 0, m = 0, sec = 0;
	if (hms(&p, &h, &m, &sec)) {
		z.rules[which].off = sign * ((sec > 59 ? 59 : sec) + (m > 59 ? 59 : m) * 60 + (h > 24 ? 24 : h) * 3600);
	} else if (!which) {
		z.rules[0].off = 0;
		return false;
	} else {
		z.rules[1].off = z.rules[0].off + 3600;
	}
	*s = p;
	return true;
}

unsigned long number(const char **s)
{
	unsigned long v = 0;
	while (**s >= '0' && **s <= '9')
		v = v * 10 + static_cast<unsigned long>(*(*s)++ - '0');
	return v;
}

bool parse_rule(const char **s, int which)
{
	// What parsed before a fault is kept, as glibc keeps it.
	const char *p = *s;
	rule *r = &z.rules[which];
	p += *p == ',';
	if (*p == 'J' || (*p >= '0' && *p <= '9')) {
		r->kind = *p == 'J';
		if (r->kind && (*++p < '0' || *p > '9'))
			return false;
		const char *q = p;
		unsigned long d = number(&p);
		if (p == q || d > 365 || (r->kind && d == 0))
			return false;
		r->d = static_cast<int>(d);
	} else if (*p == 'M') {
		r->kind = 2;
		++p;
		unsigned long f[3];
		for (int i = 0; i < 3; ++i) {
			if (i && *p++ != '.')
				return false;
			const char *q = p;
			f[i] = number(&p);
			if (p == q)
				return false;
		}
		if (f[0] < 1 || f[0] > 12 || f[1] < 1 || f[1] > 5 || f[2] > 6)
			return false;
		r->m = static_cast<int>(f[0]);
		r->n = static_cast<int>(f[1]);
		r->d = static_cast<int>(f[2]);
	} else if (!*p) {
		// The United States' rules since 2007, as glibc defaults to.
		r->kind = 2;
		r->m = which ? 11 : 3;
		r->n = which ? 1 : 2;
		r->d = 0;
	} else {
		return false;
	}
	if (*p && *p != '/' && *p != ',')
		return false;
	r->secs = 7200;
	if (*p == '/') {
		if (!*++p)
			return false;
		bool neg = *p == '-';
		p += neg;
		long h = 2, m = 0, sec = 0;
		hms(&p, &h, &m, &sec);
		r->secs = (neg ? -1 : 1) * (h * 3600 + m * 60 + sec);
	}
	r->year = -1;
	*s = p;
	return true;
}

void update()
{
	daylight = z.rules[0].off != z.rules[1].off;
	timezone = -z.rules[0].off;
	tzname[0] = const_cast<char *>(z.rules[0].name);
	tzname[1] = const_cast<char *>(z.rules[1].name);
}

// A POSIX rule, as glibc parses it: what it cannot read is UTC unnamed.
void parse(const char *s)
{
	for (rule &r : z.rules)
		r = rule{"", 0, 0, 0, 0, 0, 0, 0, -1};
	if (parse_name(&s, &z.rules[0]) && parse_offset(&s, 0)) {
		if (*s) {
			if (parse_name(&s, &z.rules[1]))
				parse_offset(&s, 1);
			if (parse_rule(&s, 0))
				parse_rule(&s, 1);
		} else {
			z.rules[1].name = z.rules[0].name;
			z.rules[1].off = z.rules[0].off;
		}
	}
	update();
}

const unsigned char *type(size_t i)
{
	return z.types + 6 * i;
}

const char *abbr(const unsigned char *t)
{
	return t[5] < z.nchars ? z.chars + t[5] : "";
}

// The TZif file at name; false where it is none.
bool read_file(const char *name)
{
	char *path = nullptr;
	if (*name != '/') {
		const char *dir = __console_getenv("TZDIR");
		if (!dir || !*dir)
			dir = "/usr/share/zoneinfo";
		size_t a = length(dir), b = length(name);
		path = static_cast<char *>(malloc(a + b + 2));
		if (!path)
			return false;
		for (size_t i = 0; i < a; ++i)
			path[i] = dir[i];
		path[a] = '/';
		for (size_t i = 0; i <= b; ++i)
			path[a + 1 + i] = name[i];
		name = path;
	}
	size_t n = 0;
	unsigned char *f = slurp(name, &n);
	free(path);
	// The header: magic, version, 15 bytes, six counts.
	auto counts = [&](size_t at, size_t *c) {
		if (n < at + 44 || f[at] != 'T' || f[at + 1] != 'Z' || f[at + 2] != 'i' || f[at + 3] != 'f')
			return false;
		for (int i = 0; i < 6; ++i)
			c[i] = static_cast<size_t>(be(f + at + 20 + 4 * i, 4));
		return true;
	};
	size_t c[6];	// isut, isstd, leap, time, type, char
	if (!f || !counts(0, c)) {
		free(f);
		return false;
	}
	size_t at = 44, width = 4;
	auto size = [&](size_t w) {
		return c[3] * w + c[3] + c[4] * 6 + c[5] + c[2] * (w + 4) + c[1] + c[0];
	};
	if (f[4] >= '2') {
		at += size(4);
		if (!counts(at, c)) {
			free(f);
			return false;
		}
		at += 44;
		width = 8;
	}
	if (n < at + size(width) || !c[4] || c[4] > 256) {
		free(f);
		return false;
	}
	z.file = true;
	z.ntimes = c[3];
	z.ntypes = c[4];
	z.nchars = c[5];
	z.times = f + at;
	z.index = z.times + c[3] * width;
	z.types = z.index + c[3];
	z.chars = reinterpret_cast<const char *>(z.types + 6 * c[4]);
	for (size_t i = 0; i < z.ntimes; ++i)
		if (z.index[i] >= z.ntypes)
			z.ntimes = 0;
	// The times are kept 8 bytes wide whatever the version.
	if (width == 4) {
		auto *t = static_cast<unsigned char *>(malloc(8 * (z.ntimes + 1)));
		for (size_t i = 0; t && i < z.ntimes; ++i) {
			unsigned long long v = static_cast<unsigned long long>(be(z.times + 4 * i, 4));
			for (int b = 0; b < 8; ++b)
				t[8 * i + b] = static_cast<unsigned char>(v >> (56 - 8 * b));
		}
		if (!t)
			z.ntimes = 0;
		z.times = t;
	}
	// The footer, "\nrule\n", of a version 2 file.
	z.footer = false;
	size_t end = at + size(width);
	if (width == 8 && end < n && f[end] == '\n') {
		size_t e = end + 1;
		while (e < n && f[e] != '\n')
			++e;
		if (e < n && e > end + 1) {
			f[e] = 0;
			z.footer = true;
			parse(reinterpret_cast<const char *>(f + end + 1));
		}
	}
	// The names and offsets of the latest transitions of either kind.
	const char *names[2] = {nullptr, nullptr};
	for (size_t i = z.ntimes; i > 0;) {
		const unsigned char *t = type(z.index[--i]);
		int dst = t[4] != 0;
		if (!names[dst]) {
			names[dst] = abbr(t);
			if (names[!dst])
				break;
		}
	}
	if (!names[0])
		names[0] = abbr(type(0));
	if (!names[1])
		names[1] = names[0];
	long stdoff = 0, dstoff = 0;
	if (!z.ntimes) {
		stdoff = dstoff = static_cast<long>(be(type(0), 4));
	} else {
		bool s = false, d = false;
		for (size_t i = z.ntimes; i-- > 0 && !(s && d);) {
			const unsigned char *t = type(z.index[i]);
			if (!s && !t[4]) {
				s = true;
				stdoff = static_cast<long>(be(t, 4));
			} else if (!d && t[4]) {
				d = true;
				dstoff = static_cast<long>(be(t, 4));
			}
		}
		if (!d)
			dstoff = stdoff;
	}
	tzname[0] = const_cast<char *>(names[0]);
	tzname[1] = const_cast<char *>(names[1]);
	daylight = stdoff != dstoff;
	timezone = -stdoff;
	return true;
}

i64 time_at(size_t i)
{
	return be(z.times + 8 * i, 8);
}

// When r changes the offset in year y, UTC; glibc counts from 1970 alone.
i64 change(rule *r, i64 y)
{
	if (r->year == y)
		return r->change;
	i64 t = 0;
	if (y > 1970)
		t = ((y - 1970) * 365 + ((y - 1) / 4 - 1970 / 4) - ((y - 1) / 100 - 1970 / 100) +
		     ((y - 1) / 400 - 1970 / 400)) * 86400;
	// A month past 12 that parsed before its fault reads the row after.
	static const short start[3][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
					   {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}, {}};
	bool l = leap(y);
	if (r->kind == 1) {
		t += (r->d - 1) * 86400 + (r->d >= 60 && l ? 86400 : 0);
	} else if (r->kind == 0) {
		t += i64(r->d) * 86400;
	} else {
		const short *md = &start[l][r->m];
		t += i64(md[-1]) * 86400;
		// Zeller's congruence: the weekday of the month's first day.
		int m1 = (r->m + 9) % 12 + 1;
		i64 y0 = r->m <= 2 ? y - 1 : y, y1 = y0 / 100, y2 = y0 % 100;
		int dow = static_cast<int>(((26 * m1 - 2) / 10 + 1 + y2 + y2 / 4 + y1 / 4 - 2 * y1) % 7);
		if (dow < 0)
			dow += 7;
		int d = r->d - dow;
		if (d < 0)
			d += 7;
		for (int i = 1; i < r->n; ++i) {
			if (d + 7 >= md[0] - md[-1])
				break;
			d += 7;
		}
		t += i64(d) * 86400;
	}
	r->year = y;
	r->change = t - r->off + r->secs;
	return r->change;
}

__console_zone by_rule(i64 t)
{
	tm u;
	if (!__console_breakdown(t, 0, &u))
		return {z.rules[0].off, 0, z.rules[0].name};
	i64 y = i64(u.tm_year) + 1900;
	i64 a = change(&z.rules[0], y), b = change(&z.rules[1], y);
	int dst = a > b ? (t < b || t >= a) : (t >= a && t < b);
	return {z.rules[dst].off, dst, z.rules[dst].name};
}

void read_zone(bool always)
{
	if (read_once && !always)
		return;
	read_once = true;
	const char *tz = __console_getenv("TZ");
	if (tz && !*tz)
		tz = "Universal";
	if (tz && *tz == ':')
		++tz;
	if (last && tz && same(tz, last))
		return;
	if (!tz)
		tz = "/etc/localtime";
	free(last);
	last = copy(tz, length(tz));
	z.file = false;
	if (read_file(tz))
		return;
	if (!*tz || same(tz, "/etc/localtime")) {
		for (rule &r : z.rules)
			r = rule{"UTC", 0, 0, 0, 0, 0, 0, -1, -1};
		update();
		return;
	}
	parse(tz);
}

} // namespace

extern "C" void tzset()
{
	read_zone(true);
}

// localtime_r and the rest read TZ the first time alone, as glibc's do.
extern "C" void __console_tzset_once()
{
	read_zone(false);
}

__console_zone __console_zone_at(i64 t)
{
	if (!z.file)
		return by_rule(t);
	size_t i;
	if (!z.ntimes || t < time_at(0)) {
		for (i = 0; i < z.ntypes && type(i)[4]; ++i) {
		}
		if (i == z.ntypes)
			i = 0;
	} else if (t >= time_at(z.ntimes - 1) && z.footer) {
		__console_zone r = by_rule(t);
		update();
		return r;
	} else {
		size_t lo = 0, hi = z.ntimes;	// the last time at or before t
		while (hi - lo > 1) {
			size_t mid = lo + (hi - lo) / 2;
			if (time_at(mid) <= t)
				lo = mid;
			else
				hi = mid;
		}
		i = z.index[lo];
	}
	const unsigned char *ty = type(i);
	return {static_cast<long>(be(ty, 4)), ty[4] != 0, abbr(ty)};
}
