// SPDX-License-Identifier: MIT
// std::string and std::vector<std::string> built and dropped: 1,000 vectors,
// each step appends a string of 0-64 bytes (one in 16 up to 1 KiB) to a
// random one, whose oldest string goes once it holds 64; one step in 8
// drops a whole vector instead, one in 8 joins two strings into a third.
//   strings [STEPS]    (10,000,000)
#include <string>
#include <vector>
#include "heap.h"

int main(int argc, char **argv)
{
	unsigned long n = steps(argc, argv, 10000000);
	std::vector<std::vector<std::string>> pool(1000);
	uint32_t sum = 0;
	for (unsigned long i = 0; i < n; ++i) {
		auto &v = pool[rnd() % pool.size()];
		uint32_t r = rnd() % 8;
		if (r == 0) {
			sum += static_cast<uint32_t>(v.size());
			std::vector<std::string>().swap(v);
		} else if (r == 1 && !v.empty()) {
			auto &w = pool[rnd() % pool.size()];
			std::string s = v.back() + (w.empty() ? std::string("-") : w.front());
			sum += static_cast<uint32_t>(s.size()) + static_cast<unsigned char>(s[0]);
		} else {
			std::size_t len = rnd() % 16 ? rnd() % 65 : rnd() % 1025;
			v.emplace_back(len, static_cast<char>('a' + i % 26));
			if (v.size() > 64)
				v.erase(v.begin());
		}
	}
	for (auto &v : pool)
		for (auto &s : v)
			sum = sum * 31 + static_cast<uint32_t>(s.size()) +
			      (s.empty() ? 0 : static_cast<unsigned char>(s.back()));
	done("strings", sum);
}
