import QtQuick
import TAVRO
import QtQuick.Controls.Basic

// An integer shown as text; a double-click lets the user type a new one.
// Return takes a readable number (clamped to the range) or refuses with the
// alert sound; Escape or a click elsewhere gives up the edit.
Item {
    id: field

    property int value
    property int from: 0
    property int to: 100
    property int fontSize: 16
    property string suffix: ""
    property bool isEditing: false
    readonly property alias draft: input.text

    signal edited(int value)

    implicitWidth: 40
    implicitHeight: fontSize + 12

    function beginEditing() {
        input.text = String(value)
        isEditing = true
        Qt.callLater(() => {
            input.forceActiveFocus()
            input.selectAll()
        })
    }

    function endEditing() {
        isEditing = false
        input.focus = false
    }

    function commit(keepEditingOnError) {
        const text = input.text.trim()
        if (/^[+-]?[0-9]+$/.test(text)) {
            const number = parseInt(text, 10)
            endEditing()
            const bounded = Math.min(Math.max(number, from), to)
            if (bounded !== value)
                edited(bounded)
        } else if (keepEditingOnError) {
            SystemSound.beep()
            input.forceActiveFocus()
        } else {
            endEditing()
        }
    }

    Text {
        anchors.fill: parent
        visible: !field.isEditing
        text: field.value + field.suffix
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font.family: AppTheme.fontFamily
        font.pixelSize: field.fontSize
        font.weight: Font.Medium
        color: AppTheme.white(0.92)
    }

    MouseArea {
        anchors.fill: parent
        enabled: !field.isEditing
        onDoubleClicked: field.beginEditing()
    }

    TextField {
        id: input

        objectName: "editor"
        anchors.fill: parent
        visible: field.isEditing
        padding: 2
        horizontalAlignment: Text.AlignRight
        font.family: AppTheme.fontFamily
        font.pixelSize: field.fontSize
        font.weight: Font.Medium
        color: "white"
        selectionColor: AppTheme.green
        selectedTextColor: "black"
        background: InputBackground {}

        onAccepted: field.commit(true)
        Keys.onEscapePressed: field.endEditing()
        onActiveFocusChanged: {
            if (!activeFocus && field.isEditing)
                field.commit(false)
        }
    }
}
