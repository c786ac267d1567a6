#include "midi/backends/jack/JackSynth.h"

#include "midi/MidiLog.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int channelCount = 16;
// General MIDI's channel 10 plays the drum kit.
constexpr int drumChannel = 9;
// FluidSynth reports through one process-wide handler; what it said last on
// this thread tells the log why a soundfont did not load. A fixed buffer, as
// the process callback may come here too.
thread_local std::array<char, 256> lastFluidMessage{};

void keepFluidMessage(int, const char* message, void*)
{
    const std::size_t length = std::min(std::char_traits<char>::length(message), lastFluidMessage.size() - 1);
    std::copy_n(message, length, lastFluidMessage.begin());
    lastFluidMessage[length] = '\0';
}

void routeFluidMessages()
{
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, &keepFluidMessage, nullptr);
}

QString problemText(const char* text)
{
    return QCoreApplication::translate("BuiltInSound", text);
}

// Only a regular file: a pipe or a device at the name would hold up the
// load for ever, or never end.
int openRegularFile(const char* path, QString& problem)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ENOENT ? problemText(QT_TRANSLATE_NOOP("BuiltInSound", "The soundfont file is missing."))
                                  : problemText(QT_TRANSLATE_NOOP("BuiltInSound", "The soundfont file cannot be read."));
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        problem = problemText(QT_TRANSLATE_NOOP("BuiltInSound", "The soundfont is not a regular file."));
        return -1;
    }
    return fd;
}

// FluidSynth's loader opens the file again itself: through these it gets the
// same care, even when the name has become something else meanwhile.
void* openSoundfont(const char* path)
{
    QString ignored;
    const int fd = openRegularFile(path, ignored);
    if (fd < 0)
        return nullptr;
    FILE* const file = ::fdopen(fd, "rb");
    if (file == nullptr)
        ::close(fd);
    return file;
}

int readSoundfont(void* buffer, fluid_long_long_t count, void* file)
{
    const auto size = static_cast<std::size_t>(count);
    return std::fread(buffer, 1, size, static_cast<FILE*>(file)) == size ? FLUID_OK : FLUID_FAILED;
}

int seekSoundfont(void* file, fluid_long_long_t offset, int origin)
{
    return ::fseeko(static_cast<FILE*>(file), static_cast<off_t>(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
}

fluid_long_long_t tellSoundfont(void* file)
{
    return ::ftello(static_cast<FILE*>(file));
}

int closeSoundfont(void* file)
{
    return std::fclose(static_cast<FILE*>(file)) == 0 ? FLUID_OK : FLUID_FAILED;
}

fluid_settings_t* synthSettings(double sampleRate)
{
    fluid_settings_t* const settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // Played and rendered by the process callback alone.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // Dry: a panic or a release ends in silence, with no tail of reverb or
    // chorus, and each cycle costs less.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    return settings;
}

BuiltInSound::Instruments instrumentsOf(fluid_sfont_t* soundfont)
{
    BuiltInSound::Instruments instruments;
    fluid_sfont_iteration_start(soundfont);
    while (fluid_preset_t* const preset = fluid_sfont_iteration_next(soundfont)) {
        instruments.push_back(
            {fluid_preset_get_banknum(preset), fluid_preset_get_num(preset), fluid_preset_get_name(preset)});
    }
    std::sort(instruments.begin(), instruments.end(), [](const auto& a, const auto& b) {
        return std::tie(a.bank, a.program) < std::tie(b.bank, b.program);
    });
    return instruments;
}

} // namespace

JackSynth::Loading JackSynth::load(const std::string& soundfontPath, double sampleRate)
{
    routeFluidMessages();
    QString problem;
    const int fd = openRegularFile(soundfontPath.c_str(), problem);
    if (fd < 0) {
        qCWarning(lcMidi).noquote() << "Soundfont" << QString::fromStdString(soundfontPath) << "not loaded:" << problem;
        return {nullptr, problem, {}};
    }
    ::close(fd);
    fluid_settings_t* const settings = synthSettings(sampleRate);
    fluid_synth_t* const synth = new_fluid_synth(settings);
    fluid_sfloader_t* const loader = new_fluid_defsfloader(settings);
    fluid_sfloader_set_callbacks(loader, &openSoundfont, &readSoundfont, &seekSoundfont, &tellSoundfont,
                                 &closeSoundfont);
    fluid_synth_add_sfloader(synth, loader);
    lastFluidMessage[0] = '\0';
    const int soundfont = fluid_synth_sfload(synth, soundfontPath.c_str(), 1);
    if (soundfont == FLUID_FAILED) {
        qCWarning(lcMidi).noquote() << "Soundfont" << QString::fromStdString(soundfontPath)
                                    << "not loaded:" << lastFluidMessage.data();
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return {nullptr, problemText(QT_TRANSLATE_NOOP("BuiltInSound", "The soundfont file is damaged or not a soundfont.")), {}};
    }
    auto instruments = instrumentsOf(fluid_synth_get_sfont_by_id(synth, soundfont));
    return {std::unique_ptr<JackSynth>(new JackSynth(settings, synth, soundfont)), {}, std::move(instruments)};
}

JackSynth::JackSynth(fluid_settings_t* settings, fluid_synth_t* synth, int soundfont)
    : settings_(settings)
    , synth_(synth)
    , soundfont_(soundfont)
{
}

JackSynth::~JackSynth()
{
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void JackSynth::play(std::span<const std::uint8_t> message)
{
    if (message.empty())
        return;
    const int status = message[0] & 0xf0;
    const int channel = message[0] & 0x0f;
    const auto data = [&](std::size_t index) { return index < message.size() ? message[index] & 0x7f : 0; };
    switch (status) {
    case 0x80:
        fluid_synth_noteoff(synth_, channel, data(1));
        break;
    case 0x90:
        // A note-on of velocity 0 is a note-off; FluidSynth takes it as one.
        fluid_synth_noteon(synth_, channel, data(1), data(2));
        break;
    case 0xa0:
        fluid_synth_key_pressure(synth_, channel, data(1), data(2));
        break;
    case 0xb0:
        // All Notes Off and All Sound Off among them.
        fluid_synth_cc(synth_, channel, data(1), data(2));
        break;
    case 0xc0:
        fluid_synth_program_change(synth_, channel, data(1));
        break;
    case 0xd0:
        fluid_synth_channel_pressure(synth_, channel, data(1));
        break;
    case 0xe0:
        fluid_synth_pitch_bend(synth_, channel, data(1) | data(2) << 7);
        break;
    default:
        break;
    }
}

void JackSynth::selectInstrument(int bank, int program)
{
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channel != drumChannel)
            fluid_synth_program_select(synth_, channel, soundfont_, bank, program);
    }
}

void JackSynth::resetPrograms()
{
    fluid_synth_program_reset(synth_);
}

void JackSynth::render(float* left, float* right, std::uint32_t frames, float gain)
{
    if (frames == 0)
        return;
    fluid_synth_write_float(synth_, static_cast<int>(frames), left, 0, 1, right, 0, 1);
    if (gain == 1.0f)
        return;
    std::transform(left, left + frames, left, [gain](float sample) { return sample * gain; });
    std::transform(right, right + frames, right, [gain](float sample) { return sample * gain; });
}
