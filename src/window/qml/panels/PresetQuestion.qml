import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import TAVRO

// A question before a preset or a preset file is replaced or updated, as a
// sheet in the window's own colours over its dimmed content. Its buttons
// come from the owner, the first the default (Return); Escape answers as
// none of them.
Dialog {
    id: question

    required property string text
    property string informativeText
    required property var buttonTexts
    // Told when the question closes, with the index of the chosen button or
    // -1 (PresetFileDialogs).
    required property PresetFileDialogs owner
    property int chosen: -1

    function choose(index) {
        chosen = index
        close()
    }

    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 420
    padding: 20
    topPadding: 20

    background: Rectangle {
        radius: 12
        color: Qt.rgba(0.075, 0.08, 0.09, 1)
        border.width: 1
        border.color: AppTheme.white(0.1)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: Column {
        spacing: 8
        focus: true
        Keys.onReturnPressed: question.choose(0)
        Keys.onEnterPressed: question.choose(0)

        Text {
            objectName: "questionText"
            width: parent.width
            text: question.text
            wrapMode: Text.Wrap
            font.family: AppTheme.fontFamily
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }

        Text {
            width: parent.width
            visible: text.length > 0
            text: question.informativeText
            wrapMode: Text.Wrap
            font.family: AppTheme.fontFamily
            font.pixelSize: 13
            color: AppTheme.mutedText
        }
    }

    footer: DialogButtonBox {
        id: box

        alignment: Qt.AlignRight
        padding: 20
        topPadding: 0
        spacing: 8
        background: null
    }

    Component {
        id: buttonComponent

        Button {
            id: button

            property int index
            readonly property bool isDefault: index === 0

            implicitWidth: Math.max(84, implicitContentWidth + 28)
            implicitHeight: 32
            focusPolicy: Qt.NoFocus
            onClicked: question.choose(index)

            contentItem: Text {
                text: button.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: AppTheme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                color: button.isDefault ? "black" : AppTheme.white(0.92)
            }

            background: Rectangle {
                radius: 7
                color: button.isDefault ? (button.pressed ? Qt.darker(AppTheme.green, 1.2) : AppTheme.green)
                                        : (button.pressed ? AppTheme.white(0.16) : AppTheme.white(0.09))
                border.width: button.isDefault ? 0 : 1
                border.color: AppTheme.white(0.12)
            }
        }
    }

    Component.onCompleted: {
        for (let i = 0; i < buttonTexts.length; ++i)
            box.addItem(buttonComponent.createObject(box, { text: buttonTexts[i], index: i }))
    }
    onClosed: owner.answer(question, chosen)
}
