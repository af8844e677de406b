# Every tree compiles through ccache when it is installed. The cache lives
# outside the clone (ccache's own default folder), and paths under the source
# folder are hashed relative to it, so a fresh clone in another folder reuses
# what the last build on this machine compiled.
find_program(KORVANTIS_CCACHE ccache)
if(KORVANTIS_CCACHE)
  set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
    ${KORVANTIS_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} CACHE STRING "" FORCE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} CACHE STRING "" FORCE)
endif()
