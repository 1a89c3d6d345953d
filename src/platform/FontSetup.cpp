#include "platform/FontSetup.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QStandardPaths>

#include <mutex>
#include <vector>

namespace {

constexpr char kTimesStandIn[] = "Liberation Serif";
// Family names of the installed symbol faces start with this (each foundry
// of the face is listed as its own family).
constexpr char kSymbolStandInPrefix[] = "Standard Symbols";

// The Type 1 symbol face, under the shared data folders.
constexpr char kSymbolFaceFile[] = "fonts/type1/urw-base35/StandardSymbolsPS.t1";
// The family of the copy of that face that reaches its glyphs through
// Unicode alone.
constexpr char kUnicodeSymbolFamily[] = "Standard Symbols PS Unicode";
// A face file larger than this is not the symbol face.
constexpr qint64 kMaxSymbolFaceBytes = 1 << 20;

// Characters are looked up in the symbol face up to here; it has none above.
constexpr char16_t kLastSymbolFaceCharacter = 0x2FFF;

struct FamilyMap
{
    QString times = QString::fromLatin1(kTimesFamily);
    QString symbol = QString::fromLatin1(kSymbolFamily);
    // Which characters the symbol face has, indexed by code.
    std::vector<bool> symbolCoverage;
    // Which of them share their glyph with a lower code.
    std::vector<bool> symbolSharesGlyph;
};

// A face can stand for the symbol family only when it reaches the Greek
// letters and operators through Unicode.
bool hasUnicodeSymbols(const QString& family)
{
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    return raw.isValid() && raw.supportsCharacter(QChar(0x03C0)) && raw.supportsCharacter(QChar(0x2264));
}

// A PDF's text layer names each glyph by the lowest character code that
// reaches it. The Type 1 symbol face's built-in encoding reaches Σ through
// "S" and ∞ through "¥" before Unicode does, so copied or searched text
// would read as Latin letters. The copy registered here has the standard
// encoding instead, which names no glyph of this face: every glyph is then
// reached through its Unicode name only. Same outlines, same metrics.
// Returns the copy's family, or nothing when the face is not installed or
// its layout is not the one expected.
QString registerUnicodeSymbolFace()
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(kSymbolFaceFile));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxSymbolFaceBytes)
        return QString();
    QByteArray face = file.readAll();
    // The clear-text header holds the encoding as an array filled entry by
    // entry, ended by the first "readonly def"; the encrypted part follows
    // "eexec", so nothing after the header moves.
    const qsizetype encrypted = face.indexOf("eexec");
    const qsizetype encodingStart = face.indexOf("/Encoding 256 array");
    const QByteArray encodingEnd("readonly def");
    const qsizetype encodingStop = face.indexOf(encodingEnd, encodingStart);
    const QByteArray familyName("/FamilyName (Standard Symbols PS)");
    const qsizetype familyAt = face.indexOf(familyName);
    if (encrypted < 0 || encodingStart < 0 || encodingStop < 0 || encodingStop > encrypted || familyAt < 0
        || familyAt > encrypted)
        return QString();
    face.replace(encodingStart, encodingStop + encodingEnd.size() - encodingStart, "/Encoding StandardEncoding def");
    face.replace(face.indexOf(familyName), familyName.size(),
                 "/FamilyName (" + QByteArray(kUnicodeSymbolFamily) + ')');
    const int id = QFontDatabase::addApplicationFontFromData(face);
    const QStringList registered = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return registered.value(0);
}

FamilyMap lookUpFamilies()
{
    FamilyMap map;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(map.times) && installed.contains(QString::fromLatin1(kTimesStandIn)))
        map.times = QString::fromLatin1(kTimesStandIn);
    if (!hasUnicodeSymbols(map.symbol)) {
        const QString unicodeFace = registerUnicodeSymbolFace();
        if (!unicodeFace.isEmpty() && hasUnicodeSymbols(unicodeFace))
            map.symbol = unicodeFace;
    }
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
    map.symbolSharesGlyph.resize(kLastSymbolFaceCharacter + 1);
    QSet<quint32> reachedGlyphs;
    for (char16_t c = 0; c <= kLastSymbolFaceCharacter; ++c) {
        map.symbolCoverage[c] = symbolFace.isValid() && symbolFace.supportsCharacter(QChar(c));
        // Control characters are never drawn; the face may map some of them
        // onto the space.
        if (!map.symbolCoverage[c] || QChar(c).category() == QChar::Other_Control)
            continue;
        const QList<quint32> glyphs = symbolFace.glyphIndexesForString(QString(QChar(c)));
        if (glyphs.size() != 1)
            continue;
        map.symbolSharesGlyph[c] = reachedGlyphs.contains(glyphs.first());
        reachedGlyphs.insert(glyphs.first());
    }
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

bool symbolGlyphHasLowerCode(QChar c)
{
    const std::vector<bool>& shared = families().symbolSharesGlyph;
    return c.unicode() < shared.size() && shared[c.unicode()];
}
