# make run  — install what is needed, build, start the program on the default data folder
# make test — install what is needed, build, run every test
# make screenshots — pictures of every page in two form styles, in SCREENSHOT_DIR
# make fuzz — run every fuzz target for FUZZ_SECONDS each (FUZZ_TARGETS="a b" picks some)
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
SCREENSHOT_DIR ?= screenshots
SCREENSHOT_STYLES ?=

.PHONY: run test build deps install clean fuzz screenshots

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-organizer $(BUILD_DIR)/src/app/organizer $(ARGS)

test: build
	@scripts/run-tests $(BUILD_DIR)

screenshots: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target page_screenshots
	@scripts/take-screenshots $(BUILD_DIR) $(SCREENSHOT_DIR) $(SCREENSHOT_STYLES)

install: build
	cmake --install $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

fuzz: deps
	@scripts/run-fuzzers $(FUZZ_SECONDS) $(FUZZ_TARGETS)
