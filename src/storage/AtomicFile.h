#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files are written aside and moved into place. A path that is a symbolic
// link is written through to the file it leads to, as editors do, so the
// link stays; a file that is replaced keeps its mode.
namespace AtomicFile {

// Writes the whole file beside its place and moves it there, so a reader never
// sees a partly written file and a failed write leaves any earlier file as it
// was. Returns the system's message when the file could not be written.
std::optional<QString> write(const QString& filePath, const QByteArray& contents);

enum class Creation { created, nameTaken, failed };
struct CreateResult {
    Creation outcome;
    // The system's message when the file could not be written.
    QString message;
};
// As write(), but only where nothing is yet: a file, folder or link already
// at filePath is never replaced, even when it appears meanwhile.
CreateResult create(const QString& filePath, const QByteArray& contents);

// Moves a complete file that was written beside its place over it, once it is
// on the disk, and makes the move itself durable. On failure the file at
// filePath is untouched and the temporary file is removed. The temporary
// file must have been made beside writtenPath(filePath).
std::optional<QString> replace(const QString& temporaryPath, const QString& filePath);

// The file a write to filePath changes: filePath itself, or the end of the
// symbolic links it leads through, which need not exist yet.
QString writtenPath(const QString& filePath);

// A name in the same folder as filePath that no file has, so a rename from it
// stays on the same filesystem.
QString temporaryPathBeside(const QString& filePath);

// Removes from the folder the temporary files of writes that never ended
// (the process was killed halfway) and the lock files QSettings leaves
// beside them; only those older than this process, so a write of a process
// started later is left alone. Call it only on a folder that is TAVRO's own.
void removeLeftovers(const QString& folder);

} // namespace AtomicFile
