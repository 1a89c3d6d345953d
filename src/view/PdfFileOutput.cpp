/*
 * Keeps the PDF in memory while the writer paints into a buffer, then checks the bytes before they
 * may replace the file at the path. An incomplete PDF and a failed replacement are both reported
 * through reportFileNotWritten.
 */
#include "view/PdfFileOutput.h"

#include "core/FileReplacement.h"
#include "view/PdfCompleteness.h"

#include <QCoreApplication>

PdfFileOutput::PdfFileOutput(const QString& path) : m_path(path), m_buffer(&m_bytes), m_writer(&m_buffer)
{
    // The writer starts writing when the painter begins and expects an
    // open device.
    m_buffer.open(QIODevice::WriteOnly);
}

bool PdfFileOutput::commit(QString* errorText)
{
    return commitPdfFile(m_path, m_bytes, errorText);
}

bool commitPdfFile(const QString& path, const QByteArray& pdf, QString* errorText)
{
    if (errorText)
        errorText->clear();
    if (!isCompletePdf(pdf))
        return reportFileNotWritten(
            path, QCoreApplication::translate("PdfFileOutput", "The PDF was not written in full."), errorText);
    QString error;
    // The reason goes into a local string first, so the report has it even when the caller passed
    // no errorText.
    return replaceFileContents(path, {pdf}, {}, &error) || reportFileNotWritten(path, error, errorText);
}
