#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

class QImage;

// How replaceFileContents writes.
struct FileReplacementOptions
{
    // Reads the file back after it is in place, and fails unless it holds
    // exactly what was written. For files a user saves; a log that is cut
    // on every line goes without.
    bool readBack = true;
    // Writes over the file itself where its folder allows no temporary
    // file (QSaveFile's direct-write fallback): a failure can then leave it
    // cut short.
    bool directWriteFallback = false;
};

// Replaces the file at `path` with the parts, one after the other, through a
// temporary file beside it that takes the old file's place only when every
// byte of every part was written and flushed: a full disk, a file-size limit
// or a failing device leave the old file as it was, byte for byte.
//
// QSaveFile alone is not enough: it buffers what is written, so write()
// reports success for bytes that never reach the disk, and a flush that
// fails while it is closed does not stop commit() from renaming the cut
// file over the old one. Here nothing is buffered, every write is checked,
// and so is the flush before commit().
//
// False on any failure, with the reason (the system's text) in errorText.
// Only when the file reads back wrong after it is in place is the old file
// already gone; the failure is reported all the same.
bool replaceFileContents(const QString& path, std::initializer_list<QByteArrayView> parts,
                         const FileReplacementOptions& options = {}, QString* errorText = nullptr);

// Replaces the file at `path` with the image encoded in `format` ("PNG"),
// the same way: the encoding is made in memory and only a complete one is
// written. False, with the reason in errorText, when the image cannot be
// encoded or the file cannot be replaced.
bool replaceFileWithImage(const QString& path, const QImage& image, const char* format,
                          QString* errorText = nullptr);

// Logs that the file at `path` could not be written, with the reason, and
// gives the reason to errorText. Always false, for the caller to return.
bool reportFileNotWritten(const QString& path, const QString& reason, QString* errorText);

// What a window says when a file it writes could not be written: the file's
// path and the reason.
QString fileNotWrittenText(const QString& path, const QString& reason);
