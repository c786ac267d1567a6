import QtQuick

Rectangle {
    id: pill

    property string text
    property color foregroundColor: AppTheme.white(0.88)
    // The width of the text's frame, or 0 to fit the text.
    property real textWidth: 0
    // Wider than textWidth where the text needs it, never cut.
    property bool growsToFit: false

    // Whether `candidate` fits the text's frame whole.
    function fits(candidate) {
        return metrics.advanceWidth(candidate) <= label.width
    }

    width: label.width + 20
    height: label.height + 12
    radius: 7
    color: AppTheme.white(0.075)

    Text {
        id: label

        objectName: "pillText"
        x: 10
        y: 6
        width: pill.textWidth > 0 ? Math.max(pill.textWidth, pill.growsToFit ? Math.ceil(metrics.advanceWidth(pill.text)) : 0)
                                  : implicitWidth
        text: pill.text
        elide: Text.ElideRight
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.captionSize
        font.weight: Font.DemiBold
        color: pill.foregroundColor
    }

    FontMetrics {
        id: metrics

        font: label.font
    }
}
