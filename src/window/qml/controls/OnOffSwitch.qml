import QtQuick

// "On" or "Off" beside a green switch.
Row {
    id: row

    property bool isOn: false

    signal toggled(bool isOn)

    spacing: 10

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        text: row.isOn ? qsTr("On") : qsTr("Off")
        font.family: AppTheme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        color: AppTheme.white(0.90)
    }

    GreenSwitch {
        anchors.verticalCenter: parent.verticalCenter
        isOn: row.isOn
        onToggled: (isOn) => row.toggled(isOn)
    }
}
