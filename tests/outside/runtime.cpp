// SPDX-License-Identifier: MIT
// What a C++ program takes from a C library and its C++ runtime, with no
// C library underneath: the ways a program ends, registrations past 32,
// virtual classes, the memory and string functions, a memcpy of its own.
// Run as: runtime CASE; each case's output, status and stderr are in
// users.sh. Where the ABI has no C library headers, the test declares what
// it uses itself.
#include <console/console.h>
#include <console/console.hpp>

#undef NDEBUG
#if __has_include(<cstdlib>)
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#else
using size_t = decltype(sizeof 0);
extern "C" {
[[noreturn]] void exit(int) noexcept;
[[noreturn]] void _Exit(int) noexcept;
[[noreturn]] void abort() noexcept;
int atexit(void (*)()) noexcept;
int memcmp(const void *, const void *, size_t) noexcept;
void *memmove(void *, const void *, size_t) noexcept;
void *memset(void *, int, size_t) noexcept;
size_t strlen(const char *) noexcept;
[[noreturn]] void __assert_fail(const char *, const char *, unsigned, const char *) noexcept;
}
#define assert(e) ((e) ? (void)0 : __assert_fail(#e, __FILE__, __LINE__, __PRETTY_FUNCTION__))
namespace std {
enum class align_val_t : size_t {};
struct nothrow_t {
	explicit nothrow_t() = default;
};
extern const nothrow_t nothrow;
using new_handler = void (*)();
new_handler set_new_handler(new_handler) noexcept;
} // namespace std
void *operator new(size_t, const std::nothrow_t &) noexcept;
void *operator new(size_t, std::align_val_t);
void operator delete[](void *, const std::nothrow_t &) noexcept;
extern "C" void *malloc(size_t) noexcept;
extern "C" void free(void *) noexcept;
#endif
extern "C" [[noreturn]] void _exit(int);

// The program's own, in place of the runtime's: it counts its calls.
unsigned copies;
extern "C" void *memcpy(void *d, const void *s, size_t n) noexcept
{
	auto *p = static_cast<volatile char *>(d);
	auto *q = static_cast<const char *>(s);
	for (++copies; n; --n)
		*p++ = *q++;
	return d;
}

void operator delete(void *) noexcept;
void operator delete(void *, size_t) noexcept;
void operator delete(void *, std::align_val_t) noexcept;
void operator delete(void *, size_t, std::align_val_t) noexcept;
void operator delete[](void *) noexcept;
void operator delete[](void *, size_t) noexcept;
void operator delete[](void *, std::align_val_t) noexcept;
void operator delete[](void *, size_t, std::align_val_t) noexcept;

// The program's own too: the runtime's sized and nothrow forms reach it.
unsigned array_deletes;
void operator delete[](void *p) noexcept
{
	++array_deletes;
	operator delete(p);
}

// The C++ ABI's guard, as the compiler calls it ahead of a function-local
// static's initialiser (the ABI's guard is 64 bits, 32 on ARM).
extern "C" int __cxa_guard_acquire(long long *);

// A virtual destructor and an abstract class, the key function out of line,
// outside the unnamed namespace: a compiler that sees every derived class
// leaves the pure one out of the vtable.
struct Shape {
	explicit Shape(bool early) { if (early) show(); }
	virtual ~Shape();
	virtual unsigned area() const = 0;
	[[gnu::noinline]] void show() const { console::iprintLF(area()); }
};
Shape::~Shape() {}

struct Square : Shape {
	unsigned side;
	explicit Square(unsigned s) : Shape(false), side(s) {}
	~Square() override;
	unsigned area() const override { return side * side; }
};
Square::~Square()
{
	console::sprintLF("~square");
}

// Shape's constructor calls area, which is pure while it runs.
struct Early : Shape {
	Early() : Shape(true) {}
	unsigned area() const override { return 0; }
};

struct Deleted {
	virtual void f() = delete;
};

static void check(int v)
{
	assert(v == 0);
}

namespace {

struct Global {
	~Global() { console_sprintLF("~global"); }
} global;

void line(const char *s)
{
	console::sprintLF(s);
}

// Handlers and destructors past the first 32 registrations: each checks
// that it runs in the reverse of its registration, the last to run says so.
int registered, expected;

void in_turn(int i)
{
	if (i != --expected) {
		console::sprint("out of turn: ");
		console::iprintLF(static_cast<unsigned>(i));
	} else if (i == 0) {
		console::iprint(static_cast<unsigned>(registered));
		line(" in reverse");
	}
}

struct Counted {
	int i = expected++;
	~Counted() { in_turn(i); }
};

template <int N> void handler()
{
	in_turn(N);
}

// Ten function-local statics each: constructed, and registered, in order.
template <int B, int N> void make()
{
	if constexpr (N == 1) {
		static Counted c0, c1, c2, c3, c4, c5, c6, c7, c8, c9;
	} else {
		make<B, N / 2>();
		make<B + N / 2, N - N / 2>();
	}
}

template <int B, int N> void handlers()
{
	if constexpr (N == 1) {
		expected++;
		if (atexit(handler<B + 1000>))
			line("atexit failed");
	} else {
		handlers<B, N / 2>();
		handlers<B + N / 2, N - N / 2>();
	}
}

volatile size_t five = 5;
volatile char text[] = "hello";

void mem()
{
	char a[8], b[8], c[8];
	size_t n = five;
	for (size_t i = 0; i < 6; ++i)
		a[i] = text[i];
	void *(*volatile copy)(void *, const void *, size_t) = memcpy;	// a call, not inlined
	copy(b, a, n + 1);
	memmove(c, b, n + 1);
	memmove(c + 1, c, n - 1);	// overlapping: "hhell"
	const char *fails = nullptr;
	if (memcmp(a, b, n) != 0 || !(memcmp(a, c, n) != 0))
		fails = "memcmp ==";
	else if (memcmp(c, a, n) <= 0 || memcmp(a, c, n) >= 0)
		fails = "memcmp order";
	else if (strlen(a) != 5 || __builtin_strlen(c) != 5)
		fails = "strlen";
#if __has_include(<string_view>)
	else if (std::string_view(a, n) != std::string_view(b, n) ||
		 std::string_view(a, n) == std::string_view(c, n))
		fails = "string_view ==";
#endif
	else if (copies == 0)
		fails = "own memcpy";
	memset(c, 'x', n);
	if (!fails && c[4] != 'x')
		fails = "memset";
	line(fails ? fails : "mem ok");
}

struct Case {
	const char *name;
	int (*run)();
};

void a1() { line("a1"); }
void a2() { line("a2"); }
void a3()
{
	line("a3");
	exit(5);
}

const Case cases[] = {
	{"return", [] { return 3; }},
	{"exit", []() -> int { exit(4); }},
	{"exit-in-handler", [] { return atexit(a3) + 3; }},
	{"_Exit", []() -> int { _Exit(6); }},
	{"_exit", []() -> int { _exit(7); }},
	{"abort", []() -> int { abort(); }},
	{"assert", [] { return check(0), check(1), 0; }},
	{"many", [] { return make<0, 100>(), handlers<0, 100>(), registered = expected, 0; }},
	{"virtual", [] {
		Square s(4);
		const Shape &shape = s;
		shape.show();
		return 0;
	}},
	{"pure", [] { return Early(), 0; }},
	{"deleted", [] {
		Deleted d;
		void (**vtable)(Deleted *);
		memcpy(&vtable, static_cast<void *>(&d), sizeof vtable);
		vtable[0](&d);
		return 0;
	}},
	{"delete", [] {
		static int x;
		void *volatile null = nullptr, *volatile some = &x;
		auto al = std::align_val_t(16);
		operator delete(null);
		operator delete(null, sizeof x);
		operator delete(null, al);
		operator delete(null, sizeof x, al);
		operator delete[](null);
		operator delete[](null, sizeof x);
		operator delete[](null, al);
		operator delete[](null, sizeof x, al);
		line("null");
		operator delete(some);
		return 0;
	}},
	{"array-delete", [] {
		operator delete[](operator new[](8), 8);
		operator delete[](operator new[](8), std::nothrow);
		console::iprintLF(array_deletes);
		return 0;
	}},
	{"recursive", [] {
		static long long guard;
		return __cxa_guard_acquire(&guard) ? __cxa_guard_acquire(&guard) : 1;	// taken again
	}},
	{"mem", [] { return mem(), 0; }},
	{"heap", [] {
		struct alignas(256) wide {
			char c[256];
		};
		int *one = new int(3), *many = new int[1000]();
		wide *w = new wide;
		void *m = malloc(100);
		volatile size_t huge = ~size_t(0) - 4096;	// more than there is
		bool ok = *one == 3 && !many[999] && !(reinterpret_cast<unsigned long>(w) % 256) && m &&
			  !operator new(huge, std::nothrow);
		delete one;
		delete[] many;
		delete w;
		free(m);
		line(ok ? "heap ok" : "heap wrong");
		// Once, then no handler is left: the end.
		std::set_new_handler([] {
			line("handler");
			std::set_new_handler(nullptr);
		});
		void *volatile p = operator new[](huge);
		return p ? 1 : 0;
	}},
};

} // namespace

int main(int argc, char **argv)
{
	atexit(a1);
	atexit(a2);
	for (const Case &c : cases)
		if (argc > 1 && console::slen(c.name) == strlen(argv[1]) &&
		    memcmp(c.name, argv[1], strlen(argv[1])) == 0)
			return c.run();
	line("no such case");
	return 1;
}
