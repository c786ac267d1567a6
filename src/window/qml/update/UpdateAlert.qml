import QtQuick
import QtQuick.Dialogs

// An alert of the update check over the main window, with its one button.
// Closed, answered or not, it hides, and whoever made it lets it go.
Item {
    id: alert

    required property string title
    required property string message
    required property Window parentWindow

    MessageDialog {
        title: alert.title
        text: alert.message
        buttons: MessageDialog.Ok
        parentWindow: alert.parentWindow
        Component.onCompleted: open()
        onAccepted: alert.visible = false
        onRejected: alert.visible = false
    }
}
