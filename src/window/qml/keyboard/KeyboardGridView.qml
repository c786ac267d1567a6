import QtQuick
import TAVRO

// The keyboard that plays, from the number row down, lit as its model says.
// It keeps no state: pressing a cell reports the key.
Item {
    id: grid

    required property KeyboardGridModel model

    readonly property int cellWidth: 72
    readonly property int cellHeight: 64
    readonly property int spacing: 8

    signal keyDown(string key)
    signal keyUp(string key)

    width: 1236
    height: Math.max(0, model.lineCount * (cellHeight + spacing) - spacing) + 20

    Repeater {
        model: grid.model

        // The cell's roles, taken by their names; the cell itself is a
        // child, since some roles share a name with its properties.
        Item {
            id: place

            required property string key
            required property string label
            required property string note
            required property bool isMelody
            required property int line
            required property int column
            required property int indent
            required property bool isLit
            required property bool isPressed

            x: 10 + indent + column * (grid.cellWidth + grid.spacing)
            y: 10 + line * (grid.cellHeight + grid.spacing)
            width: cell.width
            height: cell.height

            KeyCell {
                id: cell

                objectName: "key-" + place.key
                label: place.label
                note: place.note
                isMelody: place.isMelody
                isActive: place.isLit
                isPressed: place.isPressed
                onPress: grid.keyDown(place.key)
                onRelease: grid.keyUp(place.key)
            }
        }
    }
}
