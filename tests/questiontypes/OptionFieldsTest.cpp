/*
 * Holds the table-driven option records to their byte layout, their limits and their controls.
 * Small records declared here give known defaults and ranges, and their tables are checked for
 * form at compile time where the record allows it. The byte tests compare what a table saves with
 * bytes written by hand, then load hand-written bytes with a 77 behind them, which still reads as
 * 77 only if the load took exactly the record. Loading yields plain integers in table order;
 * judging them with inRange and writing them into a record with assign are separate steps. The
 * last test drives real panels, moving their fields into the controls and back.
 */
#include "core/CArchive.h"
#include "model/MGenerator.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/functions/MContinuityPCOptions.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseOptions.h"
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"
#include "questiontypes/functions/MPowerFunctionsOptions.h"
#include "questiontypes/functions/MTransformationsOfGraphsOptions.h"
#include "questiontypes/matrices/MCramersRuleZPCOptions.h"
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"
#include "questiontypes/matrices/MMatrixInverseZPCOptions.h"
#include "questiontypes/matrices/MMatrixOperationsZPCOptions.h"
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsOptions.h"
#include "questiontypes/matrices/MPartialFractionsOptions.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCOptions.h"
#include "questiontypes/polynomials/MGraphRationalZPCOptions.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCOptions.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesOptions.h"
#include "questiontypes/polynomials/MRationalInequalitiesOptions.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesOptionsZPC.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosOptionsZPC.h"
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesOptions.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsOptions.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesOptions.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesOptions.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCOptions.h"
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"
#include "questiontypes/vectors/MPointsIn3DOptions.h"
#include "questiontypes/vectors/MVector3DBasicsOptions.h"
#include "questiontypes/vectors/MVector3DCrossOptions.h"
#include "questiontypes/vectors/MVector3DOperationsOptions.h"
#include "questiontypes/vectors/MVectorBasicsOptions.h"
#include "questiontypes/vectors/MVectorDiagramOptions.h"
#include "questiontypes/vectors/MVectorDotOptions.h"
#include "questiontypes/vectors/MVectorOperationsOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/GeneratorTestSupport.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A record of each kind of row: a number, a flag saved as a byte, and a
// number that only records of schema 2 hold.
struct SampleFields
{
    // The default has to lie inside the row's range, here 0 to 5, or wellFormed refuses the table.
    int level = 3;
    bool flag = true;
    // A record of a schema below 2 has no bytes for this field, so loading one gives this −2.
    int later = -2;

    // A constexpr static member would need its initializer here, inside the class while it is
    // still incomplete. Declared const, it can get its constexpr definition below, where the type
    // is complete.
    static const optionfields::Table<SampleFields, 3> kFields;
};

// The order of the rows is the order of the saved bytes, so moving a row changes the format. The
// last number of the third row is the first schema that holds it. A flag row names no range: 0 and
// 1 are its limits.
constexpr optionfields::Table<SampleFields, 3> SampleFields::kFields = {{
    {&SampleFields::level, 0, 5, "levelRadio", optionfields::Shown::RadioIndex},
    {&SampleFields::flag, "flagBox"},
    {&SampleFields::later, -4, 4, "laterSlider", optionfields::Shown::Slider, optionfields::Stored::Int32, 2},
}};
static_assert(optionfields::wellFormed(SampleFields::kFields));

using Ints = std::array<int, 3>;

// Flags whose records hold exactly 0 or 1, in both widths; the second is
// shown by a choice of two radio buttons.
struct ExactFields
{
    // The defaults differ, true and false, so that two rows saved in swapped order or two widths
    // mixed up give other bytes.
    bool wide = true;
    bool narrow = false;

    static const optionfields::Table<ExactFields, 2> kFields;
};

// The stored kind sets both the width and the strictness: ExactInt32 takes a whole integer and
// ExactByte one byte. Loading either keeps the number found, where the plain flag of SampleFields
// turns a 9 into 1, so a bad value is still there for inRange to refuse.
constexpr optionfields::Table<ExactFields, 2> ExactFields::kFields = {{
    {&ExactFields::wide, "wideBox", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&ExactFields::narrow, "narrowRadio", optionfields::Shown::RadioIndex, optionfields::Stored::ExactByte},
}};
static_assert(optionfields::wellFormed(ExactFields::kFields));

// Rows a table must not hold: each would read past a table or bind
// nothing.
struct BadFields
{
    // The 7 is inside 0 to 9 and outside 0 to 6, so this one field serves the good table and the
    // bad ones.
    int value = 7;
};
// The control and the range are fine in themselves; the default 7 above the maximum 6 is what must
// be refused.
constexpr optionfields::Table<BadFields, 1> kDefaultOutside = {{
    {&BadFields::value, 0, 6, "box", optionfields::Shown::CheckInt},
}};
// The default fits its range, which leaves the missing control name as the reason to refuse: a
// shown row needs one.
constexpr optionfields::Table<BadFields, 1> kShownWithoutControl = {{
    {&BadFields::value, 0, 9, nullptr, optionfields::Shown::Slider},
}};
// With a minimum of 9 and a maximum of 0 no value could ever be in range. The row is hidden and
// still refused, so hiding a row does not excuse its range.
constexpr optionfields::Table<BadFields, 1> kEmptyRange = {{
    {&BadFields::value, 9, 0, "box", optionfields::Shown::Hidden},
}};
// The counterpart of the row without a control: hidden, it needs no name, and 7 fits 0 to 9, so
// the table is accepted.
constexpr optionfields::Table<BadFields, 1> kHiddenInRange = {{
    {&BadFields::value, 0, 9, nullptr, optionfields::Shown::Hidden},
}};
// If wellFormed grew too lenient or too strict for one of these tables, the build would stop here,
// before any test runs.
static_assert(!optionfields::wellFormed(kDefaultOutside));
static_assert(!optionfields::wellFormed(kShownWithoutControl));
static_assert(!optionfields::wellFormed(kEmptyRange));
static_assert(optionfields::wellFormed(kHiddenInRange));

// A record with texts among its rows: a text before the first row and one
// between the two rows (the second only in records of schema 2).
struct TextFields
{
    // The texts have a table of their own, because the rows of kFields carry integers and flags,
    // and loading returns those as plain integers.
    CString title = CString("first");
    int count = 2;
    CString range = CString("5");
    int later = 1;

    static const optionfields::Table<TextFields, 2> kFields;
    static const optionfields::TextTable<TextFields, 2> kTexts;
};

// Positions in this table are what the text table counts by: count is row 0 and later is row 1. A
// row put in front would shift the place of each text.
constexpr optionfields::Table<TextFields, 2> TextFields::kFields = {{
    {&TextFields::count, 0, 9, "countEdit", optionfields::Shown::TextInt},
    {&TextFields::later, 0, 1, "laterBox", optionfields::Shown::CheckInt, optionfields::Stored::Int32, 2},
}};
// The number is the row a text is saved in front of, so title (0) precedes count and range (1)
// stands between count and later. The entries are listed the other way round on purpose of the
// check: the place decides the order of the bytes, not the position in this table. The title has
// no control.
const optionfields::TextTable<TextFields, 2> TextFields::kTexts = {{
    {&TextFields::range, 1, "rangeEdit", optionfields::ShownText::LineEdit},
    {&TextFields::title, 0},
}};

} // namespace

// Saving takes two steps: read turns the record into one integer per row, a flag as 0 or 1, and
// save writes these in the width of their rows. The defaults 3, true and −2 become an integer, a
// byte and an integer.
TEST(OptionFieldsTest, SavesEachFieldInItsWidthInTableOrder)
{
    const SampleFields fields;
    const QByteArray saved = storeToBytes([&](CArchive& ar) {
        optionfields::save(ar, SampleFields::kFields, optionfields::read(fields, SampleFields::kFields));
    });
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(3);
        ar.writeByte(1);
        ar.writeInt(-2);
    });
    // Compared as hex, so that a failure prints readable bytes.
    EXPECT_EQ(saved.toHex(), expected.toHex());
}

// Loading takes the schema from the caller. A row newer than that schema is not read and gives the
// default of its field, so the result has three integers in all cases.
TEST(OptionFieldsTest, LoadsTheFieldsItsSchemaHoldsAndReadsAnyNonZeroFlagAsSet)
{
    struct Case
    {
        int32_t schema;
        uint8_t flagByte;
        Ints loaded;
    };
    // Traced for schema 1 with flag byte 9: the level is read as 4, the 9 becomes 1, and the third
    // row, which needs schema 2, gives −2 without touching the archive.
    const Case cases[] = {
        {-1, 0, {4, 0, -2}}, // a field of every record is read whatever the schema
        {0, 3, {4, 1, -2}},
        {1, 0, {4, 0, -2}}, // the later field keeps its default and its bytes stay unread
        {1, 9, {4, 1, -2}},
        {2, 1, {4, 1, 3}},
        {3, 2, {4, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        QByteArray bytes = storeToBytes([&](CArchive& ar) {
            // Differs from the default 3, so a level that was never read cannot pass for one that
            // was.
            ar.writeInt(4);
            ar.writeByte(c.flagByte);
            // The writer has to follow the same schema rule as the table, or the bytes would not
            // be a record of that schema.
            if (c.schema >= 2)
                ar.writeInt(3);
            ar.writeInt(77); // what follows the record
        });
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_EQ(optionfields::load(ar, SampleFields::kFields, c.schema), c.loaded);
        // For schema 1 the 77 directly follows the flag. A load that read the third row regardless
        // would have taken it as that field.
        EXPECT_EQ(ar.readInt(), 77);
    }
}

// Covers the overloads that take a text table too. They work on the record itself, since strings
// cannot travel in the array of integers.
TEST(OptionFieldsTest, TextsAreSavedAndLoadedInTheirPlacesAmongTheRows)
{
    // A record with a text is no literal type: its table is checked here.
    EXPECT_TRUE(optionfields::wellFormed(TextFields::kFields));
    EXPECT_TRUE(optionfields::wellFormed(MContinuityPCOptionValues::kFields));
    EXPECT_TRUE(optionfields::wellFormed(MPolynomialFunctionsZPCOptionFields::kFields));
    // All four values differ from the defaults, so a field saved from a fresh record would show.
    TextFields fields;
    fields.title = CString("Sets");
    fields.count = 7;
    fields.range = CString("12");
    fields.later = 0;
    const QByteArray saved = storeToBytes(
        [&](CArchive& ar) { optionfields::save(ar, TextFields::kFields, TextFields::kTexts, fields); });
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeString(CString("Sets"));
        ar.writeInt(7);
        ar.writeString(CString("12"));
        ar.writeInt(0);
    });
    EXPECT_EQ(saved.toHex(), expected.toHex());

    struct Case
    {
        int32_t schema;
        int count;
        // The integers of the two rows alone; the texts arrive in the record passed to load.
        std::array<int, 2> loaded;
        bool inRange;
    };
    // The stored later is 0 and its default 1, which tells a value read (first case) from a
    // default kept (second case). In the third, 10 is above the maximum 9 of count: load still
    // returns it unchanged, and inRange is what refuses it.
    const Case cases[] = {
        {2, 7, {7, 0}, true},
        {1, 7, {7, 1}, true}, // the later row keeps its default; the texts are read all the same
        {2, 10, {10, 0}, false}, // a row out of range is refused whatever the texts hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        QByteArray bytes = storeToBytes([&](CArchive& ar) {
            ar.writeString(CString("Sets"));
            ar.writeInt(c.count);
            ar.writeString(CString("12"));
            if (c.schema >= 2)
                ar.writeInt(0);
            ar.writeInt(77); // what follows the record
        });
        CArchive ar(&bytes, CArchive::Load);
        TextFields loaded;
        // The result comes in two parts: integers as the return value, to be checked before use,
        // and texts written into `loaded`.
        const std::array<int, 2> ints =
            optionfields::load(ar, TextFields::kFields, TextFields::kTexts, c.schema, loaded);
        EXPECT_EQ(ints, c.loaded);
        EXPECT_EQ(optionfields::inRange(TextFields::kFields, ints), c.inRange);
        EXPECT_EQ(loaded.title, CString("Sets"));
        EXPECT_EQ(loaded.range, CString("12"));
        EXPECT_EQ(ar.readInt(), 77);
    }

    // A record cut off inside a text is refused by the archive, not read
    // as an empty text.
    QByteArray cut = storeToBytes([](CArchive& ar) {
        // Ends after count, where the text in front of row 1 should begin, so the first text and
        // the number still load and the failure falls on the second text.
        ar.writeString(CString("Sets"));
        ar.writeInt(7);
    });
    CArchive ar(&cut, CArchive::Load);
    TextFields loaded;
    // Accepts an exception of whatever type; that the load does not return normally is the point.
    EXPECT_ANY_THROW(optionfields::load(ar, TextFields::kFields, TextFields::kTexts, 2, loaded));
}

// Also checks the lookups that go from a flag to its control and from a table to lists of its
// flags.
TEST(OptionFieldsTest, ExactFlagsKeepTheirWidthAndAStoredValueOtherThanZeroOrOneIsOutOfRange)
{
    const ExactFields fields;
    const QByteArray saved = storeToBytes([&](CArchive& ar) {
        optionfields::save(ar, ExactFields::kFields, optionfields::read(fields, ExactFields::kFields));
    });
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeByte(0);
    });
    EXPECT_EQ(saved.toHex(), expected.toHex());

    struct Case
    {
        int32_t wide;
        uint8_t narrow;
        bool inRange;
    };
    // Covers both sides of the limits: 2 and −1 for the integer, 2 and 255 for the byte. The byte
    // is read unsigned, so 255 comes back as 255 and fails against the maximum 1.
    const Case cases[] = {
        {0, 1, true}, {1, 0, true}, {2, 0, false}, {-1, 1, false}, {1, 2, false}, {0, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << int(c.narrow));
        QByteArray bytes = storeToBytes([&](CArchive& ar) {
            ar.writeInt(c.wide);
            ar.writeByte(c.narrow);
            ar.writeInt(77);
        });
        CArchive ar(&bytes, CArchive::Load);
        const std::array<int, 2> loaded = optionfields::load(ar, ExactFields::kFields, 1);
        // The raw numbers must come through. If loading reduced them to 0 or 1, the range check
        // below would accept {2, 0}.
        EXPECT_EQ(loaded, (std::array<int, 2>{c.wide, c.narrow}));
        EXPECT_EQ(optionfields::inRange(ExactFields::kFields, loaded), c.inRange);
        EXPECT_EQ(ar.readInt(), 77);
    }
    // Asks for the second row, so a lookup that merely returned the first control would fail.
    EXPECT_STREQ(optionfields::controlOfFlag(ExactFields::kFields, &ExactFields::narrow), "narrowRadio");
    EXPECT_EQ(optionfields::controlOfFlag(SampleFields::kFields, &SampleFields::flag), std::string("flagBox"));
    // The members come in table order, as pointers that can be applied to a record.
    EXPECT_EQ(optionfields::flagMembers(ExactFields::kFields),
              (std::array<bool ExactFields::*, 2>{&ExactFields::wide, &ExactFields::narrow}));
    struct Row
    {
        bool ExactFields::*flag;
        const char* control;
    };
    // Builds one entry of the caller's own struct per row, in table order, pairing the flag with
    // its control name. Checking the flag of one entry and the control of the other covers both
    // parts.
    const std::array<Row, 2> rows = optionfields::flagRows<Row>(ExactFields::kFields);
    EXPECT_EQ(rows[1].flag, &ExactFields::narrow);
    EXPECT_STREQ(rows[0].control, "wideBox");
}

// Follows integers the rest of the way after a load: the range check, then assign, which puts them
// into a record, then copy and read, which take them out again.
TEST(OptionFieldsTest, RangesBoundEveryFieldAndAssignWritesThemBack)
{
    struct Case
    {
        Ints ints;
        bool inRange;
    };
    // The first two cases sit on the limits, which are inclusive: {5, 1, 4} is the maximum of all
    // three rows. The others step outside in a single row, such as level 6 against 5, so one bad
    // row is enough to refuse the record.
    const Case cases[] = {
        {{0, 0, -4}, true},
        {{5, 1, 4}, true},
        {{6, 1, 0}, false},
        {{-1, 0, 0}, false},
        {{0, 2, 0}, false},
        {{0, 0, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(optionfields::inRange(SampleFields::kFields, c.ints), c.inRange)
            << c.ints[0] << " " << c.ints[1] << " " << c.ints[2];

    SampleFields fields;
    // None of the three values is a default, so a row that assign skipped would show. The 0
    // becomes false in the flag.
    optionfields::assign(fields, SampleFields::kFields, Ints{1, 0, 4});
    EXPECT_EQ(fields.level, 1);
    EXPECT_FALSE(fields.flag);
    EXPECT_EQ(fields.later, 4);
    // Starts from the defaults 3, true and −2; reading {1, 0, 4} afterwards proves that copy
    // carried all three rows.
    SampleFields copied;
    optionfields::copy(copied, fields, SampleFields::kFields);
    EXPECT_EQ(optionfields::read(copied, SampleFields::kFields), (Ints{1, 0, 4}));
    EXPECT_EQ(optionfields::memberShownBy(SampleFields::kFields, "laterSlider"), &SampleFields::later);
    // A control that no row names gives a null member pointer, which a caller has to test before
    // applying it to a record.
    EXPECT_EQ(optionfields::memberShownBy(SampleFields::kFields, "freeResponse"), nullptr);
}

namespace {

// Every shown row of a panel's table names a control of its form that
// carries the field both ways: the fields at one end of their ranges go
// into the controls, the other end is written over them, and saving the
// controls brings the first end back.
template <class Panel, class Values>
void expectEveryRowBound(const char* className)
{
    // One test runs this for many types, so the trace is what tells which type failed.
    SCOPED_TRACE(className);
    std::unique_ptr<MGenerator> set = createRegisteredSet(className);
    // A failed ASSERT returns from this function, not from the test that called it, so the
    // remaining types are still checked.
    ASSERT_NE(set, nullptr);
    // The cast also checks the pairing in the list below: a generator whose panel has another type
    // gives null and fails here.
    auto* panel = dynamic_cast<Panel*>(set->optionsPanel());
    ASSERT_NE(panel, nullptr);
    // A reference, so that the values set below land in the panel's own fields, which updateData
    // moves; a copy would never reach the controls.
    Values& values = *panel;
    for (const auto& field : Values::kFields) {
        if (field.shown != optionfields::Shown::Hidden) {
            // A missing control is reported by name here, ahead of the round trip, which would
            // show merely that some value did not return.
            EXPECT_NE(panel->record(field.control), nullptr) << field.control;
        }
    }
    // Both directions are needed: a control stuck at its highest value would pass the first round
    // and fail the second.
    for (bool highFirst : {true, false}) {
        for (const auto& field : Values::kFields)
            field.set(values, highFirst ? field.maximum : field.minimum);
        // Taken before the fields are overwritten; it holds hidden rows too, so these must keep
        // their value to the end.
        const auto written = optionfields::read(values, Values::kFields);
        // With false the fields go into the controls; with true, further down, the controls are
        // saved into the fields.
        panel->updateData(false);
        for (const auto& field : Values::kFields) {
            // Hidden rows are left alone because no control would bring them back. For a shown row
            // from 0 to 5 the 5 goes into the control, the field becomes 0, and a bound control
            // restores the 5; an unbound one leaves the 0 and the comparison fails.
            if (field.shown != optionfields::Shown::Hidden)
                field.set(values, highFirst ? field.minimum : field.maximum);
        }
        panel->updateData(true);
        EXPECT_EQ(optionfields::read(values, Values::kFields), written) << (highFirst ? "high" : "low");
    }
}

} // namespace

// The list is kept by hand: a panel is checked here once it has a row, which also needs the
// includes of its options.
TEST(OptionFieldsTest, EveryDeclaredControlCarriesItsFieldBothWays)
{
    using Check = void (*)(const char*);
    struct Row
    {
        const char* className;
        // The template instances differ in their types but share this signature, which lets them
        // stand in one array.
        Check check;
    };
    // A row joins three things that must belong together: the registered name of the generator,
    // its panel class, and the record whose kFields describes the controls. A record without
    // kFields fails to compile; a wrong panel for the name fails at run time.
    const Row rows[] = {
        {"MCramersRuleZPCGenerator", &expectEveryRowBound<MCramersRuleZPCOptions, MCramersRuleZPCOptionValues>},
        {"MDeterminantsZPCGenerator", &expectEveryRowBound<MDeterminantsZPCOptions, MDeterminantsZPCOptionValues>},
        {"MMatrixEquationsZPCGenerator",
         &expectEveryRowBound<MMatrixEquationsZPCOptions, MMatrixEquationsZPCOptionValues>},
        {"MMatrixInverseZPCGenerator", &expectEveryRowBound<MMatrixInverseZPCOptions, MMatrixInverseZPCOptionValues>},
        {"MMatrixOperationsZPCGenerator",
         &expectEveryRowBound<MMatrixOperationsZPCOptions, MMatrixOperationsZPCOptionValues>},
        {"MMultiVarSystemsRowOperationsGenerator",
         &expectEveryRowBound<MMultiVarSystemsRowOperationsOptions, MMultiVarSystemsRowOperationsOptionValues>},
        {"MPartialFractionsGenerator", &expectEveryRowBound<MPartialFractionsOptions, MPartialFractionsOptionFields>},
        {"MPointsIn3DGenerator", &expectEveryRowBound<MPointsIn3DOptions, MPointsIn3DOptionValues>},
        {"MVectorBasicsGenerator", &expectEveryRowBound<MVectorBasicsOptions, MVectorBasicsOptionValues>},
        {"MVectorDotGenerator", &expectEveryRowBound<MVectorDotOptions, MVectorDotOptionFields>},
        {"MVectorDiagramGenerator", &expectEveryRowBound<MVectorDiagramOptions, MVectorDiagramOptionFields>},
        {"MVectorOperationsGenerator", &expectEveryRowBound<MVectorOperationsOptions, MVectorOperationsOptionFields>},
        {"MVector3DCrossGenerator", &expectEveryRowBound<MVector3DCrossOptions, MVector3DCrossOptionFields>},
        {"MVector3DOperationsGenerator",
         &expectEveryRowBound<MVector3DOperationsOptions, MVector3DOperationsOptionFields>},
        {"MVector3DBasicsGenerator", &expectEveryRowBound<MVector3DBasicsOptions, MVector3DBasicsOptionFields>},
        {"MArithmeticSequencesZPCGenerator",
         &expectEveryRowBound<MArithmeticSequencesZPCOptions, MArithmeticSequencesZPCOptionValues>},
        {"MArithmeticSeriesZPCGenerator",
         &expectEveryRowBound<MArithmeticSeriesZPCOptions, MArithmeticSeriesZPCOptionValues>},
        {"MGeneralSequencesZPCGenerator",
         &expectEveryRowBound<MGeneralSequencesZPCOptions, MGeneralSequencesZPCOptionValues>},
        {"MGeneralSeriesZPCGenerator", &expectEveryRowBound<MGeneralSeriesZPCOptions, MGeneralSeriesZPCOptionValues>},
        {"MGeometricSequencesZPCGenerator",
         &expectEveryRowBound<MGeometricSequencesZPCOptions, MGeometricSequencesZPCOptionValues>},
        {"MGeometricSeriesZPCGenerator",
         &expectEveryRowBound<MGeometricSeriesZPCOptions, MGeometricSeriesZPCOptionValues>},
        {"MSequenceMeanZPCGenerator", &expectEveryRowBound<MSequenceMeanZPCOptions, MSequenceMeanZPCOptionValues>},
        {"MFunctionsAsInfiniteSeriesGenerator",
         &expectEveryRowBound<MFunctionsAsInfiniteSeriesOptions, MFunctionsAsInfiniteSeriesOptionFields>},
        {"MFundmentalIdentitiesGenerator",
         &expectEveryRowBound<MFundmentalIdentitiesOptions, MFundmentalIdentitiesOptionFields>},
        {"MInverseTrigFunctionsGenerator",
         &expectEveryRowBound<MInverseTrigFunctionsOptions, MInverseTrigFunctionsOptionFields>},
        {"MMoreTrigEquationsGenerator",
         &expectEveryRowBound<MMoreTrigEquationsOptions, MMoreTrigEquationsOptionFields>},
        {"MMultipleAngleIdentitiesGenerator",
         &expectEveryRowBound<MMultipleAngleIdentitiesOptions, MMultipleAngleIdentitiesOptionFields>},
        {"MProductToSumIdentitiesGenerator",
         &expectEveryRowBound<MProductToSumIdentitiesOptions, MProductToSumIdentitiesOptionFields>},
        {"MSumDifferenceIdentitiesZPCGenerator",
         &expectEveryRowBound<MSumDifferenceIdentitiesZPCOptions, MSumDifferenceIdentitiesZPCOptionFields>},
        {"MTrigEquationsGenerator", &expectEveryRowBound<MTrigEquationsOptions, MTrigEquationsOptionFields>},
        {"MDegreesAndRadiansGeneratorZPC",
         &expectEveryRowBound<MDegreesAndRadiansOptionsZPC, MDegreesAndRadiansOptionValues>},
        {"MLawOfSinesAreaGeneratorZPC", &expectEveryRowBound<MLawOfSinesAreaOptionsZPC, MLawOfSinesAreaOptionValues>},
        {"MLawOfSinesGeneratorZPC", &expectEveryRowBound<MLawOfSinesOptionsZPC, MLawOfSinesOptionValues>},
        {"MLawOfCosinesGeneratorZPC", &expectEveryRowBound<MLawOfCosinesOptionsZPC, MLawOfCosinesOptionFields>},
        {"MGraphTrigGeneratorZPC", &expectEveryRowBound<MGraphTrigOptionsZPC, MGraphTrigOptionFields>},
        {"MRightTriTrigAnglesSidesGeneratorZPC",
         &expectEveryRowBound<MRightTriTrigAnglesSidesOptionsZPC, MRightTriTrigAnglesSidesOptionValues>},
        {"MRightTriTrigRatiosGeneratorZPC",
         &expectEveryRowBound<MRightTriTrigRatiosOptionsZPC, MRightTriTrigRatiosOptionValues>},
        {"MTransformationsZPCGenerator",
         &expectEveryRowBound<MTransformationsZPCOptions, MTransformationsZPCOptionValues>},
        {"MTrigAnglesGeneratorZPC", &expectEveryRowBound<MTrigAnglesOptionsZPC, MTrigAnglesOptionValues>},
        {"MTrigRatiosAnyGeneratorZPC", &expectEveryRowBound<MTrigRatiosAnyOptionsZPC, MTrigRatiosAnyOptionValues>},
        {"MSimpleTrigEquationsGeneratorZPC",
         &expectEveryRowBound<MSimpleTrigEquationsOptionsZPC, MSimpleTrigEquationsOptionValues>},
        {"MPolynomialInequalitiesGenerator",
         &expectEveryRowBound<MPolynomialInequalitiesOptions, MPolynomialInequalitiesOptionFields>},
        {"MRationalInequalitiesGenerator",
         &expectEveryRowBound<MRationalInequalitiesOptions, MRationalInequalitiesOptionFields>},
        {"MGraphPolyFunctionsZPCGenerator",
         &expectEveryRowBound<MGraphPolyFunctionsZPCOptions, MGraphPolyFunctionsZPCOptionFields>},
        {"MGraphRationalZPCGenerator", &expectEveryRowBound<MGraphRationalZPCOptions, MGraphRationalZPCOptionFields>},
        {"MPiecewiseFunctionsGenerator", &expectEveryRowBound<MPiecewiseFunctionsOptions, MPiecewiseFunctionsFlags>},
        {"MPowerFunctionsGenerator", &expectEveryRowBound<MPowerFunctionsOptions, MPowerFunctionsOptionFields>},
        {"MWritingPolyFunctionsZPCGenerator",
         &expectEveryRowBound<MWritingPolyFunctionsZPCOptions, MWritingPolyFunctionsZPCOptionValues>},
        {"MExtremaIncreaseDecreaseGenerator",
         &expectEveryRowBound<MExtremaIncreaseDecreaseOptions, MExtremaIncreaseDecreaseOptionValues>},
        {"MFunctionOperationsZPCGenerator",
         &expectEveryRowBound<MFunctionOperationsZPCOptions, MFunctionOperationsZPCOptionValues>},
        {"MContinuityPCGenerator", &expectEveryRowBound<MContinuityPCOptions, MContinuityPCOptionValues>},
        {"MPolynomialFunctionsZPCGenerator",
         &expectEveryRowBound<MPolynomialFunctionsZPCOptions, MPolynomialFunctionsZPCOptionFields>},
        {"MFunctionInverseZPCGenerator", &expectEveryRowBound<MFunctionInverseZPCOptions, MFunctionInverseZPCOptionValues>},
        {"MTransformationsOfGraphsGenerator",
         &expectEveryRowBound<MTransformationsOfGraphsOptions, MTransformationsOfGraphsOptionFields>},
    };
    for (const Row& row : rows)
        row.check(row.className);
}
