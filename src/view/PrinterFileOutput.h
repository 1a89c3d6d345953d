#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTemporaryDir;

// A printer that the print dialog aimed at a file ("Print to File") writes
// that file itself, while it prints, without checking a single write: a
// full disk leaves the old file cut short and the job reported done. This
// sends the printer's file to a temporary folder instead; commit() makes
// sure it came out whole and puts it in the place of the old file through
// the checked replacement. A printer that prints on paper is left alone.
//
// Made once the print dialog is accepted and before anything is painted;
// committed once the painter has ended. The printer gets its own file name
// back when this goes, and the temporary folder goes with it.
class PrinterFileOutput
{
public:
    explicit PrinterFileOutput(QPrinter& printer);
    ~PrinterFileOutput();
    PrinterFileOutput(const PrinterFileOutput&) = delete;
    PrinterFileOutput& operator=(const PrinterFileOutput&) = delete;

    // Whether the printer writes a file; the file it was aimed at.
    bool writesFile() const { return !m_target.isEmpty(); }
    const QString& targetPath() const { return m_target; }
    // False when the printer writes a file and no temporary folder could be
    // made for it: nothing may be painted then, or it would go to the file
    // unchecked.
    bool isReady() const;

    // Puts the printed file in place. True at once for a printer that
    // prints on paper. False, with the reason in errorText, when the
    // printer's file is missing or not whole or the old file could not be
    // replaced; the old file is then left as it was. A file cut short by a
    // write the system refused gives the system's reason. The failure is
    // logged.
    bool commit(QString* errorText = nullptr);

private:
    QPrinter& m_printer;
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_aside;
};
