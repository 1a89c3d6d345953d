#pragma once

#include <QString>

class MPrintable;
class QWidget;

// Writes the item's SVG document to `path`. The bytes go to a temporary file
// beside it that replaces the old file only once all of them are written
// and flushed; true only when the file then reads back as written. False
// when opening, writing or closing failed (an existing file is then left as
// it was).
bool writePrintableSvg(MPrintable& printable, const QString& path);

// The Save SVG command of a preview: asks where to save, writes the file
// and warns when it could not be written. A cancelled dialog does nothing.
void savePrintableSvgAs(QWidget* parent, MPrintable& printable);
