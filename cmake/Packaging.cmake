# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# The Debian package: `cpack -G DEB` in the build folder makes kelmory_<version>-<revision>_<arch>.deb.
# The contact and the home page can be set when configuring, for example
#   cmake -DCPACK_PACKAGE_CONTACT="Jo Packager <jo@example.net>" -DKELMORY_HOMEPAGE=https://...
set(CPACK_PACKAGE_CONTACT "The Kelmory developers <kelmory@example.org>" CACHE STRING
    "Who answers for the Debian package: its Maintainer field")
set(KELMORY_DEBIAN_REVISION 1 CACHE STRING "The Debian revision of the package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmory)
set(CPACK_PACKAGE_VENDOR "The Kelmory developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D cylindrical sliding puzzle of snakes")
# One text: CPack indents every line for the control file. (A list of strings would be
# joined with semicolons.)
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kelmory, of the Morvane 3D Puzzles, is a sliding puzzle drawn in 3D: a cylinder\n"
    "of four sides and four layers holding fifteen snake tiles and one empty cell.\n"
    "Turn the layers and slide the tiles until the snakes are whole again, in two\n"
    "modes, Asps and Boa.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KELMORY_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELMORY_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)

# What goes into the package, by install component: the files every install puts in place
# (Unspecified), and the program in /usr/games, where Debian keeps its games, with the
# package's changelog and lintian overrides (debian). Left out: the program in bin, where an install from source
# puts it (program), and the refresh of the desktop's caches after such an install
# (desktop-caches), which dpkg's triggers do for a package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

# The shared libraries it links (Qt 6 with its X11 platform plugin, OpenGL, the C++ runtime)
# are found by dpkg-shlibdeps; what it needs at run time besides is named here: Mesa's
# drivers (its software renderer where there is no GPU) and the fonts its captions are laid
# out for. Qt's own translations make its standard buttons and file dialog speak the
# player's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")

# The changelog names the version it describes; it must be the one being packaged.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/debian/changelog" newest_entry LIMIT_COUNT 1)
set(package_version "${PROJECT_VERSION}-${KELMORY_DEBIAN_REVISION}")
if(NOT newest_entry MATCHES "^kelmory \\(${package_version}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog begins with \"${newest_entry}\"; "
                        "the package is version ${package_version}")
endif()

# Debian's documents of the package: the copyright in every install, the changelog only in
# the package. Debian wants the changelog packed with gzip at its best, without a time stamp.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kelmory)
set(changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz")
add_custom_command(OUTPUT "${changelog_gz}"
                   COMMAND gzip -9 -n -c "${CMAKE_CURRENT_LIST_DIR}/debian/changelog" > "${changelog_gz}"
                   DEPENDS "${CMAKE_CURRENT_LIST_DIR}/debian/changelog"
                   COMMENT "Packing the Debian changelog")
add_custom_target(kelmory_debian_changelog ALL DEPENDS "${changelog_gz}")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/debian/copyright" DESTINATION ${doc_dir})
install(FILES "${changelog_gz}" DESTINATION ${doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
# What lintian is told to let be, each with the reason.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kelmory
        COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
