#include "controller/KeyInputs.h"

#include "controller/PerformanceSettings.h"

using namespace std::chrono_literals;

KeyInputs::KeyInputs(Scheduler& scheduler, PreferenceStore& preferences, Hotkey hotkey,
                     const SystemKeyboardMap* keyboardMap, std::unique_ptr<GlobalKeyboardHook> keyboardHook,
                     const PerformanceSettings& settings, Player player, QObject* parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , settings_(settings)
    , player_(std::move(player))
    , hotkey_(new GlobalPlayHotkey(preferences, std::move(hotkey), keyboardMap, settings.state().keyboardLayout, this))
    , globalKeyboard_(new GlobalKeyboardController(std::move(keyboardHook), this))
    , keyCapture_(new KeyboardEventMonitor(this))
{
    connectKeyCapture();
}

KeyInputs::~KeyInputs()
{
    scheduler_.cancel(secondGlobalKeyboardStart_);
}

void KeyInputs::beginGlobalPlayHotkeyRecording()
{
    stopEditing();
    hotkey_->setRecording(true);
}

void KeyInputs::stopEditing()
{
    hotkey_->setRecording(false);
    emit keyboardFocusClearRequested();
}

void KeyInputs::setGlobalPlayBinding(bool enabled)
{
    globalKeyboard_->setEnabled(enabled);
}

void KeyInputs::attachKeyCapture(QWindow* window)
{
    keyCapture_->setWindow(window);
    if (window && !didConfigureGlobalKeyboard_) {
        didConfigureGlobalKeyboard_ = true;
        configureGlobalKeyboard();
    }
}

void KeyInputs::setKeyboardTakenWatch(KeyboardEventMonitor::KeyboardTakenWatch watch)
{
    keyCapture_->setKeyboardTakenWatch(std::move(watch));
}

void KeyInputs::playingWasReset()
{
    globalKeyboard_->setLayoutKind(settings_.state().keyboardLayout);
    updateGlobalKeyboardHotkey();
}

void KeyInputs::configureGlobalKeyboard()
{
    globalKeyboard_->setLayoutKind(settings_.state().keyboardLayout);
    updateGlobalKeyboardHotkey();
    globalKeyboard_->onKeyDown = player_.keyDown;
    globalKeyboard_->onKeyUp = player_.keyUp;
    globalKeyboard_->onPanic = player_.allNotesOff;
    globalKeyboard_->start();
    // A program that held the hotkey at start-up may have let it go by then.
    scheduler_.cancel(secondGlobalKeyboardStart_);
    secondGlobalKeyboardStart_ = scheduler_.schedule(500ms, [this] { globalKeyboard_->start(); });
}

void KeyInputs::toggleGlobalPlay()
{
    hotkey_->setRecording(false);
    globalKeyboard_->setEnabled(!globalKeyboard_->isEnabled());
}

// The window's key capture plays, toggles and records, and follows the
// hotkey, the layout and the recording mode.
void KeyInputs::connectKeyCapture()
{
    keyCapture_->onKeyDown = [this](const QString& key) {
        // A plain Escape stops every note, as the header's stop button does;
        // while a hotkey is recorded the capture records it instead.
        if (key == QChar(0x1b))
            player_.allNotesOff();
        else
            player_.keyDown(key);
    };
    keyCapture_->onKeyUp = player_.keyUp;
    keyCapture_->onRecordedHotkey = [this](const QString& key, std::int64_t keyCode, HotkeyModifiers modifiers) {
        hotkey_->setRecorded(key, keyCode, modifiers);
    };
    keyCapture_->onHotkey = [this] { toggleGlobalPlay(); };
    keyCapture_->onFocusChanged = [this](bool focused) {
        if (!focused && !globalKeyboard_->isEnabled())
            player_.releaseEverything();
    };
    updateKeyCapture();
    connect(&settings_, &PerformanceSettings::stateChanged, this, [this] {
        hotkey_->setLayoutKind(settings_.state().keyboardLayout);
        updateKeyCapture();
    });
    connect(hotkey_, &GlobalPlayHotkey::isRecordingChanged, this, &KeyInputs::updateKeyCapture);
    connect(hotkey_, &GlobalPlayHotkey::settingsChanged, this, &KeyInputs::updateKeyCapture);
    connect(hotkey_, &GlobalPlayHotkey::settingsChanged, this, &KeyInputs::updateGlobalKeyboardHotkey);
    connect(hotkey_, &GlobalPlayHotkey::recorded, this, &KeyInputs::stopEditing);
    connect(globalKeyboard_, &GlobalKeyboardController::isEnabledChanged, this, &KeyInputs::globalPlayBindingChanged);
}

void KeyInputs::updateKeyCapture()
{
    // The stored character, not the keycap shown: the capture matches "^"
    // by the key left of "1", whatever that key prints.
    keyCapture_->setHotkey(hotkey_->hotkey());
    keyCapture_->setLayoutKind(settings_.state().keyboardLayout);
    keyCapture_->isRecordingHotkey = hotkey_->isRecording();
}

void KeyInputs::updateGlobalKeyboardHotkey()
{
    globalKeyboard_->setHotkey(hotkey_->hotkey());
}
