#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MPrintable.h"

class MMFCDocument;

// The block at the top of the first page: a subtitle and a large title at
// the left, and at the right a name line (with the version identifier) and
// a line of date, period and an additional field, each label followed by
// underscores to write on. A line that holds a copyright notice is never
// drawn; output to a PDF file carries the maker's notice instead.
class MHeading : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MHeading)

public:
    static constexpr int32_t kSchema = 1;
    // The lowest version a loaded heading keeps.
    static constexpr int32_t kLowestVersion = 1;
    // Below the lowest line.
    static constexpr int kBottomGap = 180;
    // Underscores after each label.
    static constexpr int kNameRule = 35;
    static constexpr int kDateRule = 16;
    static constexpr int kPeriodRule = 4;
    static constexpr int kAdditionalRule = 6;
    // The maker's notice: its pixel size and its distance below the line
    // it follows.
    static constexpr int kNoticePixelSize = 140;
    static constexpr int kNoticeGap = kNoticePixelSize + 50;
    // Further room between a right-hand line and a notice ending under it.
    static constexpr int kNoticeRightLift = 10;

    MHeading() = default;
    MHeading(const MHeading&) = default;
    MHeading& operator=(const MHeading&) = default;
    ~MHeading() override;

    // Texts, version and flags; the flags compare as booleans.
    bool operator==(const MHeading& other) const;
    bool operator!=(const MHeading& other) const { return !(*this == other); }

    // int32 schema 1, then a keyed list: STRING "Subtitle", "Title",
    // "NameLabel", "DateLabel", "PeriodLabel", "AdditionalLabel"; INT
    // "Version"; BOOL "IncludeName", "IncludeDate", "IncludePeriod",
    // "IncludeAdditional", "IncludeVersion". A key that is absent leaves its
    // field as it was.
    void serialize(CArchive& ar) override;

    // At the top of the printable area of the open assignment's page; the
    // position is not used.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    // At the top of `printable` (page coordinates: left, top, right,
    // bottom). The extent's height is what the heading takes of the page.
    MExtent& drawInRect(MExtent& extent, MDrawContext& context, const IntRect& printable, bool measureOnly);

    // The texts, version and switches of a document read in an older layout.
    void assignFromLegacy(const MMFCDocument& legacy);

    // A text is shown when it is not empty and holds no copyright notice.
    static bool isShown(const CString& text);
    // The right-hand lines as drawn: the name line with the version
    // identifier, and the date, period and additional fields; empty when
    // nothing of the line is shown.
    QString nameLineText() const;
    QString dateLineText() const;

    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    int32_t m_version = 0;
    bool m_includeName = false;
    bool m_includeDate = false;
    bool m_includePeriod = false;
    bool m_includeAdditional = false;
    bool m_includeVersion = false;
};
