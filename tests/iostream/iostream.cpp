// SPDX-License-Identifier: MIT
// The C++ streams through the toolchain's libstdc++ and the runtime's
// locale, stdio and file calls underneath: one case a run, named by
// argv[1], its output compared with what the same source prints with glibc.
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

void integers()
{
	std::cout << 42 << ' ' << -7 << ' ' << 0u << ' ' << -9223372036854775807LL - 1 << ' '
		  << 18446744073709551615ULL << '\n';
	std::cout << std::hex << 255 << ' ' << std::showbase << 255 << ' ' << std::uppercase << 255
		  << ' ' << std::oct << 8 << std::dec << std::nouppercase << std::noshowbase << '\n';
	// The same -42 in width 6 with zero fill gives 000-42 when right-aligned and -00042 with
	// internal, which pads between the sign and the digits.
	std::cout << '[' << std::setw(6) << 42 << "][" << std::left << std::setw(6) << 42 << "]["
		  << std::right << std::setfill('0') << std::setw(6) << -42 << "]["
		  << std::internal << std::setw(6) << -42 << std::setfill(' ') << "]\n";
	std::cout << std::showpos << 5 << ' ' << 0 << std::noshowpos << ' ' << std::boolalpha << true
		  << ' ' << false << std::noboolalpha << ' ' << true << std::endl;
}

void doubles()
{
	std::cout << 1.5 << ' ' << 0.1 << ' ' << 1e100 << ' ' << 123456789.0 << ' ' << -0.0 << ' '
		  << 1.0 / 3 << '\n';
	std::cout << std::setprecision(3) << 3.14159 << ' ' << 2.0 << ' ' << std::showpoint << 2.0
		  << std::noshowpoint << '\n';
	// Precision 3 still holds from the row above, so the first value is 3.142; 2.5 at precision 0
	// is an exact tie, which glibc rounds to even, as 2.
	std::cout << std::fixed << 3.14159 << ' ' << std::setprecision(0) << 2.5 << ' '
		  << std::setprecision(10) << 0.1 << '\n';
	std::cout << std::scientific << std::setprecision(4) << 12345.678 << ' ' << std::uppercase
		  << 0.000123 << std::nouppercase << '\n';
	std::cout << std::defaultfloat << std::setprecision(6) << 1e-5 << ' ' << 1e16 << ' '
		  << std::numeric_limits<double>::infinity() << ' ' << -std::numeric_limits<double>::infinity()
		  << ' ' << std::setw(8) << 2.25 << '|' << std::left << std::setw(8) << 2.25 << "|\n";
	std::cout << std::hexfloat << 1.0 << ' ' << std::defaultfloat << 1.5f << ' ' << 1.25L << '\n';
}

void strings()
{
	std::string s = "text";
	const char *p = "chars";
	std::cout << s << ' ' << p << ' ' << 'c' << ' ' << std::setw(7) << s << '|' << std::left
		  << std::setw(7) << p << '|' << std::quoted("a \"b\"") << '\n';
}

void streams()
{
	std::cout << "to out" << std::flush;
	std::cerr << "to err\n";
	std::clog << "to log" << std::endl;
	std::cout << " and on" << std::endl;
}

// printf and cout share stdout's buffer while synchronised: program order.
void interleaved()
{
	std::cout << "one ";
	std::printf("two ");
	std::cout << 3 << ' ';
	std::fputs("four\n", stdout);
	std::cout << "five" << std::endl;
	std::printf("six %d\n", 6);
}

// Standard input must hold a line with an integer, a number, a word and a tail, then a second
// line, then a token that is no integer.
void input()
{
	int i = 0;
	double d = 0;
	std::string word, line;
	std::cin >> i >> d >> word;
	std::getline(std::cin, line);
	std::cout << i << '|' << d << '|' << word << '|' << line << '|' << '\n';
	std::getline(std::cin, line);
	std::cout << line << '|' << std::cin.good() << '\n';
	// A token such as nope sets failbit, stores 0 in i and stays unread; after clear the same
	// token is read as a word.
	std::cin >> i;
	std::cout << "bad " << std::cin.fail() << ' ' << i << '\n';
	std::cin.clear();
	std::cin >> word;
	// From C++17 on the operands of << are evaluated left to right, so the old word is printed
	// before the extraction overwrites it.
	std::cout << word << ' ' << (std::cin >> word ? "more" : "end") << ' ' << std::cin.eof() << '\n';
}

// Unsynchronised: the streams' own buffers on the descriptors, and wide
// output through the locale's codecvt rather than stdio.
void unsynced()
{
	// This has to come before the first input or output on the standard streams, as its effect
	// afterwards is left to the implementation.
	std::ios::sync_with_stdio(false);
	std::string line;
	std::getline(std::cin, line);
	std::cout << '[' << line << "] " << 2.5 << std::endl;
	std::cerr << "to err\n";
	std::wcout << L"wide " << 7 << std::endl;
}

void wide()
{
	std::wcout << L"wide " << 42 << L' ' << 2.5 << L' ' << std::setw(5) << L"w" << L'|'
		   << std::wstring(L"string") << std::endl;
}

// Wide characters through stdio in the environment's codeset: in C, the
// first that is not ASCII fails the stream.
void codeset()
{
	// Set before the first wide read or write: glibc's stdio ties a stream to the codeset of the
	// locale current when the stream turns wide.
	std::setlocale(LC_ALL, "");
	std::wstring w;
	std::wcin >> w;
	// The size counts wide characters, not bytes, and the last one is printed as a number; back on
	// an empty string is undefined, hence the test.
	std::wcout << w.size() << L' ' << w << L' ' << static_cast<unsigned long>(w.empty() ? 0 : w.back())
		   << L'\n';
	std::wcout << L"caf\xe9 \xff\x4e00" << std::endl;
	// An insertion that failed leaves badbit set, and later ones would do nothing until it is
	// cleared.
	std::wcout.clear();
	std::wcout << L"|" << std::wcout.good() << std::endl;
}

// A wide file stream in the environment's locale, through its codecvt: what
// it writes, byte by byte, and what it reads back.
void widefile(const char *path)
{
	std::locale l("");
	{
		std::wofstream out;
		out.imbue(l);
		out.open(path);
		// The z also ends the escape before it, as it is no hex digit. In UTF-8 the characters
		// take 1, 2, 3, 4, 1 and 1 bytes, twelve in all.
		out << L"a\xe9\x20ac\x10348z\n";
		// Closed by hand, since the last characters may be converted only at this flush, and close
		// reports a failure there through failbit.
		out.close();
		std::cout << "written " << !out.fail() << '\n';
	}
	std::ifstream bytes(path, std::ios::binary);
	// The mask keeps a negative char to its low byte: c3 would otherwise print as ffffffc3.
	for (char c; bytes.get(c);)
		std::cout << std::hex << (static_cast<unsigned>(c) & 0xff) << ' ';
	std::cout << std::dec << '\n';
	std::wifstream in;
	in.imbue(l);
	in.open(path);
	std::wstring w;
	// getline drops the line feed it stops at, so in UTF-8 five characters come back, and good
	// stays true because the end of the file was not reached.
	std::getline(in, w);
	std::cout << w.size() << ':';
	for (wchar_t c : w)
		std::cout << ' ' << std::hex << static_cast<unsigned long>(c);
	std::cout << std::dec << ' ' << in.good() << '\n';
}

void files(const char *path)
{
	{
		std::ofstream out(path);
		out << "first line\n" << 42 << ' ' << 1.25 << '\n';
	}
	{
		std::ofstream out(path, std::ios::app);
		out << "appended\n";
	}
	std::ifstream in(path);
	std::string line;
	std::getline(in, line);
	int i;
	double d;
	in >> i >> d;
	std::cout << line << '|' << i << '|' << d << '\n';
	in >> line;
	std::cout << line << ' ' << static_cast<bool>(in >> line) << '\n';
	std::ifstream none("there-is-no-such-file");
	std::cout << "missing " << none.is_open() << ' ' << none.fail() << '\n';
	// in with out keeps the file's contents, where out alone would truncate them.
	std::fstream both(path, std::ios::in | std::ios::out);
	// Offset 6 is just past "first ", so LINE replaces line and the first row reads back as first
	// LINE.
	both.seekp(6);
	both << "LINE";
	// A file stream needs a seek between writing and reading. After ten characters and the line
	// feed, tellg gives 11.
	both.seekg(0);
	std::getline(both, line);
	std::cout << line << ' ' << both.tellg() << '\n';
}

void stringstreams()
{
	std::ostringstream out;
	out << "n=" << std::setw(4) << 7 << ", x=" << std::fixed << std::setprecision(2) << 3.14159;
	std::cout << out.str() << '\n';
	// With hex set, 0x1f is read with its prefix as 31, and reaching the string's end sets eofbit.
	std::istringstream in("12 3.5 word 0x1f");
	int i, h;
	double d;
	std::string w;
	in >> i >> d >> w >> std::hex >> h;
	std::cout << i << ' ' << d << ' ' << w << ' ' << h << ' ' << in.eof() << '\n';
	std::stringstream both;
	both << 1 << ' ' << 2;
	int a, b;
	both >> a >> b;
	std::cout << a + b << '\n';
	std::wostringstream wide;
	wide << L"w" << 4.5;
	std::cout << (wide.str() == L"w4.5") << '\n';
}

// The environment's locale: named by LANG and the LC_ variables, else "C".
void environment()
{
	std::locale l("");
	std::cout << l.name() << ' ' << std::setlocale(LC_ALL, "") << '\n';
	std::cout.imbue(l);
	std::cout << 1234567 << ' ' << 1.5 << '\n';
	// The C library's global locale set by name, composite where it is.
	std::setlocale(LC_ALL, "C");
	// Installing a named locale also calls setlocale for all categories, so the row below shows
	// its names and not the C set just above.
	std::locale::global(l);
	std::cout << std::setlocale(LC_CTYPE, nullptr) << ' ' << std::setlocale(LC_NUMERIC, nullptr) << '\n';
	// Bytes as the locale's codeset reads them.
	const char *e = "\xc3\xa9";
	wchar_t wc = 0;
	std::mbstate_t st{};
	errno = 0;
	// In UTF-8 the two bytes give 2 and 233; the cast to long below makes the error results read
	// as -1 and -2.
	std::size_t r = std::mbrtowc(&wc, e, 2, &st);
	std::cout << static_cast<long>(r) << ' ' << static_cast<unsigned long>(wc) << ' '
		  << (errno == EILSEQ) << ' ' << MB_CUR_MAX << '\n';
	char out[8];
	std::memset(&st, 0, sizeof st);
	r = std::wcrtomb(out, L'\x20ac', &st);
	std::cout << static_cast<long>(r) << '\n';
}

// The environment's locale's facets, whose data the runtime gives libstdc++
// item by item: money, numbers, dates and times in both widths, messages.
void facets()
{
	std::locale l("");
	std::cout.imbue(l);
	// put_money counts in the smallest unit, so 123456 with two fraction digits is 1234.56;
	// showbase adds the currency symbol.
	std::cout << std::showbase << std::put_money(123456) << '|' << std::put_money("-12", true)
		  << std::noshowbase << '\n';
	const auto &money = std::use_facet<std::moneypunct<char>>(l);
	const auto &number = std::use_facet<std::numpunct<wchar_t>>(l);
	std::cout << '[' << money.curr_symbol() << "] " << money.frac_digits() << ' '
		  << static_cast<int>(money.pos_format().field[0]) << static_cast<int>(money.neg_format().field[3])
		  << ' ' << static_cast<char>(number.decimal_point()) << number.grouping().size()
		  << number.truename().size() << '\n';
	std::tm t{};
	// This stream keeps the global locale, which this case leaves at C, so it reads English names:
	// weekday 2, month 2 counted from 0, year 126 counted from 1900.
	std::istringstream in("Tuesday 3 March 2026 10:20:30");
	in >> std::get_time(&t, "%A %d %B %Y %H:%M:%S");
	std::cout << !in.fail() << ' ' << t.tm_wday << ' ' << t.tm_mon << ' ' << t.tm_year << ' '
		  << t.tm_hour << '\n';
	std::cout << std::put_time(&t, "%c|%x|%X|%r|%a %b") << '\n';
	std::wistringstream win(L"Wed Apr 1 PM");
	win.imbue(l);
	std::tm w{};
	win >> std::get_time(&w, L"%a %b %d %p");
	std::cout << !win.fail() << ' ' << w.tm_wday << ' ' << w.tm_mon << ' ' << w.tm_mday << '\n';
	const auto &messages = std::use_facet<std::messages<char>>(l);
	auto catalog = messages.open("domain", l);
	std::cout << (catalog < 0 ? "no catalog" : messages.get(catalog, 0, 0, "message")) << '\n';
}

void unknown()
{
	try {
		std::locale l("de_DE");
		std::cout << "made " << l.name() << '\n';
	} catch (const std::runtime_error &e) {
		std::cout << "runtime_error: " << e.what() << '\n';
	}
	// A refused name returns null and leaves the current locale as it was, which the query then
	// prints.
	std::cout << (std::setlocale(LC_ALL, "de_DE") == nullptr) << ' ' << std::setlocale(LC_ALL, nullptr)
		  << '\n';
	std::cout << std::locale("C").name() << ' ' << std::locale("POSIX").name() << ' '
		  << std::locale::classic().name() << '\n';
}

void numbers()
{
	// stod skips leading space and stops at the x, giving -2500 for the second value.
	std::cout << std::stod("1.5") << ' ' << std::stod("  -2.5e3xyz") << ' ' << std::stoi("42")
		  << ' ' << std::stof("0.25") << ' ' << std::stold("1e10") << '\n';
	std::cout << std::to_string(1.5) << ' ' << std::to_string(-0.1) << ' ' << std::to_string(1e20)
		  << ' ' << std::to_string(3.0f) << '\n';
	try {
		std::stod("none");
	} catch (const std::invalid_argument &e) {
		std::cout << "invalid_argument: " << e.what() << '\n';
	}
}

// <cctype>'s classes as glibc's headers reach the tables, inline where
// optimised: a row of class letters for some bytes, and a sum over every
// byte of its classes and cases.
void classes()
{
	const char *names = "ADLUXSPGBCNW";
	unsigned long long sum = 0;
	// glibc's tables take -128 to 255, so a negative char is a valid index; the standard promises
	// only EOF and 0 to 255.
	for (int c = -128; c < 256; ++c) {
		int in[] = {std::isalpha(c), std::isdigit(c), std::islower(c), std::isupper(c),
			    std::isxdigit(c), std::isspace(c), std::isprint(c), std::isgraph(c),
			    std::isblank(c), std::iscntrl(c), std::ispunct(c), std::isalnum(c)};
		std::string row;
		for (int k = 0; k < 12; ++k) {
			row += in[k] ? names[k] : '.';
			sum = (sum * 3 + (in[k] != 0)) % 1000000007;
		}
		// The casts make negative results wrap to a defined value, and the sum stays far below 64
		// bits before the modulus.
		sum = (sum * 7 + static_cast<unsigned>(std::tolower(c))) * 7 + static_cast<unsigned>(std::toupper(c));
		sum %= 1000000007;
		// strchr also matches the terminating zero, so byte 0 is shown, and c % 100 adds -100, 100
		// and 200.
		if (std::strchr("\t !09AFGZ[afgz\x7f", c) || c == -1 || c % 100 == 0)
			std::cout << "byte " << c << ' ' << row << ' ' << std::tolower(c) << ' ' << std::toupper(c)
				  << '\n';
	}
	std::cout << "sum " << sum << '\n';
	const std::ctype<char> &f = std::use_facet<std::ctype<char>>(std::locale::classic());
	std::string s = "Mixed Case 42!";
	f.toupper(&s[0], &s[0] + s.size());
	std::cout << s << ' ' << f.is(std::ctype_base::punct, '!') << f.is(std::ctype_base::alpha, '4')
		  << ' ' << f.widen('x') << f.narrow('y', '?') << '\n';
	const std::ctype<wchar_t> &w = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
	std::cout << w.is(std::ctype_base::upper, L'Q') << w.is(std::ctype_base::digit, L'x') << ' '
		  << static_cast<char>(w.toupper(L'q')) << w.narrow(L'\xe9', '?') << '\n';
}

struct named {
	const char *name;
	void (*run)();
};

// The cases that need no path. files and widefile take one, so main picks them out before it
// searches here.
const named cases[] = {
	{"integers", integers},	       {"doubles", doubles},	  {"strings", strings},
	{"streams", streams},	       {"interleaved", interleaved}, {"input", input},
	{"wide", wide},		       {"stringstreams", stringstreams}, {"environment", environment},
	{"unknown", unknown},	       {"numbers", numbers},	  {"classes", classes}, {"codeset", codeset}, {"facets", facets}, {"unsynced", unsynced},
};

} // namespace

int main(int argc, char **argv)
{
	if (argc == 3 && !std::strcmp(argv[1], "files")) {
		files(argv[2]);
		return 0;
	}
	if (argc == 3 && !std::strcmp(argv[1], "widefile")) {
		widefile(argv[2]);
		return 0;
	}
	for (const named &c : cases)
		if (argc == 2 && !std::strcmp(argv[1], c.name)) {
			c.run();
			return 0;
		}
	std::cerr << "usage: iostream CASE\n";
	return 2;
}
