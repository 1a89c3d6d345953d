/*
 * Prints the stored preferences on standard output, one name=value line for each field listed. A
 * local MPreferences is filled with defaults, loaded over them and then read field by field; the
 * printPreference overloads pick the format from the field's type. Types without an overload of
 * their own, such as dates and the margins, are turned into text first.
 */
#include "ProbeCommands.h"

#include "model/MPreferences.h"
#include "shell/MGlobalObject.h"


#include <cstdio>

namespace {

// The UTF-8 copy is a temporary that lives until printf has returned, so its pointer stays valid
// for the call.
void printPreference(const char* name, const QString& value)
{
    std::printf("%s=%s\n", name, value.toUtf8().constData());
}

// A bool or a plain enum promotes to int and lands here as well, so true prints as 1 and a style
// prints as its number.
void printPreference(const char* name, int value)
{
    std::printf("%s=%d\n", name, value);
}

void printPreference(const char* name, const CString& value)
{
    std::printf("%s=%s\n", name, value.c_str());
}

// An invalid QDate would give an empty string, which looks like a missing value in the listing, so
// it gets a word of its own.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("invalid");
}

} // namespace

int runPrefs(const QStringList& args)
{
    if (!args.isEmpty())
        return probeBadArgument(QStringLiteral("prefs takes no arguments"));
    globalObject.programInfo.applyToApplication();
    MPreferences p;
    // The defaults go in before the load, so a field that load() leaves alone still prints a
    // defined value.
    p.setDefaults();
    p.load();

    printPreference("colorScheme", p.colorScheme);
    printPreference("greatIntStyle", p.greatIntStyle);
    printPreference("combinatoricsStyle", p.combinatoricsStyle);
    printPreference("vectorStyle", p.vectorStyle);
    printPreference("units", p.units);
    printPreference("variablePreference", p.variablePreference);
    // Made into text first, because the int overload would cut a fraction off: 1.5 would print as
    // 1.
    printPreference("lineThickness", QString::number(p.lineThickness));
    printPreference("letters", p.letters);
    printPreference("tightLayout", p.tightLayout);
    printPreference("scramble", p.scramble);
    printPreference("showReadOnlyNotice", p.showReadOnlyNotice);
    printPreference("mergeMethod", p.mergeMethod);
    printPreference("autoCheckForUpdates", p.autoCheckForUpdates);
    printPreference("showNotifications", p.showNotifications);
    printPreference("showTips", p.showTips);
    printPreference("multiThreaded", p.multiThreaded);
    printPreference("warnOnHeadingClick", p.warnOnHeadingClick);
    printPreference("sortBy", p.sortBy);
    printPreference("useHttps", p.useHttps);
    printPreference("largeToolbarIcons", p.largeToolbarIcons);
    printPreference("defaultPageSize", p.defaultPageSize);
    printPreference("defaultPageOrientation", p.defaultPageOrientation);
    // The four sides share one line, in the order left, top, right, bottom.
    printPreference("margins", QStringLiteral("%1,%2,%3,%4")
                                   .arg(p.margins.left)
                                   .arg(p.margins.top)
                                   .arg(p.margins.right)
                                   .arg(p.margins.bottom));
    printPreference("subtitle", p.subtitle);
    printPreference("title", p.title);
    printPreference("nameLineLabel", p.nameLineLabel);
    printPreference("dateLineLabel", p.dateLineLabel);
    printPreference("periodLineLabel", p.periodLineLabel);
    printPreference("additionalLineLabel", p.additionalLineLabel);
    printPreference("nameLine", p.nameLine);
    printPreference("dateLine", p.dateLine);
    printPreference("periodLine", p.periodLine);
    printPreference("includeVersion", p.includeVersion);
    printPreference("additionalLine", p.additionalLine);
    printPreference("numChoices", p.numChoices);
    printPreference("noneOfThese", p.noneOfThese);
    printPreference("showPunchHoles", p.showPunchHoles);
    printPreference("pageNum", p.pageNum);
    printPreference("veyraRememberEmail", p.veyraRememberEmail);
    printPreference("veyraAutoSignOut", p.veyraAutoSignOut);
    printPreference("lastRunVersion", p.lastRunVersion);
    printPreference("lastUpdateCheck", dateText(p.lastUpdateCheck));
    printPreference("nextNotificationCheck", dateText(p.nextNotificationCheck));
    return ProbeOk;
}
