import QtQuick
import QtTest
import TAVRO

// The quick tour as a sheet in TAVRO's window, used with the X server's
// pointer and keyboard: clicks land where the server has the window, as a
// person's do, and the window's keys play into the JACK peer.
TestCase {
    id: testCase

    name: "TutorialPopup"
    when: windowShown

    property var window: null
    property var tour: null
    readonly property int lastStep: 5
    readonly property int keyA: 38

    Component {
        id: windowComponent

        Main {}
    }

    function init() {
        // The tour outlives the window of the test before, which left it open.
        fixture.windowProperties.tour.isTutorialVisible = false
        fixture.forgetTourSeen()
        fixture.controller.settings.chordEnabledBinding = false
        window = createTemporaryObject(windowComponent, testCase, fixture.windowProperties)
        verify(window)
        window.show()
        verify(waitForRendering(window.contentItem))
        openTour()
    }

    function openTour() {
        window.tour.isTutorialVisible = true
        tryVerify(() => findChild(window.contentItem, "tutorialPopup") !== null)
        tour = findChild(window.contentItem, "tutorialPopup")
        tryCompare(tour.popup, "opened", true)
    }

    function activate() {
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function part(name) {
        const item = findChild(tour.sheet, name)
        verify(item, name)
        return item
    }

    function shownStep() {
        return Number(/(\d) \/ 6$/.exec(part("tourCounter").text)[1]) - 1
    }

    function click(name) {
        const item = part(name)
        fixture.clickOnScreen(item.mapToGlobal(item.width / 2, item.height / 2))
    }

    function goToStep(step) {
        for (let shown = 0; shown < step; ++shown) {
            click("tourNext")
            tryVerify(() => shownStep() === shown + 1)
        }
    }

    // What the item covers of the window, scaled as it is drawn.
    function areaInWindow(item) {
        const corner = item.mapToItem(null, 0, 0)
        const end = item.mapToItem(null, item.width, item.height)
        return Qt.rect(corner.x, corner.y, end.x - corner.x, end.y - corner.y)
    }

    function isInside(item, area) {
        const covered = areaInWindow(item)
        return covered.x >= area.x && covered.y >= area.y && covered.x + covered.width <= area.x + area.width
                && covered.y + covered.height <= area.y + area.height
    }

    function noteMessages(messages) {
        let ons = 0
        let offs = 0
        for (const bytes of messages) {
            const status = bytes[0] & 0xf0
            if (status === 0x90 && bytes[2] > 0)
                ++ons
            else if (status === 0x80 || status === 0x90)
                ++offs
        }
        return { ons: ons, offs: offs }
    }

    function test_everyStepFitsTheSheetAndItsButtonsAnswerThePointer() {
        const area = areaInWindow(tour.popup.background)
        verify(area.height > 0)
        for (let step = 0; step <= lastStep; ++step) {
            compare(shownStep(), step)
            compare(areaInWindow(tour.popup.background), area, "the sheet keeps its size on step " + (step + 1))
            verify(tour.sheet.implicitHeight <= tour.sheet.height, "step " + (step + 1) + " fits the sheet: " + tour.sheet.implicitHeight + " in " + tour.sheet.height)
            for (const name of ["tourCounter", "tourTitle", "tourSkip", "tourBody", "tourBack", "tourNext"])
                verify(isInside(part(name), area), name + " on step " + (step + 1) + " lies inside the sheet")
            compare(part("tourBack").enabled, step > 0)
            if (step > 0) {
                click("tourBack")
                tryVerify(() => shownStep() === step - 1, 5000, "Back on step " + (step + 1))
                click("tourNext")
                tryVerify(() => shownStep() === step, 5000, "Next on step " + step)
            }
            if (step < lastStep) {
                click("tourNext")
                tryVerify(() => shownStep() === step + 1, 5000, "Next on step " + (step + 1))
            }
        }
        compare(part("tourNext").text, "Done")
        verify(window.tour.isTutorialVisible)
    }

    function test_closingMarksTheTourSeen_data() {
        return [
            { tag: "Done on the last step", step: lastStep, action: "tourNext" },
            { tag: "Skip on the last step", step: lastStep, action: "tourSkip" },
            { tag: "Skip on the first step", step: 0, action: "tourSkip" },
            { tag: "Escape on the first step", step: 0, action: "escape" },
            { tag: "Escape on the last step", step: lastStep, action: "escape" },
        ]
    }

    function test_closingMarksTheTourSeen(data) {
        goToStep(data.step)
        verify(!fixture.isTourCompletedInPreferences())
        if (data.action === "escape") {
            activate()
            fixture.typeEscape()
        } else {
            click(data.action)
        }
        tryCompare(window.tour, "isTutorialVisible", false)
        verify(fixture.isTourCompletedInPreferences())
    }

    // Drawn at the content's scale in the middle of the window, whatever its
    // size: from the smallest window to the largest scale.
    function test_theSheetSitsInTheMiddleOfTheWindow_data() {
        return [
            { tag: "the design size", width: 1280, height: 805, scale: 1 },
            { tag: "the largest scale", width: 1600, height: 1006, scale: 1.25 },
            { tag: "the smallest window", width: 720, height: 520, scale: 0.85 },
        ]
    }

    function test_theSheetSitsInTheMiddleOfTheWindow(data) {
        window.width = data.width
        window.height = data.height
        tryVerify(() => Math.abs(window.contentScale - data.scale) < 0.01, 5000, "scale " + window.contentScale)
        const area = areaInWindow(tour.popup.background)
        fuzzyCompare(area.width, tour.popup.background.width * window.contentScale, 1)
        fuzzyCompare(area.x + area.width / 2, window.width / 2, 1)
        fuzzyCompare(area.y + area.height / 2, window.height / 2, 1)
        verify(area.x >= 0 && area.y >= 0 && area.x + area.width <= window.width
               && area.y + area.height <= window.height, "the sheet fits the window")
        for (const name of ["tourSkip", "tourBack", "tourNext"])
            verify(isInside(part(name), area), name + " lies inside the sheet")
    }

    // The sheet has the keys while it is open, as the window's menus do; a
    // key held before it opened is still released, and Escape closes the
    // sheet instead of stopping every note.
    function test_theOpenSheetKeepsTheKeys() {
        verify(fixture.isPeerConnected, "the JACK peer hears TAVRO Out")
        window.tour.isTutorialVisible = false
        activate()
        fixture.takeReceivedMidi()
        fixture.pressKey(keyA)
        tryVerify(() => fixture.controller.keyHighlights.activeKeys.length === 1)
        openTour()
        fixture.releaseKey(keyA)
        tryVerify(() => fixture.controller.keyHighlights.activeKeys.length === 0)
        const held = noteMessages(fixture.takeReceivedMidi())
        compare(held.ons, 1)
        compare(held.offs, 1)

        fixture.typeKey(keyA)
        fixture.typeEscape()
        tryCompare(window.tour, "isTutorialVisible", false)
        const messages = fixture.takeReceivedMidi()
        compare(noteMessages(messages).ons, 0, "a letter does not play behind the sheet")
        compare(messages.filter((bytes) => (bytes[0] & 0xf0) === 0xb0 && bytes[1] === 123).length, 0,
                "Escape closed the sheet instead of stopping every note")
    }
}
