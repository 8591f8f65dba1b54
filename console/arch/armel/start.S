/* SPDX-License-Identifier: MIT */
/* The same entry as armhf: it touches no floating-point register. */
#include "../armhf/start.S"
