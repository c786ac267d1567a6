#include "window/ShadowImageProvider.h"

#include <gtest/gtest.h>

namespace {

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(Shadow, FadesEvenlyOutwardFromTheShape)
{
    const QSize core(12, 12);
    const int blurRadius = 14;
    const auto image = ShadowImageProvider::render(core, 5, blurRadius, QColor(0, 255, 0, 200));
    const int edge = ShadowImageProvider::margin(blurRadius);
    ASSERT_EQ(image.size(), core + QSize(2 * edge, 2 * edge));

    const int middle = image.height() / 2;
    // Symmetric left and right, top and bottom.
    for (int x = 0; x < edge; ++x) {
        EXPECT_EQ(alphaAt(image, x, middle), alphaAt(image, image.width() - 1 - x, middle)) << x;
        EXPECT_EQ(alphaAt(image, middle, x), alphaAt(image, middle, image.height() - 1 - x)) << x;
    }
    // Falling from the shape's edge to nothing at the image's edge.
    for (int x = 1; x <= edge; ++x)
        EXPECT_LE(alphaAt(image, x - 1, middle), alphaAt(image, x, middle)) << x;
    EXPECT_LT(alphaAt(image, 0, middle), 8);
    EXPECT_GT(alphaAt(image, edge, middle), 40);
    EXPECT_LE(alphaAt(image, middle, middle), 200);
}

} // namespace
