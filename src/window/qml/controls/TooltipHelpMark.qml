import QtQuick
import QtQuick.Controls.Basic

// A small "?" that shows its help text while the pointer is over it.
Item {
    id: mark

    property string help
    readonly property bool isHovering: hover.hovered

    width: 15
    height: 15

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppTheme.white(mark.isHovering ? 0.28 : 0.20)
    }

    Text {
        anchors.centerIn: parent
        text: "?"
        font.family: AppTheme.fontFamily
        font.pixelSize: 10
        font.bold: true
        color: AppTheme.white(0.86)
    }

    HoverHandler {
        id: hover
    }

    // Made only while the pointer is over the mark: the window has many
    // marks, and a popup for each would slow the start.
    Loader {
        active: mark.isHovering

        sourceComponent: Item {
            Popup {
                parent: mark
                visible: true
                x: (mark.width - width) / 2
                y: mark.height + 6
                width: 250
                padding: 0
                closePolicy: Popup.NoAutoClose
                focus: false

                background: Rectangle {
                    radius: 6
                    color: AppTheme.popover
                    border.width: 1
                    border.color: AppTheme.white(0.12)
                }

                contentItem: Text {
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 9
                    bottomPadding: 9
                    text: mark.help
                    wrapMode: Text.Wrap
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: "white"
                }
            }
        }
    }
}
