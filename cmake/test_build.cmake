# How the test programs and the benchmarks compile. Most of a test or benchmark object's cost is
# GoogleTest's (or Google Benchmark's) and the program's headers and the templates they bring,
# paid again by every file. So the files of a folder compile in batches (a unity build), which
# pay for them once per batch.
#
# The files of a batch share one anonymous namespace, so a file that joins a batch keeps its
# local names in a namespace named after the file (namespace clock_test in clock_test.cpp).
# A file with an anonymous namespace (a helper whose local names serve its class) compiles
# alone; a *_test.cpp file may not have one, so that every test file stays in its batch.
option(TAVRILO_UNITY "Compile the test programs and the benchmarks in batches (unity build)" ON)
set(TAVRILO_UNITY_BATCH 16 CACHE STRING "Files per batch of the unity build")

function(tavrilo_batched target)
  set(alone)
  foreach(file ${ARGN})
    file(STRINGS ${file} anonymous REGEX "^namespace {")
    if(NOT anonymous)
      continue()
    endif()
    list(APPEND alone ${file})
    if(file MATCHES "_test\\.cpp$")
      get_filename_component(stem ${file} NAME_WE)
      message(SEND_ERROR "${file}: a test file keeps its local names in `namespace ${stem}`, "
        "not an anonymous one, which the other files of its batch would share (cmake/test_build.cmake)")
    endif()
  endforeach()
  if(alone)
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${TAVRILO_UNITY}
    UNITY_BUILD_BATCH_SIZE ${TAVRILO_UNITY_BATCH})
endfunction()

# A test program: its own code is not optimised, which more than halves its compile time; the
# program's code that the tests drive comes optimised from its libraries, so the suite runs
# as fast. The benchmarks stay optimised.
function(tavrilo_test_build target)
  tavrilo_batched(${target} ${ARGN})
  target_compile_options(${target} PRIVATE -O0)
endfunction()
