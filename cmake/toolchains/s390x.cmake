# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(flags "-march=z196")	# Debian's s390x baseline
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
