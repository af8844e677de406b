# korvantis_instrument(NAME [ASSETS file...] [LIBRARIES lib...])
#
# One instrument's library, korvantis_NAME, from every .cpp of the calling
# folder (devices/NAME/), with its texts and pictures built in, on top of
# the screen kit. korvantis_devices gathers all of them.
function(korvantis_instrument name)
  cmake_parse_arguments(INSTRUMENT "" "" "ASSETS;LIBRARIES" ${ARGN})
  set(target korvantis_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC korvantis_device_kit ${INSTRUMENT_LIBRARIES})
  if(INSTRUMENT_ASSETS)
    korvantis_screen_assets(${target} SOURCES ${INSTRUMENT_ASSETS})
  endif()
  korvantis_warnings(${target})
  korvantis_screens_compile_alone(${target})
  target_link_libraries(korvantis_devices INTERFACE ${target})
endfunction()
