/*
 * Checks the edition's table of question types against its expected counts, names and bases, and
 * against the class records registered at run time. Constructing a record registers it and
 * destroying it takes it out again, so the mismatch test works with scoped records and relies on
 * the order in which they come and go. A small variant type defined here shows that a preset
 * variant keeps its own identity through creation and cloning while using its parent's options
 * panel.
 */
#include "catalog/EditionRegistrations.h"
#include "catalog/PresetVariants.h"
#include "support/RegistryTestSupport.h"
#include "types/AddIntegersTestOptions.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A variant of the panel test type, made the way the edition's variants are:
// the parent's set and panel with one option preset.
void presetHardRange(AddIntegersPanelTestGenerator& set)
{
    // The field belongs to the set and pushOptions carries it over to the panel. The variant test
    // reads 2 from both, so the assignment has to come first.
    set.rangeIndex = 2;
    set.pushOptions();
}

// The macros also give the class a runtime record, which the variant test looks up by name without
// ever naming a constructor.
DECLARE_PRESET_VARIANT(AddIntegersHardTestVariant, AddIntegersPanelTestGenerator)
IMPLEMENT_PRESET_VARIANT(AddIntegersHardTestVariant, AddIntegersPanelTestGenerator, presetHardRange)

int registrationCountOfKind(MRegistrationKind kind)
{
    int count = 0;
    for (const MRegistrationRow& row : editionRegistrations())
        count += row.kind == kind ? 1 : 0;
    return count;
}

} // namespace

TEST(EditionRegistrationsTest, TheEditionRegistersEachClassOnceWithItsBaseName)
{
    const std::span<const MRegistrationRow> rows = editionRegistrations();
    ASSERT_EQ(int(rows.size()), kEditionRegistrationCount);
    EXPECT_EQ(registrationCountOfKind(MRegistrationKind::TopLevel), kTopLevelTypeCount);
    EXPECT_EQ(registrationCountOfKind(MRegistrationKind::Variant), kVariantTypeCount);
    EXPECT_EQ(registrationCountOfKind(MRegistrationKind::Custom), 1);

    QSet<QString> names;
    // Every row is checked for a unique name, for being found under that name, and for a base that
    // suits its kind.
    for (const MRegistrationRow& row : rows) {
        const QString name = QLatin1String(row.className);
        EXPECT_FALSE(names.contains(name)) << row.className;
        names.insert(name);
        // Comparing addresses requires the lookup to return this very row; an equal row elsewhere
        // in the table would not do.
        EXPECT_EQ(findEditionRegistration(CString(row.className)), &row) << row.className;
        const MRegistrationRow* base = findEditionRegistration(CString(row.baseClassName));
        switch (row.kind) {
        case MRegistrationKind::Variant:
            // A variant names its parent, a top-level type.
            ASSERT_NE(base, nullptr) << row.className;
            EXPECT_EQ(base->kind, MRegistrationKind::TopLevel) << row.className;
            break;
        case MRegistrationKind::TopLevel:
        case MRegistrationKind::Custom:
            // These kinds derive from framework classes that have no row of their own, so the
            // lookup of the base must come back empty.
            EXPECT_EQ(base, nullptr) << row.className;
            EXPECT_STREQ(row.baseClassName,
                         QByteArrayView(row.className) == "MFunctionInverseZPCGenerator" ? "MGenerator" : "CObject")
                << row.className;
            break;
        }
    }
    // The one odd base name is a name no record carries.
    EXPECT_EQ(findRuntimeClass("MGenerator"), nullptr);
    EXPECT_STREQ(findEditionRegistration("MSequenceGeometricMeanZPCGenerator")->baseClassName,
                 "MSequenceMeanZPCGenerator");
    EXPECT_STREQ(findEditionRegistration("MVectorOperationsUnitGenerator")->baseClassName,
                 "MVectorOperationsGenerator");
    // Stored files carry the names as they are spelt.
    for (const char* odd : {"MFundmentalIdentitiesGenerator", "MVectorDotOrthagonalGenerator", "MContinuityPCGenerator",
                            "MPropertiesHyperbolasZPCGenerator", "MDegreesAndRadiansGeneratorZPC"})
        EXPECT_NE(findEditionRegistration(odd), nullptr) << odd;
    // The lookup matches the stored spelling exactly: the correctly spelt word is not accepted in
    // place of the odd one.
    EXPECT_EQ(findEditionRegistration("MFundamentalIdentitiesGenerator"), nullptr);
}

TEST(EditionRegistrationsTest, FormHooksBelongToEveryPanelAndTheProblemsPage)
{
    // The word Generator becomes Options wherever it stands, so a ZPC after it is kept:
    // MDegreesAndRadiansGeneratorZPC gives MDegreesAndRadiansOptionsZPC. A name without the word
    // comes back unchanged.
    const struct
    {
        const char* generator;
        const char* options;
    } cases[] = {
        {"MArithmeticSequencesZPCGenerator", "MArithmeticSequencesZPCOptions"},
        {"MDegreesAndRadiansGeneratorZPC", "MDegreesAndRadiansOptionsZPC"},
        {"MInductionGenerator", "MInductionOptions"},
        {"MNoSuchWord", "MNoSuchWord"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(optionsClassName(CString(c.generator)), CString(c.options)) << c.generator;

    const QStringList owners = editionFormHookOwners();
    EXPECT_EQ(owners.size(), kEditionFormHookCount);
    // The set drops duplicates, so having the same size as the list proves that no owner is listed
    // twice.
    EXPECT_EQ(QSet<QString>(owners.begin(), owners.end()).size(), kEditionFormHookCount);
    EXPECT_EQ(owners.last(), QStringLiteral("MPreferencePageProblems"));
    EXPECT_TRUE(owners.contains(QStringLiteral("MSequenceMeanZPCOptions")));
    for (const QString& owner : owners)
        EXPECT_TRUE(owner.contains(QLatin1String("Options")) || owner == QLatin1String("MPreferencePageProblems"))
            << owner.toStdString();
}

TEST(EditionRegistrationsTest, RecordsThatDisagreeWithTheEditionAreReported)
{
    EXPECT_TRUE(registrationMismatches().isEmpty()) << registrationMismatches().join(QLatin1Char('\n')).toStdString();
    // A built type's record is withdrawn to stand for a listed type not
    // built yet; it is put back when the test ends.
    const WithdrawnClassRecord notYetBuilt("MIntegrationAreaByLimitsZPCGenerator");
    ASSERT_NE(notYetBuilt.record(), nullptr);
    EXPECT_FALSE(isQuestionTypeAvailable("MIntegrationAreaByLimitsZPCGenerator"));
    // A listed type without a record is merely unavailable; it does not count as a mismatch.
    EXPECT_TRUE(registrationMismatches().isEmpty());
    {
        // These three records are registered only until the end of this block. The first takes the
        // name withdrawn above, with a wrong base; the second has a wrong schema; the third agrees
        // with the table and must not be reported, which leaves two problems.
        const CRuntimeClass wrongBase("MIntegrationAreaByLimitsZPCGenerator", "MGenerator", nullptr, kQuestionTypeSchema);
        const CRuntimeClass wrongSchema("MHeronsFormulaGeneratorZPC", "MLawOfSinesAreaGeneratorZPC", nullptr, 2);
        const CRuntimeClass agreeing("MInductionGenerator", "CObject", nullptr, kQuestionTypeSchema);
        // Availability depends on a record being registered, not on its being right: this one has
        // the wrong base and still counts.
        EXPECT_TRUE(isQuestionTypeAvailable("MIntegrationAreaByLimitsZPCGenerator"));
        const QStringList problems = registrationMismatches();
        ASSERT_EQ(problems.size(), 2) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(QLatin1String("MIntegrationAreaByLimitsZPCGenerator: base class MGenerator, expected CObject")));
        EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(QLatin1String("MHeronsFormulaGeneratorZPC: schema 2, expected 1")));
    }
    // A record that goes leaves the registry.
    EXPECT_FALSE(isQuestionTypeAvailable("MIntegrationAreaByLimitsZPCGenerator"));
    // With the wrong records gone, the list of problems is empty again, so mismatches are worked
    // out from the current registry on each call.
    EXPECT_TRUE(registrationMismatches().isEmpty());
}

TEST(EditionRegistrationsTest, VariantIsItsParentWithPresetOptionsUnderItsOwnName)
{
    const CRuntimeClass* record = findRuntimeClass("AddIntegersHardTestVariant");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("AddIntegersPanelTestGenerator"));
    EXPECT_EQ(record->schema(), kQuestionTypeSchema);
    EXPECT_TRUE(record->isDerivedFrom(&AddIntegersPanelTestGenerator::classRecord));

    // createObject hands over a new object that the caller owns. The cast then proves that the
    // record builds the variant and not its parent.
    std::unique_ptr<CObject> made(record->createObject());
    auto* variant = dynamic_cast<AddIntegersHardTestVariant*>(made.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->runtimeClass(), record);
    // The parent's panel, holding the preset.
    ASSERT_NE(variant->options(), nullptr);
    // The panel and the set are read separately, because a preset that reached only one of them
    // would leave the two disagreeing.
    EXPECT_EQ(variant->options()->m_rangeIndex, 2);
    EXPECT_EQ(variant->rangeIndex, 2);

    // A copy made through the archive (as for a stored file or a worker's
    // clone) comes back as the variant, not as its parent.
    std::unique_ptr<CObject> copy(cloneObject(variant));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->runtimeClass(), record);
    EXPECT_NE(dynamic_cast<AddIntegersHardTestVariant*>(copy.get()), nullptr);
}
