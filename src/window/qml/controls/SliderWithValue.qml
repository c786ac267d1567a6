import QtQuick

// A value slider with its number beside it, both over the same value.
Row {
    id: row

    property int value
    property int from: 0
    property int to: 100
    property int defaultValue: from
    property bool centered: false
    property real sliderWidth: 150
    property real valueWidth: 40
    property int fontSize: 16
    property string suffix: ""

    signal moved(int value)

    spacing: 12

    ValueSlider {
        anchors.verticalCenter: parent.verticalCenter
        width: row.sliderWidth
        height: 26
        value: row.value
        from: row.from
        to: row.to
        defaultValue: row.defaultValue
        centered: row.centered
        onMoved: (value) => row.moved(value)
    }

    EditableNumericValue {
        anchors.verticalCenter: parent.verticalCenter
        width: row.valueWidth
        value: row.value
        from: row.from
        to: row.to
        fontSize: row.fontSize
        suffix: row.suffix
        onEdited: (value) => row.moved(value)
    }
}
