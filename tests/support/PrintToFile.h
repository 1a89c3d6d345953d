#pragma once

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

// Answers a print dialog as a user who prints to the file at `path`: the
// printer is aimed at it and the dialog accepted through done(), which
// keeps the printer as set here. False, leaving the dialog alone, when it
// is no print dialog.
inline bool acceptPrintingToFile(QDialog& dialog, const QString& path)
{
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    if (!print)
        return false;
    print->printer()->setOutputFileName(path);
    print->done(QDialog::Accepted);
    return true;
}

// The bytes of the file, or "<missing>" when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
