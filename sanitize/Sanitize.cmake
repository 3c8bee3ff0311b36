# The sanitizer build (YUELIN_SANITIZE): every target of the project under
# AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer.
# Any report ends the program with a failure, so a test that provokes one
# fails. The options and the leak suppressions are compiled into every
# program (SanitizerDefaults.cpp), so the tests' discovery at build time, ctest
# and a program started by hand all run under the same rules.
# GCC leaves float-cast-overflow (a floating value beyond the integer it is
# converted to) out of "undefined"; clang, which builds the fuzzer, has it in.
set(YUELIN_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${YUELIN_SANITIZE_FLAGS})
add_link_options(-fsanitize=address,undefined,float-cast-overflow)

add_library(yuelin_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
target_compile_definitions(yuelin_sanitizer_defaults
  PRIVATE YUELIN_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
# Every target made from here on links the defaults in.
link_libraries(yuelin_sanitizer_defaults)
