#pragma once

#include "core/CObject.h"

#include <QList>
#include <QMetaType>
#include <QString>

class QListWidgetItem;

Q_DECLARE_METATYPE(const CRuntimeClass*)

// One line of a catalogue list as the topic list shows it. The lists keep
// one convention that the filter relies on: a line whose text begins with a
// blank belongs to the last line before it that does not, and a line that
// is blank after trimming separates groups.
struct MTopicItem
{
    QString text;
    CString className;
    // The record of the class, or null for an empty or unregistered name:
    // activating such a line creates nothing.
    const CRuntimeClass* record = nullptr;
    QString toolTip;
    bool italic = false;     // lines without a record
    bool selectable = true;  // false only for an empty text
    bool alert = false;      // drawn in red: the no-match notice

    bool isSeparator() const { return text.trimmed().isEmpty(); }
    bool isIndented() const { return text.startsWith(QLatin1Char(' ')); }
};

// Entries and sub-labels are indented by this much.
inline constexpr char kTopicIndent[] = "   ";
// The role under which a list-widget item carries its record.
inline constexpr int kTopicRecordRole = 256; // Qt::UserRole

// The record is looked up by name in the registry; the tooltip is the text
// trimmed.
MTopicItem makeTopicItem(const QString& text, const CString& className);
// The same with the indent put in front of the text.
MTopicItem makeIndentedTopicItem(const QString& text, const CString& className);

// A new list-widget item showing the line: text, tooltip, the record under
// kTopicRecordRole, italics without a record, neither selectable nor
// enabled for an empty text. The caller owns it.
QListWidgetItem* newTopicListItem(const MTopicItem& item);

// The positions of the lines that the search text shows, in order. Every
// word of the text (split at blanks) must occur in a line, case ignored, for
// it to match. A matching heading brings its whole group; a matching line of
// a group brings its heading in first, once. A separator is shown only
// between shown lines, never first, twice in a row or last.
QList<qsizetype> filterTopicList(const QList<MTopicItem>& items, const QString& searchText);

// Shown instead of the list when nothing matches.
QList<MTopicItem> noMatchTopicItems();
// Shown after the list when something matches.
QList<MTopicItem> customQuestionTail();

// The whole topic list for the search text: the lines the filter keeps, then
// the custom-question tail, or the no-match lines when none is kept.
QList<MTopicItem> shownTopicItems(const QList<MTopicItem>& items, const QString& searchText);
