import QtQuick
import QtQuick.Controls.Basic

// The popup menu of the window, on the input background. Its model is a
// list of {text, value} entries or a list model with those roles (named by
// textRole and valueRole). It shows the entry whose value equals `value`
// and reports the user's choice through `picked`; the owner writes it.
ComboBox {
    id: box

    // A number or a text, whichever the owner's entries carry.
    property var value
    // The open list is as wide as its longest entry; measured each time it
    // opens, since outputs and presets come and go.
    property real listWidth: 0
    readonly property int entryLeftPadding: 8
    readonly property int entryRightPadding: 12
    readonly property int markWidth: 11
    readonly property int markSpacing: 6

    signal picked(var value)

    function widestEntryWidth() {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, entryMetrics.advanceWidth(textAt(i)))
        return Math.ceil(widest) + entryLeftPadding + markWidth + markSpacing + entryRightPadding
    }

    textRole: "text"
    valueRole: "value"
    // Also re-evaluated when the model or its length changes: an entry may
    // take the place of another with the same count. A list model tells that
    // as rows removed and inserted, which change the count on the way, not
    // as a reset.
    currentIndex: model && count >= 0 ? indexOfValue(value) : -1
    implicitHeight: 34
    leftPadding: 8
    rightPadding: 8 + 16
    font.family: AppTheme.fontFamily
    font.pixelSize: 14
    font.weight: Font.Medium
    focusPolicy: Qt.NoFocus

    onActivated: (index) => picked(valueAt(index))
    // The open list takes the keys (arrows, Return, Escape), which a box
    // without the focus would not get; it gives the focus back as it closes.
    Connections {
        target: box.popup

        function onOpened() {
            box.forceActiveFocus()
        }
    }

    background: InputBackground {
        opacity: box.enabled ? 1 : 0.6
    }

    FontMetrics {
        id: entryMetrics

        font: box.font
    }

    // A long choice, such as "Major Pentatonic" in a narrow tile, shrinks to
    // fit before it would be cut short.
    contentItem: Text {
        text: box.currentIndex >= 0 ? box.currentText : ""
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(box.font.pixelSize * 0.75)
        font: box.font
        color: AppTheme.white(box.enabled ? 0.92 : 0.4)
    }

    indicator: SvgIcon {
        x: box.width - width - 9
        y: (box.height - height) / 2
        name: "chevron-up-down"
        size: 12
        color: AppTheme.white(box.enabled ? 0.7 : 0.3)
    }

    delegate: ItemDelegate {
        id: entry

        // The entry's roles, or for a JavaScript list the entry itself as
        // modelData: their types differ from menu to menu.
        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : box.width
        height: 28
        leftPadding: box.entryLeftPadding
        rightPadding: box.entryRightPadding
        highlighted: box.highlightedIndex === index

        contentItem: Item {
            SvgIcon {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: box.markWidth
                color: AppTheme.green
                opacity: entry.index === box.currentIndex ? 1 : 0
            }

            Text {
                objectName: "entryText"
                anchors.verticalCenter: parent.verticalCenter
                x: box.markWidth + box.markSpacing
                width: parent.width - x
                text: entry.model[box.textRole] !== undefined ? entry.model[box.textRole]
                                                               : entry.model.modelData[box.textRole]
                elide: Text.ElideRight
                font: box.font
                color: "white"
            }
        }

        background: Rectangle {
            radius: 4
            color: entry.highlighted ? Qt.rgba(0.24, 0.98, 0.30, 0.22) : "transparent"
        }
    }

    popup: Popup {
        y: box.height + 2
        width: Math.max(box.width, 120, box.listWidth)
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 420)
        padding: 4
        // Kept inside the window, also when it is wider than the box.
        margins: 8

        onAboutToShow: box.listWidth = box.widestEntryWidth() + leftPadding + rightPadding

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 7
            color: Qt.rgba(0.11, 0.12, 0.135, 1)
            border.width: 1
            border.color: AppTheme.white(0.14)
        }
    }
}
