#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"

#include <QDate>
#include <QSize>
#include <QString>

#include <functional>

class MHeading;
class QSettings;

// The user's standing choices: how multiple-choice questions look, how
// mathematics is written, the heading, paper and margins of new assignments,
// the colour scheme, merge behaviour, notices that can be switched off, the
// online-service sign-in options and the dates of the update and
// notification checks. The record lives in the settings store under the
// group "Defaults".
//
// A plain value: copying copies every field (texts are values of their own).
// The constructor sets no defaults: a usable record is made by construction
// followed by setDefaults (and, for the live one, load).
class MPreferences
{
public:
    // Values of `colorScheme`.
    static constexpr int kColorSchemeSystem = 0;
    static constexpr int kColorSchemeLight = 1;
    static constexpr int kColorSchemeDark = 2;

    // Values of `greatIntStyle`.
    static constexpr int kGreatIntSingleBracket = 1;
    static constexpr int kGreatIntHollowBracket = 2;
    static constexpr int kGreatIntFloor = 3;

    // Values of `combinatoricsStyle`.
    static constexpr int kCombinatoricsSubscript = 0;
    static constexpr int kCombinatoricsFunction = 1;

    // Values of `vectorStyle`.
    static constexpr int kVectorBold = 0;
    static constexpr int kVectorArrow = 1;

    // Values of `units`.
    static constexpr int kUnitsEither = 0;
    static constexpr int kUnitsMetric = 1;
    static constexpr int kUnitsImperial = 2;

    // Values of `variablePreference`.
    static constexpr int kVariableOwnLetters = 0;
    static constexpr int kVariablePreferX = 1;

    // Values of `lineThickness`: "Normal", "Bolder", "Boldest".
    static constexpr double kLineThicknessNormal = 1.0;
    static constexpr double kLineThicknessBolder = 1.4;
    static constexpr double kLineThicknessBoldest = 2.0;

    // Values of `mergeMethod`, and results of askMergeMethod.
    static constexpr int kMergeGroupSimilar = 0;
    static constexpr int kMergeAppend = 1;
    static constexpr int kMergeAsk = 2;
    static constexpr int kMergeCancelled = 3;

    // Values of `useHttps`.
    static constexpr int kUseHttpsUnset = 0;
    static constexpr int kUseHttpsYes = 1;
    static constexpr int kUseHttpsNo = 2;

    // Values of `noneOfThese`.
    static constexpr int kNoneOfTheseNever = 0;
    static constexpr int kNoneOfTheseSometimes = 1;
    static constexpr int kNoneOfTheseAlways = 2;

    // Paper codes of `defaultPageSize` (QPageSize::PageSizeId values).
    static constexpr int kPaperLetter = 0;
    static constexpr int kPaperLegal = 1;
    static constexpr int kPaperA4 = 7;

    // Paper codes as stored under "DefaultPageSize2" (and in documents).
    static constexpr int kStoredLetter = 1001;
    static constexpr int kStoredLegal = 1002;
    static constexpr int kStoredA4 = 1003;

    // Values of `defaultPageOrientation`.
    static constexpr int kPortrait = 0;
    static constexpr int kLandscape = 1;

    // Bounds that every loaded record keeps (values outside fall back to
    // the defaults): answer choices shown, the line-thickness factor, and the
    // smallest printable width and height the margins leave on the paper
    // (twips).
    static constexpr int kMinChoices = 2;
    static constexpr int kMaxChoices = 5;
    static constexpr double kMinLineThickness = 0.5;
    static constexpr double kMaxLineThickness = 4.0;
    static constexpr int kMinPrintableExtent = 1440;

    MPreferences() = default;
    MPreferences(const MPreferences&) = default;
    MPreferences& operator=(const MPreferences&) = default;
    // Field by field.
    bool operator==(const MPreferences&) const = default;

    // Every field to its default; the non-empty heading texts are translated
    // now, so they follow the language of the run.
    void setDefaults();
    // Reads the group "Defaults" of the settings store: an absent key gives
    // the default, enumerations are normalised and values that the rest of
    // the system cannot use fall back to their defaults.
    void load();
    // Writes the group "Defaults" (the two check dates excepted).
    void save() const;

    // The method for one merge: kMergeGroupSimilar, kMergeAppend or
    // kMergeCancelled. Asks the user when `mergeMethod` is kMergeAsk.
    int askMergeMethod();

    // The heading of new assignments: the heading texts and line switches,
    // version 1.
    MHeading defaultHeading() const;

    // 32 x 32 with large toolbar icons, else 16 x 16.
    QSize toolbarIconSize() const;

    // Stored paper codes (new and older forms) to QPageSize identifiers and
    // back; documents keep their paper the same way.
    static int pageSizeFromStored(int stored);
    static int pageSizeToStored(int pageSize);

    // Whether a "Letters" text can label the choices of odd- and
    // even-numbered questions: five ASCII letters, or two groups of five
    // with an optional blank, dash and blank between them ("ABCDE - FGHJK").
    static bool lettersAreUsable(const CString& letters);

    // Read one date key from settings whose group "Defaults" is open.
    void readLastUpdateCheck(QSettings& settings);
    void readNextNotificationCheck(QSettings& settings);
    // Open the group "Defaults" and read the one date.
    void loadLastUpdateCheck();
    void loadNextNotificationCheck();
    // Set the date and write its key to the store at once.
    void setLastUpdateCheck(const QDate& date);
    void setNextNotificationCheck(const QDate& date);

    // What askMergeMethod learnt from the user: whether the question was
    // accepted, the method for this merge (kMergeGroupSimilar or
    // kMergeAppend) and the value to keep in `mergeMethod` (kMergeAsk unless
    // the user asked to always do it this way).
    struct MergeAnswer
    {
        bool accepted = false;
        int chosenMethod = kMergeGroupSimilar;
        int methodToStore = kMergeAsk;
    };
    using MergeQuestion = std::function<MergeAnswer()>;
    // Replaces the built-in merge question (a message box) for the rest of
    // the run; an empty function restores it. The merge dialog and tests
    // install theirs here.
    static void setMergeQuestion(MergeQuestion question);

    int colorScheme = 0;              // "ColorScheme"
    int greatIntStyle = 0;            // "GreatIntStyle": how the greatest integer is written
    int combinatoricsStyle = 0;       // "CombinatoricsStyle": P and C with subscripts, or as functions
    int vectorStyle = 0;              // "VectorStyle": vector variables bold, or under an arrow
    int units = 0;                    // "Units": systems of measurement questions may use
    int variablePreference = 0;       // "VariablePreference": x in place of each topic's own letters
    double lineThickness = 0.0;       // "LineThickness": factor for thickness and darkness of lines
    CString letters;                  // "Letters": answer-choice letters
    int tightLayout = 0;              // "TightLayout"
    int scramble = 0;                 // "Scramble": scrambling always moves the answer
    int showReadOnlyNotice = 0;       // "ShowReadOnlyNotice"
    int mergeMethod = 0;              // "MergeMethod"
    int autoCheckForUpdates = 0;      // "Auto check for updates"
    int showNotifications = 0;        // "ShowNotifications"
    int showTips = 0;                 // "ShowTips"
    int multiThreaded = 0;            // "MultiThreaded": 0 builds questions on the GUI thread
    int warnOnHeadingClick = 0;       // "WarnOnHeadingClick"
    int sortBy = 0;                   // "Sort By": order of the topic list
    int useHttps = 0;                 // "UseHttps"
    int largeToolbarIcons = 0;        // "LargeToolbarIcons"
    int defaultPageSize = 0;          // "DefaultPageSize2" (older "DefaultPageSize"): QPageSize identifier
    int defaultPageOrientation = 0;   // "DefaultPageOrientation"
    IntRect margins;                  // "Left", "Top", "Right", "Bottom": twips
    CString subtitle;                 // "Subtitle"
    CString title;                    // "Title"
    CString nameLineLabel;            // "NameLineLabel"
    CString dateLineLabel;            // "DateLineLabel"
    CString periodLineLabel;          // "PeriodLineLabel"
    CString additionalLineLabel;      // "AdditionalLineLabel"
    int nameLine = 0;                 // "NameLine"
    int dateLine = 0;                 // "DateLine"
    int periodLine = 0;               // "PeriodLine"
    int includeVersion = 0;           // "Version"
    int additionalLine = 0;           // "AdditionalLine"
    int numChoices = 0;               // "NumChoices": answer choices shown
    int noneOfThese = 0;              // "NoneOfThese"
    int showPunchHoles = 0;           // "ShowPunchHoles"
    int pageNum = 0;                  // "PageNum"
    int veyraRememberEmail = 0;       // "VeyraRememberEmail"
    int veyraAutoSignOut = 0;         // "VeyraAutoSignOut"
    CString lastRunVersion;           // "LastRunVersion"
    QDate lastUpdateCheck;            // "LastUpdateCheck"
    QDate nextNotificationCheck;      // "NextNotificationCheck"
};

// Names of enumeration values, as the online service describes the
// preferences in effect; "Unknown" for any other value.
QString combinatoricsStyleName(int value);
QString greatIntStyleName(int value);
QString unitsName(int value);
QString noneOfTheseName(int value);
QString variablePreferenceName(int value);
QString vectorStyleName(int value);

// The live preferences, owned by the application-wide object.
const MPreferences& currentPreferences();

// The same record, writable, so that tests can set the preferences the code
// under test reads.
MPreferences& livePreferencesForTesting();
