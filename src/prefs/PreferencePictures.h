#pragma once

#include <QString>

// The pictures of the Question Layout and Notation pages exist in a light
// form and a dark form named with " Dark" before the extension
// (":/res/Images/Int Floor.png", ":/res/Images/Int Floor Dark.png").
QString darkPicturePath(const QString& lightPath);
// The form to show under the colour scheme (2 dark, anything else light).
QString picturePathForScheme(const QString& lightPath, int colorScheme);
