import QtQuick
import QtQuick.Window
import TAVRO

// The update window: titled and closable, of a fixed size. Closing it, with
// "Later" or the title bar, only hides it; the same window comes back.
Window {
    id: window

    required property UpdateViewModel model
    readonly property alias view: view

    title: qsTr("TAVRO Update")
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    color: view.color
    width: 520
    height: 410
    minimumWidth: width
    // Qt's largest where a Wayland compositor chooses the size.
    maximumWidth: WindowSizing.limitsMaximumSize ? width : 16777215
    minimumHeight: height
    maximumHeight: WindowSizing.limitsMaximumSize ? height : 16777215

    TAVROUpdateView {
        id: view

        anchors.fill: parent
        model: window.model
        onDismiss: window.close()
    }
}
