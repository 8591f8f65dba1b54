# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR armhf)
set(triple arm-linux-gnueabihf)
set(flags "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard")	# Debian's armhf baseline
set(qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
