// The document file: writing and reading the current layout, and reading the
// two older ones.
//
// Current layout, little-endian:
//   DWORD magic 8012006, 3132007, 8152008, 4082010; DWORD format version 3;
//   DWORD header byte count H (2); WORD CRC-16/X-25 of the stored body;
//   H - 2 further header bytes (none written); DWORD body length L; L bytes
//   of body as qCompress stores it (big-endian length, then zlib).
// Body: DWORD 1, the heading record, then a keyed list: "GenericList"
//   (OBJECT: the list of sets), "ProductName", "ProductVersion",
//   "SaveTime" (left out of snapshots), "StartNum", "PageSize2",
//   "PageSize", "Orientation", "DesiredMargins" (RECT), "AnswersRevealed",
//   "NumColumns", "PageSizeId".

#include "model/MDocument.h"

#include "catalog/ProgramInfo.h"
#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/Compression.h"
#include "core/FileReplacement.h"
#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/MResumableDeflate.h"
#include "core/MSerializeHelper.h"
#include "core/MVersion.h"
#include "core/ScopedKeyedList.h"
#include "core/SystemHelpers.h"
#include "model/DocumentSets.h"
#include "model/MLentSetForms.h"
#include "model/MMFCDocument.h"
#include "model/MPreferences.h"
#include "model/MSetRecordCache.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kDocumentFormatVersion = 3;
constexpr uint32_t kDocumentHeaderBytes = 2;
constexpr int32_t kDocumentBodyVersion = 1;
constexpr int kSnapshotCompressionLevel = 9;
// What a body holds besides its sets' forms: heading, settings, tags.
constexpr qsizetype kBodySlackBytes = 64 * 1024;

constexpr const char* kDocumentKeyGenericList = "GenericList";
constexpr const char* kDocumentKeyProductName = "ProductName";
constexpr const char* kDocumentKeyProductVersion = "ProductVersion";
constexpr const char* kDocumentKeySaveTime = "SaveTime";
constexpr const char* kDocumentKeyStartNum = "StartNum";
constexpr const char* kDocumentKeyPageSize2 = "PageSize2";
constexpr const char* kDocumentKeyPageSize = "PageSize";
constexpr const char* kDocumentKeyOrientation = "Orientation";
constexpr const char* kDocumentKeyDesiredMargins = "DesiredMargins";
constexpr const char* kDocumentKeyAnswersRevealed = "AnswersRevealed";
constexpr const char* kDocumentKeyNumColumns = "NumColumns";
// The page size as Qt numbers it, so that sizes other than Letter, Legal and
// A4 survive; older readers go by "PageSize2" and "PageSize".
constexpr const char* kDocumentKeyPageSizeId = "PageSizeId";

// Every body holds "GenericList", the list of sets, an empty one for an
// assignment without sets: a body without it lost its sets to damage, and
// read as an assignment without sets it would be written over the file by
// the next save. Bodies of older versions lack some of the others
// ("PageSize2", "NumColumns", "PageSizeId") and snapshots lack "SaveTime":
// each that is absent leaves its field as it was. One of them damaged would
// reset its setting without a word.
constexpr MSerializeHelper::RecordKey kDocumentKeys[] = {
    {kDocumentKeyGenericList, MSerializableData::TypeObject, true},
    {kDocumentKeyProductName, MSerializableData::TypeString, false},
    {kDocumentKeyProductVersion, MSerializableData::TypeString, false},
    {kDocumentKeySaveTime, MSerializableData::TypeString, false},
    {kDocumentKeyStartNum, MSerializableData::TypeInt, false},
    {kDocumentKeyPageSize2, MSerializableData::TypeInt, false},
    {kDocumentKeyPageSize, MSerializableData::TypeInt, false},
    {kDocumentKeyOrientation, MSerializableData::TypeInt, false},
    {kDocumentKeyDesiredMargins, MSerializableData::TypeRect, false},
    {kDocumentKeyAnswersRevealed, MSerializableData::TypeInt, false},
    {kDocumentKeyNumColumns, MSerializableData::TypeInt, false},
    {kDocumentKeyPageSizeId, MSerializableData::TypeInt, false},
};

constexpr char kSaveTimeFormat[] = "MM/dd/yy hh:mm:ss";

// "PageSize" of older readers: 0 A4, 3 Legal, 2 anything else.
constexpr int kOldStoredA4 = 0;
constexpr int kOldStoredLegal = 3;
constexpr int kOldStoredOther = 2;

// Files from this version on store the page size identifier under "PageSize".
constexpr MVersion kPageSizeIdVersion(3, 0, 0, 0);

// Legacy physical sizes (twips) of A4 and Legal.
constexpr double kLegacyA4Width = 11905.92;
constexpr double kLegacyA4Height = 16837.92;
constexpr double kLegacyA4Tolerance = 72.0;
constexpr int kLegacyLegalWidth = 12240;
constexpr int kLegacyLegalHeight = 20160;

const char* const kUnableToOpenTitle = QT_TRANSLATE_NOOP("MDocument", "Unable to Open Assignment");
const char* const kCorruptedTitle = QT_TRANSLATE_NOOP("MDocument", "Corrupted File");

QString documentText(const char* text)
{
    return QCoreApplication::translate("MDocument", text);
}

QString corruptedText()
{
    return documentText("The assignment you are trying to open has been corrupted.  It may also be from a newer version of "
                        "the software.  Please update your software and try again.");
}

QString newerVersionText()
{
    return documentText("The assignment you are trying to open was saved with a newer version of our software.  Please update "
              "your software and try again.");
}

void showWarningBox(const QString& title, const QString& text)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

MDocument::MessageSink& messageSink()
{
    static MDocument::MessageSink sink;
    return sink;
}

MDocument::ReadOnlyNotice& readOnlyNotice()
{
    static MDocument::ReadOnlyNotice notice;
    return notice;
}

int oldStoredPageSize(int code)
{
    if (code == MDocument::kPageCodeA4)
        return kOldStoredA4;
    if (code == MDocument::kPageCodeLegal)
        return kOldStoredLegal;
    return kOldStoredOther;
}

bool magicMatches(const uint32_t (&magic)[4])
{
    return std::equal(std::begin(magic), std::end(magic), std::begin(kDocumentMagic));
}

} // namespace

void MDocument::setMessageSink(MessageSink sink)
{
    messageSink() = std::move(sink);
}

void MDocument::setReadOnlyNotice(ReadOnlyNotice notice)
{
    readOnlyNotice() = std::move(notice);
}

void MDocument::report(int error, const QString& title, const QString& text, bool show)
{
    m_loadError = error;
    if (!show)
        return;
    if (messageSink())
        messageSink()(title, text);
    else
        showWarningBox(title, text);
}

// --- Writing ----------------------------------------------------------------------------------

// Empty when the keyed list cannot be written: a partial body would read
// back as another document.
QByteArray MDocument::writeBody(std::vector<MWrittenRun>* runs)
{
    QByteArray body;
    // Room for the forms kept from the last write, copied in whole.
    body.reserve(m_setRecords->keptBytes() + kBodySlackBytes);
    CArchive ar(&body, CArchive::Store);
    ar.writeInt(kDocumentBodyVersion);
    m_heading.serialize(ar);

    // The stored forms hold the sets' questions until the list is written;
    // a set that did not change since the last write is copied as it was
    // written then.
    MLentSetForms stored;
    try {
        // A copy archives its set, which can fail as writing the list can.
        m_setRecords->addStoredForms(m_sets, stored);
        const ProgramInfo& info = programInfo();
        ScopedKeyedList keyed;
        MSerializeHelper::addObject(keyed.list, kDocumentKeyGenericList, &stored.list(), false, false);
        MSerializeHelper::addString(keyed.list, kDocumentKeyProductName, info.m_strFullName);
        MSerializeHelper::addString(keyed.list, kDocumentKeyProductVersion, info.m_version.print(2));
        if (!m_snapshot)
            MSerializeHelper::addString(keyed.list, kDocumentKeySaveTime,
                                        CString::fromQString(QDateTime::currentDateTime().toString(
                                            QLatin1String(kSaveTimeFormat))));
        MSerializeHelper::addInt(keyed.list, kDocumentKeyStartNum, m_startNumber);
        MSerializeHelper::addInt(keyed.list, kDocumentKeyPageSize2, MPreferences::pageSizeToStored(m_pageSizeCode));
        MSerializeHelper::addInt(keyed.list, kDocumentKeyPageSize, oldStoredPageSize(m_pageSizeCode));
        MSerializeHelper::addInt(keyed.list, kDocumentKeyOrientation, m_orientation);
        MSerializeHelper::addRect(keyed.list, kDocumentKeyDesiredMargins, m_margins);
        MSerializeHelper::addInt(keyed.list, kDocumentKeyAnswersRevealed, m_answersRevealed);
        MSerializeHelper::addInt(keyed.list, kDocumentKeyNumColumns, m_numColumns);
        MSerializeHelper::addInt(keyed.list, kDocumentKeyPageSizeId, m_pageSizeCode);
        MSerializeHelper::store(keyed.list, ar);
    } catch (const MArchiveException& e) {
        appLog().addFormatted(MLogFile::Error, "Storing EXCEPTION: %s", e.what());
        return QByteArray();
    }
    ar.close();
    if (runs)
        *runs = stored.writtenRunsIn(body);
    return body;
}

void MDocument::forgetLastWrite()
{
    m_setRecords->clear();
    m_saveDeflate->clear();
}

QByteArray MDocument::writeSnapshotBody(std::vector<MWrittenRun>* runs)
{
    const bool wasSnapshot = std::exchange(m_snapshot, true);
    const auto restore = qScopeGuard([this, wasSnapshot] { m_snapshot = wasSnapshot; });
    return writeBody(runs);
}

QByteArray MDocument::compressedBody()
{
    const QByteArray body = writeBody();
    if (body.isEmpty())
        return QByteArray();
    if (m_snapshot)
        return compressBytes(body, kSnapshotCompressionLevel);
    return m_saveDeflate->compress(body);
}

bool MDocument::saveToBytes(QByteArray& out)
{
    out.clear();
    const QByteArray stored = compressedBody();
    if (stored.isEmpty())
        return false;
    CArchive ar(&out, CArchive::Store);
    for (uint32_t magic : kDocumentMagic)
        ar.writeInt(int32_t(magic));
    ar.writeInt(kDocumentFormatVersion);
    ar.writeInt(int32_t(kDocumentHeaderBytes));
    ar.writeWord(crc16(stored.constData(), int(stored.size())));
    ar.writeInt(int32_t(stored.size()));
    ar.writeBytes(stored.constData(), stored.size());
    ar.close();
    return true;
}

QByteArray MDocument::serializedCopy()
{
    m_snapshot = true;
    QByteArray image;
    const bool written = saveToBytes(image);
    m_snapshot = false;
    return written ? image : QByteArray();
}

bool MDocument::saveToFile(const QString& path, QString* errorText)
{
    if (errorText)
        errorText->clear();
    QByteArray image;
    if (!saveToBytes(image))
        return false;
    QString error;
    if (!replaceFileContents(path, {image}, {}, &error)) {
        appLog().addFormatted(MLogFile::Warning, "Could not write to file '%s': %s", path.toUtf8().constData(),
                              error.toUtf8().constData());
        if (errorText)
            *errorText = error;
        return false;
    }
    return true;
}

// --- Reading ----------------------------------------------------------------------------------

bool MDocument::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        QByteArray image;
        if (!saveToBytes(image))
            return false;
        ar.writeBytes(image.constData(), image.size());
        return true;
    }
    // Read into a fresh assignment, so that a file that fails half-way
    // leaves this one as it was.
    MDocument fresh;
    const bool read = fresh.readFile(ar);
    m_loadError = fresh.m_loadError;
    if (read) {
        takeContentFrom(fresh);
        m_readBody = std::move(fresh.m_readBody);
    }
    return read;
}

bool MDocument::readFile(CArchive& ar)
{
    MLogFile& log = appLog();
    const LegacyRead legacy = loadLegacy(ar);
    if (legacy == LegacyRead::Loaded)
        return true;
    if (legacy == LegacyRead::Damaged)
        return reportUnreadableRecord(true);
    log.addFormatted(MLogFile::Information, "Loading from file - Using v3 logic");

    const QString badMagicText =
        documentText("The assignment you are trying to open does not appear to be a valid assignment file.  It may also be from "
           "a newer version of the software.  Please try updating your software and trying again.");
    const QString checksumText = corruptedText();
    try {
        uint32_t magic[4];
        for (uint32_t& word : magic)
            word = uint32_t(ar.readInt());
        if (!magicMatches(magic)) {
            log.addFormatted(MLogFile::Warning, "Loading error - File is probably corrupted (bad magic number)");
            report(BadMagic, documentText(kCorruptedTitle), badMagicText, true);
            return false;
        }
        const int32_t version = ar.readInt();
        if (version > kDocumentFormatVersion) {
            log.addFormatted(MLogFile::Warning, "Loading error - Serialize version unknown: %i.  This is %i.", version,
                             kDocumentFormatVersion);
            report(Unsupported, documentText(kUnableToOpenTitle),
                   newerVersionText() + QStringLiteral("  (Error D2-%1 <-- %2)").arg(kDocumentFormatVersion).arg(version), true);
            return false;
        }
        const uint32_t headerBytes = uint32_t(ar.readInt());
        // The checksum, the further header bytes and the body length must
        // all be in the file before any of them is read.
        if (headerBytes < kDocumentHeaderBytes || qint64(headerBytes) + 4 > ar.bytesLeft()) {
            log.addFormatted(MLogFile::Warning, "Loading error - Illegal number of header bytes (%u)", headerBytes);
            report(Unsupported, documentText(kUnableToOpenTitle),
                   newerVersionText() + QStringLiteral("  (Error D3-%1 B)").arg(headerBytes), true);
            return false;
        }
        const uint16_t checksum = ar.readWord();
        ar.seek(ar.position() + qint64(headerBytes - kDocumentHeaderBytes));
        const uint32_t bodyLength = uint32_t(ar.readInt());
        // A body longer than the file is a damaged one; nothing is allocated
        // for it.
        if (qint64(bodyLength) > ar.bytesLeft()) {
            log.addFormatted(MLogFile::Warning, "Loading error - File is probably corrupted (wrong checksum)");
            report(WrongChecksum, documentText(kCorruptedTitle), checksumText, true);
            return false;
        }
        QByteArray stored(qsizetype(bodyLength), Qt::Uninitialized);
        ar.readBytes(stored.data(), bodyLength);
        if (crc16(stored.constData(), int(stored.size())) != checksum) {
            log.addFormatted(MLogFile::Warning, "Loading error - File is probably corrupted (wrong checksum)");
            report(WrongChecksum, documentText(kCorruptedTitle), checksumText, true);
            return false;
        }
        if (!loadBody(stored, true))
            return false;
        m_readBody = std::move(stored);
        return true;
    } catch (const MArchiveException&) {
        // The header ended early: not an assignment file.
        log.addFormatted(MLogFile::Warning, "Loading error - File is probably corrupted (bad magic number)");
        report(BadMagic, documentText(kCorruptedTitle), badMagicText, true);
        return false;
    }
}

bool MDocument::loadBody(const QByteArray& storedBody, bool showMessages)
{
    return readBody(uncompressBytes(storedBody), showMessages);
}

bool MDocument::readBody(const QByteArray& body, bool showMessages)
{
    QByteArray bytes = body;
    CArchive ar(&bytes, CArchive::Load);
    MHeading heading;
    ScopedKeyedList keyed;
    SetList loaded;
    try {
        const int32_t version = ar.readInt();
        if (version > kDocumentBodyVersion) {
            report(Unsupported, documentText(kUnableToOpenTitle),
                   newerVersionText() + QStringLiteral("  (%1 loading %2)").arg(kDocumentBodyVersion).arg(version),
                   showMessages);
            return false;
        }
        heading.serialize(ar);
        // A record of the heading, of a set or of the list itself that could
        // not be read would leave an assignment without it, which a later
        // save would write over the file: the file is refused instead. The
        // list ends the body, so bytes after it are settings it lost.
        if (!MSerializeHelper::loadFinalRecord(keyed.list, kDocumentKeys, ar) || ar.unreadableRecords() > 0)
            return reportUnreadableRecord(showMessages);
        // The list is there; a null object in its place is no list of sets.
        loaded = adoptStoredSetList(MSerializeHelper::getObject(keyed.list, kDocumentKeyGenericList, true));
        if (ar.unreadableRecords() > 0)
            return reportUnreadableRecord(showMessages);
    } catch (const MArchiveException& e) {
        appLog().addFormatted(MLogFile::Error, "Loading EXCEPTION: %s", e.what());
        // Reading out of step after a lost record ends in an exception more
        // often than not; the lost record is what went wrong.
        if (ar.unreadableRecords() > 0)
            return reportUnreadableRecord(showMessages);
        report(Unsupported, documentText(kUnableToOpenTitle), newerVersionText(), showMessages);
        return false;
    }

    CString productName;
    CString productVersion;
    CString saveTime;
    MSerializeHelper::getString(keyed.list, kDocumentKeyProductName, productName);
    MSerializeHelper::getString(keyed.list, kDocumentKeyProductVersion, productVersion);
    MSerializeHelper::getString(keyed.list, kDocumentKeySaveTime, saveTime);

    int value = 0;
    if (MSerializeHelper::getInt(keyed.list, kDocumentKeyStartNum, value))
        setStartNumber(std::clamp(value, kMinStartNumber, kMaxStartNumber));

    int stored = 0;
    if (MSerializeHelper::getInt(keyed.list, kDocumentKeyPageSize2, stored)) {
        m_pageSizeCode = MPreferences::pageSizeFromStored(stored);
        // The exact size, when it agrees with the coarse one.
        if (MSerializeHelper::getInt(keyed.list, kDocumentKeyPageSizeId, value)
            && MPreferences::pageSizeToStored(value) == stored)
            m_pageSizeCode = value;
    } else if (MSerializeHelper::getInt(keyed.list, kDocumentKeyPageSize, stored)) {
        MVersion saved;
        const bool storesIdentifier = saved.parse(productVersion) && saved >= kPageSizeIdVersion;
        m_pageSizeCode = storesIdentifier ? stored : MPreferences::pageSizeFromStored(stored);
    }
    applyPageSizeCode();

    if (MSerializeHelper::getInt(keyed.list, kDocumentKeyOrientation, value) && (value == kPortrait || value == kLandscape))
        m_orientation = value;
    // Margins that leave no page to print on would break every layout: the
    // assignment keeps those it started with.
    IntRect margins;
    if (MSerializeHelper::getRect(keyed.list, kDocumentKeyDesiredMargins, margins) && marginsFitPage(margins))
        m_margins = margins;
    if (MSerializeHelper::getInt(keyed.list, kDocumentKeyAnswersRevealed, value))
        m_answersRevealed = value != 0 ? 1 : 0;
    if (MSerializeHelper::getInt(keyed.list, kDocumentKeyNumColumns, value) && (value == 1 || value == 2))
        m_numColumns = value;

    m_heading = heading;
    for (auto& set : loaded)
        m_sets.push_back(restoreStoredSet(std::move(set)));
    if (showMessages)
        showReadOnlyNoticeIfNeeded();
    return true;
}

bool MDocument::reportUnreadableRecord(bool showMessages)
{
    appLog().addFormatted(MLogFile::Warning, "Loading error - File is probably corrupted (a record could not be read)");
    report(WrongChecksum, documentText(kCorruptedTitle), corruptedText(), showMessages);
    return false;
}

void MDocument::showReadOnlyNoticeIfNeeded()
{
    if (currentPreferences().showReadOnlyNotice == 0 || !readOnlyNotice())
        return;
    if (std::any_of(m_sets.begin(), m_sets.end(), [](const auto& set) { return isReadOnlySet(*set); }))
        readOnlyNotice()();
}

MDocument::LegacyRead MDocument::loadLegacy(CArchive& ar)
{
    const qint64 start = ar.position();
    const int unreadableBefore = ar.unreadableRecords();
    MMFCDocument legacy;
    bool read = false;
    try {
        read = legacy.load(ar, true, 0);
    } catch (const MArchiveException& e) {
        appLog().addFormatted(MLogFile::Error, "Loading - EXCEPTION: %s", e.what());
        read = false;
    }
    // An older file that lost a record on the way: the current reader
    // would only refuse it for another reason.
    if (ar.unreadableRecords() != unreadableBefore)
        return LegacyRead::Damaged;
    if (!read) {
        ar.seek(start);
        return LegacyRead::NotLegacy;
    }

    m_orientation = legacy.orientation == MMFCDocument::kLegacyLandscape ? kLandscape : kPortrait;
    m_tightLayout = currentPreferences().tightLayout;
    m_answersRevealed = legacy.answersRevealed != 0 ? 1 : 0;
    setStartNumber(std::clamp(legacy.startNumber, kMinStartNumber, kMaxStartNumber));
    m_modified = false;
    m_numColumns = 2;
    m_heading.assignFromLegacy(legacy);
    deleteAllSets();
    for (auto& set : legacy.sets)
        m_sets.push_back(std::move(set));
    legacy.sets.clear();

    const IntPoint size = legacy.physicalPageSize;
    int code = kPageCodeLetter;
    if (std::abs(size.x - kLegacyA4Width) < kLegacyA4Tolerance && std::abs(size.y - kLegacyA4Height) < kLegacyA4Tolerance)
        code = kPageCodeA4;
    else if (size.x == kLegacyLegalWidth && size.y == kLegacyLegalHeight)
        code = kPageCodeLegal;
    setPageSizeCode(code);
    if (marginsFitPage(legacy.desiredMargins))
        m_margins = legacy.desiredMargins;
    showReadOnlyNoticeIfNeeded();
    return LegacyRead::Loaded;
}

bool MDocument::loadFromBytes(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    return serialize(ar);
}

bool MDocument::loadFromFile(const QString& path)
{
    const QString title = programInfo().m_trFullName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        appLog().addFormatted(MLogFile::Warning, "Could not open file '%s': %s", path.toUtf8().constData(),
                              file.errorString().toUtf8().constData());
        report(m_loadError, title, documentText("Could not open file %1\n\n%2").arg(path, file.errorString()), true);
        return false;
    }
    if (file.size() == 0) {
        report(m_loadError, title, documentText("Could not open file %1\n\nThe file is empty.").arg(path), true);
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        report(BadMagic, documentText(kCorruptedTitle),
               documentText("The assignment you are trying to open does not appear to be a valid assignment file.  It may also "
                  "be from a newer version of the software.  Please try updating your software and trying again."),
               true);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        report(m_loadError, title, documentText("Could not open file %1\n\n%2").arg(path, file.errorString()), true);
        return false;
    }
    return loadFromBytes(bytes);
}
