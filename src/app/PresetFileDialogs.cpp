#include "PresetFileDialogs.h"

#include "x11/X11Desktop.h"

#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <functional>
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

QQuickItem* findItem(QQuickItem& item, const std::function<bool(const QQuickItem&)>& matches)
{
    if (matches(item))
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = findItem(*child, matches))
            return found;
    }
    return nullptr;
}

// Qt's own save dialog takes the name typed into its field but leaves Return
// there unanswered, where every file dialog saves: answer it as the dialog's
// accept button.
void acceptOnReturnInNameField(QQuickItem& dialog, const QString& acceptLabel)
{
    QQuickItem* const nameField = findItem(dialog, [](const QQuickItem& item) {
        return item.isVisible() && item.objectName() == QLatin1String("fileNameTextField");
    });
    QQuickItem* const acceptButton = findItem(dialog, [&](const QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") && item.parent() && item.parent()->inherits("QQuickDialogButtonBox")
               && item.property("text").toString() == acceptLabel;
    });
    if (!nameField || !acceptButton)
        return;
    // Queued, so that the field has handed over the name first.
    QObject::connect(nameField, SIGNAL(accepted()), acceptButton, SIGNAL(clicked()),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

// Qt's own dialog draws its folder path on a white ground whatever the
// palette, which leaves the path's light texts of a dark palette unreadable:
// give it the palette's ground for text.
void groundFolderPathInPalette(QQuickItem& dialog)
{
    QQuickItem* const path
        = findItem(dialog, [](const QQuickItem& item) { return item.inherits("QQuickFolderBreadcrumbBar"); });
    if (!path)
        return;
    auto* const ground = path->property("background").value<QQuickItem*>();
    const auto* const palette = path->property("palette").value<QObject*>();
    if (ground && palette)
        ground->setProperty("color", palette->property("base"));
}

// Qt's own file dialog, drawn inside the window where the desktop offers no
// dialog of its own, with what it lacks. The desktop's dialog needs nothing.
void completeQtsOwnFileDialog(QQuickWindow& window, const QString& acceptLabel)
{
    QQuickItem* const dialog = findItem(*window.contentItem(), [](const QQuickItem& item) {
        return item.isVisible() && item.inherits("QQuickPopupItem") && item.parent()
               && item.parent()->inherits("QQuickFileDialogImpl");
    });
    if (!dialog)
        return;
    acceptOnReturnInNameField(*dialog, acceptLabel);
    groundFolderPathInPalette(*dialog);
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
    if (auto* window = qobject_cast<QQuickWindow*>(parent_.data()))
        completeQtsOwnFileDialog(*window, panel.prompt);
    loop.exec();

    if (dialog->property("result").toInt() != acceptedResult)
        return std::nullopt;
    return chosenPath(dialog->property("selectedFile").toUrl());
}
