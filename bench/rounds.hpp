// SPDX-License-Identifier: MIT
// What the benchmarks share: rounds in which every program runs once, in a
// fresh order each round, so that each follows each other one (and its
// cache footprint) about equally often; and the median.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

// time(i) runs program i once and gives its time; the result holds, for
// each program i, every round's time of program base[i] over its own.
template <class Time>
std::vector<std::vector<double>> interleave(int rounds, const std::vector<std::size_t> &base, Time time)
{
	std::size_t n = base.size();
	std::vector<std::vector<double>> ratio(n);
	std::vector<std::size_t> order(n);
	for (std::size_t i = 0; i < n; ++i)
		order[i] = i;
	std::mt19937 rng(1);
	std::vector<double> t(n);
	for (int r = 0; r < rounds; ++r) {
		std::shuffle(order.begin(), order.end(), rng);
		for (auto i : order)
			t[i] = time(i);
		for (std::size_t i = 0; i < n; ++i)
			ratio[i].push_back(t[base[i]] / t[i]);
	}
	return ratio;
}

inline double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	return v.empty() ? 0 : v[v.size() / 2];
}
