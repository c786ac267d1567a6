#include "AtomicFile.h"

#include <QSaveFile>

namespace AtomicFile {

std::optional<QString> write(const QString& filePath, const QByteArray& contents)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString message = file.errorString();
        file.cancelWriting();
        return message;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace AtomicFile
