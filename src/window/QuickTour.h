#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class PreferenceStore;

// Whether the quick tour is shown, and whether the user has seen it: hiding
// it, by whatever means, marks it completed, so it no longer opens by itself.
class QuickTour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quick tour comes from the application.")
    Q_PROPERTY(bool isTutorialVisible READ isTutorialVisible WRITE setTutorialVisible NOTIFY isTutorialVisibleChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY isCompletedChanged)

public:
    // The store must outlive the tour.
    explicit QuickTour(PreferenceStore& preferences, QObject* parent = nullptr);

    bool isTutorialVisible() const { return isTutorialVisible_; }
    void setTutorialVisible(bool visible);
    bool isCompleted() const;
    Q_INVOKABLE void markCompleted();

signals:
    void isTutorialVisibleChanged();
    void isCompletedChanged();

private:
    PreferenceStore& preferences_;
    bool isTutorialVisible_ = false;
};
