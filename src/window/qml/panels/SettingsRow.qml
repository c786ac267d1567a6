import QtQuick
import TAVRO

// MIDI output, channel, keyboard layout, Global Play, its hotkey and
// autostart; the built-in sound below them.
PanelBackground {
    id: panel

    required property PerformanceController controller

    readonly property MidiOutputManager midi: controller.midi
    readonly property BuiltInSoundControl sound: controller.sound
    readonly property DestinationListModel destinations: DestinationListModel {
        manager: panel.midi
    }

    width: 1236
    height: 224

    // Its columns begin where those of the row above do.
    SoundRow {
        objectName: "soundRow"
        y: 120
        width: panel.width
        columnStarts: [0, channelTile.x, keyboardTile.x, hotkeyTile.x]
        sound: panel.sound
    }

    Row {
        y: 4

        ControlTile {
            width: 244
            title: qsTr("MIDI Output")
            help: Qt.platform.os === "osx"
                  ? qsTr("Selects where TAVRO sends MIDI notes, such as TAVRO Out, IAC Driver, or another MIDI destination.")
                  : qsTr("Selects where TAVRO sends MIDI notes, such as TAVRO Out, a synth, or your DAW's MIDI input.")

            PickerBox {
                objectName: "midiOutputMenu"
                width: parent.width
                model: panel.destinations
                value: Number(panel.midi.selectedDestinationID)
                onPicked: (value) => panel.midi.selectedDestinationID = value
            }

            StatusLine {
                objectName: "midiStatus"
                y: 38
                width: parent.width
                text: panel.sound.isNobodyListening ? qsTr("Nobody is listening to TAVRO Out") : panel.midi.statusText
                detail: panel.midi.isSelectedDestinationAvailable ? ""
                        : panel.midi.selectedDestinationName + qsTr(" is not there. TAVRO sends to it again as soon as "
                          + "it returns, or choose another output.")
                isWarning: panel.midi.isStatusAProblem || panel.sound.isNobodyListening
            }

            // One click to hear what TAVRO plays.
            Text {
                objectName: "offerSound"
                y: 54
                visible: panel.sound.isNobodyListening
                text: qsTr("Play through the built-in sound")
                font.family: AppTheme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.underline: true
                color: AppTheme.green

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.sound.isOn = true
                }
            }
        }

        ControlTile {
            id: channelTile

            width: 110
            title: qsTr("Channel")
            help: qsTr("Sets the MIDI channel used for note output.")

            PickerBox {
                objectName: "channelMenu"
                width: parent.width
                model: PerformanceChoices.channels
                value: panel.controller.settings.midiChannel
                onPicked: (value) => panel.controller.settings.midiChannel = value
            }
        }

        ControlTile {
            width: 170
            title: qsTr("Melody Channel")
            help: qsTr("Sets the MIDI channel of the melody half in Split Mode, so that it can play another "
                       + "instrument. Same plays it on the MIDI channel.")

            PickerBox {
                objectName: "melodyChannelMenu"
                width: parent.width
                model: PerformanceChoices.melodyChannels
                value: panel.controller.settings.melodyChannel
                onPicked: (value) => panel.controller.settings.melodyChannel = value
            }
        }

        ControlTile {
            id: keyboardTile

            width: 200
            title: qsTr("Keyboard")
            help: qsTr("Chooses the physical computer keyboard layout. Use QWERTZ for German keyboards.")

            PickerBox {
                objectName: "keyboardLayoutMenu"
                width: parent.width
                model: PerformanceChoices.keyboardLayouts
                value: panel.controller.settings.keyboardLayout
                onPicked: (value) => panel.controller.settings.keyboardLayout = value
            }
        }

        ControlTile {
            width: 150
            title: qsTr("Global Play")
            help: qsTr("Turns background keyboard capture on or off, so TAVRO can keep playing while another app is active.")

            OnOffSwitch {
                objectName: "globalPlaySwitch"
                height: 34
                isOn: panel.controller.keyInputs.globalPlayBinding
                onToggled: (isOn) => panel.controller.keyInputs.globalPlayBinding = isOn
            }

            // Only when it is neither plainly on nor off: why it cannot be.
            StatusLine {
                objectName: "globalPlayStatus"
                y: 38
                width: parent.width
                visible: !panel.controller.keyInputs.globalKeyboard.isAvailable
                text: panel.controller.keyInputs.globalKeyboard.statusText
                detail: panel.controller.keyInputs.globalKeyboard.unavailableReason
                isWarning: true
            }
        }

        ControlTile {
            id: hotkeyTile

            width: 202
            title: qsTr("Global Play Hotkey")
            help: qsTr("Sets the key that toggles Global Play on or off while another app is in front.")

            HotkeyRecorderButton {
                objectName: "hotkeyRecorder"
                width: parent.width
                hotkey: panel.controller.keyInputs.globalPlayHotkey.displayedText
                isRecording: panel.controller.keyInputs.globalPlayHotkey.isRecording
                onPressed: panel.controller.keyInputs.beginGlobalPlayHotkeyRecording()
            }

            StatusLine {
                objectName: "hotkeyRefusal"
                y: 38
                width: parent.width
                visible: text !== ""
                text: panel.controller.keyInputs.globalPlayHotkey.refusal
                detail: qsTr("They hold the sustain pedal and step the octave, velocity and program. "
                             + "Press another key for the hotkey.")
                isWarning: true
            }
        }

        // The rest of the panel, inside its border.
        ControlTile {
            width: panel.width - x
            showsDivider: false
            title: qsTr("Autostart")
            help: Qt.platform.os === "osx"
                  ? qsTr("Starts TAVRO automatically when you log in to your Mac. You can also change this in macOS Login Items.")
                  : qsTr("Starts TAVRO automatically when you log in. You can also change this in your desktop's startup "
                    + "applications settings.")

            OnOffSwitch {
                objectName: "autostartSwitch"
                height: 34
                isOn: panel.controller.launchAtLoginBinding
                onToggled: (isOn) => panel.controller.launchAtLoginBinding = isOn
            }
        }
    }
}
