import QtQuick
import QtQuick.Controls.Basic

// A borderless button that is only an icon, with a tooltip.
Item {
    id: button

    required property string iconName
    property color color: "white"
    property real iconSize: 18
    property string tooltip

    signal clicked()

    width: iconSize + 8
    height: iconSize + 8

    SvgIcon {
        anchors.centerIn: parent
        name: button.iconName
        size: button.iconSize
        color: button.color
        opacity: area.pressed ? 0.7 : 1
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    ToolTip.visible: area.containsMouse && tooltip.length > 0
    ToolTip.delay: 600
    ToolTip.text: tooltip
}
