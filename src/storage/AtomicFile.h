#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace AtomicFile {

// Writes the whole file beside its place and moves it there, so a reader never
// sees a partly written file and a failed write leaves any earlier file as it
// was. Returns the system's message when the file could not be written.
std::optional<QString> write(const QString& filePath, const QByteArray& contents);

// Moves a complete file that was written beside its place over it, once it is
// on the disk, and makes the move itself durable. On failure the file at
// filePath is untouched and the temporary file is removed.
std::optional<QString> replace(const QString& temporaryPath, const QString& filePath);

// A name in the same folder as filePath that no file has, so a rename from it
// stays on the same filesystem.
QString temporaryPathBeside(const QString& filePath);

} // namespace AtomicFile
