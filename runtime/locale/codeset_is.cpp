// SPDX-License-Identifier: MIT
// name is the codeset whose normal form is normal, as glibc compares them:
// letters lowered, digits kept, punctuation left out, and any "//" suffix
// (iconv's //TRANSLIT) too.
#include "locale/locale.hpp"

bool __console_codeset_is(const char *name, const char *normal)
{
	for (; *name && !(name[0] == '/' && name[1] == '/'); ++name) {
		char c = *name;
		if (c >= 'A' && c <= 'Z')
			c = static_cast<char>(c + 32);
		else if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
			continue;
		if (c != *normal++)
			return false;
	}
	return !*normal;
}
