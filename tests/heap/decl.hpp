// SPDX-License-Identifier: MIT
// What the heap's tests call, declared here: several ABIs have no C
// library headers to declare it.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
void *malloc(size_t) noexcept;
void *calloc(size_t, size_t) noexcept;
void *realloc(void *, size_t) noexcept;
void *reallocarray(void *, size_t, size_t) noexcept;
void *aligned_alloc(size_t, size_t) noexcept;
int posix_memalign(void **, size_t, size_t) noexcept;
size_t malloc_usable_size(void *) noexcept;
void free(void *) noexcept;
void *memset(void *, int, size_t) noexcept;
[[noreturn]] void exit(int) noexcept;
int *__errno_location() noexcept;
}

namespace std {
enum class align_val_t : size_t {};
struct nothrow_t {
	explicit nothrow_t() = default;
};
extern const nothrow_t nothrow;
using new_handler = void (*)();
new_handler set_new_handler(new_handler) noexcept;
} // namespace std

void *operator new(size_t, std::align_val_t);
void *operator new(size_t, const std::nothrow_t &) noexcept;
void *operator new(size_t);
void operator delete(void *, size_t) noexcept;
void operator delete(void *, std::align_val_t) noexcept;
