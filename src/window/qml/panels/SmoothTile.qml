import QtQuick
import TAVRO

// Smooth voice leading and the chord name's inversions.
PanelBackground {
    id: tile

    required property PerformanceController controller

    width: 492
    height: 86

    Row {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        LabelWithHelp {
            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Smooth")
            help: qsTr("Leads each chord from the one before, as a pianist would: shared notes stay and the "
                       + "other voices move by the smallest steps. The first chord, and the first after two "
                       + "seconds of silence, plays as the key voices it. Smooth Centre in Advanced sets where "
                       + "the chords stay.")
        }

        GreenSwitch {
            objectName: "smoothSwitch"
            anchors.verticalCenter: parent.verticalCenter
            isOn: tile.controller.settings.smoothVoicing
            onToggled: (isOn) => tile.controller.settings.smoothVoicing = isOn
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show Inversions")
            font.family: AppTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            color: AppTheme.white(0.70)
        }

        TooltipHelpMark {
            anchors.verticalCenter: parent.verticalCenter
            help: qsTr("Adds the lowest note to the chord name when it is not the root, as in Am/C.")
        }

        GreenSwitch {
            objectName: "showInversionsSwitch"
            anchors.verticalCenter: parent.verticalCenter
            isOn: tile.controller.settings.showInversions
            onToggled: (isOn) => tile.controller.settings.showInversions = isOn
        }
    }
}
