# One fuzz target per reader of stored or outside text (see tavrilo_fuzz_target
# in cmake/modules.cmake). LIBS: where the reader lives for the replay build;
# SOURCES: what the libFuzzer build compiles instrumented, besides src/base.
tavrilo_fuzz_target(rtf_reader)
tavrilo_fuzz_target(encoding)
tavrilo_fuzz_target(lesson_record LIBS tavrilo_program SOURCES content/lesson_record.cpp)
tavrilo_fuzz_target(book_list LIBS tavrilo_program SOURCES content/book_list.cpp)
tavrilo_fuzz_target(dictionary_text LIBS tavrilo_program SOURCES dictionary/dictionary_text.cpp)
tavrilo_fuzz_target(command_strings LIBS tavrilo_platform SOURCES platform platform/headless)
tavrilo_fuzz_target(ini_file LIBS tavrilo_platform SOURCES platform/ini_file.cpp)
tavrilo_fuzz_target(wave_file LIBS tavrilo_platform SOURCES platform)
tavrilo_fuzz_target(settings_file LIBS tavrilo_program SOURCES app/settings_file.cpp)
tavrilo_fuzz_target(results_count LIBS tavrilo_program SOURCES content/results_count.cpp content/book_list.cpp)
tavrilo_fuzz_target(results_text LIBS tavrilo_program SOURCES dictation/results_rules.cpp content/lesson_record.cpp content/results_count.cpp content/book_list.cpp)
tavrilo_fuzz_target(study_data LIBS tavrilo_program SOURCES scores/study_counts.cpp)
tavrilo_fuzz_target(record_merge)
