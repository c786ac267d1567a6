import QtQuick

// One titled section of the Advanced panel.
Item {
    id: section

    property string title
    property string help
    default property alias content: slot.data

    height: 96

    Column {
        y: 17
        width: parent.width
        spacing: 11

        LabelWithHelp {
            title: section.title
            help: section.help
        }

        Item {
            id: slot

            width: parent.width
            height: childrenRect.height
        }
    }
}
