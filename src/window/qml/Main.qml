import QtQuick
import TAVRO
import QtQuick.Window
import QtQuick.Controls.Basic

// TAVRO's one window. The content is laid out at its design size and scaled
// to the window, anchored at the top centre, and scrolls where the window is
// too small for it at a readable scale; the window follows the panels.
Window {
    id: window

    required property PerformanceController controller
    required property QuickTour tour
    required property KeyboardGridModel keyboardModel
    required property WindowRequests requests

    // Off in builds whose package manager updates TAVRO.
    property bool offersUpdates: false
    // Set by the application once it knows its update feed.
    property bool hasUpdateFeed: false
    property bool checksForUpdatesAutomatically: false
    property bool hasAppeared: false
    readonly property real contentScale: WindowSizing.scaleFactor(width, height, content.preferredWindowHeight)

    title: "TAVRO"
    color: AppTheme.backgroundBottom
    palette: AppTheme.palette
    width: 1280
    height: 805
    visible: false

    function sizeForPanels() {
        WindowSizing.resizeForPanels(window, content.preferredWindowHeight)
    }

    // Restored from maximised or fullscreen, the window takes the size of
    // the panels that opened or closed meanwhile.
    onVisibilityChanged: (visibility) => {
        if (hasAppeared && visibility === Window.Windowed)
            sizeForPanels()
    }

    onVisibleChanged: {
        if (!visible || hasAppeared)
            return
        hasAppeared = true
        window.controller.keyInputs.attachKeyCapture(window)
        sizeForPanels()
        tourDelay.start()
    }

    AppBackground {
        anchors.fill: parent
    }

    // Taking the keyboard focus from whatever holds it ends a field's editing
    // (a field commits what it holds when it loses the focus) and lets the
    // keys play again. The window's root item is a focus scope that would
    // hand the focus straight back to the field, so an item of its own takes it.
    Item {
        id: focusSink
    }

    Connections {
        target: window.controller.keyInputs

        function onKeyboardFocusClearRequested() {
            focusSink.forceActiveFocus()
        }
    }

    // The content at a readable scale; where the window is too small for
    // that, it scrolls.
    Flickable {
        id: viewport

        objectName: "viewport"
        anchors.fill: parent
        contentWidth: Math.max(width, content.width * content.scale)
        contentHeight: Math.max(height, content.height * content.scale)
        interactive: contentWidth > width || contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Shown for as long as there is more to scroll to, so that content cut
        // at the edge reads as such.
        ScrollBar.vertical: ScrollBar {
            policy: viewport.contentHeight > viewport.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        ScrollBar.horizontal: ScrollBar {
            policy: viewport.contentWidth > viewport.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ContentView {
            id: content

            objectName: "content"
            controller: window.controller
            tour: window.tour
            keyboardModel: window.keyboardModel
            x: (viewport.contentWidth - width) / 2
            // A maximised or fullscreen window may be taller than the content at
            // its largest scale, which then sits in the middle.
            y: window.visibility === Window.Maximized || window.visibility === Window.FullScreen
               ? Math.max(0, (viewport.height - height * scale) / 2) : 0
            transformOrigin: Item.Top
            scale: window.contentScale
            onPreferredWindowHeightChanged: window.sizeForPanels()
        }
    }

    AppMenuBar {
        objectName: "menuBar"
        width: parent.width
        offersUpdates: window.offersUpdates
        hasUpdateFeed: window.hasUpdateFeed
        checksForUpdatesAutomatically: window.checksForUpdatesAutomatically
        isPresetEdited: window.controller.presetLibrary.isEdited
        onRevertToSavedRequested: window.controller.presetLibrary.revertToSaved()
        isCustomPresetSelected: window.controller.presetLibrary.isCustomPresetSelected
        onRenamePresetRequested: renameDialog.active = true
        onDeletePresetRequested: window.controller.presetLibrary.deletePreset(
                                     window.controller.presetLibrary.selectedPresetID)
        onUndoRequested: window.controller.history.undo()
        onRedoRequested: window.controller.history.redo()
        onCheckForUpdatesRequested: window.requests.checkForUpdatesRequested()
        onAutomaticUpdateChecksChosen: checks => window.requests.automaticUpdateChecksChosen(checks)
        onQuitRequested: window.requests.quitRequested()
        onCloseRequested: window.close()
        onMinimizeRequested: window.showMinimized()
    }

    Timer {
        id: tourDelay

        interval: 350
        onTriggered: {
            if (!window.tour.isCompleted)
                window.tour.isTutorialVisible = true
        }
    }

    Loader {
        active: window.hasAppeared && window.controller.presetLibrary.presetsProblem.length > 0
        sourceComponent: ProblemNotice {
            text: window.controller.presetLibrary.presetsProblem
            parentWindow: window
            onDismissed: window.controller.presetLibrary.dismissPresetsProblem()
        }
    }

    // After the presets notice, so that two problems are told one at a time.
    Loader {
        active: window.hasAppeared && window.controller.presetLibrary.presetsProblem.length === 0
                && window.controller.preferencesProblem.length > 0
        sourceComponent: ProblemNotice {
            text: window.controller.preferencesProblem
            parentWindow: window
            onDismissed: window.controller.dismissPreferencesProblem()
        }
    }

    // Built afresh for each rename, with the chosen preset's name.
    Loader {
        id: renameDialog

        active: false
        sourceComponent: RenamePresetDialog {
            readonly property string presetId: window.controller.presetLibrary.selectedPresetID

            objectName: "renamePresetDialog"
            parent: window.contentItem
            name: window.controller.presetLibrary.presetName(presetId)
            Component.onCompleted: open()
            onRenameRequested: (name) => {
                if (window.controller.presetLibrary.renamePreset(presetId, name))
                    close()
                else
                    refuse()
            }
            onDismissed: renameDialog.active = false
        }
    }

    // The quick tour over the content, built afresh each time it opens: at
    // its first step, with the hotkey as it is then, not bound to it.
    Loader {
        active: window.tour.isTutorialVisible
        sourceComponent: TutorialPopup {
            objectName: "tutorialPopup"
            contentScale: window.contentScale
            Component.onCompleted: {
                hotkey = window.controller.keyInputs.globalPlayHotkey.displayedText
                open()
            }
            onDismissed: window.tour.isTutorialVisible = false
        }
    }
}
