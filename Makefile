# make test: install what is missing, build, run every test.  make run: start on the demo folder.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# A compiler cache, when installed, makes rebuilds of several work trees cheap.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
endif

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

run: build
	@scripts/run-demo.sh $(BUILD)

bench: build
	@$(BUILD)/tavrilo_bench

clean:
	@rm -rf $(BUILD) $(BUILD).configure.log
