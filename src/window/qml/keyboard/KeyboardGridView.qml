import QtQuick
import TAVRO

// The keyboard that plays, from the number row down, lit as the controller
// says. It keeps no state: pressing a cell reports the key.
Item {
    id: grid

    // A KeyboardGridModel.
    required property KeyboardGridModel model
    property list<string> activeKeys
    property list<string> highlightedKeys

    signal keyDown(string key)
    signal keyUp(string key)

    width: 1236
    height: rows.height + 20

    Column {
        id: rows

        x: 10
        y: 10
        spacing: 8

        Repeater {
            model: grid.model.rows

            Row {
                // A row of the grid model: a JavaScript object of plain values.
                required property var modelData

                spacing: 8

                Item {
                    width: modelData.indent
                    height: 1
                }

                Repeater {
                    model: modelData.keys

                    KeyCell {
                        // One key of the row, a JavaScript object as well.
                        required property var modelData

                        objectName: "key-" + modelData.key
                        label: modelData.label
                        note: modelData.note
                        isMelody: modelData.isMelody
                        isActive: grid.highlightedKeys.indexOf(modelData.key) >= 0
                        isPressed: grid.activeKeys.indexOf(modelData.key) >= 0
                        onPress: grid.keyDown(modelData.key)
                        onRelease: grid.keyUp(modelData.key)
                    }
                }
            }
        }
    }
}
