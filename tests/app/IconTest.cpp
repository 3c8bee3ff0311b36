// The scalable icon is the painted one: Debian's SVG renderer (the one the
// desktop draws icons with) gives the 256-pixel PNG's picture from it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/Icon.h"

namespace {

TEST(Icon, TheSvgDrawsWhatThePngShows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile svg(dir.filePath("icon.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(IconSvg().toUtf8());
    svg.close();
    const QString png = dir.filePath("icon.png");
    ASSERT_EQ(QProcess::execute("rsvg-convert", {"-w", "256", "-h", "256", "-o", png, svg.fileName()}), 0);

    const QImage drawn = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QImage painted = PaintIcon(256).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), painted.size());
    // Antialiased edges may differ by a shade; a shape moved or recoloured
    // differs over whole areas.
    int differing = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QColor a = drawn.pixelColor(x, y), b = painted.pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
            differing += d > 48;
        }
    EXPECT_LT(differing, 256 * 256 / 200) << "pixels that differ";
}

}  // namespace
