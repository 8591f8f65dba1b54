// SPDX-License-Identifier: MIT
#include "text.hpp"

// Appends s over d's null, bringing a null of its own; d must have the room.
extern "C" char *strcat(char *d, const char *s)
{
	memcpy(d + strlen(d), s, strlen(s) + 1);
	return d;
}
