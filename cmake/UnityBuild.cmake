# Sources compile in batches, one compiler run per batch of a target: most
# of a run goes to the headers every source includes (the standard library,
# Qt, GoogleTest), which a batch pays for once. A batch includes its sources
# by absolute path, so __FILE__ is made relative to the source folder again,
# as it is without batches, and the compiler cache still serves a clone in
# another folder.
option(KORVANTIS_UNITY_BUILD "Compile each target's sources in batches" ON)
if(KORVANTIS_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
