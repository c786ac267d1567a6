import QtQuick
import QtQuick.Dialogs
import TAVRO

// The built-in sound: its switch, instrument, volume and soundfont, a row
// of the Settings panel under a line of its own.
Item {
    id: panel

    required property BuiltInSoundControl sound
    // Where the sound, instrument, volume and soundfont columns begin; the
    // last one takes the rest of the row's width.
    required property list<real> columnStarts

    function columnWidth(column) {
        const end = column + 1 < columnStarts.length ? columnStarts[column + 1] : width
        return end - columnStarts[column]
    }

    height: 104

    Rectangle {
        x: 22
        width: parent.width - 44
        height: 1
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    Row {
        y: 4

        ControlTile {
            width: panel.columnWidth(0)
            title: qsTr("Sound")
            help: qsTr("Plays what TAVRO sends with its own General MIDI synth, through the system's speakers. "
                       + "The MIDI output stays as it is.")

            OnOffSwitch {
                objectName: "soundSwitch"
                height: 34
                enabled: panel.sound.isAvailable
                opacity: enabled ? 1 : 0.4
                isOn: panel.sound.isOn
                onToggled: (isOn) => panel.sound.isOn = isOn
            }

            // Why it cannot play: no JACK server, or the soundfont.
            StatusLine {
                objectName: "soundStatus"
                y: 38
                width: parent.width
                visible: text !== ""
                text: panel.sound.isAvailable ? panel.sound.problem : panel.sound.unavailableReason
                detail: panel.sound.isAvailable ? "" : qsTr("The built-in sound plays through JACK; TAVRO uses "
                                                            + "the ALSA sequencer or no MIDI system now.")
                isWarning: true
            }
        }

        ControlTile {
            width: panel.columnWidth(1)
            title: qsTr("Instrument")
            help: qsTr("Chooses the instrument the sound plays on every channel but the drums'. Program "
                       + "changes that TAVRO sends choose again.")

            PickerBox {
                objectName: "soundInstrumentMenu"
                width: parent.width
                enabled: panel.sound.isOn && panel.sound.instruments.length > 0
                // No instrument of its own first, then General MIDI's names for
                // the presets of bank 0.
                model: [{ text: qsTr("As Programs Choose"), value: -1 }].concat(
                    panel.sound.instruments.map(entry => entry.value < 128
                        ? { text: PerformanceChoices.instrumentText(entry.value), value: entry.value } : entry))
                value: panel.sound.instrument
                onPicked: (value) => panel.sound.instrument = value
            }
        }

        ControlTile {
            width: panel.columnWidth(2)
            title: qsTr("Volume")
            help: qsTr("Sets how loud the built-in sound plays.")

            SliderWithValue {
                objectName: "soundVolume"
                enabled: panel.sound.isAvailable
                sliderWidth: 170
                from: 0
                to: 100
                defaultValue: 80
                value: Math.round(panel.sound.volume * 100)
                onMoved: (value) => panel.sound.volume = value / 100
            }
        }

        ControlTile {
            width: panel.columnWidth(3)
            showsDivider: false
            title: qsTr("Soundfont")
            help: qsTr("Chooses the soundfont file (.sf2 or .sf3) the sound plays.")

            PickerBox {
                objectName: "soundfontButton"
                width: parent.width
                enabled: panel.sound.isAvailable
                model: [{ text: panel.sound.soundfontName, value: 0 },
                        { text: qsTr("Choose Soundfont…"), value: 1 }]
                value: 0
                onPicked: (value) => {
                    if (value === 1)
                        soundfontDialog.open()
                }
            }
        }
    }

    FileDialog {
        id: soundfontDialog

        title: qsTr("Choose Soundfont")
        nameFilters: [qsTr("Soundfonts (*.sf2 *.sf3)")]
        modality: Qt.WindowModal
        onAccepted: panel.sound.chooseSoundfont(selectedFile.toString())
    }
}
