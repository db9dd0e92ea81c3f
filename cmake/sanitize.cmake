# The sanitizer build (make test-sanitize): every target, tests and fuzz replays included,
# with AddressSanitizer and UBSan. A UBSan finding aborts like an ASan one, so it fails its test.
option(TAVRILO_SANITIZE "Build with AddressSanitizer and UBSan (needs clang)" OFF)
if(TAVRILO_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVRILO_SANITIZE needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(TAVRILO_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${TAVRILO_SANITIZE_FLAGS})
  add_link_options(${TAVRILO_SANITIZE_FLAGS})
endif()

# LeakSanitizer's own tracer now and then crashes at a busy process's exit: in the sanitizer build
# a test program (and its test discovery) runs through a launcher that runs it once more then,
# and only then.
function(tavrilo_sanitized_test_launcher target)
  if(TAVRILO_SANITIZE)
    set_target_properties(${target} PROPERTIES
      CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/sanitizers/run-again-on-tracer-crash.sh)
  endif()
endfunction()
