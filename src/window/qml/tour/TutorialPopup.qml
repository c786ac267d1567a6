import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import TAVRO

// The quick tour as a sheet inside the window it belongs to: a modal popup
// in the window's overlay, in the middle of the window over its dimmed
// content. A window of its own would be placed wherever the compositor
// likes, and a Wayland compositor gives it a maximise button. While it is
// open its keys (Return, Escape) go to it and the letters do not play, as
// for every popup of the window (OpenPopups).
Item {
    id: host

    // The scale of the window's content, which the sheet is drawn at: at the
    // smallest scale it still fits the smallest window.
    property real contentScale: 1
    property alias hotkey: sheet.hotkey
    readonly property alias sheet: sheet
    readonly property alias popup: popup

    signal dismissed()

    function open() {
        popup.open()
    }

    Popup {
        id: popup

        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        // Only its own buttons and Escape, which the sheet takes as Skip,
        // close it; a click on the dimmed window does not.
        closePolicy: Popup.NoAutoClose
        padding: 0
        scale: host.contentScale
        contentWidth: sheet.width
        contentHeight: sheet.height
        onClosed: host.dismissed()

        background: Rectangle {
            radius: 12
            color: Qt.rgba(0.075, 0.08, 0.09, 1)
            border.width: 1
            border.color: AppTheme.white(0.1)
        }

        T.Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        TutorialSheet {
            id: sheet

            // Whole pixels that hold all of the page.
            height: Math.ceil(implicitHeight)
            onFinished: popup.close()
        }
    }
}
