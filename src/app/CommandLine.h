#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QSGRendererInterface>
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
    // What Qt Quick draws with: its software renderer unless the option asks
    // otherwise; nothing where Qt's own variable QT_QUICK_BACKEND chooses,
    // which Qt lets win. The window needs no shader, and the software
    // renderer starts sooner and takes less memory where no GPU helps.
    std::optional<QSGRendererInterface::GraphicsApi> graphicsApi = QSGRendererInterface::Software;

    bool operator==(const CommandLineRequest&) const = default;
};

// tavro [--midi-backend jack|alsa] [--renderer opengl|software] [FILE.tvp],
// with --help and --version.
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
    QCommandLineOption renderer_;
    QString error_;
};
