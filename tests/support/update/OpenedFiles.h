#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the files the desktop is asked to open while it lives, in place of
// a package installer, and keeps their addresses.
class OpenedFiles : public QObject {
    Q_OBJECT

public:
    OpenedFiles();
    ~OpenedFiles() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};
