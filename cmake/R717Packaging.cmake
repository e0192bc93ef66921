# The Debian package of the program, built by CPack from the install rules:
#   cpack -G DEB        (in the build folder)
# gives r717_<version>_<arch>.deb with /usr/bin/r717, /usr/bin/r717-props, the
# output module of SVG saving and printing under /usr/lib/r717 (the library
# folder the build was configured with), the menu entry, the icons and the
# AppStream metainfo under /usr/share.
#
# dpkg-shlibdeps (package dpkg-dev) reads the executables and writes the
# library dependencies (Qt 6, libjpeg, libstdc++) into the control file; the
# fonts the chart and the window draw with are named here, since no library
# links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r717)
set(CPACK_PACKAGE_VENDOR "R717 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of the thermophysical properties of ammonia (R717)")
# The long description in lines of at most 80 characters, as Debian wants it.
set(CPACK_PACKAGE_DESCRIPTION "R717 calculates the properties of ammonia, the refrigerant R717:
saturation and superheated vapour states, enthalpy, entropy, specific volume,
viscosity and thermal conductivity, on the classic correlations or the reference
equations of state and transport. The states, lines of constant property and
single- or two-stage refrigeration cycles are drawn on a pressure-enthalpy
diagram. The r717-props command computes the same properties and cycles from
the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "R717 developers <r717@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own Russian texts (the fields' context menu, dialog buttons); without
# them those stay English in the Russian window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
