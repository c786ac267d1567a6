#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

class QCoreApplication;

// The text catalogs built into the program, English and German. The one that
// fits the language asked for is chosen (de, de_AT and de_CH read German);
// English where neither fits, so that a window never mixes two languages.
namespace Translations {

// Nothing only when the program was built without its catalogs.
std::unique_ptr<QTranslator> catalogFor(const QLocale& language);
// The session language's catalog, installed on the application, which owns
// it from then on; before the first text is fetched, which keeps the
// language it was fetched in.
void install(QCoreApplication& application);

} // namespace Translations
