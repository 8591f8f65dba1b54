// SPDX-License-Identifier: MIT
#include "locale/locale.hpp"

namespace {
// Indexed by category number, so the order matters: LC_ALL is entry 6, in the middle, as lc_all in
// locale.hpp has it.
const char *const names[__console::lc_last] = {
	"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_ALL",
	"LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};
}

const char *__console_category_name(int category)
{
	return category >= 0 && category < __console::lc_last ? names[category] : nullptr;
}
