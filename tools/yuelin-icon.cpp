// Draws the program's icon at one size into a PNG file: yuelin-icon SIZE FILE.
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "app/Icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: yuelin-icon SIZE FILE\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "yuelin-icon: size must be 8 to 1024\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!PaintIcon(size).save(file, "PNG")) {
        std::fprintf(stderr, "yuelin-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
