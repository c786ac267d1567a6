import QtQuick
import QtQuick.Controls.Basic

// The application's menus, in the window: on Linux the window manager draws
// the title bar, so the menus take the strip above the content.
MenuBar {
    id: bar

    property bool offersUpdates: false
    // Without a feed there is nothing to check automatically.
    property bool hasUpdateFeed: false
    property bool checksForUpdatesAutomatically: false
    // The settings differ from the chosen preset's.
    property bool isPresetEdited: false
    // The chosen preset can be renamed and deleted.
    property bool isCustomPresetSelected: false

    signal checkForUpdatesRequested()
    signal automaticUpdateChecksChosen(bool checks)
    signal quitRequested()
    signal closeRequested()
    signal minimizeRequested()
    signal revertToSavedRequested()
    signal renamePresetRequested()
    signal deletePresetRequested()
    // Undo and Redo of the settings, where no text field takes them.
    signal undoRequested()
    signal redoRequested()

    function editTarget() {
        // The Edit menu serves the text fields of the bar's own window.
        const item = bar.Window.window.activeFocusItem
        return item && typeof item.selectAll === "function" ? item : null
    }

    function edit(action) {
        const target = editTarget()
        if (target)
            target[action]()
    }

    height: 24
    padding: 0
    spacing: 0

    background: Rectangle {
        color: AppTheme.menuBar

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.white(0.06)
        }
    }

    delegate: MenuBarItem {
        id: title

        height: 24
        leftPadding: 10
        rightPadding: 10
        topPadding: 0
        bottomPadding: 0
        font.family: AppTheme.fontFamily
        font.pixelSize: 12
        font.weight: title.menu && title.menu.title === "TAVRO" ? Font.Bold : Font.Normal

        contentItem: Text {
            text: title.text
            font: title.font
            color: AppTheme.white(0.86)
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: title.highlighted ? AppTheme.white(0.12) : "transparent"
        }
    }

    AppMenu {
        id: appMenu

        title: "TAVRO"

        // Without updates the menu starts at Quit.
        Component.onCompleted: {
            if (bar.offersUpdates)
                return
            for (let i = 0; i < 3; ++i)
                appMenu.removeItem(appMenu.itemAt(0))
        }

        Action {
            text: qsTr("Check for Updates...")
            onTriggered: bar.checkForUpdatesRequested()
        }
        Action {
            text: qsTr("Check for updates automatically")
            checkable: true
            checked: bar.hasUpdateFeed && bar.checksForUpdatesAutomatically
            enabled: bar.hasUpdateFeed
            onTriggered: bar.automaticUpdateChecksChosen(checked)
        }
        MenuSeparator {}
        Action {
            text: qsTr("Quit TAVRO")
            shortcut: "Ctrl+Q"
            onTriggered: bar.quitRequested()
        }
    }

    AppMenu {
        title: qsTr("Edit")

        Action {
            text: qsTr("Undo")
            shortcut: "Ctrl+Z"
            onTriggered: bar.editTarget() ? bar.edit("undo") : bar.undoRequested()
        }
        Action {
            text: qsTr("Redo")
            shortcut: "Ctrl+Shift+Z"
            onTriggered: bar.editTarget() ? bar.edit("redo") : bar.redoRequested()
        }
        MenuSeparator {}
        Action { text: qsTr("Cut"); shortcut: "Ctrl+X"; onTriggered: bar.edit("cut") }
        Action { text: qsTr("Copy"); shortcut: "Ctrl+C"; onTriggered: bar.edit("copy") }
        Action { text: qsTr("Paste"); shortcut: "Ctrl+V"; onTriggered: bar.edit("paste") }
        Action { text: qsTr("Select All"); shortcut: "Ctrl+A"; onTriggered: bar.edit("selectAll") }
        MenuSeparator {}
        Action {
            text: qsTr("Revert to Saved")
            enabled: bar.isPresetEdited
            onTriggered: bar.revertToSavedRequested()
        }
        Action {
            text: qsTr("Rename Preset\u2026")
            enabled: bar.isCustomPresetSelected
            onTriggered: bar.renamePresetRequested()
        }
        Action {
            text: qsTr("Delete Preset")
            enabled: bar.isCustomPresetSelected
            onTriggered: bar.deletePresetRequested()
        }
    }

    AppMenu {
        title: qsTr("Window")

        Action {
            text: qsTr("Close Window")
            shortcut: "Ctrl+W"
            onTriggered: bar.closeRequested()
        }
        Action {
            text: qsTr("Minimize")
            shortcut: "Ctrl+M"
            onTriggered: bar.minimizeRequested()
        }
    }
}
