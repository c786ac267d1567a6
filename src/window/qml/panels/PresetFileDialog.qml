import QtQuick
import QtQuick.Dialogs
import TAVRO

// The open or save dialog for one preset file.
FileDialog {
    id: dialog

    property bool isSaving: false
    // The file the save dialog offers.
    property url suggestedFile
    // Told when the dialog closes, answered or not (PresetFileDialogs).
    required property PresetFileDialogs owner

    fileMode: isSaving ? FileDialog.SaveFile : FileDialog.OpenFile
    modality: Qt.WindowModal
    defaultSuffix: "tvp"
    // TAVRO asks itself, in the window's style, before a save replaces a
    // file or a preset.
    options: FileDialog.DontConfirmOverwrite

    // Set once the dialog knows it saves, which lets it name a file that
    // does not exist yet; the open dialog has none to offer.
    Component.onCompleted: {
        if (isSaving)
            selectedFile = suggestedFile
    }
    onAccepted: owner.finish(dialog)
    onRejected: owner.finish(dialog)
}
