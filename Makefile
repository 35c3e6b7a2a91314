# The two commands a fresh machine needs:
#   make play   builds the game and serves it to a browser (prints the address)
#   make test   installs what is missing, builds with sanitizers and runs every test
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,ON)

.PHONY: play test setup build cli bench clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFR_SANITIZE=ON -DFR_WERROR=$(WERROR) >/dev/null
	@cmake --build build -j $(JOBS)

test: build
	@cd build && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The terminal player: type commands (tap NAME, dump, ...) on standard input.
cli: build
	@build/escape-cli

play: cli

bench: setup
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFR_BENCH=ON -DFR_TESTS=OFF >/dev/null
	@cmake --build build-release -j $(JOBS)
	@build-release/bench/fr_bench

clean:
	rm -rf build build-release build-web
