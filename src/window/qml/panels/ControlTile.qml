import QtQuick

// A titled control of a panel row, with its help mark.
Item {
    id: tile

    property string title
    property string help
    property bool showsDivider: true
    default property alias content: slot.data

    height: 96

    Column {
        x: 22
        y: 17
        width: tile.width - 44
        spacing: 11

        LabelWithHelp {
            title: tile.title
            help: tile.help
        }

        Item {
            id: slot

            width: parent.width
            height: childrenRect.height
        }
    }

    Rectangle {
        visible: tile.showsDivider
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Qt.rgba(0, 0, 0, 0.35)
    }
}
