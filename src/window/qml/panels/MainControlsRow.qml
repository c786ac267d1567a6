import QtQuick
import TAVRO

// Root, Scale, Chord, Octave, Velocity, Humanize and the instrument that
// the program keys choose.
PanelBackground {
    id: panel

    required property PerformanceController controller

    width: 1236
    height: 96

    Row {
        ControlTile {
            width: 180
            title: qsTr("Root")
            help: qsTr("Sets the root note of the selected scale. For example, C makes the keyboard play from C.")

            PickerBox {
                objectName: "rootMenu"
                width: parent.width
                model: PerformanceChoices.roots
                value: panel.controller.settings.rootSemitone
                onPicked: (value) => panel.controller.settings.rootSemitone = value
            }
        }

        ControlTile {
            width: 180
            title: qsTr("Scale")
            help: qsTr("Chooses which notes are available on the keyboard, such as Chromatic, Major, Minor, Dorian, or Blues.")

            PickerBox {
                objectName: "scaleMenu"
                width: parent.width
                model: PerformanceChoices.scales
                value: panel.controller.settings.scaleName
                onPicked: (value) => panel.controller.settings.scaleName = value
            }
        }

        ControlTile {
            width: 100
            title: qsTr("Chord")
            help: qsTr("Turns chord generation on or off. Chord Complexity chooses how rich the chord becomes.")

            OnOffSwitch {
                objectName: "chordSwitch"
                height: 34
                isOn: panel.controller.settings.chordEnabledBinding
                onToggled: (isOn) => panel.controller.settings.chordEnabledBinding = isOn
            }
        }

        ControlTile {
            width: 120
            title: qsTr("Octave")
            help: qsTr("Moves the whole keyboard up or down in octaves.")

            PickerBox {
                objectName: "octaveMenu"
                width: parent.width
                model: PerformanceChoices.octaves
                value: panel.controller.settings.globalOctaveOffset
                onPicked: (value) => panel.controller.settings.globalOctaveOffset = value
            }
        }

        ControlTile {
            width: 225
            title: qsTr("Velocity")
            help: qsTr("Sets how hard MIDI notes are played. Higher values sound louder or brighter on many instruments.")

            SliderWithValue {
                objectName: "velocityControl"
                height: 34
                from: PerformanceChoices.velocityRange.from
                to: PerformanceChoices.velocityRange.to
                defaultValue: PerformanceChoices.velocityRange.defaultValue
                value: panel.controller.settings.velocity
                onMoved: (value) => panel.controller.settings.velocity = value
            }
        }

        ControlTile {
            width: 225
            title: qsTr("Humanize")
            help: qsTr("Adds small random velocity changes so repeated notes feel less robotic.")

            SliderWithValue {
                objectName: "humanizeControl"
                height: 34
                from: PerformanceChoices.humanizeRange.from
                to: PerformanceChoices.humanizeRange.to
                defaultValue: PerformanceChoices.humanizeRange.defaultValue
                value: panel.controller.settings.humanizeVelocity
                onMoved: (value) => panel.controller.settings.humanizeVelocity = value
            }
        }

        ControlTile {
            width: 206
            showsDivider: false
            title: qsTr("Instrument")
            help: qsTr("The program sent on the MIDI Channel and its General MIDI instrument. Page Up and Page Down "
                       + "step through the programs.")

            InputBackground {
                width: parent.width
                height: 34

                Text {
                    objectName: "instrumentReadout"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    text: PerformanceChoices.instrumentText(panel.controller.settings.program)
                    elide: Text.ElideRight
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: AppTheme.white(0.92)
                }
            }
        }
    }
}
