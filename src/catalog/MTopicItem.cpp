/*
 * Builds the lines of the topic list and filters them by search words. Lines are made with their
 * class record looked up, filtering yields positions in the full list, and the shown list copies
 * those lines and appends a closing block. Grouping rests on the text alone: leading blanks tie a
 * line to its heading, and blank lines part the groups.
 */
#include "catalog/MTopicItem.h"

#include <QCoreApplication>
#include <QFont>
#include <QListWidgetItem>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or the texts stay untranslated.
constexpr char kTopicListContext[] = "MainWindow";

QString topicListText(const char* text)
{
    return QCoreApplication::translate(kTopicListContext, text);
}

// With no words the loop never runs and every line matches, so an empty search keeps the whole
// list.
bool topicMatches(const MTopicItem& item, const QStringList& words)
{
    for (const QString& word : words) {
        if (!item.text.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

} // namespace

MTopicItem makeTopicItem(const QString& text, const CString& className)
{
    MTopicItem item;
    item.text = text;
    item.className = className;
    item.record = className.isEmpty() ? nullptr : findRuntimeClass(className);
    item.toolTip = text.trimmed();
    item.italic = item.record == nullptr;
    // Tests the raw text, not the trimmed one: a text of blanks alone separates groups yet stays
    // selectable.
    item.selectable = !text.isEmpty();
    return item;
}

MTopicItem makeIndentedTopicItem(const QString& text, const CString& className)
{
    return makeTopicItem(QLatin1String(kTopicIndent) + text, className);
}

QListWidgetItem* newTopicListItem(const MTopicItem& item)
{
    auto* widgetItem = new QListWidgetItem(item.text);
    widgetItem->setData(kTopicRecordRole, QVariant::fromValue(item.record));
    widgetItem->setToolTip(item.toolTip);
    if (item.italic) {
        QFont font = widgetItem->font();
        font.setItalic(true);
        widgetItem->setFont(font);
    }
    if (item.alert)
        widgetItem->setForeground(QColor(Qt::red));
    if (!item.selectable)
        widgetItem->setFlags(widgetItem->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return widgetItem;
}

QList<qsizetype> filterTopicList(const QList<MTopicItem>& items, const QString& searchText)
{
    const QStringList words = searchText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<qsizetype> shown;
    // Nothing shown yet counts as a separator: the list never starts with one.
    bool lastShownIsSeparator = true;
    // Stays -1 until a heading is met, and again after each separator, so an indented line there
    // is shown without one.
    qsizetype heading = -1;
    bool headingMatched = false;
    bool headingShown = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MTopicItem& item = items[i];
        // Tested before the indent, because a line of blanks alone would pass both tests.
        if (item.isSeparator()) {
            heading = -1;
            headingMatched = false;
            headingShown = false;
            if (!lastShownIsSeparator) {
                shown << i;
                lastShownIsSeparator = true;
            }
        } else if (item.isIndented()) {
            if (!headingMatched && !topicMatches(item, words))
                continue;
            if (heading >= 0 && !headingShown) {
                shown << heading;
                headingShown = true;
            }
            shown << i;
            lastShownIsSeparator = false;
        } else {
            heading = i;
            headingMatched = topicMatches(item, words);
            headingShown = headingMatched;
            if (headingMatched) {
                shown << i;
                lastShownIsSeparator = false;
            }
        }
    }
    // Removing one is enough, since two separators are never shown in a row.
    if (!shown.isEmpty() && items[shown.last()].isSeparator())
        shown.removeLast();
    return shown;
}

QList<MTopicItem> noMatchTopicItems()
{
    MTopicItem notice =
        makeTopicItem(topicListText(QT_TRANSLATE_NOOP("MainWindow", "No topics match your search terms")), CString());
    notice.alert = true;
    return {notice,
            makeTopicItem(topicListText(QT_TRANSLATE_NOOP("MainWindow", "Enter your own question")),
                          CString("MCustomQuestionGenerator"))};
}

QList<MTopicItem> customQuestionTail()
{
    // These lines bypass the filter, so the blank ones around the dashes are kept.
    return {makeTopicItem(QString(), CString()),
            makeTopicItem(topicListText(QT_TRANSLATE_NOOP("MainWindow", "- - - - - - - - - - - - - - - - - - - - - - -")),
                          CString()),
            makeTopicItem(QString(), CString()),
            makeTopicItem(topicListText(QT_TRANSLATE_NOOP("MainWindow", "Enter your own question")),
                          CString("MCustomQuestionGenerator"))};
}

QList<MTopicItem> shownTopicItems(const QList<MTopicItem>& items, const QString& searchText)
{
    QList<MTopicItem> shown;
    for (qsizetype index : filterTopicList(items, searchText))
        shown << items[index];
    // The emptiness test looks at the filtered lines only, before either block is added.
    shown << (shown.isEmpty() ? noMatchTopicItems() : customQuestionTail());
    return shown;
}
