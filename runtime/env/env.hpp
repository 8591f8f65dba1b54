// SPDX-License-Identifier: MIT
// What the environment's members share.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
extern char **__environ;
// The entry of environ that names name (its first len bytes), or null.
char **__console_env_find(const char *name, size_t len);
// The value of name in the environment, or null: getenv's, for the
// runtime's own use whatever a program names getenv.
char *__console_getenv(const char *name);
// Makes entry the value of its name, replacing the first that has it where
// replace; -1 with ENOMEM where no room is left.
int __console_env_put(char *entry, size_t len, bool replace);
int *__errno_location();
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
}
