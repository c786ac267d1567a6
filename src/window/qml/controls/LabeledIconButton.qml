import QtQuick

// A bordered button with an icon and a short label.
Rectangle {
    id: button

    property string text
    required property string iconName

    signal clicked()

    width: 76
    height: 32
    radius: 7
    color: area.pressed ? AppTheme.white(0.16) : AppTheme.white(0.09)
    border.width: 1
    border.color: AppTheme.white(0.12)

    Row {
        anchors.centerIn: parent
        spacing: 5

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 14
            color: AppTheme.white(0.9)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.family: AppTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            color: AppTheme.white(0.92)
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: button.clicked()
    }
}
