#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// What a start of TAVRO asks for on its command line.
struct CommandLineRequest {
    // Absolute: a path handed to a running TAVRO must not depend on the
    // folder that TAVRO was started in.
    std::optional<QString> presetFile;
    // "jack" or "alsa" from the option, else from the environment; empty to
    // take the first that answers.
    QByteArray midiBackend;

    bool operator==(const CommandLineRequest&) const = default;
};

// tavro [--midi-backend jack|alsa] [FILE.tvp], with --help and --version.
class CommandLine {
public:
    CommandLine();

    // False with errorText() when the arguments (program name first) ask
    // for something TAVRO does not offer.
    bool parse(const QStringList& arguments);
    bool helpRequested() const;
    bool versionRequested() const;
    QString errorText() const { return error_; }
    QString helpText() const { return parser_.helpText(); }

    // Relative paths start from `workingDirectory`.
    CommandLineRequest request(const QString& workingDirectory) const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption midiBackend_;
    QString error_;
};
