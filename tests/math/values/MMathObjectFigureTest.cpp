// Holders of pictures: figures (kind 1208), graphs (608) and number lines
// (708): copies, texts, comparison, the answer colour, drawing and records.

#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MLineGraph.h"
#include "math/display/MInterval.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "math/values/HolderRecordSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The cast is unchecked, so pass only a holder of kind MathShape that has a payload. The reference
// points into the holder and ends when that payload is replaced or freed.
const MShape& shapeOf(const MMathObject& holder)
{
    return *static_cast<const MShape*>(holder.payload());
}

// A segment from (0, 0) to (length, 0) and a label "A" at its start, the
// label first when `labelFirst`.
std::unique_ptr<MShape> segmentFigure(double length, bool labelFirst = false)
{
    auto shape = std::make_unique<MShape>(CString("Figure"));
    // The label is made up front and released to the shape in exactly one of the two branches
    // below. Both orders therefore hold the same two leaves, which lets a test vary the order and
    // nothing else.
    auto label = std::make_unique<MLabel>(MMathList(MMathObject("A")), MPoint(), MLabel::AlignCentred, CString());
    if (labelFirst)
        shape->addElement(label.release());
    shape->addElement(new MSimpleLineSegment(0.0, 0.0, length, 0.0, CString("Side")));
    if (!labelFirst)
        shape->addElement(label.release());
    return shape;
}

TEST(MathObjectFigureTest, CopiesTheShapeOrAdoptsThePointer)
{
    auto shape = segmentFigure(1000);
    // A shape passed by reference is copied, so the payload's address differs from the source's. A
    // shape passed by raw pointer, as further down, is taken over as it is, and the address stays
    // the same.
    const MMathObject copied(*shape);
    EXPECT_EQ(copied.kind(), MathShape);
    EXPECT_NE(copied.payload(), shape.get());
    EXPECT_EQ(shapeOf(copied).elementCount(), 2);

    // After release the holder owns the tree. The raw pointer stays behind only to compare
    // addresses and to edit the adopted tree from outside.
    MShape* raw = shape.release();
    const MMathObject adopted(raw);
    EXPECT_EQ(adopted.payload(), raw);

    // Copies are deep: a copy of the holder has a tree of its own.
    MMathObject copy(adopted);
    ASSERT_NE(copy.payload(), raw);
    // Emptying the adopted tree must not reach the copy, which still counts its label and its
    // segment.
    raw->deleteAllElements();
    EXPECT_EQ(shapeOf(copy).elementCount(), 2);
}

TEST(MathObjectFigureTest, TextsOfPlainAndNotationFigures)
{
    MMathObject plain(segmentFigure(1000).release());
    EXPECT_EQ(plain.text(), "(Shape)");
    // A figure hashes to its kind number, whatever it shows. All figures thus share one hash, and
    // equality has to tell them apart.
    EXPECT_EQ(plain.hash(), MathShape);
    EXPECT_EQ(plain.typedText(), "");
    EXPECT_FALSE(plain.isTextual());
    EXPECT_FALSE(plain.containsMath());
    EXPECT_TRUE(plain.containsFigure());
    EXPECT_EQ(plain.markup(MarkupLatex), "");
    for (int answers : {0, 1})
        EXPECT_EQ(plain.pictureText(answers), shapeOf(plain).altText(answers != 0)) << answers;

    auto notation = std::make_unique<MShape>();
    notation->addElement(new MLabel(MMathList(MMathObject("AB")), MPoint(), MLabel::AlignCentred, CString()));
    // The manual edit name is what gives a figure typed text: with it typedText returns the name
    // and isTextual turns true, while the plain figure above gives "" and false. The hash stays
    // the kind number either way.
    notation->setManualEditName("[segment AB]");
    const MMathObject holder(notation.release());
    EXPECT_EQ(holder.typedText(), "[segment AB]");
    EXPECT_TRUE(holder.isTextual());
    // Labels alone are no line work.
    EXPECT_FALSE(holder.containsFigure());
    EXPECT_EQ(holder.hash(), MathShape);
}

TEST(MathObjectFigureTest, FiguresCompareByEquivalence)
{
    const MMathObject figure(segmentFigure(1000).release());
    // The same leaves in another order and grouping are the same figure.
    auto regrouped = std::make_unique<MShape>();
    // The outer shape has one child, the nested figure, where the original has two leaves, and the
    // label comes first in it. Equality has to look through both differences.
    regrouped->addElement(segmentFigure(1000, true).release());
    EXPECT_TRUE(figure == MMathObject(regrouped.release()));
    // A side of 900 against 1000 is enough to make figures differ. The next check uses the very
    // words text() returns for a figure, so equality cannot rest on the text alone.
    EXPECT_TRUE(figure != MMathObject(segmentFigure(900).release()));
    EXPECT_TRUE(figure != MMathObject("(Shape)"));
}

TEST(MathObjectFigureTest, AnswerColourSkipsTheKeptColour)
{
    auto shape = segmentFigure(1000);
    auto* kept = shape->addElement(new MSimpleLineSegment(0.0, 0.0, 0.0, 500.0, CString("Kept")));
    // 0xFFFEFE is the one colour that markAsAnswer passes over here. The element keeps both its
    // colour and its alpha of 100, while the side without that colour is recoloured.
    kept->style().setColor(0xFFFEFE, 100);
    MMathObject holder(shape.release());
    holder.markAsAnswer();

    const MShape& answer = shapeOf(holder);
    const MGeometryElement* side = answer.findElement("Side");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->style().colorRef(), 240);
    EXPECT_EQ(answer.findElement("Kept")->style().colorRef(), 0xFFFEFE);
    EXPECT_EQ(answer.findElement("Kept")->style().alpha(), 100);
}

TEST(MathObjectFigureTest, DrawsWhereItMeasures)
{
    auto shape = segmentFigure(1440);
    shape->style().setWidth(60);
    // The width set on the shape is handed on to its elements by this call, so it has to come
    // after setWidth and before the figure is measured.
    shape->applyStyleToAll();
    // Standing on the baseline means nothing hangs below it, hence the descent of 0 expected
    // further down.
    shape->setAnchorMode(MShape::AnchorStanding);
    MMathObject holder(shape.release());

    MExtent measured;
    holder.measure(measured, nullptr);
    // The segment alone spans 1440 units. The label and the stroke width may add to that, so only
    // a lower bound is checked.
    EXPECT_GE(measured.width(), 1440);
    EXPECT_EQ(measured.descent(), 0);

    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    IntPoint position(150, -1500);
    MExtent drawn;
    holder.draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, measured);
    // Drawing moves the position right by the measured width, so a caller can draw the next item
    // from the same point.
    EXPECT_EQ(position.x, 150 + measured.width());
    // Equal extents would also come from a draw that paints nothing, so at least one pixel must
    // have become visible. Both loops stop at the first one found.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(inked);
}

TEST(MathObjectFigureTest, RecordsRoundTrip)
{
    auto shape = segmentFigure(1000);
    shape->setManualEditName("[segment AB]");
    shape->setAnchorMode(MShape::AnchorTextBaseline);
    MMathObject holder(shape.release());
    // Edit name, anchor mode and font size are all set away from their defaults, so a field lost
    // in the record would show after loading.
    holder.setFontSize(300);

    const QByteArray bytes = stored(holder);
    MMathObject loaded("replaced");
    ASSERT_TRUE(load(bytes, loaded));
    EXPECT_EQ(loaded.kind(), MathShape);
    EXPECT_TRUE(loaded == holder);
    EXPECT_EQ(loaded.typedText(), "[segment AB]");
    EXPECT_EQ(shapeOf(loaded).anchorMode(), MShape::AnchorTextBaseline);
    EXPECT_EQ(loaded.fontSize(), 300);
    // Storing the loaded holder again must give the same bytes, which also covers fields that none
    // of the checks above read.
    EXPECT_BYTES_EQ(stored(loaded), bytes);

    // A record cut anywhere inside the figure leaves the holder as it was.
    for (int cut : {8, 20, int(bytes.size()) / 2, int(bytes.size()) - 21}) {
        // The cut at 8 leaves just the schema and the kind, four bytes each. The last cut takes 21
        // bytes: the five style numbers of four bytes that close the record, and one byte of the
        // figure itself.
        MMathObject kept("kept");
        EXPECT_THROW(load(bytes.left(cut), kept), MArchiveException) << cut;
        EXPECT_EQ(kept.text(), "kept");
    }
}

TEST(MathObjectFigureTest, AdoptedFigureClassesAreStoredAsTheShapeTheyLoadAs)
{
    // The record has no class tag, so a segment group must be written as
    // the plain shape the loader makes of it.
    auto segment = std::make_unique<MLineSegment>(0.0, 0.0, 1000.0, 0.0, CString("AB"));
    // The arrow makes the segment more than its bare line, so the record has to carry the group's
    // parts and not just its end points.
    segment->addEndArrow(1.0, false);
    MMathObject holder(segment.release());
    // Stored as it is: a copy of the holder would be a plain shape already.
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { holder.serialize(ar); });
    MMathObject loaded;
    ASSERT_TRUE(load(bytes, loaded));
    EXPECT_TRUE(loaded == holder);
    EXPECT_EQ(shapeOf(loaded).elementCount(), 2);
    // The first bytes came from an MLineSegment and these come from the plain shape loaded from
    // them. Equality shows that writing does not depend on which of the two classes the holder
    // has.
    EXPECT_BYTES_EQ(stored(loaded), bytes);
}

// --- Graphs and number lines -------------------------------------------------------------

MGraph graphWithPoint(int x, int y)
{
    MGraph graph(-5, 5, -5, 5, 2.0, 2.0);
    // The coordinates go in as expressions read from the decimal text of the integers, so -3
    // becomes "-3". The point is a temporary, so the graph must keep its own copy.
    graph.addPointCopy(MGraphPoint(MOrderedPair(MExpression(CString::fromQString(QString::number(x))), MExpression(CString::fromQString(QString::number(y)))),
                                   0, 10, 0));
    return graph;
}

MLineGraph numberLineWith(double lower, double upper)
{
    MLineGraph line(-10, 10, 2.0);
    line.addIntervalCopy(MInterval(1, lower, upper, 0));
    return line;
}

TEST(MathObjectGraphTest, GraphsAndNumberLinesArePicturesWithoutText)
{
    const struct
    {
        MMathObject holder;
        int kind;
        const char* text;
        const char* picture;
    } rows[] = {
        {MMathObject(graphWithPoint(1, 2)), MathGraph, "(GRAPH)", "a coordinate plane"},
        {MMathObject(numberLineWith(-1, 3)), MathLineGraph, "(LINE GRAPH)", "a number line"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.holder.kind(), row.kind);
        EXPECT_EQ(row.holder.text(), row.text);
        EXPECT_EQ(row.holder.pictureText(0), row.picture);
        EXPECT_EQ(row.holder.hash(), row.kind);
        // A picture has no typed form, and asking for one yields an error text rather than an
        // empty string or an exception. The same holds for delimitedMarkup, while markup returns
        // "". Callers should ask isTextual or supportsMarkup first.
        EXPECT_EQ(row.holder.typedText(), "Internal error 76.");
        EXPECT_FALSE(row.holder.isTextual());
        EXPECT_FALSE(row.holder.containsMath());
        EXPECT_FALSE(row.holder.supportsMarkup(MarkupLatex));
        EXPECT_EQ(row.holder.delimitedMarkup(MarkupShorter), "Internal error 76.");
        EXPECT_EQ(row.holder.markup(MarkupLatex), "");
        EXPECT_TRUE(row.holder.children().isEmpty());
    }
}

TEST(MathObjectGraphTest, CompareByTheirFeatures)
{
    EXPECT_TRUE(MMathObject(graphWithPoint(1, 2)) == MMathObject(graphWithPoint(1, 2)));
    // The same two numbers with the coordinates swapped, (1, 2) against (2, 1), are a different
    // point.
    EXPECT_FALSE(MMathObject(graphWithPoint(1, 2)) == MMathObject(graphWithPoint(2, 1)));
    EXPECT_TRUE(MMathObject(numberLineWith(-1, 3)) == MMathObject(numberLineWith(-1, 3)));
    EXPECT_FALSE(MMathObject(numberLineWith(-1, 3)) == MMathObject(numberLineWith(-1, 4)));
    // Both pictures are empty, so the kind alone makes them unequal.
    EXPECT_FALSE(MMathObject(MGraph()) == MMathObject(MLineGraph()));
}

TEST(MathObjectGraphTest, AnswerModeReachesThePayload)
{
    MMathObject graph(graphWithPoint(1, 2));
    MMathObject line(numberLineWith(-1, 3));
    graph.markAsAnswer();
    line.markAsAnswer();
    // Marking the holder has to change the picture it owns, since the picture draws its own
    // colours. The two classes record it differently: a mode of 1 for the graph, a named colour
    // mode for the number line.
    EXPECT_EQ(static_cast<const MGraph*>(graph.payload())->answerMode(), 1);
    EXPECT_EQ(static_cast<const MLineGraph*>(line.payload())->colorMode(), MLineGraph::kAnswerColors);
}

TEST(MathObjectGraphTest, GraphsHangBelowTheBaselineAndNumberLinesStandOnIt)
{
    MMathObject graph(graphWithPoint(1, 2));
    MExtent graphExtent;
    graph.measure(graphExtent, nullptr);
    EXPECT_GT(graphExtent.width(), 0);
    // A descent equal to the height means that the whole graph lies below the baseline.
    EXPECT_EQ(graphExtent.descent(), graphExtent.height());

    MLineGraph line = numberLineWith(-1, 3);
    MDrawContext measuring;
    measuring.setZoom(0, 1);
    IntPoint origin;
    // This context has no image, so the call serves for the extent it returns. That extent is the
    // reference the holder must match when it measures its copy of the line.
    const MExtent own = line.drawNumberLine(measuring, origin, 1);
    MMathObject holder(line);
    MExtent lineExtent;
    holder.measure(lineExtent, nullptr);
    EXPECT_EQ(lineExtent, own);

    // Pointers are used because an initializer list of holders would hold const copies, and the
    // loop has to measure and draw these two objects themselves.
    for (MMathObject* item : {&graph, &holder}) {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        IntPoint position(150, -3000);
        MExtent drawn;
        MExtent measured;
        item->measure(measured, nullptr);
        item->draw(drawn, context, position, 0);
        EXPECT_EQ(drawn, measured) << item->text().c_str();
        EXPECT_EQ(position, IntPoint(150 + measured.width(), -3000)) << item->text().c_str();
    }
}

TEST(MathObjectGraphTest, RecordsRoundTrip)
{
    for (const MMathObject& holder : {MMathObject(graphWithPoint(1, 2)), MMathObject(numberLineWith(-1, 3))}) {
        SCOPED_TRACE(holder.text().c_str());
        const QByteArray bytes = stored(holder);
        MMathObject loaded("replaced");
        ASSERT_TRUE(load(bytes, loaded));
        EXPECT_EQ(loaded.kind(), holder.kind());
        EXPECT_TRUE(loaded == holder);
        EXPECT_BYTES_EQ(stored(loaded), bytes);

        MMathObject kept("kept");
        // Taking 25 bytes removes the 20 bytes of style and the last five of the picture, so
        // reading runs out inside the payload. The holder must then still have its old text.
        EXPECT_THROW(load(bytes.left(bytes.size() - 25), kept), MArchiveException);
        EXPECT_EQ(kept.text(), "kept");
    }
}

// Every record with one byte changed either loads whole or is refused with
// the holder left as it was; none crashes or half-loads.
TEST(MathObjectGraphTest, DamagedPictureRecordsLoadWholeOrNotAtAll)
{
    auto figure = segmentFigure(1000);
    figure->setManualEditName("[segment AB]");
    const MMathObject holders[] = {MMathObject(figure.release()), MMathObject(graphWithPoint(1, 2)),
                                   MMathObject(numberLineWith(-1, 3))};
    for (const MMathObject& holder : holders) {
        SCOPED_TRACE(holder.text().c_str());
        const QByteArray bytes = stored(holder);
        // Each byte is replaced in turn by three values in a fresh copy of the record, so damage
        // never adds up. Where the value equals the original byte, the record is simply intact.
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            for (const char value : {char(0xFF), char(0x7F), char(0x00)}) {
                QByteArray damaged = bytes;
                damaged[at] = value;
                MMathObject target("kept");
                // The result of load is not checked, because a changed byte can still give a valid
                // record. The rule is tested on a throw: the target must be untouched. Just
                // MException is caught, so any other exception fails the test.
                try {
                    load(damaged, target);
                } catch (const MException&) {
                    EXPECT_EQ(target.kind(), MathText) << at;
                    EXPECT_EQ(target.text(), "kept") << at;
                }
            }
        }
    }
}

} // namespace
