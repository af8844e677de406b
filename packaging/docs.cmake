# What Debian wants beside every package: the copyright of what it holds and
# its change log, gzip-compressed without a name or time stamp so the same
# log always gives the same bytes.
set(korvantis_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvantis)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND ${KORVANTIS_GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${changelog}
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
add_custom_target(korvantis_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${changelog} DESTINATION ${korvantis_docdir})
