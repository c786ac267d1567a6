import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "ValueSlider"
    when: windowShown
    // Test cases are hidden unless told; pointer events need a visible item.
    visible: true
    width: 400
    height: 100

    Component {
        id: sliderComponent

        // Stands in for the controller: takes every reported value.
        ValueSlider {
            id: stand

            width: 150
            height: 26
            onMoved: (value) => stand.value = value
        }
    }

    function createSlider(properties) {
        const slider = createTemporaryObject(sliderComponent, testCase, properties)
        verify(slider)
        return slider
    }

    function test_drag_data() {
        return [
            { tag: "velocity to the left end", from: 1, to: 127, start: 100, toX: -40, expected: 1 },
            { tag: "velocity past the right end", from: 1, to: 127, start: 100, toX: 400, expected: 127 },
            { tag: "strum to the left end", from: -50, to: 50, start: 0, toX: -10, expected: -50 },
            { tag: "strum to the middle", from: -50, to: 50, start: 20, toX: 75, expected: 0 },
            // 0.25 of -50...50 is -25; one pixel less rounds the -25.67 away from zero.
            { tag: "strum rounds away from zero", from: -50, to: 50, start: 0, toX: 37, expected: -25 },
        ]
    }

    function test_drag(data) {
        const slider = createSlider({ from: data.from, to: data.to, value: data.start })
        mousePress(slider, slider.width / 2, 13)
        mouseMove(slider, data.toX, 13)
        mouseRelease(slider, data.toX, 13)
        compare(slider.value, data.expected)
    }

    function test_resetByModifiedDoubleClick_data() {
        return [
            { tag: "velocity", from: 1, to: 127, defaultValue: 100, start: 20, centered: false },
            { tag: "humanize", from: 0, to: 30, defaultValue: 7, start: 30, centered: false },
            { tag: "complexity", from: 0, to: 100, defaultValue: 0, start: 60, centered: false },
            { tag: "strum", from: -50, to: 50, defaultValue: 0, start: -30, centered: true },
        ]
    }

    function test_resetByModifiedDoubleClick(data) {
        const slider = createSlider({ from: data.from, to: data.to, defaultValue: data.defaultValue,
                                      value: data.start, centered: data.centered })
        mouseDoubleClickSequence(slider, slider.width * 0.9, 13, Qt.LeftButton, slider.resetModifier)
        compare(slider.value, data.defaultValue)
    }

    function test_plainDoubleClickOnTheKnobKeepsTheValue() {
        const slider = createSlider({ from: 1, to: 127, defaultValue: 100, value: 40 })
        mouseDoubleClickSequence(slider, slider.knobX, 13)
        compare(slider.value, 40)
    }

    function test_greenPartOfTheCenteredSlider_data() {
        return [
            { tag: "negative runs left of the zero mark", value: -25, left: true },
            { tag: "positive runs right of it", value: 25, left: false },
        ]
    }

    function test_greenPartOfTheCenteredSlider(data) {
        const slider = createSlider({ from: -50, to: 50, value: data.value, centered: true })
        compare(slider.zeroX, 75)
        compare(slider.knobX < slider.zeroX, data.left)
    }
}
