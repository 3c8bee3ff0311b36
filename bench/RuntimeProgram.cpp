// A program that only loads the C++ runtime: a std::string, printed. Its cost
// over the empty program is what linking libstdc++ adds to any C++ tool.
#include <cstdio>
#include <string>

int main(int argc, char**) {
    const std::string text(static_cast<std::size_t>(argc), '.');  // not foldable at compile time
    std::puts(text.c_str());
}
