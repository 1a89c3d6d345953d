/*
 * Keyed lists are built in memory with the add functions or written by hand as raw bytes, passed
 * through an archive, and compared by value, by exact bytes and by the count of live objects. A
 * small owner struct deletes the data of a list at scope end, so the live counter can show who
 * owned an object and whether a failed load let go of it. Losses that a load survives are read
 * from the archive's count of unreadable records, while input it cannot get past shows as an
 * exception. The later tests hold loaded lists to a table of record keys, and the last compares
 * nested archives written over an array with those written through a device.
 */
#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/MSerializableData.h"
#include "core/MSerializeHelper.h"

#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Data = MSerializableData;

using KeyedTestItem = CountedTestItem;

// A keyed list that destroys its data, as the lists' owners do.
struct KeyedList
{
    // Holds Data as plain CObject pointers. The list itself does not know the element type, so the
    // casts below rely on nothing but Data being put in.
    CObList list;

    // Takes each datum off the list before deleting it, so the list holds no dangling pointer at
    // any moment. Deleting a datum also releases a value it owns, which is what the tests that
    // count live items measure at the closing brace.
    ~KeyedList()
    {
        while (!list.isEmpty())
            delete static_cast<Data*>(list.removeHead());
    }

    // The index counts from the head, in the order data were added or loaded. The cast is
    // unchecked and the index is expected to be in range, so tests of loaded lists assert the
    // count first.
    const Data* at(int index) const { return static_cast<const Data*>(list.getAtValue(list.findIndex(index))); }
};


// Fails the calling test if store returns false, so callers can compare the returned bytes without
// checking for success again.
QByteArray stored(const CObList& list)
{
    return storeToBytes([&list](CArchive& ar) { EXPECT_TRUE(MSerializeHelper::store(list, ar)); });
}

// Takes the bytes by value because the archive wants a pointer to a mutable array, while callers
// pass constants and temporaries. That nothing is left afterwards shows the loader consumed
// exactly what was stored; a value read too short would leave a remainder.
void loadAll(CObList& list, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_TRUE(MSerializeHelper::load(list, ar));
    EXPECT_EQ(ar.bytesLeft(), 0);
}

// Eight bytes: version 1, then the number of data that should follow. The count is not checked
// against what the caller writes next, which lets tests state a wrong one.
void writeListHeader(CArchive& ar, int32_t count)
{
    ar.writeInt(1);
    ar.writeInt(count);
}

// Writes version 1, the type code and the key, but no value. The caller must write the value
// straight after, in the form the type calls for, or the next header will be read out of step.
void writeDatumHeader(CArchive& ar, int32_t type, const char* key)
{
    ar.writeInt(1);
    ar.writeInt(type);
    ar.writeString(key);
}

// Every test ends with the log's indentation where it started, also after a
// load that failed.
class MSerializeHelperTest : public testing::Test
{
protected:
    // The prefix is taken before the test body runs, because the log is shared by the whole
    // process and may already be indented by something earlier.
    void SetUp() override { m_prefix = appLog().prefix(); }
    // Runs after the locals of the test body are gone, so an indentation undone by a destructor
    // during an exception counts as restored.
    void TearDown() override { EXPECT_EQ(appLog().prefix(), m_prefix); }

private:
    // The log's prefix as it was before the test body.
    CString m_prefix;
};

// Pins the layout byte by byte, since a round trip would also pass if store and load changed
// together. Integers are little-endian: 12001 is 0x2EE1 and appears as e1 2e 00 00. The key is one
// length byte, 08, and eight characters without a terminator.
TEST_F(MSerializeHelperTest, StoresOneIntAsGoldenBytes)
{
    KeyedList keyed;
    MSerializeHelper::addInt(keyed.list, "StartNum", 5);

    const QByteArray expected = QByteArray::fromHex("01000000" // list version
                                                    "01000000" // count
                                                    "01000000" // datum version
                                                    "e12e0000" // 12001
                                                    "08")
        + QByteArray("StartNum") + QByteArray::fromHex("05000000");
    // Four header ints make 16 bytes, the key 1 + 8 and the value 4, together 29. This checks the
    // expected bytes themselves, so that a slip in the hex text is not mistaken for a wrong store.
    // Both sides are then compared as spaced hex to keep a failure readable.
    ASSERT_EQ(expected.size(), 29);
    EXPECT_EQ(stored(keyed.list).toHex(' '), expected.toHex(' '));
}

// The stored order differs from the constructor's. IntRect(1, 2, 3, 4) is left, top, right,
// bottom, and it is stored as 2, 4, 1, 3. A round trip alone would not notice two fields swapped
// in both directions, hence the check of the raw bytes, which end with the value because the list
// has one datum.
TEST_F(MSerializeHelperTest, StoresRectTopBottomLeftRight)
{
    KeyedList keyed;
    MSerializeHelper::addRect(keyed.list, "Margins", IntRect(1, 2, 3, 4));
    const QByteArray bytes = stored(keyed.list);
    EXPECT_TRUE(bytes.endsWith(intBytes(2) + intBytes(4) + intBytes(1) + intBytes(3)));

    KeyedList loaded;
    loadAll(loaded.list, bytes);
    IntRect rect;
    ASSERT_TRUE(MSerializeHelper::getRect(loaded.list, "Margins", rect));
    EXPECT_EQ(rect, IntRect(1, 2, 3, 4));
}

TEST_F(MSerializeHelperTest, RoundTripsEveryAddedType)
{
    // A time in whole seconds, so the comparison after loading does not depend on a fraction of a
    // second being kept.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000123);
    KeyedList keyed;
    MSerializeHelper::addInt(keyed.list, "Int", -7);
    MSerializeHelper::addString(keyed.list, "String", "x \xCF\x80 y");
    MSerializeHelper::addRect(keyed.list, "Rect", IntRect(-1, -2, 30, 40));
    MSerializeHelper::addSize(keyed.list, "Size", IntPoint(12240, 15840));
    // The length is passed because the literal begins with a NUL byte; taken as a C string it
    // would be empty.
    MSerializeHelper::addBuffer(keyed.list, "Buffer", QByteArray("\0\1\2zip", 6));
    MSerializeHelper::addDateTime(keyed.list, "When", when);
    // An invalid time is a value too: the datum is stored and found again, and it is the time
    // inside it that is invalid.
    MSerializeHelper::addDateTime(keyed.list, "Never", QDateTime());
    MSerializeHelper::addBool(keyed.list, "Bool", true);
    // The two flags are whether to copy the object and whether the datum owns it. Here the datum
    // takes the new item itself and deletes it with the list.
    MSerializeHelper::addObject(keyed.list, "Object", new KeyedTestItem(42), false, true);

    KeyedList loaded;
    loadAll(loaded.list, stored(keyed.list));
    EXPECT_EQ(loaded.list.count(), keyed.list.count());

    int i = 0;
    CString s;
    IntRect rect;
    IntPoint size;
    QByteArray buffer;
    QDateTime dateTime;
    bool flag = false;
    ASSERT_TRUE(MSerializeHelper::getInt(loaded.list, "Int", i));
    EXPECT_EQ(i, -7);
    ASSERT_TRUE(MSerializeHelper::getString(loaded.list, "String", s));
    EXPECT_EQ(s, "x \xCF\x80 y");
    ASSERT_TRUE(MSerializeHelper::getRect(loaded.list, "Rect", rect));
    EXPECT_EQ(rect, IntRect(-1, -2, 30, 40));
    ASSERT_TRUE(MSerializeHelper::getSize(loaded.list, "Size", size));
    EXPECT_EQ(size, IntPoint(12240, 15840));
    ASSERT_TRUE(MSerializeHelper::getBuffer(loaded.list, "Buffer", buffer, false));
    EXPECT_EQ(buffer, QByteArray("\0\1\2zip", 6));
    ASSERT_TRUE(MSerializeHelper::getDateTime(loaded.list, "When", dateTime));
    EXPECT_EQ(dateTime, when);
    // dateTime still holds the valid time from the read before, so finding it invalid shows that
    // the getter wrote to it.
    ASSERT_TRUE(MSerializeHelper::getDateTime(loaded.list, "Never", dateTime));
    EXPECT_FALSE(dateTime.isValid());
    ASSERT_TRUE(MSerializeHelper::getBool(loaded.list, "Bool", flag));
    EXPECT_TRUE(flag);
    // With false the datum keeps its object and a copy comes back, which the unique_ptr deletes.
    // The dynamic_cast below then shows that the class survived the trip, not just the bytes.
    std::unique_ptr<CObject> object = MSerializeHelper::getObject(loaded.list, "Object", false);
    auto* item = dynamic_cast<KeyedTestItem*>(object.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->value(), 42);
}

// The value takes eight bytes: the low four are all ones and the high four zero. Read as a 64-bit
// integer that is 4294967295, not -1, so widening a signed 32-bit -1 would write the wrong high
// half.
TEST_F(MSerializeHelperTest, InvalidDateTimeIsStoredAsAllOnes32)
{
    KeyedList keyed;
    MSerializeHelper::addDateTime(keyed.list, "Due", QDateTime());
    const QByteArray bytes = stored(keyed.list);
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("ffffffff00000000")));

    KeyedList loaded;
    loadAll(loaded.list, bytes);
    // Starts from a valid time, because a default QDateTime is already invalid and would pass the
    // last check even if nothing were read.
    QDateTime dateTime = QDateTime::currentDateTime();
    ASSERT_TRUE(MSerializeHelper::getDateTime(loaded.list, "Due", dateTime));
    EXPECT_FALSE(dateTime.isValid());
}

// Keys may repeat and are compared with regard to case. A getter passes over data of the right key
// but the wrong type: "Count" as an int skips the string "seven" and gives 3, the first int, and
// not 4.
TEST_F(MSerializeHelperTest, ReadsFirstDatumOfTheAskedType)
{
    KeyedList keyed;
    MSerializeHelper::addString(keyed.list, "Count", "seven");
    MSerializeHelper::addInt(keyed.list, "Count", 3);
    MSerializeHelper::addInt(keyed.list, "Count", 4);
    MSerializeHelper::addInt(keyed.list, "count", 9);
    MSerializeHelper::addString(keyed.list, "Name", "Ann");

    int value = -1;
    EXPECT_TRUE(MSerializeHelper::getInt(keyed.list, "Count", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(MSerializeHelper::getInt(keyed.list, "count", value));
    EXPECT_EQ(value, 9);

    // A value no datum holds. It must still be there after the three failed reads, since callers
    // rely on a failed getter leaving their default alone.
    value = -1;
    EXPECT_FALSE(MSerializeHelper::getInt(keyed.list, "Name", value));
    EXPECT_FALSE(MSerializeHelper::getInt(keyed.list, "COUNT", value));
    EXPECT_FALSE(MSerializeHelper::getInt(keyed.list, "Missing", value));
    EXPECT_EQ(value, -1);

    bool flag = true;
    EXPECT_FALSE(MSerializeHelper::getBool(keyed.list, "Count", flag));
    EXPECT_TRUE(flag);
    CString text;
    EXPECT_TRUE(MSerializeHelper::getString(keyed.list, "Count", text));
    EXPECT_EQ(text, "seven");
    // Asking to take the object makes no difference when no datum of that key holds one: the
    // result is null and the five data stay in the list.
    EXPECT_EQ(MSerializeHelper::getObject(keyed.list, "Count", true), nullptr);
    EXPECT_EQ(keyed.list.count(), 5);
}

// A value of an unknown type is expected to begin with its length as a 64-bit integer. That is
// what lets an older reader step over it, so a new type must be stored in this form.
TEST_F(MSerializeHelperTest, SkipsDataOfUnknownTypes)
{
    // The codes lie below, between and above the known ones, with zero and a negative among them,
    // so the skipping cannot rest on a simple range check.
    for (const int32_t type : {12099, 0, 12013, -5}) {
        SCOPED_TRACE(type);
        const QByteArray bytes = storeToBytes([type](CArchive& ar) {
            writeListHeader(ar, 3);
            writeDatumHeader(ar, Data::TypeInt, "Before");
            ar.writeInt(1);
            writeDatumHeader(ar, type, "Future");
            // Length 3 and then three bytes. If the reader skipped a byte too many or too few, the
            // header of "After" would be misread and its value 2 would not be found.
            ar.writeInt64(3);
            ar.writeBytes("abc", 3);
            writeDatumHeader(ar, Data::TypeInt, "After");
            ar.writeInt(2);
        });
        KeyedList loaded;
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::Load);
        EXPECT_TRUE(MSerializeHelper::load(loaded.list, ar));
        EXPECT_EQ(ar.bytesLeft(), 0);
        // A type no reader knows is skipped by its length: nothing is lost.
        EXPECT_EQ(ar.unreadableRecords(), 0);
        // The header announced three data, yet two are kept: the skipped one leaves no placeholder
        // in the list.
        ASSERT_EQ(loaded.list.count(), 2);
        int before = 0;
        int after = 0;
        EXPECT_TRUE(MSerializeHelper::getInt(loaded.list, "Before", before));
        EXPECT_TRUE(MSerializeHelper::getInt(loaded.list, "After", after));
        EXPECT_EQ(before, 1);
        EXPECT_EQ(after, 2);
    }
}

// A list or datum of an unknown version cannot be read: a list comes back
// empty and false, a datum is dropped and what follows it is read out of
// step, and each loss is noted on the archive for whoever loads the whole
// file.
TEST_F(MSerializeHelperTest, UnknownVersionsAreNotedOnTheArchive)
{
    // Builds a list of three ints in which the version of the list and that of the second datum
    // can be chosen.
    const auto list = [](int32_t listVersion, int32_t secondDatumVersion) {
        return storeToBytes([=](CArchive& ar) {
            ar.writeInt(listVersion);
            ar.writeInt(3);
            writeDatumHeader(ar, Data::TypeInt, "First");
            ar.writeInt(1);
            // The second header is written out by hand because writeDatumHeader fixes the version
            // at 1.
            ar.writeInt(secondDatumVersion);
            ar.writeInt(Data::TypeInt);
            ar.writeString("Second");
            ar.writeInt(2);
            writeDatumHeader(ar, Data::TypeInt, "Third");
            ar.writeInt(3);
        });
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
        int count;
        // How many losses the archive has noted. The last case notes two: the second datum is
        // refused for its version 2, and the reader then takes that datum's type code, 12001, for
        // the version of the third. A refused datum has no known length, so the reader cannot get
        // back in step.
        int unreadable;
    } cases[] = {
        {"all known", list(1, 1), true, 3, 0},
        {"list of version 2", list(2, 1), false, 0, 1},
        {"list of version 0", list(0, 1), false, 0, 1},
        // The third datum is looked for at the second's type code.
        {"second datum of version 2", list(1, 2), true, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedList keyed;
        // Something to be removed. When the list's version is refused the expected count is 0, so
        // the old datum must be gone even though load returns false.
        MSerializeHelper::addInt(keyed.list, "Old", 1);
        QByteArray bytes = c.bytes;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_EQ(MSerializeHelper::load(keyed.list, ar), c.read);
        EXPECT_EQ(keyed.list.count(), c.count);
        EXPECT_EQ(ar.unreadableRecords(), c.unreadable);
    }
}

// These four types have no add call in these tests, so their bytes are written by hand. Storing
// the loaded list again and comparing the bytes covers the writing side of the same types.
TEST_F(MSerializeHelperTest, ReadsTypesTheSystemDoesNotAdd)
{
    const QByteArray bytes = storeToBytes([](CArchive& ar) {
        writeListHeader(ar, 4);
        writeDatumHeader(ar, Data::TypeDouble, "D");
        ar.writeDouble(2.5);
        writeDatumHeader(ar, Data::TypeLongLong, "LL");
        // Too large for 32 bits, so a value cut short on the way would show.
        ar.writeInt64(-5000000000LL);
        writeDatumHeader(ar, Data::TypeLong, "L");
        ar.writeLong(-9);
        writeDatumHeader(ar, Data::TypePoint, "P");
        ar.writeIntPoint(IntPoint(3, -4));
    });
    KeyedList loaded;
    loadAll(loaded.list, bytes);
    ASSERT_EQ(loaded.list.count(), 4);

    EXPECT_EQ(loaded.at(0)->type(), Data::TypeDouble);
    // The pointer is asserted before it is read, so a datum holding its value as another C++ type
    // fails the test here instead of crashing it on the next line.
    ASSERT_NE(loaded.at(0)->valueAs<double>(), nullptr);
    EXPECT_EQ(*loaded.at(0)->valueAs<double>(), 2.5);
    EXPECT_EQ(loaded.at(1)->type(), Data::TypeLongLong);
    ASSERT_NE(loaded.at(1)->valueAs<int64_t>(), nullptr);
    EXPECT_EQ(*loaded.at(1)->valueAs<int64_t>(), -5000000000LL);
    EXPECT_EQ(loaded.at(2)->type(), Data::TypeLong);
    ASSERT_NE(loaded.at(2)->valueAs<int32_t>(), nullptr);
    EXPECT_EQ(*loaded.at(2)->valueAs<int32_t>(), -9);
    EXPECT_EQ(loaded.at(3)->type(), Data::TypePoint);
    ASSERT_NE(loaded.at(3)->valueAs<IntPoint>(), nullptr);
    EXPECT_EQ(*loaded.at(3)->valueAs<IntPoint>(), IntPoint(3, -4));
    EXPECT_EQ(loaded.at(3)->key(), "P");

    // Stored again, they come back the same.
    EXPECT_EQ(stored(loaded.list).toHex(' '), bytes.toHex(' '));
}

TEST_F(MSerializeHelperTest, ObjectDatumKeepsItsListInAnArchiveOfItsOwn)
{
    // Counts are compared with the number at the start and not with zero, so items alive elsewhere
    // do not matter.
    const int liveBefore = KeyedTestItem::live;
    QByteArray bytes;
    {
        // The items and the list are locals, so they are added with both flags false: the datum
        // neither copies nor owns them, and the destructor of keyed must leave them alone.
        KeyedTestItem first(11);
        KeyedTestItem second(12);
        CObList items;
        items.addTail(&first);
        items.addTail(&second);
        KeyedList keyed;
        MSerializeHelper::addObject(keyed.list, "Items", &items, false, false);

        // The outer archive writes `first` before the list: the nested
        // archive must still write it in full rather than refer to it.
        bytes = storeToBytes([&](CArchive& ar) {
            ar.writeObject(&first);
            EXPECT_TRUE(MSerializeHelper::store(keyed.list, ar));
        });
    }
    EXPECT_EQ(KeyedTestItem::live, liveBefore);
    // The nested archive opens with the int 1. Then come ffff, which marks a class named for the
    // first time, a schema of 0, the name's length 7 and the name.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("01000000ffff00000700") + "CObList"));

    CArchive ar(&bytes, CArchive::Load);
    // Must be read before the keyed list, because it was written before it in the same archive.
    std::unique_ptr<CObject> outerFirst(ar.readObject());
    {
        KeyedList loaded;
        ASSERT_TRUE(MSerializeHelper::load(loaded.list, ar));
        EXPECT_EQ(ar.bytesLeft(), 0);
        // Three items are new: the outer one and the two in the nested list. Had the nested
        // archive referred to the outer item, there would be two.
        EXPECT_EQ(KeyedTestItem::live, liveBefore + 3);

        const CObject* held = loaded.at(0)->object();
        const auto* list = dynamic_cast<const CObList*>(held);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 2);
        std::vector<int32_t> values;
        // getNextValue returns the element and moves position on, so the loop header has no step
        // of its own; position is null after the last element.
        for (POSITION position = list->getHeadPosition(); position;) {
            auto* item = static_cast<KeyedTestItem*>(list->getNextValue(position));
            EXPECT_NE(item, outerFirst.get());
            values.push_back(item->value());
        }
        EXPECT_EQ(values, (std::vector<int32_t>{11, 12}));
    }
    // The datum owned the list and its elements.
    EXPECT_EQ(KeyedTestItem::live, liveBefore + 1);
}

// The last argument of getObject says whether to take the object. Taking hands over the datum's
// own pointer, but only if the datum owns it; in the other cases the caller gets a copy. Either
// way the caller owns the result, so the live count must come back to its start when the block
// ends.
TEST_F(MSerializeHelperTest, GetObjectCopiesOrHandsOver)
{
    const int liveBefore = KeyedTestItem::live;
    {
        KeyedTestItem kept(8);
        KeyedList keyed;
        auto* owned = new KeyedTestItem(5);
        MSerializeHelper::addObject(keyed.list, "Owned", owned, false, true);
        MSerializeHelper::addObject(keyed.list, "Borrowed", &kept, false, false);
        MSerializeHelper::addObject(keyed.list, "Copied", &kept, true, false);
        // With the copy flag set the copy is made when the object is added, so the datum no longer
        // depends on kept.
        EXPECT_NE(keyed.at(2)->object(), &kept);

        std::unique_ptr<CObject> copy1 = MSerializeHelper::getObject(keyed.list, "Owned", false);
        std::unique_ptr<CObject> copy2 = MSerializeHelper::getObject(keyed.list, "Owned", false);
        ASSERT_NE(copy1, nullptr);
        ASSERT_NE(copy2, nullptr);
        EXPECT_NE(copy1.get(), owned);
        EXPECT_NE(copy2.get(), copy1.get());
        EXPECT_EQ(static_cast<KeyedTestItem*>(copy2.get())->value(), 5);

        std::unique_ptr<CObject> taken = MSerializeHelper::getObject(keyed.list, "Owned", true);
        EXPECT_EQ(taken.get(), owned);
        // Taking empties the datum and clears its key, so a second request for "Owned" finds
        // nothing, whether it asks to take or to copy.
        EXPECT_EQ(MSerializeHelper::getObject(keyed.list, "Owned", true), nullptr);
        EXPECT_EQ(MSerializeHelper::getObject(keyed.list, "Owned", false), nullptr);
        EXPECT_TRUE(keyed.at(0)->isEmpty());
        EXPECT_TRUE(keyed.at(0)->key().isEmpty());
        // The emptied datum stays in the list as a blank entry. Indexes of the other data do not
        // shift, and count() still includes it.
        EXPECT_EQ(keyed.list.count(), 3);

        // An object the datum does not own stays with its owner.
        std::unique_ptr<CObject> borrowed = MSerializeHelper::getObject(keyed.list, "Borrowed", true);
        ASSERT_NE(borrowed, nullptr);
        EXPECT_NE(borrowed.get(), &kept);
        EXPECT_EQ(keyed.at(1)->object(), &kept);
    }
    EXPECT_EQ(KeyedTestItem::live, liveBefore);
}

// Buffers follow the rule for objects: false copies and leaves the datum as it was, true hands
// over the very array the datum holds and empties it.
TEST_F(MSerializeHelperTest, GetBufferCopiesOrHandsOver)
{
    KeyedList keyed;
    auto* given = new QByteArray("abc");
    // With a pointer and false the datum keeps the given array itself, as the pointer comparison
    // below shows. It is on the heap because whoever takes it later deletes it.
    MSerializeHelper::addBuffer(keyed.list, "Given", given, false);
    MSerializeHelper::addBuffer(keyed.list, "Copied", QByteArray("xyz"));
    EXPECT_EQ(keyed.at(0)->buffer(), given);

    std::unique_ptr<QByteArray> copy = MSerializeHelper::getBuffer(keyed.list, "Given", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), given);
    EXPECT_EQ(*copy, "abc");
    std::unique_ptr<QByteArray> taken = MSerializeHelper::getBuffer(keyed.list, "Given", true);
    EXPECT_EQ(taken.get(), given);
    EXPECT_EQ(MSerializeHelper::getBuffer(keyed.list, "Given", true), nullptr);

    QByteArray out("unchanged");
    // The form with an out parameter reports a missing buffer by returning false and leaves the
    // array as it was.
    EXPECT_FALSE(MSerializeHelper::getBuffer(keyed.list, "Given", out, false));
    EXPECT_EQ(out, "unchanged");
    // Taking through the out parameter empties this datum as well. Both entries are now blank,
    // which the stored bytes below depend on: the list still has two entries but is written with a
    // count of 0.
    EXPECT_TRUE(MSerializeHelper::getBuffer(keyed.list, "Copied", out, true));
    EXPECT_EQ(out, "xyz");
    EXPECT_EQ(keyed.list.count(), 2);

    // Emptied data write nothing, and the count says so.
    EXPECT_EQ(stored(keyed.list).toHex(), QByteArray("0100000000000000"));
}

// Load clears the list before filling it. The live count returning to its start shows that the old
// data were deleted with their objects, and not merely unlinked.
TEST_F(MSerializeHelperTest, LoadingReplacesExistingData)
{
    const int liveBefore = KeyedTestItem::live;
    KeyedList source;
    MSerializeHelper::addInt(source.list, "New", 1);
    const QByteArray bytes = stored(source.list);

    KeyedList keyed;
    MSerializeHelper::addObject(keyed.list, "Old", new KeyedTestItem(3), false, true);
    MSerializeHelper::addInt(keyed.list, "OldInt", 2);
    loadAll(keyed.list, bytes);
    EXPECT_EQ(KeyedTestItem::live, liveBefore);
    ASSERT_EQ(keyed.list.count(), 1);
    EXPECT_EQ(keyed.at(0)->key(), "New");

    // A list of an unknown version leaves the list empty.
    QByteArray future = storeToBytes([](CArchive& ar) { writeListHeader(ar, 0); });
    // Changes the version from 1 to 2. The integer is little-endian, so its low byte comes first.
    future[0] = 2;
    CArchive ar(&future, CArchive::Load);
    EXPECT_FALSE(MSerializeHelper::load(keyed.list, ar));
    EXPECT_TRUE(keyed.list.isEmpty());
}

// Store on a loading archive and load on a storing one both return false before touching anything:
// the read position stays at 0, the list keeps its datum and neither array changes. Load must
// therefore check the mode before it clears the list.
TEST_F(MSerializeHelperTest, WrongArchiveModeDoesNothing)
{
    KeyedList keyed;
    MSerializeHelper::addInt(keyed.list, "Kept", 1);

    QByteArray bytes = stored(keyed.list);
    const QByteArray original = bytes;
    CArchive loading(&bytes, CArchive::Load);
    EXPECT_FALSE(MSerializeHelper::store(keyed.list, loading));
    EXPECT_EQ(loading.position(), 0);

    QByteArray empty;
    CArchive storing(&empty, CArchive::Store);
    EXPECT_FALSE(MSerializeHelper::load(keyed.list, storing));
    EXPECT_EQ(keyed.list.count(), 1);
    // The function that reads a single datum refuses a storing archive too, by returning null.
    EXPECT_EQ(loadSerializableDatum(storing), nullptr);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(bytes, original);
}

TEST_F(MSerializeHelperTest, DamagedInputIsRefusedAndReleased)
{
    // A well-formed object datum, used in the last case. It loads fully and brings an item to life
    // before the datum behind it fails, so that case shows whether data already read are released.
    const QByteArray validItemDatum = storeToBytes([](CArchive& ar) {
        writeDatumHeader(ar, Data::TypeObject, "Item");
        QByteArray nested;
        {
            CArchive inner(&nested, CArchive::Store);
            inner.writeInt(1);
            KeyedTestItem item(1);
            inner.writeObject(&item);
            // The inner archive is closed before the size is taken, so that everything written to
            // it has reached the array.
            inner.close();
        }
        ar.writeInt64(nested.size());
        ar.writeBytes(nested.constData(), nested.size());
    });
    // Joins a header to ready-made data. The count is independent of the data, so it can promise
    // more than there is.
    const auto list = [](int32_t count, const QByteArray& data) {
        return storeToBytes([count](CArchive& ar) { writeListHeader(ar, count); }) + data;
    };
    // Writes a correct header under the key "k" and leaves the value to the callback, which
    // confines the damage to the value.
    const auto datum = [](int32_t type, const std::function<void(CArchive&)>& value) {
        return storeToBytes([&](CArchive& ar) {
            writeDatumHeader(ar, type, "k");
            value(ar);
        });
    };

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"negative count", list(-1, QByteArray(32, '\0'))},
        {"count beyond the data", list(1000, datum(Data::TypeInt, [](CArchive& ar) { ar.writeInt(1); }))},
        {"skip beyond the data", list(1, datum(12099, [](CArchive& ar) {
                                          // Claims 100 bytes where 3 follow.
                                          ar.writeInt64(100);
                                          ar.writeBytes("abc", 3);
                                      }))},
        {"negative skip", list(1, datum(12099, [](CArchive& ar) {
                                   // The most negative 64-bit number has no positive counterpart,
                                   // so a bounds check that negated it would overflow. It has to
                                   // be refused by its sign.
                                   ar.writeInt64(INT64_MIN);
                                   ar.writeBytes("abc", 3);
                               }))},
        {"object beyond the data", list(1, datum(Data::TypeObject, [](CArchive& ar) {
                                            // Claims 64 bytes where the four of a single int
                                            // follow.
                                            ar.writeInt64(64);
                                            ar.writeInt(1);
                                        }))},
        {"unknown class in object", list(1, datum(Data::TypeObject, [](CArchive& ar) {
                                             // The length is right and the nested archive well
                                             // formed: the int 1, a new class with schema 1 and a
                                             // name of 3 letters. What fails is looking up the
                                             // class "Zzz".
                                             const QByteArray nested =
                                                 QByteArray::fromHex("01000000ffff01000300") + "Zzz";
                                             ar.writeInt64(nested.size());
                                             ar.writeBytes(nested.constData(), nested.size());
                                         }))},
        {"truncated value", list(1, datum(Data::TypeInt, [](CArchive& ar) { ar.writeWord(5); }))},
        {"after an object", list(2, validItemDatum + datum(Data::TypeRect, [](CArchive& ar) { ar.writeInt(1); }))},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const int liveBefore = KeyedTestItem::live;
        KeyedList keyed;
        MSerializeHelper::addInt(keyed.list, "Old", 1);
        QByteArray bytes = row.bytes;
        CArchive ar(&bytes, CArchive::Load);
        // Unlike a list of an unknown version, which makes load return false, damage of this kind
        // ends the load with an exception.
        EXPECT_THROW(MSerializeHelper::load(keyed.list, ar), MArchiveException);
        // Holds for the old datum and for those read before the failure: a caller that catches the
        // exception finds an empty list, not half of a new one.
        EXPECT_TRUE(keyed.list.isEmpty());
        EXPECT_EQ(KeyedTestItem::live, liveBefore);
    }
}

// Keeps a copy of each event in the order reported, so the test can examine them after the archive
// is gone.
class RecordingTracer : public MArchiveTracer
{
public:
    void archiveEvent(const MArchiveEvent& event) override { events.push_back(event); }
    std::vector<MArchiveEvent> events;
};

TEST_F(MSerializeHelperTest, TracesDataAndNestedArchives)
{
    KeyedList keyed;
    MSerializeHelper::addInt(keyed.list, "n", 3);
    MSerializeHelper::addObject(keyed.list, "obj", new KeyedTestItem(9), false, true);
    QByteArray bytes = stored(keyed.list);
    // Finds where the item's class is named: ffff for a new class, schema 1, then the name's
    // length 0f, which is 15.
    const qsizetype classTag = bytes.indexOf(QByteArray::fromHex("ffff01000f00") + "CountedTestItem");
    ASSERT_GT(classTag, 0);

    // Declared outside the block so that it outlives the archive, which holds a pointer to it.
    RecordingTracer tracer;
    KeyedList loaded;
    {
        CArchive ar(&bytes, CArchive::Load);
        // Has to be set before load, because the event for the list itself is the first one
        // expected.
        ar.setTracer(&tracer);
        ASSERT_TRUE(MSerializeHelper::load(loaded.list, ar));
    }

    std::vector<MArchiveEvent::Kind> kinds;
    for (const MArchiveEvent& event : tracer.events)
        kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<MArchiveEvent::Kind>{MArchiveEvent::KeyedList, MArchiveEvent::Datum,
                                                        MArchiveEvent::Datum, MArchiveEvent::NestedBegin,
                                                        MArchiveEvent::NewClass, MArchiveEvent::NewObject,
                                                        MArchiveEvent::NestedEnd}));
    // An assertion, since the lines below index up to 6 and would run past the end if an event
    // were missing.
    ASSERT_EQ(tracer.events.size(), 7u);
    // For the list the value is its number of data.
    EXPECT_EQ(tracer.events[0].value, 2);
    EXPECT_EQ(tracer.events[1].name, "n");
    EXPECT_EQ(tracer.events[1].detail, "INT");
    // The offset is where the datum starts: behind the list's version and count, 4 + 4 bytes.
    EXPECT_EQ(tracer.events[1].offset, 8);
    EXPECT_EQ(tracer.events[2].name, "obj");
    EXPECT_EQ(tracer.events[2].detail, "OBJECT");
    // The nested archive holds the int 1, the class tag and the item's int.
    EXPECT_EQ(tracer.events[3].value, 4 + 6 + 15 + 4);
    EXPECT_EQ(tracer.events[4].name, "CountedTestItem");
    // Offsets reported inside the nested archive count from the start of the outer bytes, so they
    // can be looked up in the whole file.
    EXPECT_EQ(tracer.events[4].offset, classTag);
    // The object datum is the last one, so its nested archive ends where the bytes end.
    EXPECT_EQ(tracer.events[6].offset, bytes.size());
}

// A code without a name keeps its number in the text, negative ones too, so a trace still tells
// which code was met.
TEST(MSerializableDataTest, NamesTypes)
{
    const struct {
        int32_t type;
        const char* name;
    } cases[] = {
        {Data::TypeInt, "INT"},         {Data::TypeString, "STRING"},     {Data::TypeDouble, "DOUBLE"},
        {Data::TypeRect, "RECT"},       {Data::TypeSize, "SIZE"},         {Data::TypeBuffer, "BUFFER"},
        {Data::TypeObject, "OBJECT"},   {Data::TypeDateTime, "DATETIME"}, {Data::TypeLongLong, "LONG LONG"},
        {Data::TypeLong, "LONG"},       {Data::TypePoint, "POINT"},       {Data::TypeBool, "BOOL"},
        {0, "Unknown (0)"},             {12099, "Unknown (12099)"},       {-3, "Unknown (-3)"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Data::typeName(row.type), row.name) << row.type;
}

// Detaching drops the value without deleting it and clears the key. The ownership flag stays set,
// but there is no longer a value for the destructor to delete, so the item outlives the datum and
// the test has to delete it.
TEST(MSerializableDataTest, DetachForgetsTheValue)
{
    const int liveBefore = KeyedTestItem::live;
    KeyedTestItem* item = nullptr;
    {
        item = new KeyedTestItem(1);
        Data datum(Data::TypeObject, "Item", static_cast<CObject*>(item), true);
        datum.detach();
        EXPECT_TRUE(datum.isEmpty());
        EXPECT_TRUE(datum.key().isEmpty());
        EXPECT_TRUE(datum.ownsValue());
        EXPECT_EQ(datum.object(), nullptr);
    }
    EXPECT_EQ(KeyedTestItem::live, liveBefore + 1);
    delete item;
}

} // namespace

// A record's list is readable when it holds its required keys with their
// types; a key one byte from one of its keys, or one of its keys with
// another type, is damage; other keys are a newer version's and pass.
TEST_F(MSerializeHelperTest, RecordKeysTellDamageFromNewerFields)
{
    // A record key is a name, a type and whether it is required.
    const MSerializeHelper::RecordKey keys[] = {
        {"startNum", Data::TypeInt, true},
        {"title", Data::TypeString, true},
        {"options", Data::TypeBuffer, false},
    };
    // Each list holds "startNum", "title" unless left out, and one datum more.
    struct Case
    {
        const char* name;
        bool withTitle;
        // Null together with TypeNone means that no datum is added.
        const char* extraKey;
        Data::Type extraType;
        bool readable;
    };
    const Case cases[] = {
        {"required keys", true, nullptr, Data::TypeNone, true},
        {"with the optional key", true, "options", Data::TypeBuffer, true},
        {"with a newer key", true, "lineHeight", Data::TypeInt, true},
        {"with a key two bytes from one", true, "startNix", Data::TypeInt, true},
        {"with a longer key", true, "startNums", Data::TypeInt, true},
        {"a required key missing", false, nullptr, Data::TypeNone, false},
        {"a required key one byte off", false, "titlx", Data::TypeString, false},
        {"the optional key one byte off", true, "optionz", Data::TypeBuffer, false},
        {"the optional key of another type", true, "options", Data::TypeInt, false},
        {"a required key also of another type", true, "title", Data::TypeInt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedList list;
        MSerializeHelper::addInt(list.list, "startNum", 1);
        if (c.withTitle)
            MSerializeHelper::addString(list.list, "title", "Quiz");
        // Picks the add function that gives the datum the type of the case. TypeNone matches no
        // branch, so the null key is not passed on.
        if (c.extraType == Data::TypeInt)
            MSerializeHelper::addInt(list.list, c.extraKey, 3);
        else if (c.extraType == Data::TypeString)
            MSerializeHelper::addString(list.list, c.extraKey, "Quiz");
        else if (c.extraType == Data::TypeBuffer)
            MSerializeHelper::addBuffer(list.list, c.extraKey, QByteArray("x"));
        // The archive is empty because the keys are checked on the list in memory; it is there to
        // receive the note of a loss.
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_EQ(MSerializeHelper::checkRecordKeys(list.list, keys, ar), c.readable);
        // A refused list counts as one loss however many faults it has. With "titlx" in place of
        // "title" a required key is missing and another is one byte off, yet the count is 1.
        EXPECT_EQ(ar.unreadableRecords(), c.readable ? 0 : 1);
    }
}

// loadRecord holds each datum to the record's keys as it reads it, also one
// of a type this version does not know, which is skipped by its length and
// never reaches the list: under one of the record's keys, or one byte from
// one, it is a field lost; under a key of its own it is a newer version's
// and is passed over. A key of the record whose type makes the value run
// past the data is noted before the exception that ends the load.
TEST_F(MSerializeHelperTest, LoadedRecordsHoldEveryDatumReadToTheirKeys)
{
    // Here startNum is optional, so leaving it out is no fault and a refusal must come from the
    // datum that was skipped.
    const MSerializeHelper::RecordKey keys[] = {
        {"startNum", Data::TypeInt, false},
        {"items", Data::TypeBuffer, true},
    };
    // One bit from the INT type code; no type has that code.
    constexpr int32_t kUnknownType = Data::TypeInt ^ 0x10;
    // The datum of the case, its value in the form a reader skips, then the
    // record's buffer.
    const auto list = [](const char* key, int32_t type) {
        return storeToBytes([&](CArchive& ar) {
            writeListHeader(ar, 2);
            writeDatumHeader(ar, type, key);
            // Length 4 and then a four-byte int, the form in which unknown types are stepped over.
            // Without the length the reader could not find the "items" datum behind it.
            ar.writeInt64(4);
            ar.writeInt(7);
            writeDatumHeader(ar, Data::TypeBuffer, "items");
            ar.writeInt64(3);
            ar.writeBytes("abc", 3);
        });
    };
    const struct {
        const char* name;
        const char* key;
        int32_t type;
        bool readable;
    } cases[] = {
        {"a key of its own", "lineHeight", kUnknownType, true},
        {"a key one byte longer than one", "startNums", kUnknownType, true},
        {"an optional key", "startNum", kUnknownType, false},
        {"a key one byte from one", "startNux", kUnknownType, false},
        {"the required key, also there as itself", "items", kUnknownType, false},
        {"an optional key with type code 0", "startNum", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedList loaded;
        QByteArray bytes = list(c.key, c.type);
        CArchive ar(&bytes, CArchive::Load);
        // The result is false for a lost field, but the load still runs to the end: the checks
        // below find all bytes read and "items" in the list in the refused cases too.
        EXPECT_EQ(MSerializeHelper::loadRecord(loaded.list, keys, ar), c.readable);
        EXPECT_EQ(ar.unreadableRecords(), c.readable ? 0 : 1);
        // The datum after the skipped one is read, and only that one is kept.
        EXPECT_EQ(ar.bytesLeft(), 0);
        ASSERT_EQ(loaded.list.count(), 1);
        EXPECT_EQ(loaded.at(0)->key(), CString("items"));
    }

    // The record's buffer stored as a RECT, whose 16 bytes run past the 11
    // of the buffer's value.
    QByteArray retyped = storeToBytes([](CArchive& ar) {
        writeListHeader(ar, 1);
        writeDatumHeader(ar, Data::TypeRect, "items");
        ar.writeInt64(3);
        ar.writeBytes("abc", 3);
    });
    KeyedList loaded;
    CArchive ar(&retyped, CArchive::Load);
    EXPECT_THROW(MSerializeHelper::loadRecord(loaded.list, keys, ar), MArchiveException);
    // The archive remains usable after the exception, and the loss is counted once, not again for
    // the exception.
    EXPECT_EQ(ar.unreadableRecords(), 1);
}

// A record's keys are compared as they are stored. A letter damaged to a
// byte of 0x80 or more is not UTF-8, and reading repairs the key into a
// longer one; a letter damaged to NUL cuts it short. Either was one byte from
// the key it damaged, and is refused as such, of a known type or of one this
// version does not know. A key of its own that is not UTF-8 is a newer
// version's and is passed over. The datum keeps the key as read.
TEST_F(MSerializeHelperTest, RecordKeysAreComparedAsStored)
{
    const MSerializeHelper::RecordKey keys[] = {
        {"startNum", Data::TypeInt, false},
        {"items", Data::TypeBuffer, true},
    };
    // 12001 with one bit flipped is 12017.
    constexpr int32_t kUnknownType = Data::TypeInt ^ 0x10;
    const struct {
        const char* name;
        // A byte array with its own length, since one key contains a NUL and several are not valid
        // UTF-8. For example, "a" is 0x61, and with its high bit set it becomes 0xE1.
        QByteArray key;
        int32_t type;
        bool readable;
    } cases[] = {
        {"the key", "startNum", Data::TypeInt, true},
        {"a letter's high bit set", "st\xE1rtNum", Data::TypeInt, false},
        {"the first letter's high bit set", "\xF3tartNum", Data::TypeInt, false},
        {"the last letter's high bit set", "startNu\xED", Data::TypeInt, false},
        {"a letter's high bit set, of an unknown type", "star\xF4Num", kUnknownType, false},
        {"a letter damaged to NUL", QByteArray("sta\0tNum", 8), Data::TypeInt, false},
        {"the required key's high bit set", "ite\xEDs", Data::TypeInt, false},
        {"a key of its own, not UTF-8", "lineH\xE9ight", Data::TypeInt, true},
        {"a key of its own, not UTF-8, of an unknown type", "caf\xE9Gap", kUnknownType, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = storeToBytes([&c](CArchive& ar) {
            writeListHeader(ar, 2);
            ar.writeInt(1);
            ar.writeInt(c.type);
            // The key is written as a length byte and raw bytes, not with writeString, so that the
            // NUL and the bytes above 0x7F reach the archive exactly as the case gives them.
            ar.writeByte(uint8_t(c.key.size()));
            ar.writeBytes(c.key.constData(), c.key.size());
            // An INT is stored without a length, while a value of an unknown type needs one. The
            // four bytes of the 7 that follow serve both.
            if (c.type == kUnknownType)
                ar.writeInt64(4);
            ar.writeInt(7);
            writeDatumHeader(ar, Data::TypeBuffer, "items");
            ar.writeInt64(3);
            ar.writeBytes("abc", 3);
        });
        KeyedList loaded;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_EQ(MSerializeHelper::loadRecord(loaded.list, keys, ar), c.readable);
        EXPECT_EQ(ar.unreadableRecords(), c.readable ? 0 : 1);
        EXPECT_EQ(ar.bytesLeft(), 0);
        const bool known = c.type == Data::TypeInt;
        // A datum of a known type is kept even when its key makes the record unreadable, so a
        // false result does not mean an empty list. One of an unknown type is skipped, which
        // leaves "items" alone.
        ASSERT_EQ(loaded.list.count(), known ? 2 : 1);
        if (known) {
            // The comparison with the record's keys uses the stored bytes, but the datum carries
            // the repaired text, the same that stringFromStored makes of those bytes.
            EXPECT_EQ(loaded.at(0)->key(), CArchive::stringFromStored(c.key));
        }
    }
}

// A list that ends its archive, as a document's own list ends the document:
// bytes after its last datum are data that a damaged count left unread, and
// refuse the list as a key that does not fit does.
TEST_F(MSerializeHelperTest, FinalRecordsEndTheirArchive)
{
    const MSerializeHelper::RecordKey keys[] = {
        {"startNum", Data::TypeInt, false},
        {"items", Data::TypeBuffer, true},
    };
    // The record's buffer, then an INT under the case's key.
    const struct {
        const char* name;
        // The count put in the header. Two data are written in each case, so a count of 1 leaves
        // the second unread: 4 + 4 bytes of version and type, 1 + 8 of key and 4 of value, 21
        // bytes in all.
        int32_t count;
        const char* key;
        // Raw bytes placed behind the last datum. Even a single zero byte is enough to refuse the
        // list.
        QByteArray after;
        bool readable;
    } cases[] = {
        {"the list alone", 2, "startNum", {}, true},
        {"its count one less", 1, "startNum", {}, false},
        {"a byte after it", 2, "startNum", QByteArray(1, '\0'), false},
        {"a key one byte off", 2, "startNux", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = storeToBytes([&c](CArchive& ar) {
            writeListHeader(ar, c.count);
            writeDatumHeader(ar, Data::TypeBuffer, "items");
            ar.writeInt64(3);
            ar.writeBytes("abc", 3);
            writeDatumHeader(ar, Data::TypeInt, c.key);
            ar.writeInt(7);
            ar.writeBytes(c.after.constData(), c.after.size());
        });
        KeyedList loaded;
        CArchive ar(&bytes, CArchive::Load);
        // Differs from loadRecord in also requiring the archive to be used up, so it suits a list
        // with nothing stored behind it and would refuse one in the middle of a file.
        EXPECT_EQ(MSerializeHelper::loadFinalRecord(loaded.list, keys, ar), c.readable);
        EXPECT_EQ(ar.unreadableRecords(), c.readable ? 0 : 1);
    }
}

namespace {

// The class record takes a factory function. This one makes nothing, because the test uses the
// class for writing and does not read it back.
CObject* makeNoHelperItem()
{
    return nullptr;
}

// A class that cannot be written.
const CRuntimeClass kUnwritableRecord("HelperTestUnwritable", "CObject", &makeNoHelperItem,
                                      CRuntimeClass::NotSerializable);

// An object whose class record says NotSerializable, which makes writing it throw. It gives the
// last test a failure in the middle of a nested archive.
class UnwritableTestItem : public CObject
{
public:
    const CRuntimeClass* runtimeClass() const override { return &kUnwritableRecord; }
};

} // namespace

// Over a byte array an object datum's archive is written in place behind its
// length: the bytes are those written through a device, where it is copied,
// and a datum that fails leaves nothing of itself in the array.
TEST_F(MSerializeHelperTest, ObjectDataWriteTheSameBytesOverAnArrayAndADevice)
{
    KeyedTestItem first(21);
    KeyedTestItem second(22);
    CObList items;
    items.addTail(&first);
    items.addTail(&second);
    // The first item appears twice, so the nested archive also has to refer back to an object it
    // has already written, and those references must come out the same over an array and over a
    // device.
    items.addTail(&first);
    KeyedList keyed;
    MSerializeHelper::addInt(keyed.list, "Before", 5);
    MSerializeHelper::addObject(keyed.list, "Items", &items, false, false);
    MSerializeHelper::addObject(keyed.list, "One", &second, false, false);
    MSerializeHelper::addString(keyed.list, "After", "end");

    QByteArray overArray;
    {
        CArchive ar(&overArray, CArchive::Store);
        // An object ahead of the list, so that the outer archive has written something before the
        // nested ones start at a position other than zero.
        ar.writeObject(&first);
        EXPECT_TRUE(MSerializeHelper::store(keyed.list, ar));
        // Closed before the arrays are compared, so that nothing is still held back in the
        // archive; the device run does the same.
        ar.close();
    }
    QByteArray overDevice;
    {
        QBuffer device(&overDevice);
        device.open(QIODevice::WriteOnly);
        CArchive ar(&device, CArchive::Store);
        ar.writeObject(&first);
        EXPECT_TRUE(MSerializeHelper::store(keyed.list, ar));
        ar.close();
    }
    EXPECT_EQ(overArray, overDevice);
    KeyedList loaded;
    CArchive reader(&overArray, CArchive::Load);
    // Reads in the order of writing: the lone object first, then the list.
    std::unique_ptr<CObject> outer(reader.readObject());
    ASSERT_TRUE(MSerializeHelper::load(loaded.list, reader));
    EXPECT_EQ(reader.bytesLeft(), 0);
    // Lets go of the pointers without deleting the items, which are locals; first is used again
    // below.
    items.removeAll();

    UnwritableTestItem unwritable;
    CObList failing;
    // The good item comes before the unwritable one, so part of the value has been written by the
    // time the exception is thrown, and it must be taken back.
    failing.addTail(&first);
    failing.addTail(&unwritable);
    KeyedList broken;
    MSerializeHelper::addObject(broken.list, "Failing", &failing, false, false);
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    // Written before the list to show that the rollback stops at the failed value. What remains is
    // 28 bytes: five ints make 20, the key's length byte 1 and "Failing" 7.
    ar.writeInt(7);
    EXPECT_THROW(MSerializeHelper::store(broken.list, ar), MArchiveInvalidSchema);
    // The int, the list's version and count, the datum's version, type and
    // key: nothing of its value.
    EXPECT_EQ(bytes.size(), qsizetype(5 * sizeof(int32_t) + 1 + qstrlen("Failing")));
    failing.removeAll();
}
