# The two commands of the README. Both install what is missing first.
#   make play   build and start the desktop game
#   make test   build, then every test suite, then the same again under the
#               sanitizers, then the core's suites built for WebAssembly, then the
#               web game's tests in headless Chromium, then short runs of the random
#               player and of every fuzz target
#   make wasm   the WebAssembly driver (build-wasm/bin/brawnelle-driver.wasm)
#   make web    the game for the browser in build-web/, served on PORT (8080) of
#               HOST (127.0.0.1; HOST=0.0.0.0 lets a phone on the network in)
#   make web-dist  the same in build-web-dist/ for any static host, with gzip and
#               brotli copies beside its texts (platform/web/nginx serves it)
#   make fuzz   the fuzz targets, each for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600)
#   make report the designer's report, build/report/index.html (docs/balance.md)
BUILD := build
# A test that hangs (a reader looping on a damaged file) fails instead of
# stalling the run.
CTEST := ctest --output-on-failure --timeout 1200
ASAN_BUILD := build-asan
WASM_BUILD := build-wasm
# The browser's module is built for size (the download a phone waits for).
WEB_WASM_BUILD := build-wasm-web
WEB := build-web
WEB_DIST := build-web-dist
PORT ?= 8080
HOST ?= 127.0.0.1
JOBS ?= $(shell nproc)

.PHONY: play test deps build wasm-deps wasm-configure wasm web-deps web-build web web-dist web-test web-bench fuzz report

# The seeds the short random-player run plays (odd ones as a player only), each for
# MONKEY_EVENTS inputs.
MONKEY_SEEDS ?= 1-12
MONKEY_EVENTS ?= 5000
FUZZ_SECONDS ?= 60

deps:
	bash scripts/install-deps.sh

wasm-deps:
	bash scripts/install-deps.sh wasm

# The WebAssembly build reads the assets the normal build generated.
wasm-configure: wasm-deps
	cmake -S . -B $(WASM_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/Wasm32Wasi.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DBRAWNELLE_ASSET_DIR=$(abspath $(BUILD))/assets \
	  -DBRAWNELLE_NATIVE_DRIVER=$(abspath $(BUILD))/bin/brawnelle-driver

wasm: build wasm-configure
	cmake --build $(WASM_BUILD) -j $(JOBS) --target brawnelle-driver

web-deps:
	bash scripts/install-deps.sh web
	cd tests/web && (npm ci --no-audit --no-fund --loglevel=error || npm install --no-audit --no-fund --loglevel=error)

web-build: build web-deps
	cmake -S . -B $(WEB_WASM_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/Wasm32Wasi.cmake \
	  -DCMAKE_BUILD_TYPE=MinSizeRel -DBRAWNELLE_ASSET_DIR=$(abspath $(BUILD))/assets
	cmake --build $(WEB_WASM_BUILD) -j $(JOBS) --target brawnelle-web
	node platform/web/tools/build-web.mjs --wasm $(WEB_WASM_BUILD)/bin/brawnelle.wasm \
	  --assets $(BUILD)/assets --out $(WEB)

web: web-build
	HOST=$(HOST) PORT=$(PORT) node platform/web/tools/serve.mjs $(WEB)

web-dist: web-build
	node platform/web/tools/web-dist.mjs --from $(WEB) --out $(WEB_DIST)

# The browser tests: headless Chromium from Debian, driven by playwright-core.
web-test: web-build
	node --test tests/web/

web-bench: web-build
	node bench/web-bench.mjs

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/bin/brawnelle

# The sanitizer build reads the assets the normal build generated; the
# WebAssembly build also compares its driver's logs with the native driver's.
test: build wasm-configure
	$(CTEST) --test-dir $(BUILD) -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRAWNELLE_SANITIZE=ON \
	  -DBRAWNELLE_GENERATE_ASSETS=OFF -DBRAWNELLE_BENCH=OFF \
	  -DBRAWNELLE_ASSET_DIR=$(abspath $(BUILD))/assets
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(ASAN_BUILD) -j $(JOBS)
	cmake --build $(WASM_BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(WASM_BUILD) -j $(JOBS)
	$(MAKE) web-test
	node --test tests/balance/
	MONKEY_JOBS=$(JOBS) sh scripts/monkey.sh $(ASAN_BUILD)/bin/brawnelle-monkey $(MONKEY_EVENTS) $(MONKEY_SEEDS)
	FUZZ_JOBS=$(JOBS) sh scripts/fuzz.sh 20

# The balance grid (REPORT_FIGHTS fights a cell), the gallery and the text fit;
# REPORT_PREVIOUS=old.csv marks the cells whose win rate moved by more than chance.
REPORT_FIGHTS ?= 200
report: build
	BUILD=$(BUILD) OUT=$(BUILD)/report FIGHTS=$(REPORT_FIGHTS) JOBS=$(JOBS) PREVIOUS=$(REPORT_PREVIOUS) \
	  sh tools/report/make-report.sh

fuzz: deps
	FUZZ_JOBS=$(JOBS) sh scripts/fuzz.sh $(FUZZ_SECONDS)
