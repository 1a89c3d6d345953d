/*
 * Checks that the display classes can be found by name, created from their runtime records and
 * carried through an archive. One table drives both tests: the first compares each record with its
 * row and creates an object from it, the second stores a default object per row in a single
 * archive and loads them back in the same order. The table's order therefore ties writing to
 * reading, and a class added to it is covered by both tests.
 */
#include "core/CArchive.h"
#include "core/CObject.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEvaluation.h"
#include "math/display/MExpVector2D.h"
#include "math/display/MExpVector3D.h"
#include "math/display/MFancyText.h"
#include "math/display/MIntegral.h"
#include "math/display/MInterval.h"
#include "math/display/MLinearEquation.h"
#include "math/display/MLinearInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MMathSet.h"
#include "math/display/MMatrix.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSciNumber.h"
#include "math/display/MSummation.h"
#include "math/display/MVectorVar.h"
#include "math/display/MVerticalList.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The cast also accepts objects of classes derived from T and gives false for null. It cannot
// prove the exact class, so the tests compare the runtime class as well.
template <class T>
bool isA(const CObject* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

// The name is the key for findRuntimeClass. The function pointer keeps the C++ type of a row,
// which lets one loop test objects of unrelated classes.
struct DisplayClass {
    const char* name;
    const char* baseName;
    bool (*hasClass)(const CObject*);
};

// The saved display classes, in the order their records are built.
const DisplayClass kDisplayClasses[] = {
    {"MSummation", "CObject", isA<MSummation>},
    {"MMatrix", "CObject", isA<MMatrix>},
    {"MIntegral", "CObject", isA<MIntegral>},
    {"MEvaluation", "CObject", isA<MEvaluation>},
    {"MFancyText", "CObject", isA<MFancyText>},
    {"MOrderedPair", "CObject", isA<MOrderedPair>},
    {"MOrderedNTuple", "CObject", isA<MOrderedNTuple>},
    {"MLinearEquation", "CObject", isA<MLinearEquation>},
    {"MVerticalList", "CObject", isA<MVerticalList>},
    {"MMathSet", "CObject", isA<MMathSet>},
    {"MInterval", "CObject", isA<MInterval>},
    {"MCompoundInequality", "CObject", isA<MCompoundInequality>},
    {"MMathList", "CObject", isA<MMathList>},
    {"MLinearInequality", "MLinearEquation", isA<MLinearInequality>},
    {"MSciNumber", "CObject", isA<MSciNumber>},
    {"MVectorVar", "CObject", isA<MVectorVar>},
    {"MExpVector2D", "CObject", isA<MExpVector2D>},
    {"MExpVector3D", "CObject", isA<MExpVector3D>},
};

constexpr int32_t kRecordSchema = 1;

TEST(DisplayClassRecordsTest, EveryRecordNamesItsClassBaseAndSchema)
{
    for (const DisplayClass& entry : kDisplayClasses) {
        const CRuntimeClass* record = findRuntimeClass(entry.name);
        ASSERT_NE(record, nullptr) << entry.name;
        EXPECT_EQ(record->className(), entry.name);
        EXPECT_EQ(record->baseClassName(), entry.baseName) << entry.name;
        EXPECT_EQ(record->schema(), kRecordSchema) << entry.name;
        EXPECT_TRUE(record->isDerivedFrom(&CObject::classCObject)) << entry.name;

        // The caller owns what createObject returns, so it goes straight into a unique_ptr and is
        // freed even when an assertion leaves the test early.
        const std::unique_ptr<CObject> made(record->createObject());
        ASSERT_NE(made, nullptr) << entry.name;
        EXPECT_TRUE(entry.hasClass(made.get())) << entry.name;
        // This compares addresses: the object must report the very record that was found by name,
        // not an equal one or that of a base class.
        EXPECT_EQ(made->runtimeClass(), record) << entry.name;
    }
    // The loop has already asserted that both records exist, so the results can be used without a
    // null check. Testing both directions shows that the link runs from the inequality to the
    // equation and not back.
    EXPECT_TRUE(findRuntimeClass("MLinearInequality")->isDerivedFrom(findRuntimeClass("MLinearEquation")));
    EXPECT_FALSE(findRuntimeClass("MLinearEquation")->isDerivedFrom(findRuntimeClass("MLinearInequality")));
}

// One archive holding a default object of every display class, each behind
// its class tag, reads back by name alone into objects of the same classes,
// and those store again to the same bytes.
TEST(DisplayClassRecordsTest, AnArchiveOfEveryClassLoadsBackByName)
{
    std::vector<std::unique_ptr<CObject>> originals;
    for (const DisplayClass& entry : kDisplayClasses) {
        const CRuntimeClass* record = findRuntimeClass(entry.name);
        ASSERT_NE(record, nullptr) << entry.name;
        originals.emplace_back(record->createObject());
    }
    // The objects go through one CArchive in a single call, not one archive each, so the tags are
    // written as they would be for a mixed document.
    const auto storeAll = [](const std::vector<std::unique_ptr<CObject>>& objects) {
        return storeToBytes([&](CArchive& ar) {
            for (const auto& object : objects)
                ar.writeObject(object.get());
        });
    };
    const QByteArray bytes = storeAll(originals);

    // The archive works on a non-const buffer, so it gets a copy and bytes stays untouched for the
    // final comparison.
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    std::vector<std::unique_ptr<CObject>> loaded;
    for (const DisplayClass& entry : kDisplayClasses) {
        // Just CObject is asked for, so the concrete class has to come from the tag in the
        // archive; the table row serves to check it afterwards.
        std::unique_ptr<CObject> object(readOwnedObject<CObject>(ar));
        ASSERT_NE(object, nullptr) << entry.name;
        EXPECT_TRUE(entry.hasClass(object.get())) << entry.name;
        EXPECT_EQ(object->runtimeClass()->className(), entry.name);
        loaded.push_back(std::move(object));
    }
    // Bytes left over would mean that some class reads less than it writes. Storing the loaded
    // objects again then catches values that were read but not kept.
    EXPECT_EQ(ar.bytesLeft(), 0);
    EXPECT_BYTES_EQ(storeAll(loaded), bytes);
}

} // namespace
