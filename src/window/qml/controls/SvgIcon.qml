import QtQuick

// One of TAVRO's icons, square, in any colour.
Image {
    id: icon

    required property string name
    property color color: "white"
    property real size: 16

    width: size
    height: size
    // Drawn at twice the size, so the icon stays sharp when the window
    // scales the content up.
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    source: "image://icons/" + name + "/" + String(color).substring(1, 7)
    fillMode: Image.PreserveAspectFit
    smooth: true
}
