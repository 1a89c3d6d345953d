#pragma once

#include <QtGlobal>

#include <span>

// A built-in picture for word problems and counting questions: an SVG
// document (UTF-8, black on a 100 x 100 view box) with its box.
struct ClipArtEntry
{
    const char* name;
    double x;
    double y;
    double width;
    double height;
    // Not NUL-terminated: `length` bytes.
    const char* svg;
    quint64 length;
};

// The entry with exactly this name (letter case significant), or null.
const ClipArtEntry* findClipArt(const char* name);

// All entries, sorted by name.
std::span<const ClipArtEntry> clipArtTable();
