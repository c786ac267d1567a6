#include "storage/AutostartEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class AutostartEntryProgram : public testing::TestWithParam<QString> { };

TEST_P(AutostartEntryProgram, ReadsBackFromTheWrittenEntry)
{
    EXPECT_EQ(AutostartEntry::parse(AutostartEntry::text(GetParam())), (AutostartEntry{GetParam(), false}));
}

INSTANTIATE_TEST_SUITE_P(Table, AutostartEntryProgram,
                         testing::Values(u"/usr/bin/tavro"_s, u"/home/a b/My Apps/tavro"_s,
                                         u"/opt/we\"ird/$HOME/`x`/back\\slash/tavro"_s, u"/opt/100%/tavro"_s,
                                         u"/opt/tab\there/new\nline/tavro"_s, u"/opt/Müsik/tävro"_s));

struct ParseCase {
    const char* name;
    const char* text;
    AutostartEntry entry;
};

class AutostartEntryParse : public testing::TestWithParam<ParseCase> { };

TEST_P(AutostartEntryParse, FindsTheProgramAndWhetherTheUserSwitchedItOff)
{
    EXPECT_EQ(AutostartEntry::parse(GetParam().text), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutostartEntryParse,
    testing::Values(
        ParseCase{
            "PlainWithArguments", "[Desktop Entry]\nExec=/usr/bin/tavro --flag %U\n", {u"/usr/bin/tavro"_s, false}},
        ParseCase{"Quoted", "[Desktop Entry]\nExec=\"/a b/tavro\" %U\n", {u"/a b/tavro"_s, false}},
        ParseCase{"EscapedSpaceInQuotes", "[Desktop Entry]\nExec=\"/a\\sb/tavro\" -q\n", {u"/a b/tavro"_s, false}},
        ParseCase{"EscapedSpaceEndsTheProgram", "[Desktop Entry]\nExec=/a\\sb/tavro\n", {u"/a"_s, false}},
        ParseCase{"SpacedAroundEquals", "[Desktop Entry]\nExec = /usr/bin/tavro \n", {u"/usr/bin/tavro"_s, false}},
        ParseCase{"Hidden", "[Desktop Entry]\nExec=/usr/bin/tavro\nHidden=true\n", {u"/usr/bin/tavro"_s, true}},
        ParseCase{"NotHidden", "[Desktop Entry]\nExec=/usr/bin/tavro\nHidden=false\n", {u"/usr/bin/tavro"_s, false}},
        ParseCase{"SwitchedOffInGnome",
                  "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nExec=/usr/bin/tavro\n",
                  {u"/usr/bin/tavro"_s, true}},
        ParseCase{"SwitchedOnInGnome",
                  "[Desktop Entry]\nX-GNOME-Autostart-enabled=true\nExec=/usr/bin/tavro\n",
                  {u"/usr/bin/tavro"_s, false}},
        ParseCase{"OtherGroupsAndCommentsIgnored",
                  "# Exec=/commented\n[Desktop Entry]\nExec=/usr/bin/tavro\n[Desktop Action "
                  "Quit]\nExec=/other\nHidden=true\n",
                  {u"/usr/bin/tavro"_s, false}},
        ParseCase{"NoExec", "[Desktop Entry]\nName=TAVRO\n", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

} // namespace
