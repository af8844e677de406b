# korvantis_screen_assets(TARGET [LIBRARY] SOURCES file... [GLYPH_NEEDS texts...])
#
# Runs korvantis-asset-gen over the given sources (.texts, .images, and for
# the graphics library's own run also .font, .glyphs, .sprites) and builds
# the generated tables into TARGET, whose users then include
# "gui_assets/<stem>_<kind>.h". Only the LIBRARY run makes the fonts and the
# one Chinese glyph index; GLYPH_NEEDS names the text tables of the other
# runs, whose characters the index must hold. What the generator writes
# follows from the source names.
function(korvantis_screen_assets target)
  cmake_parse_arguments(ASSETS "LIBRARY" "" "SOURCES;GLYPH_NEEDS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(outputs)
  set(pictures)
  set(flags)
  if(ASSETS_LIBRARY)
    list(APPEND outputs ${out}/gui_assets/ascii_fonts.cpp ${out}/gui_assets/hanzi_index.cpp)
  else()
    list(APPEND flags --tables-only)
  endif()
  foreach(source IN LISTS ASSETS_SOURCES)
    get_filename_component(stem ${source} NAME_WLE)
    get_filename_component(ext ${source} LAST_EXT)
    if(ext STREQUAL ".images" OR ext STREQUAL ".texts")
      string(SUBSTRING ${ext} 1 -1 kind)
      list(APPEND outputs ${out}/gui_assets/${stem}_${kind}.h ${out}/gui_assets/${stem}_${kind}.cpp)
    elseif(ext STREQUAL ".sprites")
      list(APPEND outputs ${out}/gui_assets/${stem}_sprites.cpp)
    endif()
    if(ext STREQUAL ".images")
      get_filename_component(folder ${source} DIRECTORY)
      file(GLOB art CONFIGURE_DEPENDS ${folder}/*.pgm ${folder}/*.ppm)
      list(APPEND pictures ${art})
    endif()
  endforeach()
  if(ASSETS_GLYPH_NEEDS)
    list(APPEND flags ${ASSETS_SOURCES} --glyph-needs ${ASSETS_GLYPH_NEEDS})
  else()
    list(APPEND flags ${ASSETS_SOURCES})
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND korvantis-asset-gen --root ${PROJECT_SOURCE_DIR} --out ${out} ${flags}
    DEPENDS korvantis-asset-gen ${ASSETS_SOURCES} ${ASSETS_GLYPH_NEEDS} ${pictures}
    COMMENT "Generating the screen assets of ${target}"
    VERBATIM)
  list(FILTER outputs INCLUDE REGEX "\\.cpp$")
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${out})

  if(BUILD_TESTING)
    string(REPLACE ";" "|" arguments "${flags}")
    add_test(NAME ${target}_assets_reproducible
      COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:korvantis-asset-gen> -DROOT=${PROJECT_SOURCE_DIR}
        -DBUILT=${out} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/assets_again "-DARGUMENTS=${arguments}"
        -P ${PROJECT_SOURCE_DIR}/tools/asset_gen/check_reproducible.cmake)
    set_tests_properties(${target}_assets_reproducible PROPERTIES LABELS core)
  endif()
endfunction()
