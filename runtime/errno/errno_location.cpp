// SPDX-License-Identifier: MIT
// errno, as glibc's headers reach it. There is one thread, so one int.
namespace {
int value;
}

extern "C" int *__errno_location()
{
	return &value;
}
