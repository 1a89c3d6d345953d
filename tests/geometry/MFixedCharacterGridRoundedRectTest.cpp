// The character grid and the rounded rectangle: classes that exist so that
// documents holding them load, copy and save as what they are.

#include "geometry/MFixedCharacterGrid.h"
#include "geometry/MRoundedRect.h"

#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/HolderRecordSupport.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

void expectFixedMetrics(const MFixedCharacterGrid& grid)
{
    EXPECT_EQ(grid.boxWidth(), 121);
    EXPECT_EQ(grid.boxHeight(), 178);
    EXPECT_EQ(grid.boxMargins().left, 15);
    EXPECT_EQ(grid.boxMargins().top, 40);
    EXPECT_EQ(grid.boxMargins().right, 15);
    EXPECT_EQ(grid.boxMargins().bottom, 40);
    // A cell is a box with its margins.
    EXPECT_EQ(grid.cellHeight(), grid.boxHeight() + grid.boxMargins().top + grid.boxMargins().bottom);
    EXPECT_EQ(grid.cellWidth(), grid.boxWidth() + grid.boxMargins().left + grid.boxMargins().right);
    EXPECT_EQ(grid.cellHeight(), 258);
    EXPECT_EQ(grid.firstExtraMetric(), 12);
    EXPECT_EQ(grid.secondExtraMetric(), 8);
    EXPECT_EQ(grid.fontFamily(), CString("Times New Roman"));
}

// A grid holding a character box and a letter, as a document would.
std::unique_ptr<MShape> sampleGrid()
{
    auto grid = std::make_unique<MFixedCharacterGrid>();
    grid->addElement(new MSimpleLineSegment(0.0, 0.0, 121.0, 0.0, CString("Box")));
    grid->addElement(new MLabel(CString("7"), MPoint(60, 90), MLabel::AlignCentred, CString("Digit")));
    return grid;
}

// A rounded rectangle: four straight runs joined by quarter bends.
std::unique_ptr<MShape> sampleRoundedRect()
{
    auto rect = std::make_unique<MRoundedRect>();
    rect->addCurve(MPoint(100, 0), MPoint(400, 0), MPoint(700, 0), MPoint(900, 0));
    rect->continueCurve(MPoint(955, 0), MPoint(1000, 45), MPoint(1000, 100));
    rect->continueCurve(MPoint(1000, 300), MPoint(1000, 400), MPoint(1000, 500));
    rect->continueCurve(MPoint(1000, 555), MPoint(955, 600), MPoint(900, 600));
    return rect;
}

struct ShapeClass
{
    const char* name;
    const char* base;
    std::function<std::unique_ptr<MShape>()> sample;
};

const ShapeClass kClasses[] = {
    {"MFixedCharacterGrid", "MShape", sampleGrid},
    {"MRoundedRect", "MBezierFigure", sampleRoundedRect},
};

TEST(MFixedCharacterGridRoundedRectTest, ClassRecordsMakeWhatTheirBasesMake)
{
    // Each is made as its base makes an unnamed one: the grid as an empty
    // shape, the rounded rectangle as a Bezier shape with its empty path.
    for (const ShapeClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* record = findRuntimeClass(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString(c.base));
        EXPECT_EQ(record->schema(), 1);
        const CRuntimeClass* baseRecord = findRuntimeClass(c.base);
        ASSERT_NE(baseRecord, nullptr);
        std::unique_ptr<CObject> made(record->createObject());
        std::unique_ptr<CObject> madeBase(baseRecord->createObject());
        auto* shape = dynamic_cast<MShape*>(made.get());
        auto* baseShape = dynamic_cast<MShape*>(madeBase.get());
        ASSERT_NE(shape, nullptr);
        ASSERT_NE(baseShape, nullptr);
        EXPECT_EQ(shape->runtimeClass(), record);
        EXPECT_EQ(shape->elementCount(), baseShape->elementCount());
        EXPECT_EQ(shape->name(), baseShape->name());
    }
    const MFixedCharacterGrid grid;
    EXPECT_EQ(grid.elementCount(), 0);
    EXPECT_TRUE(grid.name().isEmpty());
    expectFixedMetrics(grid);
    // A screen reader hears no kind for the grid.
    EXPECT_TRUE(grid.kindNoun().isEmpty());
}

TEST(MFixedCharacterGridRoundedRectTest, RecordsRoundTripAndRefuseNewerSchemas)
{
    for (const ShapeClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        const auto original = c.sample();
        const QByteArray bytes = storeObject(*original);
        QByteArray buffer = bytes;
        CArchive ar(&buffer, CArchive::Load);
        std::unique_ptr<MShape> loaded(readOwnedObject<MShape>(ar));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), original->runtimeClass());
        EXPECT_EQ(loaded->elementCount(), original->elementCount());
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_BYTES_EQ(storeObject(*loaded), bytes);

        // The class's own schema word follows its base's record: the last
        // word of the record.
        QByteArray future = original->toByteArray();
        ASSERT_GE(future.size(), 4);
        setInt32At(future, future.size() - 4, 2);
        std::unique_ptr<CObject> target(original->runtimeClass()->createObject());
        CArchive newer(&future, CArchive::Load);
        EXPECT_THROW(target->serialize(newer), MLoadingFutureVersionException);
    }
}

TEST(MFixedCharacterGridRoundedRectTest, RecordsNestTheirBaseRecord)
{
    // The grid writes nothing of its metrics: its record is the shape's
    // plus one schema word, so a loaded grid has the fixed metrics whatever
    // its document held.
    const auto grid = sampleGrid();
    const QByteArray gridBytes = grid->toByteArray();
    const MShape plainShape(*grid);
    EXPECT_BYTES_EQ(gridBytes.left(gridBytes.size() - 4), plainShape.toByteArray());
    MFixedCharacterGrid loaded;
    QByteArray buffer = gridBytes;
    CArchive ar(&buffer, CArchive::Load);
    loaded.serialize(ar);
    expectFixedMetrics(loaded);
    EXPECT_EQ(loaded.elementCount(), 2);

    const auto rect = sampleRoundedRect();
    const QByteArray rectBytes = rect->toByteArray();
    MBezierFigure plain;
    plain.copyBezierFrom(static_cast<const MBezierFigure&>(*rect));
    EXPECT_BYTES_EQ(rectBytes.left(rectBytes.size() - 4), plain.toByteArray());
}

TEST(MFixedCharacterGridRoundedRectTest, CopiesKeepTheirClassInsideShapesAndHolders)
{
    MShape figure(CString("Sheet"));
    figure.addElement(sampleGrid());
    figure.addElement(sampleRoundedRect());

    // A copy of the figure copies each child as its own class.
    const MShape copy(figure);
    ASSERT_EQ(copy.elementCount(), 2);
    const auto* gridCopy = dynamic_cast<const MFixedCharacterGrid*>(copy.elementAt(0));
    ASSERT_NE(gridCopy, nullptr);
    EXPECT_EQ(gridCopy->elementCount(), 2);
    expectFixedMetrics(*gridCopy);
    const auto* rectCopy = dynamic_cast<const MRoundedRect*>(copy.elementAt(1));
    ASSERT_NE(rectCopy, nullptr);
    EXPECT_EQ(rectCopy->segmentCount(), 4);

    // A run's holder carries the figure in a document, byte for byte.
    const MMathObject holder(figure);
    const QByteArray bytes = stored(holder);
    MMathObject loaded;
    ASSERT_TRUE(load(bytes, loaded));
    ASSERT_EQ(loaded.kind(), MathShape);
    const auto& shape = *static_cast<const MShape*>(loaded.payload());
    ASSERT_EQ(shape.elementCount(), 2);
    EXPECT_NE(dynamic_cast<const MFixedCharacterGrid*>(shape.elementAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<const MRoundedRect*>(shape.elementAt(1)), nullptr);
    EXPECT_BYTES_EQ(stored(loaded), bytes);
}

TEST(MFixedCharacterGridRoundedRectTest, AnOverlargeChildCountIsRefusedBeforeAllocation)
{
    // The grid's record is an empty shape's and a schema word; the shape's
    // child count (a 16-bit word, escaped to 32 bits for large counts)
    // stands before its 4-byte anchor mode. A count far beyond what the
    // bytes could hold must be refused, not reserved.
    const QByteArray record = MFixedCharacterGrid().toByteArray();
    const qsizetype countAt = record.size() - 4 - 4 - 2;
    ASSERT_EQ(record.at(countAt), 0);
    ASSERT_EQ(record.at(countAt + 1), 0);
    QByteArray huge(4, '\0');
    setInt32At(huge, 0, 0x7FFFFFF0);
    QByteArray bytes = record.left(countAt) + QByteArray("\xFF\xFF", 2) + huge + record.mid(countAt + 2);
    MFixedCharacterGrid target;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MArchiveException);
    EXPECT_EQ(target.elementCount(), 0);
}

} // namespace
