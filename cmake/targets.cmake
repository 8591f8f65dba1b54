# SPDX-License-Identifier: MIT
# Every ABI built here, a row each: preset, Debian architecture, multiarch
# triplet, the compiler of the preset's own build, its flags, and the qemu
# that runs it. "-" is none. Flags that choose the linker (-fuse-ld=) are
# the link's alone; an -O level holds for programs of their own (users'
# too) at every build type, where the ABI's compiler cannot be trusted
# above it with code it was not tested on. The architecture folder follows from the triplet's
# first part (cmake/arch.cmake).
set(console_targets
  default  amd64    x86_64-linux-gnu         native "-"                   -
  i386     i386     i386-linux-gnu           native "-"                   -
  aarch64  arm64    aarch64-linux-gnu        clang  "-"                   qemu-aarch64
  armhf    armhf    arm-linux-gnueabihf      clang  "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard" qemu-arm
  armel    armel    arm-linux-gnueabi        clang  "-march=armv5te -mfloat-abi=soft" qemu-arm
  riscv64  riscv64  riscv64-linux-gnu        clang  "-"                   qemu-riscv64
  mipsel   mipsel   mipsel-linux-gnu         clang  "-march=mips32r2 -mfpxx" qemu-mipsel
  mips64el mips64el mips64el-linux-gnuabi64  clang  "-march=mips64r2"     qemu-mips64el
  ppc64el  ppc64el  powerpc64le-linux-gnu    clang  "-mcpu=power8"        qemu-ppc64le
  s390x    s390x    s390x-linux-gnu          clang  "-march=z196"         qemu-s390x
  mips     mips     mips-linux-gnu           clang  "-march=mips32r2 -mfpxx" qemu-mips
  mips64   mips64   mips64-linux-gnuabi64    clang  "-march=mips64r2"     qemu-mips64
  mipsn32el mipsn32el mips64el-linux-gnuabin32 clang "-march=mips64r2"    qemu-mipsn32el
  mipsr6el mipsr6el mipsisa32r6el-linux-gnu  clang-19 "-march=mips32r6"   qemu-mipsel
  powerpc  powerpc  powerpc-linux-gnu        clang  "-B/usr/powerpc-linux-gnu/lib -msecure-plt" qemu-ppc
  ppc64    ppc64    powerpc64-linux-gnu      clang  "-fuse-ld=bfd"        qemu-ppc64
  sparc64  sparc64  sparc64-linux-gnu        clang-19 "-"                  qemu-sparc64
  m68k     m68k     m68k-linux-gnu           gcc    "-"                   qemu-m68k
  sh4      sh4      sh4-linux-gnu            gcc    "-O0"                 qemu-sh4
  hppa     hppa     hppa-linux-gnu           gcc    "-"                   qemu-hppa
  alpha    alpha    alpha-linux-gnu          gcc    "-"                   qemu-alpha
  loong64  loong64  loongarch64-linux-gnu    clang-19 "-march=loongarch64 -fuse-ld=lld" qemu-loongarch64
  riscv32  -        riscv32-linux-gnu        clang  "-march=rv32gc -mabi=ilp32d -fuse-ld=lld" qemu-riscv32
  aarch64_be -      aarch64_be-linux-gnu     clang  "-fuse-ld=lld"        qemu-aarch64_be
  armeb    -        armeb-linux-gnueabi      clang  "-march=armv7-a -mfloat-abi=soft -fuse-ld=lld-19" qemu-armeb
)

# console_target(KEY): the row whose preset or triplet is KEY, as
# console_preset, _deb, _triplet, _compiler, _flags and _qemu, or FATAL_ERROR.
macro(console_target key)
  list(FIND console_targets ${key} console_i)
  math(EXPR console_r "${console_i} % 6")
  if(console_i LESS 0 OR NOT console_r MATCHES "^[02]$")
    message(FATAL_ERROR "console: no ABI '${key}' in cmake/targets.cmake")
  endif()
  math(EXPR console_i "${console_i} - ${console_r}")
  foreach(console_col preset deb triplet compiler flags qemu)
    list(GET console_targets ${console_i} console_${console_col})
    string(REPLACE "-" "" console_dash "${console_${console_col}}")
    if(console_dash STREQUAL "")
      set(console_${console_col} "")
    endif()
    math(EXPR console_i "${console_i} + 1")
  endforeach()
endmacro()
