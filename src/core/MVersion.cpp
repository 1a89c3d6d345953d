#include "core/MVersion.h"

#include <cstdlib>

namespace {

constexpr int partCount = 4;
constexpr const char* partSeparator = ".";

} // namespace

bool MVersion::parse(const CString& text)
{
    if (text.isEmpty())
        return false;

    CString source = text;
    if (source.startsWith(partSeparator))
        source = CString("0") + source;

    CString tokens[partCount];
    int position = 0;
    for (int i = 0; i < partCount && position >= 0; ++i)
        tokens[i] = source.tokenize(partSeparator, position);
    if (tokens[0].isEmpty())
        return false;

    major = std::atoi(tokens[0].c_str());
    minor = std::atoi(tokens[1].c_str());
    patch = std::atoi(tokens[2].c_str());
    build = std::atoi(tokens[3].c_str());
    return true;
}

CString MVersion::print(int minimumParts) const
{
    const int neededParts = build != 0 ? 4 : patch != 0 ? 3 : minor != 0 ? 2 : 1;
    const int parts = neededParts > minimumParts ? neededParts : minimumParts;

    CString result;
    switch (parts) {
    case 1:
        result.format("%i", major);
        break;
    case 2:
        result.format("%i.%02i", major, minor);
        break;
    case 3:
        result.format("%i.%02i.%02i", major, minor, patch);
        break;
    case 4:
        result.format("%i.%02i.%02i.%02i", major, minor, patch, build);
        break;
    default:
        result.format("Error MVersion::print(%i) (%i, %i, %i, %i)", minimumParts, major, minor, patch, build);
        break;
    }
    return result;
}
