import QtQuick
import TAVRO

// Chord Complexity, Max Notes, Strum, Split Mode and Smooth Centre.
PanelBackground {
    id: tile

    required property PerformanceController controller

    width: 1236
    height: 96

    Row {
        x: 20
        height: parent.height
        spacing: 12

        AdvancedSection {
            width: 290
            title: qsTr("Chord Complexity")
            help: qsTr("Controls the generated chord shape. Triad plays root, third, fifth. Inverted moves the root up. "
                  + "Tenth plays root plus the third one octave higher. Seventh adds a 7th. Ninth adds a 9th color. "
                  + "Eleventh adds an 11th color.")

            Row {
                spacing: 12

                CleanValueSlider {
                    objectName: "complexitySlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 190
                    height: 26
                    from: PerformanceChoices.complexityRange.from
                    to: PerformanceChoices.complexityRange.to
                    defaultValue: PerformanceChoices.complexityRange.defaultValue
                    value: tile.controller.settings.chordComplexityBinding
                    onMoved: (value) => tile.controller.settings.chordComplexityBinding = value
                }

                Text {
                    objectName: "chordShapeName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    text: PerformanceChoices.chordShapeName(tile.controller.settings.chordComplexityBinding)
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    color: AppTheme.white(0.92)
                }
            }
        }

        SectionDivider {}

        AdvancedSection {
            width: 130
            title: qsTr("Max Notes")
            help: qsTr("Limits how many notes TAVRO sends at once. Off allows the full generated chord and all held notes. "
                  + "Use values like 4 for synths with limited polyphony. Bassnote counts toward this limit.")

            PickerBox {
                objectName: "maxNotesMenu"
                width: 118
                model: PerformanceChoices.noteLimits
                value: tile.controller.settings.maxChordNotes
                onPicked: (value) => tile.controller.settings.maxChordNotes = value
            }
        }

        SectionDivider {}

        AdvancedSection {
            width: 270
            title: qsTr("Strum")
            help: qsTr("Spreads chord notes by a few milliseconds so chords feel more played and less perfectly quantized.")

            SliderWithValue {
                objectName: "strumControl"
                centered: true
                sliderWidth: 190
                valueWidth: 58
                fontSize: 15
                suffix: " ms"
                from: PerformanceChoices.strumRange.from
                to: PerformanceChoices.strumRange.to
                defaultValue: PerformanceChoices.strumRange.defaultValue
                value: tile.controller.settings.strumMilliseconds
                onMoved: (value) => tile.controller.settings.strumMilliseconds = value
            }
        }

        SectionDivider {}

        AdvancedSection {
            width: 240
            title: qsTr("Split Mode")
            help: qsTr("Uses the number and Q rows for single-note melodies while the A and Y rows keep playing chords. "
                  + "Melody notes ignore Hold, Smart Hold, Bassnote, Strum, and Chord Complexity.")

            Row {
                spacing: 12

                GreenSwitch {
                    objectName: "splitSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: tile.controller.settings.splitModeBinding
                    onToggled: (isOn) => tile.controller.settings.splitModeBinding = isOn
                }

                Text {
                    objectName: "melodyOctaveLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Melody Octave")
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                    color: AppTheme.white(tile.controller.settings.splitModeBinding ? 0.82 : 0.34)
                }

                PickerBox {
                    objectName: "melodyOctaveMenu"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    enabled: tile.controller.settings.splitModeBinding
                    model: PerformanceChoices.melodyOctaves
                    value: tile.controller.settings.melodyOctaveOffset
                    onPicked: (value) => tile.controller.settings.melodyOctaveOffset = value
                }
            }
        }

        SectionDivider {}

        AdvancedSection {
            width: 150
            title: qsTr("Smooth Centre")
            help: qsTr("The note Smooth keeps its chords around, from C3 to C6; they stay within nine "
                       + "semitones of it. The Octave setting moves it too.")

            PickerBox {
                objectName: "smoothCenterMenu"
                width: 84
                enabled: tile.controller.settings.smoothVoicing
                model: PerformanceChoices.smoothCenters
                value: tile.controller.settings.smoothCenter
                onPicked: (value) => tile.controller.settings.smoothCenter = value
            }
        }
    }
}
