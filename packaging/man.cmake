# One man page per installed program: man/<program>.<section>. They are
# installed gzip-compressed, as Debian keeps them, and without a name or time
# stamp in the gzip header, so the same page always gives the same bytes.
file(GLOB man_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/man/*.[1-9])
set(man_pages)
foreach(source IN LISTS man_sources)
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE ".*\\.([1-9])$" "\\1" section ${page})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${KORVANTIS_GZIP} -9nf ${copy}
                     DEPENDS ${source}
                     VERBATIM)
  list(APPEND man_pages ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(korvantis_man_pages ALL DEPENDS ${man_pages})
