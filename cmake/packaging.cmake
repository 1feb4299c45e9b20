# The Debian package (scripts/package): whatever the install rules put in place, with the Qt
# runtime and the interface font as dependencies; nothing that only building needs. Built as
# Debian builds its games: programs in /usr/games (BULLS_INSTALL_BINDIR=games), the hardening
# flags of dpkg-buildflags, stripped as dh_strip strips, and the same bytes from the same commit
# (SOURCE_DATE_EPOCH gives every time in the package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bulls-and-cows)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tovilark")
set(CPACK_PACKAGE_CONTACT "Bulls and Cows maintainers <bulls-and-cows@maintainers.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bulls and cows (Быки и коровы), a Russian code-breaking game")
set(CPACK_PACKAGE_DESCRIPTION "Keep a four-digit secret with four different digits and the\n\
computer guesses it in one of three styles, checking your counting if you\n\
ask, or guess the computer's secret yourself. A test bench plays all 5040\n\
secrets in a style and reports how many questions it needed; bulls-bench\n\
runs it from the command line.\n\
The interface is in Russian.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tovilark.example/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The program links Qt Widgets, Gui and Core (the platform and JPEG plugins ship in libqt6gui6)
# and maps "MS Sans Serif" to Liberation Sans, so the font is a dependency, not a suggestion.
# The Qt it was built with is the least it asks for.
set(_bulls_qt_min ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})
set(CPACK_BULLS_DEPENDS
  "libqt6widgets6 (>= ${_bulls_qt_min}), libqt6gui6 (>= ${_bulls_qt_min}), libqt6core6 (>= ${_bulls_qt_min}), fonts-liberation2 (>= 2.1)")
# CPack's own shlibdeps would list each Qt library a second time beside these; the staging
# script below runs dpkg-shlibdeps itself, merges both lists into one entry a package with the
# stronger version, and strips the programs of their symbols and .comment and .note sections.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_STRIP_FILES OFF)
set(CPACK_BULLS_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-staging.cmake)

include(CPack)
