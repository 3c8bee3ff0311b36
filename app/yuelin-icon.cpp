// Draws the program's icon into a file: yuelin-icon SIZE FILE writes a PNG of
// SIZE pixels, yuelin-icon svg FILE the scalable SVG.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: yuelin-icon SIZE|svg FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (std::strcmp(argv[1], "svg") == 0) {
        QFile svg(file);
        const QByteArray text = IconSvg().toUtf8();
        if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size()) {
            std::fprintf(stderr, "yuelin-icon: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "yuelin-icon: size must be 8 to 1024, or svg\n");
        return 2;
    }
    if (!PaintIcon(size).save(file, "PNG")) {
        std::fprintf(stderr, "yuelin-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
