# SPDX-License-Identifier: MIT
# This build's row of cmake/targets.cmake, and from it CONSOLE_FAMILY, the
# console/arch/ folder of its kernel ABI family; CONSOLE_DEB_ARCH and
# CONSOLE_MULTIARCH, Debian's name and triplet; CONSOLE_PROGRAM_CFLAGS and
# _LDFLAGS, the code model of programs of their own, where the ABI's usual
# one would cost them a GOT (_GCC_CFLAGS: what only gcc takes of them);
# CONSOLE_HELPERS, the library of the compiler's own helpers.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
if(CONSOLE_TARGET)
  console_target(${CONSOLE_TARGET})
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64|i[3-6]86)$")
  # -m32 keeps the host's processor name, so the pointer size decides.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    console_target(default)
  else()
    console_target(i386)
  endif()
else()
  console_target(${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(CONSOLE_DEB_ARCH ${console_deb})
set(CONSOLE_MULTIARCH ${console_triplet})
# A row's -O level overrides the build type's for programs of their own,
# the users' as well (console/CMakeLists.txt).
string(REGEX MATCH "-O[0-3sgz]" CONSOLE_OPT "${console_flags}")

string(REGEX MATCH "^[^-]+" cpu ${console_triplet})
foreach(f x86_64:x86 i386:x86 aarch64:aarch64 arm:arm riscv:riscv mips:mips
    powerpc:powerpc s390:s390 sparc:sparc m68k:m68k sh:sh hppa:parisc alpha:alpha
    loongarch:loongarch)
  string(REPLACE ":" ";" f ${f})
  list(GET f 0 prefix)
  if(cpu MATCHES "^${prefix}")
    list(GET f 1 CONSOLE_FAMILY)
    break()
  endif()
endforeach()
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/console/arch/${CONSOLE_FAMILY}/sys.hpp)
  message(FATAL_ERROR "console: no system-call layer for '${console_triplet}'")
endif()

set(CONSOLE_PROGRAM_CFLAGS)
set(CONSOLE_PROGRAM_GCC_CFLAGS)
set(CONSOLE_PROGRAM_LDFLAGS)
# n32's addresses are 32-bit: its -fno-pie code reaches data by lui and
# addiu and calls by jal, with no GOT, as o32's does.
if(cpu MATCHES "^mips64" AND NOT console_triplet MATCHES "abin32$")
  # n64 code is PIC unless told otherwise, and MIPS64r2 has no PC-relative
  # loads: PIC code reaches all data through a GOT. Non-PIC code with 32-bit
  # addresses (sym32), linked below 2 GiB, needs none; -G0 keeps constants
  # out of writable small data.
  # clang spells sym32 otherwise, and with it gets the calls that it makes
  # of its own (memset) wrong unless every call is a long one. The choice
  # follows the compiler of whoever builds the program.
  # The compiler is the one of the source's language: a user's C or C++, or
  # the entry's assembler.
  # gcc's C and C++ keep the calling convention of PIC code, which has the
  # callee's address in $t9, non-PIC (-mno-shared): the toolchain's own
  # libraries are PIC, and their virtual functions are called from the
  # program's code. clang's long calls keep it already.
  set(gnu "$<OR:$<COMPILE_LANG_AND_ID:C,GNU>,$<COMPILE_LANG_AND_ID:CXX,GNU>,$<COMPILE_LANG_AND_ID:ASM,GNU>>")
  set(gcc "$<OR:$<COMPILE_LANG_AND_ID:C,GNU>,$<COMPILE_LANG_AND_ID:CXX,GNU>>")
  string(REPLACE GNU Clang clang "${gnu}")
  set(CONSOLE_PROGRAM_GCC_CFLAGS -mno-shared -msym32)
  list(APPEND CONSOLE_PROGRAM_CFLAGS $<IF:${gcc},-mno-shared,-mno-abicalls> -G0 $<${gnu}:-msym32>
    "$<${clang}:SHELL:-Xclang -target-feature -Xclang +sym32>" $<${clang}:-mlong-calls>)
  set(CONSOLE_PROGRAM_LDFLAGS -Wl,-Ttext-segment=0x400000)
elseif(cpu STREQUAL alpha)
  # Small text: the routines call each other with bsr, not through a pv
  # loaded from the GOT, which the linker could only turn into bsr and no-ops.
  # gas makes an .eh_frame of every procedure's frame directives, whatever
  # the unwind flags say; -mdebug puts them in .mdebug, which is not loaded.
  # That mode takes .file and .loc for its own, so gcc writes line tables
  # itself.
  list(APPEND CONSOLE_PROGRAM_CFLAGS -msmall-text -Wa,-mdebug -gno-as-loc-support)
endif()

# The compiler's own helpers, from the toolchain's libgcc where it has one
# for this ABI (clang may offer another ABI's where there is none).
set(flags ${CMAKE_CXX_FLAGS})
separate_arguments(flags)
if(CMAKE_CXX_COMPILER_TARGET)
  list(APPEND flags --target=${CMAKE_CXX_COMPILER_TARGET})
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -print-libgcc-file-name
  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CONSOLE_HELPERS)
if(EXISTS "${libgcc}" AND (NOT CMAKE_CROSSCOMPILING OR EXISTS /usr/${console_triplet}/lib))
  set(CONSOLE_HELPERS gcc)
endif()

# Floating point, where the processor or libgcc's soft-float helpers do it:
# not on armeb, which has neither, so no maths there.
set(CONSOLE_FLOAT ON)
if(NOT CONSOLE_HELPERS AND console_flags MATCHES "-mfloat-abi=soft")
  set(CONSOLE_FLOAT OFF)
endif()

# The toolchain's own C++ run-time for this ABI, where it has one: the
# library, its ABI support and the unwinder, linked as they are. Programs
# of their own then take exceptions and RTTI; where there is none, they are
# built without either.
# CONSOLE_CXXRT_FILES: their archives, and libgcc's. Not where the row holds
# programs to an -O level (sh4): those libraries were built above it, by the
# compiler that cannot be trusted there (dynamic_cast and throw fail).
set(CONSOLE_CXXRT)
set(CONSOLE_CXXRT_FILES ${libgcc})
if(CONSOLE_HELPERS AND NOT CONSOLE_OPT)
  set(CONSOLE_CXXRT stdc++ supc++ gcc_eh)
  foreach(l ${CONSOLE_CXXRT})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags}
      -print-file-name=lib${l}.a OUTPUT_VARIABLE f OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    list(APPEND CONSOLE_CXXRT_FILES ${f})
    if(NOT IS_ABSOLUTE "${f}")
      set(CONSOLE_CXXRT)
    endif()
  endforeach()
endif()
