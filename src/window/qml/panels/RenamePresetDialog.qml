import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import TAVRO

// Asks for a custom preset's new name, as a sheet in the window's own
// colours over its dimmed content; the field takes the keys at once, with
// the name selected. Return renames, Escape cancels.
Dialog {
    id: dialog

    required property string name
    // Answered with the new name; false keeps the dialog open, for a name
    // that cannot be taken.
    signal renameRequested(string name)
    signal dismissed()

    function refuse() {
        field.forceActiveFocus()
        field.selectAll()
    }

    function accept_() {
        renameRequested(field.text)
    }

    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 380
    padding: 20
    onClosed: dismissed()
    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }

    background: Rectangle {
        radius: 12
        color: Qt.rgba(0.075, 0.08, 0.09, 1)
        border.width: 1
        border.color: AppTheme.white(0.1)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: Column {
        spacing: 12

        Text {
            text: qsTr("Rename Preset")
            font.family: AppTheme.fontFamily
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }

        TextField {
            id: field

            objectName: "presetNameField"
            width: parent.width
            text: dialog.name
            color: "white"
            selectionColor: AppTheme.green
            selectedTextColor: "black"
            font.family: AppTheme.fontFamily
            font.pixelSize: 14
            background: InputBackground {}
            onAccepted: dialog.accept_()
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            LabeledIconButton {
                objectName: "cancelRenameButton"
                text: qsTr("Cancel")
                iconName: "chevron-right"
                onClicked: dialog.close()
            }

            LabeledIconButton {
                objectName: "renameButton"
                text: qsTr("Rename")
                iconName: "checkmark"
                onClicked: dialog.accept_()
            }
        }
    }
}
