import QtQuick

// A blurred copy of a rounded rectangle behind it: a shadow or a glow that
// needs no shader. Fill the shape it belongs to; offsets move it.
BorderImage {
    id: shadow

    property real cornerRadius: 5
    property int blurRadius: 4
    property color color: Qt.rgba(0, 0, 0, 0.25)
    property real offsetY: 0

    readonly property int core: 2 * Math.ceil(cornerRadius) + 2
    readonly property int edge: Math.ceil(blurRadius * 1.5) + 1

    function hex(channel) {
        return ("0" + Math.round(channel * 255).toString(16)).slice(-2)
    }

    anchors.fill: parent
    anchors.margins: -edge
    anchors.topMargin: -edge + offsetY
    anchors.bottomMargin: -edge - offsetY
    border.left: edge + core / 2
    border.right: edge + core / 2
    border.top: edge + core / 2
    border.bottom: edge + core / 2
    source: "image://shadow/" + core + "x" + core + "/" + cornerRadius + "/" + blurRadius + "/"
            + hex(color.r) + hex(color.g) + hex(color.b) + hex(color.a)
}
