# A compiler cache, when installed, makes rebuilds of several work trees cheap. Its settings ride in
# the launcher itself, so a build started with `cmake --build` or `ninja` directly hashes the same
# way as one started by make: work trees differ only in their folder, which is left out of the hash.
option(TAVRILO_CCACHE "Compile through ccache when it is installed" ON)
# A bare "ccache" launcher left in an older build folder's cache is replaced too.
if(TAVRILO_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$"))
  find_program(TAVRILO_CCACHE_PROGRAM ccache)
  if(TAVRILO_CCACHE_PROGRAM)
    set(_tavrilo_cache_launcher
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        ${TAVRILO_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_tavrilo_cache_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${_tavrilo_cache_launcher})
  endif()
endif()
