#include "prefs/PreferencePictures.h"

#include "model/MPreferences.h"

QString darkPicturePath(const QString& lightPath)
{
    const qsizetype dot = lightPath.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = lightPath.lastIndexOf(QLatin1Char('/'));
    if (dot < 0 || dot < slash)
        return lightPath + QLatin1String(" Dark");
    return lightPath.left(dot) + QLatin1String(" Dark") + lightPath.mid(dot);
}

QString picturePathForScheme(const QString& lightPath, int colorScheme)
{
    return colorScheme == MPreferences::kColorSchemeDark ? darkPicturePath(lightPath) : lightPath;
}
