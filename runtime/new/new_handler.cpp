// SPDX-License-Identifier: MIT
#include "new.hpp"

// Null until set; __console_new reads it again after each failure, so a handler can replace or
// clear itself.
static std::new_handler handler;

std::new_handler std::set_new_handler(std::new_handler h) noexcept
{
	std::new_handler old = handler;
	handler = h;
	return old;
}

std::new_handler std::get_new_handler() noexcept
{
	return handler;
}
