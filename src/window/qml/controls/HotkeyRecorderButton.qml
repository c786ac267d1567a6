import QtQuick

// Shows the Global Play hotkey; a press starts recording a new one.
Rectangle {
    id: button

    property string hotkey
    property bool isRecording: false

    signal pressed()

    height: 34
    radius: 7
    color: AppTheme.inputFill
    border.width: 1
    border.color: isRecording ? AppTheme.green : AppTheme.inputStroke

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.isRecording ? "record-circle-fill" : "keyboard"
            size: 14
            color: button.isRecording ? AppTheme.green : AppTheme.white(0.58)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.isRecording ? qsTr("Press a key...") : button.hotkey
            font.family: AppTheme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
            color: button.isRecording ? AppTheme.green : AppTheme.white(0.92)
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
