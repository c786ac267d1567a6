import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "EditableNumericValue"
    when: windowShown
    // Test cases are hidden unless told; pointer events need a visible item.
    visible: true
    width: 400
    height: 200

    Component {
        id: fieldComponent

        // Stands in for the controller: takes every edited value.
        EditableNumericValue {
            id: stand

            width: 58
            onEdited: (value) => stand.value = value
        }
    }

    // Something else to click.
    Rectangle {
        id: elsewhere

        x: 200
        width: 100
        height: 100
        color: "gray"

        MouseArea {
            anchors.fill: parent
            onPressed: forceActiveFocus()
        }
    }

    SignalSpy {
        id: beeps

        target: SystemSound
        signalName: "beeped"
    }

    function startEditing(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties)
        verify(field)
        mouseDoubleClickSequence(field, field.width / 2, field.height / 2)
        tryVerify(() => field.isEditing && findChild(field, "editor").activeFocus)
        beeps.clear()
        return field
    }

    function type(text) {
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        for (const character of text)
            keyClick(character)
    }

    function test_return_data() {
        return [
            { tag: "strum below its range", from: -50, to: 50, start: 0, text: "-80", expected: -50 },
            { tag: "humanize with blanks around", from: 0, to: 30, start: 7, text: " 12 ", expected: 12 },
            { tag: "a plus sign", from: 1, to: 127, start: 100, text: "+64", expected: 64 },
        ]
    }

    function test_return(data) {
        const field = startEditing({ from: data.from, to: data.to, value: data.start })
        type(data.text)
        keyClick(Qt.Key_Return)
        compare(field.value, data.expected)
        verify(!field.isEditing)
        compare(beeps.count, 0)
    }

    function test_unreadableReturnBeepsAndKeepsEditing_data() {
        return [
            { tag: "letters", text: "ab" },
            { tag: "emptied", text: "" },
            { tag: "a number with letters", text: "12a" },
        ]
    }

    function test_unreadableReturnBeepsAndKeepsEditing(data) {
        const field = startEditing({ from: 0, to: 30, value: 7 })
        type(data.text)
        keyClick(Qt.Key_Return)
        compare(beeps.count, 1)
        verify(field.isEditing)
        compare(field.draft, data.text)
        compare(field.value, 7)
    }

    function test_clickElsewhere_data() {
        return [
            { tag: "letters restore the value", text: "ab", expected: 7 },
            { tag: "a number is taken", text: "21", expected: 21 },
        ]
    }

    function test_clickElsewhere(data) {
        const field = startEditing({ from: 0, to: 30, value: 7 })
        type(data.text)
        mouseClick(elsewhere)
        verify(!field.isEditing)
        compare(field.value, data.expected)
        compare(beeps.count, 0)
    }

    function test_escapeLeavesTheValue() {
        const field = startEditing({ from: 0, to: 30, value: 7 })
        type("20")
        keyClick(Qt.Key_Escape)
        verify(!field.isEditing)
        compare(field.value, 7)
    }
}
