#include "PresetStore.h"
#include "TemporaryUserFolders.h"
#include "UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace Qt::Literals::StringLiterals;

TAVROPreset sample()
{
    ClavioState state;
    state.scaleName = "Dorian";
    state.rootSemitone = 2;
    state.chordMode = ChordMode::ninth;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    return {"0F8FAD5B-D9CB-469F-A165-70867728950E", "Warm Pad", state, false};
}

class PresetFile : public testing::Test {
protected:
    QString path(const char* name) const { return folders.root() + u'/' + QString::fromUtf8(name); }

    TemporaryUserFolders folders;
};

void expectSortedAtEveryLevel(const nlohmann::ordered_json& value)
{
    if (!value.is_object())
        return;
    std::vector<std::string> keys;
    for (const auto& [key, member] : value.items()) {
        keys.push_back(key);
        expectSortedAtEveryLevel(member);
    }
    EXPECT_TRUE(std::ranges::is_sorted(keys)) << value.dump();
}

TEST_F(PresetFile, IsWrittenOneMemberPerLineSortedByKey)
{
    ASSERT_EQ(PresetStore::write(sample(), path("warm.tvp")), std::nullopt);
    const QByteArray text = TemporaryUserFolders::readFile(path("warm.tvp"));

    EXPECT_TRUE(text.startsWith("{\n  \"id\": ")) << text.constData();
    EXPECT_LT(text.indexOf("\"isBuiltIn\""), text.indexOf("\"name\""));
    const auto file = nlohmann::ordered_json::parse(text.toStdString());
    expectSortedAtEveryLevel(file);
    const auto memberLines
        = std::ranges::count_if(text.split('\n'), [](const QByteArray& line) { return line.contains("\": "); });
    EXPECT_EQ(memberLines, 4 + 18) << "one member per line, the state's included";
}

TEST_F(PresetFile, ReadsBackAsACustomPreset)
{
    TAVROPreset builtIn = sample();
    builtIn.isBuiltIn = true;
    ASSERT_EQ(PresetStore::write(builtIn, path("built-in.tvp")), std::nullopt);
    EXPECT_EQ(PresetStore::read(path("built-in.tvp")), (PresetFileReadResult{sample(), std::nullopt}));
}

TEST_F(PresetFile, ReplacesAnEarlierFile)
{
    TemporaryUserFolders::writeFile(path("warm.tvp"), "an earlier, longer file that is not a preset at all");
    ASSERT_EQ(PresetStore::write(sample(), path("warm.tvp")), std::nullopt);
    EXPECT_EQ(PresetStore::read(path("warm.tvp")).preset, sample());
}

TEST_F(PresetFile, AFailedWriteLeavesTheEarlierFileIntact)
{
    const QString folder = folders.root() + u"/presets"_s;
    const QString file = folder + u"/warm.tvp"_s;
    TemporaryUserFolders::writeFile(file, "earlier");
    // Writable by anyone, so only the folder stands in the way: writing the
    // file in place would succeed and lose it on a failure half way.
    QFile::setPermissions(file,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                              | QFile::WriteOther);
    std::optional<PresetFileError> error;
    {
        UnwritableFolder unwritable(folder);
        if (!unwritable.isUnwritable())
            GTEST_SKIP() << "cannot give up root rights";
        error = PresetStore::write(sample(), file);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, PresetFileError::Code::cannotWrite);
    EXPECT_FALSE(error->message.isEmpty());
    EXPECT_EQ(TemporaryUserFolders::readFile(file), "earlier");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"warm.tvp"_s});
}

TEST_F(PresetFile, ThatIsMissingCannotBeRead)
{
    const PresetFileReadResult result = PresetStore::read(path("missing.tvp"));
    EXPECT_FALSE(result.preset.has_value());
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->code, PresetFileError::Code::cannotRead);
}

std::vector<std::string> fixtures(const char* kind)
{
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TAVRO_STORAGE_FIXTURES) / "presets" / kind))
        files.push_back(entry.path().string());
    std::ranges::sort(files);
    return files;
}

std::string fixtureName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = std::filesystem::path(info.param).stem().string();
    std::ranges::replace(name, '-', '_');
    return name;
}

class GoodPresetFile : public testing::TestWithParam<std::string> { };

TEST_P(GoodPresetFile, LoadsAsACustomPresetWithItsOwnId)
{
    const PresetFileReadResult result = PresetStore::read(QString::fromStdString(GetParam()));
    ASSERT_TRUE(result.preset.has_value()) << result.error->message.toStdString();
    EXPECT_EQ(result.preset->id, std::filesystem::path(GetParam()).stem().string());
    EXPECT_FALSE(result.preset->isBuiltIn);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoodPresetFile, testing::ValuesIn(fixtures("good")), fixtureName);

class BadPresetFile : public testing::TestWithParam<std::string> { };

TEST_P(BadPresetFile, IsNotAPreset)
{
    const PresetFileReadResult result = PresetStore::read(QString::fromStdString(GetParam()));
    EXPECT_FALSE(result.preset.has_value());
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->code, PresetFileError::Code::notAPreset);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadPresetFile, testing::ValuesIn(fixtures("bad")), fixtureName);

TEST(PresetFileType, IsTheOneThePackageDeclares)
{
    QFile declaration(QStringLiteral(TAVRO_PACKAGING_FOLDER "/org.tavro.TAVRO.xml"));
    ASSERT_TRUE(declaration.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&declaration);
    QString type;
    QStringList globs;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value(u"type"_s).toString();
        else if (xml.name() == u"glob")
            globs << xml.attributes().value(u"pattern"_s).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, PresetStore::fileType().mimeType);
    EXPECT_EQ(globs, QStringList{u"*."_s + PresetStore::fileType().suffix});
}

} // namespace
