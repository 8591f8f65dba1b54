// SPDX-License-Identifier: MIT
// std::map<int, int> and std::unordered_map<int, int>: random keys from
// 100,000, each step an insert or an erase in both, so that half the keys
// are live in each at any time.
//   map [STEPS]    (2,000,000)
#include <map>
#include <unordered_map>
#include "heap.h"

int main(int argc, char **argv)
{
	unsigned long n = steps(argc, argv, 2000000);
	std::map<int, int> m;
	std::unordered_map<int, int> u;
	uint32_t sum = 0;
	for (unsigned long i = 0; i < n; ++i) {
		int k = static_cast<int>(rnd() % 100000);
		if (rnd() & 1) {
			m[k] = static_cast<int>(i);
			u[k] = static_cast<int>(i);
		} else {
			sum += static_cast<uint32_t>(m.erase(k) + 2 * u.erase(k));
		}
	}
	// In any order, as the unordered map's is its own.
	for (auto &e : m)
		sum += static_cast<uint32_t>(e.first) * static_cast<uint32_t>(e.second);
	for (auto &e : u)
		sum ^= static_cast<uint32_t>(e.first) * static_cast<uint32_t>(e.second);
	done("map", sum);
}
