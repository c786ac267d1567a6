#include "PresetFileDialogs.h"

#include "X11Desktop.h"

#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {

// QQuickAbstractDialog::StandardCode.
constexpr int acceptedResult = 1;

// Qt's own save dialog hands a typed file name back as a bare path, without
// the "file" scheme.
std::optional<QString> chosenPath(const QUrl& file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    if (file.scheme().isEmpty() && QDir::isAbsolutePath(file.path()))
        return file.path();
    return std::nullopt;
}

} // namespace

PresetFileDialogs::PresetFileDialogs(QQmlEngine& engine, QWindow& parent)
    : engine_(engine)
    , parent_(&parent)
{
}

PresetFilePanels PresetFileDialogs::panels()
{
    return {[this](const PresetFilePanel& panel) { return choosePath(panel); }, [] { X11Desktop::bell(); }};
}

std::optional<QString> PresetFileDialogs::choosePath(const PresetFilePanel& panel)
{
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/TAVRO/qml/PresetFileDialog.qml")));
    const auto folder = QUrl::fromLocalFile(panel.directory);
    const auto suggested = panel.suggestedFileName.isEmpty()
                               ? QUrl()
                               : QUrl::fromLocalFile(QDir(panel.directory).filePath(panel.suggestedFileName));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties({
        {QStringLiteral("title"), panel.title},
        {QStringLiteral("acceptLabel"), panel.prompt},
        {QStringLiteral("isSaving"), panel.kind == PresetFilePanel::Kind::save},
        {QStringLiteral("currentFolder"), folder},
        {QStringLiteral("nameFilters"), QStringList{panel.nameFilter}},
        {QStringLiteral("suggestedFile"), suggested},
        {QStringLiteral("parentWindow"), QVariant::fromValue(parent_.data())},
    }));
    if (!dialog) {
        qWarning("The preset file dialog could not be made: %s", qPrintable(component.errorString()));
        return std::nullopt;
    }

    // Modal like the panels it stands for: the controller waits for the
    // answer while the window keeps drawing.
    QEventLoop loop;
    QObject::connect(dialog.get(), SIGNAL(finished()), &loop, SLOT(quit()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    // A dialog that could not be shown, such as Qt's own when a QML module it
    // needs is missing, never finishes: answer as cancelled instead.
    if (!dialog->property("visible").toBool()) {
        qWarning("The preset file dialog could not be shown");
        return std::nullopt;
    }
    loop.exec();

    if (dialog->property("result").toInt() != acceptedResult)
        return std::nullopt;
    return chosenPath(dialog->property("selectedFile").toUrl());
}
