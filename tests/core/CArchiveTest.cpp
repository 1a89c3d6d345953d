/*
 * Pins down the byte format of CArchive and the exceptions it raises. Many tests store values
 * through storeToBytes, compare the bytes with a literal layout and load them again; storeOnDevice
 * does the storing through a QBuffer to show that both back ends agree. Damaged input goes through
 * expectRaises. Classes and objects share one numbering, counted from 1 in the order they enter
 * the archive's map, so reader and writer must make their entries in the same order.
 */
#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "support/ArchiveTestNode.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QBuffer>
#include <QTransform>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// Gives the tests access to the object map's counter, so that the map-full
// rule can be reached without a billion entries.
struct CArchiveTestAccess
{
    static void setMapCount(CArchive& ar, int32_t count) { ar.m_mapCount = count; }
};

namespace {

using Writer = std::function<void(CArchive&)>;


QByteArray storeOnDevice(const Writer& write)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    CArchive ar(&device, CArchive::Store);
    write(ar);
    // Closing comes before the buffer is read, so the result does not depend on whether the
    // archive holds bytes back until then.
    ar.close();
    return device.data();
}

// Expects `read` to raise exactly E, with E's message.
template <class E>
void expectRaises(QByteArray bytes, const std::function<void(CArchive&)>& read)
{
    // The bytes are taken by value because the archive needs a pointer to an array it may change;
    // callers can then pass temporaries.
    CArchive ar(&bytes, CArchive::Load);
    try {
        read(ar);
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        // A class derived from E would be caught here as well, so the message is compared to tell
        // the two apart. The handler for E must stand before the one for MException, which would
        // otherwise take every archive exception.
        EXPECT_STREQ(e.what(), E::sourceMessage());
    } catch (const MException& e) {
        ADD_FAILURE() << "other exception: " << e.what();
    }
}

CString repeated(char c, int n)
{
    CString s;
    for (int i = 0; i < n; ++i)
        s += c;
    return s;
}

} // namespace

TEST(CArchiveStrings, LengthFormsAtTheirBoundaries)
{
    struct Case { int length; QByteArray prefix; };
    // Up to 254 the length is one byte. From 255 on, FF is followed by a 16-bit length, and from
    // 65534 on by FF FF FF and a 32-bit one. 65534 cannot use the 16-bit form: it would be stored
    // as FF FE FF, which is the mark of the explicit empty string.
    const Case cases[] = {
        {0, bytesOf({0x00})},
        {254, bytesOf({0xFE})},
        {255, bytesOf({0xFF, 0xFF, 0x00})},
        {65533, bytesOf({0xFF, 0xFD, 0xFF})},
        {65534, bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text = repeated('x', c.length);
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_BYTES_EQ(bytes.left(c.prefix.size()), c.prefix);
        CArchive in(&bytes, CArchive::Load);
        EXPECT_EQ(in.readString(), text);
        EXPECT_EQ(in.bytesLeft(), 0);
    }
}

TEST(CArchiveStrings, ReadingSpecialForms)
{
    // FF FE FF: the explicit empty string.
    QByteArray empty = bytesOf({0xFF, 0xFE, 0xFF, 0x41});
    CArchive in(&empty, CArchive::Load);
    EXPECT_TRUE(in.readString().isEmpty());
    // The byte after the mark must still be there, which shows that the empty form takes exactly
    // three bytes.
    EXPECT_EQ(in.readByte(), 0x41);

    // A length beyond the input (including the 0x80000000 form) is damage,
    // refused before anything is allocated.
    expectRaises<MArchiveEndOfData>(bytesOf({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}),
                                    [](CArchive& ar) { ar.readString(); });
    expectRaises<MArchiveEndOfData>(bytesOf({0x05, 'a', 'b'}), [](CArchive& ar) { ar.readString(); });
}

TEST(CArchiveStrings, OlderWindows1252TextIsRepaired)
{
    // 0x93 and 0x94 are curly quotes in Windows-1252 but cannot start a character in UTF-8, so
    // this text is converted on reading.
    QByteArray stored = bytesOf({0x03, 0x93, 0x61, 0x94});
    CArchive in(&stored, CArchive::Load);
    // The literal is split around the a because it is a hex digit: written in one piece, the
    // escape \x9C would swallow it.
    EXPECT_EQ(in.readString(), CString("\xE2\x80\x9C" "a" "\xE2\x80\x9D"));

    // Text that is already valid UTF-8 must pass unchanged; converting C3 A9 as Windows-1252 would
    // turn one letter into two.
    QByteArray utf8 = storeToBytes([](CArchive& ar) { ar.writeString("caf\xC3\xA9"); });
    CArchive again(&utf8, CArchive::Load);
    EXPECT_EQ(again.readString(), CString("caf\xC3\xA9"));
}

TEST(CArchivePrimitives, LittleEndianLayoutAndBothBackEndsAgree)
{
    // The stream carries no type marks for these values, so the reads below must follow exactly
    // this order and these widths.
    const Writer write = [](CArchive& ar) {
        ar.writeByte(0xAB);
        ar.writeWord(0x1234);
        ar.writeInt(-2);
        ar.writeLong(0x01020304);
        ar.writeInt64(0x0102030405060708LL);
        ar.writeDouble(1.5);
        ar.writeBool(true);
        ar.writeIntPoint(IntPoint(1, -1));
        ar.writeIntRect(IntRect(1, 2, 3, 4));
        // A count up to 65534 fits in one word. 65535 is stored as FF FF followed by the 32-bit
        // value, since that word announces the longer form.
        ar.writeCount(65534);
        ar.writeCount(65535);
        ar.writeString("abc");
    };
    const QByteArray memory = storeToBytes(write);
    EXPECT_BYTES_EQ(storeOnDevice(write), memory);

    // writeLong takes four bytes, whatever the size of long on the platform, and IntRect is four
    // 32-bit values. 1.5 is 0x3FF8000000000000, so its last two bytes are F8 3F.
    const QByteArray expected = bytesOf({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                                         0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, 0x01,
                                         0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                                         0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
                                         0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                         0x03, 'a', 'b', 'c'});
    EXPECT_BYTES_EQ(memory, expected);

    for (bool onDevice : {false, true}) {
        SCOPED_TRACE(onDevice ? "device" : "memory");
        // Each round reads its own copy, so neither back end can affect the bytes the other one
        // sees.
        QByteArray bytes = memory;
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        std::unique_ptr<CArchive> ar = onDevice ? std::make_unique<CArchive>(&device, CArchive::Load)
                                                : std::make_unique<CArchive>(&bytes, CArchive::Load);
        EXPECT_EQ(ar->readByte(), 0xAB);
        EXPECT_EQ(ar->readWord(), 0x1234);
        EXPECT_EQ(ar->readInt(), -2);
        EXPECT_EQ(ar->readLong(), 0x01020304);
        EXPECT_EQ(ar->readInt64(), 0x0102030405060708LL);
        EXPECT_EQ(ar->readDouble(), 1.5);
        EXPECT_TRUE(ar->readBool());
        EXPECT_EQ(ar->readIntPoint(), IntPoint(1, -1));
        EXPECT_EQ(ar->readIntRect(), IntRect(1, 2, 3, 4));
        EXPECT_EQ(ar->readCount(), 65534u);
        EXPECT_EQ(ar->readCount(), 65535u);
        EXPECT_EQ(ar->readString(), CString("abc"));
        EXPECT_EQ(ar->bytesLeft(), 0);
    }
}

TEST(CArchivePrimitives, ShortReadsRaiseInsteadOfReadingZeros)
{
    expectRaises<MArchiveEndOfData>(bytesOf({0x01, 0x02}), [](CArchive& ar) { ar.readInt(); });
    expectRaises<MArchiveEndOfData>(QByteArray(), [](CArchive& ar) { ar.readBool(); });
    // FF FF promises a 32-bit count, but a single byte follows, so the second part of the read is
    // what fails.
    expectRaises<MArchiveEndOfData>(bytesOf({0xFF, 0xFF, 0x01}), [](CArchive& ar) { ar.readCount(); });

    // readBytes is the one read that takes what is there.
    QByteArray two = bytesOf({0x01, 0x02});
    CArchive ar(&two, CArchive::Load);
    char buffer[4] = {};
    // Four bytes are asked for and two exist: the return value reports the two, and the position
    // moves by the same number.
    EXPECT_EQ(ar.readBytes(buffer, 4), 2);
    EXPECT_EQ(ar.position(), 2);
}

TEST(CArchivePrimitives, PeekDoesNotMove)
{
    QByteArray bytes = bytesOf({1, 2, 3});
    CArchive ar(&bytes, CArchive::Load);
    char buffer[8] = {};
    // Peeking past the end is no error: 8 bytes are asked for and 3 returned. The read that
    // follows still starts at the first byte.
    EXPECT_EQ(ar.peekBytes(buffer, 8), 3);
    EXPECT_EQ(ar.position(), 0);
    EXPECT_EQ(ar.readByte(), 1);
}

TEST(CArchivePrimitives, StoringInMemoryAppendsToExistingBytes)
{
    QByteArray bytes("xy");
    CArchive ar(&bytes, CArchive::Store);
    ar.writeWord(0x0201);
    EXPECT_BYTES_EQ(bytes, bytesOf({'x', 'y', 0x01, 0x02}));
}

TEST(CArchiveBuffers, SixtyFourBitBufferForms)
{
    // An empty array is stored as an eight-byte length of zero, while a null pointer leaves no
    // trace, so both calls together give eight bytes.
    const QByteArray empty;
    QByteArray bytes = storeToBytes([&](CArchive& ar) {
        ar.writeBuffer64(&empty);
        ar.writeBuffer64(nullptr); // writes nothing
    });
    EXPECT_BYTES_EQ(bytes, QByteArray(8, '\0'));
    CArchive in(&bytes, CArchive::Load);
    // With a null pointer readBuffer64 creates the array and the caller must delete it. With a
    // pointer to an existing array, as further down, it fills that one and nothing needs freeing.
    QByteArray* read = nullptr;
    in.readBuffer64(read);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isEmpty());
    delete read;

    QByteArray payload("hello");
    QByteArray stored = storeToBytes([&](CArchive& ar) { ar.writeBuffer64(&payload); });
    CArchive again(&stored, CArchive::Load);
    QByteArray target;
    QByteArray* targetPointer = &target;
    again.readBuffer64(targetPointer);
    EXPECT_EQ(target, payload);
}

TEST(CArchiveBuffers, ImplausibleOrTruncatedLengthsRaise)
{
    // 0x80000000 bytes announced; 10 announced with 4 present.
    for (const QByteArray& bytes : {bytesOf({0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0}),
                                    bytesOf({10, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4})}) {
        expectRaises<MArchiveEndOfData>(bytes, [](CArchive& ar) {
            QByteArray* target = nullptr;
            std::unique_ptr<QByteArray> owner;
            try {
                ar.readBuffer64(target);
            } catch (...) {
                // The reader may have created the array before it failed, so whatever the pointer
                // holds is taken over and freed. Rethrowing lets expectRaises see the exception.
                owner.reset(target);
                throw;
            }
        });
    }
    expectRaises<MArchiveEndOfData>(bytesOf({9, 0, 0, 0, 1}), [](CArchive& ar) {
        QByteArray target;
        ar.readBuffer32(target);
    });
}

TEST(CArchiveBuffers, ThirtyTwoBitBufferRoundTripAndNegativeLength)
{
    QByteArray stored = storeToBytes([](CArchive& ar) { ar.writeBuffer32(QByteArray("abc")); });
    EXPECT_BYTES_EQ(stored, bytesOf({3, 0, 0, 0, 'a', 'b', 'c'}));
    CArchive in(&stored, CArchive::Load);
    // Starting from old content shows that reading replaces the array instead of appending to it.
    QByteArray target("old");
    in.readBuffer32(target);
    EXPECT_EQ(target, QByteArray("abc"));

    // These four bytes are the length -1. It gives an empty array and no exception, and the abc
    // left from the read above must be gone.
    QByteArray negative = bytesOf({0xFF, 0xFF, 0xFF, 0xFF});
    CArchive neg(&negative, CArchive::Load);
    neg.readBuffer32(target);
    EXPECT_TRUE(target.isEmpty());
}

TEST(CArchiveTransforms, LayoutAndFutureVersion)
{
    QByteArray stored = storeToBytes([](CArchive& ar) { ar.writeTransform(QTransform::fromTranslate(5, 7)); });
    // One version byte followed by nine doubles of eight bytes, 73 bytes in all.
    ASSERT_EQ(stored.size(), 1 + 9 * 8);
    EXPECT_EQ(stored.at(0), 1);
    QByteArray doubles = storeToBytes([](CArchive& ar) {
        // The matrix is stored row by row, so the translation 5, 7 stands in the third row, just
        // before the final 1.
        for (double v : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 5.0, 7.0, 1.0})
            ar.writeDouble(v);
    });
    EXPECT_BYTES_EQ(stored.mid(1), doubles);

    CArchive in(&stored, CArchive::Load);
    QTransform t;
    in.readTransform(t);
    EXPECT_EQ(t, QTransform::fromTranslate(5, 7));

    // Only the version byte is changed, to one above the version written, so the refusal can come
    // from nothing else.
    stored[0] = 2;
    expectRaises<MLoadingFutureVersionException>(stored, [](CArchive& ar) {
        QTransform ignored;
        ar.readTransform(ignored);
    });
}

TEST(CArchiveObjects, SameObjectTwiceIsWrittenOnceThenByIndex)
{
    ArchiveTestNode node(42, "n");
    QByteArray bytes = storeToBytes([&](CArchive& ar) {
        ar.writeObject(&node);
        ar.writeObject(&node);
        ar.writeObject(nullptr);
    });
    // new class (index 1), object (index 2), ..., then the word 2 and the null word.
    EXPECT_BYTES_EQ(bytes.left(2), bytesOf({0xFF, 0xFF}));
    EXPECT_BYTES_EQ(bytes.right(4), bytesOf({0x02, 0x00, 0x00, 0x00}));

    CArchive in(&bytes, CArchive::Load);
    // Only the first read creates an object and needs an owner. The second returns the same
    // pointer, and deleting that too would free the object twice.
    std::unique_ptr<CObject> first(in.readObject());
    EXPECT_TRUE(in.lastReadCreatedObject());
    CObject* second = in.readObject();
    EXPECT_FALSE(in.lastReadCreatedObject());
    EXPECT_EQ(second, first.get());
    EXPECT_EQ(in.readObject(), nullptr);
    EXPECT_EQ(static_cast<ArchiveTestNode*>(first.get())->value, 42);
}

TEST(CArchiveObjects, ListOfTwoNumbersClassesAndObjectsInOneIndexSpace)
{
    CObList list;
    ArchiveTestNode a(1), b(2);
    list.addTail(&a);
    list.addTail(&b);
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&list); });
    // CObList's class tag: FFFF, schema 0, name length 7, "CObList"; count 2;
    // the node class enters at index 3, the first node at 4, then the class
    // reference 0x8003 before the second node.
    EXPECT_BYTES_EQ(bytes.left(15), bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C', 'O', 'b', 'L', 'i', 's', 't',
                                             0x02, 0x00}));
    // A class reference is the class index with the top bit set: 0x8000 + 3 is 0x8003, stored low
    // byte first.
    const QByteArray classRef = bytesOf({0x03, 0x80});
    // The first node's own class tag starts at 15, so the reference must be found later. A failed
    // search gives -1 and fails as well.
    EXPECT_GT(bytes.indexOf(classRef, 15), 15);
}

TEST(CArchiveObjects, TagFormsAroundTheBigTag)
{
    struct Case { bool isClass; int32_t index; QByteArray tag; };
    // Indices up to 0x7FFE fit in one word, with the top bit marking a class. The word 0x7FFF
    // announces a 32-bit tag instead, whose top bit does the marking. As a one-word class
    // reference, index 0x7FFF would become FFFF, the mark of a new class.
    const Case cases[] = {
        {false, 0x7FFE, bytesOf({0xFE, 0x7F})},
        {false, 0x7FFF, bytesOf({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00})},
        {true, 0x7FFE, bytesOf({0xFE, 0xFF})},
        {true, 0x7FFF, bytesOf({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80})},
    };
    // Only the addresses are used, as distinct keys for the map. At most 0x7FFE fillers are
    // needed, so every address stays inside the array.
    static const char fillerBase[0x8000] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Fill the map so that the entry under test gets the index wanted:
        // the node's class enters first, the node right after it.
        const int fillers = c.index - (c.isClass ? 1 : 2);
        // For an object at index 0x7FFE, 32764 fillers take 1 to 0x7FFC, the class gets 0x7FFD and
        // the node 0x7FFE. The same filling runs before loading, or the stored indices would point
        // elsewhere.
        auto fill = [&](CArchive& ar) {
            for (int i = 1; i <= fillers; ++i)
                ar.mapObject(fillerBase + i);
        };
        ArchiveTestNode node(9);
        QByteArray bytes;
        CArchive out(&bytes, CArchive::Store);
        fill(out);
        out.writeObject(&node);
        // The first write holds the full class tag and the node's data; noting the size here
        // isolates the short tag of the second write.
        const qsizetype fullSize = bytes.size();
        if (c.isClass)
            out.WriteClass(node.runtimeClass());
        else
            out.writeObject(&node);
        out.close();
        EXPECT_BYTES_EQ(bytes.mid(fullSize), c.tag);

        // The reader rebuilds the same numbering and resolves the tag.
        CArchive in(&bytes, CArchive::Load);
        fill(in);
        std::unique_ptr<CObject> read(in.readObject());
        if (c.isClass) {
            int32_t schema = 0;
            EXPECT_EQ(in.readClass(nullptr, &schema, nullptr), &ArchiveTestNode::classRecord);
            // The tag holds only an index, yet the schema is still reported, as it was read with
            // the class the first time.
            EXPECT_EQ(schema, 1);
        } else {
            EXPECT_EQ(in.readObject(), read.get());
        }
    }
}

TEST(CArchiveObjects, ClassNamesUpTo63BytesReadBack)
{
    // Both are static so that the record, which readClass finds from the stored name, and the text
    // its name points to outlive this test.
    static const CString name63 = repeated('N', 63);
    static CRuntimeClass longName(name63.c_str(), "CObject", []() -> CObject* { return new CObject; }, 1);
    QByteArray bytes = storeToBytes([](CArchive& ar) { ar.WriteClass(&longName); });
    CArchive in(&bytes, CArchive::Load);
    EXPECT_EQ(in.readClass(nullptr, nullptr, nullptr), &longName);

    // A stored name of 64 bytes is refused on reading, and never written.
    QByteArray stored = bytesOf({0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}) + QByteArray(64, 'N');
    expectRaises<MArchiveUnknownClass>(stored, [](CArchive& ar) { ar.readObject(); });
    static const CString name64 = repeated('M', 64);
    CRuntimeClass tooLong(name64.c_str(), "CObject", []() -> CObject* { return new CObject; }, 1);
    EXPECT_THROW(storeToBytes([&](CArchive& ar) { ar.WriteClass(&tooLong); }), MArchiveInvalidSchema);
}

namespace {

// A factory that yields no object makes the step after a successful class lookup fail, which is
// how MArchiveCreateObjectFailed is reached below.
CObject* makeNothing()
{
    return nullptr;
}

const CRuntimeClass kNoObjectRecord("ArchiveTestNoObject", "CObject", &makeNothing, 1);
const CRuntimeClass kUnserializableRecord("ArchiveTestUnserializable", "CObject", &makeNothing,
                                          CRuntimeClass::NotSerializable);

// Builds the tag of a class not met before: FFFF, the schema low byte first, the name length and
// the name. The high byte of the length is fixed at 0, so names must stay under 256 bytes. CObList
// with schema 0 gives FF FF 00 00 07 00 and the name.
QByteArray newClassTag(const char* name, uint16_t schema)
{
    const QByteArray n(name);
    return bytesOf({0xFF, 0xFF, uint8_t(schema), uint8_t(schema >> 8), uint8_t(n.size()), 0x00}) + n;
}

} // namespace

TEST(CArchiveFailures, EveryRuleRaisesItsException)
{
    // Wrong mode, both ways.
    {
        QByteArray bytes;
        CArchive store(&bytes, CArchive::Store);
        EXPECT_THROW(store.readInt(), MArchiveWrongMode);
        EXPECT_THROW(store.readObject(), MArchiveWrongMode);
        CArchive load(&bytes, CArchive::Load);
        EXPECT_THROW(load.writeInt(1), MArchiveWrongMode);
        EXPECT_THROW(load.writeObject(nullptr), MArchiveWrongMode);
        EXPECT_THROW(load.WriteClass(&CObList::classRecord), MArchiveWrongMode);
    }
    // Writing: no record; a class that cannot be read back.
    {
        QByteArray bytes;
        CArchive store(&bytes, CArchive::Store);
        EXPECT_THROW(store.WriteClass(nullptr), MArchiveNullClass);
        EXPECT_THROW(store.WriteClass(&kUnserializableRecord), MArchiveInvalidSchema);
        CObject plain; // reports the CObject record, which has no factory
        EXPECT_THROW(store.writeObject(&plain), MArchiveInvalidSchema);
        // The refusals must come before anything is written, so a rejected object leaves no
        // half-written tag behind.
        EXPECT_TRUE(bytes.isEmpty());
    }
    const QByteArray nodeTag = newClassTag("ArchiveTestNode", 1);
    expectRaises<MArchiveInvalidSchema>(nodeTag,
                                        [](CArchive& ar) { ar.readObject(&kUnserializableRecord); });
    // The record has schema 1, so stored data with schema 2 is refused although the class name is
    // known.
    expectRaises<MArchiveUnknownSchema>(newClassTag("ArchiveTestNode", 2), [](CArchive& ar) { ar.readObject(); });
    expectRaises<MArchiveUnknownClass>(newClassTag("NoSuchClass", 1), [](CArchive& ar) { ar.readObject(); });
    // Class names are matched with regard to case.
    expectRaises<MArchiveUnknownClass>(newClassTag("archivetestnode", 1), [](CArchive& ar) { ar.readObject(); });
    // The word 0 stands for a null object, which cannot be taken where a class is required.
    expectRaises<MArchiveUnexpectedTagType>(bytesOf({0x00, 0x00}),
                                            [](CArchive& ar) { ar.readClass(nullptr, nullptr, nullptr); });
    // 0x8000 is a class reference to index 0, and indices start at 1. The next line asks for
    // object 5 while the map has no such entry.
    expectRaises<MArchiveInvalidIndex>(bytesOf({0x00, 0x80}), [](CArchive& ar) { ar.readObject(); });
    expectRaises<MArchiveInvalidIndex>(bytesOf({0x05, 0x00}), [](CArchive& ar) { ar.readObject(); });
    // Index 1 is the class just read: as an object reference it names a class.
    expectRaises<MArchiveBadIndex>(newClassTag("ArchiveTestNoObject", 1) + bytesOf({0x01, 0x00}), [](CArchive& ar) {
        ar.readClass(nullptr, nullptr, nullptr);
        ar.readObject();
    });
    // An object's index used as a class reference.
    expectRaises<MArchiveBadIndex>(bytesOf({0x01, 0x80}), [](CArchive& ar) {
        static int someObject;
        ar.mapObject(&someObject);
        ar.readObject();
    });
    expectRaises<MArchiveCreateObjectFailed>(newClassTag("ArchiveTestNoObject", 1),
                                             [](CArchive& ar) { ar.readObject(); });
    // The two zero bytes are the count of an empty list, so the list itself reads well and is
    // refused only because a node was asked for.
    expectRaises<MArchiveWrongClass>(newClassTag("CObList", 0) + bytesOf({0x00, 0x00}),
                                     [](CArchive& ar) { delete readObjectOf<ArchiveTestNode>(ar); });
    // The counter is pushed past its limit before the read, so the new class can no longer be
    // given an index.
    expectRaises<MArchiveMapFull>(newClassTag("CObList", 0), [](CArchive& ar) {
        ar.mapObject(nullptr);
        CArchiveTestAccess::setMapCount(ar, CArchive::MaxMapCount + 1);
        ar.readObject();
    });
}

TEST(CArchiveFailures, NestingIsCapped)
{
    // A chain of nodes, each the child of the one before, deeper than allowed.
    auto* root = new ArchiveTestNode(0);
    ArchiveTestNode* tip = root;
    // Going 5 past the limit keeps the test valid whether or not the count includes the root.
    for (int i = 0; i < CArchive::MaxObjectNesting + 5; ++i) {
        auto* next = new ArchiveTestNode(i + 1);
        tip->setChild(next);
        tip = next;
    }
    std::unique_ptr<ArchiveTestNode> owner(root);
    // Storing the chain must succeed: the limit applies on loading, where each child is read while
    // its parent is still being read.
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(root); });
    expectRaises<MArchiveNestingTooDeep>(bytes, [](CArchive& ar) { delete ar.readObject(); });
}

TEST(CArchiveObjects, DeviceAndMemoryGiveTheSameBytesForATree)
{
    std::unique_ptr<ArchiveTestNode> tree(makeSampleTree(3, 3));
    const Writer write = [&](CArchive& ar) {
        ar.writeObject(tree.get());
        // The child was already written as part of the tree, so this adds only a reference to its
        // index.
        ar.writeObject(tree->child);
    };
    const QByteArray memory = storeToBytes(write);
    EXPECT_BYTES_EQ(storeOnDevice(write), memory);

    QByteArray bytes = memory;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CArchive in(&device, CArchive::Load);
    std::unique_ptr<CObject> copy(in.readObject());
    EXPECT_TRUE(sameTree(copy.get(), tree.get()));
    // The reference resolves to the child inside the copy, not to a second object, so the copy
    // remains the only thing to free.
    EXPECT_EQ(in.readObject(), static_cast<ArchiveTestNode*>(copy.get())->child);
}
