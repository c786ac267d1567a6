import QtQuick
import QtQuick.Controls.Basic

// A switch tinted green. It shows `isOn` and reports a flip through
// `toggled`; the owner writes the value.
Item {
    id: control

    property bool isOn: false

    signal toggled(bool isOn)

    implicitWidth: 38
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.isOn ? AppTheme.green : AppTheme.white(0.16)
        border.width: 1
        border.color: control.isOn ? "transparent" : AppTheme.white(0.10)

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
    }

    Rectangle {
        x: control.isOn ? control.width - width - 2 : 2
        anchors.verticalCenter: parent.verticalCenter
        width: control.height - 4
        height: width
        radius: width / 2
        color: "white"

        Behavior on x {
            NumberAnimation { duration: 120; easing.type: Easing.InOutQuad }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggled(!control.isOn)
    }
}
