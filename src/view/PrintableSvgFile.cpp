#include "view/PrintableSvgFile.h"

#include "view/PrintableSvg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

bool writePrintableSvg(MPrintable& printable, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray svg = printableToSvg(printable);
    if (file.write(svg) != svg.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void savePrintableSvgAs(QWidget* parent, MPrintable& printable)
{
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save SVG File"),
                                                      QStringLiteral("Image.svg"),
                                                      QStringLiteral("SVG Files (*.svg);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    if (!writePrintableSvg(printable, path)) {
        QMessageBox::warning(parent, QCoreApplication::translate("MPrintableWidget", "Error"),
                             QCoreApplication::translate("MPrintableWidget", "Could not write to file \"%1\".")
                                 .arg(path),
                             QMessageBox::Ok);
    }
}
