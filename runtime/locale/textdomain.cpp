// SPDX-License-Identifier: MIT
// The domain that gettext looks in: set to name unless it is null ("" for
// the default, "messages"); the domain after.
namespace {
const char *domain = "messages";
}

extern "C" char *textdomain(const char *name)
{
	if (name)
		domain = *name ? name : "messages";
	return const_cast<char *>(domain);
}
