# A Debian package of what "cmake --install" lays down (scripts/package.sh):
#   cpack -G DEB --config <build>/CPackConfig.cmake
# Its dependencies on libraries come from the programs themselves
# (dpkg-shlibdeps, from dpkg-dev, and file). The standard buttons and file
# dialogs take their translations from Debian's Qt translations, and the
# editor's SVG pictures need Qt's SVG plug-ins whether or not a program
# links the library.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rirezav-ivuzov)
set(CPACK_PACKAGE_VENDOR "Lumotech")
set(CPACK_PACKAGE_CONTACT "Rirezav Ivuzov maintainers <maintainers@rirezav-ivuzov.invalid>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prepare configuration profiles for a fleet of thin clients")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop wizard with which an administrator prepares a configuration profile
(one XML file) for a fleet of Linux thin clients: the target platform, the
settings that differ from that platform's defaults and files to place on the
client. rirezav-profile does the same work from a shell, for profiles kept as
code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, bash-completion")
include(CPack)
