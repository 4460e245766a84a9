# CPack settings for the Debian package zentaro_<version>_amd64.deb. The
# package's Depends are worked out by dpkg-shlibdeps from the libraries the
# programs link, so they follow whatever Qt the build used.

# Debian wants the copyright and a changelog (gzip -9n) in /usr/share/doc/zentaro.
execute_process(COMMAND date -u -R -d "${ZENTARO_RELEASE_DATE} 00:00:00"
    OUTPUT_VARIABLE ZENTARO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(copyright.in ${generated}/copyright @ONLY)
configure_file(changelog.in ${generated}/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -c ${generated}/changelog OUTPUT_FILE ${generated}/changelog.gz
    COMMAND_ERROR_IS_FATAL ANY)
# (By the package's name: CMAKE_INSTALL_DOCDIR would use the project's, Zentaro.)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zentaro)
# What each check means, opened from the check window's details.
install(FILES ${PROJECT_SOURCE_DIR}/docs/checks.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zentaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZENTARO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pick DedeCMS template tags and check templates")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zentaro_1.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTARO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (file dialogs, edit menus) in Chinese; without it they are
# English. Qt reads SVG pictures through a plug-in no library links to:
# without it the previews show the sample site's pictures as empty boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6svg6")
# The long description; CPack puts the summary above it as the synopsis and
# indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zentaro helps web designers turn a finished static page into a DedeCMS 5.7
template: instead of typing tags from memory, you pick them from a catalogue
and paste them into your template.

Its checker reads a template exactly as DedeCMS 5.7 does and reports what
will break (unclosed block tags, closing tags DedeCMS does not recognise,
GBK characters that end a tag early, unknown tags, attributes and fields),
in the window and as the command-line program zentaro-check.")

include(CPack)
