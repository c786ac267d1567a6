#include "window/PresetFileDialogs.h"

#include "desktop/Desktop.h"
#include "storage/PresetStore.h"
#include "window/WindowLog.h"

#include <QDir>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <functional>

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

// The Load dialog lists only names with the preset extension, exactly as
// written, so a name typed without it gets it; Qt's dialog adds it only to
// a name without any dot. A folder typed into the name stays the user's
// choice.
QString withPresetSuffix(const QString& path)
{
    const QString suffix = QLatin1Char('.') + PresetStore::fileType().suffix;
    return path.endsWith(suffix) ? path : path + suffix;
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

// The items of Qt's own dialog are types without a public header, so their
// signals are found on their meta-objects rather than named in the code.
QMetaMethod signalOf(const QObject& object, const char* signature)
{
    const QMetaObject* const type = object.metaObject();
    return type->method(type->indexOfSignal(signature));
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
    const QMetaMethod returnPressed = signalOf(*nameField, "accepted()");
    const QMetaMethod click = signalOf(*acceptButton, "clicked()");
    if (!returnPressed.isValid() || !click.isValid())
        return;
    // Queued, so that the field has handed over the name first.
    QObject::connect(nameField, returnPressed, acceptButton, click,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

// The save dialog's name field takes the keys at once, with the offered
// name selected up to its suffix, so that typing replaces the name.
void focusNameField(QQuickItem& dialog)
{
    QQuickItem* const nameField = findItem(dialog, [](const QQuickItem& item) {
        return item.isVisible() && item.objectName() == QLatin1String("fileNameTextField");
    });
    if (!nameField)
        return;
    nameField->forceActiveFocus(Qt::PopupFocusReason);
    const QString name = nameField->property("text").toString();
    const QString suffix = QLatin1Char('.') + PresetStore::fileType().suffix;
    const int end = name.endsWith(suffix) ? int(name.size() - suffix.size()) : int(name.size());
    QMetaObject::invokeMethod(nameField, "select", Q_ARG(int, 0), Q_ARG(int, end));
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
    focusNameField(*dialog);
}

} // namespace

PresetFileDialogs::PresetFileDialogs(QQmlEngine& engine, QWindow& parent)
    : engine_(engine)
    , parent_(&parent)
{
}

PresetFileDialogs::~PresetFileDialogs() = default;

PresetFilePanels PresetFileDialogs::panels()
{
    return {[this](const PresetFilePanel& panel, PresetFilePanels::Answer answer) {
                choosePath(panel, std::move(answer));
            },
            [] { Desktop::bell(); },
            [this](const PresetQuestion& question, PresetFilePanels::Choice choice) {
                ask(question, std::move(choice));
            }};
}

void PresetFileDialogs::choosePath(const PresetFilePanel& panel, PresetFilePanels::Answer answer)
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
        {QStringLiteral("owner"), QVariant::fromValue(this)},
    }));
    if (!dialog) {
        qCWarning(lcWindow, "The preset file dialog could not be made: %s", qPrintable(component.errorString()));
        answer(std::nullopt);
        return;
    }

    QMetaObject::invokeMethod(dialog.get(), "open");
    // A dialog that could not be shown, such as Qt's own when a QML module it
    // needs is missing, never finishes: answer as cancelled instead.
    if (!dialog->property("visible").toBool()) {
        qCWarning(lcWindow, "The preset file dialog could not be shown");
        answer(std::nullopt);
        return;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(parent_.data()))
        completeQtsOwnFileDialog(*window, panel.prompt);
    shown_.push_back({std::move(dialog), std::move(answer)});
}

void PresetFileDialogs::ask(const PresetQuestion& question, PresetFilePanels::Choice choice)
{
    auto* const window = qobject_cast<QQuickWindow*>(parent_.data());
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/TAVRO/qml/PresetQuestion.qml")));
    std::unique_ptr<QObject> dialog(window ? component.createWithInitialProperties({
                                                 {QStringLiteral("text"), question.text},
                                                 {QStringLiteral("informativeText"), question.informativeText},
                                                 {QStringLiteral("buttonTexts"), question.buttons},
                                                 {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
                                                 {QStringLiteral("owner"), QVariant::fromValue(this)},
                                             })
                                           : nullptr);
    if (!dialog) {
        qCWarning(lcWindow, "The preset question could not be made: %s", qPrintable(component.errorString()));
        choice(std::nullopt);
        return;
    }
    QMetaObject::invokeMethod(dialog.get(), "open");
    asked_.push_back({std::move(dialog), std::move(choice)});
}

void PresetFileDialogs::answer(QObject* question, int button)
{
    const auto asked = std::ranges::find_if(asked_, [&](const auto& a) { return a.dialog.get() == question; });
    if (asked == asked_.end())
        return;
    const PresetFilePanels::Choice choice = std::move(asked->reply);
    // The question is still in its own signal: it goes once that returns.
    asked->dialog.release()->deleteLater();
    asked_.erase(asked);
    // Last, as the answer may show a dialog.
    choice(button >= 0 ? std::optional(button) : std::nullopt);
}

void PresetFileDialogs::finish(QObject* dialog)
{
    const auto shown = std::ranges::find_if(shown_, [&](const auto& s) { return s.dialog.get() == dialog; });
    if (shown == shown_.end())
        return;
    std::optional<QString> path = dialog->property("result").toInt() == acceptedResult
                                      ? chosenPath(dialog->property("selectedFile").toUrl())
                                      : std::nullopt;
    if (path && dialog->property("isSaving").toBool())
        path = withPresetSuffix(*path);
    const PresetFilePanels::Answer answer = std::move(shown->reply);
    // The dialog is still in its own signal: it goes once that returns.
    shown->dialog.release()->deleteLater();
    shown_.erase(shown);
    // Last, as the answer may show the next dialog.
    answer(path);
}
