import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "AppMenuBar"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Component {
        id: barComponent

        AppMenuBar {
            width: testCase.width
        }
    }

    SignalSpy { id: checks; signalName: "checkForUpdatesRequested" }

    function itemTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            texts.push(item.text !== undefined ? item.text : "-")
        }
        return texts
    }

    function test_applicationMenu_data() {
        return [
            { tag: "with updates", offersUpdates: true, items: ["Check for Updates...", "-", "Quit TAVRO"] },
            { tag: "updated by the package manager", offersUpdates: false, items: ["Quit TAVRO"] },
        ]
    }

    function test_applicationMenu(data) {
        const bar = createTemporaryObject(barComponent, testCase, { offersUpdates: data.offersUpdates })
        verify(bar)
        const menu = bar.menuAt(0)
        compare(menu.title, "TAVRO")
        compare(itemTexts(menu), data.items)
        if (!data.offersUpdates)
            return
        checks.target = bar
        checks.clear()
        menu.open()
        tryCompare(menu, "opened", true)
        mouseClick(menu.itemAt(0))
        compare(checks.count, 1)
    }
}
