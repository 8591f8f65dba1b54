// SPDX-License-Identifier: MIT
// The string functions against a model a byte at a time, over a table of
// strings at several offsets; the status counts the failures. "messages"
// prints strsignal's and strerror_r's texts instead, for glibc's own
// (messages.out, the same source built against glibc).
#include "../line.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
char *strcpy(char *, const char *);
char *strncpy(char *, const char *, size_t);
char *stpcpy(char *, const char *);
char *stpncpy(char *, const char *, size_t);
char *strcat(char *, const char *);
char *strncat(char *, const char *, size_t);
char *strstr(const char *, const char *);
char *strrchr(const char *, int);
char *strchrnul(const char *, int);
size_t strspn(const char *, const char *);
size_t strcspn(const char *, const char *);
char *strpbrk(const char *, const char *);
char *strtok(char *, const char *);
char *strtok_r(char *, const char *, char **);
char *strdup(const char *);
char *strndup(const char *, size_t);
size_t strnlen(const char *, size_t);
int strcasecmp(const char *, const char *);
int strncasecmp(const char *, const char *, size_t);
void *memrchr(const void *, int, size_t);
void *memmem(const void *, size_t, const void *, size_t);
void *mempcpy(void *, const void *, size_t);
char *strsignal(int);
// Two functions share this name in glibc: the GNU one returns the text, the XSI one an int. The
// asm labels bind each declaration to its own symbol, so that one source can call both.
char *strerror_r(int, char *, size_t) asm("strerror_r");
int xpg_strerror_r(int, char *, size_t) asm("__xpg_strerror_r");
void free(void *);
}

namespace {

int failed;

// i is the index in texts; j is whatever varies in that check: an offset, a count, a character, a
// position or a second text's index.
void check(bool ok, const char *what, int i, int j)
{
	if (ok)
		return;
	++failed;
	line::put("FAIL ");
	line::put(what);
	line::put(" ");
	line::num(i);
	line::put(" ");
	line::num(j);
	line::put("\n");
}

// The two strings with \xe9 and \xc9 differ by case alone in Latin-1, but must compare unequal
// here, as fold changes only A to Z. tokens copies each text into 64 bytes, so a longer one needs
// larger arrays there.
const char *const texts[] = {"", "a", "ab", "abc", "hello world", "aaaaab", "abababc", "Hello World",
			     "HELLO\xe9world", "hello\xc9world", "\x80\xff", "x,y;;z,", ",,,", "abcdefghijklmnopqrstuvwxyz0123456789",
			     "needle in a haystack of needles", "ba", "abca"};
constexpr int ntexts = sizeof texts / sizeof *texts;

size_t len(const char *s)
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

int sign(int v)
{
	return (v > 0) - (v < 0);
}

unsigned char fold(unsigned char c)
{
	return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// The models: the plain reading of each function's contract.
int model_casecmp(const char *a, const char *b, size_t n)
{
	// Testing a's zero is enough: if b ends first, d is already nonzero. Bytes are compared
	// unsigned, so \xe9 sorts above every ASCII letter.
	for (size_t i = 0; i < n; ++i) {
		int d = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
		if (d || !a[i])
			return sign(d);
	}
	return 0;
}

const char *model_find(const char *h, size_t hn, const char *n, size_t nn)
{
	// Adding nn to i, rather than subtracting it from hn, keeps a needle longer than the haystack
	// from wrapping round. An empty needle matches at h, even where hn is 0.
	for (size_t i = 0; i + nn <= hn; ++i) {
		size_t k = 0;
		while (k < nn && h[i + k] == n[k])
			++k;
		if (k == nn)
			return h + i;
	}
	return nullptr;
}

// The set's own zero is not a member, so a caller's scan would not stop on a difference at the
// string's end; callers bound it by n as well.
bool member(const char *set, char c)
{
	for (; *set; ++set)
		if (*set == c)
			return true;
	return false;
}

bool same(const char *a, const char *b, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return true;
}

// Pointers through volatile, so that the compiler calls the runtime's.
template <class F> F *through(F *f)
{
	F *volatile p = f;
	return p;
}

char buf[128], want[128];

void fill()
{
	// The values run from 0x5a to 0xd9, none of them zero and no two alike, so a missing
	// terminator, a shifted copy or a stray write shows up in the comparison of all 128 bytes.
	for (int i = 0; i < 128; ++i)
		buf[i] = want[i] = static_cast<char>(0x5a + i);
}

void copies(int i, const char *s, size_t n)
{
	// Counts below, at and past the length; n leaves no room for the zero, n + 1 just includes it,
	// n + 5 asks for padding.
	const size_t counts[] = {0, 1, 3, n, n + 1, n + 5};
	for (int at = 0; at < 4; ++at) {
		char *d = buf + at;
		fill();
		for (size_t k = 0; k <= n; ++k)
			want[at + static_cast<int>(k)] = s[k];
		check(through(strcpy)(d, s) == d && same(buf, want, 128), "strcpy", i, at);
		fill();
		for (size_t k = 0; k <= n; ++k)
			want[at + static_cast<int>(k)] = s[k];
		check(through(stpcpy)(d, s) == d + n && same(buf, want, 128), "stpcpy", i, at);
		for (size_t c : counts) {
			// strncpy writes exactly c bytes: "abc" with c = 8 gives three letters and five zeros,
			// with c = 1 just the 'a' and no terminator.
			fill();
			for (size_t k = 0; k < c; ++k)
				want[at + static_cast<int>(k)] = k < n ? s[k] : 0;
			check(through(strncpy)(d, s, c) == d && same(buf, want, 128), "strncpy", i, static_cast<int>(c));
			fill();
			for (size_t k = 0; k < c; ++k)
				want[at + static_cast<int>(k)] = k < n ? s[k] : 0;
			// The result points at the first zero of the padding, or at d + c where nothing was
			// padded.
			check(through(stpncpy)(d, s, c) == d + (c < n ? c : n) && same(buf, want, 128), "stpncpy", i,
			      static_cast<int>(c));
			fill();
			// strncat appends to "pq" at most c characters and then a zero of its own: "hello
			// world" with c = 3 gives "pqhel" and the zero, six bytes in all.
			d[0] = 'p', d[1] = 'q', d[2] = 0;
			want[at] = 'p', want[at + 1] = 'q';
			size_t m = c < n ? c : n;
			for (size_t k = 0; k < m; ++k)
				want[at + 2 + static_cast<int>(k)] = s[k];
			want[at + 2 + static_cast<int>(m)] = 0;
			check(through(strncat)(d, s, c) == d && same(buf, want, 128), "strncat", i, static_cast<int>(c));
			check(through(strnlen)(s, c) == (c < n ? c : n), "strnlen", i, static_cast<int>(c));
			char *dup = through(strndup)(s, c);
			check(dup && same(dup, s, m) && dup[m] == 0, "strndup", i, static_cast<int>(c));
			free(dup);
			fill();
			for (size_t k = 0; k < c && k <= n; ++k)
				want[at + static_cast<int>(k)] = s[k];
			// mempcpy does not stop at a zero, so the count n + 5 is left out: it would read past
			// the n + 1 bytes of s.
			if (c <= n + 1)
				check(static_cast<char *>(through(mempcpy)(d, s, c)) == d + c && same(buf, want, 128), "mempcpy", i,
				      static_cast<int>(c));
		}
		fill();
		d[0] = 'p', d[1] = 0;
		want[at] = 'p';
		for (size_t k = 0; k <= n; ++k)
			want[at + 1 + static_cast<int>(k)] = s[k];
		check(through(strcat)(d, s) == d && same(buf, want, 128), "strcat", i, at);
	}
	char *dup = through(strdup)(s);
	check(dup && same(dup, s, n + 1), "strdup", i, 0);
	free(dup);
}

void searches(int i, const char *s, size_t n)
{
	// 0x80 + 256 must be found as the byte 0x80, since only the low byte counts. 0 looks for the
	// terminator.
	const int chars[] = {0, 'a', 'b', 'o', 'z', ',', 0xe9, 0x80 + 256, 'l'};
	for (int c : chars) {
		const char *last = nullptr, *first = nullptr;
		// k goes up to n itself, because strrchr and strchrnul can find the terminator.
		for (size_t k = 0; k <= n; ++k)
			if (s[k] == static_cast<char>(c)) {
				last = s + k;
				if (!first)
					first = s + k;
			}
		check(through(strrchr)(s, c) == last, "strrchr", i, c);
		check(through(strchrnul)(s, c) == (first ? first : s + n), "strchrnul", i, c);
		// memrchr gets n bytes without the terminator, so for 0 it must return null where strrchr
		// returns s + n.
		const char *mr = nullptr;
		for (size_t k = 0; k < n; ++k)
			if (s[k] == static_cast<char>(c))
				mr = s + k;
		check(through(memrchr)(s, c, n) == mr, "memrchr", i, c);
	}
	for (int j = 0; j < ntexts; ++j) {
		const char *t = texts[j];
		size_t tn = len(t);
		check(through(strstr)(s, t) == model_find(s, n, t, tn), "strstr", i, j);
		// Prefixes of s: for 11 bytes the step is 4 and hn is 0, 4 and 8. A match that runs past
		// hn must not be reported, though the bytes are there.
		for (size_t hn = 0; hn <= n; hn += n / 3 + 1)
			check(through(memmem)(s, hn, t, tn) == model_find(s, hn, t, tn), "memmem", i, j);
		// sp counts the leading bytes in t, cs those not in t. cs also serves strpbrk, whose match
		// is at s + cs, or null if cs reaches n.
		size_t sp = 0, cs = 0;
		while (sp < n && member(t, s[sp]))
			++sp;
		while (cs < n && !member(t, s[cs]))
			++cs;
		check(through(strspn)(s, t) == sp, "strspn", i, j);
		check(through(strcspn)(s, t) == cs, "strcspn", i, j);
		check(through(strpbrk)(s, t) == (cs < n ? s + cs : nullptr), "strpbrk", i, j);
		// Only the sign of the result is specified, so both sides are reduced to it. The count ~0
		// leaves the model bounded by the terminator alone.
		check(sign(through(strcasecmp)(s, t)) == model_casecmp(s, t, ~size_t(0)), "strcasecmp", i, j);
		const size_t counts[] = {0, 1, 2, 5, 100};
		for (size_t c : counts)
			check(sign(through(strncasecmp)(s, t, c)) == model_casecmp(s, t, c), "strncasecmp", i, j);
	}
}

// strtok and strtok_r over a copy: the tokens, then null and null again.
void tokens(int i, const char *s, size_t n)
{
	const char *const delims[] = {",;", " ", "a", "", "xyz,"};
	for (const char *d : delims) {
		// Both functions write zeros into their string, so each gets its own copy, and the model
		// below walks s, which stays whole.
		char a[64], b[64];
		for (size_t k = 0; k <= n; ++k)
			a[k] = b[k] = s[k];
		char *save = nullptr;
		char *t1 = through(strtok)(a, d), *t2 = through(strtok_r)(b, d, &save);
		size_t at = 0;
		// For "x,y;;z," with ",;" the tokens start at 0, 2 and 5; then at is 7, the length, and
		// both must return null.
		for (;;) {
			while (at < n && member(d, s[at]))
				++at;
			if (at >= n) {
				check(!t1 && !t2, "strtok end", i, static_cast<int>(at));
				check(!through(strtok)(nullptr, d) && !through(strtok_r)(nullptr, d, &save), "strtok after", i, 0);
				break;
			}
			size_t e = at;
			while (e < n && !member(d, s[e]))
				++e;
			// A null token fails the first comparison. Where the token runs to the end, e is n and
			// the zero is the string's own.
			check(t1 == a + at && t2 == b + at && a[e] == 0 && b[e] == 0 && same(a + at, s + at, e - at), "strtok", i,
			      static_cast<int>(at));
			// Steps over the delimiter that became a zero. After a last token that ends the string
			// this is n + 1, hence the >= above.
			at = e + 1;
			t1 = through(strtok)(nullptr, d);
			t2 = through(strtok_r)(nullptr, d, &save);
		}
	}
}

void messages()
{
	for (int s = -1; s <= 70; ++s) {
		line::num(s);
		line::put(": ");
		line::put(strsignal(s));
		line::put("\n");
	}
	char b[40];
	const int errs[] = {0, 1, 2, 22, 34, -1, 100000, 4095};
	const size_t sizes[] = {40, 8, 1, 0};
	for (int e : errs)
		for (size_t n : sizes) {
			// Refilled before each call, so that the printed bytes show how far it wrote, down to
			// nothing for size 0.
			for (char &c : b)
				c = '#';
			char *r = strerror_r(e, b, n);
			line::put("strerror_r ");
			line::num(e);
			line::put(" ");
			line::num(static_cast<long long>(n));
			line::put(": ");
			// The returned text is printed only if it lies outside b: in b it may lack a
			// terminator, as with size 0, so b is shown by a fixed count of 16 bytes instead.
			line::put(r == b ? "buf" : "own ");
			if (r != b)
				line::put(r);
			line::put(" | ");
			line::bytes(b, 16);
			for (char &c : b)
				c = '#';
			int x = xpg_strerror_r(e, b, n);
			line::put(" | xpg ");
			line::num(x);
			line::put(" ");
			line::bytes(b, 16);
			line::put("\n");
		}
}

} // namespace

int main(int argc, char **argv)
{
	if (argc > 1 && argv[1][0] == 'm') {
		messages();
		line::flush();
		return 0;
	}
	for (int i = 0; i < ntexts; ++i) {
		size_t n = len(texts[i]);
		copies(i, texts[i], n);
		searches(i, texts[i], n);
		tokens(i, texts[i], n);
	}
	line::put(failed ? "string functions: failures\n" : "string functions: ok\n");
	line::flush();
	return failed;
}
