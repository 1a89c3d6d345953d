#include "platform/FontSetup.h"

#include <QFontDatabase>
#include <QRawFont>

#include <mutex>
#include <vector>

namespace {

constexpr char kTimesStandIn[] = "Liberation Serif";
// Family names of the installed symbol faces start with this (each foundry
// of the face is listed as its own family).
constexpr char kSymbolStandInPrefix[] = "Standard Symbols";

// Characters are looked up in the symbol face up to here; it has none above.
constexpr char16_t kLastSymbolFaceCharacter = 0x2FFF;

struct FamilyMap
{
    QString times = QString::fromLatin1(kTimesFamily);
    QString symbol = QString::fromLatin1(kSymbolFamily);
    // Which characters the symbol face has, indexed by code.
    std::vector<bool> symbolCoverage;
};

// A face can stand for the symbol family only when it reaches the Greek
// letters and operators through Unicode.
bool hasUnicodeSymbols(const QString& family)
{
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    return raw.isValid() && raw.supportsCharacter(QChar(0x03C0)) && raw.supportsCharacter(QChar(0x2264));
}

FamilyMap lookUpFamilies()
{
    FamilyMap map;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(map.times) && installed.contains(QString::fromLatin1(kTimesStandIn)))
        map.times = QString::fromLatin1(kTimesStandIn);
    if (!hasUnicodeSymbols(map.symbol)) {
        for (const QString& family : installed) {
            if (family.startsWith(QLatin1String(kSymbolStandInPrefix)) && hasUnicodeSymbols(family)) {
                map.symbol = family;
                break;
            }
        }
    }
    const QRawFont symbolFace = QRawFont::fromFont(QFont(map.symbol));
    map.symbolCoverage.resize(kLastSymbolFaceCharacter + 1);
    for (char16_t c = 0; c <= kLastSymbolFaceCharacter; ++c)
        map.symbolCoverage[c] = symbolFace.isValid() && symbolFace.supportsCharacter(QChar(c));
    return map;
}

const FamilyMap& families()
{
    static std::once_flag once;
    static FamilyMap map;
    std::call_once(once, [] { map = lookUpFamilies(); });
    return map;
}

} // namespace

QString platformFamily(const QString& logicalFamily)
{
    const FamilyMap& map = families();
    if (logicalFamily.startsWith(QLatin1String(kSymbolFamily)))
        return map.symbol;
    if (logicalFamily == QLatin1String(kTimesFamily))
        return map.times;
    return logicalFamily;
}

QFont platformFont(const QFont& logical)
{
    // Most calls repeat the previous font; QFont comparison is far cheaper
    // than building a new face.
    thread_local QFont lastLogical;
    thread_local QFont lastPlatform;
    thread_local bool haveLast = false;
    if (haveLast && lastLogical == logical)
        return lastPlatform;

    QFont font(logical);
    const QString family = platformFamily(logical.family());
    if (family != logical.family())
        font.setFamily(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    lastLogical = logical;
    lastPlatform = font;
    haveLast = true;
    return font;
}

QList<FaceRun> platformRuns(const QFont& logical, const QString& text)
{
    const QFont face = platformFont(logical);
    if (!logical.family().startsWith(QLatin1String(kSymbolFamily)))
        return {FaceRun{face, text}};

    const std::vector<bool>& coverage = families().symbolCoverage;
    const auto inSymbolFace = [&coverage](QChar c) {
        return c.unicode() <= kLastSymbolFaceCharacter && coverage[c.unicode()];
    };
    QList<FaceRun> runs;
    QFont textFace(face);
    textFace.setFamily(families().times);
    bool previousInSymbolFace = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool symbolCharacter = inSymbolFace(text.at(i));
        if (runs.isEmpty() || symbolCharacter != previousInSymbolFace)
            runs.append(FaceRun{symbolCharacter ? face : textFace, QString()});
        runs.last().text.append(text.at(i));
        previousInSymbolFace = symbolCharacter;
    }
    if (runs.isEmpty())
        runs.append(FaceRun{face, QString()});
    return runs;
}
