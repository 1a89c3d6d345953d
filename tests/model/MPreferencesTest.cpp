/*
 * Checks the preferences record against its settings store: defaults, saving, loading with repair
 * of bad values, and the helpers that convert codes, name values and ask for the merge method. One
 * table of fields, each with a way to read and write it, drives the default, round trip and load
 * tests. Tests that use the store run in a fixture with its own sandbox, where raw values can be
 * written to the file and then read through load. The merge tests either replace the question with
 * a ready answer or answer the real message box from a timer.
 */
#include "model/MPreferences.h"

#include "support/SettingsSandbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// One field of the record: how to read and write it as a variant, its
// default, and another value it can hold after a load.
struct PreferenceField
{
    // A LoadCase finds its field by this name, so the spelling must agree in both tables.
    const char* name;
    std::function<QVariant(const MPreferences&)> get;
    // For the two dates this calls the record's setter, which writes to the store itself, so it
    // needs a sandbox in place.
    std::function<void(MPreferences&, const QVariant&)> set;
    QVariant defaultValue;
    // Must differ from the default and survive a load unchanged. The round trip saves all these
    // values together, so the other margins also have to fit the other paper size and orientation.
    QVariant otherValue;
};

// Both lambdas hold a copy of the member pointer, so they work on whichever record is passed in. T
// has to accept an int and convert to a QVariant.
template <typename T>
PreferenceField intField(const char* name, T MPreferences::*member, int defaultValue, int otherValue)
{
    return {name, [member](const MPreferences& p) { return QVariant(p.*member); },
            [member](MPreferences& p, const QVariant& v) { p.*member = v.toInt(); }, defaultValue, otherValue};
}

PreferenceField textField(const char* name, CString MPreferences::*member, const QString& defaultValue,
                          const QString& otherValue)
{
    return {name, [member](const MPreferences& p) { return QVariant((p.*member).toQString()); },
            [member](MPreferences& p, const QVariant& v) { p.*member = CString::fromQString(v.toString()); },
            defaultValue, otherValue};
}

// The order left, top, right, bottom is shared with the margins setter in the table and with
// kDefaultMargins.
QVariant marginsVariant(const IntRect& m)
{
    return QVariantList{m.left, m.top, m.right, m.bottom};
}

// Every field of the record; the defaults are the documented ones (English
// heading texts: the tests run without a translation).
const std::vector<PreferenceField>& preferenceFields()
{
    // Built on the first call and shared by the tests after that.
    static const std::vector<PreferenceField> fields = {
        intField("colorScheme", &MPreferences::colorScheme, 0, 2),
        intField("greatIntStyle", &MPreferences::greatIntStyle, 3, 2),
        intField("combinatoricsStyle", &MPreferences::combinatoricsStyle, 0, 1),
        intField("vectorStyle", &MPreferences::vectorStyle, 0, 1),
        intField("units", &MPreferences::units, 0, 2),
        intField("variablePreference", &MPreferences::variablePreference, 0, 1),
        {"lineThickness", [](const MPreferences& p) { return QVariant(p.lineThickness); },
         [](MPreferences& p, const QVariant& v) { p.lineThickness = v.toDouble(); }, 1.0, 1.4},
        textField("letters", &MPreferences::letters, "ABCDE", "ABCDE - FGHJK"),
        intField("tightLayout", &MPreferences::tightLayout, 0, 1),
        intField("scramble", &MPreferences::scramble, 1, 0),
        intField("showReadOnlyNotice", &MPreferences::showReadOnlyNotice, 1, 0),
        intField("mergeMethod", &MPreferences::mergeMethod, 2, 0),
        intField("autoCheckForUpdates", &MPreferences::autoCheckForUpdates, 1, 0),
        intField("showNotifications", &MPreferences::showNotifications, 1, 0),
        intField("showTips", &MPreferences::showTips, 1, 0),
        intField("multiThreaded", &MPreferences::multiThreaded, 1, 0),
        intField("warnOnHeadingClick", &MPreferences::warnOnHeadingClick, 1, 0),
        intField("sortBy", &MPreferences::sortBy, 0, 1),
        intField("useHttps", &MPreferences::useHttps, 0, 2),
        intField("largeToolbarIcons", &MPreferences::largeToolbarIcons, 0, 1),
        intField("defaultPageSize", &MPreferences::defaultPageSize, 0, 7),
        intField("defaultPageOrientation", &MPreferences::defaultPageOrientation, 0, 1),
        {"margins", [](const MPreferences& p) { return marginsVariant(p.margins); },
         [](MPreferences& p, const QVariant& v) {
             const QVariantList m = v.toList();
             p.margins = IntRect(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt());
         },
         QVariantList{972, 576, 720, 432}, QVariantList{1440, 720, 1000, 360}},
        textField("subtitle", &MPreferences::subtitle, "", QString::fromUtf8("Kapitel \u00DC \u2013 \u03C0")),
        textField("title", &MPreferences::title, "Assignment", "Quiz 3, Part B"),
        textField("nameLineLabel", &MPreferences::nameLineLabel, "Name", "Student"),
        textField("dateLineLabel", &MPreferences::dateLineLabel, "Date", "Day"),
        textField("periodLineLabel", &MPreferences::periodLineLabel, "Period", "Block"),
        textField("additionalLineLabel", &MPreferences::additionalLineLabel, "", "Teacher"),
        intField("nameLine", &MPreferences::nameLine, 1, 0),
        intField("dateLine", &MPreferences::dateLine, 1, 0),
        intField("periodLine", &MPreferences::periodLine, 1, 0),
        intField("includeVersion", &MPreferences::includeVersion, 1, 0),
        intField("additionalLine", &MPreferences::additionalLine, 0, 1),
        intField("numChoices", &MPreferences::numChoices, 4, 5),
        intField("noneOfThese", &MPreferences::noneOfThese, 0, 1),
        intField("showPunchHoles", &MPreferences::showPunchHoles, 0, 1),
        intField("pageNum", &MPreferences::pageNum, 1, 0),
        intField("veyraRememberEmail", &MPreferences::veyraRememberEmail, 1, 0),
        intField("veyraAutoSignOut", &MPreferences::veyraAutoSignOut, 0, 1),
        // Saving writes the running version, not the field.
        textField("lastRunVersion", &MPreferences::lastRunVersion, "", "3.07"),
        // The dates are written by their setters only.
        {"lastUpdateCheck", [](const MPreferences& p) { return QVariant(p.lastUpdateCheck); },
         [](MPreferences& p, const QVariant& v) { p.setLastUpdateCheck(v.toDate()); }, QDate(), QDate(2024, 2, 29)},
        {"nextNotificationCheck", [](const MPreferences& p) { return QVariant(p.nextNotificationCheck); },
         [](MPreferences& p, const QVariant& v) { p.setNextNotificationCheck(v.toDate()); }, QDate(),
         QDate(2031, 12, 31)},
    };
    return fields;
}

MPreferences defaultPreferences()
{
    MPreferences p;
    p.setDefaults();
    return p;
}

MPreferences loadedPreferences()
{
    // No defaults are set here first, so load itself has to fill in whatever the store lacks.
    MPreferences p;
    p.load();
    return p;
}

// GoogleTest makes a new fixture object for each test, so a test starts with an empty store and
// sees nothing saved by another.
class MPreferencesStore : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is saved without a
    // valid sandbox.
    void SetUp() override { ASSERT_TRUE(m_sandbox.isValid()); }

    // Writes values straight into the group "Defaults" of the store.
    void store(const std::vector<std::pair<const char*, QVariant>>& values)
    {
        // QSettings writes its pending changes when destroyed, so the values are in the file by
        // the time this returns.
        QSettings settings(m_sandbox.storeFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Defaults"));
        for (const auto& [key, value] : values)
            settings.setValue(QLatin1String(key), value);
    }

    SettingsSandbox m_sandbox;
};

// letters and title have defaults with text in them, so finding them empty shows that the
// constructor did not set them.
TEST(MPreferences, ConstructionSetsNoDefaultsAndSetDefaultsSetsTheDocumentedOnes)
{
    const MPreferences blank;
    EXPECT_TRUE(blank.letters.isEmpty());
    EXPECT_TRUE(blank.title.isEmpty());
    EXPECT_EQ(blank.margins, IntRect());
    EXPECT_FALSE(blank.lastUpdateCheck.isValid());

    const MPreferences p = defaultPreferences();
    for (const PreferenceField& field : preferenceFields())
        EXPECT_EQ(field.get(p), field.defaultValue) << field.name;
}

// Holds only while tests that ran earlier in the same process have put back what they changed in
// the live record.
TEST(MPreferences, TheLiveRecordStartsWithTheDefaults)
{
    EXPECT_EQ(currentPreferences(), defaultPreferences());
}

// QSettings() without arguments opens the application's own store. The other store tests depend on
// the sandbox redirecting it, which is checked here first.
TEST_F(MPreferencesStore, StoreIsTheEditionsSettingsFile)
{
    EXPECT_EQ(QFileInfo(QSettings().fileName()).absoluteFilePath(), QFileInfo(m_sandbox.storeFile()).absoluteFilePath());
    defaultPreferences().save();
    EXPECT_TRUE(QFileInfo::exists(m_sandbox.storeFile()));
}

TEST_F(MPreferencesStore, EmptyStoreLoadsTheDefaults)
{
    EXPECT_EQ(loadedPreferences(), defaultPreferences());
}

// Each field of the table gets its other value, and a record that never held those values reads
// them back. The ASSERT guards the test itself: a field left at its default would pass even if it
// were never stored.
TEST_F(MPreferencesStore, SaveThenLoadGivesBackEveryField)
{
    MPreferences saved = defaultPreferences();
    for (const PreferenceField& field : preferenceFields()) {
        ASSERT_NE(field.otherValue, field.defaultValue) << field.name;
        field.set(saved, field.otherValue);
    }
    saved.save();

    const MPreferences loaded = loadedPreferences();
    for (const PreferenceField& field : preferenceFields())
        EXPECT_EQ(field.get(loaded), field.otherValue) << field.name;
    EXPECT_EQ(loaded, saved);
}

// The setters store 1 and 8 March 2025, then the fields are overwritten in memory and saved. If
// save wrote the dates too, the fresh record would read 1999 for the first.
TEST_F(MPreferencesStore, DatesAreWrittenByTheirSettersOnly)
{
    MPreferences p = defaultPreferences();
    p.setLastUpdateCheck(QDate(2025, 3, 1));
    p.setNextNotificationCheck(QDate(2025, 3, 8));
    p.lastUpdateCheck = QDate(1999, 1, 1);
    p.nextNotificationCheck = QDate();
    p.save();

    MPreferences fresh = defaultPreferences();
    fresh.loadLastUpdateCheck();
    fresh.loadNextNotificationCheck();
    EXPECT_EQ(fresh.lastUpdateCheck, QDate(2025, 3, 1));
    EXPECT_EQ(fresh.nextNotificationCheck, QDate(2025, 3, 8));
}

// The keys of the group and the stored form of their values.
TEST_F(MPreferencesStore, SavedFileHoldsTheDocumentedKeysAndValues)
{
    // Several fields are chosen because their stored form differs: 1.4 is kept as 140, the A4
    // paper size as 1003 and tightLayout as a word. The version 1.00 is there to be ignored, since
    // save writes the running one.
    MPreferences p = defaultPreferences();
    p.lineThickness = 1.4;
    p.defaultPageSize = MPreferences::kPaperA4;
    p.tightLayout = 1;
    p.sortBy = 1;
    p.autoCheckForUpdates = 0;
    p.lastRunVersion = "1.00";
    p.useHttps = MPreferences::kUseHttpsNo;
    p.save();

    struct Row
    {
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"NumChoices", "4"}, {"Letters", "ABCDE"}, {"NoneOfThese", "0"}, {"Subtitle", ""},
        {"Title", "Assignment"}, {"Left", "972"}, {"Right", "720"}, {"Top", "576"}, {"Bottom", "432"},
        {"Scramble", "1"}, {"PageNum", "1"}, {"LineThickness", "140"}, {"ShowTips", "1"}, {"MultiThreaded", "1"},
        {"ShowNotifications", "1"}, {"TightLayout", "true"}, {"GreatIntStyle", "3"}, {"CombinatoricsStyle", "0"},
        {"VectorStyle", "0"}, {"Units", "0"}, {"VariablePreference", "0"}, {"Auto check for updates", "0"},
        {"WarnOnHeadingClick", "1"}, {"ShowReadOnlyNotice", "1"}, {"Sort By", "1"}, {"NameLine", "1"},
        {"DateLine", "1"}, {"PeriodLine", "1"}, {"Version", "1"}, {"AdditionalLine", "0"},
        {"NameLineLabel", "Name"}, {"DateLineLabel", "Date"}, {"PeriodLineLabel", "Period"},
        {"AdditionalLineLabel", ""}, {"LastRunVersion", "3.07"}, {"MergeMethod", "2"}, {"ShowPunchHoles", "0"},
        {"DefaultPageSize2", "1003"}, {"DefaultPageOrientation", "0"}, {"LargeToolbarIcons", "0"},
        {"VeyraRememberEmail", "1"}, {"VeyraAutoSignOut", "0"}, {"UseHttps", "2"}, {"ColorScheme", "0"},
    };

    QSettings file(m_sandbox.storeFile(), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("Defaults")});
    file.beginGroup(QStringLiteral("Defaults"));
    QStringList expectedKeys;
    for (const Row& row : rows) {
        expectedKeys << QLatin1String(row.key);
        EXPECT_EQ(file.value(QLatin1String(row.key)).toString(), QLatin1String(row.value)) << row.key;
    }
    // The order of childKeys is not part of what is tested, so both lists are sorted. Comparing
    // whole lists also catches a key nobody expects, such as one for a date whose setter was not
    // called.
    QStringList keys = file.childKeys();
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
}

// save skips the key while the choice is unset, so a stored 2 is not overwritten with 0 and the
// next load still finds it.
TEST_F(MPreferencesStore, UnsetHttpsChoiceLeavesTheStoredOne)
{
    store({{"UseHttps", 2}});
    MPreferences p = defaultPreferences();
    ASSERT_EQ(p.useHttps, MPreferences::kUseHttpsUnset);
    p.save();
    EXPECT_EQ(QSettings(m_sandbox.storeFile(), QSettings::IniFormat).value("Defaults/UseHttps").toInt(), 2);
    EXPECT_EQ(loadedPreferences().useHttps, MPreferences::kUseHttpsNo);

    // Nothing stored: nothing written.
    QFile::remove(m_sandbox.storeFile());
    defaultPreferences().save();
    EXPECT_FALSE(QSettings(m_sandbox.storeFile(), QSettings::IniFormat).contains("Defaults/UseHttps"));
}

// Stored values and the field they load as: normalised enumerations, paper
// codes old and new, and values out of range that fall back to the default.
struct LoadCase
{
    std::vector<std::pair<const char*, QVariant>> stored;
    const char* field;
    // Compared with what the field's get returns, so margins are given as a list and a line
    // thickness as a double.
    QVariant expected;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LoadCase. It makes a failing case readable by showing the stored keys and the field.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    for (const auto& [key, value] : c.stored)
        *os << key << "=" << value.toString().toStdString() << " ";
    *os << "-> " << c.field;
}

class MPreferencesLoad : public MPreferencesStore, public ::testing::WithParamInterface<LoadCase>
{
};

// Checks only the named field and returns at the match. The FAIL at the end matters: without it a
// misspelled field name would pass with nothing compared.
TEST_P(MPreferencesLoad, StoredValueLoadsAs)
{
    const LoadCase& c = GetParam();
    store(c.stored);
    const MPreferences loaded = loadedPreferences();
    for (const PreferenceField& field : preferenceFields()) {
        if (QLatin1String(field.name) == QLatin1String(c.field)) {
            EXPECT_EQ(field.get(loaded), c.expected);
            return;
        }
    }
    FAIL() << "no field " << c.field;
}

// Repeats the margins default of the field table, so the two must change together.
const QVariant kDefaultMargins = QVariantList{972, 576, 720, 432};

// Known values load as they are. An unknown one becomes a fixed value of its enumeration, which is
// neither a clamp nor always the default: a MergeMethod of -1 gives 1 just as 5 does, and a
// GreatIntStyle of 0 or 4 gives 1 although the default is 3. ColorScheme and UseHttps go back to
// 0. LineThickness is stored in hundredths, so 150 loads as 1.5.
INSTANTIATE_TEST_SUITE_P(
    Enumerations, MPreferencesLoad,
    ::testing::Values(LoadCase{{{"MergeMethod", 0}}, "mergeMethod", 0}, LoadCase{{{"MergeMethod", 1}}, "mergeMethod", 1},
                      LoadCase{{{"MergeMethod", 2}}, "mergeMethod", 2}, LoadCase{{{"MergeMethod", 5}}, "mergeMethod", 1},
                      LoadCase{{{"MergeMethod", -1}}, "mergeMethod", 1},
                      LoadCase{{{"GreatIntStyle", 0}}, "greatIntStyle", 1},
                      LoadCase{{{"GreatIntStyle", 2}}, "greatIntStyle", 2},
                      LoadCase{{{"GreatIntStyle", 4}}, "greatIntStyle", 1}, LoadCase{{{"Units", 1}}, "units", 1},
                      LoadCase{{{"Units", 7}}, "units", 2}, LoadCase{{{"NoneOfThese", 3}}, "noneOfThese", 2},
                      LoadCase{{{"NoneOfThese", 1}}, "noneOfThese", 1},
                      LoadCase{{{"ColorScheme", 3}}, "colorScheme", 0},
                      LoadCase{{{"ColorScheme", 1}}, "colorScheme", 1},
                      LoadCase{{{"VectorStyle", 5}}, "vectorStyle", 1},
                      LoadCase{{{"CombinatoricsStyle", -2}}, "combinatoricsStyle", 1},
                      LoadCase{{{"VariablePreference", 9}}, "variablePreference", 1},
                      LoadCase{{{"Sort By", 4}}, "sortBy", 1}, LoadCase{{{"UseHttps", 3}}, "useHttps", 0},
                      LoadCase{{{"UseHttps", 1}}, "useHttps", 1},
                      LoadCase{{{"TightLayout", "true"}}, "tightLayout", 1},
                      LoadCase{{{"TightLayout", 0}}, "tightLayout", 0},
                      LoadCase{{{"LineThickness", 150}}, "lineThickness", 1.5},
                      LoadCase{{{"LineThickness", 200}}, "lineThickness", 2.0}));

// DefaultPageSize2 wins when both keys are stored: its 1001 gives 0, although the 0 under
// DefaultPageSize would give 7 by itself. It also accepts an old code, as its own 0 shows, and the
// unknown 42 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Paper, MPreferencesLoad,
    ::testing::Values(LoadCase{{{"DefaultPageSize", 0}}, "defaultPageSize", 7},
                      LoadCase{{{"DefaultPageSize", 3}}, "defaultPageSize", 1},
                      LoadCase{{{"DefaultPageSize", 2}}, "defaultPageSize", 0},
                      LoadCase{{{"DefaultPageSize2", 1002}}, "defaultPageSize", 1},
                      LoadCase{{{"DefaultPageSize2", 1003}}, "defaultPageSize", 7},
                      LoadCase{{{"DefaultPageSize2", 0}}, "defaultPageSize", 7},
                      LoadCase{{{"DefaultPageSize2", 1001}, {"DefaultPageSize", 0}}, "defaultPageSize", 0},
                      LoadCase{{{"DefaultPageSize2", 42}}, "defaultPageSize", 0}));

// Here a bad value gives the default. NumChoices may be 2 to 5. Letters need five or ten
// unaccented letters, with at most one dash between the fives. Opposite margins are judged
// together: 5400 + 5400 leaves 12240 - 10800 = 1440 twips and is accepted, while 5500 + 5400
// leaves 1340 and both go back. In landscape the height is 12240, so 7000 + 7400 fits across but
// not down. In the last case the sum exceeds an int; wrapped to -2 it would seem to leave room.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, MPreferencesLoad,
    ::testing::Values(
        LoadCase{{{"NumChoices", 1}}, "numChoices", 4}, LoadCase{{{"NumChoices", 6}}, "numChoices", 4},
        LoadCase{{{"NumChoices", "many"}}, "numChoices", 4}, LoadCase{{{"NumChoices", 2}}, "numChoices", 2},
        LoadCase{{{"NumChoices", 5}}, "numChoices", 5}, LoadCase{{{"Letters", "ABCD"}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", ""}}, "letters", "ABCDE"}, LoadCase{{{"Letters", "AB1DE"}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", "ABCDE - FGH"}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", "ABCDE + FGHJK"}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", "ABCDE -- FGHJK"}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", QString::fromUtf8("\u00C4BCDE")}}, "letters", "ABCDE"},
        LoadCase{{{"Letters", "vwxyz"}}, "letters", "vwxyz"},
        LoadCase{{{"Letters", "FGHJKABCDE"}}, "letters", "FGHJKABCDE"},
        LoadCase{{{"Letters", "ABCDE-FGHJK"}}, "letters", "ABCDE-FGHJK"},
        LoadCase{{{"Letters", "JKLMN - ABCDE"}}, "letters", "JKLMN - ABCDE"},
        LoadCase{{{"DefaultPageOrientation", 2}}, "defaultPageOrientation", 0},
        LoadCase{{{"LineThickness", 0}}, "lineThickness", 1.0},
        LoadCase{{{"LineThickness", -140}}, "lineThickness", 1.0},
        LoadCase{{{"LineThickness", 100000}}, "lineThickness", 1.0},
        LoadCase{{{"LineThickness", 50}}, "lineThickness", 0.5},
        LoadCase{{{"Left", -1}}, "margins", kDefaultMargins},
        // Letter portrait is 12240 twips wide and 15840 high.
        LoadCase{{{"Left", 12000}}, "margins", kDefaultMargins},
        LoadCase{{{"Left", 5400}, {"Right", 5400}}, "margins", QVariantList{5400, 576, 5400, 432}},
        LoadCase{{{"Left", 5500}, {"Right", 5400}}, "margins", kDefaultMargins},
        LoadCase{{{"Top", 7000}, {"Bottom", 7400}}, "margins", QVariantList{972, 7000, 720, 7400}},
        LoadCase{{{"Top", 7000}, {"Bottom", 7500}}, "margins", kDefaultMargins},
        // Landscape turns the paper: the same top and bottom leave no room.
        LoadCase{{{"Top", 7000}, {"Bottom", 7400}, {"DefaultPageOrientation", 1}}, "margins", kDefaultMargins},
        LoadCase{{{"Left", 7000}, {"Right", 7400}, {"DefaultPageOrientation", 1}}, "margins",
                 QVariantList{7000, 576, 7400, 432}},
        LoadCase{{{"Left", 2147483647}, {"Right", 2147483647}}, "margins", kDefaultMargins}));

// The two directions are not inverses: 0 and 1003 both read as 7, but 7 is written as 1003.
// Unknown input becomes size 0 on reading and 1001 on writing. The second loop goes from pageSize
// to stored, and its last row passes the stored code 1003 as a size, which counts as unknown.
TEST(MPreferences, PaperCodesConvert)
{
    struct Row
    {
        int stored;
        int pageSize;
    };
    for (const Row& row : {Row{0, 7}, Row{1003, 7}, Row{3, 1}, Row{1002, 1}, Row{2, 0}, Row{1001, 0}, Row{5, 0},
                           Row{-1, 0}})
        EXPECT_EQ(MPreferences::pageSizeFromStored(row.stored), row.pageSize) << row.stored;
    for (const Row& row : {Row{1003, 7}, Row{1002, 1}, Row{1001, 0}, Row{1001, 5}, Row{1001, 1003}})
        EXPECT_EQ(MPreferences::pageSizeToStored(row.pageSize), row.stored) << row.pageSize;
}

// The size follows the field directly, so a change takes effect without saving or loading.
TEST(MPreferences, ToolbarIconSizeFollowsTheLargeIconsSwitch)
{
    MPreferences p = defaultPreferences();
    EXPECT_EQ(p.toolbarIconSize(), QSize(16, 16));
    p.largeToolbarIcons = 1;
    EXPECT_EQ(p.toolbarIconSize(), QSize(32, 32));
}

// Each row carries a pointer to its naming function, so one loop covers the different
// enumerations. The values of greatIntStyle start at 1, which makes 0 unknown there.
TEST(MPreferences, EnumerationNames)
{
    struct Row
    {
        QString (*name)(int);
        int value;
        const char* text;
    };
    const Row rows[] = {
        {combinatoricsStyleName, 0, "Subscript"}, {combinatoricsStyleName, 1, "Function"},
        {combinatoricsStyleName, 2, "Unknown"},   {greatIntStyleName, 1, "SingleBracket"},
        {greatIntStyleName, 2, "HollowBracket"},  {greatIntStyleName, 3, "Floor"},
        {greatIntStyleName, 0, "Unknown"},        {unitsName, 0, "Either"},
        {unitsName, 1, "Metric"},                 {unitsName, 2, "Imperial"},
        {unitsName, -1, "Unknown"},               {noneOfTheseName, 0, "Never"},
        {noneOfTheseName, 1, "Sometimes"},        {noneOfTheseName, 2, "Always"},
        {noneOfTheseName, 3, "Unknown"},          {variablePreferenceName, 0, "TopicDefault"},
        {variablePreferenceName, 1, "PreferX"},   {variablePreferenceName, 2, "Unknown"},
        {vectorStyleName, 0, "Bold"},             {vectorStyleName, 1, "Arrow"},
        {vectorStyleName, 7, "Unknown"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name(row.value), QLatin1String(row.text)) << row.text << " " << row.value;
}

// Replaces the merge question for one test and counts how often it is asked.
class MergeQuestionScope
{
public:
    // The installed question holds a pointer to this object for counting, so the scope cannot be
    // copied and must outlive the askMergeMethod calls made under it.
    explicit MergeQuestionScope(MPreferences::MergeAnswer answer)
    {
        MPreferences::setMergeQuestion([this, answer] {
            ++asked;
            return answer;
        });
    }
    // Clears the question instead of restoring an earlier one, so scopes must not be nested.
    // Leaving it installed would also let later calls count through a dead object.
    ~MergeQuestionScope() { MPreferences::setMergeQuestion({}); }
    MergeQuestionScope(const MergeQuestionScope&) = delete;
    MergeQuestionScope& operator=(const MergeQuestionScope&) = delete;

    int asked = 0;
};

// Only a mergeMethod of 2 asks. An accepted answer carries the method to use now and then the
// setting to keep: {true, 1, 2} returns 1 but leaves 2, so the next merge asks again, while {true,
// 1, 1} settles it. A cancelled answer returns 3 and leaves the setting alone, whatever its other
// values are.
TEST(MPreferences, AskMergeMethod)
{
    struct Row
    {
        int mergeMethod;
        MPreferences::MergeAnswer answer;
        int result;
        int mergeMethodAfter;
        int asked;
    };
    const Row rows[] = {
        {0, {true, 1, 1}, 0, 0, 0},  // a fixed method needs no question
        {1, {true, 0, 0}, 1, 1, 0},
        {2, {false, 1, 1}, 3, 2, 1}, // cancelled
        {2, {true, 1, 1}, 1, 1, 1},  // end to end, always
        {2, {true, 1, 2}, 1, 2, 1},  // end to end, this time
        {2, {true, 0, 0}, 0, 0, 1},  // grouped, always
        {2, {true, 0, 2}, 0, 2, 1},  // grouped, this time
    };
    for (const Row& row : rows) {
        MergeQuestionScope question(row.answer);
        // A new record for each row, because an answer can change mergeMethod and so end the
        // asking.
        MPreferences p = defaultPreferences();
        p.mergeMethod = row.mergeMethod;
        EXPECT_EQ(p.askMergeMethod(), row.result) << row.mergeMethod << " " << row.answer.accepted;
        EXPECT_EQ(p.mergeMethod, row.mergeMethodAfter) << row.mergeMethod << " " << row.answer.accepted;
        EXPECT_EQ(question.asked, row.asked) << row.mergeMethod;
    }
}

// The built-in question: the user's button and check box decide.
TEST(MPreferences, AskMergeMethodWithoutADialogAsksInAMessageBox)
{
    struct Row
    {
        const char* button; // null: Cancel
        bool always;
        int result;
        int mergeMethodAfter;
    };
    const Row rows[] = {
        {"Place the assignments end to end", true, 1, 1},
        {"Group similar topics together", false, 0, 2},
        {nullptr, true, 3, 2},
    };
    for (const Row& row : rows) {
        // Tells a real click on Cancel from the fallback reject below, as both close the box
        // without a choice.
        bool answered = false;
        // askMergeMethod does not return until the box is closed, so the answer has to be queued
        // first. The timer fires inside the box's event loop, when the box is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Has to come before the click, which closes the box. In the Cancel row it is ticked
            // on purpose: a cancelled question must not change the setting.
            box->checkBox()->setChecked(row.always);
            for (QAbstractButton* button : box->buttons()) {
                // Choices are matched by their exact English text, Cancel by its role, so its
                // wording does not matter.
                const bool wanted = row.button ? button->text() == QLatin1String(row.button)
                                               : box->buttonRole(button) == QMessageBox::RejectRole;
                if (wanted) {
                    answered = true;
                    button->click();
                    return;
                }
            }
            // With no matching button the box is closed all the same, so the test fails on
            // answered instead of waiting forever.
            box->reject();
        });
        MPreferences p = defaultPreferences();
        EXPECT_EQ(p.askMergeMethod(), row.result) << (row.button ? row.button : "Cancel");
        EXPECT_TRUE(answered);
        EXPECT_EQ(p.mergeMethod, row.mergeMethodAfter);
    }
}

} // namespace
