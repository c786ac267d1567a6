#include "controller/StartupValues.h"
#include "storage/AppPreferences.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* language;
    KeyboardLayoutKind layout;
};

class FirstStartWithoutAKeyboardMap : public testing::TestWithParam<LanguageCase> { };

// A native Wayland session without an X display: no map can be read, and the
// session's language picks the layout that is stored for later starts.
TEST_P(FirstStartWithoutAKeyboardMap, ChoosesTheLayoutOfTheSessionLanguage)
{
    const TemporaryUserFolders folders;
    PreferenceStore preferences;
    const StartupValues values(preferences, nullptr, QLocale(QString::fromLatin1(GetParam().language)));
    EXPECT_EQ(values.state.keyboardLayout, GetParam().layout);
    EXPECT_EQ(AppPreferences::loadStartKeyboardLayout(preferences), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstStartWithoutAKeyboardMap,
                         testing::Values(LanguageCase{"de", KeyboardLayoutKind::qwertz},
                                         LanguageCase{"de_AT", KeyboardLayoutKind::qwertz},
                                         LanguageCase{"de_CH", KeyboardLayoutKind::qwertz},
                                         LanguageCase{"en_US", KeyboardLayoutKind::qwerty},
                                         LanguageCase{"fr_FR", KeyboardLayoutKind::qwerty},
                                         LanguageCase{"C", KeyboardLayoutKind::qwerty}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
