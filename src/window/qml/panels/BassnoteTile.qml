import QtQuick
import TAVRO

// The bass note under each chord and its depth.
PanelBackground {
    id: tile

    required property PerformanceController controller
    readonly property bool isOn: controller.settings.bassNoteEnabled

    width: 360
    height: 86

    Row {
        objectName: "bassnoteControls"
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        enabled: tile.isOn
        opacity: tile.isOn ? 1 : 0.46

        LabelWithHelp {
            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Bassnote")
            help: qsTr("Adds the detected root note below what you play. Choose -1 or -2 octaves for the bass note depth.")
        }

        PickerBox {
            objectName: "bassOctaveMenu"
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            model: PerformanceChoices.bassDepths
            value: tile.controller.settings.bassOctaveDown
            onPicked: (value) => tile.controller.settings.bassOctaveDown = value
        }
    }

    GreenSwitch {
        objectName: "bassnoteSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        isOn: tile.isOn
        onToggled: (isOn) => tile.controller.settings.bassNoteEnabled = isOn
    }
}
