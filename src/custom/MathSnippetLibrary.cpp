/*
 * Holds the snippet table of the insert menus and draws the pictures shown beside its entries. The
 * first call of instance() builds the table, then a light and a dark icon set whose icons hold
 * nothing but picture names. When an icon is painted, its engine picks a name by size and asks
 * picture(), which draws the snippet through MMathList once and keeps the result. The names tie
 * the parts together: the icon sets, the table of sources and pictureNames() form them with the
 * same functions and must go on doing so. An id is a row's position in the table.
 */
#include "custom/MathSnippetLibrary.h"

#include "catalog/ProgramInfo.h"
#include "core/CString.h"
#include "core/MLogFile.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <iterator>

// A prefix of the picture names and no more: picture() looks the whole name up in a hash and draws
// the image instead of opening a file. The extern declaration in the header gives the constant
// external linkage; a const at namespace scope would otherwise be local to this file.
const char* const kSnippetPictureFolder = ":/res/Math/";

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks below. Qt looks a translation up
// by context and source text together, so a mismatch would leave the labels untranslated.
const char* const kSnippetContext = "MCustomQuestionOptions";

// The rows of the table, in id order.
struct SnippetRow
{
    // Source text for the translation lookup; buildSnippetTable turns it into the label that is
    // shown.
    const char* label;
    // UTF-8 bytes, since texts such as ÷ lie outside ASCII. The decoded text is also the key of
    // the icon sets, so its blanks count.
    const char* snippet;
};

// Ids count from 0: "Division" is 0, "Equation" 17, the last row 85. The menu layout and
// kSymbolMenuIds name rows by these numbers, so a row put in the middle shifts every later id and
// both lists have to follow; a row added at the end disturbs neither. Labels may repeat, as
// "Derivative" does, because those rows are told apart by their bracketed snippets.
constexpr SnippetRow kSnippetRows[] = {
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Division"), "÷"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication x"), "×"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication dot"), "·"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Degrees"), "°"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cents"), "¢"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximately equal"), "≈"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Congruent to"), "A [is congruent to] B"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Line"), "[line LN]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ray"), "[ray RY]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Segment"), "[segment SM]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc"), "[arc AR]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Angle"), "[angle AN]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Triangle"), "[triangle TRN]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Circle"), "[circle C]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of segment"), "[measure of segment SM]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of arc"), "[measure of arc AR]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of angle"), "[measure of angle AN]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation"), "[y = x + 1]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality"), "[x >= 2]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Compound inequality"), "[1 < x and x <= 3]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value"), "[abs( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Floor"), "[int( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Summation"), "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function"), "[eval( f, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function evaluation"), "[eval( x, 1, 2 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"), "[eval( compose( f, g ), x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[leibniz( 1, y, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[eval( lagrange(1, f), x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Indefinite integral"), "[integral( 2x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Definite integral"), "[integral( 3xx, x, 10, 20 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root"), "[sqrt( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cube root"), "[root( 3, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Nth root"), "[root( n, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Common log"), "[log( 10, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Natural log"), "[ln( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "General log"), "[log( n, x )]"},
    // Two blanks after each comma between entries: the entries line up when typed.
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2×2 matrix"), "[[[ 1,  2 ], [ 3,  4 ]]]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3×3 matrix"), "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2×2 determinant"), "[det([[ 1,  2 ], [ 3,  4 ]])]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3×3 determinant"),
     "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limit"), "[lim( d, 0, d + 5 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left-hand limit"), "[lim( a, 7, aaa, -1 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right-hand limit"), "[lim( n, 5, 2n, 1 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair"), "[( x, y )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered triple"), "[( x, y, z )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Infinity"), "[INFINITY]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Blank line"), "[BLANK]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi"), "[PI]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta"), "[THETA]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Phi"), "[PHI]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Piecewise function"),
     "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximation"), "[x ~= 5]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Not equal"), "[x <> y]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Parallel"), "[line A] || [line B]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Perpendicular"), "[line A] ⊥ [line B]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function addition"), "[eval( f + g, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function subtraction"), "[eval( f - g, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function division"), "[eval( f/g, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function multiplication"), "[eval( f*g, x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"), "[eval( f, eval( g, x ))]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Sine"), "[sin( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosine"), "[cos( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Tangent"), "[tan( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Secant"), "[sec( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosecant"), "[csc( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cotangent"), "[cot( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc sine"), "[arcsin( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosine"), "[arccos( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc tangent"), "[arctan( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc secant"), "[arcsec( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosecant"), "[arccsc( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cotangent"), "[arccot( x )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Factorial"), "[factorial( n )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Permutation"), "[perm( n, r )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Combination"), "[comb( n, r )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Plus or minus"), "±"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right Arrow"), "→"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left Arrow"), "←"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Up Arrow"), "↑"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Down Arrow"), "↓"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Vector variable"), "[vector( v )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Norm"), "[norm( vector(u) )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector"), "[vector( 1, 2 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector"), "[vector( 1, 2, 3 )]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector, linear combination"), "[2*vector(i) + 5*vector(j)]"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector, linear combination"),
     "[2*vector(i) + 5*vector(j) + 7*vector(k)]"},
};
// Stops the build when a row is added or dropped without the matching change to kSnippetCount.
// Swapped rows pass unnoticed, although they change what the ids in the menus mean.
static_assert(std::size(kSnippetRows) == MathSnippetLibrary::kSnippetCount);

// Lists the submenus in display order, each with its row ids in the order they are offered. That
// order can differ from the table: Matrices has 36, 38, 37, 39, which puts the 2×2 matrix and its
// determinant before the 3×3 pair. The titles are only marked for translation here; whoever builds
// the menu has to look them up.
const std::vector<MathMenuItem>& precalculusMathMenu()
{
    static const std::vector<MathMenuItem> layout = {
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Relations"), {17, 18, 19, 51, 52}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Standard"), {20, 21, 22}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Points"), {43, 44}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Roots"), {30, 31, 32}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Vectors"), {80, 81, 82, 83, 84, 85}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Matrices"), {36, 38, 37, 39}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Logarithms"), {33, 34, 35}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Functions"),
         {23, 55, 56, 58, 57, 25, 59, 50}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Trigonometry"),
         {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limits"), {40, 41, 42}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Probability && Statistics"),
         {72, 73, 74}},
        {MathMenuItem::Submenu, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Special symbols"),
         {45, 46, 47, 48, 49}},
    };
    return layout;
}

// Room left empty around the drawing, per 40 pixels of side.
constexpr double kPicturePadPer40 = 2;
// Short snippets would otherwise fill the square: the drawing is never
// enlarged beyond this zoom per 40 pixels of side.
constexpr double kMaxZoomPer40 = 1.5;
// Rendering at 96 dots per inch is zoom 1.
constexpr double kSnippetScreenDpi = 96.0;

// An icon of the nine pictures of one snippet in one set. The pictures are
// asked of the library when the icon is first drawn at a size.
class SnippetIconEngine : public QIconEngine
{
public:
    // Stores the names and must not call the library: engines are made inside the library's
    // constructor, where instance() would re-enter the initialisation of its own static.
    explicit SnippetIconEngine(const std::array<QString, kSnippetIconFactors.size()>& names) : m_names(names) {}

    // Asks for device pixels and places in logical ones. A 24×24 rectangle on a device of ratio 2
    // asks for 48 pixels; the 50-pixel picture is shrunk to 48 and covers 24 logical units again.
    // A picture smaller than the rectangle is centred, not stretched.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        if (shown.isNull())
            return;
        // Without this mark drawPixmap would take 48 device pixels for 48 logical ones and draw
        // the picture twice too large at ratio 2.
        shown.setDevicePixelRatio(ratio);
        const QSizeF logical = QSizeF(shown.size()) / ratio;
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - logical.width()) / 2,
                                    rect.y() + (rect.height() - logical.height()) / 2),
                            shown);
    }

    // Finds the side without drawing anything. For 45×30 the 50-pixel picture is picked and the
    // shorter side wins, giving 30×30; for 200×200 the largest picture gives 120×120. An empty
    // size gives an invalid QSize.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({pixelsAt(pickFor(size)), size.width(), size.height()});
        return side > 0 ? QSize(side, side) : QSize();
    }

    // Never returns more than the asked size: a larger picture is shrunk, a smaller one is handed
    // out as it is. A null pixmap means an empty size or a picture that could not be drawn.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        QImage image = MathSnippetLibrary::instance().picture(m_names[pickFor(size)]);
        if (image.isNull())
            return QPixmap();
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap result = QPixmap::fromImage(image);
        // Greying needs a widget style, which comes with QApplication; under a plain
        // QGuiApplication the normal picture is returned even for Disabled. A null result from the
        // style leaves the normal picture in place too.
        if (mode == QIcon::Disabled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
            if (!generated.isNull())
                result = generated;
        }
        return result;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (size_t i = 0; i < kSnippetIconFactors.size(); ++i)
            sizes.append(QSize(pixelsAt(i), pixelsAt(i)));
        return sizes;
    }

    QString key() const override { return QStringLiteral("MathSnippetIconEngine"); }
    // Copying the names is enough, as the drawn images live in the library and are shared by all
    // copies.
    QIconEngine* clone() const override { return new SnippetIconEngine(m_names); }
    // Answers without drawing. A snippet that cannot be drawn shows up later as a null pixmap,
    // which paint() skips.
    bool isNull() override { return false; }

private:
    static int pixelsAt(size_t index)
    {
        return snippetIconPixels(kSnippetIconBaseSize, kSnippetIconFactors[index]);
    }

    // The smallest picture that covers the size, else the largest.
    static size_t pickFor(const QSize& size)
    {
        // The longer side decides, so 45×30 asks for 45 and takes the 50-pixel picture at index 1.
        // The walk relies on kSnippetIconFactors being in ascending order; above 120 pixels it
        // runs through and the last index is used.
        const int wanted = std::max(size.width(), size.height());
        for (size_t i = 0; i < kSnippetIconFactors.size(); ++i) {
            if (pixelsAt(i) >= wanted)
                return i;
        }
        return kSnippetIconFactors.size() - 1;
    }

    // One name per factor, in the order of kSnippetIconFactors, because the index from pickFor is
    // used on both arrays.
    std::array<QString, kSnippetIconFactors.size()> m_names;
};

// The ink made the dark ink; the coverage (alpha) stays.
void inkInDarkColour(QImage& image)
{
    // Plain ARGB32 keeps colour and alpha apart, so the colour can be replaced on its own. In the
    // premultiplied format each channel is already scaled by alpha: at alpha 128 the ink value 240
    // is stored as about 120. The format also has four bytes per pixel, which the QRgb cast below
    // needs.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb ink = MathSnippetLibrary::kDarkInk;
            // Fully transparent pixels receive the ink too; the conversion after the loop
            // multiplies them back to zero.
            line[x] = qRgba(qRed(ink), qGreen(ink), qBlue(ink), qAlpha(line[x]));
        }
    }
    // Screens draw premultiplied pixels; converting once here spares every paint.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Both brackets have to occur, anywhere in the text: "A [is congruent to] B" is named by its
// snippet, "÷" by its label. The library passes the translated label, so the picture names of such
// plain symbols depend on the language of the run.
QString snippetIconStem(const QString& label, const QString& snippet)
{
    return snippet.contains(QLatin1Char('[')) && snippet.contains(QLatin1Char(']')) ? snippet : label;
}

int snippetIconPixels(int baseSize, double factor)
{
    // Rounds to the nearest pixel, where a bare cast would cut a fraction off: 40 × 1.25 gives 50,
    // 40 × 2.75 gives 110.
    return int(std::lround(baseSize * factor));
}

// The order of the replacements matters. "[x <> y]" loses its blanks, then "<>" becomes "!=",
// giving "[x!=y]"; with the single signs handled first it would come out as "[x_lt__gt_y]". Blanks
// go before the suffixes are added, which keeps those in " Dark" and " (40px)". Dropping
// characters can make two stems equal, and equal names would share one picture, so a new row needs
// a stem that stays distinct.
QString snippetIconFileName(const QString& stem, int baseSize, double factor, bool dark)
{
    QString name = stem;
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('*'));
    // Characters that file systems refuse or read as syntax get spelt out.
    name.replace(QLatin1Char('|'), QLatin1Char('l'));
    name.replace(QLatin1String("<>"), QLatin1String("!="));
    name.replace(QString::fromUtf8("⊥"), QLatin1String("_perp_"));
    name.replace(QLatin1Char('/'), QLatin1String("_div_"));
    name.replace(QLatin1Char('>'), QLatin1String("_gt_"));
    name.replace(QLatin1Char('<'), QLatin1String("_lt_"));
    if (dark)
        name += QLatin1String(" Dark");
    name += QStringLiteral(" (%1px)").arg(snippetIconPixels(baseSize, factor));
    name += QLatin1String(".png");
    return name;
}

// The references point to function-local statics, so a caller may keep one for the whole run.
const std::vector<MathMenuItem>& mathMenuLayout(int edition)
{
    static const std::vector<MathMenuItem> none;
    return edition == ProgramInfo::kPrecalculusEdition ? precalculusMathMenu() : none;
}

// The assertion holds callers to the GUI thread in debug builds, since the hashes have no lock.
// Labels are translated during the first call, so translators have to be installed before it, and
// a later change of language does not reach them.
MathSnippetLibrary& MathSnippetLibrary::instance()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    static MathSnippetLibrary library;
    return library;
}

MathSnippetLibrary::MathSnippetLibrary()
{
    // The icon sets are made from m_snippets, so the table has to be filled first.
    buildSnippetTable();
    loadSnippetIcons();
}

void MathSnippetLibrary::buildSnippetTable()
{
    m_snippets.reserve(std::size(kSnippetRows));
    int id = 0;
    for (const SnippetRow& row : kSnippetRows) {
        // Ids are given out in step with the vector index, which lets snippet() find an entry by
        // subscript.
        m_snippets.push_back(MathSnippet{id++, QCoreApplication::translate(kSnippetContext, row.label),
                                         QString::fromUtf8(row.snippet)});
    }
}

// For each entry and each set, forms the nine names, records under each one how to draw it, and
// wraps the names in one icon. With 86 rows that makes 86 × 2 × 9 = 1548 names. A source has to be
// stored under exactly the name the engine holds, or picture() would take the request for an
// unknown one.
void MathSnippetLibrary::loadSnippetIcons()
{
    const QString folder = QLatin1String(kSnippetPictureFolder);
    for (const MathSnippet& entry : m_snippets) {
        const QString stem = snippetIconStem(entry.label, entry.snippet);
        for (bool dark : {false, true}) {
            std::array<QString, kSnippetIconFactors.size()> names;
            for (size_t i = 0; i < kSnippetIconFactors.size(); ++i) {
                names[i] = folder + snippetIconFileName(stem, kSnippetIconBaseSize, kSnippetIconFactors[i], dark);
                m_pictureSources.insert(
                    names[i], PictureSource{entry.snippet,
                                            snippetIconPixels(kSnippetIconBaseSize, kSnippetIconFactors[i]), dark});
            }
            // A later entry of the same text would replace an earlier one.
            (dark ? m_darkIcons : m_lightIcons).insert(entry.snippet, QIcon(new SnippetIconEngine(names)));
        }
    }
}

// The check for negative ids comes before the cast to size_t, where -1, the id of a default
// MathSnippet, would turn into a huge index. The table does not change after construction, so the
// pointer stays valid.
const MathSnippet* MathSnippetLibrary::snippet(int id) const
{
    if (id < 0 || id >= int(m_snippets.size()))
        return nullptr;
    return &m_snippets[size_t(id)];
}

// Matches the exact snippet text, blanks included: "[x>=2]" does not find the icon of "[x >= 2]".
QIcon MathSnippetLibrary::icon(const QString& snippetText, bool dark) const
{
    if (snippetText.isEmpty())
        return QIcon();
    return (dark ? m_darkIcons : m_lightIcons).value(snippetText);
}

// Repeats the nesting and name building of loadSnippetIcons, so each name returned is one that
// picture() knows. An entry contributes its nine light names from 40 to 120 pixels, then its nine
// dark ones.
QStringList MathSnippetLibrary::pictureNames() const
{
    QStringList names;
    names.reserve(int(m_snippets.size() * kSnippetIconFactors.size() * 2));
    const QString folder = QLatin1String(kSnippetPictureFolder);
    for (const MathSnippet& entry : m_snippets) {
        const QString stem = snippetIconStem(entry.label, entry.snippet);
        for (bool dark : {false, true}) {
            for (double factor : kSnippetIconFactors)
                names.append(folder + snippetIconFileName(stem, kSnippetIconBaseSize, factor, dark));
        }
    }
    return names;
}

// A kept image is returned at once; a known name is drawn and then kept. If that drawing fails,
// the null image is kept as well, so the warning appears once. An unknown name is not stored: it
// is logged at each request, and m_pictures holds no key that m_pictureSources lacks.
QImage MathSnippetLibrary::picture(const QString& name)
{
    const auto kept = m_pictures.constFind(name);
    if (kept != m_pictures.constEnd())
        return *kept;
    const auto source = m_pictureSources.constFind(name);
    QImage image;
    if (source != m_pictureSources.constEnd())
        image = renderSnippetPicture(source->snippet, source->pixels, source->dark);
    if (image.isNull()) {
        // The named byte array keeps the text alive while the log call reads the pointer from
        // constData().
        const QByteArray bytes = name.toUtf8();
        appLog().addFormatted(MLogFile::Warning, "Icon file not found: %s", bytes.constData());
        // A name that cannot be drawn is not tried again at every paint.
        if (source == m_pictureSources.constEnd())
            return image;
    }
    m_pictures.insert(name, image);
    return image;
}

// Measures the run, picks a zoom, renders, then centres the result. Take 40 pixels: the pad is 2 a
// side and the room 36. A run of 48×24 pixels at zoom 1 allows 0.75 and 1.5, so 0.75 is used; one
// of 12×16 allows 3 and 2.25 but stops at the cap of 1.5.
QImage MathSnippetLibrary::renderSnippetPicture(const QString& snippet, int pixels, bool dark)
{
    if (pixels <= 0 || snippet.isEmpty())
        return QImage();
    MMathList run;
    run.appendMarkup(CString::fromQString(snippet));

    // The zoom at which the run's whole extent fits the square inside its pad.
    MExtent extent;
    run.measure(extent);
    const double pixelsPerUnit = kSnippetScreenDpi / MDrawContext::kLogicalUnitsPerInch;
    const double width = extent.width() * pixelsPerUnit;
    const double height = extent.height() * pixelsPerUnit;
    // Also keeps the zoom calculation below from dividing by zero.
    if (width <= 0 || height <= 0)
        return QImage();
    // The cast matters: 50 / 40 in integers would be 1 instead of 1.25.
    const double scale = pixels / double(kSnippetIconBaseSize);
    // The pad is a whole number of pixels and at least 1. A side of 50 gives 2.5, rounded to 3,
    // and a room of 44; a side of 120 gives 6 and 108.
    const double room = pixels - 2 * std::max(1.0, std::round(kPicturePadPer40 * scale));
    // Room and cap both grow with the side, so a snippet keeps nearly the same proportions at all
    // nine sizes.
    const double zoom = std::min({room / width, room / height, kMaxZoomPer40 * scale});

    constexpr int kRenderRoom = 4;
    constexpr int kMinEmptyRoom = 1;
    IntRect margins(kRenderRoom, kRenderRoom, kRenderRoom, kRenderRoom);
    QImage drawing;
    run.renderToImage(drawing, zoom * 100, margins, kMinEmptyRoom, 0);
    if (drawing.isNull())
        return QImage();
    // Rounding of glyph boxes can leave the ink a pixel over the room.
    if (drawing.width() > room || drawing.height() > room)
        drawing = drawing.scaled(QSize(int(room), int(room)), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show around the drawing without this
    // fill.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before inkInDarkColour replaces the image it paints on.
        QPainter painter(&picture);
        // Integer halving puts an odd pixel to the right and below: a drawing 35 wide in a square
        // of 40 leaves 2 on the left and 3 on the right.
        painter.drawImage((pixels - drawing.width()) / 2, (pixels - drawing.height()) / 2, drawing);
    }
    // Recolouring the finished square gives the dark picture the same shape and position as the
    // light one.
    if (dark)
        inkInDarkColour(picture);
    return picture;
}
