// SPDX-License-Identifier: MIT
// The C functions under the streams, in the locale that argv[1] names
// ("C" or "C.UTF-8"), with no C++ library: multibyte conversions whole and
// a byte at a time, the wide string conversions' stops, iconv, the wide
// classes and langinfo's items. Its output is compared with glibc's.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <iconv.h>
#include <langinfo.h>

namespace {

// A sequence's bytes, printed as hex.
void bytes(const char *s, std::size_t n)
{
	// Cast so that a byte above 7f does not widen as a negative char and print as ffffffc3.
	for (std::size_t i = 0; i < n; ++i)
		std::printf("%s%02x", i ? " " : "", static_cast<unsigned char>(s[i]));
}

// mbrtowc over n bytes at once, then a byte at a time in one state.
void decode(const char *s, std::size_t n)
{
	bytes(s, n);
	std::mbstate_t st{};
	wchar_t wc = 0;
	errno = 0;
	// The cast makes the error results read as -1 for an invalid sequence and -2 for an incomplete
	// one. In UTF-8, e2 82 ac gives 3 and 20ac.
	long r = static_cast<long>(std::mbrtowc(&wc, s, n, &st));
	std::printf(": %ld %lx %d %d;", r, static_cast<unsigned long>(wc), errno == EILSEQ, std::mbsinit(&st));
	// After an error the state is unspecified, and after an incomplete sequence it holds part of a
	// character, so the second pass starts from a fresh one.
	std::memset(&st, 0, sizeof st);
	for (std::size_t i = 0; i < n; ++i) {
		wc = 0;
		r = static_cast<long>(std::mbrtowc(&wc, s + i, 1, &st));
		std::printf(" %ld", r);
		// Only -2 goes on to the next byte: in UTF-8 the euro sign's bytes give -2, -2 and then 1,
		// the last call's own count.
		if (r >= 0 || r == -1)
			break;
	}
	std::printf(" %lx\n", static_cast<unsigned long>(wc));
}

void encode(unsigned long wc)
{
	char out[8];
	std::mbstate_t st{};
	errno = 0;
	long r = static_cast<long>(std::wcrtomb(out, static_cast<wchar_t>(wc), &st));
	std::printf("%lx: %ld %d ", wc, r, errno == EILSEQ);
	if (r > 0)
		bytes(out, static_cast<std::size_t>(r));
	// wctob gives EOF where the character has no single byte, and wctomb with a null buffer tells
	// whether the encoding keeps shift states.
	std::printf(" %d %d\n", std::wctob(static_cast<wint_t>(wc)), ::wctomb(nullptr, 0));
}

void strings()
{
	const char *text = "a\xc3\xa9\xe2\x82\xac!";
	const char *p = text;
	wchar_t w[8] = {};
	std::mbstate_t st{};
	// Five bytes: the euro sign's last byte is left out, kept in the state.
	errno = 0;
	long r = static_cast<long>(::mbsnrtowcs(w, &p, 5, 8, &st));
	// The call sets p to null once it has converted the string's end, and -1 is then printed in
	// place of the offset.
	std::printf("mbsnrtowcs %ld %ld %d %d\n", r, p ? static_cast<long>(p - text) : -1L, std::mbsinit(&st),
		    errno == EILSEQ);
	p = text;
	std::memset(&st, 0, sizeof st);
	r = static_cast<long>(std::mbsrtowcs(w, &p, 2, &st));
	std::printf("mbsrtowcs %ld %ld %lx\n", r, p ? static_cast<long>(p - text) : -1L,
		    static_cast<unsigned long>(w[1]));
	r = static_cast<long>(::mbstowcs(nullptr, text, 0));
	std::printf("mbstowcs %ld\n", r);
	const wchar_t wide[] = {L'a', 0xe9, 0x20ac, L'!', 0};
	const wchar_t *q = wide;
	char out[16] = {};
	std::memset(&st, 0, sizeof st);
	// Four bytes of room: the euro sign does not fit.
	r = static_cast<long>(std::wcsrtombs(out, &q, 4, &st));
	// In UTF-8 the first two characters take 3 bytes, so q stops at index 2, and the fourth byte
	// printed below is still zero.
	std::printf("wcsrtombs %ld %ld ", r, q ? static_cast<long>(q - wide) : -1L);
	bytes(out, 4);
	r = static_cast<long>(::wcstombs(nullptr, wide, 0));
	std::printf("\nwcstombs %ld %zu\n", r, MB_CUR_MAX);
	std::printf("mblen %d %d %d\n", ::mblen("\xc3\xa9", 2), ::mblen("\xc3", 1), ::mblen("", 1));
}

void convert(const char *to, const char *from, const char *in, std::size_t n)
{
	iconv_t cd = iconv_open(to, from);
	if (cd == reinterpret_cast<iconv_t>(-1)) {
		std::printf("iconv %s<-%s: open %d\n", to, from, errno == EINVAL);
		return;
	}
	char out[32], *o = out, *i = const_cast<char *>(in);
	std::size_t left = n, room = sizeof out;
	errno = 0;
	// iconv moves i and o and lowers left and room as it goes, so left tells how much input was
	// not consumed, even on failure.
	long r = static_cast<long>(iconv(cd, &i, &left, &o, &room));
	std::printf("iconv %s<-%s: %ld %zu %d%d%d ", to, from, r, left, errno == EILSEQ, errno == EINVAL,
		    errno == E2BIG);
	if (std::strcmp(to, "WCHAR_T"))
		bytes(out, static_cast<std::size_t>(o - out));
	// wchar_t's in the machine's byte order: their values.
	for (char *p = out; !std::strcmp(to, "WCHAR_T") && p < o; p += sizeof(wchar_t)) {
		wchar_t w;
		std::memcpy(&w, p, sizeof w);
		std::printf("%lx ", static_cast<unsigned long>(w));
	}
	std::printf("\n");
	iconv_close(cd);
}

void classes()
{
	const unsigned long chars[] = {L'a', L'Z', L'5', L' ', L'\t', L'!', 0x7f, WEOF};
	// Any nonzero answer means yes, so the first six are brought to 1; the two from iswctype are
	// printed as returned.
	for (unsigned long c : chars)
		std::printf("%lx: %d%d%d%d%d%d%d%d %lx %lx %lx\n", c, !!std::iswalpha(static_cast<wint_t>(c)),
			    !!std::iswdigit(static_cast<wint_t>(c)), !!std::iswspace(static_cast<wint_t>(c)),
			    !!std::iswpunct(static_cast<wint_t>(c)), !!std::iswcntrl(static_cast<wint_t>(c)),
			    !!std::iswblank(static_cast<wint_t>(c)),
			    std::iswctype(static_cast<wint_t>(c), std::wctype("upper")),
			    std::iswctype(static_cast<wint_t>(c), std::wctype("xdigit")),
			    static_cast<unsigned long>(std::towupper(static_cast<wint_t>(c))),
			    static_cast<unsigned long>(std::towctrans(static_cast<wint_t>(c), std::wctrans("tolower"))),
			    static_cast<unsigned long>(std::btowc(static_cast<int>(c))));
	std::printf("wctype %d %d\n", std::wctype("bogus") == 0, std::wctrans("bogus") == nullptr);
}

} // namespace

int main(int argc, char **argv)
{
	if (argc != 2 || !std::setlocale(LC_ALL, argv[1])) {
		std::printf("no locale\n");
		return 2;
	}
	std::printf("%s %s %s %s|%s|%s\n", std::setlocale(LC_ALL, nullptr), nl_langinfo(CODESET),
		    nl_langinfo(RADIXCHAR), nl_langinfo(D_T_FMT), nl_langinfo(MON_12), nl_langinfo(YESEXPR));
	// Beside whole characters there are overlong forms such as c0 80, the surrogate ed a0 80, f4
	// 90 80 80 past 10ffff, and five- and six-byte forms, none of which UTF-8 allows.
	const struct {
		const char *s;
		std::size_t n;
	} seqs[] = {
		{"A", 1},
		{"", 1},
		{"\x7f", 1},
		{"\x80", 1},
		{"\xc3\xa9", 2},
		{"\xe2\x82\xac", 3},
		{"\xf0\x90\x8d\x88", 4},
		{"\xf4\x90\x80\x80", 4},
		{"\xf8\x88\x80\x80\x80", 5},
		{"\xfd\xbf\xbf\xbf\xbf\xbf", 6},
		{"\xc0\x80", 2},
		{"\xc1\xbf", 2},
		{"\xe0\x80\x80", 3},
		{"\xe0\x9f\xbf", 3},
		{"\xed\xa0\x80", 3},
		{"\xed\x9f\xbf", 3},
		{"\xe2\x28\xa1", 3},
		{"\xff", 1},
		{"\xfe", 1},
	};
	for (const auto &q : seqs)
		decode(q.s, q.n);
	// Both sides of the steps from one to two and from two to three bytes in UTF-8, the two ends
	// of the surrogates, and the last code point with the first past it.
	const unsigned long values[] = {0x41, 0x7f, 0x80, 0x7ff, 0x800, 0xd800, 0xdfff, 0xffff,
					 0x10ffff, 0x110000, 0x7fffffff};
	for (unsigned long v : values)
		encode(v);
	strings();
	convert("UTF-8", "ASCII", "plain", 5);
	convert("WCHAR_T", "UTF-8", "\xc3\xa9!", 3);
	// The second character has no place in ASCII: iconv stops before it with EILSEQ and 2 bytes
	// left.
	convert("ascii", "utf8", "a\xc3\xa9", 3);
	// A sequence cut short is EINVAL and not EILSEQ, as more input could complete it.
	convert("UTF-8", "UTF-8", "\xe2\x82", 2);
	convert("UTF-8", "", "x\xc3\xa9", 3);
	convert("NO-SUCH-CODESET", "UTF-8", "x", 1);
	classes();
	return 0;
}
