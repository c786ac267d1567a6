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
        // The tour would open over the window and take its keys.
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
        fixture.controller.settings.chordEnabledBinding = false
        mouseClick(find("key-a"))
        const notes = noteMessages(fixture.takeReceivedMidi())
        compare(notes.ons, 1)
        compare(notes.offs, 1)
    }

    function test_escapeStopsAHeldChord() {
        verify(fixture.isPeerConnected, "the JACK peer hears TAVRO Out")
        fixture.controller.settings.chordEnabledBinding = true
        // Keys go to the window that has the keyboard.
        window.requestActivate()
        tryCompare(window, "active", true)
        const key = find("key-s")
        mousePress(key)
        verify(fixture.controller.keyHighlights.activeKeys.length > 0)
        // The cell shows the key held and lit.
        verify(key.isPressed && key.isActive)
        fixture.typeEscape()
        tryVerify(() => fixture.controller.keyHighlights.activeKeys.length === 0)
        verify(!key.isPressed && !key.isActive)
        mouseRelease(key)
        const messages = fixture.takeReceivedMidi()
        // All Notes Off on all sixteen channels.
        compare(messages.filter((bytes) => (bytes[0] & 0xf0) === 0xb0 && bytes[1] === 123).length, 16)
    }

    function test_windowFollowsThePanels_data() {
        return [
            { tag: "closed", advanced: false, settings: false, height: 805, ratio: "1280:805" },
            { tag: "Advanced", advanced: true, settings: false, height: 909, ratio: "1280:909" },
            { tag: "Settings", advanced: false, settings: true, height: 1037, ratio: "1280:1037" },
            { tag: "both", advanced: true, settings: true, height: 1141, ratio: "1280:1141" },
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

    // Without a window manager under the test's display the window keeps
    // any size it asks for, so only TAVRO's own resize could change it.
    function test_maximisedOrFullscreenWindowKeepsItsSizeUntilRestored_data() {
        return [
            { tag: "maximised", show: () => window.showMaximized() },
            { tag: "fullscreen", show: () => window.showFullScreen() },
        ]
    }

    function test_maximisedOrFullscreenWindowKeepsItsSizeUntilRestored(data) {
        data.show()
        mouseClick(find("advancedPanel"), 40, 20)
        tryVerify(() => findChild(find("advancedPanel"), "panelContent").opacity === 1)
        compare(window.height, 805)
        compare(window.width, 1280)
        window.showNormal()
        tryCompare(window, "height", 909)
    }

    function test_dependentControls_data() {
        return [
            { tag: "split mode off", split: false, bass: false, smooth: false },
            { tag: "split mode on", split: true, bass: false, smooth: false },
            { tag: "bass note on", split: false, bass: true, smooth: false },
            { tag: "smooth on", split: false, bass: false, smooth: true },
        ]
    }

    function test_dependentControls(data) {
        fixture.controller.settings.splitModeBinding = data.split
        fixture.controller.settings.bassNoteEnabled = data.bass
        fixture.controller.settings.smoothVoicing = data.smooth
        compare(find("smoothCenterMenu").enabled, data.smooth)
        compare(find("melodyOctaveMenu").enabled, data.split)
        fuzzyCompare(find("melodyOctaveLabel").color.a, data.split ? 0.82 : 0.34, 0.01)
        const bass = find("bassnoteControls")
        compare(find("bassOctaveMenu").enabled, data.bass)
        compare(bass.opacity, data.bass ? 1 : 0.46)
        compare(find("key-1").isMelody, data.split)
        fixture.controller.settings.smoothVoicing = false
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
        fixture.controller.keyInputs.globalPlayBinding = data.on
        compare(find("globalPill").text, data.text)
        fixture.controller.keyInputs.globalPlayBinding = false
    }

    function test_globalPillSaysWhenGlobalPlayIsUnavailable() {
        fixture.restartGlobalPlay("wayland")
        compare(find("globalPill").text, "Global Play unavailable")
        verify(!find("globalPill").children[0].truncated, "the pill cuts its text")
        fixture.restartGlobalPlay("")
        compare(find("globalPill").text, "Global Off (`)")
    }

    // A hotkey too long for the pill gives up its leading modifiers, whole,
    // to an ellipsis; the key and the closing bracket stay.
    function test_globalPillShowsItsHotkeyWholeOrShortened_data() {
        return [
            { tag: "a key alone", modifiers: 0, text: "Global Off (k)" },
            { tag: "Control, Alt and Shift", modifiers: 2 | 4 | 8, text: "Global Off (\u2026+k)" },
        ]
    }

    function test_globalPillShowsItsHotkeyWholeOrShortened(data) {
        fixture.recordHotkey("k", 40, data.modifiers)
        const pill = find("globalPill")
        compare(pill.text, data.text)
        verify(!findChild(pill, "pillText").truncated, pill.text + " is cut")
        fixture.recordHotkey("^", 49, 0)
    }

    function test_chordPillNamesTheSoundingChord() {
        compare(find("chordPill").text, "Chord: -")
        fixture.controller.settings.scaleName = "Major"
        fixture.controller.settings.chordEnabledBinding = true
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

    // X key codes.
    readonly property int keyA: 38
    readonly property int keyGrave: 49
    readonly property int key1: 10
    readonly property int key2: 11

    function activate() {
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function controlChanges(messages, number) {
        return messages.filter((bytes) => (bytes[0] & 0xf0) === 0xb0 && bytes[1] === number).length
    }

    function test_clearingTheFocusCommitsTheFieldAndKeysPlayAgain_data() {
        return [
            { tag: "a click on the background", action: "background" },
            { tag: "the hotkey recorder", action: "recorder" },
        ]
    }

    function test_clearingTheFocusCommitsTheFieldAndKeysPlayAgain(data) {
        fixture.controller.settings.chordEnabledBinding = false
        fixture.controller.settings.humanizeVelocity = 7
        mouseClick(find("settingsPanel"), 40, 20)
        // The panel opens with an animation; the recorder must be where it ends.
        tryCompare(window, "height", 1037)
        tryVerify(() => find("hotkeyRecorder").mapToItem(window.contentItem, 0, 0).y + 40 < window.height
                  && findChild(find("settingsPanel"), "panelContent").opacity === 1)
        activate()
        const editor = findChild(find("humanizeControl"), "editor")
        mouseDoubleClickSequence(editor.parent)
        tryVerify(() => editor.activeFocus)
        fixture.typeKey(key1)
        fixture.typeKey(key2)
        tryCompare(editor, "text", "12")
        if (data.action === "background")
            mouseClick(find("background"), 5, 400)
        else
            mouseClick(find("hotkeyRecorder"))
        tryVerify(() => !editor.visible)
        compare(fixture.controller.settings.humanizeVelocity, 12)
        if (data.action === "recorder")
            verify(fixture.controller.keyInputs.globalPlayHotkey.isRecording, "recording")
        fixture.takeReceivedMidi()
        fixture.typeKey(data.action === "background" ? keyA : keyGrave)
        if (data.action === "background") {
            let received = []
            tryVerify(() => {
                received = received.concat(fixture.takeReceivedMidi())
                return noteMessages(received).offs === 1
            })
            compare(noteMessages(received).ons, 1)
        } else {
            // The caret key, recorded as the hotkey it already is.
            tryCompare(fixture.controller.keyInputs.globalPlayHotkey, "isRecording", false)
            compare(fixture.controller.keyInputs.globalPlayHotkey.key, "^")
        }
        mouseClick(find("settingsPanel"), 40, 20)
    }

    readonly property int keySpace: 65
    readonly property int keyRight: 114
    readonly property int keyPageUp: 112

    // The keys beside the notes, typed into the window: the lights and
    // controls that show what they did.
    function test_playingKeysShowInTheWindow() {
        fixture.controller.settings.program = 0
        fixture.controller.settings.globalOctaveOffset = 0
        activate()
        const sustain = find("sustainPill")
        verify(!sustain.isHeld)
        fixture.pressKey(keySpace)
        tryVerify(() => sustain.isHeld)
        fixture.releaseKey(keySpace)
        tryVerify(() => !sustain.isHeld)
        compare(controlChanges(fixture.takeReceivedMidi(), 64), 2)

        fixture.typeKey(keyRight)
        tryCompare(find("octaveMenu"), "value", 1)
        fixture.typeKey(keyPageUp)
        tryCompare(find("instrumentReadout"), "text", "1 Bright Acoustic Piano")
        fixture.controller.settings.globalOctaveOffset = 0
        fixture.controller.settings.program = 0
    }

    // While a menu is open the keys belong to it; a key held before it opened
    // is still released.
    function test_anOpenMenuKeepsItsKeys() {
        fixture.controller.settings.chordEnabledBinding = false
        activate()
        const menu = find("scaleMenu")
        fixture.pressKey(keyA)
        tryVerify(() => fixture.controller.keyHighlights.activeKeys.length === 1)
        mouseClick(menu)
        tryCompare(menu.popup, "opened", true)
        fixture.releaseKey(keyA)
        tryVerify(() => fixture.controller.keyHighlights.activeKeys.length === 0)
        let notes = noteMessages(fixture.takeReceivedMidi())
        compare(notes.ons, 1)
        compare(notes.offs, 1)

        fixture.typeKey(keyA)
        fixture.typeEscape()
        tryCompare(menu.popup, "visible", false)
        fixture.advanceClock(100)
        const messages = fixture.takeReceivedMidi()
        compare(noteMessages(messages).ons, 0, "a letter does not play behind the menu")
        compare(controlChanges(messages, 123), 0, "Escape closed the menu instead of stopping every note")
        compare(fixture.controller.settings.scaleName, "Chromatic")
    }

    // The menu never claims that the notes go somewhere else.
    function test_aChosenOutputThatGoesAwayStaysShownAndIsToldAbout() {
        mouseClick(find("settingsPanel"), 40, 20)
        const midi = fixture.controller.midi
        verify(fixture.addPeerInput("synth"))
        const name = fixture.peerPortName("synth")
        tryVerify(() => Array.from(midi.destinations).some((destination) => destination.name === name))
        const chosen = Array.from(midi.destinations).find((destination) => destination.name === name)
        midi.selectedDestinationID = chosen.id
        const menu = find("midiOutputMenu")
        tryCompare(menu, "displayText", name)
        compare(find("midiStatus").isWarning, false)

        fixture.removePeerInput("synth")
        tryCompare(menu, "displayText", name + " (not available)")
        compare(find("midiStatus").text, "Output missing: notes lost")
        compare(find("midiStatus").isWarning, true)

        verify(fixture.addPeerInput("synth"))
        tryCompare(menu, "displayText", name)
        compare(find("midiStatus").isWarning, false)
        midi.selectedDestinationID = 0
        mouseClick(find("settingsPanel"), 40, 20)
    }

    // Each menu shows the value its setting holds, whoever wrote it, and a
    // pick stores the entry's value as the setting's own type.
    function test_switchesShowAndWriteTheirSetting_data() {
        return [
            { tag: "smooth", control: "smoothSwitch", setting: "smoothVoicing" },
            { tag: "show inversions", control: "showInversionsSwitch", setting: "showInversions" },
        ]
    }

    function test_switchesShowAndWriteTheirSetting(data) {
        const settings = fixture.controller.settings
        const control = find(data.control)
        settings[data.setting] = false
        compare(control.isOn, false)
        mouseClick(control)
        compare(settings[data.setting], true)
        compare(control.isOn, true)
        mouseClick(control)
        compare(settings[data.setting], false)
    }

    function test_menusShowAndWriteTheirSetting_data() {
        return [
            { tag: "root", menu: "rootMenu", setting: "rootSemitone", value: 3, text: "D#" },
            { tag: "scale", menu: "scaleMenu", setting: "scaleName", value: "Dorian", text: "Dorian" },
            { tag: "octave", menu: "octaveMenu", setting: "globalOctaveOffset", value: -1, text: "-1" },
            { tag: "note limit off", menu: "maxNotesMenu", setting: "maxChordNotes", value: 0, text: "Off" },
            { tag: "note limit", menu: "maxNotesMenu", setting: "maxChordNotes", value: 16, text: "16" },
            { tag: "melody octave", menu: "melodyOctaveMenu", setting: "melodyOctaveOffset", value: 2, text: "+2" },
            { tag: "bass depth", menu: "bassOctaveMenu", setting: "bassOctaveDown", value: 2, text: "-2" },
            { tag: "channel", menu: "channelMenu", setting: "midiChannel", value: 16, text: "16" },
            { tag: "layout", menu: "keyboardLayoutMenu", setting: "keyboardLayout", value: "QWERTY", text: "QWERTY" },
            { tag: "smooth centre", menu: "smoothCenterMenu", setting: "smoothCenter", value: 48, text: "C3" },
        ]
    }

    function test_menusShowAndWriteTheirSetting(data) {
        const settings = fixture.controller.settings
        const before = settings[data.setting]
        const menu = find(data.menu)
        settings[data.setting] = data.value
        compare(menu.currentText, data.text)
        menu.activated(0)
        compare(settings[data.setting], menu.valueAt(0))
        compare(typeof settings[data.setting], typeof data.value)
        compare(menu.currentIndex, 0)
        settings[data.setting] = before
    }

    // With no instrument of its own the sound plays what program changes
    // choose: the Instrument menu's first entry, which gives a chosen one up.
    function test_soundInstrumentMenuOffersWhatProgramsChoose() {
        const sound = fixture.controller.sound
        const menu = find("soundInstrumentMenu")
        compare(sound.instrument, -1)
        compare(menu.displayText, "As Programs Choose")
        sound.instrument = 80
        menu.activated(0)
        compare(sound.instrument, -1)
        compare(menu.displayText, "As Programs Choose")
    }

    // The sliders span what the engine plays and reset to a fresh setting's value.
    function test_slidersSpanTheirSettingAndResetToItsDefault_data() {
        return [
            { tag: "velocity", control: "velocityControl", setting: "velocity", from: 1, to: 127, defaultValue: 100 },
            { tag: "humanize", control: "humanizeControl", setting: "humanizeVelocity", from: 0, to: 30,
              defaultValue: 7 },
            { tag: "strum", control: "strumControl", setting: "strumMilliseconds", from: -50, to: 50,
              defaultValue: 0 },
            { tag: "complexity", control: "complexitySlider", setting: "chordComplexityBinding", from: 0, to: 100,
              defaultValue: 0 },
        ]
    }

    function test_slidersSpanTheirSettingAndResetToItsDefault(data) {
        mouseClick(find("advancedPanel"), 40, 20)
        tryCompare(window, "height", 909)
        tryVerify(() => findChild(find("advancedPanel"), "panelContent").opacity === 1)
        const settings = fixture.controller.settings
        const control = find(data.control)
        // A slider with its number beside it, or the slider alone.
        const slider = control.knobX === undefined ? control.children[0] : control
        compare([slider.from, slider.to, slider.defaultValue], [data.from, data.to, data.defaultValue])
        settings[data.setting] = data.to
        compare(slider.value, data.to)
        mouseDoubleClickSequence(slider, slider.width * 0.9, 13, Qt.LeftButton, slider.resetModifier)
        compare(settings[data.setting], data.defaultValue)
        mouseClick(find("advancedPanel"), 40, 20)
    }
}
