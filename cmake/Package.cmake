# SPDX-License-Identifier: GPL-3.0-or-later
# `make deb` (cpack -G DEB in a Release tree): the installation of cmake/Install.cmake under /usr,
# as one Debian package. Its dependencies are the shared libraries the executable links, as
# dpkg-shlibdeps finds them (SDL2, SDL2_image, SDL2_ttf, Box2D, zstd, the C++ runtime), and the
# font it draws its text with, which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME laserline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Laserline developers")
set(CPACK_PACKAGE_CONTACT "The Laserline developers <laserline@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D side-scrolling action runner")
# Lines as Debian wants them, shorter than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Run the endless street ahead of the laser, fight cyborgs, minotaurs and
succubs with the sword, the drone and the ultimate, and face the Necromant at
the end of the street. It plays with a finger, the mouse, the keyboard or a
gamepad.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://laserline.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-symbola")
include(CPack)
