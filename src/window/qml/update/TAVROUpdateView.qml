import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TAVRO

// The update window's content: the installed and the offered version, the
// release notes, progress and the two buttons. Return presses the download
// button.
Rectangle {
    id: view

    required property UpdateViewModel model
    property url iconSource: "qrc:/qt/qml/TAVRO/icons/tavro-mark.svg"

    signal dismiss()

    implicitWidth: 520
    implicitHeight: 410
    color: Qt.rgba(0.051, 0.059, 0.063, 1)

    Shortcut {
        sequences: ["Return", "Enter"]
        context: Qt.WindowShortcut
        enabled: !view.model.isInstalling
        onActivated: view.model.install()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 26
        spacing: 18

        RowLayout {
            spacing: 14

            Item {
                Layout.preferredWidth: 58
                Layout.preferredHeight: 58

                Image {
                    id: icon

                    objectName: "updateIcon"
                    anchors.fill: parent
                    source: view.iconSource
                    sourceSize: Qt.size(116, 116)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }

                Rectangle {
                    objectName: "updateIconFallback"
                    anchors.fill: parent
                    visible: icon.status === Image.Error || icon.status === Image.Null
                    radius: 10
                    color: AppTheme.green
                }
            }

            ColumnLayout {
                spacing: 5

                Text {
                    text: qsTr("TAVRO Update")
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 24
                    font.bold: true
                    color: "white"
                }

                Text {
                    objectName: "updateVersions"
                    text: view.model.installedVersion + qsTr("  to  ") + view.model.offeredVersion
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Qt.rgba(0.224, 0.953, 0.29, 1)
                }
            }
        }

        Text {
            text: qsTr("What's new")
            font.family: AppTheme.fontFamily
            font.pixelSize: 17
            font.bold: true
            color: "white"
        }

        Rectangle {
            objectName: "updateNotesPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            radius: 8
            color: Qt.rgba(0.085, 0.096, 0.108, 1)
            border.width: 1
            border.color: AppTheme.white(0.09)

            Flickable {
                id: notesArea

                objectName: "updateNotes"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                contentWidth: width
                contentHeight: notes.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AlwaysOn
                }

                Column {
                    id: notes

                    width: notesArea.width
                    padding: 15
                    spacing: 10

                    Repeater {
                        model: view.model.releaseNotes

                        Row {
                            required property string modelData

                            width: notes.width - notes.leftPadding - notes.rightPadding
                            spacing: 9

                            Text {
                                id: bullet

                                text: "\u2022"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 13
                                color: "white"
                            }

                            // The feed's words as they are: rich text would
                            // load images from any host the manifest names
                            // and render its links and styles.
                            Text {
                                objectName: "updateNote"
                                width: parent.width - bullet.width - parent.spacing
                                text: modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 13
                                color: "white"
                            }
                        }
                    }
                }
            }
        }

        BusyIndicator {
            objectName: "updateActivity"
            visible: view.model.isInstalling
            running: visible
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            padding: 0
        }

        Text {
            objectName: "updateStatus"
            visible: view.model.status.length > 0
            Layout.fillWidth: true
            // It may carry a tool's or the network's words.
            text: view.model.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
            color: AppTheme.white(0.66)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            UpdateButton {
                objectName: "updateLater"
                text: qsTr("Later")
                enabled: !view.model.isInstalling
                onClicked: view.dismiss()
            }

            UpdateButton {
                objectName: "updateInstall"
                text: qsTr("Download and Open Installer")
                isDefault: true
                enabled: !view.model.isInstalling
                onClicked: view.model.install()
            }
        }
    }
}
