# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# The Debian package: `cpack -G DEB` in the build folder makes kelmory_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmory)
set(CPACK_PACKAGE_VENDOR "The Kelmory team")
set(CPACK_PACKAGE_CONTACT "The Kelmory team <kelmory@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D cylindrical sliding puzzle of snakes")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelmory, of the Morvane 3D Puzzles, is a sliding puzzle drawn in 3D: a cylinder of four\n"
    "sides and four layers holding fifteen snake tiles and one empty cell. Turn the layers\n"
    "and slide the tiles until the snakes are whole again, in two modes, Asps and Boa.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELMORY_HOMEPAGE}")
# The shared libraries it links (Qt 6 with its X11 platform plugin, OpenGL, the C++ runtime)
# are found by dpkg-shlibdeps; what it needs at run time besides is named here: Mesa's
# drivers (its software renderer where there is no GPU) and the fonts its captions are laid
# out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")
include(CPack)
