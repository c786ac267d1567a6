#include "window/WindowResources.h"

#include "window/IconImageProvider.h"
#include "window/ShadowImageProvider.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>

namespace WindowResources {

void install(QQmlEngine& engine)
{
    // Qt 6.4 does not search the resource prefix of qt_add_qml_module by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("icons"), new IconImageProvider);
    engine.addImageProvider(QStringLiteral("shadow"), new ShadowImageProvider);
}

// Qt's font database is shared by all threads; the first metrics of the
// window's font fill it and the font fallbacks.
std::jthread loadFonts()
{
    return std::jthread([] { QFontMetricsF(QGuiApplication::font()).height(); });
}

} // namespace WindowResources
