#include "core/CObList.h"
#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/MSerializableData.h"
#include "core/MSerializeHelper.h"
#include "core/ScopedKeyedList.h"
#include "model/DocumentTestSupport.h"
#include "math/values/MDrawContext.h"
#include "model/DocumentSets.h"
#include "model/MLentSetForms.h"
#include "model/MHeading.h"
#include "model/MReadOnlyGenerator.h"
#include "support/FileSizeLimit.h"
#include "support/PreferencesTestSupport.h"
#include "types/FixedCostTestGenerator.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three sets of the test type with options of their own, settings that
// differ from a new assignment's, and numbers from 4.
std::unique_ptr<MDocument> sampleDocument()
{
    auto document = std::make_unique<MDocument>();
    threadSrand(11);
    document->appendSet(testSetOf(3, 9));
    document->appendSet(testSetOf(2, 40, true));
    document->appendSet(testSetOf(4, 99));
    document->setAt(1)->setDirections("Add the numbers.");
    document->setStartNumber(4);
    document->renumber();
    document->setPageSizeCode(MDocument::kPageCodeA4);
    document->setOrientation(MDocument::kLandscape);
    document->setMargins(700, 800, 900, 1000);
    document->setAnswersRevealed(false);
    document->setNumColumns(1);
    MHeading heading = document->heading();
    heading.m_title = "Logarithms";
    heading.m_version = 3;
    heading.m_includePeriod = false;
    document->setHeading(heading);
    return document;
}

// The body a file image holds, uncompressed.
QByteArray bodyOf(const QByteArray& image)
{
    QByteArray copy = image;
    CArchive ar(&copy, CArchive::Load);
    ar.seek(26);
    const uint32_t length = uint32_t(ar.readInt());
    QByteArray stored(qsizetype(length), Qt::Uninitialized);
    ar.readBytes(stored.data(), length);
    return uncompressBytes(stored);
}

void expectSameDocument(const MDocument& read, const MDocument& written)
{
    EXPECT_EQ(read.pageSizeCode(), written.pageSizeCode());
    EXPECT_EQ(read.orientation(), written.orientation());
    EXPECT_EQ(read.margins(), written.margins());
    EXPECT_EQ(read.startNumber(), written.startNumber());
    EXPECT_EQ(read.answersRevealed(), written.answersRevealed());
    EXPECT_EQ(read.numColumns(), written.numColumns());
    EXPECT_TRUE(read.heading() == written.heading());
    ASSERT_EQ(read.setCount(), written.setCount());
    for (int i = 0; i < read.setCount(); ++i) {
        EXPECT_EQ(read.setAt(i)->runtimeClass(), written.setAt(i)->runtimeClass()) << i;
        EXPECT_EQ(read.setAt(i)->mergeKey(), written.setAt(i)->mergeKey()) << i;
        EXPECT_EQ(read.setAt(i)->effectiveDirections(), written.setAt(i)->effectiveDirections()) << i;
    }
    EXPECT_EQ(questionNumbers(read), questionNumbers(written));
}

// A document the failed reads below must leave as it is.
std::unique_ptr<MDocument> openDocument()
{
    auto document = std::make_unique<MDocument>();
    document->appendSet(testSetOf(2));
    MHeading heading = document->heading();
    heading.m_title = "Kept";
    document->setHeading(heading);
    return document;
}

void expectUntouched(const MDocument& document)
{
    EXPECT_EQ(document.setCount(), 1);
    EXPECT_EQ(document.questionCount(), 2);
    EXPECT_EQ(document.heading().m_title, CString("Kept"));
}

// A set whose class has no factory: the archive refuses to write it.
const CRuntimeClass kUnwritableRecord("UnwritableTestSet", "MGenerator", nullptr, 1);
struct UnwritableSet : AddIntegersTestGenerator
{
    const CRuntimeClass* runtimeClass() const override { return &kUnwritableRecord; }
};

const QString kCorrupted = QStringLiteral("Corrupted File");
const QString kUnableToOpen = QStringLiteral("Unable to Open Assignment");

} // namespace

TEST(MDocumentFileTest, DocumentOfSetsSavesReopensAndSavesToTheSameBody)
{
    std::unique_ptr<MDocument> document = sampleDocument();
    QByteArray image;
    ASSERT_TRUE(document->saveToBytes(image));
    EXPECT_EQ(image.left(24).toHex(), QByteArray("e6407a0067ca2f00c8637c005a493e000300000002000000"));

    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    EXPECT_EQ(reopened.loadError(), MDocument::NoLoadError);
    expectSameDocument(reopened, *document);
    for (int i = 0; i < reopened.setCount(); ++i)
        EXPECT_NE(dynamic_cast<AddIntegersTestGenerator*>(reopened.setAt(i)), nullptr);

    EXPECT_EQ(bodyOf(reopened.serializedCopy()), bodyOf(document->serializedCopy()));
    EXPECT_TRUE(bodyOf(image).contains("SaveTime"));
    EXPECT_FALSE(bodyOf(document->serializedCopy()).contains("SaveTime"));

    // Merging takes the sets only, after the open ones.
    MDocument merged;
    merged.appendSet(testSetOf(1));
    MDocument incoming;
    ASSERT_TRUE(incoming.loadFromBytes(image));
    merged.takeSetsFrom(incoming);
    merged.renumber();
    EXPECT_EQ(incoming.setCount(), 0);
    ASSERT_EQ(merged.setCount(), 4);
    EXPECT_EQ(merged.setAt(3)->mergeKey(), document->setAt(2)->mergeKey());
    EXPECT_EQ(questionNumbers(merged), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Every set goes into the file as its read-only copy; opening turns a copy
// back into its own class when this edition made it and knows the class, and
// keeps it read-only, with the notice, otherwise.
TEST(MDocumentFileTest, ReadOnlySetsComeBackAsTheirClassWhereTheyCan)
{
    const auto origin = [](const char* edition, const char* className) {
        return [=](MReadOnlyGenerator::Origin& o) {
            o.importedFrom = edition;
            if (className) {
                o.originalClass = className;
                // The archived object must be of the class named.
                o.originalOptions.reset();
            }
        };
    };
    const struct {
        const char* name;
        std::function<void(MReadOnlyGenerator::Origin&)> change;
        bool restored;
    } cases[] = {
        {"this edition, known class", origin("Zerirev Precalculus", nullptr), true},
        {"another edition", origin("Zerirev Algebra 2", nullptr), false},
        {"this edition, unknown class", origin("Zerirev Precalculus", "MNoSuchGenerator"), false},
    };
    PreferencesGuard guard;
    livePreferencesForTesting().showReadOnlyNotice = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int notices = 0;
        MDocument::setReadOnlyNotice([&] { ++notices; });
        threadSrand(5);
        std::unique_ptr<AddIntegersTestGenerator> live = testSetOf(3, 30, true);
        live->setDirections("Find each sum.");
        std::unique_ptr<MReadOnlyGenerator> readOnly = live->toReadOnlyCopy();
        MReadOnlyGenerator::Origin o = readOnly->origin();
        c.change(o);
        readOnly->setOrigin(o);
        MDocument document;
        document.appendSet(testSetOf(2));
        document.appendSet(std::move(readOnly));
        document.renumber();

        QByteArray image;
        ASSERT_TRUE(document.saveToBytes(image));
        const QByteArray body = bodyOf(image);
        EXPECT_TRUE(body.contains("MReadOnlyGenerator"));
        EXPECT_TRUE(body.contains("OriginalClass"));

        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image));
        ASSERT_EQ(reopened.setCount(), 2);
        EXPECT_NE(dynamic_cast<AddIntegersTestGenerator*>(reopened.setAt(0)), nullptr);
        MGenerator* set = reopened.setAt(1);
        EXPECT_EQ(isReadOnlySet(*set), !c.restored);
        EXPECT_EQ(dynamic_cast<AddIntegersTestGenerator*>(set) != nullptr, c.restored);
        if (c.restored) {
            EXPECT_EQ(static_cast<AddIntegersTestGenerator*>(set)->maxOperand, 30);
        }
        EXPECT_EQ(set->questionCount(), 3);
        EXPECT_EQ(set->effectiveDirections(), CString("Find each sum."));
        EXPECT_EQ(questionNumbers(reopened), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(notices, c.restored ? 0 : 1);
        EXPECT_EQ(reopened.onlyCustomOrReadOnlySets(), false);

        // What stays read-only is written again as it was read.
        MDocument again;
        ASSERT_TRUE(again.loadFromBytes(reopened.serializedCopy()));
        EXPECT_EQ(bodyOf(again.serializedCopy()), bodyOf(reopened.serializedCopy()));
        MDocument::setReadOnlyNotice(nullptr);
    }
}

TEST(MDocumentFileTest, EmptyDocumentsKeepTheirSettings)
{
    struct Case
    {
        int code;
        int orientation;
        int startNumber;
        bool answers;
        int columns;
    };
    const Case cases[] = {
        {MDocument::kPageCodeLetter, 0, 1, true, 2},
        {MDocument::kPageCodeLegal, 1, 12, false, 1},
        {MDocument::kPageCodeA4, 0, 3, false, 2},
        // Sizes other than the three survive through the key of Qt's number.
        {int(QPageSize::A2), 1, 1, true, 1},
        {int(QPageSize::Tabloid), 0, 1, true, 2},
    };
    for (const Case& c : cases) {
        MDocument document;
        document.setPageSizeCode(c.code);
        document.setOrientation(c.orientation);
        document.setStartNumber(c.startNumber);
        document.setAnswersRevealed(c.answers);
        document.setNumColumns(c.columns);
        document.setMargins(c.code, 2 * c.code, 720, 360);
        QByteArray image;
        ASSERT_TRUE(document.saveToBytes(image));
        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image)) << c.code;
        expectSameDocument(reopened, document);
        // Undo reads the snapshot of an assignment without sets alike: it
        // holds the set list, empty, which a body must hold.
        MDocument undone;
        ASSERT_TRUE(undone.readBody(document.writeSnapshotBody(), false)) << c.code;
        expectSameDocument(undone, document);
    }
}

// Bodies written by hand: how older writers stored the page size, and
// values no writer makes.
TEST(MDocumentFileTest, StoredSettingsAreReadAsTheirWriterMeantThem)
{
    struct Case
    {
        const char* name;
        RecordBytes list;
        int code;
        int startNumber;
    };
    // Each list holds the empty set list every body holds, and `count` data more.
    auto list = [](int count) { return RecordBytes().keyedListHeader(count + 1).raw(setListDatum()); };
    const Case cases[] = {
        {"A2 from an older writer reads as Letter", list(1).keyedInt("PageSize2", 1001), 0, 1},
        {"page size identifier must agree with the coarse size",
         list(2).keyedInt("PageSize2", 1003).keyedInt("PageSizeId", 5), 7, 1},
        {"PageSize of a 2.50 file is the old coding",
         list(2).keyedString("ProductVersion", "2.50").keyedInt("PageSize", 3), 1, 1},
        {"PageSize of a 3.02 file is the identifier",
         list(2).keyedString("ProductVersion", "3.02").keyedInt("PageSize", 1), 1, 1},
        {"PageSize 3 of a 3.02 file is Executive",
         list(2).keyedString("ProductVersion", "3.02").keyedInt("PageSize", 3), 3, 1},
        {"an identifier Qt does not know is Letter",
         list(2).keyedString("ProductVersion", "3.02").keyedInt("PageSize", 4000), 0, 1},
        {"start number 0 becomes 1", list(1).keyedInt("StartNum", 0), 0, 1},
        {"negative start number becomes 1", list(1).keyedInt("StartNum", -20), 0, 1},
        {"start number 9 stays", list(1).keyedInt("StartNum", 9), 0, 9},
        {"start number 999 stays", list(1).keyedInt("StartNum", 999), 0, 999},
        {"start number 1000 becomes 999", list(1).keyedInt("StartNum", 1000), 0, 999},
        {"the largest int becomes 999", list(1).keyedInt("StartNum", INT32_MAX), 0, 999},
    };
    for (const Case& c : cases) {
        const QByteArray image = documentFileAround(compressBytes(bodyWith(c.list)));
        MDocument document;
        document.setPageSizeCode(MDocument::kPageCodeLegal);
        ASSERT_TRUE(document.loadFromBytes(image)) << c.name;
        EXPECT_EQ(document.pageSizeCode(), c.code) << c.name;
        EXPECT_EQ(document.startNumber(), c.startNumber) << c.name;
        EXPECT_EQ(document.setCount(), 0) << c.name;
    }
}

// A start number from a file is bounded as the starting number dialog
// bounds it, in either layout, so that renumbering cannot run past the
// largest int.
TEST(MDocumentFileTest, StoredStartNumbersKeepToTheDialogsRange)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    sample->setStartNumber(7);
    QByteArray body = uncompressBytes(sample->compressedBody());
    const qsizetype at = body.indexOf(QByteArray("\x08StartNum")) + 9;
    ASSERT_GT(at, 9);
    for (int i = 0; i < 4; ++i)
        body[at + i] = char(i == 3 ? 0x7F : 0xFF);
    const QByteArray legacyKeyed =
        olderKeyedLayoutHeader().keyedListHeader(2).raw(setListDatum()).keyedInt("StartNum", INT32_MAX).bytes();
    for (const QByteArray& file : {documentFileAround(compressBytes(body)), legacyKeyed}) {
        MDocument document;
        ASSERT_TRUE(document.loadFromBytes(file));
        EXPECT_EQ(document.startNumber(), MDocument::kMaxStartNumber);
        document.appendSet(testSetOf(3));
        document.renumber();
        const std::vector<int> numbers = questionNumbers(document);
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front(), 999);
        EXPECT_EQ(numbers.back(), 999 + int(numbers.size()) - 1);
    }
}

// Margins that leave no page to print on are not taken from a file.
TEST(MDocumentFileTest, StoredMarginsMustLeaveAPage)
{
    auto withMargins = [](int left, int top, int right, int bottom) {
        RecordBytes list;
        list.keyedListHeader(3).raw(setListDatum()).keyedInt("PageSize2", 1001);
        list.int32(1).int32(MSerializableData::TypeRect).text("DesiredMargins");
        list.int32(top).int32(bottom).int32(left).int32(right);
        return documentFileAround(compressBytes(bodyWith(list)));
    };
    struct Case
    {
        IntRect stored;
        bool taken;
    };
    const Case cases[] = {
        {IntRect(720, 360, 720, 360), true},
        {IntRect(0, 0, 0, 0), true},
        {IntRect(5400, 0, 5400, 0), true},
        {IntRect(5401, 0, 5400, 0), false},
        {IntRect(-1, 720, 720, 720), false},
        {IntRect(720, 2000000000, 720, 2000000000), false},
        {IntRect(INT32_MIN, 0, INT32_MAX, 0), false},
    };
    for (const Case& c : cases) {
        MDocument document;
        const IntRect before = document.margins();
        ASSERT_TRUE(document.loadFromBytes(withMargins(c.stored.left, c.stored.top, c.stored.right, c.stored.bottom)));
        EXPECT_EQ(document.margins(), c.taken ? c.stored : before) << c.stored.left << " " << c.stored.top;
        MExtent extent;
        MDrawContext context;
        context.setZoom(0, 1.0);
        MHeading heading = document.heading();
        heading.drawInRect(extent, context, document.printableRect(), true);
        EXPECT_GT(extent.height(), 0);
    }
}

TEST(MDocumentFileTest, ExtraHeaderBytesAreSkipped)
{
    std::unique_ptr<MDocument> document = sampleDocument();
    const QByteArray body = document->compressedBody();
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(documentFileAround(body, 3, 6, QByteArray("\1\2\3\4", 4))));
    expectSameDocument(reopened, *document);
}

// Every damaged or foreign file gives its message and leaves the open
// assignment as it was.
TEST(MDocumentFileTest, FilesThatCannotBeReadLeaveTheDocumentAsItWas)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    QByteArray image;
    ASSERT_TRUE(sample->saveToBytes(image));
    const QByteArray stored = sample->compressedBody();

    auto flipped = [&](qsizetype offset) {
        QByteArray bytes = image;
        bytes[offset] = char(bytes[offset] ^ 0x20);
        return bytes;
    };
    auto withLength = [&](uint32_t length) {
        QByteArray bytes = image;
        for (int i = 0; i < 4; ++i)
            bytes[26 + i] = char((length >> (8 * i)) & 0xFF);
        return bytes;
    };
    const QByteArray notAList = compressBytes(bodyWith(RecordBytes().keyedListHeader(1).raw(
        RecordBytes().int32(1).int32(MSerializableData::TypeObject).text("GenericList").bytes())));
    MHeading heading;
    const QByteArray headingObject = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(&heading);
    });
    const QByteArray wrongClass = compressBytes(bodyWith(RecordBytes()
                                                             .keyedListHeader(1)
                                                             .int32(1)
                                                             .int32(MSerializableData::TypeObject)
                                                             .text("GenericList")
                                                             .int64(headingObject.size())
                                                             .raw(headingObject)));
    const QByteArray legacyKeyedDamaged = olderKeyedLayoutHeader().int32(1).int32(7).bytes();
    // The set list's archive holding a null reference (tag 0) where the list belongs.
    const QByteArray nullReference = RecordBytes().int32(1).byte(0).byte(0).bytes();
    const QByteArray nullListDatum = RecordBytes().keyedObject("GenericList", nullReference).bytes();
    const QByteArray nullList = compressBytes(bodyWith(RecordBytes().keyedListHeader(1).raw(nullListDatum)));
    const QByteArray legacyKeyedNullList = olderKeyedLayoutHeader().keyedListHeader(1).raw(nullListDatum).bytes();

    struct Case
    {
        const char* name;
        QByteArray bytes;
        int error;
        QString title;
        QString textPart;
    };
    const Case cases[] = {
        {"first body byte flipped", flipped(30), 3, kCorrupted, "has been corrupted"},
        {"middle body byte flipped", flipped(30 + stored.size() / 2), 3, kCorrupted, "has been corrupted"},
        {"last body byte flipped", flipped(image.size() - 1), 3, kCorrupted, "has been corrupted"},
        {"magic flipped", flipped(5), 1, kCorrupted, "does not appear to be a valid assignment file"},
        {"newer format", documentFileAround(stored, 4), 2, kUnableToOpen, "(Error D2-3 <-- 4)"},
        {"header byte count 1", documentFileAround(stored, 3, 1), 2, kUnableToOpen, "(Error D3-1 B)"},
        {"header byte count past the end", documentFileAround(stored, 3, 0x7FFFFFF0), 2, kUnableToOpen,
         "(Error D3-2147483632 B)"},
        {"absurd body length", withLength(0xFFFFFFF0u), 3, kCorrupted, "has been corrupted"},
        {"body one byte short", withLength(uint32_t(stored.size() + 1)), 3, kCorrupted, "has been corrupted"},
        {"truncated in the header", image.left(20), 1, kCorrupted, "does not appear to be a valid assignment file"},
        {"truncated in the body", image.left(image.size() - 9), 3, kCorrupted, "has been corrupted"},
        {"newer body", documentFileAround(compressBytes(bodyWith(RecordBytes().keyedListHeader(0), 2))), 2,
         kUnableToOpen, "(1 loading 2)"},
        {"body that does not decompress", documentFileAround(QByteArray("\0\0\0\x10garbage", 11)), 2, kUnableToOpen,
         "newer version of our software.  Please update your software and try again."},
        {"set list that is no object", documentFileAround(notAList), 2, kUnableToOpen, "newer version"},
        {"set list that is not a list", documentFileAround(wrongClass), 2, kUnableToOpen, "newer version"},
        {"set list that is a null object", documentFileAround(nullList), 2, kUnableToOpen, "newer version"},
        {"older keyed layout that cannot be read", legacyKeyedDamaged, 2, kUnableToOpen, "(Error D3-1 B)"},
        {"older keyed layout whose set list is a null object", legacyKeyedNullList, 2, kUnableToOpen,
         "(Error D3-1 B)"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MDocument> document = openDocument();
        CapturedMessages messages;
        EXPECT_FALSE(document->loadFromBytes(c.bytes)) << c.name;
        EXPECT_EQ(document->loadError(), c.error) << c.name;
        ASSERT_EQ(messages.titles.size(), 1u) << c.name;
        EXPECT_EQ(messages.titles[0], c.title) << c.name;
        EXPECT_TRUE(messages.texts[0].contains(c.textPart)) << c.name << ": " << messages.texts[0].toStdString();
        expectUntouched(*document);
    }
}

namespace {

enum class Damage { DatumVersion, ListVersion };

// The body with the keyed datum stored under `key` (its first or last
// occurrence) given version 2, or the version of the list it opens.
QByteArray withUnknownVersion(const QByteArray& body, const char* key, Damage damage, bool last = false)
{
    const QByteArray stored = char(qstrlen(key)) + QByteArray(key);
    const qsizetype at = last ? body.lastIndexOf(stored) : body.indexOf(stored);
    EXPECT_GE(at, 16) << key;
    if (at < 16)
        return body;
    // Datum: version, type code, key; a list: version and count before its first datum.
    const qsizetype version = at - 8 - (damage == Damage::ListVersion ? 8 : 0);
    QByteArray damaged = body;
    EXPECT_EQ(damaged.mid(version, 4), QByteArray("\1\0\0\0", 4)) << key;
    damaged[version] = 2;
    return damaged;
}

// A file that must not open, read into the open assignment by `read`:
// refused as a corrupted file, leaving the open assignment as it was.
void expectFileRefusedAsCorrupted(const std::function<bool(MDocument&)>& read)
{
    std::unique_ptr<MDocument> document = openDocument();
    CapturedMessages messages;
    EXPECT_FALSE(read(*document));
    EXPECT_EQ(document->loadError(), MDocument::WrongChecksum);
    ASSERT_EQ(messages.titles.size(), 1u);
    EXPECT_EQ(messages.titles[0], kCorrupted);
    EXPECT_TRUE(messages.texts[0].contains(QLatin1String("has been corrupted"))) << messages.texts[0].toStdString();
    expectUntouched(*document);
}

// A body that must not open: refused as a corrupted file, leaving the open
// assignment as it was, and refused by undo too (undo reads bodies without
// messages).
void expectRefusedAsCorrupted(const QByteArray& body)
{
    expectFileRefusedAsCorrupted(
        [&](MDocument& document) { return document.loadFromBytes(documentFileAround(compressBytes(body))); });
    MDocument undone;
    EXPECT_FALSE(undone.readBody(body, false));
    EXPECT_EQ(undone.setCount(), 0);
}

} // namespace

// A record of another version cannot be read, and nothing after it can be
// found: the file is refused as a corrupted one, so that no assignment opens
// without the sets and settings it lost (a later save would write that over
// the file), and the open assignment stays as it was.
TEST(MDocumentFileTest, RecordsOfAnUnknownVersionFailTheFile)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    const QByteArray body = uncompressBytes(sample->compressedBody());
    struct Case
    {
        const char* name;
        const char* key;
        Damage damage;
    };
    const Case cases[] = {
        {"heading entry", "Title", Damage::DatumVersion},
        {"heading list", "Subtitle", Damage::ListVersion},
        {"document entry", "StartNum", Damage::DatumVersion},
        {"document list", "GenericList", Damage::ListVersion},
        {"set entry", "directions", Damage::DatumVersion},
        {"set list", "startNum", Damage::ListVersion},
        {"read-only copy list", "ProblemType", Damage::ListVersion},
        {"question entry", "allowChoiceIsNoneOfThese", Damage::DatumVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedAsCorrupted(withUnknownVersion(body, c.key, c.damage));
    }

    // A set's options travel as bytes of their own beside its read-only
    // copy: options that lost a record leave that set read-only rather than
    // making it under options it never had. Here the list of the last set's
    // options says 1 entry, which its class reads as its own schema, so
    // that nothing but the lost list tells of the damage.
    QByteArray lostOptions = withUnknownVersion(body, "startNum", Damage::ListVersion, true);
    const qsizetype count = lostOptions.lastIndexOf(QByteArray("\x08startNum")) - 12;
    ASSERT_EQ(lostOptions[count], char(7));
    lostOptions[count] = 1;
    MDocument partly;
    ASSERT_TRUE(partly.loadFromBytes(documentFileAround(compressBytes(lostOptions))));
    ASSERT_EQ(partly.setCount(), 3);
    EXPECT_FALSE(isReadOnlySet(*partly.setAt(1)));
    EXPECT_TRUE(isReadOnlySet(*partly.setAt(2)));
    EXPECT_EQ(partly.setAt(2)->questionCount(), 4);

    // The older keyed layout, which has no checksum, is refused alike.
    const QByteArray legacyKeyed = olderKeyedLayoutHeader()
                                       .keyedListHeader(3)
                                       .raw(setListDatum())
                                       .keyedString("Title", "Old Quiz")
                                       .keyedInt("StartNum", 4)
                                       .bytes();
    MDocument legacyRead;
    ASSERT_TRUE(legacyRead.loadFromBytes(legacyKeyed));
    EXPECT_EQ(legacyRead.heading().m_title, CString("Old Quiz"));
    EXPECT_EQ(legacyRead.startNumber(), 4);
    std::unique_ptr<MDocument> document = openDocument();
    CapturedMessages messages;
    EXPECT_FALSE(document->loadFromBytes(withUnknownVersion(legacyKeyed, "StartNum", Damage::DatumVersion)));
    ASSERT_EQ(messages.titles.size(), 1u);
    EXPECT_EQ(messages.titles[0], kCorrupted);
    expectUntouched(*document);
}

namespace {

// Question types of the registry whose sets go into the document of many
// types below: a figure, a graph, matrices, a conic, word problems, trigonometry,
// limits and a custom-question set.
const char* const kRealTypes[] = {
    "MVectorDiagramGenerator", "MGraphLogsZPCGenerator", "MDeterminantsZPCGenerator",
    "MEquationsEllipseZPCGenerator", "MCompoundInterestGenerator", "MTrigEquationsGenerator",
    "MLimitsBasicZPCGenerator", "MCustomQuestionGenerator",
};

// Two sets of the test types and one of each type above, each with up to
// two questions.
std::unique_ptr<MDocument> documentOfManyTypes()
{
    auto document = std::make_unique<MDocument>();
    threadSrand(17);
    document->appendSet(testSetOf(2));
    std::vector<std::unique_ptr<MGenerator>> sets;
    sets.push_back(std::make_unique<FixedCostTestGenerator>(50, 0));
    for (const char* name : kRealTypes) {
        const CRuntimeClass* record = findRuntimeClass(name);
        EXPECT_NE(record, nullptr) << name;
        if (!record)
            continue;
        std::unique_ptr<CObject> object(record->createObject());
        if (auto* set = dynamic_cast<MGenerator*>(object.get())) {
            object.release();
            sets.emplace_back(set);
        }
    }
    for (auto& set : sets) {
        fillWithQuestions(*set, 2, 200);
        document->appendSet(std::move(set));
    }
    document->renumber();
    return document;
}

} // namespace

// A document's sets are written through copies that borrow the sets' own
// questions: the bytes are those of copies holding copied questions, and
// every set has its questions back afterwards, in order, also when the
// copies go before anything was written.
TEST(MDocumentFileTest, SetsAreWrittenWithTheirOwnQuestionsAndGetThemBack)
{
    std::unique_ptr<MDocument> sample = documentOfManyTypes();
    // A set that came from another edition passes its origin on.
    sample->appendSet(sample->setAt(1)->toReadOnlyCopy());
    const auto questionsOf = [&] {
        std::vector<const MExpQuestion*> all;
        for (const auto& set : sample->sets())
            for (int i = 0; i < set->questionCount(); ++i)
                all.push_back(set->questionAt(i));
        return all;
    };
    const std::vector<const MExpQuestion*> before = questionsOf();
    ASSERT_GE(before.size(), size_t(2 * sample->setCount() - 1));

    const auto archived = [](CObList& list) {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::Store);
        ar.writeObject(&list);
        ar.close();
        return bytes;
    };
    std::vector<std::unique_ptr<MReadOnlyGenerator>> copies;
    CObList copied;
    for (const auto& set : sample->sets()) {
        copies.push_back(set->toReadOnlyCopy());
        copied.addTail(copies.back().get());
    }
    const QByteArray expected = archived(copied);
    copied.removeAll();
    {
        MLentSetForms lent;
        for (const auto& set : sample->sets())
            lent.add(*set);
        EXPECT_EQ(sample->questionCount(), 0);
        EXPECT_EQ(archived(lent.list()), expected);
    }
    EXPECT_EQ(questionsOf(), before);
    {
        MLentSetForms unused;
        unused.add(*sample->setAt(2));
    }
    EXPECT_EQ(questionsOf(), before);
    // The body's list of sets is those bytes.
    EXPECT_TRUE(sample->writeBody().contains(expected));
    EXPECT_EQ(questionsOf(), before);
}

namespace {

// The key of every set record, and of the read-only copy each set is saved as.
const char* const kSetRecordKeys[] = {
    "startNum", "directions", "m_nSpaceTrailing", "p_strCustomDirections", "p_bUseCustomDirections", "description",
    "questionList", "ProblemType", "ImportedFrom", "OriginalDescription", "OriginalClass",
    "OriginalSettingsForVeyra", "OriginalOptions",
};

// The body's bytes of each set's original options, in set order.
std::vector<std::pair<qsizetype, qsizetype>> optionsRanges(const QByteArray& body)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (qsizetype at : keyOffsets(body, "OriginalOptions")) {
        const qsizetype lengthAt = at + 1 + qsizetype(qstrlen("OriginalOptions"));
        QByteArray lengthBytes = body.mid(lengthAt, 8);
        CArchive ar(&lengthBytes, CArchive::Load);
        const qsizetype begin = lengthAt + 8;
        ranges.emplace_back(begin, begin + qsizetype(ar.readInt64()));
    }
    return ranges;
}

// A datum inserted in front of the one whose key is at `keyAt`, which must
// be the first of its list.
QByteArray withDatumBefore(const QByteArray& body, qsizetype keyAt, const QByteArray& datum)
{
    // Version and type code before the key; the list's count before the datum.
    const qsizetype datumAt = keyAt - 8;
    QByteArray bytes = body;
    QByteArray countBytes = bytes.mid(datumAt - 4, 4);
    CArchive ar(&countBytes, CArchive::Load);
    const int32_t count = ar.readInt();
    bytes.replace(datumAt - 4, 4, RecordBytes().int32(count + 1).bytes());
    bytes.insert(datumAt, datum);
    return bytes;
}

} // namespace

// One damaged byte in a key of a set's record would open the set without
// that field (without its questions, for the question list) and a save would
// write the loss over the file: a set record that lacks one of its keys, or
// holds a key one byte from one of them, or one of its keys with another
// type, is refused as a corrupted file. In the options a set's copy carries,
// the same damage leaves that set read-only with its questions.
TEST(MDocumentFileTest, SetRecordsThatLostAKeyFailTheFile)
{
    std::unique_ptr<MDocument> sample = documentOfManyTypes();
    const int sets = sample->setCount();
    ASSERT_EQ(sets, 2 + int(std::size(kRealTypes)));
    EXPECT_GE(sample->questionCount(), 2 * sets - 1);
    const QByteArray body = uncompressBytes(sample->compressedBody());
    MDocument whole;
    ASSERT_TRUE(whole.readBody(body, false));
    for (int i = 0; i < sets; ++i)
        EXPECT_FALSE(isReadOnlySet(*whole.setAt(i))) << i;
    ASSERT_EQ(whole.setCount(), sets);

    const std::vector<std::pair<qsizetype, qsizetype>> options = optionsRanges(body);
    ASSERT_EQ(options.size(), size_t(sets));
    const auto optionsOf = [&](qsizetype at) {
        for (size_t i = 0; i < options.size(); ++i) {
            if (at >= options[i].first && at < options[i].second)
                return int(i);
        }
        return -1;
    };

    for (const char* key : kSetRecordKeys) {
        int inRecords = 0;
        int inOptions = 0;
        for (qsizetype at : keyOffsets(body, key)) {
            SCOPED_TRACE(testing::Message() << key << " at " << at);
            const QByteArray damaged = withKeyLetterChanged(body, at);
            const int set = optionsOf(at);
            if (set < 0) {
                ++inRecords;
                expectRefusedAsCorrupted(damaged);
                continue;
            }
            ++inOptions;
            MDocument partly;
            CapturedMessages messages;
            ASSERT_TRUE(partly.loadFromBytes(documentFileAround(compressBytes(damaged)))) << messages.titles.size();
            ASSERT_EQ(partly.setCount(), sets);
            EXPECT_TRUE(isReadOnlySet(*partly.setAt(set)));
            EXPECT_EQ(partly.setAt(set)->questionCount(), whole.setAt(set)->questionCount());
        }
        EXPECT_EQ(inRecords, sets) << key;
        // The original options hold a set's own record, not a copy's.
        EXPECT_EQ(inOptions, key[0] == 'O' || key[0] == 'P' || key[0] == 'I' ? 0 : sets) << key;
    }

    // The question list stored under a type no reader knows (skipped by its
    // length), or as bytes instead of an object.
    for (int32_t type : {12099, int32_t(MSerializableData::TypeBuffer)}) {
        for (qsizetype at : keyOffsets(body, "questionList")) {
            if (optionsOf(at) >= 0)
                continue;
            SCOPED_TRACE(testing::Message() << "question list stored as type " << type << " at " << at);
            QByteArray damaged = body;
            damaged.replace(at - 4, 4, RecordBytes().int32(type).bytes());
            expectRefusedAsCorrupted(damaged);
        }
    }

    // A key of its own, as a newer version may add, is passed over in either
    // record: the document opens as it was saved.
    std::vector<qsizetype> firstKeys;
    for (const char* first : {"startNum", "ProblemType"}) {
        for (qsizetype at : keyOffsets(body, first)) {
            if (optionsOf(at) < 0)
                firstKeys.push_back(at);
        }
    }
    // From the end, so that the offsets before stay where they were.
    std::sort(firstKeys.rbegin(), firstKeys.rend());
    const QByteArray added = RecordBytes().keyedInt("lineHeight", 3).bytes();
    QByteArray newer = body;
    for (qsizetype at : firstKeys)
        newer = withDatumBefore(newer, at, added);
    // The sets are bytes of the set list's datum, which grew as much.
    const qsizetype listLengthAt = keyOffsets(newer, "GenericList").front() + 1 + qsizetype(qstrlen("GenericList"));
    QByteArray listLength = newer.mid(listLengthAt, 8);
    CArchive lengthReader(&listLength, CArchive::Load);
    const int64_t grown = lengthReader.readInt64() + int64_t(added.size() * qsizetype(firstKeys.size()));
    newer.replace(listLengthAt, 8, RecordBytes().int64(grown).bytes());
    ASSERT_EQ(keyOffsets(newer, "lineHeight").size(), size_t(2 * sets));
    MDocument read;
    CapturedMessages messages;
    ASSERT_TRUE(read.loadFromBytes(documentFileAround(compressBytes(newer))));
    expectSameDocument(read, *sample);
}

// A heading may lack its keys (a field keeps its default then), but one of
// them damaged in a byte would lose that field without a word: the file is
// refused as a corrupted one.
TEST(MDocumentFileTest, HeadingKeysOneByteOffFailTheFile)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    const QByteArray body = uncompressBytes(sample->compressedBody());
    for (const char* key : {"Subtitle", "Title", "NameLabel", "DateLabel", "PeriodLabel", "AdditionalLabel", "Version",
                            "IncludeName", "IncludeDate", "IncludePeriod", "IncludeAdditional", "IncludeVersion"}) {
        SCOPED_TRACE(key);
        const std::vector<qsizetype> offsets = keyOffsets(body, key);
        ASSERT_FALSE(offsets.empty());
        // The heading comes first in the body.
        expectRefusedAsCorrupted(withKeyLetterChanged(body, offsets.front()));
    }
}

// The document's own keys may be absent (bodies of older versions lack
// some, snapshots lack "SaveTime"), but one damaged in a byte would open the
// assignment with that setting at its default, or without its sets for
// "GenericList", and a save would write that over the file: the file is
// refused as a corrupted one, and undo refuses such a body leaving the
// open assignment as it was.
TEST(MDocumentFileTest, DocumentKeysOneByteOffFailTheFile)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    const QByteArray body = sample->writeBody();
    const auto expectRefused = [](const QByteArray& damaged) {
        expectRefusedAsCorrupted(damaged);
        std::unique_ptr<MDocument> open = openDocument();
        EXPECT_FALSE(open->readBody(damaged, false));
        expectUntouched(*open);
    };
    for (const char* key : {"GenericList", "ProductName", "ProductVersion", "SaveTime", "StartNum", "PageSize2",
                            "PageSize", "Orientation", "DesiredMargins", "AnswersRevealed", "NumColumns",
                            "PageSizeId"}) {
        SCOPED_TRACE(key);
        const std::vector<qsizetype> offsets = keyOffsets(body, key);
        ASSERT_EQ(offsets.size(), 1u);
        expectRefused(withKeyLetterChanged(body, offsets.front()));
    }

    // One of its keys stored as another type whose value takes the same
    // bytes: a LONG where the INT belongs.
    const qsizetype orientation = keyOffsets(body, "Orientation").front();
    QByteArray retyped = body;
    retyped.replace(orientation - 4, 4, RecordBytes().int32(MSerializableData::TypeLong).bytes());
    expectRefused(retyped);

    // A key of its own, as a newer version may add, is passed over.
    const QByteArray newer = withDatumBefore(body, keyOffsets(body, "GenericList").front(),
                                             RecordBytes().keyedInt("ColumnGap", 360).bytes());
    MDocument read;
    CapturedMessages messages;
    ASSERT_TRUE(read.loadFromBytes(documentFileAround(compressBytes(newer))));
    EXPECT_TRUE(messages.titles.empty());
    expectSameDocument(read, *sample);
}

// Files the program wrote, each with one letter of one of the document's
// keys changed and the checksum made right ("GenericList" in an assignment
// of many types and in one of custom questions, then five settings), and
// the undamaged file of those settings.
TEST(MDocumentFileTest, FilesWithADamagedDocumentKeyAreRefused)
{
    const QDir data(QStringLiteral(ZPC_TEST_DATA_DIR "/damaged-keys"));
    MDocument base;
    ASSERT_TRUE(base.loadFromFile(data.filePath(QStringLiteral("settings-base.ov-zpc"))));
    EXPECT_EQ(base.setCount(), 10);
    EXPECT_EQ(base.startNumber(), 40);
    EXPECT_EQ(base.orientation(), MDocument::kLandscape);
    EXPECT_EQ(base.margins(), IntRect(1440, 1440, 1440, 1440));
    EXPECT_EQ(base.numColumns(), 1);
    EXPECT_EQ(base.pageSizeCode(), MDocument::kPageCodeLetter);
    EXPECT_EQ(base.answersRevealed(), 0);

    const QStringList damaged = data.entryList({QStringLiteral("*-key-damaged*.ov-zpc")}, QDir::Files);
    EXPECT_EQ(damaged.size(), 7);
    for (const QString& name : damaged) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<MDocument> document = openDocument();
        CapturedMessages messages;
        EXPECT_FALSE(document->loadFromFile(data.filePath(name)));
        EXPECT_EQ(document->loadError(), MDocument::WrongChecksum);
        ASSERT_EQ(messages.titles.size(), 1u);
        EXPECT_EQ(messages.titles[0], kCorrupted);
        EXPECT_TRUE(messages.texts[0].contains(QLatin1String("has been corrupted")));
        expectUntouched(*document);
    }
}

// Files the program wrote with 27 sets, in the current layout and in the
// older keyed one, and copies of them with the set list's type code one bit
// off, its key two letters off or a letter short (the checksum made right in
// the current layout). Each copy opened as an assignment without sets and
// without a word, which a save then wrote over the file; it is refused as a
// corrupted file instead, and the open assignment stays as it was.
TEST(MDocumentFileTest, FilesWithADamagedSetListAreRefused)
{
    const QDir data(QStringLiteral(ZPC_TEST_DATA_DIR "/damaged-keys"));
    for (const char* name : {"set-list-base.ov-zpc", "legacy-set-list-base.ov-zpc"}) {
        SCOPED_TRACE(name);
        MDocument base;
        CapturedMessages messages;
        ASSERT_TRUE(base.loadFromFile(data.filePath(QLatin1String(name))));
        EXPECT_TRUE(messages.titles.empty());
        EXPECT_EQ(base.setCount(), 27);
        EXPECT_EQ(base.startNumber(), 40);
    }
    for (const char* name : {"set-list-type-one-bit.ov-zpc", "set-list-key-two-letters.ov-zpc",
                             "set-list-key-short.ov-zpc", "legacy-set-list-type-one-bit.ov-zpc",
                             "legacy-set-list-key-short.ov-zpc"}) {
        SCOPED_TRACE(name);
        const QString path = data.filePath(QLatin1String(name));
        expectFileRefusedAsCorrupted([&](MDocument& document) { return document.loadFromFile(path); });
    }
}

namespace {

struct SetListDamage
{
    std::string name;
    QByteArray bytes;
};

// Every kind of damage to the datum of the set list in `bytes` (a body, or a
// file of the older keyed layout), which must be the first datum of its list:
// each bit of its type code flipped, its key two letters off, a letter short,
// a letter long, and the datum gone with the list's count one less.
std::vector<SetListDamage> setListDamages(const QByteArray& bytes)
{
    const std::vector<qsizetype> found = keyOffsets(bytes, "GenericList");
    EXPECT_EQ(found.size(), 1u);
    if (found.size() != 1)
        return {};
    // The list's count, the datum's version and type code, then its key.
    const qsizetype keyAt = found.front();
    const qsizetype typeAt = keyAt - 4;
    const qsizetype datumAt = keyAt - 8;
    const qsizetype countAt = datumAt - 4;
    const qsizetype keyLength = uchar(bytes[keyAt]);
    const qsizetype valueAt = keyAt + 1 + keyLength;
    EXPECT_EQ(bytes.mid(typeAt, 4), RecordBytes().int32(MSerializableData::TypeObject).bytes());
    QByteArray numbers = bytes.mid(countAt, 4) + bytes.mid(valueAt, 8);
    CArchive reader(&numbers, CArchive::Load);
    const int32_t count = reader.readInt();
    const int64_t valueLength = reader.readInt64();

    std::vector<SetListDamage> damages;
    for (int bit = 0; bit < 32; ++bit) {
        QByteArray damaged = bytes;
        damaged[typeAt + bit / 8] = char(damaged[typeAt + bit / 8] ^ (1 << (bit % 8)));
        damages.push_back({"type code bit " + std::to_string(bit), damaged});
    }
    QByteArray twoLetters = bytes;
    twoLetters[valueAt - 2] = 'x';
    twoLetters[valueAt - 1] = 'y';
    damages.push_back({"key two letters off", twoLetters});
    QByteArray shorter = bytes;
    shorter.remove(valueAt - 1, 1);
    shorter[keyAt] = char(keyLength - 1);
    damages.push_back({"key a letter short", shorter});
    QByteArray longer = bytes;
    longer.insert(valueAt, 's');
    longer[keyAt] = char(keyLength + 1);
    damages.push_back({"key a letter long", longer});
    QByteArray gone = bytes;
    gone.remove(datumAt, valueAt + 8 + qsizetype(valueLength) - datumAt);
    gone.replace(countAt, 4, RecordBytes().int32(count - 1).bytes());
    damages.push_back({"datum gone", gone});
    return damages;
}

} // namespace

// Every body the program writes holds its list of sets, an empty one for an
// assignment without sets, and so does every file of the older keyed layout:
// a set list whose type code or key was damaged, or that is gone, would open
// as an assignment without sets, which a save would write over the file. It
// is refused as a corrupted file in both layouts, and by undo.
TEST(MDocumentFileTest, EveryDamageToTheSetListFailsTheFile)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    const QByteArray body = sample->writeBody();
    for (const SetListDamage& damage : setListDamages(body)) {
        SCOPED_TRACE("current layout, " + damage.name);
        expectRefusedAsCorrupted(damage.bytes);
    }

    const QByteArray legacy =
        fileContents(QStringLiteral(ZPC_TEST_DATA_DIR "/damaged-keys/legacy-set-list-base.ov-zpc"));
    ASSERT_FALSE(legacy.isEmpty());
    for (const SetListDamage& damage : setListDamages(legacy)) {
        SCOPED_TRACE("older keyed layout, " + damage.name);
        expectFileRefusedAsCorrupted([&](MDocument& document) { return document.loadFromBytes(damage.bytes); });
    }
}

namespace {

const QString kDamagedKeysDir = QStringLiteral(ZPC_TEST_DATA_DIR "/damaged-keys");

QByteArray damagedKeysFile(const char* name)
{
    const QByteArray bytes = fileContents(kDamagedKeysDir + QLatin1Char('/') + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

// Where a file of the older keyed layout starts its keyed list: after the
// four magic numbers and the serial version.
constexpr qsizetype kOlderKeyedListAt = 20;

struct TopLevelKey
{
    qsizetype offset; // of its length byte
    CString key;
};

class TopLevelKeyTracer : public MArchiveTracer
{
public:
    void archiveEvent(const MArchiveEvent& event) override
    {
        // A datum's version and type code come before its key.
        if (event.kind == MArchiveEvent::Datum && event.depth == 0)
            keys.push_back({qsizetype(event.offset + 8), event.name});
    }

    std::vector<TopLevelKey> keys;
};

// The keys outside the sets: in a body the heading's and the document
// list's, in a file of the older keyed layout its list's.
std::vector<TopLevelKey> topLevelKeys(QByteArray bytes, bool olderKeyedLayout)
{
    TopLevelKeyTracer tracer;
    CArchive ar(&bytes, CArchive::Load);
    ar.setTracer(&tracer);
    if (olderKeyedLayout) {
        ar.seek(kOlderKeyedListAt);
    } else {
        ar.readInt();
        MHeading heading;
        heading.serialize(ar);
    }
    ScopedKeyedList list;
    EXPECT_TRUE(MSerializeHelper::load(list.list, ar));
    EXPECT_EQ(ar.bytesLeft(), 0);
    return tracer.keys;
}

// A file that must not open, read into the open assignment by `read`:
// refused with the message titled `title`, leaving the open assignment as
// it was.
void expectFileRefusedWith(const std::function<bool(MDocument&)>& read, const QString& title)
{
    std::unique_ptr<MDocument> document = openDocument();
    CapturedMessages messages;
    EXPECT_FALSE(read(*document));
    ASSERT_EQ(messages.titles.size(), 1u);
    EXPECT_EQ(messages.titles[0], title);
    expectUntouched(*document);
}

} // namespace

// Files the program wrote (27 sets in the current layout, ten of custom
// questions in the older keyed one) and copies of them with one bit changed,
// the checksum made right in the current layout: the high bit of a letter of
// the start number's or the title's key, or a bit of the document list's
// count. Each opened with those settings at their defaults and without a
// word, which a save then wrote over the file; they are refused as corrupted
// files. Copies that hold a key far from every key, of a type no version
// has, as a newer version may add, in the document's list or in a
// question's, open as the file does; one a letter from the start number's
// key is refused.
TEST(MDocumentFileTest, FilesWithOneFlippedBitAreRefused)
{
    MDocument base;
    ASSERT_TRUE(base.loadFromFile(kDamagedKeysDir + QStringLiteral("/base-g0.ov-zpc")));
    EXPECT_EQ(base.setCount(), 27);
    EXPECT_EQ(base.startNumber(), 40);
    EXPECT_EQ(base.orientation(), MDocument::kLandscape);
    EXPECT_EQ(base.numColumns(), 1);
    EXPECT_EQ(base.heading().m_title, CString("Zeta Quiz"));
    EXPECT_EQ(base.heading().m_subtitle, CString("Unit 7"));
    for (const char* name : {"newkey-document-unknown-type-g0.ov-zpc", "newkey-question-unknown-type-g0.ov-zpc"}) {
        SCOPED_TRACE(name);
        MDocument newer;
        CapturedMessages messages;
        ASSERT_TRUE(newer.loadFromBytes(damagedKeysFile(name)));
        EXPECT_TRUE(messages.titles.empty());
        expectSameDocument(newer, base);
        EXPECT_EQ(newer.writeSnapshotBody(), base.writeSnapshotBody());
    }

    MDocument legacy;
    ASSERT_TRUE(legacy.loadFromFile(kDamagedKeysDir + QStringLiteral("/legacy-base-custom.ov-zpc")));
    EXPECT_EQ(legacy.setCount(), 10);
    EXPECT_EQ(legacy.startNumber(), 40);
    EXPECT_EQ(legacy.orientation(), MDocument::kLandscape);
    EXPECT_EQ(legacy.numColumns(), 2);
    EXPECT_EQ(legacy.heading().m_title, CString("Old Quiz"));
    EXPECT_EQ(legacy.heading().m_subtitle, CString("Unit 3"));

    for (const char* name : {"f-l8-startnum-key-highbit-g0.ov-zpc", "f-l8-title-key-highbit-g0.ov-zpc",
                             "f-l9-list-count-g0.ov-zpc", "f-l8-legacy-startnum-key-highbit-custom.ov-zpc",
                             "f-l9-legacy-list-count-one-bit-custom.ov-zpc",
                             "nearkey-document-unknown-type-g0.ov-zpc"}) {
        SCOPED_TRACE(name);
        const QString path = kDamagedKeysDir + QLatin1Char('/') + QLatin1String(name);
        expectFileRefusedAsCorrupted([&](MDocument& document) { return document.loadFromFile(path); });
    }
}

// The high bit of one letter of a key set, as one flipped bit sets it: the
// key is no longer UTF-8, and reading repaired it into a longer key that
// escaped the rule for a key one byte off, so that its setting opened at its
// default. Every letter of every key of the heading and the document's list,
// in a body and in a file of the older keyed layout (which has no checksum
// to tell the damage), refuses the file as a corrupted one; undo refuses
// such a body.
TEST(MDocumentFileTest, EveryLetterOfTheDocumentsKeysWithItsHighBitSetFailsTheFile)
{
    int changed = 0;
    const QByteArray body = bodyOf(damagedKeysFile("base-g0.ov-zpc"));
    const std::vector<TopLevelKey> keys = topLevelKeys(body, false);
    EXPECT_EQ(keys.size(), 12u + 12u);
    for (const TopLevelKey& stored : keys) {
        for (qsizetype letter = 0; letter < stored.key.length(); ++letter, ++changed) {
            SCOPED_TRACE(testing::Message() << stored.key.c_str() << ", letter " << letter);
            expectRefusedAsCorrupted(withKeyLetterHighBitSet(body, stored.offset, letter));
        }
    }

    const QByteArray legacy = damagedKeysFile("legacy-base-custom.ov-zpc");
    const std::vector<TopLevelKey> legacyKeys = topLevelKeys(legacy, true);
    EXPECT_EQ(legacyKeys.size(), 22u);
    for (const TopLevelKey& stored : legacyKeys) {
        for (qsizetype letter = 0; letter < stored.key.length(); ++letter, ++changed) {
            SCOPED_TRACE(testing::Message() << "older keyed layout, " << stored.key.c_str() << ", letter " << letter);
            const QByteArray damaged = withKeyLetterHighBitSet(legacy, stored.offset, letter);
            expectFileRefusedAsCorrupted([&](MDocument& document) { return document.loadFromBytes(damaged); });
        }
    }
    RecordProperty("lettersChanged", changed);
}

// One bit of the document list's count, in a body and in a file of the
// older keyed layout. A lower count left the last data unread and their
// settings at their defaults: what follows the list, which ends the body and
// the file, is data it lost, and the file is refused as a corrupted one. A
// higher count runs past the end, and the file cannot be read (the older
// layout's file is then read as the current layout, which cannot read it
// either). Either way the open assignment stays as it was, and undo refuses
// such a body.
TEST(MDocumentFileTest, EveryBitOfTheDocumentListsCountFailsTheFile)
{
    // The set list is the first datum: the count stands before its version,
    // type code and key.
    const auto countAt = [](const QByteArray& bytes) {
        const std::vector<qsizetype> found = keyOffsets(bytes, "GenericList");
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? qsizetype(0) : found.front() - 12;
    };
    const auto countOf = [](const QByteArray& bytes, qsizetype at) {
        QByteArray count = bytes.mid(at, 4);
        CArchive ar(&count, CArchive::Load);
        return ar.readInt();
    };
    const QByteArray body = bodyOf(damagedKeysFile("base-g0.ov-zpc"));
    const QByteArray legacy = damagedKeysFile("legacy-base-custom.ov-zpc");
    const qsizetype bodyCountAt = countAt(body);
    const qsizetype legacyCountAt = countAt(legacy);
    ASSERT_EQ(countOf(body, bodyCountAt), 12);
    ASSERT_EQ(legacyCountAt, kOlderKeyedListAt + 4);
    ASSERT_EQ(countOf(legacy, legacyCountAt), 22);

    int lower = 0;
    for (int bit = 0; bit < 32; ++bit) {
        SCOPED_TRACE(testing::Message() << "bit " << bit);
        QByteArray damagedBody = body;
        damagedBody[bodyCountAt + bit / 8] = char(damagedBody[bodyCountAt + bit / 8] ^ (1 << (bit % 8)));
        const int32_t bodyCount = countOf(damagedBody, bodyCountAt);
        const bool bodyLower = bodyCount >= 0 && bodyCount < 12;
        expectFileRefusedWith(
            [&](MDocument& document) { return document.loadFromBytes(documentFileAround(compressBytes(damagedBody))); },
            bodyLower ? kCorrupted : kUnableToOpen);
        MDocument undone;
        EXPECT_FALSE(undone.readBody(damagedBody, false));
        EXPECT_EQ(undone.setCount(), 0);

        QByteArray damagedLegacy = legacy;
        damagedLegacy[legacyCountAt + bit / 8] = char(damagedLegacy[legacyCountAt + bit / 8] ^ (1 << (bit % 8)));
        const int32_t legacyCount = countOf(damagedLegacy, legacyCountAt);
        const bool legacyLower = legacyCount >= 0 && legacyCount < 22;
        expectFileRefusedWith([&](MDocument& document) { return document.loadFromBytes(damagedLegacy); },
                              legacyLower ? kCorrupted : kUnableToOpen);
        lower += int(bodyLower) + int(legacyLower);
    }
    // 12 loses bits 2 and 3, 22 bits 1, 2 and 4.
    EXPECT_EQ(lower, 5);
}

// The older keyed layout has no checksum, and any of its keys may be
// absent: a key one byte from one of its keys, or one of them stored as
// another type, is what tells a damaged file, which is refused. Its keys
// gain no newer neighbours (no version writes the layout any more), but one
// of another name is passed over as in the current layout.
TEST(MDocumentFileTest, OlderKeyedLayoutKeysOneByteOffFailTheFile)
{
    const auto legacyKeyed = [](const RecordBytes& datum) {
        return olderKeyedLayoutHeader()
            .keyedListHeader(3)
            .raw(setListDatum())
            .keyedString("Title", "Old Quiz")
            .raw(datum.bytes())
            .bytes();
    };
    for (const RecordBytes& datum : {RecordBytes().keyedInt("StartNum", 4), RecordBytes().keyedInt("ColumnGap", 4)}) {
        MDocument read;
        ASSERT_TRUE(read.loadFromBytes(legacyKeyed(datum)));
        EXPECT_EQ(read.heading().m_title, CString("Old Quiz"));
    }

    const RecordBytes damaged[] = {
        RecordBytes().keyedInt("StartNux", 4),
        RecordBytes().keyedInt("Orientatiom", 2),
        RecordBytes().keyedString("Subtitlf", "Unit 3"),
        RecordBytes().keyedInt("IncludeDateLinf", 0),
        RecordBytes().keyedString("StartNum", "4"),
        RecordBytes().keyedInt("PageSize", 12240),
    };
    for (const RecordBytes& datum : damaged) {
        std::unique_ptr<MDocument> document = openDocument();
        CapturedMessages messages;
        EXPECT_FALSE(document->loadFromBytes(legacyKeyed(datum)));
        ASSERT_EQ(messages.titles.size(), 1u);
        EXPECT_EQ(messages.titles[0], kCorrupted);
        expectUntouched(*document);
    }
}

// The format version of the current layout may be any up to this one's: a
// header that says 1 or 2 holds a current file, read as one.
TEST(MDocumentFileTest, OlderFormatVersionsInTheHeaderReadAsCurrentFiles)
{
    std::unique_ptr<MDocument> sample = sampleDocument();
    const QByteArray stored = sample->compressedBody();
    for (const int32_t version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        MDocument reopened;
        CapturedMessages messages;
        ASSERT_TRUE(reopened.loadFromBytes(documentFileAround(stored, version)));
        EXPECT_TRUE(messages.titles.empty());
        expectSameDocument(reopened, *sample);
    }
}

// A log line says failure only when something failed: opening a good file
// of either layout, or one whose header says an older format version, logs
// no warning and no error.
TEST(MDocumentFileTest, OpeningAGoodFileLogsNoFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString savedLogName = appLog().fileName();
    const QString logPath = folder.filePath(QStringLiteral("app.log"));
    appLog().setFileName(CString::fromQString(logPath));

    std::unique_ptr<MDocument> sample = sampleDocument();
    QByteArray image;
    ASSERT_TRUE(sample->saveToBytes(image));
    const QByteArray legacyKeyed =
        olderKeyedLayoutHeader().keyedListHeader(2).raw(setListDatum()).keyedInt("StartNum", 4).bytes();
    const QByteArray files[] = {image, documentFileAround(sample->compressedBody(), 1), legacyKeyed};
    for (const QByteArray& file : files) {
        MDocument reopened;
        EXPECT_TRUE(reopened.loadFromBytes(file));
    }
    appLog().setFileName(savedLogName);

    const QByteArray log = fileContents(logPath);
    EXPECT_TRUE(log.contains("Using v3 logic")) << log.constData();
    for (const QByteArray& line : log.split('\n')) {
        EXPECT_FALSE(line.contains("(W) ") || line.contains("(!) ")) << line.constData();
        EXPECT_FALSE(line.contains("Fail")) << line.constData();
    }
}

// A list element of the wrong family is refused before the element is
// created: a heading in the set list fails the file.
TEST(MDocumentFileTest, SetListElementsMustBeQuestionSets)
{
    MHeading heading;
    const QByteArray body = compressBytes(bodyWith(RecordBytes().keyedListHeader(1).raw(setListDatum({&heading}))));
    std::unique_ptr<MDocument> document = openDocument();
    CapturedMessages messages;
    EXPECT_FALSE(document->loadFromBytes(documentFileAround(body)));
    EXPECT_EQ(document->loadError(), MDocument::Unsupported);
    expectUntouched(*document);
}

TEST(MDocumentFileTest, OlderLayoutsAreRead)
{
    auto legacyPlain = [](int width, int height, int orientation) {
        // One set of the test type, then the fields.
        std::unique_ptr<AddIntegersTestGenerator> set = testSetOf(2, 30);
        const QByteArray setList = storeToBytes([&](CArchive& ar) {
            ar.writeCount(1);
            ar.writeObject(set.get());
        });
        RecordBytes bytes;
        bytes.raw(setList).int32(1).int32(5).int32(width - 2880).int32(height - 2880).int32(width).int32(height);
        bytes.byte(1).byte(0).byte(orientation).byte(0).text("Sub").text("Old Quiz").int32(6);
        bytes.int32(1).int32(0).int32(1).int32(1);
        bytes.int32(1440).int32(1440).int32(1440).int32(1440).int32(360).int32(360).int32(360).int32(360);
        return bytes.bytes();
    };
    struct Case
    {
        int width;
        int height;
        int orientation;
        int code;
    };
    const Case cases[] = {
        {11900, 16800, 1, MDocument::kPageCodeA4},
        {12240, 20160, 2, MDocument::kPageCodeLegal},
        {12240, 15840, 1, MDocument::kPageCodeLetter},
        {12000, 16000, 2, MDocument::kPageCodeLetter},
    };
    for (const Case& c : cases) {
        MDocument document;
        ASSERT_TRUE(document.loadFromBytes(legacyPlain(c.width, c.height, c.orientation))) << c.width;
        EXPECT_EQ(document.pageSizeCode(), c.code) << c.width;
        EXPECT_EQ(document.orientation(), c.orientation == 2 ? 1 : 0);
        EXPECT_EQ(document.startNumber(), 5);
        EXPECT_EQ(document.heading().m_title, CString("Old Quiz"));
        EXPECT_EQ(document.heading().m_version, 6);
        EXPECT_TRUE(document.heading().m_includeName);
        EXPECT_FALSE(document.heading().m_includeDate);
        EXPECT_EQ(document.margins(), IntRect(1440, 1440, 1440, 1440));
        ASSERT_EQ(document.setCount(), 1);
        EXPECT_EQ(static_cast<AddIntegersTestGenerator*>(document.setAt(0))->maxOperand, 30);
        EXPECT_EQ(document.questionCount(), 2);
    }

    // The keyed layout: magic, serial version 1, a keyed list.
    std::unique_ptr<AddIntegersTestGenerator> set = testSetOf(3);
    RecordBytes keyed = olderKeyedLayoutHeader();
    keyed.keyedListHeader(5).raw(setListDatum({set.get()}));
    keyed.keyedInt("StartNum", 0).keyedInt("Orientation", 2).keyedString("Title", "Keyed").keyedInt("DocVersion", 8);
    MDocument document;
    ASSERT_TRUE(document.loadFromBytes(keyed.bytes()));
    EXPECT_EQ(document.startNumber(), 1);
    EXPECT_EQ(document.orientation(), MDocument::kLandscape);
    EXPECT_EQ(document.heading().m_title, CString("Keyed"));
    EXPECT_EQ(document.heading().m_version, 8);
    ASSERT_EQ(document.setCount(), 1);
    EXPECT_EQ(document.questionCount(), 3);
}

// A save that cannot be completed keeps the old file; the caller keeps the
// modified flag.
TEST(MDocumentFileTest, FailedSavesKeepTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("quiz.ov-zpc"));
    std::unique_ptr<MDocument> document = sampleDocument();
    ASSERT_TRUE(document->saveToFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromFile(path));
    expectSameDocument(reopened, *document);

    // A set whose class cannot be written fails the body: nothing half
    // written replaces the file.
    document->appendSet(std::make_unique<UnwritableSet>());
    document->markChanged(true);
    QByteArray image;
    EXPECT_FALSE(document->saveToBytes(image));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_FALSE(document->saveToFile(path));
    EXPECT_TRUE(document->isModified());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    saved.close();

    // A target that cannot be replaced, and one in a folder that is not there.
    std::unique_ptr<MDocument> plain = sampleDocument();
    const QString occupied = folder.filePath(QStringLiteral("occupied"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("occupied")));
    EXPECT_FALSE(plain->saveToFile(occupied));
    EXPECT_TRUE(QFileInfo(occupied).isDir());
    EXPECT_FALSE(plain->saveToFile(folder.filePath(QStringLiteral("missing/quiz.ov-zpc"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("quiz.ov-zpc")});
}

// A disk that fills up while the file is written: with no room at all, with
// room for a few bytes, for half the file, and for all but its last byte.
// The save fails with the system's reason, and the old file stays as it was,
// byte for byte, with nothing left beside it.
TEST(MDocumentFileTest, SaveOnAFullDiskKeepsTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("quiz.ov-zpc"));
    std::unique_ptr<MDocument> document = sampleDocument();
    ASSERT_TRUE(document->saveToFile(path));
    const QByteArray before = fileContents(path);
    ASSERT_FALSE(before.isEmpty());

    document->appendSet(testSetOf(5, 17));
    QByteArray image;
    ASSERT_TRUE(document->saveToBytes(image));
    ASSERT_GT(image.size(), 16);
    const qsizetype rooms[] = {0, 8, image.size() / 2, image.size() - 1};
    for (const qsizetype room : rooms) {
        SCOPED_TRACE(room);
        QString error;
        bool saved = true;
        {
            FileSizeLimit full{rlim_t(room)};
            ASSERT_TRUE(full.isActive());
            saved = document->saveToFile(path, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(error.toStdString(), FileSizeLimit::refusalText().toStdString());
        const QByteArray after = fileContents(path);
        EXPECT_TRUE(after == before) << after.size() << " bytes against " << before.size();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("quiz.ov-zpc")});
    }

    // With the room back the same save succeeds and reads back.
    ASSERT_TRUE(document->saveToFile(path));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromFile(path));
    expectSameDocument(reopened, *document);
}

TEST(MDocumentFileTest, FilesThatCannotBeOpenedSayWhy)
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.ov-zpc"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        QString path;
        const char* textPart;
    };
    const Case cases[] = {
        {empty, "The file is empty."},
        {folder.filePath(QStringLiteral("absent.ov-zpc")), "Could not open file"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MDocument> document = openDocument();
        CapturedMessages messages;
        EXPECT_FALSE(document->loadFromFile(c.path));
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_TRUE(messages.texts[0].contains(QLatin1String(c.textPart))) << messages.texts[0].toStdString();
        expectUntouched(*document);
    }
}
