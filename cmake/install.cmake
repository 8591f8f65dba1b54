# SPDX-License-Identifier: MIT
# cmake --install: the program, its man page and docs; the library, its
# header, entry and man pages, CMake and pkg-config files. cpack -G DEB: a package each.
include(CMakePackageConfigHelpers)
set(cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/console)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Compressed as Debian wants them: no name or time inside, so reproducible.
set(gz)
foreach(f app/prompt-echo.1 cmake/deb/changelog)
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${name}.gz DEPENDS ${f} VERBATIM
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${f} > ${name}.gz)
  list(APPEND gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
list(GET gz 0 man)
list(GET gz 1 changelog)

# The library's pages, in build/man as they install, so that their links
# resolve there too; and for each further name in a page's NAME section, a
# link page that includes it (".so man3/console.3"), as Debian ships them.
set(pages console/console.3 runtime/console-program.7)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pages})
set(man3)
set(man7)
foreach(page ${pages})
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[0-9]$" sec ${name})
  file(READ ${page} text)
  string(REGEX MATCH "\n\\.Sh NAME\n(\\.Nm [^\n]*\n)+" names "${text}")
  string(REGEX MATCHALL "\\.Nm [^ \n]+" names "${names}")
  list(POP_FRONT names)	# the page itself
  set(sources ${PROJECT_SOURCE_DIR}/${page})
  foreach(n ${names})
    string(SUBSTRING ${n} 4 -1 n)
    file(CONFIGURE OUTPUT man/links/${n}.${sec} CONTENT
      ".\\\" SPDX-License-Identifier: MIT\n.so man${sec}/${name}\n")
    list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/man/links/${n}.${sec})
  endforeach()
  foreach(f ${sources})
    get_filename_component(n ${f} NAME)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/man/man${sec}/${n}.gz)
    add_custom_command(OUTPUT ${out} DEPENDS ${f} VERBATIM
      COMMAND gzip -9nc ${f} > ${out})
    list(APPEND gz ${out})
    list(APPEND man${sec} ${out})
  endforeach()
endforeach()
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/man/man3 ${CMAKE_CURRENT_BINARY_DIR}/man/man7)
add_custom_target(compressed ALL DEPENDS ${gz})

foreach(comp program dev)
  set(pkg prompt-echo)
  if(comp STREQUAL dev)
    set(pkg libconsole-dev)
  endif()
  install(FILES cmake/deb/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pkg} COMPONENT ${comp})
  install(FILES cmake/deb/${pkg}.lintian-overrides RENAME ${pkg}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${comp})
endforeach()

if(CONSOLE_PROGRAM)
  install(TARGETS prompt-echo COMPONENT program)
  install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
endif()

install(FILES ${man3} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT dev)
install(FILES ${man7} DESTINATION ${CMAKE_INSTALL_MANDIR}/man7 COMPONENT dev)
install(TARGETS console console_runtime console_program console_program_lean EXPORT console
  ARCHIVE COMPONENT dev
  FILE_SET HEADERS COMPONENT dev)
install(FILES $<TARGET_OBJECTS:console_start> RENAME console-start.o
  DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(FILES $<TARGET_OBJECTS:console_lean> RENAME console-lean.o
  DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(FILES runtime/start/lean.ld RENAME console-lean.ld
  DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT console NAMESPACE console:: DESTINATION ${cmakedir}
  FILE console-targets.cmake COMPONENT dev)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/console-config.cmake
  "include(\"\${CMAKE_CURRENT_LIST_DIR}/console-targets.cmake\")\n")
write_basic_package_version_file(console-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/console-config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/console-config-version.cmake DESTINATION ${cmakedir} COMPONENT dev)

# Relative to the .pc file, so that the tree still works wherever it is moved.
file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_to_prefix ${pc_to_prefix})
# console-program.pc says what console::program says to gcc, in Cflags what
# C and C++ share; C++'s own flags, for the same code, in cxxflags.
get_target_property(program_cflags console_program INTERFACE_COMPILE_OPTIONS)
get_target_property(program_ldflags console_program INTERFACE_LINK_OPTIONS)
string(GENEX_STRIP "${program_cflags}" program_cflags)
list(APPEND program_cflags ${CONSOLE_PROGRAM_GCC_CFLAGS})
list(JOIN program_cflags " " program_cflags)
list(JOIN CONSOLE_PROGRAM_CXXFLAGS " " program_cxxflags)
list(JOIN program_ldflags " " program_ldflags)
get_target_property(program_lib console_runtime OUTPUT_NAME)
# The runtime, then the C++ run-time that calls it, in a group that resolves
# in either direction.
set(program_libs ${program_lib} ${CONSOLE_CXXRT} ${CONSOLE_HELPERS})
list(TRANSFORM program_libs PREPEND -l)
if(CONSOLE_CXXRT)
  set(program_libs -Wl,--start-group ${program_libs} -Wl,--end-group)
endif()
list(JOIN program_libs " " program_libs)
foreach(pc console console-program console-program-lean)
  configure_file(cmake/${pc}.pc.in ${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()

# Packages for the ABIs that Debian has a name for.
if(NOT CONSOLE_DEB_ARCH)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "console maintainers <maintainers@users.noreply.example>")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE console)
# Each package's own first line is its synopsis: no project-wide one before it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CONSOLE_DEB_ARCH})
# cpack writes no Multi-Arch field of its own: it rides on Section's line.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME prompt-echo)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION "utils\nMulti-Arch: foreign")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "prompt for a line and echo one read of it back
prompt-echo writes the Russian prompt «Введите строку: » («Enter a line: »),
makes exactly one read of at most 80 bytes from standard input, writes those
bytes back up to the first zero byte among them, and exits with status 0.
Input past the first 80 bytes stays unread for whoever reads next.
.
It is a static binary of about 1 KiB at most, with no C library
underneath: the whole process is execve, write, read, write and exit_group.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libconsole-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
set(CPACK_DEBIAN_DEV_DESCRIPTION "unbuffered console routines, one system call each
Eight C++ routines in namespace console that work on zero-terminated text and
32-bit unsigned numbers: slen, sprint, sprintLF, sread, quit, iprint,
iprintLF and atoi. Each output is one write(2), each input one read(2);
nothing is buffered or allocated, and system-call results come back as the
kernel gave them.
.
The static library links into ordinary hosted programs. With the entry and
the runtime that come with it, a C or C++ main() becomes a static program of
its own with no C library at all: start-up, exit, atexit, abort, assert and
the memory functions are there. CMake (find_package(console)) and pkg-config
(console, console-program) files are included, and the manual pages
console(3), for the routines, and console-program(7), for the runtime.")
include(CPack)
