# Front door. Every target first installs the Debian packages that are missing.
#   make run    build the program alone (no tests) and start it from workdir/
#   make test   build and run every test headless
#   make bench  release build, then the side-by-side benchmark
#   make fuzz   sanitizer build, then each fuzz target for a bounded time
#   make package  build, then the Debian package $(BUILD_DIR)/lexomander_<version>_amd64.deb
.PHONY: all deps configure build run test bench fuzz package cli clean

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Where `make run` starts the program: the list files and the database live here.
WORKDIR ?= workdir

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target lexomander
	@scripts/prepare-workdir $(WORKDIR)
	cd $(WORKDIR) && exec $(CURDIR)/$(BUILD_DIR)/src/ui/lexomander

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

bench:
	@scripts/install-deps --bench
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLEXO_BUILD_TESTS=OFF -DLEXO_BUILD_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@bench/run-bench build-release

fuzz:
	@scripts/install-deps --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLEXO_BUILD_TESTS=OFF -DLEXO_BUILD_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target lexo_fuzzers
	@fuzz/run-fuzz build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) build-release build-fuzz
