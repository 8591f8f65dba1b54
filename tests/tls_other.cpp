// SPDX-License-Identifier: MIT
// A thread_local that tls.cpp reaches from another unit.
thread_local long other = 11;
