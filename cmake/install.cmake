# cmake --install: the program and its man page; the library, its header,
# a CMake package and a pkg-config file. cpack -G DEB: one package for each.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/console)

if(CONSOLE_PROGRAM)
  install(TARGETS prompt-echo COMPONENT program)
  install(FILES app/prompt-echo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
endif()
install(TARGETS console EXPORT console ARCHIVE COMPONENT dev FILE_SET HEADERS COMPONENT dev)
install(EXPORT console NAMESPACE console:: DESTINATION ${cmakedir}
  FILE console-targets.cmake COMPONENT dev)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/console-config.cmake
  "include(\"\${CMAKE_CURRENT_LIST_DIR}/console-targets.cmake\")\n")
write_basic_package_version_file(console-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/console-config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/console-config-version.cmake DESTINATION ${cmakedir} COMPONENT dev)
# Relative to the .pc file, so that any --prefix given at install time holds.
file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/console.pc.in console.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/console.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "console maintainers <maintainers@users.noreply.example>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME prompt-echo)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "prompt for a line and echo one read of it back")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libconsole-dev)
set(CPACK_DEBIAN_DEV_DESCRIPTION "unbuffered console routines, one system call each")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CONSOLE_DEB_ARCH})
include(CPack)
