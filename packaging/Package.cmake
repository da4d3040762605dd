# A Debian package of the program, made by "cpack -G DEB" in a build configured with
# -DWORKBENCH_PACKAGE=ON (scripts/package.sh): the program, its desktop entry, AppStream data,
# icons, manual pages and bash completion, with the files Debian asks of every package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME adfgvx-workbench)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ADFGVX-Werkbank <werkbank@adfgvx-werkbank.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for the ADFGVX field cipher of 1918")
# The synopsis is the summary; these lines follow it, each given its leading blank by CPack.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Enciphers one visible step at a time (the cleaned text, a keyed square,
symbol pairs, a transposition board under a second keyword, read out
column by column), deciphers just as visibly, breaks the cipher without
its keys, repairs what the radio garbled, holds the intercept log of
1918 and prints worksheets; all of it from the command line too.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# What dpkg itself would set: directories 0755, files 0644 and programs 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# Debian's copyright and changelog in the package's doc folder, the changelog and the manual
# pages compressed as Debian compresses them.
set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
add_custom_command(OUTPUT ${PACKAGE_FILES}/changelog.gz ${PACKAGE_FILES}/en/adfgvx-workbench.1.gz
                          ${PACKAGE_FILES}/de/adfgvx-workbench.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_FILES}/en ${PACKAGE_FILES}/de
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PACKAGE_FILES}/changelog.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/man/en/adfgvx-workbench.1 > ${PACKAGE_FILES}/en/adfgvx-workbench.1.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/man/de/adfgvx-workbench.1 > ${PACKAGE_FILES}/de/adfgvx-workbench.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog manual)
add_custom_target(package_files ALL DEPENDS ${PACKAGE_FILES}/changelog.gz ${PACKAGE_FILES}/en/adfgvx-workbench.1.gz)
install(FILES packaging/copyright ${PACKAGE_FILES}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/adfgvx-workbench)
install(FILES ${PACKAGE_FILES}/en/adfgvx-workbench.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGE_FILES}/de/adfgvx-workbench.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
include(CPack)
