#pragma once

#include <QByteArrayView>

// Whether the bytes are a whole PDF file: it begins with the PDF header and
// ends with the trailer, whose "startxref" offset points at the
// cross-reference table; every entry of the table is well formed and every
// object it lists begins where it says, before the table; the trailer names
// the document's root.
//
// A PDF engine that writes its file unchecked leaves one that is cut short
// or lacks a block in the middle when the disk fills up: the end is
// missing then, or everything after the gap has moved and no longer stands
// where the table says.
bool isCompletePdf(QByteArrayView bytes);
