#pragma once

#include "controller/PerformanceController.h"
#include "JackTestPeer.h"
#include "ManualScheduler.h"
#include "storage/PreferenceStore.h"
#include "TemporaryUserFolders.h"
#include "update/UpdateService.h"
#include "window/WindowModels.h"
#include "XTestKeyboard.h"
#include "XTestPointer.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QVariantList>
#include <QWindow>

#include <memory>

// What a window test's QML engine gets as `fixture`: a real controller over
// fresh preference files and the private JACK server of scripts/test, with a
// manual clock, the window's models, and a JACK peer connected to
// "TAVRO Out" that hears everything the window plays.
class WindowTestFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controller CONSTANT)
    Q_PROPERTY(QVariantMap windowProperties READ windowProperties CONSTANT)
    Q_PROPERTY(bool isPeerConnected READ isPeerConnected CONSTANT)

public:
    explicit WindowTestFixture(QObject* parent = nullptr);
    ~WindowTestFixture() override;

    QObject* controller() const { return controller_.get(); }
    QVariantMap windowProperties() const { return models_->windowProperties(); }
    bool isPeerConnected() const { return peerConnected_; }

    // Each message the peer received since the last call, as a list of its
    // bytes, once the server has delivered everything sent before.
    Q_INVOKABLE QVariantList takeReceivedMidi();
    Q_INVOKABLE void advanceClock(int milliseconds);
    // Escape pressed and released on the X server's keyboard, as a person
    // types it; the window that has the keyboard gets it.
    Q_INVOKABLE void typeEscape();
    // A key by its X key code, typed, pressed or released.
    Q_INVOKABLE void typeKey(int keyCode);
    Q_INVOKABLE void pressKey(int keyCode);
    Q_INVOKABLE void releaseKey(int keyCode);
    // An input port of the JACK peer, which the MIDI Output menu lists by
    // its full name; false when JACK refused it.
    Q_INVOKABLE bool addPeerInput(const QString& port);
    Q_INVOKABLE void removePeerInput(const QString& port);
    Q_INVOKABLE QString peerPortName(const QString& port) const;
    // A left click at that point of the screen, with the X server's pointer:
    // it reaches whatever window the server has there.
    Q_INVOKABLE void clickOnScreen(QPointF point);
    // The window's place on the screen as the X server has it.
    Q_INVOKABLE QRect geometryOnServer(QWindow* window) const;
    // A window of this application by its title, such as a dialog of the
    // window under test; none when there is none.
    Q_INVOKABLE QWindow* windowTitled(const QString& title) const;
    // A Global Play hotkey as the recorder takes it, with the modifiers'
    // raw value.
    Q_INVOKABLE void recordHotkey(const QString& key, int keyCode, qint64 modifiers);
    Q_INVOKABLE bool isTourCompletedInPreferences() const;
    // As on a first start: the tour was never seen.
    Q_INVOKABLE void forgetTourSeen();
    // The model of an update from 1.2.0 to 1.2.1 with these notes, as the
    // update window gets it; it lives as long as the fixture.
    Q_INVOKABLE QObject* updateModel(const QStringList& releaseNotes);
    // The aspect ratio the window asks the window manager for, "W:H".
    Q_INVOKABLE QString aspectRatio(QWindow* window) const;
    // Global Play stopped and started again in a session of that type
    // ("wayland", or "" for none), as the session's variables tell it.
    Q_INVOKABLE void restartGlobalPlay(const QString& sessionType);

private:
    TemporaryUserFolders folders_;
    std::unique_ptr<PreferenceStore> preferences_;
    ManualScheduler clock_;
    std::unique_ptr<PerformanceController> controller_;
    std::unique_ptr<WindowModels> models_;
    std::unique_ptr<JackTestPeer> peer_;
    UpdateService updates_;
    XTestKeyboard keyboard_;
    XTestPointer pointer_;
    bool peerConnected_ = false;
};
