/*
 * Keeps three optional values behind one mutex: a page format and the half-width and full-width
 * figure sizes. A getter returns the published value if there is one and otherwise computes it
 * from the current preferences, without storing the result, so later preference changes still
 * show. The publish functions fill the values one at a time, clearAssignmentPageFormat empties all
 * three, and MAssignmentPageFormatScope swaps the format alone for its lifetime.
 */
#include "model/MAssignmentPageFormat.h"

#include "core/NumericUtilities.h"
#include "model/MPreferences.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPageSize>

#include <optional>

namespace {

constexpr int kNewAssignmentColumns = 2;
constexpr int kSmallFigure = 3168;
constexpr int kSmallFigureLimit = 4320;
constexpr int kFigureInset = 1152;

QMutex& formatLock()
{
    static QMutex lock;
    return lock;
}

std::optional<MAssignmentPageFormat>& publishedFormat()
{
    static std::optional<MAssignmentPageFormat> format;
    return format;
}

std::optional<int>& publishedHalfWidthFigure()
{
    static std::optional<int> twips;
    return twips;
}

std::optional<int>& publishedFullWidthFigure()
{
    static std::optional<int> twips;
    return twips;
}

} // namespace

int figureSizeForPrintableWidth(int width)
{
    // The two branches meet at the limit: 4320 gives 3168, and 4321 gives 4321 − 1152 = 3169, so a
    // figure does not shrink as the width grows.
    return width <= kSmallFigureLimit ? kSmallFigure : width - kFigureInset;
}

int assignmentHalfWidthFigureSize()
{
    {
        QMutexLocker locker(&formatLock());
        if (publishedHalfWidthFigure())
            return *publishedHalfWidthFigure();
    }
    // The inner block has ended, so this lock is no longer held while the preferences are read.
    const MPreferences& preferences = currentPreferences();
    const QSizeF millimetres =
        QPageSize(QPageSize::PageSizeId(preferences.defaultPageSize)).size(QPageSize::Millimeter);
    // QPageSize carries no orientation, so on a landscape page the sheet's height is the side that
    // runs across.
    const double side =
        preferences.defaultPageOrientation == MPreferences::kLandscape ? millimetres.height() : millimetres.width();
    // Subtracting in 64 bits keeps large margins from overflowing int; the result is brought back
    // to int before it is halved.
    const int64_t width = int64_t(millimetresToTwips(side)) - preferences.margins.left - preferences.margins.right;
    return figureSizeForPrintableWidth(saturateToInt(width) / 2);
}

void publishAssignmentHalfWidthFigureSize(int twips)
{
    QMutexLocker locker(&formatLock());
    publishedHalfWidthFigure() = twips;
}

MAssignmentPageFormat defaultAssignmentPageFormat()
{
    const MPreferences& preferences = currentPreferences();
    const QSizeF millimetres =
        QPageSize(QPageSize::PageSizeId(preferences.defaultPageSize)).size(QPageSize::Millimeter);
    // The opposite choice from the figure widths: this is the side that runs down the page.
    const double side =
        preferences.defaultPageOrientation == MPreferences::kLandscape ? millimetres.width() : millimetres.height();
    const int64_t height = int64_t(millimetresToTwips(side)) - preferences.margins.top
                           - preferences.margins.bottom;
    MAssignmentPageFormat format;
    format.numColumns = kNewAssignmentColumns;
    format.printableHeight = saturateToInt(height);
    format.tightLayout = preferences.tightLayout;
    return format;
}

MAssignmentPageFormat assignmentPageFormat()
{
    {
        QMutexLocker locker(&formatLock());
        if (publishedFormat())
            return *publishedFormat();
    }
    return defaultAssignmentPageFormat();
}

void publishAssignmentPageFormat(const MAssignmentPageFormat& format)
{
    QMutexLocker locker(&formatLock());
    publishedFormat() = format;
}

void clearAssignmentPageFormat()
{
    QMutexLocker locker(&formatLock());
    publishedFormat().reset();
    publishedHalfWidthFigure().reset();
    publishedFullWidthFigure().reset();
}

MAssignmentPageFormatScope::MAssignmentPageFormatScope(const MAssignmentPageFormat& format)
{
    QMutexLocker locker(&formatLock());
    // Reading the old format and setting the new one happen under one lock, so no publish from
    // another thread can fall in between.
    m_hadFormat = publishedFormat().has_value();
    if (m_hadFormat)
        m_previous = *publishedFormat();
    publishedFormat() = format;
}

MAssignmentPageFormatScope::~MAssignmentPageFormatScope()
{
    QMutexLocker locker(&formatLock());
    // Nested scopes must end in reverse order, since each puts back what it found; a format
    // published meanwhile is overwritten.
    if (m_hadFormat)
        publishedFormat() = m_previous;
    else
        publishedFormat().reset();
}

int assignmentFullWidthFigureSize()
{
    {
        QMutexLocker locker(&formatLock());
        if (publishedFullWidthFigure())
            return *publishedFullWidthFigure();
    }
    const MPreferences& preferences = currentPreferences();
    const QSizeF millimetres =
        QPageSize(QPageSize::PageSizeId(preferences.defaultPageSize)).size(QPageSize::Millimeter);
    const double side =
        preferences.defaultPageOrientation == MPreferences::kLandscape ? millimetres.height() : millimetres.width();
    const int64_t width = int64_t(millimetresToTwips(side)) - preferences.margins.left - preferences.margins.right;
    return figureSizeForPrintableWidth(saturateToInt(width));
}

void publishAssignmentFullWidthFigureSize(int twips)
{
    QMutexLocker locker(&formatLock());
    publishedFullWidthFigure() = twips;
}
