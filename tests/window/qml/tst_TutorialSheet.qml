import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "TutorialSheet"
    when: windowShown
    // Test cases are hidden unless told; pointer events need a visible item.
    visible: true
    width: 600
    height: 500

    Component {
        id: sheetComponent

        TutorialSheet {
            hotkey: "\u2303\u21e7k"
        }
    }

    SignalSpy {
        id: finished

        signalName: "finished"
    }

    function createSheet() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        sheet.forceActiveFocus()
        finished.clear()
        finished.target = sheet
        return sheet
    }

    function find(sheet, name) {
        const item = findChild(sheet, name)
        verify(item, name)
        return item
    }

    function test_opensAtTheWelcomeStep() {
        const sheet = createSheet()
        compare(find(sheet, "tourCounter").text, "Quick Tour \u00b7 1 / 6")
        compare(find(sheet, "tourTitle").text, "Welcome to TAVRO")
        verify(!find(sheet, "tourBack").enabled)
        compare(find(sheet, "tourNext").text, "Next")
    }

    function test_nextAndBack_data() {
        return [
            { tag: "two steps on", next: 2, back: 0, counter: "3 / 6", title: "Your Global Play shortcut" },
            { tag: "back stops at the first step", next: 1, back: 3, counter: "1 / 6", title: "Welcome to TAVRO" },
            { tag: "the last step", next: 5, back: 0, counter: "6 / 6", title: "Hold, save and stop" },
            { tag: "one back from the last", next: 5, back: 1, counter: "5 / 6", title: "Chords and melodies" },
        ]
    }

    function test_nextAndBack(data) {
        const sheet = createSheet()
        for (let i = 0; i < data.next; ++i)
            mouseClick(find(sheet, "tourNext"))
        for (let i = 0; i < data.back; ++i)
            mouseClick(find(sheet, "tourBack"))
        compare(find(sheet, "tourCounter").text, "Quick Tour \u00b7 " + data.counter)
        compare(find(sheet, "tourTitle").text, data.title)
        compare(find(sheet, "tourNext").text, sheet.isLastStep ? "Done" : "Next")
        compare(finished.count, 0)
    }

    function test_shortcutStepNamesTheHotkeyOfTheWindow() {
        const sheet = createSheet()
        sheet.stepIndex = 2
        verify(find(sheet, "tourBody").text.startsWith("Press \u2303\u21e7k to toggle Global Play, even while"))
    }

    function test_finishing_data() {
        return [
            { tag: "Return on the last step is Done", step: 5, action: "return" },
            { tag: "Done", step: 5, action: "next" },
            { tag: "Skip on the first step", step: 0, action: "skip" },
            { tag: "Skip on a middle step", step: 3, action: "skip" },
            { tag: "Escape on a middle step is Skip", step: 3, action: "escape" },
        ]
    }

    function test_finishing(data) {
        const sheet = createSheet()
        for (let i = 0; i < data.step; ++i)
            keyClick(Qt.Key_Return)
        compare(finished.count, 0)
        if (data.action === "return")
            keyClick(Qt.Key_Return)
        else if (data.action === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(find(sheet, data.action === "next" ? "tourNext" : "tourSkip"))
        compare(finished.count, 1)
    }
}
