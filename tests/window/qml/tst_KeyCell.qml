import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "KeyCell"
    when: windowShown
    // Test cases are hidden unless told; pointer events need a visible item.
    visible: true
    width: 300
    height: 200

    Component {
        id: cellComponent

        // Stands in for the controller: a pressed key shows as pressed.
        KeyCell {
            label: "A"
            note: "C4"
            onPress: isPressed = true
            onRelease: isPressed = false
        }
    }

    SignalSpy { id: presses; signalName: "press" }
    SignalSpy { id: releases; signalName: "release" }

    function createCell() {
        const cell = createTemporaryObject(cellComponent, testCase, { x: 50, y: 50 })
        verify(cell)
        presses.target = cell
        releases.target = cell
        presses.clear()
        releases.clear()
        return cell
    }

    function test_pointer_data() {
        return [
            { tag: "a click", moves: 0 },
            { tag: "a drag inside", moves: 3 },
            { tag: "a drag out of the cell", moves: 3, outside: true },
        ]
    }

    function test_pointer(data) {
        const cell = createCell()
        mousePress(cell, 30, 30)
        for (let i = 1; i <= data.moves; ++i)
            mouseMove(cell, data.outside ? 30 + i * 40 : 30 + i * 5, 30, -1, Qt.LeftButton)
        compare(presses.count, 1)
        compare(releases.count, 0)
        mouseRelease(cell, 30, 30)
        compare(presses.count, 1)
        compare(releases.count, 1)
    }
}
