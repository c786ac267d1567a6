#pragma once

#include <QColor>
#include <QQuickImageProvider>

// Soft shadows and glows as images, so they look the same with the OpenGL
// and the software renderer, which has no shader effects:
// "image://shadow/<width>x<height>/<corner radius>/<blur radius>/<rrggbbaa>"
// is a rounded rectangle of that size, blurred by the radius and filled with
// the colour, with a margin of `margin(blur radius)` on every side. Shown as a
// BorderImage it stretches to any larger shape of the same corner radius.
class ShadowImageProvider : public QQuickImageProvider {
public:
    ShadowImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static int margin(int blurRadius);
    static QImage render(QSize core, qreal cornerRadius, int blurRadius, const QColor& colour);
};
