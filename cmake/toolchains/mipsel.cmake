# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(triple mipsel-linux-gnu)
set(flags "-march=mips32r2 -mfpxx")	# Debian's mipsel baseline
set(qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
