import QtQuick
import QtQuick.Dialogs

// The open or save dialog for one preset file.
FileDialog {
    id: dialog

    property bool isSaving: false
    // The file the save dialog offers.
    property url suggestedFile

    signal finished()

    fileMode: isSaving ? FileDialog.SaveFile : FileDialog.OpenFile
    modality: Qt.WindowModal
    defaultSuffix: "tvp"
    selectedFile: suggestedFile

    onAccepted: finished()
    onRejected: finished()
}
