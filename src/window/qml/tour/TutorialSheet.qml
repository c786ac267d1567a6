import QtQuick
import QtQuick.Controls.Basic

// The six pages of the quick tour. `finished` asks the owner to close it:
// Done on the last page, Skip, or Escape on any.
Item {
    id: sheet

    // The Global Play hotkey as the window showed it when the tour opened.
    property string hotkey: "^"
    property int stepIndex: 0

    signal finished()

    // The steps: JavaScript objects with a title, a symbol and a body.
    readonly property var steps: [
        {
            title: qsTr("Welcome to TAVRO"),
            symbol: "sparkles",
            body: qsTr("TAVRO sends MIDI notes; it does not make sound itself. In your DAW, load an instrument and enable "
                  + "TAVRO Out as its MIDI input. Open Settings at the bottom of TAVRO to check MIDI Output.")
        },
        {
            title: qsTr("Play inside your DAW"),
            symbol: "keyboard",
            body: qsTr("Global Play lets your keyboard play TAVRO while your DAW or another app is in front. Open Settings "
                  + "at the bottom, then turn Global Play On. The Global On / Off indicator at the top shows whether "
                  + "it is active.")
        },
        {
            title: qsTr("Your Global Play shortcut"),
            symbol: "slider-horizontal-3",
            body: qsTr("Press ") + hotkey + qsTr(" to toggle Global Play, even while working in your DAW. This is your current "
                  + "shortcut; change it in Settings > Global Play Hotkey. Turn Global Play off before typing text "
                  + "in another app.")
        },
        {
            title: qsTr("Allow keyboard access"),
            symbol: "music-note-list",
            body: Qt.platform.os === "osx"
                  ? qsTr("If Global Play does not respond, allow TAVRO in macOS System Settings > Privacy & Security > "
                    + "Accessibility. Return to TAVRO and enable Global Play again. With Global Play off, you can "
                    + "still play while TAVRO is in front.")
                  : qsTr("Global Play needs an X11 desktop session. If it does not respond, another program may already "
                    + "use the same keys: close it, return to TAVRO and enable Global Play again. With Global Play "
                    + "off, you can still play while TAVRO is in front.")
        },
        {
            title: qsTr("Chords and melodies"),
            symbol: "globe",
            body: qsTr("Choose Root, Scale and Octave in the top row. Switch Chord on for one-key chords. Open Advanced for "
                  + "Chord Complexity and Strum. Split Mode lets the 1 and Q rows play melodies over chords on the "
                  + "lower two rows. ")
                  + qsTr("While you play, Space holds the sustain pedal, \u2190 and \u2192 move the octave (with "
                         + "Shift the melody's), \u2191 and \u2193 the velocity, and Page Up and Page Down the "
                         + "instrument.")
        },
        {
            title: qsTr("Hold, save and stop"),
            symbol: "square-and-arrow-down",
            body: qsTr("Hold sustains notes after release; Smart Hold replaces the previous chord as you play. Save and "
                  + "Load at the top manage presets. The red stop button at the top right stops all notes. Reopen "
                  + "this tour anytime with the ? button in the top bar.")
        }
    ]
    readonly property int lastIndex: steps.length - 1
    // The step shown, one of those objects.
    readonly property var step: steps[stepIndex]
    readonly property string counterText: qsTr("Quick Tour \u00b7 ") + (stepIndex + 1) + " / " + steps.length
    readonly property bool isLastStep: stepIndex === lastIndex

    function back() {
        stepIndex = Math.max(stepIndex - 1, 0)
    }

    function next() {
        if (isLastStep)
            finished()
        else
            stepIndex = stepIndex + 1
    }

    // The height of the tallest step's text, and at least the badge's.
    readonly property real longestBodyHeight: {
        let height = 96
        for (let i = 0; i < bodyLayouts.count; ++i) {
            const layout = bodyLayouts.itemAt(i)
            if (layout)
                height = Math.max(height, layout.implicitHeight)
        }
        return height
    }

    width: 560
    implicitHeight: column.implicitHeight + 56
    focus: true

    Keys.onReturnPressed: next()
    Keys.onEnterPressed: next()
    Keys.onEscapePressed: finished()

    component BodyText: Text {
        width: parent.width
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2 + 4
        font.family: AppTheme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        color: AppTheme.white(0.82)
    }

    Column {
        id: column

        x: 28
        y: 28
        width: sheet.width - 56
        spacing: 22

        Item {
            width: parent.width
            height: heading.height

            Column {
                id: heading

                spacing: 4

                Text {
                    objectName: "tourCounter"
                    text: sheet.counterText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                    font.bold: true
                    color: AppTheme.green
                }

                Text {
                    objectName: "tourTitle"
                    text: sheet.step.title
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 28
                    font.bold: true
                    color: "white"
                }
            }

            Text {
                objectName: "tourSkip"
                anchors.right: parent.right
                text: qsTr("Skip")
                font.family: AppTheme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: AppTheme.white(0.62)

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sheet.finished()
                }
            }
        }

        Row {
            width: parent.width
            spacing: 18

            Rectangle {
                width: 96
                height: 96
                radius: 48
                color: AppTheme.white(0.14)

                SvgIcon {
                    anchors.centerIn: parent
                    name: sheet.step.symbol
                    size: 38
                    color: AppTheme.green
                }
            }

            Item {
                width: parent.width - 96 - 18
                height: sheet.longestBodyHeight

                BodyText {
                    objectName: "tourBody"
                    text: sheet.step.body
                }

                // Every step's text laid out unseen, so that the page keeps
                // the height of its longest step: the sheet never changes
                // its size while it is shown.
                Repeater {
                    id: bodyLayouts

                    model: sheet.steps

                    BodyText {
                        // A step, as above.
                        required property var modelData

                        visible: false
                        text: modelData.body
                    }
                }
            }
        }

        Row {
            spacing: 7

            Repeater {
                model: sheet.steps.length

                Rectangle {
                    required property int index

                    width: index === sheet.stepIndex ? 24 : 8
                    height: 8
                    radius: 4
                    color: index === sheet.stepIndex ? AppTheme.green : AppTheme.white(0.18)
                }
            }
        }

        Item {
            width: parent.width
            height: nextButton.height

            Button {
                objectName: "tourBack"
                text: qsTr("Back")
                enabled: sheet.stepIndex > 0
                focusPolicy: Qt.NoFocus
                onClicked: sheet.back()

                contentItem: Text {
                    text: parent.text
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: AppTheme.white(parent.enabled ? 0.9 : 0.35)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    implicitWidth: 72
                    implicitHeight: 30
                    radius: 7
                    color: parent.down ? AppTheme.white(0.16) : AppTheme.white(0.08)
                    border.width: 1
                    border.color: AppTheme.white(parent.enabled ? 0.2 : 0.08)
                }
            }

            Button {
                id: nextButton

                objectName: "tourNext"
                anchors.right: parent.right
                text: sheet.isLastStep ? qsTr("Done") : qsTr("Next")
                focusPolicy: Qt.NoFocus
                onClicked: sheet.next()

                contentItem: Text {
                    text: parent.text
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: "black"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    implicitWidth: 84
                    implicitHeight: 30
                    radius: 7
                    color: parent.down ? Qt.darker(AppTheme.green, 1.2) : AppTheme.green
                }
            }
        }
    }
}
