import QtQuick

// A short text beside a green switch.
Row {
    id: row

    property string text
    property bool isOn: false

    signal toggled(bool isOn)

    spacing: 10

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        text: row.text
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Medium
        color: AppTheme.white(0.70)
    }

    GreenSwitch {
        anchors.verticalCenter: parent.verticalCenter
        isOn: row.isOn
        onToggled: (isOn) => row.toggled(isOn)
    }
}
