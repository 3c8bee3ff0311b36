# The two set-up commands: `make run` and `make test`. Both install what is
# missing from Debian, configure once and build only what changed.
BUILD ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release
# The whole project again under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
                  -DYUELIN_SANITIZE=ON -DYUELIN_BENCH=OFF
# The calendar library, the command line and the holiday files' loader under
# libFuzzer (clang); `make fuzz`, `make fuzz-cli` and `make fuzz-holidays` run
# them this long.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: all bootstrap build run test test-plain test-sanitize test-fuzz sanitize-build fuzz-build fuzz fuzz-cli fuzz-holidays bench verify package clean FORCE

all: build

bootstrap:
	@./scripts/bootstrap

# Each build folder is configured again, from a fresh cache, when its flags
# change (so a flag left out is gone too): a stamp holds the flags it was last
# configured with, rewritten only when they differ.
export YUELIN_CMAKE_FLAGS := $(CMAKE_FLAGS)
export YUELIN_SANITIZE_FLAGS := $(SANITIZE_FLAGS)
define flags-stamp
	@mkdir -p $(@D)
	@printf '%s\n' "$$$(1)" | cmp -s - $@ 2>/dev/null || printf '%s\n' "$$$(1)" > $@
endef

$(BUILD)/cmake-flags: FORCE
	$(call flags-stamp,YUELIN_CMAKE_FLAGS)

$(BUILD)/build.ninja: $(BUILD)/cmake-flags
	cmake --fresh -S . -B $(BUILD) $(CMAKE_FLAGS)

build: bootstrap $(BUILD)/build.ninja
	@cmake --build $(BUILD)

# Opens the window; without a display, runs it under Xvfb and saves a screenshot,
# one per language: `make run LANG=en_US.UTF-8` (or zh_CN.UTF-8, zh_TW.UTF-8)
# opens the window in that language and names its screenshot after it.
# Builds only the window and what it links (and the screenshot's grabber), not
# the tests and benchmarks.
run: export LANG := $(LANG)
run: bootstrap $(BUILD)/build.ninja
	@if [ -n "$${DISPLAY:-}" ]; then cmake --build $(BUILD) --target yuelin && ./$(BUILD)/app/yuelin; \
	else cmake --build $(BUILD) --target yuelin grab-screen && ./scripts/screenshot $(BUILD); fi

# Every test in the plain build, then every test again under the sanitizers
# (less the long comparisons of the library's fast forms), then a short
# fuzzing run of the library, one of the command line and one of the holiday
# files' loader; one after the other, each on both cores.
test: build
	@$(MAKE) --no-print-directory test-plain
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-fuzz

test-plain: build
	@ctest --test-dir $(BUILD) --output-on-failure -j 2

$(SANITIZE_BUILD)/cmake-flags: FORCE
	$(call flags-stamp,YUELIN_SANITIZE_FLAGS)

$(SANITIZE_BUILD)/build.ninja: $(SANITIZE_BUILD)/cmake-flags
	cmake --fresh -S . -B $(SANITIZE_BUILD) $(SANITIZE_FLAGS)

sanitize-build: bootstrap $(SANITIZE_BUILD)/build.ninja
	@cmake --build $(SANITIZE_BUILD)

test-sanitize: sanitize-build
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j 2

$(FUZZ_BUILD)/build.ninja:
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++

fuzz-build: bootstrap $(FUZZ_BUILD)/build.ninja
	@cmake --build $(FUZZ_BUILD)

test-fuzz: fuzz-build
	@ctest --test-dir $(FUZZ_BUILD) --output-on-failure

# A long fuzzing run; new inputs go to $(FUZZ_BUILD)/corpus, a failing one to
# $(FUZZ_BUILD)/artifacts.
fuzz: fuzz-build
	./$(FUZZ_BUILD)/calendar_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=64 \
	  -artifact_prefix=$(FUZZ_BUILD)/artifacts/ -print_final_stats=1 $(FUZZ_BUILD)/corpus fuzz/corpus

# The same for RunCli: new inputs go to $(FUZZ_BUILD)/cli-corpus, a failing one
# to $(FUZZ_BUILD)/artifacts/cli-*.
fuzz-cli: fuzz-build
	./$(FUZZ_BUILD)/cli_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=256 -dict=fuzz/cli.dict \
	  -artifact_prefix=$(FUZZ_BUILD)/artifacts/cli- -print_final_stats=1 $(FUZZ_BUILD)/cli-corpus fuzz/cli-corpus

# The same for the holiday files' loader: new inputs go to
# $(FUZZ_BUILD)/holiday-corpus, a failing one to $(FUZZ_BUILD)/artifacts/holiday-*.
fuzz-holidays: fuzz-build
	./$(FUZZ_BUILD)/holiday_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=4096 \
	  -dict=fuzz/holiday.dict -artifact_prefix=$(FUZZ_BUILD)/artifacts/holiday- -print_final_stats=1 \
	  $(FUZZ_BUILD)/holiday-corpus fuzz/holiday-corpus

# Every benchmark program, a few repetitions each, medians reported.
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; \
	  $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done

# The fast calendar library against its straightforward forms, everywhere.
verify: build
	@./$(BUILD)/tests/calendar_verify

# The Debian package of both programs, the desktop entry, the metadata, the
# icons and the manual pages: $(BUILD)/yuelin_<version>_<arch>.deb, for
# `apt-get install ./$(BUILD)/yuelin_*.deb`. Debian's lintian checks it: any
# error fails the target, warnings are shown.
package: build
	@rm -f $(BUILD)/yuelin_*.deb
	@cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/yuelin_*.deb
	@lintian --fail-on error --info $(BUILD)/yuelin_*.deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
