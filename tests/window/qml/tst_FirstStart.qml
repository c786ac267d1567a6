import QtQuick
import QtTest
import TAVRO

// The first start of TAVRO: its preferences have never seen the tour.
TestCase {
    id: testCase

    name: "FirstStart"
    when: windowShown

    Component {
        id: windowComponent

        Main {}
    }

    function test_tourOpensByItselfAndIsSeenOnceClosed() {
        verify(!fixture.isTourCompletedInPreferences())
        const window = createTemporaryObject(windowComponent, testCase, fixture.windowProperties)
        verify(window)
        window.show()
        tryCompare(window.tour, "isTutorialVisible", true, 3000)
        const tour = findChild(window.contentItem, "tutorialPopup")
        verify(tour, "the tour opens as a sheet in the window")
        tryCompare(tour.popup, "opened", true)
        // The sheet closed other than by its buttons, as when the window
        // that holds it goes away.
        window.tour.isTutorialVisible = false
        verify(fixture.isTourCompletedInPreferences())
    }
}
