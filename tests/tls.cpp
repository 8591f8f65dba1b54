// SPDX-License-Identifier: MIT
// thread_local in a program of its own: initialised, zeroed, over-aligned,
// defined in another unit, and written by a constructor before main. Prints
// "tls ok" and returns 0, or names each check that failed and returns 1.
#include <console/console.hpp>

extern thread_local long other;	// tls_other.cpp: 11

namespace {

thread_local long seven = 7;
thread_local char word[] = "tdata";
thread_local long zero[4];
alignas(64) thread_local char wide[3];
thread_local int early;

[[gnu::constructor]] void before_main()
{
	early = 42 + static_cast<int>(seven);
}

bool zeroed(const char *p, unsigned long n)
{
	while (n--)
		if (*p++)
			return false;
	return true;
}

} // namespace

int main()
{
	++seven;
	other *= 2;
	wide[1] = 'w';
	const struct {
		const char *name;
		bool ok;
	} checks[] = {
		{"initialised", seven == 8},
		{"initialised text", word[0] == 't' && word[4] == 'a' && !word[5]},
		{"zeroed", zeroed(reinterpret_cast<const char *>(zero), sizeof zero)},
		{"over-aligned", reinterpret_cast<unsigned long>(wide) % 64 == 0 && !wide[0] &&
			wide[1] == 'w' && !wide[2]},
		{"another unit's", other == 22},
		{"set before main", early == 49},
	};
	int failed = 0;
	for (const auto &c : checks)
		if (!c.ok) {
			console::sprint("FAIL ");
			console::sprintLF(c.name);
			failed = 1;
		}
	if (!failed)
		console::sprintLF("tls ok");
	return failed;
}
