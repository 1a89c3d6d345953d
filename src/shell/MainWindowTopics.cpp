// The catalogue in the left dock: its items in index and in suggested order,
// the word filter, and the making of a new question set from an activated
// item.

#include "shell/MainWindow.h"

#include "catalog/KeywordIndex.h"
#include "catalog/MTopicItem.h"
#include "catalog/TableOfContents.h"
#include "core/MException.h"
#include "model/DocumentSets.h"
#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "view/MJustAHeadingDlg.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

namespace {

constexpr int kIndexOrder = 0;
constexpr char kAddAndContinueText[] = "Add && Continue";

void appendItems(QList<QListWidgetItem*>& target, const QList<MTopicItem>& lines)
{
    for (const MTopicItem& line : lines)
        target << newTopicListItem(line);
}

} // namespace

void MainWindow::buildTopicLists()
{
    buildKeywordIndexItems();
    appendItems(suggestedOrderTopicItems, buildTableOfContents());

    appendItems(noMatchTopicItems, ::noMatchTopicItems());
    noMatchItem = noMatchTopicItems.constFirst();
    appendItems(trailingTopicItems, customQuestionTail());
}

void MainWindow::buildKeywordIndexItems()
{
    appendItems(indexOrderTopicItems, buildKeywordList());
}

void MainWindow::updateTopicList()
{
    const int order = ui->listOrder->currentIndex();
    MPreferences& preferences = globalObject.preferences;
    const int sortBy = order == kIndexOrder ? 0 : 1;
    if (preferences.sortBy != sortBy) {
        preferences.sortBy = sortBy;
        preferences.save();
    }

    QListWidget* list = ui->listWidget;
    // The items belong to the four lists; the widget only shows them.
    while (list->count() > 0)
        list->takeItem(0);

    const QList<QListWidgetItem*>& items = order == kIndexOrder ? indexOrderTopicItems : suggestedOrderTopicItems;
    QList<MTopicItem> lines;
    lines.reserve(items.size());
    for (const QListWidgetItem* item : items) {
        MTopicItem line;
        line.text = item->text();
        lines << line;
    }
    const QList<qsizetype> shown = filterTopicList(lines, ui->searchFilter->text());
    for (qsizetype index : shown)
        list->addItem(items[index]);
    for (QListWidgetItem* item : shown.isEmpty() ? noMatchTopicItems : trailingTopicItems)
        list->addItem(item);
}

void MainWindow::on_searchFilter_textEdited(const QString&)
{
    // The list follows textChanged, which also covers text set by code.
}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    const auto* record = item->data(kTopicRecordRole).value<const CRuntimeClass*>();
    if (!record) {
        if (globalObject.preferences.warnOnHeadingClick != 0)
            showHeadingOnlyNotice();
        return;
    }

    std::unique_ptr<CObject> object(record->createObject());
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(object.get()));
    if (set)
        object.release();
    if (!set) {
        QMessageBox::warning(this, globalObject.programInfo.m_trFullName,
                             tr("Could not create question generator. The topic may be unavailable."));
        return;
    }

    // A read-only set only stands for a type this edition cannot make.
    if (!isReadOnlySet(*set)) {
        MDocument& document = globalObject.ensureDocument();
        int quantity = 0;
        bool appended = false;
        while (set) {
            set->setAnswersRevealed(document.answersRevealed());
            const int result =
                MDocument::runOptionsPanel(*set, 0, quantity, CString(kAddAndContinueText));
            if (result != MDocument::kDialogAccepted && result != MDocument::kDialogAddAndContinue)
                break;

            MGenerator* added = set.get();
            document.appendSet(std::move(set));
            document.renumber();
            document.markChanged(true);
            appended = true;
            if (result != MDocument::kDialogAddAndContinue)
                break;

            // The next set of the same type starts from this one's options
            // and quantity, without its questions.
            try {
                set.reset(cloneAs(added));
            } catch (const MException& error) {
                appLog().addFormatted(MLogFile::Error, "Could not copy the question set: '%s'", error.what());
                break;
            }
            if (!set)
                break;
            quantity = set->questionCount();
            while (set->removeLastQuestion()) {
            }
        }
        if (appended)
            focusAssignment();
    }
    QCoreApplication::processEvents();
}

// A chapter heading makes no question set; the notice says so until it is
// turned off.
void MainWindow::showHeadingOnlyNotice()
{
    MJustAHeadingDlg(this).exec();
}
