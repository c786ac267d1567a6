import QtQuick
import QtTest
import TAVRO

// Every popup menu of the window, with both panels open: each of its choices
// can be read in full, in the open list and in the closed box.
TestCase {
    id: testCase

    name: "Menus"
    when: windowShown

    property var window: null

    Component {
        id: windowComponent

        Main {}
    }

    function init() {
        window = createTemporaryObject(windowComponent, testCase, fixture.windowProperties)
        verify(window)
        window.tour.markCompleted()
        window.show()
        verify(waitForRendering(window.contentItem))
        mouseClick(find("advancedPanel"), 40, 20)
        mouseClick(find("settingsPanel"), 40, 20)
        tryCompare(find("content"), "preferredWindowHeight", 1141)
    }

    function find(name) {
        const item = findChild(window.contentItem, name)
        verify(item, name)
        return item
    }

    function menusIn(item, found) {
        if (item.popup !== undefined && item.textAt !== undefined && item.picked !== undefined)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            menusIn(item.children[i], found)
        return found
    }

    function textsIn(item, found) {
        if (item.text !== undefined && item.contentWidth !== undefined && item.truncated !== undefined)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            textsIn(item.children[i], found)
        return found
    }

    // The text is shown whole: not elided, and not running past `area`,
    // which would clip it.
    function verifyWhole(text, area, what) {
        verify(!text.truncated, what + " is elided")
        const start = text.mapToItem(area, 0, 0).x
        verify(start >= 0 && start + text.contentWidth * text.scale <= area.width,
               what + " runs past the edge: " + start + " + " + text.contentWidth + " in " + area.width)
    }

    function test_everyChoiceOfEveryMenuIsReadable() {
        const menus = menusIn(window.contentItem, [])
        verify(menus.some((menu) => menu.objectName === "scaleMenu"), "the scale menu is among the menus")
        for (const menu of menus) {
            menu.popup.open()
            tryCompare(menu.popup, "opened", true)
            const list = menu.popup.contentItem
            const corner = list.mapToItem(null, 0, 0)
            verify(corner.x >= 0 && corner.x + list.width <= window.width, menu.objectName + " opens inside the window")
            for (let i = 0; i < menu.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                tryVerify(() => list.itemAtIndex(i) !== null, 1000, menu.objectName + " lists entry " + i)
                const entry = list.itemAtIndex(i)
                for (const text of textsIn(entry, []))
                    verifyWhole(text, list, menu.objectName + " lists \"" + text.text + "\"")
            }
            menu.popup.close()
            tryCompare(menu.popup, "visible", false)

            for (let i = 0; i < menu.count; ++i) {
                menu.currentIndex = i
                compare(menu.contentItem.text, menu.textAt(i))
                verify(waitForRendering(menu))
                verifyWhole(menu.contentItem, menu, menu.objectName + " shows \"" + menu.textAt(i) + "\"")
            }
        }
    }
}
