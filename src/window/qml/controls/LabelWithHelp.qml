import QtQuick

Row {
    id: label

    property string title
    property string help

    spacing: 6

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.title
        font.family: AppTheme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        color: AppTheme.white(0.92)
    }

    TooltipHelpMark {
        anchors.verticalCenter: parent.verticalCenter
        help: label.help
    }
}
