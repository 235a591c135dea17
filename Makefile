# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a new user needs: `make play` and `make test`.
BUILD      ?= build
RELEASE_BUILD ?= build-release
DEB_BUILD  ?= build-deb
WEB_BUILD  ?= build-web
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Where `make install` puts the game; DESTDIR, if given, is put before it (for staging a package).
PREFIX     ?= /usr/local
ifeq ($(CI),true)
CMAKE_FLAGS += -DLL_WERROR=ON
endif

.PHONY: setup setup-web configure build play test release sanitize bench format format-check tidy install uninstall deb clean web

# The desktop's packages; the browser's build (make web) and ./test.sh take the rest.
setup:
	@bash scripts/setup.sh --desktop

setup-web:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/laserline $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The configuration a packager builds (Release, -O3), with its suite: it must compile and pass
# as the everyday build does.
release: setup
	@cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLL_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)
	@cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer; leaks inside
# system libraries (D-Bus, the GL drivers) are suppressed by tests/lsan.supp.
sanitize: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DLL_SANITIZE=ON -DLL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The programs of bench/, then a window's cost: the CPU a frame beside SuperTux's title screen
# and the resident memory of MEMORY_MINUTES of play (scripts/compare-frame-cpu.sh,
# scripts/measure-memory.sh; both under Xvfb).
MEMORY_MINUTES ?= 10
bench: build
	./$(BUILD)/bench/engine_bench
	./$(BUILD)/bench/game_bench
	./$(BUILD)/bench/arena_bench
	./$(BUILD)/bench/autoplay_bench
	BUILD=$(BUILD) bash scripts/compare-frame-cpu.sh
	BUILD=$(BUILD) bash scripts/measure-memory.sh $(MEMORY_MINUTES)

# The browser's build (WebAssembly, Debian's emscripten): the page is $(WEB_BUILD)/app/.
web: setup-web
	@JOBS=$(JOBS) bash scripts/build-web.sh $(WEB_BUILD)

# The house style: `make format` rewrites the sources with .clang-format, `make format-check`
# fails on any file it would change, `make tidy` runs clang-tidy on what the last commit touched
# (TIDY_SINCE=COMMIT for a longer change, TIDY_SINCE=--all for everything).
TIDY_SINCE ?=
format:
	@bash scripts/format.sh

format-check:
	@bash scripts/format.sh --check

tidy: configure
	@BUILD=$(BUILD) bash scripts/tidy.sh $(TIDY_SINCE)

# The list of what was laid out is kept beside the build's own manifest, which the tests' installs
# of the same build write over.
install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)
	@cp $(BUILD)/install_manifest.txt $(BUILD)/installed-by-make.txt

# Removes exactly what the last `make install` laid out, and the game's own folders once empty
# (cmake/Uninstall.cmake); the player's saves, cache and logs are the player's (README).
uninstall:
	@cmake -DMANIFEST=$(BUILD)/installed-by-make.txt -P $(BUILD)/uninstall.cmake
	@rm -f $(BUILD)/installed-by-make.txt

# A Debian package of the Release build, installed under /usr (cmake/Package.cmake), in $(DEB_BUILD)/.
deb: setup
	@cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLL_BUILD_TESTS=OFF -DLL_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	@cmake --build $(DEB_BUILD) -j $(JOBS)
	@cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/laserline_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(DEB_BUILD) $(WEB_BUILD)
