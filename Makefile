# The two commands a fresh machine needs:
#   make play   builds the game and serves it to a browser (prints the address)
#   make test   installs what is missing, builds with sanitizers and runs every test
JOBS ?= $(shell nproc)
WERROR ?= ON

.PHONY: play test setup build cli bench memory search clean web serve browsers e2e screenshots lighthouse size

setup:
	@scripts/setup

build: setup
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFR_SANITIZE=ON -DFR_WERROR=$(WERROR) >/dev/null
	@cmake --build build -j $(JOBS)

test: build
	@cd build && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory search
	@$(MAKE) --no-print-directory e2e

# Every state a finger can reach in each level, each proved able to reach the level's end:
# a release build (the search taps millions of times), the fourteen levels in parallel.
# Warnings are held to in the debug build; at -O3 this compiler also raises false alarms on
# string copies inside the standard library, so here the output shows only when the build
# fails.
search: setup
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFR_TESTS=OFF -DFR_WERROR=OFF >/dev/null
	@out=$$(cmake --build build-release -j $(JOBS) --target state-search 2>&1) || { echo "$$out" >&2; exit 1; }
	@build-release/state-search --all --jobs $(JOBS)

# The terminal player: type commands (tap NAME, dump, ...) on standard input.
cli: build
	@build/escape-cli

# ---- the browser build -----------------------------------------------------------------------
# Served on loopback by default; `make play HOST=0.0.0.0` lets a phone on the same network in.
PORT ?= 8000
HOST ?= 127.0.0.1
WEB_OUT := build/web
E2E := tests/e2e
# Debian's Emscripten runs its tools with Debian's node modules, whichever node comes first.
EMENV := NODE_PATH=/usr/share/nodejs

play: serve

web:
	@scripts/setup web
	@out=$$($(EMENV) emcmake cmake -S . -B build-web -G Ninja -DFR_TESTS=OFF 2>&1) || { echo "$$out" >&2; exit 1; }
	@$(EMENV) cmake --build build-web -j $(JOBS)

serve: web
	@python3 hosts/web/serve.py --dir $(WEB_OUT) --host $(HOST) --port $(PORT)

# From the lock file, and no browser download: playwright-core drives Debian's Chromium,
# puppeteer-core its Firefox ESR and selenium-webdriver its WebKitGTK; lighthouse audits.
$(E2E)/node_modules/.package-lock.json: $(E2E)/package-lock.json $(E2E)/package.json
	@scripts/setup web
	@cd $(E2E) && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error

# The engines the browser tests drive, from Debian: Chromium, Firefox ESR, WebKitGTK.
browsers:
	@scripts/setup browsers

e2e: web browsers $(E2E)/node_modules/.package-lock.json
	@python3 $(E2E)/serve_test.py
	@cd $(E2E) && node --test game.test.mjs firefox.test.mjs webkit.test.mjs

screenshots: web browsers $(E2E)/node_modules/.package-lock.json
	@cd $(E2E) && node screenshots.mjs

# Lighthouse's mobile audit (its phone on a slow 4G link, simulated) of the game as make play
# serves it, in Debian's Chromium: the performance score and the largest paint, median of three.
lighthouse: web browsers $(E2E)/node_modules/.package-lock.json
	@cd $(E2E) && node lighthouse.mjs 3

# What a phone downloads: each file as built and as the server sends it (the copies made by the
# build), brotli to a browser that takes it, gzip to one that takes only that.
size: web
	@cd $(WEB_OUT) && total=0; btotal=0; ztotal=0; \
	  for f in index.html fourteen_rooms.js fourteen_rooms.wasm; do \
	    raw=$$(wc -c < $$f); br=$$(wc -c < $$f.br); gz=$$(wc -c < $$f.gz); \
	    total=$$((total + raw)); btotal=$$((btotal + br)); ztotal=$$((ztotal + gz)); \
	    printf '%-22s %8d bytes %8d brotli %8d gzip\n' $$f $$raw $$br $$gz; \
	  done; printf '%-22s %8d bytes %8d brotli %8d gzip\n' total $$total $$btotal $$ztotal

RELEASE_TREE := cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFR_BENCH=ON -DFR_TESTS=OFF >/dev/null

bench: setup
	@$(RELEASE_TREE)
	@cmake --build build-release -j $(JOBS)
	@build-release/bench/fr_bench

# The heap in use and the peak resident size after every level's walkthrough, in one release process.
memory: setup
	@$(RELEASE_TREE)
	@cmake --build build-release -j $(JOBS) --target fr_memory
	@build-release/bench/fr_memory tests/walkthroughs/level*.txt

clean:
	rm -rf build build-release build-web
