/*
 * Keeps the texts, version and switches of a heading, stores and loads them, and lays the heading
 * out at the top of a rectangle. The right-hand lines come from nameLineText and dateLineText and
 * are placed first; the subtitle and title are then wrapped in the room those leave. Measuring and
 * drawing share one path through drawInRect, so both give the same extent. Vertical coordinates
 * grow upwards: each lower line has a smaller baseline, and heights are found by subtracting from
 * the top of the rectangle.
 */
#include "model/MHeading.h"

#include "core/CArchive.h"
#include "core/MSerializeHelper.h"
#include "core/NumericUtilities.h"
#include "core/ScopedKeyedList.h"
#include "core/TextUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MDocument.h"
#include "model/MMFCDocument.h"

#include <QCoreApplication>
#include <QDate>

#include <functional>

IMPLEMENT_RUNTIME_CLASS(MHeading, CObject, MHeading::kSchema)

namespace {

// These key texts are part of the stored format and serve both directions of serialize as well as
// the table below. Since no key is required, a renamed one would raise no error: the value stored
// under the old name would just be passed over and the field would keep what it had.
constexpr const char* kHeadingKeySubtitle = "Subtitle";
constexpr const char* kHeadingKeyTitle = "Title";
constexpr const char* kHeadingKeyNameLabel = "NameLabel";
constexpr const char* kHeadingKeyDateLabel = "DateLabel";
constexpr const char* kHeadingKeyPeriodLabel = "PeriodLabel";
constexpr const char* kHeadingKeyAdditionalLabel = "AdditionalLabel";
constexpr const char* kHeadingKeyVersion = "Version";
constexpr const char* kHeadingKeyIncludeName = "IncludeName";
constexpr const char* kHeadingKeyIncludeDate = "IncludeDate";
constexpr const char* kHeadingKeyIncludePeriod = "IncludePeriod";
constexpr const char* kHeadingKeyIncludeAdditional = "IncludeAdditional";
constexpr const char* kHeadingKeyIncludeVersion = "IncludeVersion";

// A heading may lack any of its keys (each keeps its default then); one of
// them damaged is refused.
constexpr MSerializeHelper::RecordKey kHeadingKeys[] = {
    {kHeadingKeySubtitle, MSerializableData::TypeString, false},
    {kHeadingKeyTitle, MSerializableData::TypeString, false},
    {kHeadingKeyNameLabel, MSerializableData::TypeString, false},
    {kHeadingKeyDateLabel, MSerializableData::TypeString, false},
    {kHeadingKeyPeriodLabel, MSerializableData::TypeString, false},
    {kHeadingKeyAdditionalLabel, MSerializableData::TypeString, false},
    {kHeadingKeyVersion, MSerializableData::TypeInt, false},
    {kHeadingKeyIncludeName, MSerializableData::TypeBool, false},
    {kHeadingKeyIncludeDate, MSerializableData::TypeBool, false},
    {kHeadingKeyIncludePeriod, MSerializableData::TypeBool, false},
    {kHeadingKeyIncludeAdditional, MSerializableData::TypeBool, false},
    {kHeadingKeyIncludeVersion, MSerializableData::TypeBool, false},
};

// The double space survives because the right-hand lines are drawn whole; wrappedLines would
// reduce it to a single one.
constexpr const char* kHeadingFieldSeparator = "  ";

// The rule follows the label directly, so any space between them has to be part of the label.
QString labelWithRule(const CString& label, int underscores)
{
    return label.toQString() + QString(underscores, QLatin1Char('_'));
}

// Where the lines of the heading went, for the maker's notice: the first
// line's baseline and the last one's, and the extent of one line.
struct PlacedLine
{
    bool placed = false;
    int baseline = 0;
    // Equal to the baseline for a right-hand line, which is never wrapped; for a wrapped text it
    // is where the notice is hung from.
    int lastBaseline = 0;
    // For a subtitle or title this is measured on the whole unwrapped text, so only its ascent and
    // height are of use, not its width.
    MExtent extent;
};

// Between the subtitle or title and the right-hand lines.
constexpr int kSideGap = 360;
// The subtitle and title keep at least this much of the printable width
// beside the right-hand lines; with less they stand below them.
constexpr int kLeastLeftWidth = 2880;

// `text` in lines, line i no wider than widthOf(i), broken between words as
// a word processor breaks them; a word wider than its line on its own is
// broken between its letters.
QStringList wrappedLines(MDrawContext& context, const QFont& font, const QString& text,
                         const std::function<int64_t(int)>& widthOf)
{
    QStringList lines;
    // The number of finished lines is the index of the line being built, so a full line must be
    // appended before the next one is tested; otherwise it would be tested against the wrong
    // width.
    const auto fits = [&](const QString& line) {
        return context.measureText(font, line).width() <= widthOf(int(lines.size()));
    };
    QString line;
    // Runs of spaces count as one break, and a text of nothing but spaces gives no lines at all.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        // The word starts a new line even if part of it would fit on this one. With room for five
        // equal letters, "ab cdefghi j" becomes "ab", "cdefg", "hi j": the tail of a broken word
        // stays open for the words after it.
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar letter : word) {
            // An empty line takes its first letter whatever the width, so each line holds at least
            // one letter and no empty lines arise in a very narrow column.
            if (!line.isEmpty() && !fits(line + letter)) {
                lines << line;
                line.clear();
            }
            line += letter;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

MHeading::~MHeading() = default;

// A new field has to be added here, in both branches of serialize, in kHeadingKeys and in
// assignFromLegacy; only copying picks it up by itself.
bool MHeading::operator==(const MHeading& other) const
{
    return m_subtitle == other.m_subtitle && m_title == other.m_title && m_nameLabel == other.m_nameLabel
           && m_dateLabel == other.m_dateLabel && m_periodLabel == other.m_periodLabel
           && m_additionalLabel == other.m_additionalLabel && m_version == other.m_version
           && m_includeName == other.m_includeName && m_includeDate == other.m_includeDate
           && m_includePeriod == other.m_includePeriod && m_includeAdditional == other.m_includeAdditional
           && m_includeVersion == other.m_includeVersion;
}

bool MHeading::isShown(const CString& text)
{
    return !text.isEmpty() && !containsCopyrightNotice(text);
}

void MHeading::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The schema number goes ahead of the keyed list, so that loading can refuse a newer
        // layout before it reads any of the list.
        ar.writeInt(kSchema);
        ScopedKeyedList keyed;
        MSerializeHelper::addString(keyed.list, kHeadingKeySubtitle, m_subtitle);
        MSerializeHelper::addString(keyed.list, kHeadingKeyTitle, m_title);
        MSerializeHelper::addString(keyed.list, kHeadingKeyNameLabel, m_nameLabel);
        MSerializeHelper::addString(keyed.list, kHeadingKeyDateLabel, m_dateLabel);
        MSerializeHelper::addString(keyed.list, kHeadingKeyPeriodLabel, m_periodLabel);
        MSerializeHelper::addString(keyed.list, kHeadingKeyAdditionalLabel, m_additionalLabel);
        // Written as it stands, since the lower limit is applied on loading: a heading still at
        // its default 0 is stored as 0, comes back as 1, and then no longer compares equal to the
        // one that was saved.
        MSerializeHelper::addInt(keyed.list, kHeadingKeyVersion, m_version);
        MSerializeHelper::addBool(keyed.list, kHeadingKeyIncludeName, m_includeName);
        MSerializeHelper::addBool(keyed.list, kHeadingKeyIncludeDate, m_includeDate);
        MSerializeHelper::addBool(keyed.list, kHeadingKeyIncludePeriod, m_includePeriod);
        MSerializeHelper::addBool(keyed.list, kHeadingKeyIncludeAdditional, m_includeAdditional);
        MSerializeHelper::addBool(keyed.list, kHeadingKeyIncludeVersion, m_includeVersion);
        MSerializeHelper::store(keyed.list, ar);
        return;
    }

    if (ar.readInt() > kSchema)
        throwFutureVersion();
    ScopedKeyedList keyed;
    // The whole record is read and checked against the table before the first field is assigned.
    MSerializeHelper::loadRecord(keyed.list, kHeadingKeys, ar);
    MSerializeHelper::getString(keyed.list, kHeadingKeySubtitle, m_subtitle);
    MSerializeHelper::getString(keyed.list, kHeadingKeyTitle, m_title);
    MSerializeHelper::getString(keyed.list, kHeadingKeyNameLabel, m_nameLabel);
    MSerializeHelper::getString(keyed.list, kHeadingKeyDateLabel, m_dateLabel);
    MSerializeHelper::getString(keyed.list, kHeadingKeyPeriodLabel, m_periodLabel);
    MSerializeHelper::getString(keyed.list, kHeadingKeyAdditionalLabel, m_additionalLabel);
    // Starts from the present value, so that an absent key leaves the field alone apart from the
    // raise below: 0 with no key becomes 1, and a stored 5 stays 5.
    int version = m_version;
    MSerializeHelper::getInt(keyed.list, kHeadingKeyVersion, version);
    // The heading dialog cannot show a version below 1; one stored that way,
    // or none stored, is raised on loading, so that what is shown is what is
    // saved again.
    m_version = std::max(version, kLowestVersion);
    MSerializeHelper::getBool(keyed.list, kHeadingKeyIncludeName, m_includeName);
    MSerializeHelper::getBool(keyed.list, kHeadingKeyIncludeDate, m_includeDate);
    MSerializeHelper::getBool(keyed.list, kHeadingKeyIncludePeriod, m_includePeriod);
    MSerializeHelper::getBool(keyed.list, kHeadingKeyIncludeAdditional, m_includeAdditional);
    MSerializeHelper::getBool(keyed.list, kHeadingKeyIncludeVersion, m_includeVersion);
}

// Applies the same lower limit to the version as loading does, and takes any nonzero switch as on.
void MHeading::assignFromLegacy(const MMFCDocument& legacy)
{
    m_subtitle = legacy.subtitle;
    m_title = legacy.title;
    m_nameLabel = legacy.nameLabel;
    m_dateLabel = legacy.dateLabel;
    m_periodLabel = legacy.periodLabel;
    m_additionalLabel = legacy.additionalLabel;
    m_version = std::max(int32_t(legacy.documentVersion), kLowestVersion);
    m_includeName = legacy.includeNameLine != 0;
    m_includeDate = legacy.includeDateLine != 0;
    m_includePeriod = legacy.includePeriodLine != 0;
    m_includeAdditional = legacy.includeAdditionalField != 0;
    m_includeVersion = legacy.includeVersion != 0;
}

// The identifier does not depend on the name label: with the name switched off or its label not
// shown, the line is just "ID: 3" for version 3, without a leading separator.
QString MHeading::nameLineText() const
{
    QString line;
    if (m_includeName && isShown(m_nameLabel))
        line = labelWithRule(m_nameLabel, kNameRule);
    if (m_includeVersion) {
        if (!line.isEmpty())
            line += QLatin1String(kHeadingFieldSeparator);
        line += QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(m_version);
    }
    return line;
}

// Pieces are collected first and joined afterwards, so a separator stands only between fields that
// are shown, whichever of them are left out.
QString MHeading::dateLineText() const
{
    QStringList pieces;
    if (m_includeDate && isShown(m_dateLabel))
        pieces << labelWithRule(m_dateLabel, kDateRule);
    if (m_includePeriod && isShown(m_periodLabel))
        pieces << labelWithRule(m_periodLabel, kPeriodRule);
    if (m_includeAdditional && isShown(m_additionalLabel))
        pieces << labelWithRule(m_additionalLabel, kAdditionalRule);
    return pieces.join(QLatin1String(kHeadingFieldSeparator));
}

// The rectangle is fetched from the current document on each call, so the result follows whichever
// document is current; drawInRect does the same work for a rectangle of the caller's choice.
MExtent& MHeading::draw(MExtent& extent, MDrawContext& context, IntPoint&, int measureOnly)
{
    return drawInRect(extent, context, currentDocument().printableRect(), measureOnly != 0);
}

MExtent& MHeading::drawInRect(MExtent& extent, MDrawContext& context, const IntRect& r, bool measureOnly)
{
    MDrawStateGuard guard(context);
    const QFont font = cachedTimesFont();
    int maxX = r.left;
    int minY = r.top;
    // Draws a measured line with its baseline's left end at `at`.
    auto place = [&](const QFont& lineFont, const QString& text, const IntPoint& at, const MExtent& measured) {
        // Only the drawing depends on measureOnly; the bounds below are updated in both modes,
        // which keeps the measured extent equal to the drawn one.
        if (!measureOnly) {
            // Drawing moves the pen along; the line's extent starts at `at`.
            IntPoint pen = at;
            MExtent drawn;
            context.drawText(drawn, lineFont, text, pen, 0);
        }
        // Sums are made in 64 bits and clamped, so extreme coordinates cannot overflow an int.
        maxX = std::max(maxX, saturateToInt(int64_t(at.x) + measured.width()));
        minY = std::min(minY, saturateToInt(int64_t(at.y) - measured.descent()));
    };

    // The right-hand lines first: the subtitle and title keep clear of them.
    PlacedLine line1;
    const QString firstLine = nameLineText();
    if (!firstLine.isEmpty()) {
        line1.extent = context.measureText(font, firstLine);
        line1.baseline = line1.lastBaseline = r.top - line1.extent.ascent();
        line1.placed = true;
        place(font, firstLine, IntPoint(r.right - line1.extent.width(), line1.baseline), line1.extent);
    }

    PlacedLine line2;
    const QString secondLine = dateLineText();
    if (!secondLine.isEmpty()) {
        line2.extent = context.measureText(font, secondLine);
        line2.baseline = r.top - line2.extent.ascent();
        // Below a name line the date line drops by two line heights, leaving room to write. With
        // the top at 10000, an ascent of 150 and a height of 200, the baselines are 9850 and 9450;
        // without a name line the date line takes 9850 itself.
        if (line1.placed)
            line2.baseline -= 2 * line2.extent.height();
        line2.lastBaseline = line2.baseline;
        line2.placed = true;
        place(font, secondLine, IntPoint(r.right - line2.extent.width(), line2.baseline), line2.extent);
    }

    // A long subtitle or title wraps beside the right-hand lines, keeping
    // its size, and takes the full width below them; where they leave too
    // little beside them, the subtitle and title start below them.
    const int64_t printableWidth = int64_t(r.right) - r.left;
    int64_t rightWidth = 0;
    if (line1.placed)
        rightWidth = line1.extent.width();
    if (line2.placed)
        rightWidth = std::max<int64_t>(rightWidth, line2.extent.width());
    // The bottom of the right-hand lines, or the top of the rectangle when there are none. In that
    // case the very first left-hand line already counts as below them and gets the full width, so
    // the side gap has no effect.
    const int lowestRight = minY;
    int64_t besideWidth = printableWidth - rightWidth - kSideGap;
    int leftTop = r.top;
    if (rightWidth > 0 && besideWidth < kLeastLeftWidth) {
        besideWidth = printableWidth;
        leftTop = lowestRight;
    }
    // From here minY follows the left column alone, so that a title without a subtitle starts at
    // that column's top and not under the right-hand lines; these are counted in again after the
    // title.
    minY = leftTop;
    // Lines `step` apart, the first one's top at `top`: each as wide as the
    // room beside or below the right-hand lines.
    const auto placeLines = [&](const QFont& lineFont, const QString& text, int64_t top, int step,
                                PlacedLine& placed) {
        const auto widthOf = [&](int i) {
            return top - int64_t(i) * step <= lowestRight ? printableWidth : besideWidth;
        };
        const QStringList lines = wrappedLines(context, lineFont, text, widthOf);
        int baseline = placed.baseline;
        for (const QString& line : lines) {
            place(lineFont, line, IntPoint(r.left, baseline), context.measureText(lineFont, line));
            placed.lastBaseline = baseline;
            baseline = saturateToInt(int64_t(baseline) - step);
        }
        // A text of spaces passes isShown but yields no lines; it then counts as not placed, and
        // neither the title's position nor the notice relies on its baseline.
        placed.placed = !lines.isEmpty();
    };

    PlacedLine subtitle;
    if (isShown(m_subtitle)) {
        const QString text = m_subtitle.toQString();
        subtitle.extent = context.measureText(font, text);
        subtitle.baseline = leftTop - subtitle.extent.ascent();
        placeLines(font, text, leftTop, subtitle.extent.height(), subtitle);
    }

    PlacedLine title;
    if (isShown(m_title)) {
        const QFont large = largeTimesFont();
        const QString text = m_title.toQString();
        title.extent = context.measureText(large, text);
        title.baseline = minY - title.extent.ascent();
        // Minus the title's own height, two subtitle heights separate the title's top from the
        // lowest subtitle line: with heights of 200 and 300 it starts 100 lower.
        if (subtitle.placed)
            title.baseline += title.extent.height() - 2 * subtitle.extent.height();
        placeLines(large, text, int64_t(title.baseline) + title.extent.ascent(), title.extent.height(), title);
    }
    minY = saturateToInt(std::min<int64_t>(minY, lowestRight));

    // Added even when nothing was placed, so an empty heading still takes kBottomGap of the page.
    minY = saturateToInt(int64_t(minY) - kBottomGap);

    // The notice comes after the bounds are settled and does not change them, so it adds nothing
    // to the reported extent.
    if (!measureOnly && context.isPdfTarget()) {
        const QString notice =
            QCoreApplication::translate("Assignment heading", "Copyright \u00A9 %1 Orvanta Software. All rights reserved.")
                .arg(QDate::currentDate().year());
        const QFont noticeFont = scaledFont(font, kNoticePixelSize, fontPixelSize(font));
        const QColor ink(Qt::black);
        const QColor filler(Qt::white);
        if (subtitle.placed || title.placed) {
            // With both texts present the notice hangs from the subtitle's last line; the title's
            // is used only when no subtitle was placed.
            IntPoint start(r.left, subtitle.placed ? subtitle.lastBaseline - kNoticeGap
                                                   : title.lastBaseline - kNoticeGap);
            drawTextWithDecoys(context, noticeFont, notice, start, ink, filler);
        } else if (line1.placed || line2.placed) {
            // Measured from the upper right-hand line present: with the top at 10000 and an ascent
            // of 150 the notice's baseline is 9650, 200 below that line's own. The text is laid
            // from the right edge leftwards.
            const int ascent = line1.placed ? line1.extent.ascent() : line2.extent.ascent();
            IntPoint end(r.right, r.top - kNoticeGap - ascent - kNoticeRightLift);
            drawTextWithDecoysRightToLeft(context, noticeFont, notice, end, ink, filler);
        } else {
            IntPoint start(r.left, r.top - kNoticeGap);
            drawTextWithDecoys(context, noticeFont, notice, start, ink, filler);
        }
    }

    // Right-hand lines end at the right edge, so any one of them makes the width at least that of
    // the whole rectangle.
    extent = MExtent(saturateToInt(int64_t(maxX) - r.left), saturateToInt(int64_t(r.top) - minY), 0);
    return extent;
}
