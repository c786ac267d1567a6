#include "app/CommandLine.h"

#include "midi/MidiBackendFactory.h"

#include <QDir>

using namespace Qt::StringLiterals;

CommandLine::CommandLine()
    : help_({u"h"_s, u"help"_s}, u"Show this help and exit."_s)
    , version_({u"v"_s, u"version"_s}, u"Show the version and exit."_s)
    , midiBackend_(u"midi-backend"_s,
                   u"Send MIDI through jack or alsa instead of the first that answers; the same as the "
                   u"environment variable TAVRO_MIDI_BACKEND, which this option overrides."_s,
                   u"backend"_s)
    , renderer_(u"renderer"_s,
                u"Draw the window with opengl or software (the default); Qt's environment variable "
                u"QT_QUICK_BACKEND, where set, chooses instead."_s,
                u"renderer"_s)
{
    parser_.setApplicationDescription(u"Play notes and chords over MIDI with the computer keyboard."_s);
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(midiBackend_);
    parser_.addOption(renderer_);
    parser_.addPositionalArgument(u"file"_s,
                                  u"A preset file (.tvp) to load, also into a TAVRO that is already running."_s,
                                  u"[FILE.tvp]"_s);
}

bool CommandLine::parse(const QStringList& arguments)
{
    error_.clear();
    if (!parser_.parse(arguments))
        error_ = parser_.errorText();
    else if (parser_.positionalArguments().size() > 1)
        error_ = u"Only one preset file can be loaded at a time."_s;
    else if (const QString backend = parser_.value(midiBackend_);
             parser_.isSet(midiBackend_) && !MidiBackendFactory::isBackendName(backend.toUtf8()))
        error_ = u"--midi-backend takes jack or alsa, not \"%1\"."_s.arg(backend);
    else if (const QString renderer = parser_.value(renderer_);
             parser_.isSet(renderer_) && renderer != "opengl"_L1 && renderer != "software"_L1)
        error_ = u"--renderer takes opengl or software, not \"%1\"."_s.arg(renderer);
    return error_.isEmpty();
}

bool CommandLine::helpRequested() const
{
    return parser_.isSet(help_);
}

bool CommandLine::versionRequested() const
{
    return parser_.isSet(version_);
}

CommandLineRequest CommandLine::request(const QString& workingDirectory) const
{
    CommandLineRequest request;
    if (const QStringList files = parser_.positionalArguments(); !files.isEmpty())
        request.presetFile = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(files.first()));
    request.midiBackend = parser_.isSet(midiBackend_) ? parser_.value(midiBackend_).toUtf8()
                                                      : MidiBackendFactory::forcedByEnvironment();
    // Qt reads its variable before any choice the program makes.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        request.graphicsApi = std::nullopt;
    } else if (parser_.isSet(renderer_)) {
        request.graphicsApi = parser_.value(renderer_) == "opengl"_L1 ? QSGRendererInterface::OpenGL
                                                                      : QSGRendererInterface::Software;
    }
    return request;
}
