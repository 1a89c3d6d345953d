#include "ProbeCommands.h"

#include "core/IntGeometry.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>
#include <functional>

// Makes the pictures of the Question Layout and Notation preference pages,
// light and dark, as they are kept in resources/images. The notations are
// drawn by the program's own mathematics drawing under each style, so the
// pictures show what the questions print.

namespace {

// Large enough that scaling down to 128 pixels keeps the strokes smooth.
constexpr double kNotationZoomPercent = 1200;
constexpr int kNotationLongSide = 128;
// Empty room around the notation, in pixels of the finished picture.
constexpr int kNotationPad = 4;
// Ink of the dark forms: the light text colour of a dark window.
constexpr QRgb kDarkInk = qRgb(0xF0, 0xF0, 0xF0);

struct NotationPicture
{
    const char* file;
    const char* text;
    bool holder; // read as typed question text (the vector equation)
    QSize iconSize;
    std::function<void(MPreferences&)> style;
};

QImage fitted(const QImage& drawing, QSize iconSize)
{
    // The longer side is 128 pixels, the proportions those of the icon.
    const QSize size = iconSize.width() >= iconSize.height()
                           ? QSize(kNotationLongSide, (kNotationLongSide * iconSize.height() + iconSize.width() / 2)
                                                          / iconSize.width())
                           : QSize((kNotationLongSide * iconSize.width() + iconSize.height() / 2) / iconSize.height(),
                                   kNotationLongSide);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QSize room = size - QSize(2 * kNotationPad, 2 * kNotationPad);
    const QImage scaled = drawing.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    return picture;
}

// The same picture with its ink made light; the transparency stays.
QImage darkForm(const QImage& light)
{
    QImage dark = light.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < dark.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dark.scanLine(y));
        for (int x = 0; x < dark.width(); ++x)
            line[x] = qRgba(qRed(kDarkInk), qGreen(kDarkInk), qBlue(kDarkInk), qAlpha(line[x]));
    }
    return dark;
}

bool savePair(const QImage& light, const QImage& dark, const QDir& folder, const char* name)
{
    const QString lightPath = folder.filePath(QLatin1String(name) + QLatin1String(".png"));
    const QString darkPath = folder.filePath(QLatin1String(name) + QLatin1String(" Dark.png"));
    if (!writeProbePng(light, lightPath) || !writeProbePng(dark, darkPath))
        return false;
    std::printf("%s %dx%d\n", name, light.width(), light.height());
    return true;
}

bool makeNotationPictures(const QDir& folder)
{
    const NotationPicture pictures[] = {
        {"Int Floor", "int(x)", false, {19, 28},
         [](MPreferences& p) { p.greatIntStyle = MPreferences::kGreatIntFloor; }},
        {"Int Bracket", "int(x)", false, {16, 28},
         [](MPreferences& p) { p.greatIntStyle = MPreferences::kGreatIntSingleBracket; }},
        {"Int Hollow", "int(x)", false, {18, 28},
         [](MPreferences& p) { p.greatIntStyle = MPreferences::kGreatIntHollowBracket; }},
        {"Combinatorics Subscript", "comb(n, r)", false, {24, 22},
         [](MPreferences& p) { p.combinatoricsStyle = MPreferences::kCombinatoricsSubscript; }},
        {"Combinatorics Function", "comb(n, r)", false, {43, 22},
         [](MPreferences& p) { p.combinatoricsStyle = MPreferences::kCombinatoricsFunction; }},
        {"Vector Bold", "vector(u) = vector(1, 9)", true, {60, 19},
         [](MPreferences& p) { p.vectorStyle = MPreferences::kVectorBold; }},
        {"Vector Arrow", "vector(u) = vector(1, 9)", true, {60, 19},
         [](MPreferences& p) { p.vectorStyle = MPreferences::kVectorArrow; }},
    };
    // The probe is a process of its own: the preferences it sets are its own.
    MPreferences& preferences = livePreferencesForTesting();
    const MPreferences saved = preferences;
    bool ok = true;
    for (const NotationPicture& picture : pictures) {
        preferences = saved;
        picture.style(preferences);
        MExpression expression;
        MMathObject holder;
        MPrintable* printable = &expression;
        if (picture.holder) {
            holder.setFromText(CString(picture.text));
            printable = &holder;
        } else {
            expression = MExpression(picture.text);
        }
        QImage drawing;
        IntRect margins(0, 0, 0, 0);
        printable->renderToImage(drawing, kNotationZoomPercent, margins, 0, 0);
        if (drawing.isNull()) {
            std::fprintf(stderr, "zpc-probe: '%s' could not be drawn\n", picture.text);
            ok = false;
            continue;
        }
        const QImage light = fitted(drawing, picture.iconSize);
        ok = savePair(light, darkForm(light), folder, picture.file) && ok;
    }
    preferences = saved;
    return ok;
}

// --- Layout thumbnails ----------------------------------------------------------------------

constexpr QSize kLayoutPictureSize(98, 128);

struct LayoutColours
{
    QColor page;
    QColor edge;
    QColor ink; // heading and question text
    std::array<QColor, 4> sets;
};

const LayoutColours kLightColours{QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80), QColor(0x60, 0x60, 0x60),
                                  {QColor(0x2A, 0x6F, 0xDB), QColor(0x2E, 0x9E, 0x4F), QColor(0xE0, 0x7A, 0x10),
                                   QColor(0x9B, 0x3F, 0xC8)}};
const LayoutColours kDarkColours{QColor(0x2B, 0x2B, 0x2E), QColor(0x9A, 0x9A, 0x9A), QColor(0xC8, 0xC8, 0xC8),
                                 {QColor(0x6F, 0xA8, 0xFF), QColor(0x5F, 0xD0, 0x80), QColor(0xFF, 0xAA, 0x50),
                                  QColor(0xC9, 0x8B, 0xF0)}};

// Six questions in four sets (1 to 3, 4, 5, 6), each set after its
// directions line, in two columns. Spacious: every set after the first starts
// a new row at the left margin. Tight: a set continues at the next free place.
QImage layoutPicture(bool tight, const LayoutColours& colours)
{
    constexpr int kMargin = 7;
    constexpr int kColumnGap = 4;
    constexpr int kDirectionsHeight = 5;
    constexpr int kQuestionHeight = 13;
    constexpr int kRowGap = 3;
    const int columnWidth = (kLayoutPictureSize.width() - 2 * kMargin - kColumnGap) / 2;
    const std::array<int, 6> setOfQuestion = {0, 0, 0, 1, 2, 3};

    QImage picture(kLayoutPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.edge, 1));
    painter.setBrush(colours.page);
    painter.drawRect(QRectF(0.5, 0.5, kLayoutPictureSize.width() - 1, kLayoutPictureSize.height() - 1));

    // The heading: a title and a name line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.ink);
    painter.drawRect(QRectF(kLayoutPictureSize.width() / 2.0 - 20, 6, 40, 3));
    painter.drawRect(QRectF(kMargin, 13, 34, 1.5));
    painter.drawRect(QRectF(kLayoutPictureSize.width() - kMargin - 24, 13, 24, 1.5));

    QFont number(QStringLiteral("Liberation Sans"));
    number.setPixelSize(6);
    painter.setFont(number);

    int y = 20;
    int column = 0;
    int rowHeight = 0;
    int shownSet = -1;
    const auto newRow = [&] {
        y += rowHeight + kRowGap;
        column = 0;
        rowHeight = 0;
    };
    for (size_t q = 0; q < setOfQuestion.size(); ++q) {
        const int set = setOfQuestion[q];
        const QColor& colour = colours.sets[size_t(set)];
        int directions = 0;
        if (set != shownSet) {
            // Spacious: a new set starts a new row; tight: only a full row does.
            if ((shownSet >= 0 && !tight) || column == 2)
                newRow();
            shownSet = set;
            // A set from the left margin writes its directions across the
            // page; one that continues beside a question, across its column.
            const int x = kMargin + column * (columnWidth + kColumnGap);
            const int width = column == 0 ? 2 * columnWidth + kColumnGap : columnWidth;
            painter.setBrush(colour);
            painter.drawRect(QRectF(x, y, width, 2));
            directions = kDirectionsHeight;
            if (column == 0) {
                y += directions;
                directions = 0;
            }
        } else if (column == 2) {
            newRow();
        }
        const int x = kMargin + column * (columnWidth + kColumnGap);
        const int top = y + directions;
        painter.setPen(colour);
        painter.drawText(QRectF(x, top - 1, 8, 8), Qt::AlignLeft | Qt::AlignTop, QString::number(q + 1));
        painter.setPen(Qt::NoPen);
        QColor block = colour;
        block.setAlpha(110);
        painter.setBrush(block);
        painter.drawRect(QRectF(x + 7, top, columnWidth - 7, 2));
        painter.drawRect(QRectF(x + 7, top + 4, columnWidth - 14, 2));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(block, 1));
        painter.drawRect(QRectF(x + 7.5, top + 7.5, columnWidth - 18, kQuestionHeight - 8));
        painter.setPen(Qt::NoPen);
        rowHeight = std::max(rowHeight, directions + kQuestionHeight);
        ++column;
    }
    return picture;
}

bool makeLayoutPictures(const QDir& folder)
{
    bool ok = true;
    for (bool tight : {false, true}) {
        const char* name = tight ? "Layout Tight" : "Layout Spacious";
        ok = savePair(layoutPicture(tight, kLightColours), layoutPicture(tight, kDarkColours), folder, name) && ok;
    }
    return ok;
}

} // namespace

int runPreferencePictures(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("preference-pictures takes one argument: a folder"));
    const QDir folder(args.first());
    if (!folder.exists())
        return probeBadArgument(QStringLiteral("'%1' is no folder").arg(args.first()));
    const bool ok = makeNotationPictures(folder) && makeLayoutPictures(folder);
    return ok ? ProbeOk : ProbeFailed;
}
