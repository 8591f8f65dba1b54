# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(triple mips64el-linux-gnuabi64)
set(flags "-march=mips64r2")	# Debian's mips64el baseline
set(qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
