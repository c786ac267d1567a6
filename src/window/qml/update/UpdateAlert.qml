import QtQuick
import QtQuick.Dialogs

// An alert of the update check over the main window, with its one button.
Item {
    id: alert

    required property string title
    required property string message
    required property var parentWindow

    signal closed()

    MessageDialog {
        title: alert.title
        text: alert.message
        buttons: MessageDialog.Ok
        parentWindow: alert.parentWindow
        Component.onCompleted: open()
        onAccepted: alert.closed()
        onRejected: alert.closed()
    }
}
