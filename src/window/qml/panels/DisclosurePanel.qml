import QtQuick

// A titled panel whose content opens and closes with its header. The owner
// keeps the open state and flips it on `toggleRequested`.
Item {
    id: panel

    property string title
    property bool isVisible: false
    default property alias content: slot.data

    signal toggleRequested()

    width: 1236
    height: column.height + 24

    Column {
        id: column

        x: 12
        y: 12
        width: panel.width - 24

        Item {
            id: header

            width: parent.width
            height: 16

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: panel.isVisible ? "chevron-down" : "chevron-right"
                    size: 11
                    color: AppTheme.white(0.82)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.title
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.captionSize
                    font.weight: Font.DemiBold
                    color: AppTheme.white(0.82)
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.toggleRequested()
            }
        }

        Item {
            id: reveal

            objectName: "panelContent"
            width: parent.width
            height: panel.isVisible ? 8 + slot.childrenRect.height : 0
            opacity: panel.isVisible ? 1 : 0
            visible: height > 0
            clip: true

            Behavior on height {
                NumberAnimation { duration: 220; easing.type: Easing.InOutQuad }
            }
            Behavior on opacity {
                NumberAnimation { duration: 220; easing.type: Easing.InOutQuad }
            }

            Item {
                id: slot

                y: 8
                width: parent.width
                height: childrenRect.height
            }
        }
    }
}
