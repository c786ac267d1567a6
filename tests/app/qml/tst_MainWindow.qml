import QtQuick
import QtTest
import TAVRO

// The whole window over a real controller that plays into the JACK peer.
TestCase {
    id: testCase

    name: "MainWindow"
    when: windowShown

    property var window: null

    Component {
        id: windowComponent

        Main {}
    }

    function init() {
        // The tour would open a window over the main one.
        fixture.controller.allNotesOff()
        window = createTemporaryObject(windowComponent, testCase, fixture.windowProperties)
        verify(window)
        window.tour.markCompleted()
        window.show()
        verify(waitForRendering(window.contentItem))
        fixture.advanceClock(1000)
        fixture.takeReceivedMidi()
    }

    function find(name) {
        const item = findChild(window.contentItem, name)
        verify(item, name)
        return item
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

    function test_clickOnAKeyCellPlaysOneNote() {
        verify(fixture.isPeerConnected, "the JACK peer hears TAVRO Out")
        fixture.controller.chordEnabledBinding = false
        mouseClick(find("key-a"))
        const notes = noteMessages(fixture.takeReceivedMidi())
        compare(notes.ons, 1)
        compare(notes.offs, 1)
    }

    function test_escapeStopsAHeldChord() {
        verify(fixture.isPeerConnected, "the JACK peer hears TAVRO Out")
        fixture.controller.chordEnabledBinding = true
        // Keys go to the window that has the keyboard.
        window.requestActivate()
        tryCompare(window, "active", true)
        const key = find("key-s")
        mousePress(key)
        verify(fixture.controller.activeKeys.length > 0)
        fixture.typeEscape()
        tryVerify(() => fixture.controller.activeKeys.length === 0)
        mouseRelease(key)
        const messages = fixture.takeReceivedMidi()
        // All Notes Off on all sixteen channels.
        compare(messages.filter((bytes) => (bytes[0] & 0xf0) === 0xb0 && bytes[1] === 123).length, 16)
    }

    function test_windowFollowsThePanels_data() {
        return [
            { tag: "closed", advanced: false, settings: false, height: 805, ratio: "1280:805" },
            { tag: "Advanced", advanced: true, settings: false, height: 909, ratio: "1280:909" },
            { tag: "Settings", advanced: false, settings: true, height: 917, ratio: "1280:917" },
            { tag: "both", advanced: true, settings: true, height: 1021, ratio: "1280:1021" },
        ]
    }

    function test_windowFollowsThePanels(data) {
        const content = find("content")
        if (data.advanced)
            mouseClick(find("advancedPanel"), 40, 20)
        if (data.settings)
            mouseClick(find("settingsPanel"), 40, 20)
        compare(content.preferredWindowHeight, data.height)
        tryCompare(window, "height", data.height)
        compare(window.width, 1280)
        compare(window.minimumWidth, 720)
        compare(window.minimumHeight, 520)
        compare(window.maximumWidth, 1600)
        compare(window.maximumHeight, Math.floor(data.height * 1.25))
        compare(fixture.aspectRatio(window), data.ratio)
        tryCompare(window, "contentScale", 1)
    }

    function test_dependentControls_data() {
        return [
            { tag: "split mode off", split: false, bass: false },
            { tag: "split mode on", split: true, bass: false },
            { tag: "bass note on", split: false, bass: true },
        ]
    }

    function test_dependentControls(data) {
        fixture.controller.splitModeBinding = data.split
        fixture.controller.bassNoteEnabled = data.bass
        compare(find("melodyOctaveMenu").enabled, data.split)
        fuzzyCompare(find("melodyOctaveLabel").color.a, data.split ? 0.82 : 0.34, 0.01)
        const bass = find("bassnoteControls")
        compare(find("bassOctaveMenu").enabled, data.bass)
        compare(bass.opacity, data.bass ? 1 : 0.46)
        compare(find("keyboard").model.rows[0].keys[0].isMelody, data.split)
    }

    // The default hotkey is the key left of "1", shown with what the private
    // display's US keyboard map prints on it.
    function test_globalPill_data() {
        return [
            { tag: "off", on: false, text: "Global Off (`)" },
            { tag: "on", on: true, text: "Global On (`)" },
        ]
    }

    function test_globalPill(data) {
        fixture.controller.globalPlayBinding = data.on
        compare(find("globalPill").text, data.text)
        fixture.controller.globalPlayBinding = false
    }

    function test_chordPillNamesTheSoundingChord() {
        compare(find("chordPill").text, "Chord: -")
        fixture.controller.scaleName = "Major"
        fixture.controller.chordEnabledBinding = true
        const key = find("key-a")
        mousePress(key)
        fixture.advanceClock(200)
        verify(find("chordPill").text !== "Chord: -")
        mouseRelease(key)
    }

    function test_tourButtonOpensTheTourAtItsStart() {
        verify(window.tour.isCompleted)
        mouseClick(find("tourButton"))
        verify(window.tour.isTutorialVisible)
        window.tour.isTutorialVisible = false
        verify(fixture.isTourCompletedInPreferences())
    }
}
