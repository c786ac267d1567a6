import QtQuick
import QtQuick.Controls.Basic

// A push button of the update window; the default one is green.
Button {
    id: button

    property bool isDefault: false

    focusPolicy: Qt.NoFocus
    leftPadding: 14
    rightPadding: 14

    contentItem: Text {
        text: button.text
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
        font.weight: button.isDefault ? Font.DemiBold : Font.Medium
        color: button.isDefault ? Qt.rgba(0, 0, 0, button.enabled ? 1 : 0.45) : AppTheme.white(button.enabled ? 0.9 : 0.35)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 72
        implicitHeight: 30
        radius: 7
        opacity: button.enabled ? 1 : 0.5
        color: button.isDefault ? (button.down ? Qt.darker(AppTheme.green, 1.2) : AppTheme.green)
                                : (button.down ? AppTheme.white(0.16) : AppTheme.white(0.08))
        border.width: button.isDefault ? 0 : 1
        border.color: AppTheme.white(0.2)
    }
}
