import QtQuick

// One key of the on-screen keyboard: its letter, the note it plays and its
// light. A click plays it like the key itself: one press, one release.
Rectangle {
    id: cell

    property string label
    property string note: "-"
    property bool isMelody: false
    property bool isActive: false
    property bool isPressed: false

    signal press()
    signal release()

    readonly property int look: isPressed ? 2 : (isActive ? 1 : 0)

    width: 72
    height: 64
    radius: 5
    color: [Qt.rgba(0.075, 0.087, 0.098, 1), Qt.rgba(0.13, 0.55, 0.14, 1), Qt.rgba(0.26, 0.88, 0.22, 1)][look]
    border.width: [1, 2, 3][look]
    border.color: [AppTheme.white(0.16), Qt.rgba(0.33, 1.0, 0.27, 1), AppTheme.white(0.92)][look]

    SoftShadow {
        z: -1
        cornerRadius: 5
        blurRadius: [4, 10, 14][cell.look]
        offsetY: cell.look === 0 ? 2 : 0
        color: [Qt.rgba(0, 0, 0, 0.25), Qt.rgba(0.22, 0.92, 0.28, 0.48), Qt.rgba(0.48, 1.0, 0.36, 0.78)][cell.look]
    }

    Rectangle {
        x: cell.radius
        y: cell.border.width
        width: cell.width - 2 * cell.radius
        height: 1
        color: AppTheme.white([0.07, 0.16, 0.3][cell.look])
    }

    Column {
        anchors.centerIn: parent
        width: cell.width - 8
        spacing: 8

        Text {
            width: parent.width
            height: 22
            text: cell.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            font.family: AppTheme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: AppTheme.white(cell.isActive ? 0.98 : 0.88)
        }

        Text {
            width: parent.width
            height: 16
            text: cell.note
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            font.family: AppTheme.fontFamily
            font.pixelSize: 15
            color: AppTheme.white(cell.isActive ? 0.98 : 0.88)
        }
    }

    Rectangle {
        visible: cell.isPressed
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        width: 7
        height: 7
        radius: 3.5
        color: AppTheme.white(0.92)
    }

    Text {
        visible: cell.isMelody
        x: 7
        y: 6
        text: "M"
        font.family: AppTheme.fontFamily
        font.pixelSize: 8
        font.bold: true
        color: AppTheme.melody
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: if (!cell.isPressed) cell.press()
        onPositionChanged: if (!cell.isPressed) cell.press()
        onReleased: cell.release()
        onCanceled: cell.release()
    }
}
