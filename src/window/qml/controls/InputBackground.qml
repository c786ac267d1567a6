import QtQuick

Rectangle {
    radius: 7
    color: AppTheme.inputFill
    border.width: 1
    border.color: AppTheme.inputStroke
}
