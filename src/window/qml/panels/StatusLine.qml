import QtQuick
import QtQuick.Controls.Basic
import TAVRO

// One short line of what is happening, under a control; a warning stands out
// and tells its detail when the pointer rests on it.
Text {
    id: line

    property bool isWarning: false
    property string detail: ""

    elide: Text.ElideRight
    font.family: AppTheme.fontFamily
    font.pixelSize: 11
    font.weight: Font.Medium
    color: isWarning ? AppTheme.warning : AppTheme.white(0.5)

    HoverHandler {
        id: hover
    }

    ToolTip.visible: hover.hovered && (line.truncated || line.detail.length > 0)
    ToolTip.text: line.detail.length > 0 ? line.text + "\n" + line.detail : line.text
}
