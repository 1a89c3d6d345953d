#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>

// A PDF file that replaces the old one only once it is complete. The PDF
// writer neither checks its writes nor reports a failed one, so it draws
// into memory here; commit() then hands the finished bytes to the checked
// file replacement. A failure anywhere leaves the old file as it was.
class PdfFileOutput
{
public:
    explicit PdfFileOutput(const QString& path);
    PdfFileOutput(const PdfFileOutput&) = delete;
    PdfFileOutput& operator=(const PdfFileOutput&) = delete;

    // The device to paint on; set its page and title before painting.
    QPdfWriter& writer() { return m_writer; }
    const QString& path() const { return m_path; }

    // Once the painter on writer() has ended: writes the PDF to the file.
    // False, with the reason in errorText, when the PDF is not whole (nothing
    // was painted, or the painter is still open) or the file could not be
    // replaced; the failure is logged.
    bool commit(QString* errorText = nullptr);

private:
    QString m_path;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

// Puts a PDF made elsewhere in the place of the file at `path` through the
// checked replacement, after making sure that it is whole. What
// PdfFileOutput and PrinterFileOutput commit with; the failure is logged.
bool commitPdfFile(const QString& path, const QByteArray& pdf, QString* errorText);
