import QtQuick

Rectangle {
    radius: 8
    color: AppTheme.panel
    border.width: 1
    border.color: AppTheme.panelStroke
}
