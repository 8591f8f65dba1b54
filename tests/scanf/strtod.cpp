// SPDX-License-Identifier: MIT
// strtod, strtof and strtold against glibc's results: each input's bits,
// end and ERANGE, the long double ones for the ABI's format. Built with
// -DREFERENCE against glibc, it prints the rows of the tables instead:
//   g++ -DREFERENCE -I.. strtod.cpp && ./a.out double >double.inc
//   aarch64-linux-gnu-g++-12 -static ... && qemu-aarch64 ./a.out long >binary128.inc
// (x87.inc on x86_64, binary128.inc on aarch64, ibm.inc on ppc64el and
// m68k.inc on m68k). The exit status is 1 where any fails.
#include "text.hpp"

#ifndef REFERENCE
extern "C" {
double strtod(const char *, char **);
float strtof(const char *, char **);
long double strtold(const char *, char **);
double __strtod_l(const char *, char **, void *);
long double strtold_l(const char *, char **, void *);
double atof(const char *);
}
#endif

namespace {

// An input: head less its last drop characters, then mid, n of fill, and
// tail. tiny: where glibc's ERANGE for it depends on whether the ABI judges
// tininess before rounding (1: double's, 2: float's, 4: binary128's).
struct spec {
	const char *head;
	unsigned drop = 0;
	const char *mid = "";
	char fill = 0;
	unsigned n = 0;
	const char *tail = "";
	int tiny = 0;
};

// 2^-1075, half the least subnormal double, exactly.
constexpr char half_least[] =
	"2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996189898282347722858865463"
	"32835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669"
	"86365848075700158576926990370631192827955855133292783433840935197801553124659726357957462276646527282722005637400648549997709"
	"65994704540208281662262378573934507363390079677619305775067401763246736009689513405355374585166611342237666786041621596804619"
	"14467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302"
	"75599565752445550725518931369083625477918694866799496832404970582102851318545139621383772282614543769341253209859132766723632"
	"8125";
// DBL_MAX and a half of its last place: 2^1024 - 2^970.
constexpr char past_max[] =
	"17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641669288791094655554"
	"78519404026306574886715058206819089020007083836762738548458177115317644757302700698555713669596228429148198608349364752927190741"
	"68444365510704342711559699508093042880177904174497792";

const spec inputs[] = {
	// Plain ones, signs, white space and where each ends.
	{"0"}, {"-0"}, {"1"}, {"-1.5"}, {"  \t\n+3.25"}, {"0.1"}, {"1e23"}, {"1E-5x"}, {".5"}, {"1."}, {"1.e5"},
	{"."}, {"-.e1"}, {"+"}, {""}, {"e5"}, {"1e"}, {"1e+"}, {"1e-"}, {"12e+5z"}, {"00000000000001"},
	{"123456789012345678901234567890e-20"}, {"0.000000000000000000000000000000000000001e-300"},
	{"1e99999999999999999999"}, {"1e-99999999999999999999"}, {"0e999999"},
	// Halfway between two doubles, at it and beside it by many digits.
	{"9007199254740993"}, {"9007199254740995"}, {"9007199254740993", 0, ".", '0', 790, "1"},
	{"9007199254740994", 0, ".", '9', 800}, {"1", 0, "", '0', 23, ".000000000000000000000000000001"},
	{half_least, 0, "e-324"}, {half_least, 1, "4", '9', 60, "e-324"}, {half_least, 0, "", '0', 60, "1e-324"},
	{"4.9406564584124654e-324"}, {"1e-324"}, {"2e-324"}, {"3e-324"}, {"1e-400"},
	{"2.2250738585072011e-308"}, {"2.2250738585072014e-308"}, {"1.1754942e-38"}, {"1.401298464e-45"},
	{"7e-46"}, {"1e-46"},
	// The largest finite numbers, and the roundings that pass them.
	{"1.7976931348623157e308"}, {"1.7976931348623158e308"}, {"1.7976931348623159e308"},
	{past_max}, {past_max, 1, "1"}, {"1e309"}, {"-1e309"}, {"3.4028234e38"}, {"3.4028236e38"},
	{"1.18973149535723176502e4932"}, {"1.18973149535723176509e4932"}, {"1e4933"},
	{"1e-4950"}, {"3.6e-4951"}, {"1.8e-4951"}, {"6.5e-4966"}, {"3e-4966"}, {"1e-5000"},
	// Past the digits that any rounding needs, for every format.
	{"1", 0, "", '0', 12000, "e-12000"}, {"1.", 0, "", '3', 12000}, {"0.", 0, "", '0', 5000, "1e5000"},
	// Rounding up to the least normal number: tiny before rounding only.
	{"2.225073858507201321332026987176586042148E-308", 0, "", 0, 0, "", 1},
	{"2.225073858507201136057409796709131975935E-308"},
	{"1.175494333306056703908523150675625886695E-38", 0, "", 0, 0, "", 2},
	{"1.175494280757364291727882991035766513323E-38"},
	{"3.362103143112093506217112823173221670066E-4932"}, {"3.362103143112093506080417840727628872472E-4932"},
	{"3.362103143112093506262677817321752521658E-4932", 0, "", 0, 0, "", 4},
	{"3.362103143112093506262677817321752278839E-4932"},
	{"1.681051571556046753108556411586610835033E-4932"}, {"1.681051571556046753040208920363814436236E-4932"},
	{"2.004168360008972777996108051350155872073E-292"}, {"2.004168360008972777996108051350137344612E-292"},
	// Hexadecimal.
	{"0x1.8p3"}, {"0X1P-2"}, {"-0x.8"}, {"0x10"}, {"0x"}, {"0x.p1"}, {"0xg"}, {"-0x"}, {"0x1p"}, {"0x1p+"},
	{"0x1.fffffffffffff8p1023"}, {"0x1.fffffffffffff7ffffffffffp1023"}, {"0x1.00000000000008p0"},
	{"0x1.00000000000018p0"}, {"0x1.000000000000080000000000000000000001p0"},
	{"0x123456789abcdef0123456789abcdef0123p-100"}, {"0x1p-1074"}, {"0x1.8p-1074"}, {"0x1p-1076"},
	{"0x1p-149"}, {"0x1p-150"}, {"0x1.00001p-150"}, {"0x1p-16445"}, {"0x1p-16446"}, {"0x1p-16494"},
	{"0x1p16383"}, {"0x1p16384"}, {"0x1.ffffffffffffffffp16383"}, {"0x.00000000000000000000001p0"},
	// Infinities and NaNs.
	{"inf"}, {"-INF"}, {"Infinity"}, {"infinit"}, {"infx"}, {"in"}, {"nan"}, {"-NaN"}, {"nan("}, {"nan()"},
	{"nan(123)"}, {"nan(0x7f)"}, {"nan(abc)"}, {"nan(a_1)"}, {"nan(-1)"}, {"nan(1"}, {"-nan(5)"},
	{"nan(0xfffffffffffffffff)"}, {"nan(0)"},
};
constexpr unsigned count = sizeof inputs / sizeof inputs[0];

// Input i, built in buf.
const char *input(unsigned i, char *buf)
{
	const spec &s = inputs[i];
	unsigned n = 0, len = 0;
	while (s.head[len])
		++len;
	for (unsigned k = 0; k + s.drop < len; ++k)
		buf[n++] = s.head[k];
	for (const char *p = s.mid; *p;)
		buf[n++] = *p++;
	for (unsigned k = 0; k < s.n; ++k)
		buf[n++] = s.fill;
	for (const char *p = s.tail; *p;)
		buf[n++] = *p++;
	buf[n] = 0;
	return buf;
}

template <class T, class B> B bits(T v)
{
	B b = 0;
	__builtin_memcpy(&b, &v, sizeof v < sizeof b ? sizeof v : sizeof b);
	return b;
}

// long double as two words: the bits where it is double; x87's and m68k's
// sign and exponent, then the significand; binary128's halves, high first;
// IBM's two doubles.
struct words {
	u64 hi, lo;
};

words long_words(long double v)
{
	unsigned char b[sizeof v];
	__builtin_memcpy(b, &v, sizeof v);
	auto word = [&](int at, int n) {
		u64 w = 0;
		for (int i = 0; i < n; ++i)
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
			w |= static_cast<u64>(b[at + i]) << 8 * i;
#else
			w = w << 8 | b[at + i];
#endif
		return w;
	};
#if __LDBL_MANT_DIG__ == 53
	return {0, word(0, 8)};
#elif __LDBL_MANT_DIG__ == 64 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	return {word(8, 2), word(0, 8)};
#elif __LDBL_MANT_DIG__ == 64
	return {word(0, 2), word(4, 8)};
#elif __LDBL_MANT_DIG__ == 113 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	return {word(8, 8), word(0, 8)};
#else
	return {word(0, 8), word(8, 8)};
#endif
}

struct result {
	u64 d;
	unsigned f;
	int end, range;	// range: 1 double's ERANGE, 2 float's, 4 long double's
};

struct long_result {
	u64 hi, lo;
	int range;
};

#ifndef REFERENCE
const result doubles[] = {
#include "double.inc"
};
// Where long double is not double, its own.
#if __LDBL_MANT_DIG__ != 53
const long_result longs[] = {
#if __LDBL_MANT_DIG__ == 64 && __LDBL_MIN_EXP__ == -16381
#include "x87.inc"
#elif __LDBL_MANT_DIG__ == 64
#include "m68k.inc"
#elif __LDBL_MANT_DIG__ == 113
#include "binary128.inc"
#elif __LDBL_MANT_DIG__ == 106
#include "ibm.inc"
#endif
};
#endif
static_assert(sizeof doubles / sizeof doubles[0] == count, "a row of glibc's results for each input");

// Where glibc judges tininess before rounding (its tininess.h).
#if defined __aarch64__ || defined __arm__ || defined __powerpc__ || defined __s390__ || defined __sparc__ || \
	defined __m68k__
constexpr bool tiny_before = true;
#else
constexpr bool tiny_before = false;
#endif
// Where glibc's NaNs are others: a quiet bit that is clear (MIPS before
// 2008, PA-RISC), or the floating-point unit's all ones (m68k, under qemu
// too).
#if (defined __mips__ && !defined __mips_nan2008) || defined __hppa__ || defined __m68k__
constexpr bool other_nan = true;
#else
constexpr bool other_nan = false;
#endif

// Whether got is want, a NaN of want's sign enough where NaNs differ.
bool same_bits(u64 got, u64 want, u64 sign, u64 inf)
{
	if (other_nan && (want & ~sign) > inf)
		return (got & ~sign) > inf && (got & sign) == (want & sign);
	return got == want;
}
#endif

} // namespace

int main(int argc, char **argv)
{
	static char buf[16000];
	line o;
#ifdef REFERENCE
	// The rows of double.inc, or with "long" of the format's table.
	bool lng = argc > 1 && same(argv[1], "long");
	for (unsigned i = 0; i < count; ++i) {
		const char *s = input(i, buf);
		char *e1, *e2, *e3;
		errno = 0;
		double d = strtod(s, &e1);
		int range = errno ? 1 : 0;
		errno = 0;
		float f = strtof(s, &e2);
		range |= errno ? 2 : 0;
		errno = 0;
		long double l = strtold(s, &e3);
		range |= errno ? 4 : 0;
		if (e1 != e2 || e1 != e3)
			return 1;
		if (lng) {
			words w = long_words(l);
			o.str("{0x").hex(w.hi).str(", 0x").hex(w.lo).str(", ").dec(range >> 2).str("},");
		} else {
			o.str("{0x").hex(bits<double, u64>(d)).str(", 0x").hex(bits<float, unsigned>(f)).str(", ");
			o.dec(e1 - s).str(", ").dec(range & 3).str("},");
		}
		if (!inputs[i].n)
			o.str(" // ").quoted(s, 40);
		o.write();
	}
	return 0;
#else
	(void)argc, (void)argv;
	int failed = 0;
	constexpr u64 dsign = 1ull << 63, dinf = 0x7ffull << 52;
	for (unsigned i = 0; i < count; ++i) {
		const char *s = input(i, buf);
		const result &r = doubles[i];
		// Where only tininess decides, ERANGE where it is judged before rounding.
		int tiny = inputs[i].tiny, range = (r.range & ~tiny) | (tiny_before ? tiny : 0);
		char *e1, *e2, *e3, *e4, *e5;
		errno = 0;
		double d = i % 2 ? strtod(s, &e1) : __strtod_l(s, &e1, nullptr);
		bool ok = same_bits(bits<double, u64>(d), r.d, dsign, dinf) && e1 - s == r.end &&
			  (errno != 0) == (range & 1);
		errno = 0;
		float f = strtof(s, &e2);
		ok = ok && same_bits(bits<float, unsigned>(f), r.f, 1u << 31, 0xffu << 23) && e2 - s == r.end &&
		     (errno != 0) == ((range & 2) != 0);
		errno = 0;
		long double l = i % 2 ? strtold(s, &e3) : strtold_l(s, &e3, nullptr);
		words w = long_words(l);
#if __LDBL_MANT_DIG__ == 53
		ok = ok && same_bits(w.lo, r.d, dsign, dinf) && (errno != 0) == (range & 1);
#else
		const long_result &lr = longs[i];
		bool lrange = __LDBL_MANT_DIG__ == 113 && (tiny & 4) ? tiny_before : lr.range;
		ok = ok && e3 - s == r.end && (errno != 0) == lrange;
		// binary128's NaNs, where MIPS has them otherwise.
		constexpr u64 top = 0x7fffull << 48;
		if (other_nan && (lr.hi & top) == top && ((lr.hi & ~dsign) != top || lr.lo))
			ok = ok && (w.hi & top) == top && (w.hi & dsign) == (lr.hi & dsign);
		else
			ok = ok && w.hi == lr.hi && w.lo == lr.lo;
#endif
		ok = ok && bits<double, u64>(atof(s)) == bits<double, u64>(strtod(s, &e4)) && e4 == e1;
		// No end asked for.
		ok = ok && bits<double, u64>(strtod(s, nullptr)) == bits<double, u64>(strtod(s, &e5));
		if (!ok) {
			++failed;
			o.str("FAIL ").dec(i).str(" ").quoted(s, 60).str(": ").hex(bits<double, u64>(d)).str(" ");
			o.hex(bits<float, unsigned>(f)).str(" ").hex(w.hi).str(":").hex(w.lo).str(" end ").dec(e1 - s);
			o.write();
		}
	}
	o.str(failed ? "strtod: failures: " : "strtod: all ").dec(failed ? failed : count).write();
	return failed != 0;
#endif
}
