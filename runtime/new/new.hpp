// SPDX-License-Identifier: MIT
// The types of operator new's and delete's forms, without a C++ library's
// <new>.
#pragma once

#include "runtime.hpp"

// Each form is defined in a file of its own: gcc would ask for its partner.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsized-deallocation"
#endif

namespace std {
using size_t = decltype(sizeof 0);
enum class align_val_t : size_t {};
struct nothrow_t {
	explicit nothrow_t() = default;
};
extern const nothrow_t nothrow;
using new_handler = void (*)();
new_handler set_new_handler(new_handler) noexcept;
new_handler get_new_handler() noexcept;
} // namespace std

extern "C" {
// n bytes at alignment a (0: malloc's), calling the new handler while
// there is none and one is set; then null where nothrow, else the end.
void *__console_new(std::size_t n, std::size_t a, bool nothrow);
void *malloc(std::size_t);
[[gnu::weak]] void free(void *);
}

void *operator new(std::size_t);
void *operator new(std::size_t, std::align_val_t);
void operator delete(void *) noexcept;
void operator delete(void *, std::size_t) noexcept;
void operator delete(void *, std::align_val_t) noexcept;
void operator delete(void *, std::size_t, std::align_val_t) noexcept;
void operator delete[](void *) noexcept;
void operator delete[](void *, std::size_t) noexcept;
void operator delete[](void *, std::align_val_t) noexcept;
void operator delete[](void *, std::size_t, std::align_val_t) noexcept;
