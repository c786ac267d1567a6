#pragma once

#include <QQuickImageProvider>

// Serves the window's SVG icons in any colour: "image://icons/<name>/<rrggbb>".
// The icons are drawn in white; the colour replaces that white before the SVG
// is rendered, so tinting needs no shader and works with every renderer.
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QString iconPath(const QString& name);
};
