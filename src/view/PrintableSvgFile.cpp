/*
 * Turns a printable item into SVG bytes and puts them in a file through the checked replacement,
 * either at a path the caller gives or at one the user picks in a dialog.
 */
#include "view/PrintableSvgFile.h"

#include "core/FileReplacement.h"
#include "view/PrintableSvg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

bool writePrintableSvg(MPrintable& printable, const QString& path)
{
    // The whole document is built in memory before the replacement starts.
    const QByteArray svg = printableToSvg(printable);
    return replaceFileContents(path, {svg});
}

void savePrintableSvgAs(QWidget* parent, MPrintable& printable)
{
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save SVG File"),
                                                      QStringLiteral("Image.svg"),
                                                      QStringLiteral("SVG Files (*.svg);;All Files (*.*)"));
    // The dialog returns an empty path when the user cancels.
    if (path.isEmpty())
        return;
    if (!writePrintableSvg(printable, path)) {
        QMessageBox::warning(parent, QCoreApplication::translate("MPrintableWidget", "Error"),
                             QCoreApplication::translate("MPrintableWidget", "Could not write to file \"%1\".")
                                 .arg(path),
                             QMessageBox::Ok);
    }
}
