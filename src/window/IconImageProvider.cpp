#include "window/IconImageProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int defaultSide = 48;
const QByteArray drawnColour = QByteArrayLiteral("#ffffff");

} // namespace

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QString IconImageProvider::iconPath(const QString& name)
{
    return QStringLiteral(":/qt/qml/TAVRO/icons/%1.svg").arg(name);
}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const auto name = id.section(QLatin1Char('/'), 0, 0);
    const auto colour = id.section(QLatin1Char('/'), 1, 1);

    QFile file(iconPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto svg = file.readAll();
    if (colour.size() == 6)
        svg.replace(drawnColour, "#" + colour.toLatin1());

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const QSize side(requestedSize.width() > 0 ? requestedSize.width() : defaultSide,
                     requestedSize.height() > 0 ? requestedSize.height() : defaultSide);
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
