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
        // The tour window closed by the window manager, not by its buttons.
        window.tour.isTutorialVisible = false
        verify(fixture.isTourCompletedInPreferences())
    }
}
