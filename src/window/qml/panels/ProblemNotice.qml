import QtQuick
import QtQuick.Dialogs

// Tells once about a problem with what TAVRO keeps on the disk (presets that
// could not be read and where their copy was kept, settings that could not
// be saved) or was handed by a later start (a preset file it could not
// load); closing it lets its owner forget the text.
Item {
    id: notice

    required property string text
    required property Window parentWindow

    signal dismissed()

    MessageDialog {
        title: "TAVRO"
        text: notice.text
        buttons: MessageDialog.Ok
        parentWindow: notice.parentWindow
        Component.onCompleted: open()
        onAccepted: notice.dismissed()
        onRejected: notice.dismissed()
    }
}
