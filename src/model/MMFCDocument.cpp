#include "model/MMFCDocument.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/MSerializeHelper.h"
#include "core/ScopedKeyedList.h"
#include "model/DocumentSets.h"
#include "model/MPreferences.h"

#include <QtEndian>

IMPLEMENT_RUNTIME_CLASS(MMFCDocument, CObject, MMFCDocument::kSchema)

namespace {

constexpr const char* kLegacyKeyGenericList = "GenericList";
constexpr const char* kLegacyKeyProductName = "ProductName";
constexpr const char* kLegacyKeyProductVersion = "ProductVersion";
constexpr const char* kLegacyKeyStartNum = "StartNum";
constexpr const char* kLegacyKeyDocVersion = "DocVersion";
constexpr const char* kLegacyKeyIncludeNameLine = "IncludeNameLine";
constexpr const char* kLegacyKeyIncludeDateLine = "IncludeDateLine";
constexpr const char* kLegacyKeyIncludePeriodLine = "IncludePeriodLine";
constexpr const char* kLegacyKeyIncludeVersion = "IncludeVersion";
constexpr const char* kLegacyKeyIncludeAdditionalField = "IncludeAdditionalField";
constexpr const char* kLegacyKeyPaperSizeCode = "PaperSizeCode";
constexpr const char* kLegacyKeyOrientation = "Orientation";
constexpr const char* kLegacyKeySubtitle = "Subtitle";
constexpr const char* kLegacyKeyTitle = "Title";
constexpr const char* kLegacyKeyNameLabel = "NameLabel";
constexpr const char* kLegacyKeyDateLabel = "DateLabel";
constexpr const char* kLegacyKeyPeriodLabel = "PeriodLabel";
constexpr const char* kLegacyKeyAdditionalLabel = "AdditionalLabel";
constexpr const char* kLegacyKeyPageSize = "PageSize";
constexpr const char* kLegacyKeyPhysicalPageSize = "PhysicalPageSize";
constexpr const char* kLegacyKeyDesiredMargins = "DesiredMargins";
constexpr const char* kLegacyKeyMinMargins = "MinMargins";

using Data = MSerializableData;

// Every file of this layout holds "GenericList", an empty list when it has
// no sets; a file without it lost its sets, which opening it and saving
// would make final. Any other may be absent (its field keeps its default). No
// version writes this layout any more, so it gains no fields: a key one byte
// from one of these, or one of them of another type, is damage, which
// nothing else in a file without a checksum would tell.
constexpr MSerializeHelper::RecordKey kLegacyKeys[] = {
    {kLegacyKeyGenericList, Data::TypeObject, true},
    {kLegacyKeyProductName, Data::TypeString, false},
    {kLegacyKeyProductVersion, Data::TypeString, false},
    {kLegacyKeyStartNum, Data::TypeInt, false},
    {kLegacyKeyDocVersion, Data::TypeInt, false},
    {kLegacyKeyIncludeNameLine, Data::TypeInt, false},
    {kLegacyKeyIncludeDateLine, Data::TypeInt, false},
    {kLegacyKeyIncludePeriodLine, Data::TypeInt, false},
    {kLegacyKeyIncludeVersion, Data::TypeInt, false},
    {kLegacyKeyIncludeAdditionalField, Data::TypeInt, false},
    {kLegacyKeyPaperSizeCode, Data::TypeInt, false},
    {kLegacyKeyOrientation, Data::TypeInt, false},
    {kLegacyKeySubtitle, Data::TypeString, false},
    {kLegacyKeyTitle, Data::TypeString, false},
    {kLegacyKeyNameLabel, Data::TypeString, false},
    {kLegacyKeyDateLabel, Data::TypeString, false},
    {kLegacyKeyPeriodLabel, Data::TypeString, false},
    {kLegacyKeyAdditionalLabel, Data::TypeString, false},
    {kLegacyKeyPageSize, Data::TypeSize, false},
    {kLegacyKeyPhysicalPageSize, Data::TypeSize, false},
    {kLegacyKeyDesiredMargins, Data::TypeRect, false},
    {kLegacyKeyMinMargins, Data::TypeRect, false},
};

constexpr int32_t kLegacyKeyedSerialVersion = 1;
constexpr int32_t kPlainSchema = 1;
constexpr int kLegacyMinimumMargin = 360;
constexpr qint64 kLegacyMagicBytes = 16;

void legacyInt(const CObList& list, const char* key, int& field)
{
    MSerializeHelper::getInt(list, key, field);
}

void legacyWord(const CObList& list, const char* key, uint16_t& field)
{
    int value = 0;
    if (MSerializeHelper::getInt(list, key, value))
        field = uint16_t(value);
}

} // namespace

MMFCDocument::MMFCDocument()
{
    setDefaults();
}

MMFCDocument::~MMFCDocument() = default;

void MMFCDocument::serialize(CArchive&) {}

void MMFCDocument::setDefaults()
{
    const MPreferences& preferences = currentPreferences();
    sets.clear();
    answersRevealed = 0;
    startNumber = 1;
    physicalPageSize = IntPoint(12240, 15840);
    desiredMargins = preferences.margins;
    printableSize = IntPoint(physicalPageSize.x - desiredMargins.left - desiredMargins.right,
                             physicalPageSize.y - desiredMargins.top - desiredMargins.bottom);
    paperSizeCode = 1;
    orientation = 1;
    minimumMargins = IntRect(kLegacyMinimumMargin, kLegacyMinimumMargin, kLegacyMinimumMargin, kLegacyMinimumMargin);
    subtitle = preferences.subtitle;
    title = preferences.title;
    nameLabel = preferences.nameLineLabel;
    dateLabel = preferences.dateLineLabel;
    periodLabel = preferences.periodLineLabel;
    additionalLabel = preferences.additionalLineLabel;
    documentVersion = 1;
    includeNameLine = preferences.nameLine;
    includeDateLine = preferences.dateLine;
    includePeriodLine = preferences.periodLine;
    includeAdditionalField = preferences.additionalLine;
    includeVersion = preferences.includeVersion;
}

void MMFCDocument::takeAnswersFlagFromFirstSet()
{
    if (!sets.empty())
        answersRevealed = sets.front()->answersRevealed();
}

bool MMFCDocument::load(CArchive& ar, bool quiet, int noNotice)
{
    (void)quiet;
    (void)noNotice;
    MLogFile& log = appLog();
    const bool inMemory = ar.isInMemory();
    const char* source = inMemory ? "memory" : "file";
    log.addFormatted(inMemory ? MLogFile::Debug : MLogFile::Information, "Loading from %s - Begin", source);
    log.addFormatted(MLogFile::Debug, "Loading from %s - Info {%llu, '%s'}", source,
                     static_cast<unsigned long long>(ar.bytesLeft()), "");

    if (ar.bytesLeft() > kLegacyMagicBytes) {
        log.addFormatted(MLogFile::Debug, "Loading from %s - Reading flags", source);
        uint32_t magic[4] = {};
        if (ar.peekBytes(magic, kLegacyMagicBytes) == kLegacyMagicBytes
            && std::equal(std::begin(magic), std::end(magic), std::begin(kDocumentMagic),
                          [](uint32_t stored, uint32_t wanted) { return qFromLittleEndian(stored) == wanted; }))
            return loadKeyed(ar, source);
    }

    log.addFormatted(MLogFile::Debug, "Loading from %s - Using v1 logic", source);
    try {
        serializeFields(ar);
    } catch (const MArchiveException& e) {
        log.addFormatted(MLogFile::Error, "Loading from %s v1 - EXCEPTION: %s", source, e.what());
        sets.clear();
        return false;
    }
    return true;
}

bool MMFCDocument::loadKeyed(CArchive& ar, const char* source)
{
    MLogFile& log = appLog();
    log.addFormatted(MLogFile::Debug, "Loading from %s - Using v2 logic", source);
    for (int i = 0; i < 4; ++i)
        (void)ar.readInt();
    const int32_t serialVersion = ar.readInt();
    log.addFormatted(MLogFile::Debug, "Loading from %s - Serial version is %i", source, serialVersion);
    // Files of the current layout carry the same magic numbers: their format
    // version stands where the serial version is, and the header size where
    // the keyed list starts. They are handed to the current reader, which
    // decides whether they can be read; nothing has failed yet.
    int32_t listVersion = 0;
    const bool listFollows = serialVersion == kLegacyKeyedSerialVersion
                             && ar.peekBytes(&listVersion, sizeof listVersion) == qint64(sizeof listVersion)
                             && qFromLittleEndian(listVersion) == MSerializeHelper::kListVersion;
    if (!listFollows) {
        log.addFormatted(MLogFile::Debug, "Loading from %s - Version %i is not the older keyed layout", source,
                         serialVersion);
        return false;
    }

    ScopedKeyedList keyed;
    std::vector<std::unique_ptr<MGenerator>> loaded;
    try {
        // A list, datum or key that cannot be read is noted on the archive;
        // the document refuses the file for it. The list ends the file, so
        // bytes after it are fields it lost.
        if (!MSerializeHelper::loadFinalRecord(keyed.list, kLegacyKeys, ar))
            return false;
        log.addFormatted(MLogFile::Debug, "Loading from %s - Phase 2", source);
        // The list is there; a null object in its place is no list of sets.
        loaded = adoptStoredSetList(MSerializeHelper::getObject(keyed.list, kLegacyKeyGenericList, true));
    } catch (const MArchiveException& e) {
        log.addFormatted(MLogFile::Error, "Loading from %s - EXCEPTION: %s", source, e.what());
        return false;
    }

    log.addFormatted(MLogFile::Debug, "Loading from %s - Phase 3", source);
    CString ignored;
    MSerializeHelper::getString(keyed.list, kLegacyKeyProductName, ignored);
    MSerializeHelper::getString(keyed.list, kLegacyKeyProductVersion, ignored);
    legacyInt(keyed.list, kLegacyKeyStartNum, startNumber);
    legacyInt(keyed.list, kLegacyKeyDocVersion, documentVersion);
    legacyInt(keyed.list, kLegacyKeyIncludeNameLine, includeNameLine);
    legacyInt(keyed.list, kLegacyKeyIncludeDateLine, includeDateLine);
    legacyInt(keyed.list, kLegacyKeyIncludePeriodLine, includePeriodLine);
    legacyInt(keyed.list, kLegacyKeyIncludeVersion, includeVersion);
    legacyInt(keyed.list, kLegacyKeyIncludeAdditionalField, includeAdditionalField);
    legacyWord(keyed.list, kLegacyKeyPaperSizeCode, paperSizeCode);
    legacyWord(keyed.list, kLegacyKeyOrientation, orientation);
    MSerializeHelper::getString(keyed.list, kLegacyKeySubtitle, subtitle);
    MSerializeHelper::getString(keyed.list, kLegacyKeyTitle, title);
    MSerializeHelper::getString(keyed.list, kLegacyKeyNameLabel, nameLabel);
    MSerializeHelper::getString(keyed.list, kLegacyKeyDateLabel, dateLabel);
    MSerializeHelper::getString(keyed.list, kLegacyKeyPeriodLabel, periodLabel);
    MSerializeHelper::getString(keyed.list, kLegacyKeyAdditionalLabel, additionalLabel);
    MSerializeHelper::getSize(keyed.list, kLegacyKeyPageSize, printableSize);
    MSerializeHelper::getSize(keyed.list, kLegacyKeyPhysicalPageSize, physicalPageSize);
    MSerializeHelper::getRect(keyed.list, kLegacyKeyDesiredMargins, desiredMargins);
    MSerializeHelper::getRect(keyed.list, kLegacyKeyMinMargins, minimumMargins);
    for (auto& set : loaded)
        sets.push_back(std::move(set));
    takeAnswersFlagFromFirstSet();

    log.addFormatted(MLogFile::Debug, "Loading from %s - Phase 4", source);
    for (auto& set : sets)
        set = restoreStoredSet(std::move(set));
    log.addFormatted(MLogFile::Debug, "Loading from %s - Finished", source);
    return true;
}

// Plain layout: the set list (count, then each set with its class tag),
// DWORD schema 1, start number, printable and physical size (two DWORDs
// each), WORD paper code, WORD orientation (2 landscape), subtitle, title,
// document version, four include switches (name, date, period, version),
// desired and minimum margins (left, top, right, bottom).
void MMFCDocument::serializeFields(CArchive& ar)
{
    const uint32_t count = ar.readCount();
    ar.requireCount(count, CArchive::MinObjectReferenceBytes);
    std::vector<std::unique_ptr<MGenerator>> loaded;
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MGenerator> set(readOwnedObject<MGenerator>(ar));
        if (!set)
            MArchiveWrongClass().raise();
        loaded.push_back(std::move(set));
    }
    if (ar.readInt() != kPlainSchema)
        throwFutureVersion();
    startNumber = ar.readInt();
    printableSize.x = ar.readInt();
    printableSize.y = ar.readInt();
    physicalPageSize.x = ar.readInt();
    physicalPageSize.y = ar.readInt();
    paperSizeCode = ar.readWord();
    orientation = ar.readWord();
    ar.readString(subtitle);
    ar.readString(title);
    documentVersion = ar.readInt();
    includeNameLine = ar.readInt();
    includeDateLine = ar.readInt();
    includePeriodLine = ar.readInt();
    includeVersion = ar.readInt();
    desiredMargins.left = ar.readInt();
    desiredMargins.top = ar.readInt();
    desiredMargins.right = ar.readInt();
    desiredMargins.bottom = ar.readInt();
    minimumMargins.left = ar.readInt();
    minimumMargins.top = ar.readInt();
    minimumMargins.right = ar.readInt();
    minimumMargins.bottom = ar.readInt();
    for (auto& set : loaded)
        sets.push_back(std::move(set));
    takeAnswersFlagFromFirstSet();
    for (auto& set : sets)
        set = restoreStoredSet(std::move(set));
}
