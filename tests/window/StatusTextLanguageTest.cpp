#include "input/GlobalKeyboardController.h"
#include "JackServerCheck.h"
#include "ManualScheduler.h"
#include "midi/MidiOutputManager.h"
#include "midi/backends/jack/JackMidiBackend.h"
#include "midi/backends/null/NullMidiBackend.h"
#include "engine/KeyboardLayoutKind.h"
#include "engine/ScaleEngine.h"
#include "window/PerformanceChoices.h"
#include "window/Translations.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The catalogs of one language, installed while the value lives.
class InstalledCatalogs {
public:
    explicit InstalledCatalogs(const QLocale& language)
        : catalogs_(Translations::catalogsFor(language))
    {
        for (const auto& catalog : catalogs_)
            QCoreApplication::installTranslator(catalog.get());
    }
    ~InstalledCatalogs()
    {
        for (const auto& catalog : catalogs_)
            QCoreApplication::removeTranslator(catalog.get());
    }
    InstalledCatalogs(const InstalledCatalogs&) = delete;
    InstalledCatalogs& operator=(const InstalledCatalogs&) = delete;

    bool isLoaded() const { return !catalogs_.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> catalogs_;
};

// A hook that never connects: Global Play stays off.
class IdleHook : public GlobalKeyboardHook {
public:
    std::optional<Error> start(EventHandler) override { return Error::noConnection; }
    void stop() override { }
    bool isRunning() const override { return false; }
    std::optional<Error> capture(const std::set<KeyCombination>&) override { return Error::noConnection; }
};

} // namespace

// The status lines read in the session's language, German ones and English
// ones alike, and Qt's dialogs with them, never half in one and half in the
// other; a language with no catalog of its own reads English.
class StatusTextLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TAVRO_REQUIRE_JACK_SERVER(); }
    void statusLinesReadInTheSessionLanguage_data();
    void statusLinesReadInTheSessionLanguage();
    void choicesReadInTheSessionLanguage_data();
    void choicesReadInTheSessionLanguage();
    void everyScaleHasAGermanName();
};

void StatusTextLanguageTest::statusLinesReadInTheSessionLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("panic");
    QTest::addColumn<QString>("noMidiSystem");
    QTest::addColumn<QString>("globalPlayOff");
    QTest::addColumn<QString>("dialogCancel");
    const QStringList english{"Virtual output active", "Panic sent", "No MIDI system found", "Global Play off",
                              "Cancel"};
    const QStringList german{"Virtueller Ausgang aktiv", "Panic gesendet", "Kein MIDI System gefunden",
                             "Global Play aus", "Abbrechen"};
    for (const auto& [language, texts] : {std::pair{"en_US", english}, std::pair{"en_GB", english},
                                          std::pair{"de_DE", german}, std::pair{"de_AT", german},
                                          std::pair{"de_CH", german}, std::pair{"fr_FR", english},
                                          std::pair{"C", english}})
        QTest::newRow(language) << QString::fromLatin1(language) << texts[0] << texts[1] << texts[2] << texts[3]
                                << texts[4];
}

void StatusTextLanguageTest::statusLinesReadInTheSessionLanguage()
{
    QFETCH(QString, language);
    const InstalledCatalogs catalogs{QLocale(language)};
    QVERIFY(catalogs.isLoaded());
    ManualScheduler scheduler;

    MidiOutputManager jack(std::make_unique<JackMidiBackend>(), scheduler);
    QTEST(jack.statusText(), "active");
    jack.sendAllNotesOff();
    QTEST(jack.statusText(), "panic");
    const MidiOutputManager none(std::make_unique<NullMidiBackend>(), scheduler);
    QTEST(none.statusText(), "noMidiSystem");
    const GlobalKeyboardController globalPlay(std::make_unique<IdleHook>());
    QTEST(globalPlay.statusText(), "globalPlayOff");
    // The buttons of Qt's own dialogs, such as the preset file dialog.
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "dialogCancel");
}

// The menus' choices too: a scale, a keyboard layout and the chord shape
// read in the session's language, while the value a preset stores stays.
void StatusTextLanguageTest::choicesReadInTheSessionLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("qwertz");
    QTest::addColumn<QString>("triad");
    QTest::newRow("en_US") << "en_US" << "Major" << "QWERTZ (German)" << "Triad";
    QTest::newRow("de_DE") << "de_DE" << "Dur" << "QWERTZ (Deutsch)" << "Dreiklang";
}

void StatusTextLanguageTest::choicesReadInTheSessionLanguage()
{
    QFETCH(QString, language);
    const InstalledCatalogs catalogs{QLocale(language)};
    QVERIFY(catalogs.isLoaded());
    const auto shownFor = [](const QVariantList& entries, const QString& value) {
        for (const auto& entry : entries)
            if (entry.toMap().value("value").toString() == value)
                return entry.toMap().value("text").toString();
        return QString();
    };
    QTEST(shownFor(PerformanceChoices::scales(), "Major"), "major");
    QTEST(shownFor(PerformanceChoices::keyboardLayouts(),
                   QString::fromStdString(std::string(KeyboardLayoutKinds::rawValue(KeyboardLayoutKind::qwertz)))),
          "qwertz");
    QTEST(PerformanceChoices::chordShapeName(0), "triad");
}

// A scale added to the engine without a name in the catalogs would read
// English in a German window.
void StatusTextLanguageTest::everyScaleHasAGermanName()
{
    const InstalledCatalogs catalogs{QLocale("de_DE")};
    QVERIFY(catalogs.isLoaded());
    const QVariantList shown = PerformanceChoices::scales();
    QCOMPARE(shown.size(), static_cast<qsizetype>(ScaleEngine::scales().size()));
    for (const auto& entry : shown) {
        const auto choice = entry.toMap();
        QVERIFY2(choice.value("text") != choice.value("value"), qPrintable(choice.value("value").toString()));
    }
}

QTEST_GUILESS_MAIN(StatusTextLanguageTest)

#include "StatusTextLanguageTest.moc"
