// SPDX-License-Identifier: MIT
// The other translation unit of tests/exceptions.cpp: its type_info of the
// same class, and a throw that crosses into the first.
#include <stdexcept>
#include <typeinfo>

struct Widget {
	virtual ~Widget();
};

const std::type_info &widget_here()
{
	return typeid(Widget);
}

void throw_over(int depth)
{
	if (depth == 0)
		throw std::runtime_error("three");
	throw_over(depth - 1);
}
