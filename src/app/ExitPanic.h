#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <thread>

// The exits that leave the event loop without its end, and so without the
// shutdown panic that the quit notice sends: exit() called from anywhere (Qt's
// X11 platform calls it when the display connection breaks), and Qt's Wayland
// platform, which ends the process at once when the compositor's connection
// breaks, from its event thread or the main one, and tells only the message
// handler first (so does a fatal message). Notes still sounding on the synth
// would sound on, so those exits run `action` (the panic and the drain of the
// MIDI client) first, once, on the thread that made this object, where the
// models it touches live: an exit on another thread waits, bounded, until
// that thread has run it. After an ordinary end the object is gone and
// nothing runs twice. One instance per process.
class ExitPanic {
public:
    explicit ExitPanic(std::function<void()> action);
    ~ExitPanic();
    ExitPanic(const ExitPanic&) = delete;
    ExitPanic& operator=(const ExitPanic&) = delete;

private:
    // Whether a message is Qt's last word before it ends the process.
    static bool isLastMessage(QtMsgType type, const QString& message);
    static void runBeforeExit();
    static void runOnOwnThread();
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::function<void()> action_;
    std::thread::id thread_;
};
