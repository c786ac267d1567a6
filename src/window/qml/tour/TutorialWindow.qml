import QtQuick
import QtQuick.Window
import TAVRO

// The quick tour in a window of its own over the main window, so that its
// keys (Return, Escape) go to the tour and not to the keyboard that plays.
Window {
    id: window

    property alias hotkey: sheet.hotkey
    readonly property alias sheet: sheet

    signal dismissed()

    title: "Quick Tour"
    // A title and a close button, nothing to minimise or maximise it with.
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    modality: Qt.WindowModal
    color: Qt.rgba(0.075, 0.08, 0.09, 1)
    width: sheet.width
    // Whole pixels that hold all of the page.
    height: Math.ceil(sheet.implicitHeight)
    minimumWidth: sheet.width
    // Qt's largest where a Wayland compositor chooses the size.
    maximumWidth: WindowSizing.limitsMaximumSize ? sheet.width : 16777215
    minimumHeight: Math.ceil(sheet.implicitHeight)
    maximumHeight: WindowSizing.limitsMaximumSize ? Math.ceil(sheet.implicitHeight) : 16777215
    x: transientParent ? transientParent.x + (transientParent.width - width) / 2 : 0
    y: transientParent ? transientParent.y + 64 : 0

    onClosing: window.dismissed()

    // In the middle of a window that a Wayland compositor made larger.
    TutorialSheet {
        id: sheet

        anchors.centerIn: parent
        height: Math.ceil(implicitHeight)
        onFinished: window.dismissed()
    }
}
