#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

class QCoreApplication;

// The text catalogs built into the program, English and German. The one that
// fits the language asked for is chosen (de, de_AT and de_CH read German);
// English where neither fits, so that a window never mixes two languages.
// Qt's own catalog of the chosen language comes with it, where it is
// installed, for the buttons of Qt's dialogs.
namespace Translations {

// TAVRO's catalog first; empty only when the program was built without its
// catalogs.
std::vector<std::unique_ptr<QTranslator>> catalogsFor(const QLocale& language);
// The session language's catalogs, installed on the application, which owns
// them from then on; before the first text is fetched, which keeps the
// language it was fetched in.
void install(QCoreApplication& application);

} // namespace Translations
