#include "NamedPipe.h"
#include "storage/PresetStore.h"
#include "TemporaryUserFolders.h"
#include "UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

TAVROPreset sample()
{
    ClavioState state;
    state.scaleName = "Dorian";
    state.rootSemitone = 2;
    state.chordMode = ChordMode::ninth;
    state.keyboardLayout = KeyboardLayoutKind::qwerty;
    state.melodyChannel = 3;
    state.program = 48;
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
    EXPECT_EQ(memberLines, 4 + 23) << "one member per line, the state's included";
}

// Smooth came later: an earlier file plays as it did, and the members an
// earlier reader knows keep their names and meaning in the files written now.
TEST_F(PresetFile, AnEarlierFileLoadsWithSmoothOffAroundE4)
{
    const auto read = PresetStore::read(QString::fromUtf8(TAVRO_STORAGE_FIXTURES "/presets/good/before-smooth.tvp"));
    ASSERT_TRUE(read.preset.has_value());
    EXPECT_TRUE(read.preset->state.holdMode);
    EXPECT_FALSE(read.preset->state.smoothVoicing);
    EXPECT_EQ(read.preset->state.smoothCenter, 64);
    EXPECT_FALSE(read.preset->state.showInversions);
}

TEST_F(PresetFile, KeepsEveryEarlierMemberBesideSmooth)
{
    TAVROPreset smooth = sample();
    smooth.state.smoothVoicing = true;
    smooth.state.smoothCenter = 55;
    smooth.state.showInversions = true;
    ASSERT_EQ(PresetStore::write(smooth, path("smooth.tvp")), std::nullopt);
    auto file = nlohmann::json::parse(TemporaryUserFolders::readFile(path("smooth.tvp")).toStdString());
    EXPECT_EQ(file["state"]["smoothVoicing"], true);
    EXPECT_EQ(file["state"]["smoothCenter"], 55);
    EXPECT_EQ(file["state"]["showInversions"], true);
    for (const char* added : {"smoothVoicing", "smoothCenter", "showInversions"})
        file["state"].erase(added);
    const auto earlier = TAVROPresetCoding::decode(file);
    ASSERT_TRUE(earlier.preset.has_value()) << earlier.error;
    EXPECT_EQ(earlier.preset->state, sample().state);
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

// What a preset file's path can lead to besides a preset. Links, pipes and
// devices cannot be checked in, so each case makes its own in a fresh folder
// that holds a pipe nobody writes to, a folder and a preset.
struct FileAtPathCase {
    const char* name;
    std::function<void(const QString& path, const QString& folder)> make;
    // Nothing when the file loads.
    std::optional<PresetFileError::Code> refusal;
};

void link(const QString& path, const QString& target)
{
    std::filesystem::create_symlink(target.toStdString(), path.toStdString());
}

// The sample preset, padded with white space to `size` bytes: still a preset
// to a JSON reader.
void writePresetOfSize(const QString& path, qint64 size)
{
    ASSERT_EQ(PresetStore::write(sample(), path), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    const QByteArray padding(size - file.size(), ' ');
    ASSERT_EQ(file.write(padding), padding.size());
}

class PresetFileAtPath : public testing::TestWithParam<FileAtPathCase> {
protected:
    TemporaryUserFolders folders;
    QString folder = folders.root();
    NamedPipe pipe{folder + u"/pipe"_s, std::chrono::seconds(20)};
};

TEST_P(PresetFileAtPath, LoadsOnlyWhenItLeadsToARegularFileOfPresetSize)
{
    ASSERT_TRUE(QDir(folder).mkdir(u"folder"_s));
    ASSERT_EQ(PresetStore::write(sample(), folder + u"/preset.tvp"_s), std::nullopt);
    const QString path = folder + u"/chosen.tvp"_s;
    GetParam().make(path, folder);

    const PresetFileReadResult result = PresetStore::read(path);
    EXPECT_FALSE(pipe.readerWaited()) << "the read waited for a writer";
    if (!GetParam().refusal) {
        EXPECT_EQ(result, (PresetFileReadResult{sample(), std::nullopt}));
        return;
    }
    EXPECT_FALSE(result.preset.has_value());
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->code, *GetParam().refusal) << result.error->message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetFileAtPath,
    testing::Values(
        FileAtPathCase{"link_to_a_pipe",
                       [](const QString& path, const QString& folder) { link(path, folder + u"/pipe"_s); },
                       PresetFileError::Code::notAFile},
        FileAtPathCase{"link_to_dev_zero", [](const QString& path, const QString&) { link(path, u"/dev/zero"_s); },
                       PresetFileError::Code::notAFile},
        FileAtPathCase{"link_to_a_folder",
                       [](const QString& path, const QString& folder) { link(path, folder + u"/folder"_s); },
                       PresetFileError::Code::notAFile},
        FileAtPathCase{"one_byte_over_the_bound",
                       [](const QString& path, const QString&) {
                           writePresetOfSize(path, PresetStore::maximumFileSize + 1);
                       },
                       PresetFileError::Code::tooLarge},
        FileAtPathCase{"at_the_bound",
                       [](const QString& path, const QString&) {
                           writePresetOfSize(path, PresetStore::maximumFileSize);
                       },
                       std::nullopt},
        FileAtPathCase{"link_to_a_preset",
                       [](const QString& path, const QString& folder) { link(path, folder + u"/preset.tvp"_s); },
                       std::nullopt},
        FileAtPathCase{"preset", [](const QString& path, const QString& folder) {
                           QFile::copy(folder + u"/preset.tvp"_s, path);
                       },
                       std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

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

// Files of earlier versions hold neither a melody channel nor a program:
// the melody half plays on the MIDI Channel, program 0.
TEST(EarlierPresetFile, LoadsWithTheDefaultsOfLaterMembers)
{
    const auto path = std::filesystem::path(TAVRO_STORAGE_FIXTURES) / "presets" / "good" / "compact-unordered.tvp";
    const PresetFileReadResult result = PresetStore::read(QString::fromStdString(path.string()));
    ASSERT_TRUE(result.preset.has_value());
    EXPECT_EQ(result.preset->state.melodyChannel, 0);
    EXPECT_EQ(result.preset->state.program, 0);
    EXPECT_EQ(result.preset->state.velocity, 90);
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

struct FileNameCase {
    std::string presetName;
    std::string fileBaseName;
};

class PresetFileName : public testing::TestWithParam<FileNameCase> { };

TEST_P(PresetFileName, IsOneNameInsideTheFolder)
{
    EXPECT_EQ(PresetStore::fileBaseName(GetParam().presetName).toStdString(), GetParam().fileBaseName);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetFileName,
    testing::Values(FileNameCase{"Warm Pad", "Warm Pad"}, FileNameCase{"Pad v1.2 ", "Pad v1.2 "},
                    FileNameCase{"Flöte 🎹", "Flöte 🎹"}, FileNameCase{"../../../evil", "evil"},
                    FileNameCase{"/etc/passwd", "etc-passwd"}, FileNameCase{"AC/DC", "AC-DC"},
                    FileNameCase{"a/./b//c/", "a-b-c"}, FileNameCase{"..\\..\\evil", "evil"},
                    FileNameCase{".hidden", "hidden"}, FileNameCase{". ..hidden", "hidden"},
                    FileNameCase{"...", ""}, FileNameCase{"/", ""},
                    FileNameCase{"Line\nbreak\ttab", "Linebreaktab"},
                    FileNameCase{"\x1b[31mred\x7f", "[31mred"},
                    FileNameCase{std::string("nul\0.", 5) + "/..", "nul."},
                    FileNameCase{"c1\u0085\u009b", "c1"}, FileNameCase{"\n.hidden", "hidden"}));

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
