# The Debian package: both programs, the desktop entry, the AppStream
# metadata, the icons and the manual pages, under /usr so that the desktop's
# menu, software centres and the PATH find them; the copyright and changelog
# in /usr/share/doc/yuelin as Debian keeps them. `make package` leaves
# build/yuelin_<version>_<arch>.deb and runs lintian on it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yuelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Qorvane")
set(CPACK_PACKAGE_CONTACT "Qorvane <yuelin@qorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese calendar for the Linux desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "A month calendar of the years 1 to 9999 with lunar days, festivals, solar
terms and Gan-Zhi (lunar dates to 2100), a today panel and a full date report
for any day of the years 1 to 2100; yuelin-cli gives the same report, month
grids, solar terms and lunar conversions in a terminal, as JSON for scripts,
and today's lunar date as a line for status bars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Control files 0644 and scripts 0755, as dpkg expects, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries (libqt6widgets6, libqt6gui6, libqt6core6, the C++
# runtime) with their versions from the programs themselves (dpkg-shlibdeps);
# the platform plugins Qt loads at run time and the fonts the window draws
# with, by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-arphic-uming, fonts-dejavu-core, fonts-liberation")

# Debian's copyright file (machine-readable) and the changelog, gzipped as
# the manual pages are.
set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/cmake/debian/changelog > ${debian_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/debian/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${debian_changelog}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/yuelin)

include(CPack)
