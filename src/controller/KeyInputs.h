#pragma once

#include "controller/GlobalPlayHotkey.h"
#include "engine/Hotkey.h"
#include "input/GlobalKeyboardController.h"
#include "input/GlobalKeyboardHook.h"
#include "input/KeyboardEventMonitor.h"
#include "midi/Scheduler.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PerformanceSettings;
class PreferenceStore;
class QWindow;
class SystemKeyboardMap;

// Where the keys that play come from: the window's own key capture, Global
// Play for the keys typed into other programs, and the hotkey that switches
// Global Play, with its recording. Both follow the layout of the settings and
// the hotkey, and play through the owner's player. Lives on the main thread.
class KeyInputs : public QObject {
    Q_OBJECT

    Q_PROPERTY(GlobalPlayHotkey* globalPlayHotkey READ globalPlayHotkey CONSTANT)
    // Global Play: the switch, and the controller whose status the window shows.
    Q_PROPERTY(bool globalPlayBinding READ globalPlayBinding WRITE setGlobalPlayBinding NOTIFY
                   globalPlayBindingChanged)
    Q_PROPERTY(GlobalKeyboardController* globalKeyboard READ globalKeyboard CONSTANT)

public:
    // What the keys play.
    struct Player {
        std::function<void(const QString& key)> keyDown;
        std::function<void(const QString& key)> keyUp;
        // Escape in the window, or Global Play switched off while keys sound.
        std::function<void()> allNotesOff;
        // The window lost the keys while Global Play is off: what they hold
        // is let go.
        std::function<void()> releaseEverything;
    };

    // Starts from the stored `hotkey`. `preferences`, `settings` and
    // `keyboardMap`, which may be null, must outlive the inputs; the keyboard
    // hook, never null, serves Global Play.
    KeyInputs(Scheduler& scheduler, PreferenceStore& preferences, Hotkey hotkey,
              const SystemKeyboardMap* keyboardMap, std::unique_ptr<GlobalKeyboardHook> keyboardHook,
              const PerformanceSettings& settings, Player player, QObject* parent = nullptr);
    ~KeyInputs() override;

    // A recorded hotkey ends editing, as a click on the window's background does.
    GlobalPlayHotkey* globalPlayHotkey() const { return hotkey_; }
    Q_INVOKABLE void beginGlobalPlayHotkeyRecording();
    // A click on the window's background.
    Q_INVOKABLE void stopEditing();

    GlobalKeyboardController* globalKeyboard() const { return globalKeyboard_; }
    bool globalPlayBinding() const { return globalKeyboard_->isEnabled(); }
    void setGlobalPlayBinding(bool enabled);
    // The window calls this once, when it is first shown: from then on its
    // keys play, and Global Play is configured and started. A null window
    // takes the capture off its window.
    Q_INVOKABLE void attachKeyCapture(QWindow* window);
    // Lets the key capture follow when the window's own menus and dialogs
    // take the keys; the window layer knows them.
    void setKeyboardTakenWatch(KeyboardEventMonitor::KeyboardTakenWatch watch);
    // After the sounding notes were reset: Global Play takes the layout and
    // forgets the keys it saw held, whose notes are gone.
    void playingWasReset();

signals:
    void globalPlayBindingChanged();
    // Text fields stop editing and keys go to playing again.
    void keyboardFocusClearRequested();

private:
    void connectKeyCapture();
    void configureGlobalKeyboard();
    void toggleGlobalPlay();
    void updateKeyCapture();
    void updateGlobalKeyboardHotkey();

    Scheduler& scheduler_;
    const PerformanceSettings& settings_;
    Player player_;
    GlobalPlayHotkey* hotkey_;
    GlobalKeyboardController* globalKeyboard_;
    KeyboardEventMonitor* keyCapture_;
    bool didConfigureGlobalKeyboard_ = false;
    Scheduler::TaskId secondGlobalKeyboardStart_ = 0;
};
