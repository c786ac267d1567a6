#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace AtomicFile {

// Writes the whole file beside its place and moves it there, so a reader never
// sees a partly written file and a failed write leaves any earlier file as it
// was. Returns the system's message when the file could not be written.
std::optional<QString> write(const QString& filePath, const QByteArray& contents);

} // namespace AtomicFile
