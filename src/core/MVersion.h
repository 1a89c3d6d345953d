#pragma once

#include "core/CString.h"

#include <compare>
#include <cstdint>

// A four-part version number: of the program, of the program that saved a
// document, of an announced update, or the bounds of a notification.
// All parts zero is the null version.
class MVersion
{
public:
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;
    int32_t build = 0;

    constexpr MVersion() = default;
    constexpr MVersion(int32_t majorPart, int32_t minorPart, int32_t patchPart, int32_t buildPart)
        : major{majorPart}, minor{minorPart}, patch{patchPart}, build{buildPart}
    {
    }

    // Reads up to four dotted numbers; missing parts become 0. An empty text,
    // or one without any number before the first dot run, leaves the version
    // unchanged and returns false.
    bool parse(const CString& text);

    // At least minimumParts parts and every part up to the last non-zero one;
    // parts after the first have two digits at least ("3.07").
    CString print(int minimumParts) const;

    // major * 10000 + minor * 100 + patch; the build part does not count.
    // Summed in 64 bits so that absurd parts from a file wrap instead of
    // overflowing.
    constexpr int toNumber() const { return int(int64_t(major) * 10000 + int64_t(minor) * 100 + patch); }

    constexpr bool isNull() const { return major == 0 && minor == 0 && patch == 0 && build == 0; }

    // Lexicographic over major, minor, patch, build.
    constexpr auto operator<=>(const MVersion&) const = default;
};

// The version of the running program, from the application-wide object.
MVersion runningProgramVersion();
