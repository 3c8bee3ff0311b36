# The two set-up commands: `make run` and `make test`. Both install what is
# missing from Debian, configure once and build only what changed.
BUILD ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: all bootstrap build run test bench verify package clean

all: build

bootstrap:
	@./scripts/bootstrap

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: bootstrap $(BUILD)/build.ninja
	@cmake --build $(BUILD)

# Opens the window; without a display, runs it under Xvfb and saves a screenshot.
run: build
	@if [ -n "$${DISPLAY:-}" ]; then ./$(BUILD)/app/yuelin; else ./scripts/screenshot $(BUILD); fi

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j 2

# Every benchmark program, a few repetitions each, medians reported.
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; \
	  $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done

# The fast calendar library against its straightforward forms, everywhere.
verify: build
	@./$(BUILD)/tests/calendar_verify

# The Debian package of both programs, the desktop entry and the icons:
# $(BUILD)/yuelin_<version>_<arch>.deb, for `apt-get install ./$(BUILD)/yuelin_*.deb`.
package: build
	@rm -f $(BUILD)/yuelin_*.deb
	@cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/yuelin_*.deb

clean:
	rm -rf $(BUILD)
