# SPDX-License-Identifier: MIT
# CONSOLE_ARCH: the console/arch/ folder this build uses; CONSOLE_DEB_ARCH and
# CONSOLE_MULTIARCH: Debian's name for it and its multiarch triplet;
# CONSOLE_PROGRAM_CFLAGS and _LDFLAGS: where the ABI's usual code would cost a
# program of its own a GOT, the code model that needs none.
set(arch ${CMAKE_SYSTEM_PROCESSOR})
if(arch MATCHES "^(x86_64|amd64|AMD64|i[3-6]86)$")
  # -m32 keeps the host's processor name, so the pointer size decides on x86.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(arch x86_64)
  else()
    set(arch i386)
  endif()
elseif(arch MATCHES "^(arm64|ARM64)$")
  set(arch aarch64)
elseif(arch MATCHES "^arm" AND NOT arch MATCHES "^arm(el|hf)$")
  if(CMAKE_LIBRARY_ARCHITECTURE MATCHES "gnueabi$")
    set(arch armel)
  else()
    set(arch armhf)
  endif()
elseif(arch MATCHES "^mips64")
  set(arch mips64el)
elseif(arch MATCHES "^mips")
  set(arch mipsel)
elseif(arch MATCHES "^(ppc64le|powerpc64le)$")
  set(arch ppc64el)
endif()
set(CONSOLE_ARCH ${arch})

# Each folder in console/arch/, with its Debian name and triplet.
set(table
  x86_64 amd64 x86_64-linux-gnu
  i386 i386 i386-linux-gnu
  aarch64 arm64 aarch64-linux-gnu
  armhf armhf arm-linux-gnueabihf
  armel armel arm-linux-gnueabi
  riscv64 riscv64 riscv64-linux-gnu
  mipsel mipsel mipsel-linux-gnu
  mips64el mips64el mips64el-linux-gnuabi64
  ppc64el ppc64el powerpc64le-linux-gnu
  s390x s390x s390x-linux-gnu)
list(FIND table ${arch} i)
if(i LESS 0 OR NOT EXISTS ${PROJECT_SOURCE_DIR}/console/arch/${arch}/sys.hpp)
  message(FATAL_ERROR "console: no system-call layer for architecture '${arch}'")
endif()
math(EXPR i "${i} + 1")
list(GET table ${i} CONSOLE_DEB_ARCH)
math(EXPR i "${i} + 1")
list(GET table ${i} CONSOLE_MULTIARCH)

set(CONSOLE_PROGRAM_CFLAGS)
set(CONSOLE_PROGRAM_LDFLAGS)
if(arch STREQUAL mips64el)
  # n64 code is PIC unless told otherwise, and MIPS64r2 has no PC-relative
  # loads: PIC code reaches all data through a GOT. Non-PIC code with 32-bit
  # addresses (sym32), linked below 2 GiB, needs none; -G0 keeps constants
  # out of writable small data.
  if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    set(CONSOLE_PROGRAM_CFLAGS -mno-abicalls -G0 "SHELL:-Xclang -target-feature -Xclang +sym32")
  else()
    set(CONSOLE_PROGRAM_CFLAGS -mno-abicalls -G0 -msym32)
  endif()
  set(CONSOLE_PROGRAM_LDFLAGS -Wl,-Ttext-segment=0x400000)
endif()
