import QtQuick
import QtQuick.Window

// The quick tour in a window of its own over the main window, so that its
// keys (Return, Escape) go to the tour and not to the keyboard that plays.
Window {
    id: window

    property alias hotkey: sheet.hotkey
    readonly property alias sheet: sheet

    signal dismissed()

    title: "Quick Tour"
    flags: Qt.Dialog
    modality: Qt.WindowModal
    color: Qt.rgba(0.075, 0.08, 0.09, 1)
    width: sheet.width
    // Whole pixels that hold all of the page.
    height: Math.ceil(sheet.implicitHeight)
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    x: transientParent ? transientParent.x + (transientParent.width - width) / 2 : 0
    y: transientParent ? transientParent.y + 64 : 0

    onClosing: window.dismissed()

    TutorialSheet {
        id: sheet

        height: parent.height
        onFinished: window.dismissed()
    }
}
