# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR ppc64el)
set(triple powerpc64le-linux-gnu)
set(flags "-mcpu=power8")	# Debian's ppc64el baseline
set(qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
