# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR armel)
set(triple arm-linux-gnueabi)
set(flags "-march=armv5te -mfloat-abi=soft")	# Debian's armel baseline
set(qemu qemu-arm)
# ARMv5TE has no atomic instructions: libstdc++'s users need libatomic.
set(CMAKE_CXX_STANDARD_LIBRARIES -latomic)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
