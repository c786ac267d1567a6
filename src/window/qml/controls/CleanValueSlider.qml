import QtQuick

// A slider whose green part grows from the left end.
ValueSlider {
    centered: false
}
