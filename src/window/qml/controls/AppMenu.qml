import QtQuick
import QtQuick.Controls.Basic

// A dark menu of the menu bar, showing each item's shortcut or check mark.
Menu {
    id: menu

    width: 220
    padding: 4

    delegate: MenuItem {
        id: item

        indicator: null
        height: item.action || item.text ? 26 : 9
        leftPadding: 12
        rightPadding: 12
        font.family: AppTheme.fontFamily
        font.pixelSize: 12

        contentItem: Item {
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                font: item.font
                color: item.enabled ? AppTheme.white(0.9) : AppTheme.white(0.35)
            }

            // A checkable item shows its check mark where others show their
            // shortcut.
            Text {
                objectName: "menuItemMark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: item.checkable ? (item.checked ? "\u2713" : "")
                    : item.action && item.action.shortcut ? String(item.action.shortcut) : ""
                font: item.font
                color: item.checkable ? AppTheme.white(item.enabled ? 0.9 : 0.35) : AppTheme.white(0.45)
            }
        }

        background: Rectangle {
            radius: 4
            color: item.highlighted ? Qt.rgba(0.24, 0.98, 0.30, 0.22) : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: 220
        radius: 7
        color: Qt.rgba(0.11, 0.12, 0.135, 1)
        border.width: 1
        border.color: AppTheme.white(0.14)
    }
}
