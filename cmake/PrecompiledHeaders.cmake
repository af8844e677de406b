# korvantis_precompile(TARGET header...)
#
# Precompiles the heavy third-party headers (GoogleTest, Qt) that every
# source of TARGET parses, which is most of what a test source costs to
# compile. Only with GCC: its precompiled headers hit the compiler cache from
# another clone of the project, clang's do not, and a miss there would cost
# more than the header saves.
function(korvantis_precompile target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
