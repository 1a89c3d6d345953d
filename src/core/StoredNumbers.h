#pragma once

class CArchive;

// Coordinates, lengths, angles and scales of figures and graphs as files
// hold them. Every figure the program makes is a few pages in size at most;
// this is far beyond that, and far enough inside the int range that the
// widths and offsets drawing adds to any coordinate within it cannot
// overflow (the limit of MPoint::toPoint).
inline constexpr double kMaxStoredMagnitude = double(1 << 28);

// A stored double of a figure or graph: a value that is not finite or
// larger than `limit` in size is damage, which no file the program writes
// holds, and is refused with MArchiveValueOutOfRange where it is read, so
// that no drawing works with it.
double readBoundedDouble(CArchive& ar, double limit = kMaxStoredMagnitude);
