import QtQuick

// A slider over a range around zero, whose green part runs from the zero
// mark to the knob.
ValueSlider {
    centered: true
}
