import QtQuick
import QtQuick.Dialogs

// Tells once that the stored presets could not be read (and where their
// copy was kept); closing it lets the controller forget the text.
Item {
    id: notice

    required property var controller
    required property var parentWindow

    MessageDialog {
        title: "TAVRO"
        text: notice.controller.presetsProblem
        buttons: MessageDialog.Ok
        parentWindow: notice.parentWindow
        Component.onCompleted: open()
        onAccepted: notice.controller.dismissPresetsProblem()
        onRejected: notice.controller.dismissPresetsProblem()
    }
}
