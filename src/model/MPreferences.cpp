/*
 * Fills the user's preference record with defaults, reads it from and writes it to the QSettings
 * group "Defaults", and answers a few questions from it, such as how to merge or what heading to
 * start with. Loading runs in steps: read each key with the default as fallback, normalise
 * enumerations, convert the paper code, then check ranges, and only then replace the record.
 * Saving converts the same fields back into their stored forms, so the two sides must change
 * together. The two check dates take their own path and are written singly as soon as they are
 * set. The merge question is a replaceable function shared by the whole process, with a message
 * box when none is installed.
 */
#include "model/MPreferences.h"

#include "core/MVersion.h"
#include "core/NumericUtilities.h"
#include "model/MHeading.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QSettings>

#include <cmath>

namespace {

// Keys of the group "Defaults", and the group itself.
namespace PreferenceKey {
// These strings are the stored format. Changing one makes load() see an absent key and give the
// default, while the user's old value stays behind unread.
constexpr char Group[] = "Defaults";

constexpr char NumChoices[] = "NumChoices";
constexpr char Letters[] = "Letters";
constexpr char NoneOfThese[] = "NoneOfThese";
constexpr char Subtitle[] = "Subtitle";
constexpr char Title[] = "Title";
constexpr char Left[] = "Left";
constexpr char Right[] = "Right";
constexpr char Top[] = "Top";
constexpr char Bottom[] = "Bottom";
constexpr char Scramble[] = "Scramble";
constexpr char PageNum[] = "PageNum";
constexpr char LineThickness[] = "LineThickness";
constexpr char ShowTips[] = "ShowTips";
constexpr char MultiThreaded[] = "MultiThreaded";
constexpr char ShowNotifications[] = "ShowNotifications";
constexpr char TightLayout[] = "TightLayout";
constexpr char GreatIntStyle[] = "GreatIntStyle";
constexpr char CombinatoricsStyle[] = "CombinatoricsStyle";
constexpr char VectorStyle[] = "VectorStyle";
constexpr char Units[] = "Units";
constexpr char VariablePreference[] = "VariablePreference";
// This key and "Sort By" contain blanks, unlike their neighbours, and must keep them to match
// stored values.
constexpr char AutoCheckForUpdates[] = "Auto check for updates";
constexpr char WarnOnHeadingClick[] = "WarnOnHeadingClick";
constexpr char ShowReadOnlyNotice[] = "ShowReadOnlyNotice";
constexpr char SortBy[] = "Sort By";
constexpr char NameLine[] = "NameLine";
constexpr char DateLine[] = "DateLine";
constexpr char PeriodLine[] = "PeriodLine";
// Holds the switch includeVersion, not a program version; the version that wrote the store is
// under LastRunVersion.
constexpr char Version[] = "Version";
constexpr char AdditionalLine[] = "AdditionalLine";
constexpr char NameLineLabel[] = "NameLineLabel";
constexpr char DateLineLabel[] = "DateLineLabel";
constexpr char PeriodLineLabel[] = "PeriodLineLabel";
constexpr char AdditionalLineLabel[] = "AdditionalLineLabel";
constexpr char LastRunVersion[] = "LastRunVersion";
constexpr char MergeMethod[] = "MergeMethod";
constexpr char ShowPunchHoles[] = "ShowPunchHoles";
constexpr char DefaultPageSize2[] = "DefaultPageSize2";
// Read only when DefaultPageSize2 is absent, and not written by save().
constexpr char DefaultPageSizeOld[] = "DefaultPageSize";
constexpr char DefaultPageOrientation[] = "DefaultPageOrientation";
constexpr char LargeToolbarIcons[] = "LargeToolbarIcons";
constexpr char VeyraRememberEmail[] = "VeyraRememberEmail";
constexpr char VeyraAutoSignOut[] = "VeyraAutoSignOut";
constexpr char UseHttps[] = "UseHttps";
constexpr char ColorScheme[] = "ColorScheme";
constexpr char LastUpdateCheck[] = "LastUpdateCheck";
constexpr char NextNotificationCheck[] = "NextNotificationCheck";
} // namespace PreferenceKey

// The older paper key held Qt's earlier identifiers; 2 was Letter.
constexpr int kPaperOldLetter = 2;
// The older codes run into the QPageSize identifiers used in memory: 0 is A4 here but Letter
// there. A stored code therefore has to pass through pageSizeFromStored before it is used as a
// page size.
constexpr int kPaperOldLegal = 3;
constexpr int kPaperOldA4 = 0;

// The line thickness is stored in hundredths.
constexpr double kStoredThicknessScale = 100.0;

constexpr int kToolbarIconSideLarge = 32;
constexpr int kToolbarIconSideSmall = 16;

// Equal to kMaxChoices, so that one group has a letter for each choice that can be shown.
constexpr int kChoiceLetterGroup = 5;

QString preferencesTr(const char* text, const char* disambiguation = nullptr)
{
    // The context "MPreferences" is part of the lookup: translations filed under another context
    // are not found, and the source text is returned instead.
    return QCoreApplication::translate("MPreferences", text, disambiguation);
}

// Settings of the application's organisation and name, the ones the shell
// set; Linux keeps them as an INI file under the XDG config folder.
QSettings openPreferencesStore()
{
    // QSettings can be neither copied nor moved. Returning the temporary directly builds it in the
    // caller's variable; returning a named local would not compile.
    return QSettings();
}

// The fallback serves only an absent key. A text stored as empty counts as present and stays
// empty, so a title the user cleared does not come back as "Assignment".
QString readPreferenceText(const QSettings& settings, const char* key, const CString& fallback)
{
    return settings.value(QLatin1String(key), fallback.toQString()).toString();
}

// The fallback serves only an absent key. A stored value that is no number converts to 0, which
// then goes through the caller's normalising or range check like any other value: 0 for
// NumChoices, for example, ends as the default 4.
int readPreferenceInt(const QSettings& settings, const char* key, int fallback)
{
    return settings.value(QLatin1String(key), fallback).toInt();
}

// 2 and 3 stay, anything else is 1. This differs from an absent key, which has already become the
// default 3 before it gets here: a stored 7 gives the single bracket, a missing key the floor.
int normalisedGreatIntStyle(int v)
{
    return v == MPreferences::kGreatIntHollowBracket || v == MPreferences::kGreatIntFloor
               ? v
               : MPreferences::kGreatIntSingleBracket;
}

// 0 stays, anything else is the second choice.
int normalisedZeroOrOne(int v)
{
    return v == 0 ? 0 : 1;
}

// 0 and 1 stay, anything else is 2.
int normalisedZeroOneOrTwo(int v)
{
    return v == 0 || v == 1 ? v : 2;
}

// 1 and 2 stay, anything else is 0.
int normalisedOneTwoOrZero(int v)
{
    return v == 1 || v == 2 ? v : 0;
}

// 0 to 2 stay, anything else becomes kMergeAppend. A stored 3, the value of kMergeCancelled, thus
// loads as 1 and cannot pass for a preference; an absent key arrives as kMergeAsk and stays so.
int normalisedMergeMethod(int v)
{
    return v >= MPreferences::kMergeGroupSimilar && v <= MPreferences::kMergeAsk ? v : MPreferences::kMergeAppend;
}

// Plain range tests do not depend on the locale, and bytes beyond ASCII fail whether char is
// signed or not.
bool isAsciiChoiceLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The paper's width and height in twips for the given orientation.
QSize paperSizeInTwips(int pageSize, int orientation)
{
    // `pageSize` must be a QPageSize identifier, not a stored code. Letter is 8.5 by 11 inches, at
    // 1440 twips to the inch 12240 by 15840; landscape swaps the two. Fractions of a twip are cut
    // off.
    const QSizeF inches = QPageSize(QPageSize::PageSizeId(pageSize)).size(QPageSize::Inch);
    const int w = int(inches.width() * 1440.0);
    const int h = int(inches.height() * 1440.0);
    return orientation == MPreferences::kLandscape ? QSize(h, w) : QSize(w, h);
}

// The orientation decides the outcome: left 6000 and right 5000 on Letter leave 12240 - 11000 =
// 1240 twips in portrait, under the minimum of 1440, but 15840 - 11000 = 4840 in landscape.
bool marginsLeavePrintableArea(const IntRect& m, int pageSize, int orientation)
{
    // Negative margins are refused first, since subtracting them would widen the remaining area
    // and let them pass the test below.
    if (m.left < 0 || m.top < 0 || m.right < 0 || m.bottom < 0)
        return false;
    const QSize paper = paperSizeInTwips(pageSize, orientation);
    // Summed in 64 bits: stored margins are arbitrary ints.
    const int64_t width = int64_t(paper.width()) - m.left - m.right;
    const int64_t height = int64_t(paper.height()) - m.top - m.bottom;
    return width >= MPreferences::kMinPrintableExtent && height >= MPreferences::kMinPrintableExtent;
}

// The merge question when no dialog is installed: a message box with the two
// methods, Cancel, and the box that makes the choice permanent.
MPreferences::MergeAnswer askMergeMethodWithMessageBox()
{
    // With no active window the parent is null and the box stands on its own.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(preferencesTr("Merge Method"));
    box.setIcon(QMessageBox::Question);
    box.setText(preferencesTr("How should the assignments be merged?"));
    QPushButton* group = box.addButton(preferencesTr("Group similar topics together"), QMessageBox::AcceptRole);
    QPushButton* append = box.addButton(preferencesTr("Place the assignments end to end"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(group);
    // Created without a parent because setCheckBox hands its ownership to the box, which deletes
    // it.
    auto* remember = new QCheckBox(preferencesTr("Always do it this way"));
    box.setCheckBox(remember);
    box.exec();

    MPreferences::MergeAnswer answer;
    // Cancel, Escape and closing the box all end here, with `accepted` still false.
    if (box.clickedButton() != group && box.clickedButton() != append)
        return answer;
    answer.accepted = true;
    answer.chosenMethod = box.clickedButton() == append ? MPreferences::kMergeAppend : MPreferences::kMergeGroupSimilar;
    // Without the tick the stored method stays kMergeAsk, so the next merge asks again; the choice
    // holds for this merge alone.
    answer.methodToStore = remember->isChecked() ? answer.chosenMethod : MPreferences::kMergeAsk;
    return answer;
}

// A static inside the function is built on first use, so a question can be installed at any point
// of the start-up. It begins empty, which askMergeMethod takes as "use the message box". The
// reference lets setMergeQuestion assign to it.
MPreferences::MergeQuestion& installedMergeQuestion()
{
    static MPreferences::MergeQuestion question;
    return question;
}

} // namespace

// The translated texts depend on the translators installed at the moment of the call. Once save()
// has written them they are ordinary stored texts, and a later run in another language loads them
// unchanged.
void MPreferences::setDefaults()
{
    colorScheme = kColorSchemeSystem;
    greatIntStyle = kGreatIntFloor;
    combinatoricsStyle = kCombinatoricsSubscript;
    vectorStyle = kVectorBold;
    units = kUnitsEither;
    variablePreference = kVariableOwnLetters;
    lineThickness = kLineThicknessNormal;
    letters = "ABCDE";
    tightLayout = 0;
    scramble = 1;
    showReadOnlyNotice = 1;
    mergeMethod = kMergeAsk;
    autoCheckForUpdates = 1;
    showNotifications = 1;
    showTips = 1;
    multiThreaded = 1;
    warnOnHeadingClick = 1;
    sortBy = 0;
    // Unset differs from both answers: save() skips the key while this value stands.
    useHttps = kUseHttpsUnset;
    largeToolbarIcons = 0;
    defaultPageSize = kPaperLetter;
    defaultPageOrientation = kPortrait;
    // In twips, so 720 is half an inch and 432 three tenths of an inch.
    margins = IntRect(972, 576, 720, 432);
    subtitle = CString();
    title = CString::fromQString(preferencesTr("Assignment"));
    nameLineLabel = CString::fromQString(preferencesTr("Name", "Name of student"));
    dateLineLabel = CString::fromQString(preferencesTr("Date"));
    periodLineLabel = CString::fromQString(preferencesTr("Period", "Period of school, ie period 2"));
    additionalLineLabel = CString();
    nameLine = 1;
    dateLine = 1;
    periodLine = 1;
    includeVersion = 1;
    additionalLine = 0;
    numChoices = 4;
    noneOfThese = kNoneOfTheseNever;
    showPunchHoles = 0;
    pageNum = 1;
    veyraRememberEmail = 1;
    veyraAutoSignOut = 0;
    lastRunVersion = CString();
    lastUpdateCheck = QDate();
    nextNotificationCheck = QDate();
}

// Works on a local record and assigns it at the very end, so the object never holds unchecked
// values. Unsaved changes in the object are lost, the two dates included.
void MPreferences::load()
{
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));

    MPreferences d;
    d.setDefaults();
    // Starting from the defaults means that a field added to the class but not yet read below
    // still gets its default.
    MPreferences r = d;

    r.letters = CString::fromQString(readPreferenceText(settings, PreferenceKey::Letters, d.letters));
    r.subtitle = CString::fromQString(readPreferenceText(settings, PreferenceKey::Subtitle, d.subtitle));
    r.title = CString::fromQString(readPreferenceText(settings, PreferenceKey::Title, d.title));
    r.nameLineLabel = CString::fromQString(readPreferenceText(settings, PreferenceKey::NameLineLabel, d.nameLineLabel));
    r.dateLineLabel = CString::fromQString(readPreferenceText(settings, PreferenceKey::DateLineLabel, d.dateLineLabel));
    r.periodLineLabel = CString::fromQString(readPreferenceText(settings, PreferenceKey::PeriodLineLabel, d.periodLineLabel));
    r.additionalLineLabel = CString::fromQString(readPreferenceText(settings, PreferenceKey::AdditionalLineLabel, d.additionalLineLabel));
    // The version that last saved the store. save() writes the running version without touching
    // this field, so it keeps telling the previous one until the next load().
    r.lastRunVersion = CString::fromQString(readPreferenceText(settings, PreferenceKey::LastRunVersion, d.lastRunVersion));

    r.numChoices = readPreferenceInt(settings, PreferenceKey::NumChoices, d.numChoices);
    r.margins.left = readPreferenceInt(settings, PreferenceKey::Left, d.margins.left);
    r.margins.right = readPreferenceInt(settings, PreferenceKey::Right, d.margins.right);
    r.margins.top = readPreferenceInt(settings, PreferenceKey::Top, d.margins.top);
    r.margins.bottom = readPreferenceInt(settings, PreferenceKey::Bottom, d.margins.bottom);
    // The on/off switches from here on are taken as stored, without being reduced to 0 and 1.
    r.scramble = readPreferenceInt(settings, PreferenceKey::Scramble, d.scramble);
    r.pageNum = readPreferenceInt(settings, PreferenceKey::PageNum, d.pageNum);
    r.showTips = readPreferenceInt(settings, PreferenceKey::ShowTips, d.showTips);
    r.multiThreaded = readPreferenceInt(settings, PreferenceKey::MultiThreaded, d.multiThreaded);
    r.showNotifications = readPreferenceInt(settings, PreferenceKey::ShowNotifications, d.showNotifications);
    r.autoCheckForUpdates = readPreferenceInt(settings, PreferenceKey::AutoCheckForUpdates, d.autoCheckForUpdates);
    r.warnOnHeadingClick = readPreferenceInt(settings, PreferenceKey::WarnOnHeadingClick, d.warnOnHeadingClick);
    r.showReadOnlyNotice = readPreferenceInt(settings, PreferenceKey::ShowReadOnlyNotice, d.showReadOnlyNotice);
    r.showPunchHoles = readPreferenceInt(settings, PreferenceKey::ShowPunchHoles, d.showPunchHoles);
    r.nameLine = readPreferenceInt(settings, PreferenceKey::NameLine, d.nameLine);
    r.dateLine = readPreferenceInt(settings, PreferenceKey::DateLine, d.dateLine);
    r.periodLine = readPreferenceInt(settings, PreferenceKey::PeriodLine, d.periodLine);
    r.includeVersion = readPreferenceInt(settings, PreferenceKey::Version, d.includeVersion);
    r.additionalLine = readPreferenceInt(settings, PreferenceKey::AdditionalLine, d.additionalLine);
    r.largeToolbarIcons = readPreferenceInt(settings, PreferenceKey::LargeToolbarIcons, d.largeToolbarIcons);
    r.veyraRememberEmail = readPreferenceInt(settings, PreferenceKey::VeyraRememberEmail, d.veyraRememberEmail);
    r.veyraAutoSignOut = readPreferenceInt(settings, PreferenceKey::VeyraAutoSignOut, d.veyraAutoSignOut);
    r.defaultPageOrientation = readPreferenceInt(settings, PreferenceKey::DefaultPageOrientation, d.defaultPageOrientation);

    // The default is scaled up as well, because the division applies to whichever value is
    // returned: a stored 140 gives 1.4, an absent key gives 100 and so 1.0.
    r.lineThickness = readPreferenceInt(settings, PreferenceKey::LineThickness, roundToInt(d.lineThickness * kStoredThicknessScale)) / kStoredThicknessScale;

    r.readLastUpdateCheck(settings);
    r.readNextNotificationCheck(settings);

    // Stored as a boolean, unlike the other switches; toBool also accepts numbers, so a stored 1
    // reads as true.
    r.tightLayout = settings.value(QLatin1String(PreferenceKey::TightLayout), d.tightLayout == 1).toBool() ? 1 : 0;

    // Normalising comes after the read, so it sees stored values and defaults alike; each default
    // is a value its helper leaves unchanged.
    r.greatIntStyle = normalisedGreatIntStyle(readPreferenceInt(settings, PreferenceKey::GreatIntStyle, d.greatIntStyle));
    r.combinatoricsStyle = normalisedZeroOrOne(readPreferenceInt(settings, PreferenceKey::CombinatoricsStyle, d.combinatoricsStyle));
    r.vectorStyle = normalisedZeroOrOne(readPreferenceInt(settings, PreferenceKey::VectorStyle, d.vectorStyle));
    r.variablePreference = normalisedZeroOrOne(readPreferenceInt(settings, PreferenceKey::VariablePreference, d.variablePreference));
    r.sortBy = normalisedZeroOrOne(readPreferenceInt(settings, PreferenceKey::SortBy, d.sortBy));
    r.units = normalisedZeroOneOrTwo(readPreferenceInt(settings, PreferenceKey::Units, d.units));
    r.noneOfThese = normalisedZeroOneOrTwo(readPreferenceInt(settings, PreferenceKey::NoneOfThese, d.noneOfThese));
    r.colorScheme = normalisedOneTwoOrZero(readPreferenceInt(settings, PreferenceKey::ColorScheme, d.colorScheme));
    r.useHttps = normalisedOneTwoOrZero(readPreferenceInt(settings, PreferenceKey::UseHttps, kUseHttpsUnset));
    r.mergeMethod = normalisedMergeMethod(readPreferenceInt(settings, PreferenceKey::MergeMethod, d.mergeMethod));

    // The newer key wins whenever it exists. The fallback for the older one has to be in the older
    // codes: kPaperLetter is 0, which pageSizeFromStored would take for A4.
    if (settings.contains(QLatin1String(PreferenceKey::DefaultPageSize2)))
        r.defaultPageSize = pageSizeFromStored(settings.value(QLatin1String(PreferenceKey::DefaultPageSize2)).toInt());
    else
        r.defaultPageSize = pageSizeFromStored(readPreferenceInt(settings, PreferenceKey::DefaultPageSizeOld, kPaperOldLetter));

    settings.endGroup();

    // Values the rest of the system cannot work with fall back to their
    // defaults: the choice count indexes five slots, the letters label them
    // for odd and even numbers, the margins must leave room to print, and a
    // thickness factor of nothing (or of thousands) would hide the diagrams.
    if (r.numChoices < kMinChoices || r.numChoices > kMaxChoices)
        r.numChoices = d.numChoices;
    // An empty text fails this test too, so there are always letters to label the choices.
    if (!lettersAreUsable(r.letters))
        r.letters = d.letters;
    // Must come before the margin check, which needs a valid orientation and the converted page
    // size to work out the paper.
    if (r.defaultPageOrientation != kPortrait && r.defaultPageOrientation != kLandscape)
        r.defaultPageOrientation = d.defaultPageOrientation;
    // A stored 0 or 450, that is 0.0 or 4.5, gives the default 1.0.
    if (!(r.lineThickness >= kMinLineThickness && r.lineThickness <= kMaxLineThickness))
        r.lineThickness = d.lineThickness;
    // The four margins fall back together, as it is their sums that fail; mixing stored and
    // default ones could fail again.
    if (!marginsLeavePrintableArea(r.margins, r.defaultPageSize, r.defaultPageOrientation))
        r.margins = d.margins;

    *this = r;
}

// Leaves the two check dates alone, so saving a record that has been in memory for a while cannot
// put an older date over one written since by the setters.
void MPreferences::save() const
{
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));
    auto put = [&settings](const char* key, const QVariant& value) { settings.setValue(QLatin1String(key), value); };

    put(PreferenceKey::NumChoices, numChoices);
    put(PreferenceKey::Letters, letters.toQString());
    put(PreferenceKey::NoneOfThese, noneOfThese);
    put(PreferenceKey::Subtitle, subtitle.toQString());
    put(PreferenceKey::Title, title.toQString());
    put(PreferenceKey::Left, margins.left);
    put(PreferenceKey::Right, margins.right);
    put(PreferenceKey::Top, margins.top);
    put(PreferenceKey::Bottom, margins.bottom);
    put(PreferenceKey::Scramble, scramble);
    put(PreferenceKey::PageNum, pageNum);
    // Rounded, not cut off: 1.15 times 100 is slightly below 115 in floating point, and truncation
    // would store 114. Anything finer than a hundredth is lost on saving.
    put(PreferenceKey::LineThickness, roundToInt(lineThickness * kStoredThicknessScale));
    put(PreferenceKey::ShowTips, showTips);
    put(PreferenceKey::MultiThreaded, multiThreaded);
    put(PreferenceKey::ShowNotifications, showNotifications);
    put(PreferenceKey::TightLayout, tightLayout == 1);
    put(PreferenceKey::GreatIntStyle, greatIntStyle);
    put(PreferenceKey::CombinatoricsStyle, combinatoricsStyle);
    put(PreferenceKey::VectorStyle, vectorStyle);
    put(PreferenceKey::Units, units);
    put(PreferenceKey::VariablePreference, variablePreference);
    put(PreferenceKey::AutoCheckForUpdates, autoCheckForUpdates);
    put(PreferenceKey::WarnOnHeadingClick, warnOnHeadingClick);
    put(PreferenceKey::ShowReadOnlyNotice, showReadOnlyNotice);
    put(PreferenceKey::SortBy, sortBy);
    put(PreferenceKey::NameLine, nameLine);
    put(PreferenceKey::DateLine, dateLine);
    put(PreferenceKey::PeriodLine, periodLine);
    put(PreferenceKey::Version, includeVersion);
    put(PreferenceKey::AdditionalLine, additionalLine);
    put(PreferenceKey::NameLineLabel, nameLineLabel.toQString());
    put(PreferenceKey::DateLineLabel, dateLineLabel.toQString());
    put(PreferenceKey::PeriodLineLabel, periodLineLabel.toQString());
    put(PreferenceKey::AdditionalLineLabel, additionalLineLabel.toQString());
    // The program that saved, not the field: the next run learns which
    // version wrote the store.
    put(PreferenceKey::LastRunVersion, runningProgramVersion().print(2).toQString());
    put(PreferenceKey::MergeMethod, mergeMethod);
    put(PreferenceKey::ShowPunchHoles, showPunchHoles);
    // Written in the newer codes only, which are from 1001 up and so cannot be mistaken for the
    // older ones.
    put(PreferenceKey::DefaultPageSize2, pageSizeToStored(defaultPageSize));
    put(PreferenceKey::DefaultPageOrientation, defaultPageOrientation);
    put(PreferenceKey::LargeToolbarIcons, largeToolbarIcons);
    put(PreferenceKey::VeyraRememberEmail, veyraRememberEmail);
    put(PreferenceKey::VeyraAutoSignOut, veyraAutoSignOut);
    // Unset is never written, so a choice made outside the program stays.
    if (useHttps != kUseHttpsUnset)
        put(PreferenceKey::UseHttps, useHttps);
    put(PreferenceKey::ColorScheme, colorScheme);

    settings.endGroup();
}

// Can change `mergeMethod`, but only in memory: a choice to be remembered reaches the store with
// the next save().
int MPreferences::askMergeMethod()
{
    if (mergeMethod != kMergeAsk)
        return mergeMethod;
    const MergeQuestion& installed = installedMergeQuestion();
    // The installed function is called through a reference to the shared one, so a question must
    // not call setMergeQuestion while it runs: that would destroy the function being executed.
    const MergeAnswer answer = installed ? installed() : askMergeMethodWithMessageBox();
    // Returns before the assignment below, so cancelling leaves the preference at kMergeAsk.
    if (!answer.accepted)
        return kMergeCancelled;
    mergeMethod = answer.methodToStore;
    // Anything but kMergeAppend counts as grouping, which keeps the result within the promised
    // values whatever an installed question returns.
    return answer.chosenMethod == kMergeAppend ? kMergeAppend : kMergeGroupSimilar;
}

void MPreferences::setMergeQuestion(MergeQuestion question)
{
    installedMergeQuestion() = std::move(question);
}

QSize MPreferences::toolbarIconSize() const
{
    const int side = largeToolbarIcons != 0 ? kToolbarIconSideLarge : kToolbarIconSideSmall;
    return QSize(side, side);
}

MHeading MPreferences::defaultHeading() const
{
    MHeading heading;
    heading.m_subtitle = subtitle;
    heading.m_title = title;
    heading.m_nameLabel = nameLineLabel;
    heading.m_dateLabel = dateLineLabel;
    heading.m_periodLabel = periodLineLabel;
    heading.m_additionalLabel = additionalLineLabel;
    // The preferences hold no version number, only the switch copied below as m_includeVersion, so
    // the number is fixed here.
    heading.m_version = 1;
    // Any non-zero value counts as on, here and in the switches that follow.
    heading.m_includeName = nameLine != 0;
    heading.m_includeDate = dateLine != 0;
    heading.m_includePeriod = periodLine != 0;
    heading.m_includeAdditional = additionalLine != 0;
    heading.m_includeVersion = includeVersion != 0;
    return heading;
}

// One switch can take both generations of codes because they do not overlap: 0 and 3 are older,
// 1001 to 1003 newer. The older Letter code 2, 1001 and unknown values share the default. Do not
// pass a QPageSize identifier: kPaperA4 is 7 and would come back as Letter.
int MPreferences::pageSizeFromStored(int stored)
{
    switch (stored) {
    case kPaperOldA4:
    case kStoredA4:
        return kPaperA4;
    case kPaperOldLegal:
    case kStoredLegal:
        return kPaperLegal;
    default:
        return kPaperLetter;
    }
}

// Knows three papers; any other identifier is stored as Letter. For those three,
// pageSizeFromStored undoes it: A4 goes from 7 to 1003 and back to 7.
int MPreferences::pageSizeToStored(int pageSize)
{
    switch (pageSize) {
    case kPaperA4:
        return kStoredA4;
    case kPaperLegal:
        return kStoredLegal;
    default:
        return kStoredLetter;
    }
}

// Accepts a length of 5, or of 10 to 13. "ABCDE - FGHJK" has 13 bytes: the groups start at 0 and
// 8, and the three bytes from 5 on are the separator " - ".
bool MPreferences::lettersAreUsable(const CString& text)
{
    const QByteArray bytes(text.c_str(), text.length());
    // Does no bounds check of its own: callers must first make sure that five bytes follow `from`.
    auto lettersAt = [&bytes](int from) {
        for (int i = from; i < from + kChoiceLetterGroup; ++i) {
            if (!isAsciiChoiceLetter(bytes[i]))
                return false;
        }
        return true;
    };
    const int n = bytes.size();
    if (n == kChoiceLetterGroup)
        return lettersAt(0);
    // Keeps the groups from overlapping and limits what lies between them to 0 to 3 bytes. Lengths
    // 6 to 9 have no room for a second group.
    if (n < 2 * kChoiceLetterGroup || n > 2 * kChoiceLetterGroup + 3)
        return false;
    // The second group is counted from the end, so its place does not depend on the separator's
    // length.
    if (!lettersAt(0) || !lettersAt(n - kChoiceLetterGroup))
        return false;
    // Between the groups: an optional blank, an optional dash, an optional
    // blank, in that order.
    const QByteArray between = bytes.mid(kChoiceLetterGroup, n - 2 * kChoiceLetterGroup);
    // Three optional parts give eight combinations but only seven texts, as a single blank arises
    // in two ways. Two dashes or a comma match none of them.
    static const char* const kSeparators[] = {"", " ", "-", "  ", " -", "- ", " - "};
    for (const char* separator : kSeparators) {
        // QByteArray compares contents here, not pointers.
        if (between == separator)
            return true;
    }
    return false;
}

// An absent key, or a value that is no date, leaves an invalid QDate, the same as the default.
void MPreferences::readLastUpdateCheck(QSettings& settings)
{
    lastUpdateCheck = settings.value(QLatin1String(PreferenceKey::LastUpdateCheck), QDate()).toDate();
}

void MPreferences::readNextNotificationCheck(QSettings& settings)
{
    nextNotificationCheck = settings.value(QLatin1String(PreferenceKey::NextNotificationCheck), QDate()).toDate();
}

// Refreshes this one field from the store and leaves the rest of the record, with any unsaved
// changes, as it is.
void MPreferences::loadLastUpdateCheck()
{
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));
    readLastUpdateCheck(settings);
    settings.endGroup();
}

void MPreferences::loadNextNotificationCheck()
{
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));
    readNextNotificationCheck(settings);
    settings.endGroup();
}

// Writes this key alone, so other fields changed in memory stay unsaved.
void MPreferences::setLastUpdateCheck(const QDate& date)
{
    lastUpdateCheck = date;
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));
    settings.setValue(QLatin1String(PreferenceKey::LastUpdateCheck), date);
    settings.endGroup();
    // Writes the pending change out now instead of leaving it to QSettings, and also picks up what
    // other processes have changed in the store.
    settings.sync();
}

// The counterpart of setLastUpdateCheck for the other date; save() writes neither, so these
// setters are the only way the dates reach the store.
void MPreferences::setNextNotificationCheck(const QDate& date)
{
    nextNotificationCheck = date;
    QSettings settings = openPreferencesStore();
    settings.beginGroup(QLatin1String(PreferenceKey::Group));
    settings.setValue(QLatin1String(PreferenceKey::NextNotificationCheck), date);
    settings.endGroup();
    settings.sync();
}

namespace {

// Takes the first pair whose number matches. The names are not passed to the translator, so they
// are the same in every language.
QString preferenceValueName(int value, std::initializer_list<std::pair<int, const char*>> names)
{
    for (const auto& [v, name] : names) {
        if (v == value)
            return QLatin1String(name);
    }
    return QStringLiteral("Unknown");
}

} // namespace

// Unlike the loading helpers, these name functions do not normalise: a value set in memory outside
// the listed ones shows up as "Unknown".
QString combinatoricsStyleName(int value)
{
    return preferenceValueName(value, {{MPreferences::kCombinatoricsSubscript, "Subscript"},
                          {MPreferences::kCombinatoricsFunction, "Function"}});
}

QString greatIntStyleName(int value)
{
    return preferenceValueName(value, {{MPreferences::kGreatIntSingleBracket, "SingleBracket"},
                          {MPreferences::kGreatIntHollowBracket, "HollowBracket"},
                          {MPreferences::kGreatIntFloor, "Floor"}});
}

QString unitsName(int value)
{
    return preferenceValueName(value, {{MPreferences::kUnitsEither, "Either"},
                          {MPreferences::kUnitsMetric, "Metric"},
                          {MPreferences::kUnitsImperial, "Imperial"}});
}

QString noneOfTheseName(int value)
{
    return preferenceValueName(value, {{MPreferences::kNoneOfTheseNever, "Never"},
                          {MPreferences::kNoneOfTheseSometimes, "Sometimes"},
                          {MPreferences::kNoneOfTheseAlways, "Always"}});
}

// kVariableOwnLetters goes out as "TopicDefault", a name that does not follow the constant, so
// look for the text itself when tracing it.
QString variablePreferenceName(int value)
{
    return preferenceValueName(value, {{MPreferences::kVariableOwnLetters, "TopicDefault"},
                          {MPreferences::kVariablePreferX, "PreferX"}});
}

QString vectorStyleName(int value)
{
    return preferenceValueName(value, {{MPreferences::kVectorBold, "Bold"}, {MPreferences::kVectorArrow, "Arrow"}});
}
