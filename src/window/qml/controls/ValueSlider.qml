import QtQuick

// An integer slider drawn as a track, a green part and a knob. The whole
// area takes the drag; a Ctrl-double-click (Command on macOS) puts the value
// back to its default. It only reports: the owner writes `moved`'s value.
Item {
    id: slider

    property int value
    property int from: 0
    property int to: 100
    property int defaultValue: from
    // The green part runs from the zero point instead of the left end.
    property bool centered: false

    signal moved(int value)

    readonly property real span: Math.max(to - from, 1)
    readonly property real usableWidth: Math.max(width, 1)
    readonly property real knobX: positionOf(value)
    readonly property real zeroX: positionOf(0)
    readonly property int resetModifier: Qt.platform.os === "osx" ? Qt.MetaModifier : Qt.ControlModifier

    function positionOf(v) {
        return Math.min(Math.max(usableWidth * (v - from) / span, 11), usableWidth - 11)
    }

    function clamped(v) {
        return Math.min(Math.max(v, from), to)
    }

    // Halves round away from zero.
    function valueAt(x) {
        const fraction = Math.min(Math.max(width > 1 ? x / width : x, 0), 1)
        const raw = fraction * (to - from) + from
        return clamped(Math.sign(raw) * Math.floor(Math.abs(raw) + 0.5))
    }

    function report(v) {
        if (v !== value)
            moved(v)
    }

    implicitWidth: 150
    implicitHeight: 26

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 7
        radius: height / 2
        color: AppTheme.white(0.12)
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: slider.centered ? Math.min(slider.zeroX, slider.knobX) : 0
        width: slider.centered ? Math.abs(slider.knobX - slider.zeroX) : slider.knobX
        height: 7
        radius: height / 2
        color: AppTheme.green
    }

    Rectangle {
        visible: slider.centered
        anchors.verticalCenter: parent.verticalCenter
        x: slider.zeroX - 0.5
        width: 1
        height: 15
        color: AppTheme.white(0.24)
    }

    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: slider.knobX - width / 2
        width: 22
        height: 22
        radius: 11
        color: AppTheme.white(0.92)

        SoftShadow {
            z: -1
            cornerRadius: 11
            blurRadius: 4
            offsetY: 1
            color: Qt.rgba(0, 0, 0, 0.25)
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => slider.report(slider.valueAt(mouse.x))
        onPositionChanged: (mouse) => slider.report(slider.valueAt(mouse.x))
        onDoubleClicked: (mouse) => {
            if ((mouse.modifiers & slider.resetModifier) === slider.resetModifier)
                slider.report(slider.clamped(slider.defaultValue))
        }
    }
}
