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
    SignalSpy { id: automaticChoices; signalName: "automaticUpdateChecksChosen" }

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
            { tag: "with updates", offersUpdates: true,
              items: ["Check for Updates...", "Check for updates automatically", "-", "Quit TAVRO"] },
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

    function test_checkForUpdatesAutomatically_data() {
        return [
            { tag: "on", hasFeed: true, checks: true, checked: true, chosen: false },
            { tag: "off", hasFeed: true, checks: false, checked: false, chosen: true },
            { tag: "no feed", hasFeed: false, checks: true, checked: false, chosen: undefined },
        ]
    }

    // The item shows the remembered choice with a check mark and turns it
    // over when chosen; a build without a feed has nothing to choose.
    function test_checkForUpdatesAutomatically(data) {
        const bar = createTemporaryObject(barComponent, testCase, {
            offersUpdates: true, hasUpdateFeed: data.hasFeed, checksForUpdatesAutomatically: data.checks })
        verify(bar)
        const menu = bar.menuAt(0)
        const item = menu.itemAt(1)
        compare(item.text, "Check for updates automatically")
        compare(item.checked, data.checked)
        compare(item.enabled, data.hasFeed)
        compare(findChild(item, "menuItemMark").text, data.checked ? "\u2713" : "")
        automaticChoices.target = bar
        automaticChoices.clear()
        menu.open()
        tryCompare(menu, "opened", true)
        mouseClick(item)
        if (data.chosen === undefined) {
            compare(automaticChoices.count, 0)
            return
        }
        compare(automaticChoices.count, 1)
        compare(automaticChoices.signalArguments[0][0], data.chosen)
    }
}
