#include "app/CommandLine.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    // Nothing when the arguments are refused.
    std::optional<CommandLineRequest> request;
    bool help = false;
    bool version = false;
};

void PrintTo(const CommandLineCase& commandLineCase, std::ostream* out)
{
    *out << commandLineCase.name;
}

const QString home = u"/home/player"_s;

class CommandLineCases : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineCases, AskForWhatTheUserTyped)
{
    const CommandLineCase& commandLineCase = GetParam();
    QStringList arguments{u"tavro"_s};
    for (const char* argument : commandLineCase.arguments)
        arguments.append(QString::fromUtf8(argument));
    qunsetenv("TAVRO_MIDI_BACKEND");
    qunsetenv("QT_QUICK_BACKEND");

    CommandLine commandLine;
    ASSERT_EQ(commandLine.parse(arguments), commandLineCase.request.has_value()) << commandLine.errorText().toStdString();
    EXPECT_EQ(commandLine.helpRequested(), commandLineCase.help);
    EXPECT_EQ(commandLine.versionRequested(), commandLineCase.version);
    if (commandLineCase.request) {
        EXPECT_EQ(commandLine.request(home), *commandLineCase.request);
    } else {
        EXPECT_FALSE(commandLine.errorText().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineCases,
    testing::Values(
        CommandLineCase{"nothing", {}, CommandLineRequest{}},
        CommandLineCase{"relative_file", {"chords/Mine.tvp"}, CommandLineRequest{u"/home/player/chords/Mine.tvp"_s, {}}},
        CommandLineCase{"absolute_file", {"/tmp/../srv/Mine.tvp"}, CommandLineRequest{u"/srv/Mine.tvp"_s, {}}},
        CommandLineCase{"file_named_like_an_option", {"--", "--odd.tvp"},
                        CommandLineRequest{u"/home/player/--odd.tvp"_s, {}}},
        CommandLineCase{"jack", {"--midi-backend", "jack"}, CommandLineRequest{{}, "jack"}},
        CommandLineCase{"alsa_and_file", {"--midi-backend=alsa", "a.tvp"},
                        CommandLineRequest{u"/home/player/a.tvp"_s, "alsa"}},
        CommandLineCase{"opengl", {"--renderer", "opengl"}, CommandLineRequest{{}, {}, QSGRendererInterface::OpenGL}},
        CommandLineCase{"software", {"--renderer=software"}, CommandLineRequest{}},
        CommandLineCase{"help", {"--help"}, CommandLineRequest{}, true},
        CommandLineCase{"short_version", {"-v"}, CommandLineRequest{}, false, true},
        CommandLineCase{"unknown_backend", {"--midi-backend", "oss"}, std::nullopt},
        CommandLineCase{"backend_without_value", {"--midi-backend"}, std::nullopt},
        CommandLineCase{"unknown_renderer", {"--renderer", "vulkan"}, std::nullopt},
        CommandLineCase{"unknown_option", {"--loud"}, std::nullopt},
        CommandLineCase{"two_files", {"a.tvp", "b.tvp"}, std::nullopt}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// The option wins over the environment variable, which counts without it.
TEST(CommandLine, MidiBackendOptionOverridesTheEnvironment)
{
    qputenv("TAVRO_MIDI_BACKEND", "alsa");
    CommandLine commandLine;
    ASSERT_TRUE(commandLine.parse({u"tavro"_s}));
    EXPECT_EQ(commandLine.request(home).midiBackend, "alsa");
    ASSERT_TRUE(commandLine.parse({u"tavro"_s, u"--midi-backend=jack"_s}));
    EXPECT_EQ(commandLine.request(home).midiBackend, "jack");
    qunsetenv("TAVRO_MIDI_BACKEND");
}

// Qt's own variable wins over the default and the option alike, as Qt lets it
// win over what a program asks for.
TEST(CommandLine, QtsRendererVariableWins)
{
    qputenv("QT_QUICK_BACKEND", "rhi");
    CommandLine commandLine;
    for (const QStringList& arguments : {QStringList{u"tavro"_s}, QStringList{u"tavro"_s, u"--renderer=software"_s}}) {
        ASSERT_TRUE(commandLine.parse(arguments));
        EXPECT_EQ(commandLine.request(home).graphicsApi, std::nullopt) << arguments.join(u' ').toStdString();
    }
    qunsetenv("QT_QUICK_BACKEND");
}

// TAVRO_MIDI_BACKEND set to what names no backend is told on standard error
// with the values it takes, at every start, also one that finds no display;
// a backend it names, or none, is not.
TEST(CommandLine, EnvironmentNamingNoMidiBackendIsTold)
{
    const struct {
        const char* value;
        bool told;
    } cases[] = {{"bogus", true}, {"JACK", true}, {"jack", false}, {"alsa", false}, {"", false}};
    for (const auto& environmentCase : cases) {
        QProcess tavro;
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        environment.insert(u"TAVRO_MIDI_BACKEND"_s, QString::fromLatin1(environmentCase.value));
        tavro.setProcessEnvironment(environment);
        tavro.start(QStringLiteral(TAVRO_EXECUTABLE), QStringList());
        ASSERT_TRUE(tavro.waitForFinished(20000));
        const QString errors = QString::fromLocal8Bit(tavro.readAllStandardError());
        const QString told = u"tavro: TAVRO_MIDI_BACKEND takes jack or alsa, not \"%1\""_s.arg(
            QLatin1String(environmentCase.value));
        EXPECT_EQ(errors.contains(told), environmentCase.told) << errors.toStdString();
        EXPECT_TRUE(errors.contains(u"tavro: no display found"_s)) << errors.toStdString();
    }
}

} // namespace
