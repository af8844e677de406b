# Runs the asset generator again into a scratch folder and compares every
# file with what the build generated: the same sources must give the same
# bytes. Called by ctest with GEN, ROOT, BUILT, SCRATCH and ARGUMENTS (the
# generator's flags and sources, joined with '|').
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${GEN} --root ${ROOT} --out ${SCRATCH} ${arguments} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "korvantis-asset-gen failed: ${result}")
endif()
file(GLOB fresh RELATIVE ${SCRATCH}/gui_assets ${SCRATCH}/gui_assets/*)
file(GLOB built RELATIVE ${BUILT}/gui_assets ${BUILT}/gui_assets/*)
if(NOT fresh STREQUAL built)
  message(FATAL_ERROR "different files: ${fresh} against ${built}")
endif()
foreach(name IN LISTS fresh)
  file(SHA256 ${SCRATCH}/gui_assets/${name} a)
  file(SHA256 ${BUILT}/gui_assets/${name} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${name} differs between two runs over the same sources")
  endif()
endforeach()
list(LENGTH fresh count)
message(STATUS "${count} generated files are the same")
