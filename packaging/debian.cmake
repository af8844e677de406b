# The Debian package (scripts/package runs cpack): everything the install
# rules put under /usr, the library dependencies found by dpkg-shlibdeps, a
# CJK font for the Chinese host texts, and a udev reload when the package
# comes or goes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvantis)
set(CPACK_PACKAGE_CONTACT "Korvantis developers <developers@korvantis.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bench companion for USB bench instruments")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvantis shows the screens of a family of USB bench instruments on the
desktop, driven by the instruments' own screen software on simulated readings,
and updates the firmware of a box plugged in over USB.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)

set(maintainer_scripts)
foreach(script postinst postrm)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/reload-udev-rules ${CMAKE_CURRENT_BINARY_DIR}/debian/${script} COPYONLY)
  list(APPEND maintainer_scripts ${CMAKE_CURRENT_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
