import QtQuick

// The product mark, drawn from its SVG; without the image, a green tile
// with the letter T.
Item {
    id: mark

    implicitWidth: 92
    implicitHeight: 58

    Image {
        id: image

        anchors.fill: parent
        source: "qrc:/qt/qml/TAVRO/icons/tavro-mark.svg"
        sourceSize: Qt.size(mark.height * 2, mark.height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Rectangle {
        visible: image.status === Image.Error
        anchors.fill: parent
        radius: 8
        color: AppTheme.green

        Text {
            anchors.centerIn: parent
            text: "T"
            font.family: AppTheme.fontFamily
            font.pixelSize: 15
            font.bold: true
            color: "black"
        }
    }
}
