#include "model/MAssignmentPageFormat.h"

#include "core/NumericUtilities.h"
#include "model/MPreferences.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPageSize>

#include <optional>

namespace {

constexpr int kNewAssignmentColumns = 2;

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

} // namespace

MAssignmentPageFormat defaultAssignmentPageFormat()
{
    const MPreferences& preferences = currentPreferences();
    const QSizeF millimetres =
        QPageSize(QPageSize::PageSizeId(preferences.defaultPageSize)).size(QPageSize::Millimeter);
    const double side =
        preferences.defaultPageOrientation == MPreferences::kLandscape ? millimetres.width() : millimetres.height();
    const int64_t height = int64_t(roundToInt(side * kTwipsPerMillimetre)) - preferences.margins.top
                           - preferences.margins.bottom;
    MAssignmentPageFormat format;
    format.numColumns = kNewAssignmentColumns;
    format.printableHeight = saturateToInt(height);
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
}
