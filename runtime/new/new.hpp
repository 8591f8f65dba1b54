// SPDX-License-Identifier: MIT
// The types of operator delete's forms, without a C++ library's <new>.
#pragma once

#include "runtime.hpp"

// Each form is defined in a file of its own: gcc would ask for its partner.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsized-deallocation"
#endif

namespace std {
using size_t = decltype(sizeof 0);
enum class align_val_t : size_t {};
} // namespace std

void operator delete(void *) noexcept;
void operator delete(void *, std::size_t) noexcept;
void operator delete(void *, std::align_val_t) noexcept;
void operator delete(void *, std::size_t, std::align_val_t) noexcept;
void operator delete[](void *) noexcept;
void operator delete[](void *, std::size_t) noexcept;
void operator delete[](void *, std::align_val_t) noexcept;
void operator delete[](void *, std::size_t, std::align_val_t) noexcept;
