# Thin wrappers over scripts/setup, CMake and CTest.
SANITIZE ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_ARGS := -DCOURSE_SANITIZE=ON
# Qt's own offscreen plugin frees with free() what it allocated with new (reported at start-up).
TEST_ENV := ASAN_OPTIONS=alloc_dealloc_mismatch=0
else
BUILD := build
CMAKE_ARGS :=
endif

.PHONY: run test bench build clean

build:
	scripts/setup $(BUILD) $(CMAKE_ARGS)

run: build
	./$(BUILD)/algebra-course

test: build
	cd $(BUILD) && $(TEST_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	scripts/setup build-bench -DCOURSE_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	./build-bench/bench/course_bench

clean:
	rm -rf build build-sanitize build-bench
