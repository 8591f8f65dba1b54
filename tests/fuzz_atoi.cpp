// SPDX-License-Identifier: MIT
// atoi against the model on any bytes, the text ending where the input does.
#include <console/console.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t n)
{
	char text[64];
	if (n >= sizeof text)
		return 0;
	std::memcpy(text, data, n);
	text[n] = 0;
	if (console::atoi(text) != model_atoi(data, n))
		std::abort();
	return 0;
}
