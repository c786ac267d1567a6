#include "window/ShadowImageProvider.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a running-sum box blur over rows (or columns, by stride).
void boxBlur(std::vector<float>& values, int count, int lines, int step, int lineStep, int radius)
{
    std::vector<float> line(static_cast<std::size_t>(count));
    const float window = static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        const int base = l * lineStep;
        for (int i = 0; i < count; ++i)
            line[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(base + i * step)];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < count) ? line[static_cast<std::size_t>(i)] : 0.0f;
        for (int i = 0; i < count; ++i) {
            values[static_cast<std::size_t>(base + i * step)] = sum / window;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= line[static_cast<std::size_t>(leaving)];
            if (entering < count)
                sum += line[static_cast<std::size_t>(entering)];
        }
    }
}

QColor parseColour(const QString& text)
{
    bool ok = false;
    const auto value = text.toUInt(&ok, 16);
    if (!ok || text.size() != 8)
        return Qt::black;
    return QColor::fromRgb((value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

} // namespace

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

int ShadowImageProvider::margin(int blurRadius)
{
    return static_cast<int>(std::ceil(blurRadius * 1.5)) + 1;
}

QImage ShadowImageProvider::render(QSize core, qreal cornerRadius, int blurRadius, const QColor& colour)
{
    const int edge = margin(blurRadius);
    const QSize full = core + QSize(2 * edge, 2 * edge);

    QImage mask(full, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(edge, edge, core.width(), core.height()), cornerRadius, cornerRadius);
        painter.fillPath(path, Qt::black);
    }

    const int width = full.width();
    const int height = full.height();
    std::vector<float> alpha(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const auto* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y * width + x)] = row[x] / 255.0f;
    }
    // Three box passes of width 2b+1 approach a Gaussian of variance
    // 3((2b+1)^2 - 1)/12; its sigma is half the blur radius.
    const double sigma = blurRadius / 2.0;
    const int box = std::max(1, static_cast<int>(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, 1, width, box);
        boxBlur(alpha, height, width, width, 1, box);
    }

    QImage image(full, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = std::clamp(alpha[static_cast<std::size_t>(y * width + x)], 0.0f, 1.0f) * colour.alphaF();
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), static_cast<int>(a * 255.0f + 0.5f)));
        }
    }
    return image;
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const auto parts = id.split(QLatin1Char('/'));
    if (parts.size() != 4)
        return {};
    const auto dimensions = parts[0].split(QLatin1Char('x'));
    if (dimensions.size() != 2)
        return {};
    const QSize core(dimensions[0].toInt(), dimensions[1].toInt());
    const int blurRadius = std::max(0, parts[2].toInt());
    if (core.isEmpty())
        return {};
    auto image = render(core, parts[1].toDouble(), blurRadius, parseColour(parts[3]));
    if (size)
        *size = image.size();
    return image;
}
