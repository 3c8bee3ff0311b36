# The Debian package: both programs, the desktop entry and the icons, under
# /usr so that the desktop's menu and the PATH find them. `make package`
# leaves build/yuelin_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yuelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Yuelin")
set(CPACK_PACKAGE_CONTACT "Yuelin developers <yuelin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese calendar for the Linux desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "A month calendar with lunar days, solar terms and Gan-Zhi, a today panel and a
full date report for any day of the years 1 to 9999; yuelin-cli gives the same
report, month grids, solar terms and lunar conversions in a terminal, as JSON
for scripts, and today's lunar date as a line for status bars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries (libqt6widgets6, libqt6gui6, libqt6core6, the C++
# runtime) with their versions from the programs themselves (dpkg-shlibdeps);
# the platform plugins Qt loads at run time and the fonts the window draws
# with, by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-arphic-uming, fonts-dejavu-core, fonts-liberation")

include(CPack)
