// SPDX-License-Identifier: MIT
// std::random_device with each source that glibc's libstdc++ gives it on
// the kernel's random bytes: prints each token and whether its values vary.
#include <random>
#include <string>

#include "../line.hpp"

int main()
{
	const char *const tokens[] = {"default", "getentropy", "arc4random"};
	for (const char *t : tokens) {
		std::random_device d{std::string(t)};
		unsigned any = 0, all = ~0u;
		for (int i = 0; i < 8; ++i) {
			unsigned v = d();
			any |= v;
			all &= v;
		}
		line::put(t);
		line::put(any != all ? ": varies\n" : ": stuck\n");
	}
	line::flush();
	return 0;
}
