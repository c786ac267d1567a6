import QtQuick
import QtTest
import TAVRO

TestCase {
    id: testCase

    name: "TAVROUpdateView"
    when: windowShown
    visible: true
    width: 520
    height: 410

    Component {
        id: viewComponent

        TAVROUpdateView {}
    }

    function createView(properties, notes) {
        const model = fixture.updateModel(notes)
        const view = createTemporaryObject(viewComponent, testCase, Object.assign({ model: model }, properties))
        verify(view)
        waitForRendering(view)
        return view
    }

    function test_notesPanel_data() {
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push("Note " + (i + 1) + " of a long release.")
        return [
            { tag: "no notes", notes: [], scrolls: false },
            { tag: "more notes than fit", notes: many, scrolls: true },
        ]
    }

    // The panel takes the height left, never less than 120, and scrolls
    // what does not fit; the buttons stay inside the window.
    function test_notesPanel(data) {
        const view = createView({}, data.notes)
        const panel = findChild(view, "updateNotesPanel")
        const notes = findChild(view, "updateNotes")
        verify(panel.height >= 120)
        compare(notes.contentHeight > notes.height, data.scrolls)
        const install = findChild(view, "updateInstall")
        const bottom = install.mapToItem(view, 0, install.height).y
        verify(bottom <= view.height - 26 + 0.5, "buttons end at " + bottom)
    }

    function test_icon_data() {
        return [
            { tag: "the app's mark", source: "qrc:/qt/qml/TAVRO/icons/tavro-mark.svg", fallback: false },
            { tag: "an unreadable icon", source: "qrc:/qt/qml/TAVRO/icons/missing.svg", fallback: true },
        ]
    }

    function test_icon(data) {
        const view = createView({ iconSource: data.source }, [])
        const icon = findChild(view, "updateIcon")
        tryVerify(() => icon.status !== Image.Loading)
        compare(findChild(view, "updateIconFallback").visible, data.fallback)
    }

    // A manifest's markup is shown as written: no image is laid out (or
    // fetched from the host it names), no link can be followed.
    function test_notesAreShownAsWritten() {
        const markup = '<a href="http://127.0.0.1:9/">here</a><br>'
            + '<img src="http://127.0.0.1:9/seen.png" width="400" height="300">'
        const view = createView({}, [markup])
        const note = findChild(view, "updateNote")
        compare(note.text, markup)
        verify(note.contentHeight < 100, "the note is " + note.contentHeight + " high")
        compare(note.linkAt(2, 5), "")
    }
}
