#include "window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace Translations {
namespace {

const QString catalogFolder = QStringLiteral(":/i18n");
const QString catalogName = QStringLiteral("tavro");

std::unique_ptr<QTranslator> tavroCatalogFor(const QLocale& language)
{
    auto catalog = std::make_unique<QTranslator>();
    // The language's own catalog, or that of a language the session names
    // after it; else English.
    if (catalog->load(language, catalogName, QStringLiteral("_"), catalogFolder) ||
        catalog->load(catalogName + QStringLiteral("_en"), catalogFolder))
        return catalog;
    return nullptr;
}

} // namespace

std::vector<std::unique_ptr<QTranslator>> catalogsFor(const QLocale& language)
{
    std::vector<std::unique_ptr<QTranslator>> catalogs;
    auto tavro = tavroCatalogFor(language);
    if (!tavro)
        return catalogs;
    // Qt's texts in the language TAVRO reads in, not in the session's when
    // TAVRO has no catalog for that.
    const QLocale chosen(tavro->language());
    catalogs.push_back(std::move(tavro));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(chosen, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        catalogs.push_back(std::move(qt));
    return catalogs;
}

void install(QCoreApplication& application)
{
    for (auto& catalog : catalogsFor(QLocale::system())) {
        QCoreApplication::installTranslator(catalog.get());
        catalog.release()->setParent(&application);
    }
}

} // namespace Translations
