# make test: install what is missing, build, run every test.  make run: start on the demo folder.
# make test-sanitize: the same suite built with clang under AddressSanitizer and UBSan.
# make test-thread: the tests of the program's threads built with clang under ThreadSanitizer.
# make fuzz-check: every libFuzzer target built and fuzzed a while from its saved corpus.
BUILD ?= build
JOBS ?= $(shell nproc)
# Most tests wait on a real window, player or voice rather than compute (four on two cores keep
# them under half busy), so three run beside each other on each core, as far as the memory free
# holds them at a sanitized real-window test's peak (about 600 MB); never fewer than two a core.
# The real-engine tests are made to hold on a core kept busy beside them.
TEST_MEMORY_SLOTS := $(shell awk '/^MemAvailable:/ { print int($$2 / (600 * 1024)) }' /proc/meminfo)
TEST_JOBS ?= $(shell j=$$((3 * $(JOBS))); m=$$(( $(TEST_MEMORY_SLOTS) + 0 )); \
  [ $$m -lt $$j ] && j=$$m; [ $$j -lt $$((2 * $(JOBS))) ] && j=$$((2 * $(JOBS))); echo $$j)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test test-sanitize test-thread fuzz-check run bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS) --timeout 600

run: build
	@scripts/run-demo.sh $(BUILD)

bench: build
	@$(BUILD)/tavrilo_bench

# Leaks are findings too; the suppression files list libraries outside the project only.
# The runtime of clang 16 and before takes a thread-local block that lands at 16 bytes past a
# page for one of glibc 2.19's and reads its bounds from the two words before it; its leak
# check at a program's exit then crashes ("Tracer caught signal 11"), so it is not asked to
# follow such blocks: since glibc 2.25 they are heap blocks the check sees anyway.
SANITIZE_BUILD ?= build-sanitize
SANITIZERS := $(CURDIR)/tools/sanitizers
SANITIZE_ENV := \
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=suppressions=$(SANITIZERS)/ubsan.supp:print_stacktrace=1:halt_on_error=1

# Its own folder, so the two builds never share objects; the demo maker runs sanitized during the build.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
	  -DTAVRILO_SANITIZE=ON $(CMAKE_FLAGS) > $(SANITIZE_BUILD).configure.log 2>&1 \
	  || (cat $(SANITIZE_BUILD).configure.log; exit 1)
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(TEST_JOBS) --timeout 600

# The tests of the threads beside the window's (the background save's writer, the ending signals,
# the raise channel's listener) under ThreadSanitizer, in a folder of their own: only the test
# programs that hold them are built, and only those tests run, with the build's check of itself
# (a program with a race on purpose must fail). A race, a lock taken in two orders or an unsafe
# call in a signal handler fails its test; the suppressions list libraries outside the project.
# Line tables are all a report needs, and cost less to build than full debugging information.
THREAD_BUILD ?= build-thread
THREAD_TARGETS := tests_app tests_platform tests_qt_rules tavrilo_race_probe
THREAD_TESTS := ^(BackgroundSave|EndingSignals|RaiseChannel)\.|^ThreadSanitizerFailsARace$$
THREAD_ENV := \
  TSAN_OPTIONS=suppressions=$(SANITIZERS)/tsan.supp:halt_on_error=1:second_deadlock_stack=1

test-thread: deps
	@cmake -S . -B $(THREAD_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" -DCMAKE_C_FLAGS_DEBUG="-gline-tables-only -O1" \
	  -DTAVRILO_THREAD_SANITIZE=ON $(CMAKE_FLAGS) > $(THREAD_BUILD).configure.log 2>&1 \
	  || (cat $(THREAD_BUILD).configure.log; exit 1)
	@cmake --build $(THREAD_BUILD) -j $(JOBS) --target $(THREAD_TARGETS)
	@$(THREAD_ENV) ctest --test-dir $(THREAD_BUILD) --output-on-failure -j $(TEST_JOBS) --timeout 600 \
	  -R '$(THREAD_TESTS)' --no-tests=error

# Each libFuzzer target (clang, -fsanitize=fuzzer,address,undefined) fuzzes FUZZ_SECONDS from
# its saved corpus, FUZZ_JOBS side by side, under the sanitized suite's options, leaks included.
# --check leaves fuzz/corpus/ as it is: what the runs find stays in FUZZ_BUILD. A crash, leak,
# timeout or failed property names its target and input and fails the step.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_JOBS ?= $(shell echo $$(( $(JOBS) > 2 ? $(JOBS) : 2 )))

fuzz-check: deps
	@$(SANITIZE_ENV) TAVRILO_FUZZ_BUILD=$(FUZZ_BUILD) TAVRILO_FUZZ_JOBS=$(FUZZ_JOBS) \
	  fuzz/run_fuzz.sh --check all $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) $(BUILD).configure.log $(SANITIZE_BUILD) $(SANITIZE_BUILD).configure.log \
	  $(THREAD_BUILD) $(THREAD_BUILD).configure.log $(FUZZ_BUILD)
