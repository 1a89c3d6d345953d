#pragma once

#include "core/CArchive.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <QByteArray>

// The record of a copy of the holder, so that storing never touches the
// holder under test.
inline QByteArray stored(const MMathObject& holder)
{
    MMathObject copy(holder);
    return storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
}

// Loads into `holder` and reports whether the whole input was used.
inline bool load(const QByteArray& bytes, MMathObject& holder)
{
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    holder.serialize(ar);
    return ar.bytesLeft() == 0;
}
