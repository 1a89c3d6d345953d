// One letter changed in any key of an assignment that holds a set of every
// registered question type, the high bit of one of its letters set, or one
// bit of the key's type code, the checksum made right: the file is refused
// as a corrupted one and the open assignment stays as it was, or it opens
// with every field as it was saved. A record that lost a field without a
// word would be written without it by the next save.

#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "core/MSerializeHelper.h"
#include "core/RandomHelpers.h"
#include "core/ScopedKeyedList.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "model/DocumentTestSupport.h"
#include "model/MHeading.h"
#include "model/MReadOnlyGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A datum is its version and type code, then its key.
constexpr qint64 kKeyInDatum = 8;
constexpr qint64 kTypeCodeBeforeKey = 4;
// The bit of a type code that turns every type into a code no type has
// (12001 to 12012 become 12017 to 12028): the datum is skipped by its length.
constexpr int32_t kUnknownTypeBit = 0x10;
constexpr const char* kOptionsKey = "OriginalOptions";
constexpr const char* kSaveTimeKey = "SaveTime";

struct StoredKey
{
    qsizetype offset; // of the key's length byte in the body
    CString key;
    // 0 for the heading's and the document's own keys, which lie outside
    // any object; deeper for the keys of the sets' records.
    int depth;
    // Whether the key is in the options record a set carries as bytes.
    bool inOptions = false;
};

class KeyTracer : public MArchiveTracer
{
public:
    void archiveEvent(const MArchiveEvent& event) override
    {
        if (event.kind == MArchiveEvent::Datum)
            keys.push_back({qsizetype(event.offset + kKeyInDatum), event.name, event.depth});
    }

    std::vector<StoredKey> keys;
};

// Every key of a body, read as the document reads it: the heading, the
// document's own list with the sets' records, their questions and what the
// questions hold, then the options record each set carries as bytes.
std::vector<StoredKey> keysOf(QByteArray body)
{
    KeyTracer tracer;
    {
        CArchive ar(&body, CArchive::Load);
        ar.setTracer(&tracer);
        ar.readInt();
        MHeading heading;
        heading.serialize(ar);
        ScopedKeyedList list;
        EXPECT_TRUE(MSerializeHelper::load(list.list, ar));
    }
    std::vector<StoredKey> keys = tracer.keys;
    for (const StoredKey& found : tracer.keys) {
        if (found.key != CString(kOptionsKey))
            continue;
        // The length byte, the key, the buffer's 64-bit length, its bytes.
        const qsizetype lengthAt = found.offset + 1 + found.key.length();
        QByteArray lengthBytes = body.mid(lengthAt, 8);
        CArchive lengthReader(&lengthBytes, CArchive::Load);
        const qsizetype begin = lengthAt + 8;
        QByteArray options = body.mid(begin, qsizetype(lengthReader.readInt64()));
        KeyTracer inOptions;
        CArchive ar(&options, CArchive::Load);
        ar.setTracer(&inOptions);
        ar.readInt();
        std::unique_ptr<CObject> original(ar.readObject());
        for (StoredKey key : inOptions.keys) {
            key.offset += begin;
            key.inOptions = true;
            keys.push_back(key);
        }
    }
    return keys;
}

// The body with the time of saving blanked out.
QByteArray withoutSaveTime(QByteArray body)
{
    const qsizetype keyAt = body.lastIndexOf(char(qstrlen(kSaveTimeKey)) + QByteArray(kSaveTimeKey));
    if (keyAt >= 0) {
        const qsizetype valueAt = keyAt + 1 + qsizetype(qstrlen(kSaveTimeKey));
        const int length = uchar(body[valueAt]);
        body.replace(valueAt + 1, length, QByteArray(length, '0'));
    }
    return body;
}

qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const auto end = a.begin() + std::min(a.size(), b.size());
    return std::mismatch(a.begin(), end, b.begin()).first - a.begin();
}

QByteArray fileAround(const QByteArray& body)
{
    return documentFileAround(compressBytes(body));
}

int readOnlySets(const MDocument& document)
{
    return int(std::count_if(document.sets().begin(), document.sets().end(),
                             [](const auto& set) { return isReadOnlySet(*set); }));
}

std::vector<QByteArray> questionRecords(const MDocument& document)
{
    std::vector<QByteArray> records;
    for (const auto& set : document.sets()) {
        for (int i = 0; i < set->questionCount(); ++i)
            records.push_back(serializedBytes(*set->questionAt(i)));
    }
    return records;
}

// Counts the notices of read-only sets for one test.
class CountedReadOnlyNotices
{
public:
    CountedReadOnlyNotices()
    {
        MDocument::setReadOnlyNotice([this] { ++count; });
    }
    ~CountedReadOnlyNotices() { MDocument::setReadOnlyNotice(nullptr); }
    CountedReadOnlyNotices(const CountedReadOnlyNotices&) = delete;
    CountedReadOnlyNotices& operator=(const CountedReadOnlyNotices&) = delete;

    int count = 0;
};

// The body of an assignment as it reads and saves again, which must be what
// it saves once more. Sets made here without their options panels may hold
// options that their panels would not give (the row-operation types), which
// loading puts right.
QByteArray readAndSavedAgain(MDocument& sample)
{
    const auto reopened = [](const QByteArray& written) {
        MDocument document;
        EXPECT_TRUE(document.loadFromBytes(fileAround(written)));
        EXPECT_EQ(readOnlySets(document), 0);
        return document.writeBody();
    };
    const QByteArray body = reopened(sample.writeBody());
    const QByteArray again = reopened(body);
    EXPECT_TRUE(withoutSaveTime(again) == withoutSaveTime(body)) << "first difference at "
                                                                  << firstDifference(again, body);
    return body;
}

// The body with the type code of the datum whose key is at `offset` made
// one no type has.
QByteArray withTypeCodeUnknown(const QByteArray& body, qsizetype offset)
{
    QByteArray damaged = body;
    const qsizetype typeAt = offset - kTypeCodeBeforeKey;
    damaged[typeAt] = char(damaged[typeAt] ^ kUnknownTypeBit);
    return damaged;
}

struct Tally
{
    int changed = 0;
    int refused = 0;
    int readOnly = 0;
};

// One datum of the body damaged at the key stored at an offset.
using KeyDamage = QByteArray (*)(const QByteArray& body, qsizetype offset);

// Each key of `keys` damaged by `damage` in its own copy of `body`.
void expectEveryChangeRefusedOrReadAsSaved(const QByteArray& body, const std::vector<StoredKey>& keys, KeyDamage damage,
                                           Tally& tally)
{
    MDocument undamaged;
    ASSERT_TRUE(undamaged.loadFromBytes(fileAround(body)));
    const QByteArray saved = withoutSaveTime(body);
    for (const StoredKey& stored : keys) {
        SCOPED_TRACE(testing::Message() << stored.key.c_str() << " at " << stored.offset);
        ++tally.changed;
        const QByteArray damaged = damage(body, stored.offset);
        MDocument document;
        document.appendSet(testSetOf(2));
        CapturedMessages messages;
        CountedReadOnlyNotices notices;
        if (!document.loadFromBytes(fileAround(damaged))) {
            ++tally.refused;
            // Options that lost a field leave their set read-only instead.
            EXPECT_FALSE(stored.inOptions);
            ASSERT_EQ(messages.titles.size(), 1u);
            EXPECT_EQ(messages.titles[0], QStringLiteral("Corrupted File"));
            EXPECT_EQ(document.setCount(), 1);
            EXPECT_EQ(document.questionCount(), 2);
            continue;
        }
        EXPECT_TRUE(messages.titles.empty());
        if (!stored.inOptions) {
            const QByteArray again = withoutSaveTime(document.writeBody());
            EXPECT_TRUE(again == saved) << "first difference at " << firstDifference(again, saved);
            continue;
        }
        // The set keeps the questions it was saved with, read-only.
        ++tally.readOnly;
        EXPECT_EQ(readOnlySets(document), 1);
        EXPECT_EQ(notices.count, 1);
        EXPECT_EQ(questionRecords(document), questionRecords(undamaged));
    }
}

// A set of the class, multiple choice or free response, with a question
// where the type makes one; the custom-question set holds the editor's
// first example.
std::unique_ptr<MGenerator> setOf(const CRuntimeClass& record, int format)
{
    std::unique_ptr<CObject> object(record.createObject());
    auto* made = dynamic_cast<MGenerator*>(object.get());
    EXPECT_NE(made, nullptr) << record.name().c_str();
    if (!made)
        return nullptr;
    object.release();
    std::unique_ptr<MGenerator> set(made);
    if (auto* custom = dynamic_cast<MCustomQuestionGenerator*>(set.get()))
        MCustomQuestionOptions::writeExample(1, custom->content());
    set->setAnswerFormat(format);
    fillWithQuestions(*set, 1, 20);
    return set;
}

// Each key damaged by `damage`: those of each set in a file that holds that
// set alone (reading the assignment of every type once per key would take
// minutes), the heading's and the document's keys in the assignment of
// every type.
void expectEveryKeyDamageRefusedOrReadAsSaved(KeyDamage damage, Tally& tally)
{
    threadSrand(29);
    seedSharedRandomEnginesForTesting(29, 29);
    MDocument everyType;
    int format = 0;
    for (const MRegistrationRow& row : editionRegistrations()) {
        const CRuntimeClass* record = findRuntimeClass(CString(row.className));
        if (!record)
            continue;
        SCOPED_TRACE(row.className);
        MDocument alone;
        std::unique_ptr<MGenerator> set =
            setOf(*record, format++ % 2 == 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        ASSERT_NE(set, nullptr);
        alone.appendSet(std::move(set));
        const QByteArray body = readAndSavedAgain(alone);
        std::vector<StoredKey> keys = keysOf(body);
        std::erase_if(keys, [](const StoredKey& key) { return key.depth == 0 && !key.inOptions; });
        // The read-only copy's six keys, the set's seven and those of the
        // set's options at least.
        EXPECT_GE(keys.size(), 20u);
        expectEveryChangeRefusedOrReadAsSaved(body, keys, damage, tally);
        everyType.takeSetsFrom(alone);
    }
    everyType.renumber();
    ASSERT_GE(everyType.setCount(), kTopLevelTypeCount);
    const QByteArray body = readAndSavedAgain(everyType);
    std::vector<StoredKey> keys = keysOf(body);
    std::erase_if(keys, [](const StoredKey& key) { return key.depth != 0 || key.inOptions; });
    EXPECT_EQ(keys.size(), 12u + 12u);
    expectEveryChangeRefusedOrReadAsSaved(body, keys, damage, tally);
    EXPECT_GT(tally.readOnly, 0);
}

} // namespace

// A key damaged in the heading, in the document's own list, in the records
// a set is stored as or in its questions refuses the file; one damaged in
// the options record a set carries leaves that set read-only, with its
// questions and its notice.
TEST(MDocumentKeyMutationTest, EveryKeyOneLetterOffIsRefusedOrReadAsSaved)
{
    Tally tally;
    expectEveryKeyDamageRefusedOrReadAsSaved(&withKeyLetterChanged, tally);
    RecordProperty("keysChanged", tally.changed);
    RecordProperty("refused", tally.refused);
    RecordProperty("readOnly", tally.readOnly);
}

// The first letter of a key with its high bit set is no byte of UTF-8 text,
// and the key that reading repairs from it is longer than the key it was: it
// is held to the rule of a key one letter off all the same.
TEST(MDocumentKeyMutationTest, EveryKeyWithALettersHighBitSetIsRefusedOrReadAsSaved)
{
    Tally tally;
    const KeyDamage firstLetterHighBit = [](const QByteArray& body, qsizetype offset) {
        return withKeyLetterHighBitSet(body, offset, 0);
    };
    expectEveryKeyDamageRefusedOrReadAsSaved(firstLetterHighBit, tally);
    RecordProperty("keysChanged", tally.changed);
    RecordProperty("refused", tally.refused);
    RecordProperty("readOnly", tally.readOnly);
}

// A datum whose type code no type has is skipped by its length; under one of
// its record's keys it is that field lost, and is held to the same rule as a
// key one letter off.
TEST(MDocumentKeyMutationTest, EveryKeyOfAnUnknownTypeIsRefusedOrReadAsSaved)
{
    Tally tally;
    expectEveryKeyDamageRefusedOrReadAsSaved(&withTypeCodeUnknown, tally);
    RecordProperty("typeCodesChanged", tally.changed);
    RecordProperty("refused", tally.refused);
    RecordProperty("readOnly", tally.readOnly);
}
