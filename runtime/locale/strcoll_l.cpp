// SPDX-License-Identifier: MIT
// strcoll in l, which collates as every locale here does.
extern "C" int strcoll(const char *, const char *);

extern "C" int __strcoll_l(const char *a, const char *b, void *)
{
	return strcoll(a, b);
}

extern "C" [[gnu::weak, gnu::alias("__strcoll_l")]] int strcoll_l(const char *, const char *, void *);
