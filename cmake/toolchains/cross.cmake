# SPDX-License-Identifier: MIT
# Cross-building with clang for ${triple}, on Debian's binutils and C and C++
# libraries for it (gcc's cross compilers conflict with gcc-multilib, which
# the i386 build needs). Tests run under ${qemu}.
set(CMAKE_SYSTEM_NAME Linux)
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_COMPILER_TARGET ${triple})
  set(CMAKE_${lang}_FLAGS_INIT "${flags}")
endforeach()
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /usr/${triple})
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
