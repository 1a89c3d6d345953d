#include "view/PrinterFileOutput.h"

#include "core/FileReplacement.h"
#include "view/PdfCompleteness.h"
#include "view/PdfFileOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The printer's engine stops at the first write the system refuses and says
// nothing of it. One more byte written at the end of what it left meets the
// same refusal (a file-size limit, a full disk) and gives the system's
// reason; empty when that byte goes through.
QString refusalAtEnd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return {};
    constexpr char kProbe = '\n';
    return file.write(&kProbe, 1) == 1 ? QString() : file.errorString();
}

} // namespace

PrinterFileOutput::PrinterFileOutput(QPrinter& printer) : m_printer(printer), m_target(printer.outputFileName())
{
    if (m_target.isEmpty())
        return;
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        // Nothing is painted (see isReady): the printer keeps its file name.
        return;
    }
    // The same name in the temporary folder: the suffix, which decides the
    // printer's output format, stays as the dialog left it.
    m_aside = m_folder->filePath(QFileInfo(m_target).fileName());
    m_printer.setOutputFileName(m_aside);
}

PrinterFileOutput::~PrinterFileOutput()
{
    if (!m_aside.isEmpty())
        m_printer.setOutputFileName(m_target);
}

bool PrinterFileOutput::isReady() const
{
    return !writesFile() || !m_aside.isEmpty();
}

bool PrinterFileOutput::commit(QString* errorText)
{
    if (errorText)
        errorText->clear();
    if (!writesFile())
        return true;
    if (!isReady())
        return reportFileNotWritten(m_target, m_folder->errorString(), errorText);
    // A printer that could not open its file has left none.
    QFile aside(m_aside);
    if (!aside.open(QIODevice::ReadOnly))
        return reportFileNotWritten(m_target, aside.errorString(), errorText);
    const QByteArray printed = aside.readAll();
    if (aside.error() != QFileDevice::NoError)
        return reportFileNotWritten(m_target, aside.errorString(), errorText);
    aside.close();
    if (!isCompletePdf(printed)) {
        if (const QString refusal = refusalAtEnd(m_aside); !refusal.isEmpty())
            return reportFileNotWritten(m_target, refusal, errorText);
    }
    return commitPdfFile(m_target, printed, errorText);
}
