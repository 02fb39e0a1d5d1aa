# The Debian package, made by CPack from the install rules: cpack --config
# <build>/CPackConfig.cmake (scripts/package does it). Its version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${TESSARIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-turn tile-matching puzzle game")
# Debian shows the lines as they stand, so they are kept short here.
set(CPACK_PACKAGE_DESCRIPTION [=[
Tessarin is a puzzle game of the two-turn link kind. A board of 144
face-up tiles, 36 kinds of four each, lies in 8 rows of 18 columns. Two
tiles of one kind go when a path of at most three straight segments
through empty cells joins them. Seven levels, sliding tiles, a countdown
bar with three difficulties, hints and reshuffles.

All texts of the game are in simplified Chinese.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSARIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessarin.example.org/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt and C++ libraries come from the program's own shared-library needs. Qt loads its X11
# platform plugin at run time, which no library names; the captions need a CJK font, and the
# web pages open through xdg-open. The tile pictures are built into the program: it needs no
# emoji font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, xdg-utils")

include(CPack)
