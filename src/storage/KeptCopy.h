#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Content TAVRO could not read, kept as a file of its own before anything
// replaces it. The file is named after the content, so the same content is
// kept once however often it is met; a name that something else already
// holds (another file, a folder) is passed over, never overwritten.
namespace KeptCopy {

struct Kept {
    QString path;
    // False when the same content had been kept before.
    bool isNew = false;
};

struct Result {
    // Nothing when no copy could be kept.
    std::optional<Kept> copy;
    // Why, when no copy could be kept.
    QString failure;
};

// Keeps `contents` in the folder as "<stem>-<digest>.<suffix>", or with a
// number after the digest when that name is taken.
Result keep(const QString& folder, const QString& stem, const QString& suffix, const QByteArray& contents);

} // namespace KeptCopy
