import QtQuick
import QtTest
import TAVRO

// The quick tour in its own window over TAVRO's, used with the X server's
// pointer and keyboard: clicks land where the server has the window, as a
// person's do.
TestCase {
    id: testCase

    name: "TutorialWindow"
    when: windowShown

    property var window: null
    property var tour: null
    readonly property int lastStep: 5

    Component {
        id: windowComponent

        Main {}
    }

    function init() {
        fixture.forgetTourSeen()
        window = createTemporaryObject(windowComponent, testCase, fixture.windowProperties)
        verify(window)
        window.show()
        window.tour.isTutorialVisible = true
        tryVerify(() => fixture.windowTitled("Quick Tour") !== null)
        tour = fixture.windowTitled("Quick Tour")
        verify(waitForRendering(tour.contentItem))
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

    function isInside(item, area) {
        const corner = item.mapToGlobal(0, 0)
        return corner.x >= area.x && corner.y >= area.y && corner.x + item.width <= area.x + area.width
                && corner.y + item.height <= area.y + area.height
    }

    function test_everyStepFitsTheWindowAndItsButtonsAnswerThePointer() {
        const area = fixture.geometryOnServer(tour)
        verify(area.height > 0)
        for (let step = 0; step <= lastStep; ++step) {
            compare(shownStep(), step)
            compare(fixture.geometryOnServer(tour), area, "the window keeps its size on step " + (step + 1))
            verify(tour.sheet.implicitHeight <= area.height, "step " + (step + 1) + " fits the window: " + tour.sheet.implicitHeight + " in " + area.height)
            for (const name of ["tourCounter", "tourTitle", "tourSkip", "tourBody", "tourBack", "tourNext"])
                verify(isInside(part(name), area), name + " on step " + (step + 1) + " lies inside the window")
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
            // Keys go to the window that has the keyboard.
            tour.requestActivate()
            tryCompare(tour, "active", true)
            fixture.typeEscape()
        } else {
            click(data.action)
        }
        tryCompare(window.tour, "isTutorialVisible", false)
        verify(fixture.isTourCompletedInPreferences())
    }
}
