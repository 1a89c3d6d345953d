#pragma once

// Writing a display object's own record and loading it back, for the
// record tests of the display classes.

#include "core/CArchive.h"
#include "support/ArchiveTestSupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>

namespace displayrecords {

// The object's record; storing may tidy the object, so it is not const.
template <typename T>
QByteArray recordOf(T& object)
{
    return storeToBytes([&](CArchive& ar) { object.serialize(ar); });
}

// The record of a copy, for const objects and temporaries.
template <typename T>
QByteArray recordOf(const T& object)
{
    T copy(object);
    return recordOf(copy);
}

// Loads the record into `object`; returns how many bytes were left unread.
template <typename T>
qint64 loadRecord(const QByteArray& bytes, T& object)
{
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    object.serialize(ar);
    return ar.bytesLeft();
}

// The record loaded into a default object, which must read all of it.
template <typename T>
T loadedRecord(const QByteArray& bytes)
{
    T object;
    EXPECT_EQ(loadRecord(bytes, object), 0) << "the whole record is read";
    return object;
}

// The record loaded into `target`, which holds other parts beforehand so
// that a load that keeps them shows.
template <typename T>
std::unique_ptr<T> loadedInto(const QByteArray& bytes, std::unique_ptr<T> target)
{
    loadRecord(bytes, *target);
    return target;
}

} // namespace displayrecords
