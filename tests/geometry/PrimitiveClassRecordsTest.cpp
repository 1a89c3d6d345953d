/*
 * Checks that the primitive shape classes can be found by name, created empty, and stored and
 * loaded through an archive without loss. One test runs a table of classes through a full object
 * round trip, another cuts sample records at each possible length and expects the load to throw,
 * and the last looks at the state the factories give.
 */
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSimpleRoundedRect.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace primitives;

namespace {

// A class name and the base name its class record is expected to report. That base need not be the
// C++ parent: rows with "CObject" still have to cast to MGeometryElement.
struct ClassRow
{
    const char* name;
    const char* base;
};

constexpr ClassRow kPrimitiveClasses[] = {
    {"MSimpleLineSegment", "CObject"}, {"MSimpleCircle", "CObject"},       {"MSimpleEllipse", "CObject"},
    {"MSimpleArc", "CObject"},         {"MSimpleBezierFigure", "CObject"}, {"MSimplePolygon", "CObject"},
    {"MSimplePolyLine", "CObject"},    {"MSimpleRoundedRect", "MSimpleBezierFigure"},
};

TEST(PrimitiveClassRecordsTest, EveryPrimitiveIsRegisteredAndRoundTripsAsAnObject)
{
    for (const ClassRow& row : kPrimitiveClasses) {
        const CRuntimeClass* record = findRuntimeClass(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_EQ(record->baseClassName(), CString(row.base)) << row.name;
        EXPECT_EQ(record->schema(), 1) << row.name;

        std::unique_ptr<CObject> made(record->createObject());
        auto* element = dynamic_cast<MGeometryElement*>(made.get());
        ASSERT_NE(element, nullptr) << row.name;
        EXPECT_EQ(element->runtimeClass(), record) << row.name;
        EXPECT_TRUE(element->name().isEmpty()) << row.name;
        element->moveBy(3, 4);
        element->setName("Part");

        // writeObject, unlike a plain serialize, lets the reader recreate the right class, so the
        // loading side names just MGeometryElement.
        const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(element); });
        // The archive needs a modifiable array; the copy leaves `bytes` untouched for the final
        // comparison.
        QByteArray data(bytes);
        CArchive in(&data, CArchive::Load);
        std::unique_ptr<MGeometryElement> loaded(readOwnedObject<MGeometryElement>(in));
        ASSERT_NE(loaded, nullptr) << row.name;
        EXPECT_EQ(loaded->runtimeClass(), record) << row.name;
        // Nothing may be left over, or the next object in a larger archive would be read from the
        // wrong place.
        EXPECT_EQ(in.bytesLeft(), 0) << row.name;
        EXPECT_EQ(loaded->name(), CString("Part")) << row.name;
        // Storing the loaded object again also covers fields that have no check of their own here.
        EXPECT_BYTES_EQ(storeToBytes([&](CArchive& ar) { ar.writeObject(loaded.get()); }), bytes);
    }
}

TEST(PrimitiveClassRecordsTest, EveryTruncatedRecordIsRefused)
{
    std::vector<std::unique_ptr<MGeometryElement>> samples;
    samples.push_back(std::make_unique<MSimpleLineSegment>(1, 2, 3, 4, "seg"));
    samples.push_back(std::make_unique<MSimpleCircle>(1, 2, 3, "c"));
    samples.push_back(std::make_unique<MSimpleEllipse>(MPoint(1, 2), 3, 4, "e"));
    samples.push_back(std::make_unique<MSimpleArc>(MPoint(1, 2), 3, 10, 20, "a", false));
    auto filledPath = std::make_unique<MSimpleRoundedRect>(0, 10, 10, 0, 2, "r");
    filledPath->setFilled(true);
    samples.push_back(std::move(filledPath));
    auto polygon = std::make_unique<MSimplePolygon>(true, "p");
    // The points give the record a variable-length part, so some cuts fall inside the point data.
    polygon->addPoint(1, 2);
    polygon->addPoint(3, 4);
    samples.push_back(std::move(polygon));

    for (const auto& sample : samples) {
        const QByteArray bytes = recordOf(*sample);
        // Runs from an empty record to one byte short; the complete record is left out because it
        // must load.
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            // Each cut gets a new target, since a load that throws may leave its object partly
            // filled.
            std::unique_ptr<CObject> target(sample->runtimeClass()->createObject());
            EXPECT_THROW(loadRecordInto(bytes.left(length), *static_cast<MGeometryElement*>(target.get())),
                         MArchiveException)
                << sample->runtimeClass()->name().c_str() << " cut at " << length;
        }
    }
}

TEST(PrimitiveClassRecordsTest, FactoriesMakeTheDefaultState)
{
    std::unique_ptr<CObject> segment(MSimpleLineSegment::classRecord.createObject());
    EXPECT_POINT_EQ(static_cast<MSimpleLineSegment*>(segment.get())->point2(), MPoint(0, 0));
    std::unique_ptr<CObject> arc(MSimpleArc::classRecord.createObject());
    EXPECT_EQ(static_cast<MSimpleArc*>(arc.get())->radius(), 0.0);
    std::unique_ptr<CObject> polygon(MSimplePolygon::classRecord.createObject());
    EXPECT_FALSE(static_cast<MSimplePolygon*>(polygon.get())->isFilled());
    // A load starts from this state, as the truncation test does when it calls createObject and
    // then serialize.
    EXPECT_EQ(static_cast<MSimplePolygon*>(polygon.get())->pointCount(), 0);
    std::unique_ptr<CObject> rect(MSimpleRoundedRect::classRecord.createObject());
    EXPECT_EQ(static_cast<MSimpleRoundedRect*>(rect.get())->pointCount(), 0);
}

} // namespace
