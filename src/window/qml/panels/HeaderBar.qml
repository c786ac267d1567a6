import QtQuick
import TAVRO

// Mark, title, preset controls, the tour button, status pills and the stop
// button.
Item {
    id: header

    required property PerformanceController controller
    required property QuickTour tour
    readonly property bool isGlobalPlayOn: controller.keyInputs.globalPlayBinding
    // Where no program can hear keys typed into others (Wayland, Xwayland).
    readonly property bool isGlobalPlayUnavailable: controller.keyInputs.globalKeyboard.unavailableReason !== ""
    readonly property string globalPillText: isGlobalPlayUnavailable
                                             ? qsTr("Global Play unavailable")
                                             : fittingGlobalPillText(isGlobalPlayOn ? qsTr("Global On (") : qsTr("Global Off ("),
                                                                     controller.keyInputs.globalPlayHotkey.displayedText)

    // The hotkey in full where it fits the pill; else its leading modifiers
    // give way to an ellipsis, one whole name at a time, so that the key
    // itself and the closing bracket stay.
    function fittingGlobalPillText(prefix, hotkey) {
        let shown = hotkey
        let rest = hotkey
        while (globalPill && !globalPill.fits(prefix + shown + ")")) {
            const separator = rest.indexOf("+")
            if (separator < 0 || separator === rest.length - 1)
                break
            rest = rest.slice(separator + 1)
            shown = "\u2026+" + rest
        }
        return prefix + shown + ")"
    }

    width: 1236
    height: 58

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        TAVROMark {
            width: 92
            height: 58
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "TAVRO"
            font.family: AppTheme.fontFamily
            font.pixelSize: 30
            font.bold: true
            color: "white"
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        PickerBox {
            objectName: "presetMenu"
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: 32
            implicitHeight: 32
            model: header.controller.presetLibrary.presets
            textRole: "displayName"
            valueRole: "presetId"
            value: header.controller.presetLibrary.selectedPresetID
            onPicked: (value) => header.controller.presetLibrary.selectedPresetID = value
        }

        LabeledIconButton {
            objectName: "loadButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Load")
            iconName: "arrow-down-circle"
            onClicked: header.controller.presetLibrary.openPresetFromFile()
        }

        LabeledIconButton {
            objectName: "saveButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Save")
            iconName: "square-and-arrow-down"
            onClicked: header.controller.presetLibrary.savePresetToFile()
        }

        IconButton {
            objectName: "tourButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "questionmark-circle-fill"
            iconSize: 18
            color: AppTheme.white(0.82)
            tooltip: qsTr("Show TAVRO tour")
            onClicked: header.tour.isTutorialVisible = true
        }

        // Lights while Space holds the sustain pedal down.
        StatusPill {
            objectName: "sustainPill"

            readonly property bool isHeld: header.controller.playingKeys.sustainHeld

            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sustain")
            color: isHeld ? AppTheme.green : AppTheme.white(0.075)
            foregroundColor: isHeld ? "black" : AppTheme.white(0.4)
        }

        StatusPill {
            id: globalPill

            objectName: "globalPill"
            anchors.verticalCenter: parent.verticalCenter
            textWidth: 128
            // That Global Play is unavailable is said in full.
            growsToFit: header.isGlobalPlayUnavailable
            text: header.globalPillText
        }

        StatusPill {
            objectName: "chordPill"
            anchors.verticalCenter: parent.verticalCenter
            textWidth: 160
            text: qsTr("Chord: ") + header.controller.currentChordText
        }

        IconButton {
            objectName: "allNotesOffButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "stop-circle-fill"
            iconSize: 18
            color: AppTheme.danger
            tooltip: qsTr("All notes off")
            onClicked: header.controller.allNotesOff()
        }
    }
}
