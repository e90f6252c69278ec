# `cpack -G DEB` in any build folder (and `make package`) turns the install
# into lexomander_<version>_amd64.deb. Included by the top-level
# CMakeLists.txt after every install rule.
# The Debian package. Its dependencies are what dpkg-shlibdeps finds the two
# programs linked against, plus the Qt platform plugins, which Qt loads at
# run time and no link shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexomander)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "Quorvel <quorvel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word and phrase frequency counter for Persian, Arabic and other texts")
# The summary is the first line of the description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lexomander ranks the words and phrases of a text by how often they occur,
with a remove list, an ignore list, phrases of up to twenty words and
letter normalisation for Persian and Arabic. It reads plain text, DOCX,
ODT, EPUB, HTML and PDF files. The package holds the desktop program and
lexomander-cli, a command-line companion for scripts and large corpora.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvel.github.io/blog/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs in Persian and Arabic, for those interface languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the programs and the files above: nothing else installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
