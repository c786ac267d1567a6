pragma Singleton
import QtQuick

// The colours and type of the window.
QtObject {
    readonly property color green: Qt.rgba(0.24, 0.98, 0.30, 1)
    // Text that tells of something not working.
    readonly property color warning: Qt.rgba(1.0, 0.72, 0.28, 1)
    readonly property color danger: Qt.rgba(1.0, 0.22, 0.18, 1)
    readonly property color mutedText: Qt.rgba(1, 1, 1, 0.56)
    readonly property color panel: Qt.rgba(0.085, 0.096, 0.108, 1)
    readonly property color panelStroke: Qt.rgba(1, 1, 1, 0.085)
    readonly property color melody: Qt.rgba(0.3, 0.72, 1.0, 1)
    readonly property color backgroundTop: Qt.rgba(0.06, 0.066, 0.074, 1)
    readonly property color backgroundBottom: Qt.rgba(0.035, 0.04, 0.046, 1)
    // Opaque, so that the content scrolled under the menu bar stays hidden:
    // the window's top darkened.
    readonly property color menuBar: Qt.rgba(0.047, 0.051, 0.058, 1)
    readonly property color popover: Qt.rgba(0.045, 0.048, 0.054, 1)
    readonly property color inputFill: Qt.rgba(0, 0, 0, 0.22)
    readonly property color inputStroke: Qt.rgba(1, 1, 1, 0.14)

    // The desktop's own sans-serif font, in the sizes of a caption and of
    // the body.
    readonly property string fontFamily: Qt.application.font.family
    readonly property int captionSize: 11

    // For what Qt draws itself over the window, such as its own file and
    // message dialogs where the desktop offers none: dark like the window.
    readonly property Palette palette: Palette {
        window: Qt.rgba(0.085, 0.096, 0.108, 1)
        windowText: Qt.rgba(0.92, 0.92, 0.92, 1)
        base: Qt.rgba(0.045, 0.048, 0.054, 1)
        alternateBase: Qt.rgba(0.11, 0.12, 0.135, 1)
        text: Qt.rgba(0.92, 0.92, 0.92, 1)
        placeholderText: Qt.rgba(1, 1, 1, 0.4)
        button: Qt.rgba(0.15, 0.16, 0.18, 1)
        buttonText: Qt.rgba(0.92, 0.92, 0.92, 1)
        brightText: "white"
        light: Qt.rgba(0.11, 0.12, 0.135, 1)
        midlight: Qt.rgba(0.17, 0.18, 0.2, 1)
        mid: Qt.rgba(0.24, 0.25, 0.28, 1)
        dark: Qt.rgba(0.32, 0.34, 0.37, 1)
        shadow: "black"
        highlight: Qt.rgba(0.13, 0.55, 0.14, 1)
        highlightedText: "white"
        link: Qt.rgba(0.24, 0.98, 0.30, 1)
        toolTipBase: Qt.rgba(0.045, 0.048, 0.054, 1)
        toolTipText: "white"
        disabled.windowText: Qt.rgba(1, 1, 1, 0.35)
        disabled.text: Qt.rgba(1, 1, 1, 0.35)
        disabled.buttonText: Qt.rgba(1, 1, 1, 0.35)
    }

    function white(opacity) {
        return Qt.rgba(1, 1, 1, opacity)
    }
}
