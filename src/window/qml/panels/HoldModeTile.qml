import QtQuick
import TAVRO

// Hold and Smart Hold.
PanelBackground {
    id: tile

    required property PerformanceController controller

    width: 360
    height: 86

    LabelWithHelp {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        title: qsTr("Hold")
        help: qsTr("Hold keeps notes latched until you press them again. "
              + "Smart Hold sustains the current chord cluster until a new chord starts.")
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        SwitchRow {
            objectName: "holdSwitch"
            text: qsTr("Hold")
            isOn: tile.controller.settings.holdBinding
            onToggled: (isOn) => tile.controller.settings.holdBinding = isOn
        }

        SwitchRow {
            objectName: "smartHoldSwitch"
            text: qsTr("Smart")
            isOn: tile.controller.settings.smartHoldBinding
            onToggled: (isOn) => tile.controller.settings.smartHoldBinding = isOn
        }
    }
}
