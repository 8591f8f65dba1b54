// SPDX-License-Identifier: MIT
// Prompt for a line, echo one read of it back, exit 0.
#include <console/console.hpp>

namespace {

const char msg[] = "Введите строку: ";

// One byte past the read's capacity stays zero, ending the echo after 80.
char buf1[80 + 1];

} // namespace

int main()
{
	console::sprint(msg);
	console::sread(buf1, sizeof buf1 - 1);
	console::sprint(buf1);
	console::quit();
}
