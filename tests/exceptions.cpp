// SPDX-License-Identifier: MIT
// Exceptions, RTTI and the standard library's containers, strings and
// utilities, on GCC's own libsupc++, libgcc_eh and libstdc++ with the
// runtime underneath. Run as: exceptions CASE; each case's output, status
// and stderr are in tests/exceptions.txt.
#include <algorithm>
#include <any>
#include <array>
#include <bitset>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <deque>
#include <exception>
#include <forward_list>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <stack>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <console/console.hpp>

// Runs one named case of the table below per process: main matches its argument against the names,
// calls that entry and returns its result as the exit status. The cases print through line, and
// shows does so for calls expected to throw, turning the exception into text. Noisy, Element and
// Built print from their destructors, so the order of the output is the order of unwinding. The
// delete counters and Element::made are global and start at zero, which the printed counts depend
// on. The expected text is fixed, so changing a message or a destructor changes a case's result.
struct Widget {
	virtual ~Widget();
};
// Defined out of line, this is the key function in the Itanium C++ ABI: the vtable and type_info
// are emitted in this unit.
Widget::~Widget() {}

// A call through the vtable while it is Abstract's, outside the unnamed
// namespace: a compiler that sees every derived class calls the one
// override, and the compiler must not see which object it is called on.
struct Abstract {
	Abstract()
	{
		Abstract *self = this;
		// The empty asm claims to change self, so the optimiser can no longer equate it with this
		// and must load the vtable pointer.
		asm("" : "+r"(self));
		// While the base constructor runs, the slot for f is still the pure virtual one, so
		// Concrete::f is not reached and the run-time terminates.
		self->f();
	}
	virtual ~Abstract() = default;
	virtual void f() = 0;
};
struct Concrete : Abstract {
	void f() override {}
};

const std::type_info &widget_here();
void throw_over(int depth);
int recursive();

// The array forms of operator delete, replaced: how many times each is
// called, by the compiler or through the C++ run-time's other forms, whose
// sized ones clang declares only with -fsized-deallocation.
int array_deletes, aligned_array_deletes;
void operator delete[](void *, std::size_t) noexcept;
void operator delete[](void *, std::size_t, std::align_val_t) noexcept;

// gcc would have a sized partner of each; the point is that the run-time's
// own sized forms reach these.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsized-deallocation"
#endif
void operator delete[](void *p) noexcept
{
	// Only the array form counts; the memory then goes to the scalar delete, which matches the
	// default new[], itself built on the scalar new.
	++array_deletes;
	::operator delete(p);
}

void operator delete[](void *p, std::align_val_t a) noexcept
{
	// Aligned memory has to go back through the aligned delete, hence a second replacement with
	// its own count.
	++aligned_array_deletes;
	::operator delete(p, a);
}

namespace {

void line(const std::string &s)
{
	console::sprintLF(s.c_str());
}

// An aggregate, so it is built as Noisy{"text"}; the text shows when its destructor ran.
struct Noisy {
	const char *name;
	~Noisy() { line(name); }
};

// Kept out of line so that the unwinder has a real frame to cross, with a destructor to run in it.
[[gnu::noinline]] void f3()
{
	Noisy n{"~f3"};
	throw_over(2);
}

[[gnu::noinline]] void f2()
{
	Noisy n{"~f2"};
	f3();
}

struct Base {
	virtual ~Base() = default;
	virtual const char *name() const { return "Base"; }
};
struct Derived : Base {
	const char *name() const override { return "Derived"; }
};
struct Left {
	virtual ~Left() = default;
};
// Left comes first, so the Base part lies at a non-zero offset and casts between them must adjust
// the pointer.
struct Both : Left, Derived {};

struct Element {
	static int made;
	Element()
	{
		// Counts before it throws: for new Element[4] the third constructor fails, the two
		// finished elements are destroyed, and the storage is freed by one delete[].
		if (++made == 3)
			throw 3;
	}
	~Element() { line("~Element"); }
};
int Element::made;

struct Built {
	Noisy member{"~member"};
	// The member is already complete when the body throws, so ~member is printed, but ~Built is
	// not, as the object never came to exist.
	Built() { throw std::length_error("in the constructor"); }
	~Built() { line("~Built"); }
};

// The throw is in the other unit, or the compiler would warn of it.
[[gnu::noinline]] void escape() noexcept
{
	// The exception cannot leave a noexcept function: std::terminate is called, and the case's
	// return value is never reached.
	throw_over(0);
}

// Storing to a volatile pointer keeps the compiler from dropping an allocation whose result is
// otherwise unused.
char *volatile kept;

void handler()
{
	line("new handler");
	// operator new calls the handler and tries again for as long as one is set; without this reset
	// a hopeless request would loop for ever instead of throwing bad_alloc.
	std::set_new_handler(nullptr);
}

template <class F> void shows(const char *what, F f)
{
	try {
		f();
		line(std::string(what) + ": no exception");
	} catch (const std::exception &e) {
		// typeid of the reference gives the thrown type, not std::exception, by its mangled name:
		// St9bad_alloc for std::bad_alloc. Anything not derived from std::exception passes
		// through.
		line(std::string(what) + ": " + typeid(e).name() + " " + e.what());
	}
}

struct Case {
	const char *name;
	int (*run)();
};

const Case cases[] = {
	{"frames", [] {
		try {
			Noisy n{"~f1"};
			f2();
		} catch (const std::exception &e) {
			line(std::string("caught ") + e.what());
		}
		return 0;
	}},
	{"base", [] {
		try {
			throw Derived();
		} catch (const Base &b) {
			// Caught by reference, the object is not sliced, so name() still answers Derived.
			line(std::string("caught ") + b.name() + " as Base");
		}
		return 0;
	}},
	{"rethrow", [] {
		try {
			try {
				throw 7;
			} catch (...) {
				line("any");
				throw;
			}
		} catch (int i) {
			line("int " + std::to_string(i));
		}
		return 0;
	}},
	{"constructor", [] {
		try {
			Built b;
		} catch (const std::length_error &e) {
			line(e.what());
		}
		return 0;
	}},
	{"exception_ptr", [] {
		std::exception_ptr p;
		try {
			throw std::out_of_range("kept");
		} catch (...) {
			// The pointer shares ownership of the exception, which therefore outlives this handler
			// and can be thrown again below.
			p = std::current_exception();
		}
		try {
			std::rethrow_exception(p);
		} catch (const std::out_of_range &e) {
			line(std::string("rethrown ") + e.what());
		}
		return 0;
	}},
	{"nested", [] {
		try {
			try {
				throw std::runtime_error("inner");
			} catch (...) {
				// Must be called inside a handler: it captures the current exception and throws a
				// type derived from both logic_error and nested_exception.
				std::throw_with_nested(std::logic_error("outer"));
			}
		} catch (const std::logic_error &e) {
			line(e.what());
			try {
				std::rethrow_if_nested(e);
			} catch (const std::runtime_error &in) {
				line(in.what());
			}
		}
		return 0;
	}},
	{"noexcept", [] { return escape(), 0; }},
	{"uncaught", []() -> int { throw std::runtime_error("nobody"); }},
	{"terminate", []() -> int { std::terminate(); }},
	{"pure", [] { return Concrete(), 0; }},
	{"recursive", [] { return recursive(); }},
	{"delete_array", [] {
		try {
			kept = reinterpret_cast<char *>(new Element[4]);
		} catch (int) {
			line("thrown: " + std::to_string(array_deletes));
		}
		// Already past 3, so the next two constructors count 5 and 6 and do not throw.
		Element::made = 4;
		Element *e = new (std::nothrow) Element[2];
		asm volatile("" : "+r"(e));	// or clang 19 leaves out the pair
		delete[] e;
		line("nothrow: " + std::to_string(array_deletes));
		array_deletes = 0;
		const auto al = std::align_val_t(64);
		::operator delete[](::operator new[](24), 24);
		::operator delete[](::operator new[](24), std::nothrow);
		::operator delete[](::operator new[](24, al), 24, al);
		::operator delete[](::operator new[](24, al), al, std::nothrow);
		// Expects 2 2: the sized and nothrow forms each forward to the plain replacement, and
		// their aligned partners to the aligned one.
		line("forms: " + std::to_string(array_deletes) + " " + std::to_string(aligned_array_deletes));
		return 0;
	}},
	{"bad_alloc", [] {
		std::set_new_handler(handler);
		// volatile leaves the size unknown until run time, so the compiler cannot judge the
		// request beforehand.
		volatile std::size_t huge = ~std::size_t(0) - 0xffff;	// more than any address space
		shows("new", [&] { kept = new char[huge]; });
		return 0;
	}},
	{"dynamic_cast", [] {
		Both both;
		Base *b = &both;
		Derived plain;
		Base &ref = plain;
		std::string out;
		// A capitalised word marks a cast that went wrong; the right line is "up down across
		// null".
		out += dynamic_cast<Base *>(static_cast<Derived *>(&both)) == b ? "up " : "UP ";
		out += dynamic_cast<Both *>(b) == &both ? "down " : "DOWN ";
		out += dynamic_cast<Left *>(b) == static_cast<Left *>(&both) ? "across " : "ACROSS ";
		out += dynamic_cast<Both *>(&ref) == nullptr ? "null" : "NULL";
		line(out);
		// A reference cast has no null to return, so the failure is a std::bad_cast.
		shows("reference", [&] { (void)dynamic_cast<Both &>(ref); });
		return 0;
	}},
	{"typeid", [] {
		Widget w;
		const Widget &r = w;
		line(typeid(r) == widget_here() ? "same" : "different");
		line(widget_here().name());
		Both both;
		const Base &b = both;
		// Both is in the unnamed namespace, which its mangled name includes:
		// N12_GLOBAL__N_14BothE, against 6Widget above.
		line(typeid(b).name());
		return 0;
	}},
	{"containers", [] {
		std::vector<std::string> v{"pear", "fig", "apple"};
		std::sort(v.begin(), v.end());
		std::map<std::string, int> m;
		for (const auto &s : v)
			m[s] = static_cast<int>(s.size());
		std::unordered_map<int, std::string> um{{1, "one"}, {2, "two"}};
		std::set<int> s{5, 3, 9, 3};
		std::unordered_set<std::string> us{"a", "b", "a"};
		std::deque<int> d{1, 2};
		d.push_front(0);
		std::list<int> l{4, 5};
		std::forward_list<int> fl{6, 7};
		std::array<int, 3> a{1, 2, 3};
		std::priority_queue<int> pq;
		for (int i : {2, 8, 5})
			pq.push(i);
		std::stack<int> st;
		st.push(11);
		std::queue<int> q;
		q.push(12);
		std::bitset<8> bits(0xa5);
		// Sorted, the vector starts with apple; the set's ends give 3 + 9 = 12, the duplicate "a"
		// leaves 2, then 3 + 5 + 6 = 14, 6, and 8 + 11 + 12 = 31; 10100101 has 4 bits set.
		line(v[0] + " " + std::to_string(m["pear"]) + " " + um[2] + " " +
			std::to_string(*s.begin() + *s.rbegin()) + " " + std::to_string(us.size()) + " " +
			std::to_string(std::accumulate(d.begin(), d.end(), 0) + l.back() + fl.front()) + " " +
			std::to_string(std::accumulate(a.begin(), a.end(), 0)) + " " +
			std::to_string(pq.top() + st.top() + q.front()) + " " + bits.to_string() + " " +
			std::to_string(bits.count()));
		shows("at", [&] { (void)v.at(3); });
		return 0;
	}},
	{"strings", [] {
		std::string s = "to_string: " + std::to_string(-42) + " " + std::to_string(4000000000u);
		std::string_view view(s);
		line(std::string(view.substr(0, 9)) + " = " + s.substr(11));
		char buf[24];
		auto r = std::to_chars(buf, buf + sizeof buf, -1234567890123LL);
		long long back = 0;
		std::from_chars(buf, r.ptr, back);
		// to_chars writes no terminating zero, so r.ptr alone marks the end of the digits.
		line(std::string(buf, r.ptr) + " " + std::to_string(back == -1234567890123LL));
		std::string grown;
		for (int i = 0; i < 100; ++i)
			grown += static_cast<char>('a' + i % 26);
		// 100 characters outgrow the string's internal buffer and force heap growth; xyz is first
		// found at 23.
		line(std::to_string(grown.size()) + " " + std::to_string(grown.find("xyz")));
		return 0;
	}},
	{"stoi", [] {
		line("values " + std::to_string(std::stoi(" -17")) + " " + std::to_string(std::stol("0x1f", nullptr, 16)) +
			" " + std::to_string(std::stoul("4294967295")) + " " +
			std::to_string(std::stoll("-9223372036854775808")) + " " +
			std::to_string(std::stoull("18446744073709551615")));
		shows("stoi", [] { std::stoi("x1"); });
		// One past the largest int: out of range whether long is 32 or 64 bits.
		shows("stoi", [] { std::stoi("2147483648"); });
		shows("stoull", [] { std::stoull("18446744073709551616"); });
		return 0;
	}},
	{"strtol", [] {
		// The C functions under std::stoi: prefixes, ends, limits, errno.
		std::string out;
		const struct {
			const char *s;
			int base;
		} ends[] = {{" \t0x1Fg", 0}, {"0xg", 16}, {"017", 0}, {"-z", 36}, {" +", 10}};
		for (const auto &c : ends) {
			char *end;
			long v = std::strtol(c.s, &end, c.base);
			// Value and characters consumed: 31@6, 0@1 (only the 0 of 0xg counts), 15@3, -35@2,
			// and 0@0 where no digit follows the sign.
			out += std::to_string(v) + "@" + std::to_string(end - c.s) + " ";
		}
		// strtol leaves errno alone on success, so it is cleared before each check that reads it.
		errno = 0;
		out += std::strtol("-99999999999999999999", nullptr, 10) == LONG_MIN && errno == ERANGE ? "min " : "MIN ";
		errno = 0;
		out += std::strtoll("9223372036854775808", nullptr, 10) == LLONG_MAX && errno == ERANGE ? "max " : "MAX ";
		errno = 0;
		// The minus sign is applied in unsigned arithmetic, so -1 wraps to ULONG_MAX without a
		// range error.
		out += std::strtoul("-1", nullptr, 10) == ULONG_MAX && errno == 0 ? "-1 " : "-1? ";
		// 2^32 fits a 64-bit long and is clamped to ULONG_MAX in a 32-bit one.
		out += std::strtoul("4294967296", nullptr, 10) == (ULONG_MAX > 0xffffffffUL ? 4294967296UL : ULONG_MAX) ? "wide " : "WIDE ";
		errno = 0;
		out += std::strtol("12", nullptr, 1) == 0 && errno == EINVAL ? "base" : "BASE";
		line(out);
		return 0;
	}},
	{"system_error", [] {
		line(std::error_code(ENOENT, std::generic_category()).message());
		line(std::make_error_code(std::errc::invalid_argument).message());
		line(std::generic_category().message(-7));
		shows("system_error", [] {
			throw std::system_error(std::make_error_code(std::errc::permission_denied), "open");
		});
		return 0;
	}},
	{"smart", [] {
		std::unique_ptr<Noisy> u(new Noisy{"~unique"});
		std::weak_ptr<int> w;
		{
			auto sp = std::make_shared<int>(5);
			w = sp;
			auto other = sp;
			line(std::to_string(*w.lock() + static_cast<int>(sp.use_count())));
		}
		// Both owners ended with the block, and a weak_ptr does not keep the int alive.
		line(w.expired() ? "expired" : "alive");
		u.reset();
		return 0;
	}},
	{"utilities", [] {
		std::function<int(int)> twice = [](int x) { return 2 * x; };
		std::optional<int> none, some = 4;
		std::variant<int, std::string> var = std::string("text");
		std::any any = 3;
		// Gives 42, then -1 + 4 = 3, then text and 3.
		line(std::to_string(twice(21)) + " " + std::to_string(none.value_or(-1) + *some) + " " +
			std::visit([](const auto &x) -> std::string {
				// Chosen at compile time, since returning an int as a std::string would not
				// compile.
				if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>)
					return "int";
				else
					return x;
			}, var) + " " + std::to_string(std::any_cast<int>(any)));
		shows("optional", [&] { (void)none.value(); });
		shows("variant", [&] { (void)std::get<int>(var); });
		shows("any", [&] { (void)std::any_cast<float>(any); });
		// Calling an empty std::function throws std::bad_function_call.
		shows("function", [] { std::function<void()>()(); });
		return 0;
	}},
};

} // namespace

int main(int argc, char **argv)
{
	// argc is tested first, so a run with no argument falls through to the message and status 1.
	for (const Case &c : cases)
		if (argc > 1 && std::string_view(argv[1]) == c.name)
			return c.run();
	line("no such case");
	return 1;
}
