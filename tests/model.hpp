// SPDX-License-Identifier: MIT
// atoi worked out another way: each leading digit times its power of ten,
// all modulo 2^32. The tests and the fuzzer hold the routine to it.
#pragma once

#include <cstddef>
#include <cstdint>

inline std::uint32_t model_atoi(const unsigned char *s, std::size_t n)
{
	std::size_t k = 0;
	while (k < n && s[k] >= '0' && s[k] <= '9')
		++k;
	std::uint64_t sum = 0, pow = 1;
	for (std::size_t i = k; i-- > 0; pow = pow * 10 % (1ull << 32))
		sum = (sum + (s[i] - '0') * pow) % (1ull << 32);
	return static_cast<std::uint32_t>(sum);
}
