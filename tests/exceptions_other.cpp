// SPDX-License-Identifier: MIT
// The other translation unit of tests/exceptions.cpp: its type_info of the
// same class, a throw that crosses into the first, and a guarded static
// (this unit is built with -fthreadsafe-statics) whose initialiser comes
// back to it.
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

int again();

int recursive()
{
	static int n = again();
	return n;
}

int again()
{
	return recursive() + 1;
}
