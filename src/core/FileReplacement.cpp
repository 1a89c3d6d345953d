/*
 * Swaps a file's content for new bytes and reports the reason when that fails. An image is first
 * encoded in memory and then takes the same path as plain bytes: open, write in full, flush,
 * compare the size, commit and, if asked, read back. The order matters: without the direct-write
 * fallback, a failure before the commit can still be cancelled, while the read-back can only
 * detect one. The remaining functions turn a failure's reason into a log entry or a window's text.
 */
#include "core/FileReplacement.h"

#include "core/MLogFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cstring>

namespace {

QString replacementText(const char* text)
{
    return QCoreApplication::translate("FileReplacement", text);
}

// Whether the file at `path` holds exactly the parts, in order.
bool holdsExactly(const QString& path, std::initializer_list<QByteArrayView> parts, qint64 total, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray stored = file.readAll();
    // The size is compared first, so the memcmp calls below stay inside stored: the parts' sizes
    // add up to total.
    if (stored.size() != total) {
        error = replacementText("The saved file does not hold what was written.");
        return false;
    }
    qsizetype offset = 0;
    for (const QByteArrayView part : parts) {
        // An empty part may have a null data pointer, which memcmp must not be given even for
        // length 0.
        if (part.size() > 0 && std::memcmp(stored.constData() + offset, part.data(), size_t(part.size())) != 0) {
            error = replacementText("The saved file does not hold what was written.");
            return false;
        }
        offset += part.size();
    }
    return true;
}

} // namespace

bool replaceFileContents(const QString& path, std::initializer_list<QByteArrayView> parts,
                         const FileReplacementOptions& options, QString* errorText)
{
    QString unused;
    // error refers to a real string even when the caller passes no errorText, so the code below
    // can write to it without a test.
    QString& error = errorText ? *errorText : unused;
    error.clear();

    QSaveFile file(path);
    file.setDirectWriteFallback(options.directWriteFallback);
    const auto fail = [&](const QString& reason) {
        error = reason.isEmpty() ? replacementText("The file could not be written.") : reason;
        file.cancelWriting();
        return false;
    };
    // Unbuffered: a byte that write() reports written has reached the
    // file system, which refuses it there when the disk is full.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());

    qint64 total = 0;
    for (const QByteArrayView part : parts) {
        const char* data = part.data();
        qint64 left = part.size();
        // A write the disk cuts short is followed by one that fails with
        // the system's reason.
        while (left > 0) {
            const qint64 written = file.write(data, left);
            // A result of 0 counts as failure too; otherwise left would not shrink and the loop
            // would not end.
            if (written <= 0)
                return fail(file.errorString());
            data += written;
            left -= written;
            total += written;
        }
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (file.size() != total)
        return fail(replacementText("The saved file does not hold what was written."));
    if (!file.commit()) {
        error = file.errorString();
        if (error.isEmpty())
            error = replacementText("The file could not be written.");
        return false;
    }
    return !options.readBack || holdsExactly(path, parts, total, error);
}

bool replaceFileWithImage(const QString& path, const QImage& image, const char* format, QString* errorText)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        if (errorText)
            *errorText = writer.errorString();
        return false;
    }
    // The default options apply: read back, no direct write. The part is only a view of encoded,
    // which therefore has to outlive the call.
    return replaceFileContents(path, {encoded}, {}, errorText);
}

bool reportFileNotWritten(const QString& path, const QString& reason, QString* errorText)
{
    // The temporary UTF-8 arrays live until the end of the statement, so their pointers hold for
    // the whole call.
    appLog().addFormatted(MLogFile::Warning, "Could not write to file '%s': %s", path.toUtf8().constData(),
                          reason.toUtf8().constData());
    if (errorText)
        *errorText = reason;
    return false;
}

// Both values go into one arg call, so a %2 inside a path stays as text and is not replaced by the
// reason.
QString fileNotWrittenText(const QString& path, const QString& reason)
{
    // The document save's own message, under its translation context.
    return QCoreApplication::translate("MainWindow", "Could not write to file %1\n\n%2").arg(path, reason);
}
