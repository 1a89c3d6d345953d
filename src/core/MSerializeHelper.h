#pragma once

#include "core/CObList.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "core/MSerializableData.h"

#include <QByteArray>
#include <QDateTime>

#include <memory>
#include <span>

class CArchive;

// Builds, searches, stores and loads keyed lists: CObLists of
// MSerializableData. The list owns its data; its owner destroys them.
//
// Adding appends a datum at the tail without looking for an existing one
// with the same key. Reading takes the first datum from the head whose type
// is the one asked for and whose key matches exactly; a key stored with
// another type reads as missing, and the out value is then left unchanged.
namespace MSerializeHelper {

void addInt(CObList& list, const CString& key, int value);
void addString(CObList& list, const CString& key, const CString& value);
void addBuffer(CObList& list, const CString& key, const QByteArray& bytes);
// Copies `bytes` when `copy` is set, else takes the array over (a null
// array is stored as an empty one).
void addBuffer(CObList& list, const CString& key, QByteArray* bytes, bool copy);
// Stores a deep copy when `copy` is set (always owned by the datum), else the
// object itself, owned by the datum when `owns` is set.
void addObject(CObList& list, const CString& key, CObject* object, bool copy, bool owns);
void addRect(CObList& list, const CString& key, const IntRect& rect);
// A size as width (x) and height (y).
void addSize(CObList& list, const CString& key, const IntPoint& size);
void addDateTime(CObList& list, const CString& key, const QDateTime& dateTime);
void addBool(CObList& list, const CString& key, bool value);

bool getInt(const CObList& list, const CString& key, int& value);
bool getString(const CObList& list, const CString& key, CString& value);
bool getRect(const CObList& list, const CString& key, IntRect& rect);
bool getSize(const CObList& list, const CString& key, IntPoint& size);
bool getDateTime(const CObList& list, const CString& key, QDateTime& dateTime);
bool getBool(const CObList& list, const CString& key, bool& value);

// A copy of the bytes, or with `take` the datum's own array (the datum is
// emptied); null when no datum matches.
std::unique_ptr<QByteArray> getBuffer(CObList& list, const CString& key, bool take);
bool getBuffer(CObList& list, const CString& key, QByteArray& bytes, bool take);
// A deep copy, or with `take` the datum's own object (the datum is emptied);
// null when no datum matches. An object the datum does not own is never
// handed over: taking it gives a copy as well.
std::unique_ptr<CObject> getObject(CObList& list, const CString& key, bool take);

// False, writing nothing, unless the archive is storing.
bool store(const CObList& list, CArchive& ar);
// The version a stored keyed list starts with.
constexpr int32_t kListVersion = 1;

// A key that a record reads from its keyed list, with the type it is stored
// as; `required` when every record of that kind has held it since the record
// became keyed.
struct RecordKey
{
    const char* key;
    MSerializableData::Type type;
    bool required;
};

// Whether a record's loaded list can be read as that record: every required
// key is there with its type, no key of `keys` is stored with another type,
// and no other key differs from one of `keys` in a single byte, which is a
// key damaged rather than a field of a newer version (those come with names
// of their own). Any other key is passed over, so that a record that a newer
// version gave more fields stays readable. A list that fails is noted on the
// archive as an unreadable record (CArchive::noteUnreadableRecord): reading
// it as the record would lose a field without a word, and a later save would
// write that loss over the file. The keys are compared as the list holds
// them, which for a list read from an archive is repaired to UTF-8; a
// record's reader uses loadRecord, which compares them as stored.
bool checkRecordKeys(const CObList& list, std::span<const RecordKey> keys, CArchive& ar);

// False, reading nothing, unless the archive is loading. Destroys the data
// already in the list first. False with an empty list when the stored list
// has an unknown version. A datum of an unknown version is dropped, and the
// data after it are read out of step, as the format has it. Either loss is
// noted on the archive (CArchive::noteUnreadableRecord), so that the loader
// of a whole file sees it even where a record's own reader goes on without
// the list or the datum. Raises MArchiveException on damaged input; the
// data read so far are destroyed then.
bool load(CObList& list, CArchive& ar);

// How every keyed record reads its list: load, holding each datum to the
// keys the record reads (as checkRecordKeys does) by its type and key as
// they are read, before its value. The key is compared as it is stored: one
// damaged to a byte that is not UTF-8 would be longer once repaired, and no
// longer one byte from the key it was. So a datum of a type this version
// does not know, which is skipped and never reaches the list, counts too:
// under one of the keys, or one byte from one, it is a field lost. And one of
// the keys stored as a type that puts the data after it out of step is noted
// before the exception that usually follows. False when the list cannot be
// read as the record, which is noted on the archive; the list keeps what was
// read, so that a record's reader may go on to the bytes after it and leave
// the refusal to whoever loads the whole file.
bool loadRecord(CObList& list, std::span<const RecordKey> keys, CArchive& ar);

// loadRecord for a list that ends its archive, as a document's own list ends
// the document: bytes after it are data that a damaged count left unread,
// and the list is refused for them as for a key that does not fit.
bool loadFinalRecord(CObList& list, std::span<const RecordKey> keys, CArchive& ar);

} // namespace MSerializeHelper

// Reads one datum. Null for a datum of an unknown type (which is skipped:
// only loadRecord holds its key to a record's) or with an unknown version
// (noted on the archive), and when the archive is not loading.
std::unique_ptr<MSerializableData> loadSerializableDatum(CArchive& ar);
