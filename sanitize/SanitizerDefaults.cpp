// The sanitizers' default options, read by their runtimes at start-up: stop
// at the first report of any kind with a failing exit status, and check for
// leaks at exit against the project's suppressions of the toolkit's own
// lifetime allocations. An ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS in the
// environment still overrides single options.

#define YUELIN_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

YUELIN_SANITIZER_HOOK __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:"
           "check_initialization_order=1:detect_odr_violation=2";
}

YUELIN_SANITIZER_HOOK __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

YUELIN_SANITIZER_HOOK __lsan_default_options() {
    return "suppressions=" YUELIN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
