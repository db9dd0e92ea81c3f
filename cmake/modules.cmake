# Folder-per-module build rules. Sources are globbed with CONFIGURE_DEPENDS so that
# a new file in a module folder is picked up without touching any CMakeLists.

set(TAVRILO_SRC ${CMAKE_SOURCE_DIR}/src)

function(tavrilo_glob out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library per layer; an empty folder still yields a (header-only) target.
function(tavrilo_add_lib name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${TAVRILO_SRC})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TAVRILO_SRC})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

function(tavrilo_library mod)
  cmake_parse_arguments(A "" "" "DEPS;SUBDIRS" ${ARGN})
  set(dirs ${TAVRILO_SRC}/${mod})
  foreach(s ${A_SUBDIRS})
    list(APPEND dirs ${TAVRILO_SRC}/${mod}/${s})
  endforeach()
  tavrilo_glob(srcs ${dirs})
  tavrilo_add_lib(tavrilo_${mod} SOURCES ${srcs} DEPS ${A_DEPS} Threads::Threads)
endfunction()

function(tavrilo_real_platform)
  pkg_check_modules(MPV REQUIRED IMPORTED_TARGET mpv)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  pkg_check_modules(PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
  find_path(ESPEAK_INCLUDE espeak-ng/speak_lib.h REQUIRED)
  tavrilo_glob(srcs ${TAVRILO_SRC}/platform/real)
  # The engines' libraries are opened at run time (run_time_library.h): only their headers here.
  tavrilo_add_lib(tavrilo_platform_real SOURCES ${srcs} DEPS tavrilo_platform ${CMAKE_DL_LIBS})
  if(srcs)
    target_include_directories(tavrilo_platform_real PRIVATE ${ESPEAK_INCLUDE} ${CURL_INCLUDE_DIRS} ${PORTAUDIO_INCLUDE_DIRS})
    target_include_directories(tavrilo_platform_real PUBLIC ${MPV_INCLUDE_DIRS})
  endif()
endfunction()

function(tavrilo_program_library)
  set(dirs)
  foreach(mod ${ARGN})
    list(APPEND dirs ${TAVRILO_SRC}/${mod})
  endforeach()
  tavrilo_glob(srcs ${dirs})
  tavrilo_add_lib(tavrilo_program SOURCES ${srcs} DEPS tavrilo_ui tavrilo_platform tavrilo_base)
endfunction()

# The Qt front end, the program session and the `tavrilo` executable that wires the two.
# Only src/qt includes Qt headers; the front end draws ui forms and knows nothing of the
# program, which the session (src/main) assembles on the real services.
function(tavrilo_front_end)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  tavrilo_glob(srcs ${TAVRILO_SRC}/qt)
  # xcb: the front end makes sure the X server knows a window before lending it to mpv;
  # xcb-xkb: a held key repeats without a release between its presses; xcb-shape: a shaped
  # window's shape is told again to a window manager that frames it.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  pkg_check_modules(XCB_XKB REQUIRED IMPORTED_TARGET xcb-xkb)
  pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)
  tavrilo_add_lib(tavrilo_qt SOURCES ${srcs} DEPS tavrilo_ui Qt6::Widgets PkgConfig::XCB PkgConfig::XCB_XKB
                  PkgConfig::XCB_SHAPE)
  # Only the front end has Qt classes to run moc on; the session and the font's resource
  # library have none (an AUTOMOC on them warns "No valid Qt version found").
  set_target_properties(tavrilo_qt PROPERTIES AUTOMOC ON)
  tavrilo_phonetic_font(tavrilo_qt)
  tavrilo_glob(session ${TAVRILO_SRC}/main)
  list(FILTER session EXCLUDE REGEX ".*/main\\.cpp$")
  tavrilo_add_lib(tavrilo_session SOURCES ${session} DEPS tavrilo_program tavrilo_platform_real)
  add_executable(tavrilo ${TAVRILO_SRC}/main/main.cpp)
  target_link_libraries(tavrilo PRIVATE tavrilo_session tavrilo_qt)
endfunction()

# A Python interpreter that has fontTools, in TAVRILO_FONT_PYTHON (empty when there is none).
function(tavrilo_find_font_python)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  set(found "")
  foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    if(EXISTS ${candidate})
      execute_process(COMMAND ${candidate} -c "import fontTools.subset"
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
      if(NOT failed)
        set(found ${candidate})
        break()
      endif()
    endif()
  endforeach()
  set(TAVRILO_FONT_PYTHON "${found}" PARENT_SCOPE)
endfunction()

# The DejaVu font `family` in `style` (Book, Bold), file `file`, in `out`; empty when not installed.
function(tavrilo_find_dejavu out family style file)
  set(path "")
  find_program(FC_MATCH fc-match)
  if(FC_MATCH)
    # fc-match names a substitute when DejaVu is missing: take only the file itself.
    execute_process(COMMAND ${FC_MATCH} -f "%{file}" "${family}:style=${style}"
      OUTPUT_VARIABLE matched ERROR_QUIET)
    get_filename_component(name "${matched}" NAME)
    if(name STREQUAL file AND EXISTS "${matched}")
      set(path "${matched}")
    endif()
  endif()
  if(NOT path AND EXISTS /usr/share/fonts/truetype/dejavu/${file})
    set(path /usr/share/fonts/truetype/dejavu/${file})
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The phonetic font "pron", made at build time from DejaVu Sans by tools/fonts/make_pron_font.py
# (which documents the encoding) and embedded in `target` as the resources :/fonts/pron.ttf and
# :/fonts/pron-Bold.ttf. Without fontTools or DejaVu the build goes on without it.
function(tavrilo_phonetic_font target)
  tavrilo_find_font_python()
  tavrilo_find_dejavu(regular "DejaVu Sans" Book DejaVuSans.ttf)
  tavrilo_find_dejavu(bold "DejaVu Sans" Bold DejaVuSans-Bold.ttf)
  if(NOT TAVRILO_FONT_PYTHON OR NOT regular OR NOT bold)
    message(STATUS "phonetic font: needs python3 with fontTools (python3-fonttools) and DejaVu Sans "
      "(fonts-dejavu-core); not made, phonetics are drawn in a fallback face")
    set_property(GLOBAL PROPERTY TAVRILO_PRON_FONT "")
    return()
  endif()
  set(script ${CMAKE_SOURCE_DIR}/tools/fonts/make_pron_font.py)
  set(dir ${CMAKE_BINARY_DIR}/fonts)
  file(MAKE_DIRECTORY ${dir})
  add_custom_command(OUTPUT ${dir}/pron.ttf
    COMMAND ${TAVRILO_FONT_PYTHON} ${script} ${regular} ${dir}/pron.ttf
    DEPENDS ${script} ${regular} COMMENT "Making the phonetic font pron" VERBATIM)
  add_custom_command(OUTPUT ${dir}/pron-Bold.ttf
    COMMAND ${TAVRILO_FONT_PYTHON} ${script} ${bold} ${dir}/pron-Bold.ttf --bold
    DEPENDS ${script} ${bold} COMMENT "Making the phonetic font pron (bold)" VERBATIM)
  qt_add_resources(${target} tavrilo_pron_font PREFIX /fonts BASE ${dir}
    FILES ${dir}/pron.ttf ${dir}/pron-Bold.ttf)
  message(STATUS "phonetic font: pron made from ${regular} and ${bold}")
  # For the Qt test that an installed "pron" wins: one of that name from the monospaced face,
  # in a folder the test adds to fontconfig's.
  tavrilo_find_dejavu(mono "DejaVu Sans Mono" Book DejaVuSansMono.ttf)
  if(mono)
    add_custom_command(OUTPUT ${dir}/installed/pron.ttf
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/installed
      COMMAND ${TAVRILO_FONT_PYTHON} ${script} ${mono} ${dir}/installed/pron.ttf
      DEPENDS ${script} ${mono} COMMENT "Making a stand-in for an installed font pron" VERBATIM)
    add_custom_target(tavrilo_installed_pron_fixture ALL DEPENDS ${dir}/installed/pron.ttf)
  endif()
  set_property(GLOBAL PROPERTY TAVRILO_PRON_FONT "${TAVRILO_FONT_PYTHON};${regular};${bold};${dir}")
endfunction()

# The build's absolute paths live in this one object (tests/support/build_paths.h), so every
# other test and bench object compiles the same in any work tree.
function(tavrilo_build_paths)
  if(TARGET tavrilo_build_paths)
    return()
  endif()
  add_library(tavrilo_build_paths STATIC ${CMAKE_SOURCE_DIR}/tests/support/build_paths.cpp)
  target_include_directories(tavrilo_build_paths PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(tavrilo_build_paths PRIVATE
    TAVRILO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data" TAVRILO_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# One GoogleTest executable per folder under tests/. tests/support holds shared fixtures.
function(tavrilo_tests)
  set(TAVRILO_TEST_DATA ${CMAKE_SOURCE_DIR}/tests/data)
  tavrilo_build_paths()
  tavrilo_glob(support ${CMAKE_SOURCE_DIR}/tests/support)
  list(REMOVE_ITEM support ${CMAKE_SOURCE_DIR}/tests/support/build_paths.cpp)
  if(support)
    add_library(tavrilo_test_support STATIC ${support})
    target_link_libraries(tavrilo_test_support PUBLIC tavrilo_program tavrilo_platform GTest::gtest GTest::gmock)
    target_include_directories(tavrilo_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    set(support_lib tavrilo_test_support)
  endif()
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(dir ${dirs})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    if(name STREQUAL "support" OR name STREQUAL "data")
      continue()
    endif()
    tavrilo_glob(srcs ${dir})
    if(NOT srcs)
      continue()
    endif()
    # CTest starts the dearer tests first, so that short ones fill the end of a parallel run:
    # the real window's take seconds each, one over a minute (a fresh build has no timings yet).
    set(cost 0)
    set(sanitized)
    if(name STREQUAL "base")
      set(deps tavrilo_base)
      # The unreadable-file tests run a child as an unprivileged user, the refused writes compare
      # what stands at a name, and the unseen-write tests write into a file in place; those
      # helpers need base only.
      list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/support/unprivileged.cpp ${CMAKE_SOURCE_DIR}/tests/support/unread_files.cpp
           ${CMAKE_SOURCE_DIR}/tests/support/in_place_write.cpp)
    elseif(name STREQUAL "ui")
      set(deps tavrilo_ui)
    elseif(name STREQUAL "platform")
      set(deps tavrilo_platform tavrilo_platform_real)
      # The folder hold's tests run second starts in child processes and compare the folder's
      # files; those helpers need the standard library only.
      list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/support/child_steps.cpp ${CMAKE_SOURCE_DIR}/tests/support/folder_snapshot.cpp)
      # The recorder's tests open the sound system with no player beside it (cmake/sanitize.cmake).
      set(sanitized ${TAVRILO_SANITIZE_WHOLE_STACKS})
    elseif(name STREQUAL "audio" OR name STREQUAL "editing" OR name STREQUAL "fillin" OR name STREQUAL "tutorials")
      # The sentence loop is also measured on the real player; the voice timing dialog's
      # player, the word cycle of word-in-sentence study and the phonetic chart also run on it.
      set(deps tavrilo_program tavrilo_platform_real ${support_lib})
    elseif(name STREQUAL "content" OR name STREQUAL "dictionary")
      # The recording download also runs on the real transfer from a local server, and
      # the web look-up reaches a stand-in of the real opener.
      set(deps tavrilo_program tavrilo_platform_real ${support_lib})
      if(name STREQUAL "content")
        list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/platform/local_http_server.cpp)
      endif()
    elseif(name STREQUAL "qt_rules")
      # The front end's pure rules (key codes, twips, the placement table, the folder claim, the
      # ending signals, a request to end): no X server, so they carry no screen label and start none.
      set(deps tavrilo_qt tavrilo_session ${support_lib})
    elseif(name STREQUAL "qt")
      # The screen test starts the program's main window through the session; the exit
      # test talks to the X server as a window manager does (xcb); the video test starts it
      # on a program folder of its own.
      pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
      set(deps tavrilo_qt tavrilo_session PkgConfig::XCB ${support_lib})
      set(cost 10)
    else()
      set(deps tavrilo_program ${support_lib})
    endif()
    add_executable(tests_${name} ${srcs})
    tavrilo_test_build(tests_${name} ${srcs})
    target_link_libraries(tests_${name} PRIVATE ${deps} tavrilo_build_paths GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(tests_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    tavrilo_sanitized_test_launcher(tests_${name})
    gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${name} COST ${cost} ${sanitized})
    if(name STREQUAL "qt")
      # Every test of the front end runs on a real X server: they and random input are the
      # real-window tests (ctest -L screen). Discovered when CTest runs, they are labelled by a
      # file CTest reads after the discovered list (a second label would not pass the discovery).
      set(label_file ${CMAKE_BINARY_DIR}/tests_qt_screen_label.cmake)
      # The video audit runs alone: beside fifteen other tests the subtitles now and then end
      # under the player (an open fault, seen only under load).
      set(alone "VideoAuditOnScreen.TheSubtitlesShowOverThePlayingVideoInEveryWindowState")
      file(WRITE ${label_file} "if(tests_qt_TESTS)\n  set_tests_properties(\${tests_qt_TESTS} PROPERTIES LABELS \"qt;screen\")\n"
                               "  list(FIND tests_qt_TESTS \"${alone}\" alone)\n"
                               "  if(alone GREATER -1)\n    set_tests_properties(\"${alone}\" PROPERTIES RUN_SERIAL TRUE)\n  endif()\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
    endif()
  endforeach()
endfunction()

# Every benchmark lives in one executable, tavrilo_bench.
function(tavrilo_benchmarks)
  tavrilo_glob(srcs ${CMAKE_SOURCE_DIR}/bench)
  if(NOT srcs)
    return()
  endif()
  add_executable(tavrilo_bench ${srcs})
  tavrilo_batched(tavrilo_bench ${srcs})
  # The real-window benchmarks start the tavrilo executable on a copy of the demo folder
  # and read its window back from the X server (xcb). bench/bench_main.cpp is the main.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  tavrilo_build_paths()
  target_link_libraries(tavrilo_bench PRIVATE tavrilo_program tavrilo_platform_real PkgConfig::XCB tavrilo_build_paths
    benchmark::benchmark)
  target_include_directories(tavrilo_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
  add_dependencies(tavrilo_bench tavrilo)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tools/demo/CMakeLists.txt)
    add_dependencies(tavrilo_bench tavrilo_demo)
  endif()
  # Every headless benchmark runs briefly in the suite, twice each (a window opened twice in
  # one process, as the library's own repeats do): one that stops at its own check, or aborts,
  # fails the test. Those on the real player, voice or window run with `make bench` only.
  set(real_engines "RealWindow|VoicePlayStopOvershoot|FarSentenceFirstPlay|SentenceStopOvershoot|SentenceEndThreeWays|VideoFollowLag")
  add_test(NAME BenchmarksRunToTheirEnd
    COMMAND tavrilo_bench "--benchmark_filter=-${real_engines}" --benchmark_min_time=0.000001
            --benchmark_repetitions=2)
  set_tests_properties(BenchmarksRunToTheirEnd PROPERTIES LABELS bench TIMEOUT 300)
endfunction()

# The demo program folder, made at build time from our own material (tools/demo).
function(tavrilo_demo_folder)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tools/demo/CMakeLists.txt)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tools/demo ${CMAKE_BINARY_DIR}/tools/demo)
  endif()
endfunction()

# Fuzz targets: fuzz/<name>_fuzz.cpp holds a libFuzzer entry point, and
# fuzz/targets.cmake names, for each, the libraries its reader lives in (LIBS)
# and the folders or files under src/ that make up that reader (SOURCES); base
# is always part of both. Each target gets a replay driver built with the
# normal compiler against LIBS that runs its saved corpus fuzz/corpus/<name>/
# in CTest; with TAVRILO_FUZZ (clang) the libFuzzer executable itself is built
# too, from SOURCES compiled with the fuzzer's instrumentation and sanitizers.
function(tavrilo_fuzz_target name)
  cmake_parse_arguments(A "" "" "LIBS;SOURCES" ${ARGN})
  set(entry ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  if(NOT EXISTS ${entry})
    message(FATAL_ERROR "fuzz target ${name}: no ${entry}")
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVRILO_FUZZ_NAMES ${name})
  add_executable(${name}_fuzz_replay ${entry} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(${name}_fuzz_replay PRIVATE ${A_LIBS} tavrilo_base)
  tavrilo_sanitized_test_launcher(${name}_fuzz_replay)
  add_test(NAME ${name}_fuzz_replay COMMAND ${name}_fuzz_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(${name}_fuzz_replay PROPERTIES LABELS "fuzz" TIMEOUT 120)
  if(TAVRILO_FUZZ)
    set(srcs)
    foreach(part base ${A_SOURCES})
      if(IS_DIRECTORY ${TAVRILO_SRC}/${part})
        tavrilo_glob(found ${TAVRILO_SRC}/${part})
        list(APPEND srcs ${found})
      elseif(EXISTS ${TAVRILO_SRC}/${part})
        list(APPEND srcs ${TAVRILO_SRC}/${part})
      else()
        message(FATAL_ERROR "fuzz target ${name}: no src/${part}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES srcs)
    add_executable(${name}_fuzz ${entry} ${srcs})
    target_include_directories(${name}_fuzz PRIVATE ${TAVRILO_SRC})
    target_link_libraries(${name}_fuzz PRIVATE Threads::Threads)
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  endif()
endfunction()

function(tavrilo_fuzz_targets)
  if(TAVRILO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVRILO_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
  # A target left out of the list would never run: say so.
  get_property(declared GLOBAL PROPERTY TAVRILO_FUZZ_NAMES)
  file(GLOB entries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name ${name})
    if(NOT name IN_LIST declared)
      message(FATAL_ERROR "fuzz/${name}_fuzz.cpp is not listed in fuzz/targets.cmake")
    endif()
  endforeach()
endfunction()

# Checks of the source tree run by scripts under scripts/.
function(tavrilo_script_checks)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(WARNING "python3 not found: the source checks are not run")
    return()
  endif()
  # MainForm holds only shared state; the list of single-owner exceptions only shrinks.
  add_test(NAME SingleOwnerState
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/single_owner_state.py
            --source ${TAVRILO_SRC})
  # The check itself, on a small tree: a new single-owner variable and a stale exception.
  set(sample ${CMAKE_SOURCE_DIR}/tests/data/single_owner)
  add_test(NAME SingleOwnerStateFlagsNewAndStaleNames
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/single_owner_state.py
            --source ${sample}/src --exceptions ${sample}/exceptions.txt)
  set_tests_properties(SingleOwnerStateFlagsNewAndStaleNames PROPERTIES
    PASS_REGULAR_EXPRESSION "Solo: only alpha/ uses it.*Gone is no longer a MainForm variable.*5 MainForm variables, 2 used by one subsystem folder")
  # The same for the control groups left in app/controls/, on the same tree.
  add_test(NAME SingleOwnerGroupsFlagsNewAndStaleNames
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/single_owner_state.py
            --source ${sample}/src --exceptions ${sample}/exceptions.txt)
  set_tests_properties(SingleOwnerGroupsFlagsNewAndStaleNames PROPERTIES
    PASS_REGULAR_EXPRESSION "app/controls/solo_panel.h: only alpha/ uses it.*app/controls/gone_panel.h is no longer a control group.*app/controls/shared_panel.h is used by 2 subsystem folders.*3 shared control groups, 2 used by one subsystem folder, 3 listed as exceptions")
  set_tests_properties(SingleOwnerState SingleOwnerStateFlagsNewAndStaleNames SingleOwnerGroupsFlagsNewAndStaleNames
    PROPERTIES LABELS scripts TIMEOUT 60)
  # Other folders reach a subsystem through its face; the list of exceptions only shrinks.
  add_test(NAME FaceIncludes
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/face_includes.py --root ${CMAKE_SOURCE_DIR})
  # The check itself, on a small tree: an inside and a private header included from another
  # folder (the inside listed as public by mistake, the private header in another folder's
  # list), a header its folder lists as public, and a stale exception.
  set(sample ${CMAKE_SOURCE_DIR}/tests/data/face_includes)
  add_test(NAME FaceIncludesFlagsInsidesAndStaleExceptions
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/face_includes.py
            --root ${sample} --exceptions ${sample}/exceptions.txt)
  set_tests_properties(FaceIncludesFlagsInsidesAndStaleExceptions PROPERTIES
    PASS_REGULAR_EXPRESSION "src/beta/beta.cpp:3: alpha/alpha.h.*src/beta/beta.cpp:4: alpha/alpha_rules.h.*src/beta/gone.cpp: alpha/alpha.h is no longer included.*1 subsystems with a face, 3 includes past a face, 2 listed as exceptions")
  set_tests_properties(FaceIncludes FaceIncludesFlagsInsidesAndStaleExceptions PROPERTIES LABELS scripts TIMEOUT 60)
  # The sanitized suite's launcher runs a program again only after the sanitizer runtime's crash.
  add_test(NAME SanitizedRunAgainOnlyOnTracerCrash
    COMMAND ${CMAKE_SOURCE_DIR}/tools/sanitizers/run-again-on-tracer-crash_test.sh)
  set_tests_properties(SanitizedRunAgainOnlyOnTracerCrash PROPERTIES LABELS scripts TIMEOUT 60)
  # The window's design places a shared array's element by the name its elements header gives it.
  add_test(NAME DesignRowNames
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/design_row_names.py --root ${CMAKE_SOURCE_DIR})
  # The check itself, on a small tree: bare numbers of named elements (as the control and as
  # its container, on a row over two lines, through an array constant and an accessor), a
  # name of another array's element, an unknown name and a declaration without its array; a
  # row in a comment, an unnamed element and a table of captions pass.
  set(sample ${CMAKE_SOURCE_DIR}/tests/data/design_row_names)
  add_test(NAME DesignRowNamesFlagsNumbersAndWrongNames
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/design_row_names.py --root ${sample})
  set_tests_properties(DesignRowNamesFlagsNumbersAndWrongNames PROPERTIES
    PASS_REGULAR_EXPRESSION "src/alpha/alpha_elements.h:13: kUnsaid: say whose.*src/alpha/panel_controls.h:10: Label1 5 is alpha::AlphaElements::kTipLabel\nsrc/alpha/panel_controls.h:10: Picture7 5 is alpha::AlphaElements::kTipPicture\nsrc/alpha/panel_controls.h:15: IconImage 3 is alpha::AlphaElements::kHelpIcons\\[0\\]\nsrc/alpha/panel_controls.h:17: Text1 alpha::AlphaElements::kTipLabel names an element of Label1 \\(5\\)\nsrc/alpha/panel_controls.h:18: Label1 alpha::AlphaElements::kGone is named in no elements header\nsrc/alpha/panel_controls.h:19: Text1 2 is alpha::AlphaElements::kResultText\n8 design rows, 5 of them placing an element by number or by a wrong name")
  set_tests_properties(DesignRowNames DesignRowNamesFlagsNumbersAndWrongNames PROPERTIES LABELS scripts TIMEOUT 60)
  # The phonetic font's table and the fonts made from it.
  get_property(font GLOBAL PROPERTY TAVRILO_PRON_FONT)
  if(font)
    list(GET font 0 python)
    list(GET font 1 regular)
    list(GET font 2 bold)
    list(GET font 3 dir)
    add_test(NAME PhoneticFontTable
      COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/fonts/make_pron_font_test.py
              ${regular} ${bold} ${dir}/pron.ttf ${dir}/pron-Bold.ttf
              ${CMAKE_SOURCE_DIR}/tools/demo/material/dictionary.txt)
    set_tests_properties(PhoneticFontTable PROPERTIES LABELS scripts TIMEOUT 120)
  endif()
endfunction()

# Random clicks, keys, selections, pastes and input-method commits on the real window under
# Xvfb, with openbox and with no window manager: no crash, no sanitizer report, no handler
# failure, and the focused box and the model agree after each action (tests/random_input/
# random_input.py; longer runs by hand). It drives the program with a check of its focused box
# (tavrilo_box_check: the program's own main and tests/random_input/box_check). Six seeds of two
# minutes, each window state on each engine, as six tests that run beside the others (started
# first: they are the longest); the sanitized build runs one of them.
function(tavrilo_random_input_test)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND OR NOT TARGET tavrilo OR NOT TARGET tavrilo_make_demo)
    return()
  endif()
  add_executable(tavrilo_box_check ${TAVRILO_SRC}/main/main.cpp
                 ${CMAKE_SOURCE_DIR}/tests/random_input/box_check/box_check.cpp)
  target_link_libraries(tavrilo_box_check PRIVATE tavrilo_session tavrilo_qt)
  # seed, window state, engine, window manager
  set(runs "7 normal default openbox" "8 maximised default openbox" "9 normal backup openbox"
           "10 maximised backup none" "11 normal default none" "12 maximised default none")
  if(TAVRILO_SANITIZE)
    list(SUBLIST runs 3 1 runs)
  endif()
  foreach(run ${runs})
    separate_arguments(run)
    list(GET run 0 seed)
    list(GET run 1 state)
    list(GET run 2 engine)
    list(GET run 3 wm)
    set(name RandomInputOnTheRealWindow.Seed${seed})
    add_test(NAME ${name}
      COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/random_input/random_input.py
              --program $<TARGET_FILE:tavrilo_box_check> --demo ${CMAKE_BINARY_DIR}/demo --seconds 120
              --seed ${seed} --state ${state} --engine ${engine} --window-manager ${wm})
    set_tests_properties(${name} PROPERTIES LABELS screen TIMEOUT 500 COST 1000)
  endforeach()
  # Which ends of the program it lets through: a clean exit, and the sanitizer runtime's crash.
  add_test(NAME RandomInputReadsHowTheProgramEnded
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/random_input/how_it_ended_test.py)
  set_tests_properties(RandomInputReadsHowTheProgramEnded PROPERTIES LABELS scripts TIMEOUT 60)
endfunction()
