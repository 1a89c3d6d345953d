/*
 * Fills one record with the names, extensions, dialog filters and update paths of an edition,
 * taken from a constant table, and derives identification texts from it. At start-up
 * applyToApplication picks the build's number and version, setEdition then copies the matching row
 * and assembles the filters, and last the Qt application object receives its names. Later queries
 * read the copied fields or look the row up again by the stored number, so they depend on that
 * step having run. The helpers for architecture labels and filter patterns keep no state.
 */
#include "catalog/ProgramInfo.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QSysInfo>

namespace {

// The names stay untranslated here, merely marked for the translation tools, and are translated
// when a record is filled. A null extension means that the edition has no second one.
struct EditionRow
{
    const char* code;
    const char* fullName;
    const char* shortName;
    // The first is the document extension; editions 2 to 5 accept a second.
    std::array<const char*, 2> extensions;
    // Index 0 pairs the -X list with the single-updates page, index 1 the -M list with the
    // site-updates page.
    std::array<const char*, 2> updateLists;
    std::array<const char*, 2> updatePages;
};

// Editions 1 to 7 in order; the last row stands for any other number.
constexpr std::array<EditionRow, ProgramInfo::kEditionCount + 1> kProductTable = {{
    {"G6", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Grade 6 Math"), QT_TRANSLATE_NOOP("ProgramInfo", "Grade 6 Math"),
     {"ov-zg6", nullptr}, {"/updates/ZG6-X.txt", "/updates/ZG6-M.txt"},
     {"/update/zg6singleupdates.html", "/update/zg6siteupdates.html"}},
    {"PA", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Pre-Algebra"), QT_TRANSLATE_NOOP("ProgramInfo", "Pre-Algebra"),
     {"ov-zpa", "zpa"}, {"/updates/ZPA-X.txt", "/updates/ZPA-M.txt"},
     {"/update/zpasingleupdates.html", "/update/zpasiteupdates.html"}},
    {"A1", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Algebra 1"), QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 1"),
     {"ov-za1", "za1"}, {"/updates/ZA1-X.txt", "/updates/ZA1-M.txt"},
     {"/update/za1singleupdates.html", "/update/za1siteupdates.html"}},
    {"GE", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Geometry"), QT_TRANSLATE_NOOP("ProgramInfo", "Geometry"),
     {"ov-zg", "zg"}, {"/updates/ZGE-X.txt", "/updates/ZGE-M.txt"},
     {"/update/zgesingleupdates.html", "/update/zgesiteupdates.html"}},
    {"A2", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Algebra 2"), QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 2"),
     {"ov-za2", "za2"}, {"/updates/ZA2-X.txt", "/updates/ZA2-M.txt"},
     {"/update/za2singleupdates.html", "/update/za2siteupdates.html"}},
    {"PC", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Precalculus"), QT_TRANSLATE_NOOP("ProgramInfo", "Precalculus"),
     {"ov-zpc", nullptr}, {"/updates/ZPC-X.txt", "/updates/ZPC-M.txt"},
     {"/update/zpcsingleupdates.html", "/update/zpcsiteupdates.html"}},
    {"CA", QT_TRANSLATE_NOOP("ProgramInfo", "Zerirev Calculus"), QT_TRANSLATE_NOOP("ProgramInfo", "Calculus"),
     {"ov-zc", nullptr}, {"/updates/ZCA-X.txt", "/updates/ZCA-M.txt"},
     {"/update/zcasingleupdates.html", "/update/zcasiteupdates.html"}},
    {"", QT_TRANSLATE_NOOP("ProgramInfo", "Unknown product"), QT_TRANSLATE_NOOP("ProgramInfo", "Unknown product"),
     {"ov-err", nullptr}, {"", ""}, {"", ""}},
}};

constexpr char kOrganizationName[] = "Orvanta Software";
constexpr char kOrganizationDomain[] = "orvantasoftware.com";
constexpr char kUserAgentLabel[] = "Orvanta";
// Goes into the user agent alone; platformName and the "OS" value of toJson have texts of their
// own, so a change here does not reach them.
constexpr char kUserAgentPlatform[] = "WIN";

// Rows are found by position: edition 6 is at index 5. Numbers such as 0 or 8 lead to the last
// row, so callers need no range check.
const EditionRow& rowOf(int edition)
{
    if (edition >= 1 && edition <= ProgramInfo::kEditionCount)
        return kProductTable[size_t(edition - 1)];
    return kProductTable.back();
}

QString translatedName(const char* name)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the table, or the lookup finds
    // no translation and returns the source text.
    return QCoreApplication::translate("ProgramInfo", name);
}

// "Name (*.ext)" with the first extension only, or with all of them.
QString filterEntry(const EditionRow& row, bool allExtensions)
{
    QStringList patterns;
    // Edition 2 gives "(*.ov-zpa *.zpa)" with all extensions and "(*.ov-zpa)" with the first
    // alone.
    for (const char* extension : row.extensions) {
        if (extension)
            patterns << QStringLiteral("*.") + QLatin1String(extension);
        if (!allExtensions)
            break;
    }
    return translatedName(row.fullName) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

// Sets the number and the version; names and filters keep their former content until setEdition
// runs.
void ProgramInfo::setBuildEdition()
{
    m_version = MVersion(3, 7, 0, 0);
    m_nEdition = kPrecalculusEdition;
}

void ProgramInfo::applyToApplication()
{
    setBuildEdition();
    // Has to precede setApplicationName, which reads m_strFullName. That name is the untranslated
    // one, so it does not vary with the interface language.
    setEdition(m_nEdition);
    QCoreApplication::setOrganizationName(QLatin1String(kOrganizationName));
    QCoreApplication::setApplicationName(m_strFullName.toQString());
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganizationDomain));
}

void ProgramInfo::setEdition(int edition)
{
    m_nEdition = edition;
    const EditionRow& row = rowOf(edition);
    m_strFullName = CString(row.fullName);
    // Translated once, at this call: a translator installed later does not change the stored names
    // or filters.
    m_trFullName = translatedName(row.fullName);
    m_strShortName = CString(row.shortName);
    m_trShortName = translatedName(row.shortName);
    m_extension = QLatin1String(row.extensions[0]);
    for (size_t i = 0; i < 2; ++i) {
        m_updateLists[i] = QLatin1String(row.updateLists[i]);
        m_updatePages[i] = QLatin1String(row.updatePages[i]);
    }

    m_saveFilter = filterEntry(row, false);
    // The edition's own entry leads and accepts its second extension; the others follow in table
    // order with their first. An unknown number equals none of 1 to 7, so all seven entries follow
    // it.
    QStringList entries{filterEntry(row, true)};
    for (int other = 1; other <= kEditionCount; ++other) {
        if (other != edition)
            entries << filterEntry(rowOf(other), false);
    }
    m_openFilter = entries.join(QStringLiteral(";;"));
    // Collected before the "*.*" entry is appended, because the scan would take that for a pattern
    // too.
    const QStringList patterns = extensionsFromFilter(m_openFilter);
    m_openFilter += QStringLiteral(";;") + QCoreApplication::translate("ProgramInfo", "All Orvanta Software files")
                    + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    m_openFilter += QStringLiteral(";;") + QCoreApplication::translate("ProgramInfo", "All files")
                    + QStringLiteral(" (*.*)");
}

CString ProgramInfo::editionCode() const
{
    return CString(rowOf(m_nEdition).code);
}

QString ProgramInfo::platformName() const
{
    return QStringLiteral("Win32");
}

QString ProgramInfo::buildArchitecture() const
{
    return architectureLabel(QSysInfo::buildCpuArchitecture());
}

// Asks about the processor the program runs on, buildArchitecture about the one it was compiled
// for; the two can differ under emulation.
QString ProgramInfo::cpuArchitecture() const
{
    return architectureLabel(QSysInfo::currentCpuArchitecture());
}

QJsonObject ProgramInfo::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("OS"), applicationPlatformText());
    object.insert(QStringLiteral("Product"), editionCode().left(2).toQString());
    object.insert(QStringLiteral("ProductVer"), m_version.toNumber());
    return object;
}

QString ProgramInfo::userAgent(const QString& agentName) const
{
    // One arg call with all the values replaces the markers in a single pass, so a "%2" inside
    // agentName is not expanded again.
    return QStringLiteral("%1 for %2 (%3 v%4 %5)")
        .arg(agentName, m_strFullName.toQString(), QLatin1String(kUserAgentLabel), m_version.print(2).toQString(),
             QLatin1String(kUserAgentPlatform));
}

QString architectureLabel(const QString& architecture)
{
    if (architecture.compare(QLatin1String("arm64"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ARM64");
    if (architecture.compare(QLatin1String("x86_64"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("x64");
    return QString();
}

QStringList extensionsFromFilter(const QString& filter)
{
    QStringList patterns;
    const QString marker = QStringLiteral("*.");
    qsizetype start = filter.indexOf(marker);
    while (start >= 0) {
        qsizetype end = start + marker.size();
        // A pattern ends at a space, a parenthesis or the end of the text.
        while (end < filter.size() && filter[end] != QLatin1Char(' ') && filter[end] != QLatin1Char('(')
               && filter[end] != QLatin1Char(')'))
            ++end;
        // A bare "*." with nothing behind it is dropped.
        if (end > start + marker.size())
            patterns << filter.mid(start, end - start);
        // Resuming at end, which lies past the marker just read, makes the loop advance on each
        // turn.
        start = filter.indexOf(marker, end);
    }
    return patterns;
}

QString appendLatin1(const QString& text, const char* utf8)
{
    // A null pointer decodes to an empty string and leaves the text as it is.
    return text + QString::fromUtf8(utf8);
}
