#pragma once

#include <QFont>
#include <QString>

// A font of the given logical family at a pixel size in drawing units.
inline QFont fontOf(const char* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    return font;
}
