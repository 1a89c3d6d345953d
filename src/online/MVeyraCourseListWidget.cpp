/*
 * Shows the active and future courses in a table that can be sorted, filtered and selected from,
 * and asks the client to reload the list or add a course. A proxy sits between the model and the
 * view, so view rows have to be mapped before they name a course. A request first remembers the
 * ids of the selected courses; when the client signals its answer, the model is reloaded and the
 * selection rebuilt from those ids. Ids are used because a reload can delete the course objects,
 * to which the model holds only bare pointers.
 */
#include "online/MVeyraCourseListWidget.h"

#include "core/SystemHelpers.h"
#include "online/MVeyraAddCourseDlg.h"
#include "online/MVeyraInterface.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const char* const kCourseListContext = "MVeyraCourseListWidget";

// The model and the form share the widget's translation context through this function, so their
// texts are looked up in one place.
QString courseListTr(const char* text)
{
    return QCoreApplication::translate(kCourseListContext, text);
}

QVariant courseColumnAlignment(int column)
{
    return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
}

// Used both to draw the cells and to measure the column widths, which must agree.
QFont courseTableFont()
{
    return QApplication::font("QLabel");
}

// The day is that of the local time zone: 1 January 04:00 UTC shows as 31 December five hours west
// of UTC. A null date gives empty text.
QString courseShortDate(const QDateTime& when)
{
    return QLocale().toString(when.toLocalTime().date(), QLocale::ShortFormat);
}

// The label emits linkActivated only for a real link; the target "1" is not read, as the click
// opens the add-course dialog.
const char* const kFirstCourseLink =
    "<a href=\"1\">Create your first course</a>&nbsp;&nbsp;&nbsp;\u2192&nbsp;&nbsp;";

} // namespace

// --- Model ---------------------------------------------------------------------------

MVeyraCourseListModel::MVeyraCourseListModel(const MVeyraCourseList& list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(list)
    , courses(list.activeOrFutureCourses())
{
    // The number of headers is the column count, and their order must match the column cases in
    // data().
    headers << courseListTr("Title") << courseListTr("Start Date") << courseListTr("Last Day")
            << courseListTr("Status");
}

int MVeyraCourseListModel::rowCount(const QModelIndex&) const
{
    return static_cast<int>(courses.size());
}

int MVeyraCourseListModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(headers.size());
}

// DisplayRole gives text for the reader, UserRole the raw value the proxy sorts by. Sorting the
// shown text would put 10/1/2024 before 9/1/2024.
QVariant MVeyraCourseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return {};
    const MVeyraCourse* course = courseAt(index.row());
    if (!course)
        return {};
    switch (role) {
    case Qt::TextAlignmentRole:
        return courseColumnAlignment(index.column());
    case Qt::FontRole:
        return courseTableFont();
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return course->title;
        case 1:
            return courseShortDate(course->startDate);
        // An end of 1 June 00:00 local time shows as 31 May. UserRole keeps the unshifted date,
        // which sorts in the same order.
        case 2:
            // The service's end is the first moment after the course.
            return courseShortDate(course->expirationDate.addDays(-1));
        case 3:
            return MVeyraCourse::courseStatusText(course->status);
        default:
            return {};
        }
    case Qt::UserRole:
        switch (index.column()) {
        case 0:
            return course->title;
        case 1:
            return course->startDate;
        case 2:
            return course->expirationDate;
        case 3:
            // Sorts by enum value, so Active (0) comes before Future (1).
            return static_cast<int>(course->status);
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant MVeyraCourseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headers.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return courseColumnAlignment(section);
    if (role == Qt::DisplayRole)
        return headers.at(section);
    return {};
}

// Must run after the client's list was replaced and before any row is read, because the old
// pointers may refer to deleted courses. The reset also makes attached views drop their selection.
void MVeyraCourseListModel::reload()
{
    beginResetModel();
    courses = m_list.activeOrFutureCourses();
    endResetModel();
}

// Gives an index of this model, not of the proxy; it is invalid when the course is gone or no
// longer active or future.
QModelIndex MVeyraCourseListModel::indexOfCourse(const QString& courseId) const
{
    for (int row = 0; row < courses.size(); ++row) {
        if (courses.at(row)->courseId == courseId)
            return index(row, 0);
    }
    return {};
}

// Any row outside the list gives null, including the -1 of an invalid index, so callers can pass a
// mapped row unchecked.
MVeyraCourse* MVeyraCourseListModel::courseAt(int row) const
{
    return row >= 0 && row < courses.size() ? courses.at(row) : nullptr;
}

// --- Widget --------------------------------------------------------------------------

struct MVeyraCourseListWidget::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* filter = nullptr;
    QLabel* notice = nullptr;
    QLabel* addFirstClassLabel = nullptr;
    QToolButton* newCourseButton = nullptr;
    QToolButton* refreshButton = nullptr;
    QTableView* tableView = nullptr;

    // The widgets get the given widget as parent and are deleted with it; the form only keeps
    // pointers to them.
    void setupUi(QWidget* widget)
    {
        widget->setObjectName(QLatin1String(kCourseListContext));
        widget->resize(400, 300);
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);

        filter = new QLineEdit(widget);
        filter->setObjectName(QStringLiteral("filter"));
        filter->setClearButtonEnabled(true);
        filter->setPlaceholderText(courseListTr("Filter"));
        filter->setAccessibleName(courseListTr("Course"));
        horizontalLayout->addWidget(filter);

        notice = new QLabel(widget);
        notice->setObjectName(QStringLiteral("notice"));
        notice->setMinimumWidth(90);
        notice->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(notice);

        addFirstClassLabel = new QLabel(courseListTr(kFirstCourseLink), widget);
        addFirstClassLabel->setObjectName(QStringLiteral("addFirstClassLabel"));
        addFirstClassLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addFirstClassLabel->setAccessibleName(courseListTr("Create your first course"));
        addFirstClassLabel->setTextFormat(Qt::RichText);
        // Covers the mouse only; the keys are handled by the widget's eventFilter.
        addFirstClassLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        horizontalLayout->addWidget(addFirstClassLabel, 1);

        newCourseButton = new QToolButton(widget);
        newCourseButton->setObjectName(QStringLiteral("newCourseButton"));
        newCourseButton->setToolTip(courseListTr("Create a new course..."));
        newCourseButton->setAccessibleName(courseListTr("Create a new course"));
        horizontalLayout->addWidget(newCourseButton);

        refreshButton = new QToolButton(widget);
        refreshButton->setObjectName(QStringLiteral("refreshButton"));
        refreshButton->setToolTip(courseListTr("Refresh"));
        refreshButton->setAccessibleName(courseListTr("Refresh"));
        horizontalLayout->addWidget(refreshButton);
        verticalLayout->addLayout(horizontalLayout);

        tableView = new QTableView(widget);
        tableView->setObjectName(QStringLiteral("tableView"));
        tableView->setAccessibleName(courseListTr("Courses"));
        // Tab then leaves the table instead of moving from cell to cell.
        tableView->setTabKeyNavigation(false);
        tableView->horizontalHeader()->setHighlightSections(false);
        verticalLayout->addWidget(tableView);
    }
};

MVeyraCourseListWidget::MVeyraCourseListWidget(MVeyraInterface& client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
    , m_model(client.courses)
    , form(std::make_unique<Form>())
    , m_createIcon(QStringLiteral(":/res/Toolbar/Create Course.svg"))
    , m_refreshIcon(QStringLiteral(":/res/Toolbar/Refresh.svg"))
    , m_createIconDark(QStringLiteral(":/res/Toolbar/Create Course Dark.svg"))
    , m_refreshIconDark(QStringLiteral(":/res/Toolbar/Refresh Dark.svg"))
{
    m_proxy.setSourceModel(&m_model);
    // Points the proxy at the raw values of data(); its default would compare the formatted texts.
    m_proxy.setSortRole(Qt::UserRole);
    m_proxy.setFilterKeyColumn(0);
    m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    form->setupUi(this);

    QTableView* table = form->tableView;
    table->setModel(&m_proxy);
    table->setSortingEnabled(true);
    // Starts with the earliest start date on top.
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setCornerButtonEnabled(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QFont font = courseTableFont();
    const QFontMetrics metrics(font);
    table->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + 7);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setStretchLastSection(true);
    // The fixed columns are sized from sample texts in the table's font. With a header length of
    // 600 and measured widths of 80, 100 and 45, the title gets 600 - 225 - 30 = 345, where 30 is
    // the three margins of 10 added below.
    const int a = metrics.horizontalAdvance(QStringLiteral("12/22/2020 **"));
    const int b = metrics.horizontalAdvance(QStringLiteral("Expiration Date"));
    const int c = metrics.horizontalAdvance(QStringLiteral("Future"));
    table->setColumnWidth(1, a + 10);
    table->setColumnWidth(2, b + 10);
    table->setColumnWidth(3, c + 10);
    // Before the widget is laid out the header may be narrower than the
    // three fixed columns; the title then keeps the header's minimum.
    const int titleWidth = table->horizontalHeader()->length() - a - b - c - 30;
    table->setColumnWidth(0, std::max(titleWidth, table->horizontalHeader()->minimumSectionSize()));

    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    // The controls are updated after the clearing because the notice's visibility depends on its
    // text.
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        form->notice->clear();
        updateTopControls();
    });

    updateTopControls();
    updateColors();
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MVeyraCourseListWidget::updateColors);

    // Both answers share one handler; errorText, set when the request was made, tells which of
    // them failed.
    connect(&m_client, &MVeyraInterface::doneUpdateCourseList, this, &MVeyraCourseListWidget::courseListGotUpdated);
    connect(&m_client, &MVeyraInterface::doneAddCourse, this, &MVeyraCourseListWidget::courseListGotUpdated);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MVeyraCourseListWidget::selectionChanged);
    connect(form->filter, &QLineEdit::textChanged, this, &MVeyraCourseListWidget::on_filter_textChanged);
    // Slots run in the order they were connected: the filter is applied first, and listeners then
    // read the selection that is left.
    connect(form->filter, &QLineEdit::textChanged, this, &MVeyraCourseListWidget::selectionChanged);
    connect(form->refreshButton, &QToolButton::clicked, this, &MVeyraCourseListWidget::on_refreshButton_clicked);
    connect(form->newCourseButton, &QToolButton::clicked, this, &MVeyraCourseListWidget::on_newCourseButton_clicked);
    connect(form->addFirstClassLabel, &QLabel::linkActivated, this,
            &MVeyraCourseListWidget::on_newCourseButton_clicked);
    // A label takes no keyboard focus by default, and without focus the event filter would see no
    // key presses.
    form->addFirstClassLabel->setFocusPolicy(Qt::StrongFocus);
    form->addFirstClassLabel->installEventFilter(this);

    // One load serves every posting within a day.
    if (m_client.courses.minutesSinceUpdate() > kReloadAfterMinutes)
        requestList();
}

// Defined here because the unique_ptr needs the complete Form to delete it.
MVeyraCourseListWidget::~MVeyraCourseListWidget() = default;

// The selection is in proxy rows, hence the mapping to the source before the lookup. The pointers
// belong to the client's list, so a caller that outlives a reload must copy what it needs.
QList<MVeyraCourse*> MVeyraCourseListWidget::selectedCourses() const
{
    QList<MVeyraCourse*> result;
    for (const QModelIndex& row : form->tableView->selectionModel()->selectedRows(0)) {
        if (MVeyraCourse* course = m_model.courseAt(m_proxy.mapToSource(row).row()))
            result.append(course);
    }
    return result;
}

QStringList MVeyraCourseListWidget::selectedCourseIds() const
{
    QStringList ids;
    for (const MVeyraCourse* course : selectedCourses())
        ids.append(course->courseId);
    return ids;
}

QTableView* MVeyraCourseListWidget::tableView() const
{
    return form->tableView;
}

QString MVeyraCourseListWidget::noticeText() const
{
    return form->notice->text();
}

// Makes Space, Return and Enter act like a click on the first-course link. Returning true stops
// the key from going on to the label.
bool MVeyraCourseListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form->addFirstClassLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_newCourseButton_clicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The ids and the error text are set before the client is called, because courseListGotUpdated
// reads them. The table stays disabled until that answer, so the selection cannot be changed by
// hand meanwhile.
void MVeyraCourseListWidget::requestList()
{
    form->tableView->setEnabled(false);
    rememberedCourseIds = selectedCourseIds();
    errorText = courseListTr("Refresh failed");
    form->notice->clear();
    m_noticeTimer.stop();
    m_client.updateCourseList();
}

// Handles the answers to a reload and to an added course. A failure leaves the rows and the
// selection as they are and only shows the notice for a while.
void MVeyraCourseListWidget::courseListGotUpdated(bool success)
{
    QTableView* table = form->tableView;
    table->setEnabled(true);
    if (success) {
        // First of all, since everything below looks up rows in the new list.
        m_model.reload();
        table->selectionModel()->clearSelection();
        QItemSelection selection;
        for (const QString& id : std::as_const(rememberedCourseIds)) {
            const QModelIndex source = m_model.indexOfCourse(id);
            const QModelIndex shown = m_proxy.mapFromSource(source);
            // A course that is gone has no source index, and one hidden by the filter has no shown
            // index; both drop out of the selection.
            if (source.isValid() && shown.isValid())
                selection.select(shown, shown);
        }
        // Rows widens each first-column cell to its whole row. Selecting all of them in one call
        // avoids a signal for each course.
        table->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Disabling the table for the request takes away any focus it had.
        table->setFocus();
        // The reset drops the selection without a word, and the courses
        // the old selection named may be gone: whoever reads the
        // selection must read it again, even when it is empty now.
        Q_EMIT selectionChanged();
    } else {
        form->notice->setText(errorText);
        m_noticeTimer.start();
    }
    updateTopControls();
}

void MVeyraCourseListWidget::on_refreshButton_clicked()
{
    requestList();
}

// Also runs for the first-course link and its keys. The selection is remembered only after the
// dialog is accepted, so cancelling changes nothing here; the new course itself is not among the
// ids to select again.
void MVeyraCourseListWidget::on_newCourseButton_clicked()
{
    MVeyraAddCourseDlg dialog(m_client.courses, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    rememberedCourseIds = selectedCourseIds();
    errorText = courseListTr("Add course failed");
    form->notice->clear();
    m_noticeTimer.stop();
    m_client.addCourse(dialog.title, dialog.startDate, dialog.cloneFrom, dialog.numSemesters);
}

void MVeyraCourseListWidget::on_filter_textChanged(const QString& text)
{
    // The text is matched literally, so characters such as "+" or "(" in a title need no escaping;
    // an empty filter shows every row.
    m_proxy.setFilterFixedString(text);
}

void MVeyraCourseListWidget::updateTopControls()
{
    // Counts the model's rows, not the proxy's: a filter that matches nothing must leave its own
    // field visible, or it could not be cleared.
    const bool empty = m_model.rowCount() == 0;
    form->addFirstClassLabel->setVisible(empty);
    form->filter->setVisible(!empty);
    // A failure is shown even while there is no course to list.
    form->notice->setVisible(!empty || !form->notice->text().isEmpty());
}

// Called once by the constructor and again whenever the watcher reports a palette change, so the
// icons and the notice follow a switch between light and dark.
void MVeyraCourseListWidget::updateColors()
{
    refreshLabelText(form->addFirstClassLabel);
    const bool dark = MGlobalObject::isDarkMode();
    form->notice->setStyleSheet(dark ? QStringLiteral("color:tomato") : QStringLiteral("color:red"));
    form->newCourseButton->setIcon(dark ? m_createIconDark : m_createIcon);
    form->refreshButton->setIcon(dark ? m_refreshIconDark : m_refreshIcon);
    form->tableView->setStyleSheet(QStringLiteral("QTableView::item:selected{ background-color: palette(highlight); };"));
}
