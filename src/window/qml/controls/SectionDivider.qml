import QtQuick

Rectangle {
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 1
    height: 56
    color: AppTheme.white(0.10)
}
