import QtQuick
import TAVRO

// The window's content at its design size: header, controls, the keyboard
// and the settings. The window scales it to fit.
Item {
    id: content

    required property PerformanceController controller
    required property QuickTour tour
    required property KeyboardGridModel keyboardModel

    property bool isAdvancedVisible: false
    property bool isSettingsVisible: false
    readonly property int preferredWindowHeight: WindowSizing.preferredWindowHeight(isAdvancedVisible,
                                                                                     isSettingsVisible)

    width: WindowSizing.designWidth
    height: preferredWindowHeight

    // A click on the background ends editing and hotkey recording.
    MouseArea {
        objectName: "background"
        anchors.fill: parent
        onPressed: (mouse) => {
            content.controller.keyInputs.stopEditing()
            mouse.accepted = false
        }
    }

    // At the foot of the content, below the panels, and scrolled with them.
    Text {
        objectName: "copyright"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12
        anchors.bottomMargin: 6
        text: qsTr("\u00a9 2026 The TAVRO developers")
        font.family: AppTheme.fontFamily
        font.pixelSize: 9
        font.weight: Font.Medium
        color: AppTheme.white(0.24)
    }

    Column {
        objectName: "panels"
        x: 22
        y: 42
        spacing: 14

        HeaderBar {
            controller: content.controller
            tour: content.tour
        }

        Column {
            spacing: 10

            MainControlsRow {
                controller: content.controller
            }

            DisclosurePanel {
                objectName: "advancedPanel"
                title: qsTr("Advanced")
                isVisible: content.isAdvancedVisible
                onToggleRequested: content.isAdvancedVisible = !content.isAdvancedVisible

                AdvancedPerformanceTile {
                    width: parent.width
                    controller: content.controller
                }
            }

            Row {
                spacing: 12

                HoldModeTile {
                    controller: content.controller
                }

                BassnoteTile {
                    controller: content.controller
                }

                SmoothTile {
                    controller: content.controller
                }
            }
        }

        PanelBackground {
            width: 1236
            height: keyboard.height

            KeyboardGridView {
                id: keyboard

                objectName: "keyboard"
                model: content.keyboardModel
                onKeyDown: (key) => content.controller.handleKeyDown(key)
                onKeyUp: (key) => content.controller.handleKeyUp(key)
            }
        }

        DisclosurePanel {
            objectName: "settingsPanel"
            title: qsTr("Settings")
            isVisible: content.isSettingsVisible
            onToggleRequested: content.isSettingsVisible = !content.isSettingsVisible

            SettingsRow {
                objectName: "settingsRow"
                width: parent.width
                controller: content.controller
            }
        }
    }
}
