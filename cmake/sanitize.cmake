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

# The thread build (make test-thread): ThreadSanitizer, which cannot share a program with
# AddressSanitizer. A finding fails its test (halt_on_error in the Makefile's options).
option(TAVRILO_THREAD_SANITIZE "Build with ThreadSanitizer (needs clang)" OFF)
if(TAVRILO_THREAD_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVRILO_THREAD_SANITIZE needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(TAVRILO_SANITIZE)
    message(FATAL_ERROR "TAVRILO_THREAD_SANITIZE and TAVRILO_SANITIZE cannot be built together")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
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

# The sound library (ALSA, under PortAudio) loads its plugins at run time and unloads them again
# when PortAudio ends; what their libraries' constructors allocated then stays behind with its
# module gone, so no suppression can name it by the frames the fast unwinder records (they are
# in the unloaded library, which keeps no frame pointers). The tests of the real engines record
# whole stacks, which reach the sound library's own frames (lsan.supp); it costs them about three
# times their processor time (some 20 seconds over the folder), which their waits on the engines
# mostly hide.
if(TAVRILO_SANITIZE)
  set(TAVRILO_SANITIZE_WHOLE_STACKS ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
else()
  set(TAVRILO_SANITIZE_WHOLE_STACKS)
endif()

# The sanitized builds' checks of themselves. Under AddressSanitizer the suppressions let no leak
# of the program's own through: a probe that opens the sound system exits clean, and the same
# with a block of its own leaked fails by that block alone. Under ThreadSanitizer a probe's
# data race fails it.
function(tavrilo_sanitizer_checks)
  if(TAVRILO_THREAD_SANITIZE)
    add_executable(tavrilo_race_probe ${CMAKE_SOURCE_DIR}/tools/sanitizers/race_probe.cpp)
    target_link_libraries(tavrilo_race_probe PRIVATE Threads::Threads)
    add_test(NAME ThreadSanitizerFailsARace
      COMMAND ${CMAKE_SOURCE_DIR}/tools/sanitizers/race_probe_test.sh $<TARGET_FILE:tavrilo_race_probe>)
    set_tests_properties(ThreadSanitizerFailsARace PROPERTIES LABELS scripts TIMEOUT 60)
  endif()
  if(NOT TAVRILO_SANITIZE)
    return()
  endif()
  add_executable(tavrilo_leak_probe ${CMAKE_SOURCE_DIR}/tools/sanitizers/leak_probe.cpp)
  target_link_libraries(tavrilo_leak_probe PRIVATE tavrilo_platform_real)
  add_test(NAME SanitizedLeaksOfOursStillFail
    COMMAND ${CMAKE_SOURCE_DIR}/tools/sanitizers/leak_probe_test.sh $<TARGET_FILE:tavrilo_leak_probe>)
  set_tests_properties(SanitizedLeaksOfOursStillFail PROPERTIES LABELS scripts TIMEOUT 60
    ${TAVRILO_SANITIZE_WHOLE_STACKS})
endfunction()
