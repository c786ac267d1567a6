#include "window/Translations.h"

#include <QCoreApplication>

namespace Translations {
namespace {

const QString catalogFolder = QStringLiteral(":/i18n");
const QString catalogName = QStringLiteral("tavro");

} // namespace

std::unique_ptr<QTranslator> catalogFor(const QLocale& language)
{
    auto catalog = std::make_unique<QTranslator>();
    // The language's own catalog, or that of a language the session names
    // after it; else English.
    if (catalog->load(language, catalogName, QStringLiteral("_"), catalogFolder) ||
        catalog->load(catalogName + QStringLiteral("_en"), catalogFolder))
        return catalog;
    return nullptr;
}

void install(QCoreApplication& application)
{
    auto catalog = catalogFor(QLocale::system());
    if (!catalog)
        return;
    QCoreApplication::installTranslator(catalog.get());
    catalog.release()->setParent(&application);
}

} // namespace Translations
