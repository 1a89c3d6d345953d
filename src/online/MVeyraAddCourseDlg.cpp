/*
 * Asks for the title, start date, length and optional source course of a new course. The widgets
 * live in Form, and a summary line is rebuilt whenever the date or the length changes. The choices
 * reach the dialog's own members only when it is accepted, so they are to be read after that; a
 * cancelled dialog leaves them untouched. OK is available only while the title is not empty.
 */
#include "online/MVeyraAddCourseDlg.h"

#include "online/MVeyraCourse.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kAddCourseContext = "MVeyraAddCourseDlg";

// A count of -1 means the text has no plural form. With a count of 0 or more, Qt puts the number
// in place of %n and picks the translation's plural form.
QString addCourseTr(const char* text, int n = -1)
{
    return QCoreApplication::translate(kAddCourseContext, text, nullptr, n);
}

// A labelled row: label, a stretching gap, then the control at twice the
// gap's stretch.
QHBoxLayout* addCourseRow(QVBoxLayout* into, const char* name, QLabel* label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->addWidget(label);
    row->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(control);
    // Stretch is given by position, so it depends on the order of adding above: label 0, gap 1,
    // control 2. The label keeps a stretch of 0.
    row->setStretch(1, 1);
    row->setStretch(2, 2);
    into->addLayout(row);
    return row;
}

} // namespace

// Holds plain pointers and owns nothing: the widgets are children of the dialog, which deletes
// them. Their order of creation is also the default tab order.
struct MVeyraAddCourseDlg::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* title = nullptr;
    QLabel* label = nullptr;
    QDateEdit* startDate = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* duration = nullptr;
    QLabel* cloneLabel = nullptr;
    QComboBox* cloneComboBox = nullptr;
    QLabel* summaryLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kAddCourseContext));
        dialog->resize(302, 196);
        dialog->setWindowTitle(addCourseTr("Create New Course"));

        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        auto* titleRow = new QHBoxLayout;
        titleRow->setObjectName(QStringLiteral("horizontalLayout_4"));
        title = new QLineEdit(dialog);
        title->setObjectName(QStringLiteral("title"));
        title->setPlaceholderText(addCourseTr("Title"));
        titleRow->addWidget(title);
        verticalLayout->addLayout(titleRow);

        label = new QLabel(addCourseTr("Start Date:"), dialog);
        label->setObjectName(QStringLiteral("label"));
        startDate = new QDateEdit(dialog);
        startDate->setObjectName(QStringLiteral("startDate"));
        startDate->setCalendarPopup(true);
        addCourseRow(verticalLayout, "horizontalLayout", label, startDate);

        label_3 = new QLabel(addCourseTr("Duration:"), dialog);
        label_3->setObjectName(QStringLiteral("label_3"));
        duration = new QComboBox(dialog);
        duration->setObjectName(QStringLiteral("duration"));
        // The position of an entry carries meaning: index plus one is taken as the number of
        // semesters, so entries must stay in this order without gaps.
        duration->addItem(addCourseTr("One semester (26 weeks)"));
        duration->addItem(addCourseTr("Two semesters (52 weeks)"));
        addCourseRow(verticalLayout, "horizontalLayout_2", label_3, duration);

        cloneLabel = new QLabel(addCourseTr("Clone from:"), dialog);
        cloneLabel->setObjectName(QStringLiteral("cloneLabel"));
        cloneComboBox = new QComboBox(dialog);
        cloneComboBox->setObjectName(QStringLiteral("cloneComboBox"));
        // Must stay the first entry. The constructor takes a count of 1 to mean that there are no
        // courses, and the accept handler takes index 0 to mean no source course.
        cloneComboBox->addItem(addCourseTr("None"));
        addCourseRow(verticalLayout, "horizontalLayout_3", cloneLabel, cloneComboBox);

        verticalLayout_2->addLayout(verticalLayout);
        verticalLayout_2->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
        // The sample fixes the label's width before the real text comes.
        summaryLabel = new QLabel(addCourseTr("Course good through 12/22/22.  Requires 2 seats/student."), dialog);
        summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
        verticalLayout_2->addWidget(summaryLabel);
        verticalLayout_2->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        verticalLayout_2->addWidget(buttonBox);

        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

MVeyraAddCourseDlg::MVeyraAddCourseDlg(const MVeyraCourseList& courses, QWidget* parent, QDate today)
    : MFixedSizeDialog(parent)
    , form(std::make_unique<Form>())
{
    form->setupUi(this);
    // An invalid date, such as a default QDate, means the current day.
    if (!today.isValid())
        today = QDate::currentDate();
    // Both ends can be chosen. addYears falls back to the last day of the month where needed, so
    // 29 February 2024 gives a range up to 28 February 2025.
    form->startDate->setDateRange(today, today.addYears(1));
    form->startDate->setDate(today);
    // The title starts empty and has sent no change signal yet, so the button has to be disabled
    // by hand.
    form->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Measured while the label still holds the sample text; updateDurationText replaces it further
    // down, and a shorter summary then no longer narrows the label.
    form->summaryLabel->setMinimumWidth(form->summaryLabel->sizeHint().width());

    // The ID travels as item data, so courses with equal titles can still be told apart.
    for (const MVeyraCourse* course : courses.validCoursesByTitle())
        form->cloneComboBox->addItem(course->title, course->courseId);
    if (form->cloneComboBox->count() == 1) {
        form->cloneLabel->setEnabled(false);
        form->cloneComboBox->setEnabled(false);
    }
    resize(sizeHint());

    // Connected after the starting values are in, so setting those runs no slot;
    // updateDurationText is therefore called once by hand below. setupUi connects nothing by name,
    // so the slots with on_ names depend on these lines too.
    connect(form->title, &QLineEdit::textChanged, this, &MVeyraAddCourseDlg::on_title_textChanged);
    connect(form->duration, &QComboBox::currentIndexChanged, this, &MVeyraAddCourseDlg::updateDurationText);
    connect(form->startDate, &QDateEdit::dateChanged, this, &MVeyraAddCourseDlg::updateDurationText);
    // Made in the constructor, so the members are filled before slots that the creator connects to
    // accepted later.
    connect(this, &QDialog::accepted, this, &MVeyraAddCourseDlg::on_MVeyraAddCourseDlg_accepted);
    updateDurationText();
    // Covers the palette in force now; the watcher's signal repeats it for later changes.
    setColors();
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MVeyraAddCourseDlg::setColors);
}

MVeyraAddCourseDlg::~MVeyraAddCourseDlg() = default;

QDate MVeyraAddCourseDlg::lastDay(const QDate& start, int semesters)
{
    // The start day counts as the first day, hence the minus one. Taking the 26 weeks of the
    // duration list, 182 days, a start on 1 January 2023 ends on 1 July 2023 for one semester and
    // on 30 December 2023 for two.
    return start.addDays(static_cast<qint64>(kDaysPerSemester) * semesters - 1);
}

QString MVeyraAddCourseDlg::durationText(const QDate& start, int semesters)
{
    // The date follows the default locale, so the order of day and month can differ between users.
    const QString through = QLocale().toString(lastDay(start, semesters), QLocale::ShortFormat);
    // Both texts go in with one arg call, so a percent sign within the first cannot be taken for a
    // place marker. The seats per student equal the number of semesters.
    return addCourseTr("Course good through %1.  Requires %2.")
        .arg(through, addCourseTr("%n seat(s)/student", semesters));
}

QString MVeyraAddCourseDlg::summaryText() const
{
    return form->summaryLabel->text();
}

void MVeyraAddCourseDlg::on_MVeyraAddCourseDlg_accepted()
{
    title = form->title->text();
    startDate = form->startDate->date();
    // Index 0 gives one semester, index 1 gives two.
    numSemesters = form->duration->currentIndex() + 1;
    // Gives the ID of the chosen course, not its title, and a null string for None.
    cloneFrom = form->cloneComboBox->currentIndex() > 0 ? form->cloneComboBox->currentData().toString() : QString();
}

void MVeyraAddCourseDlg::on_title_textChanged(const QString& text)
{
    // Runs on each edit, so clearing the field disables the button again.
    form->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

void MVeyraAddCourseDlg::updateDurationText()
{
    // Reads both widgets afresh and needs no argument, so the signals of the date and of the
    // duration can share this slot.
    form->summaryLabel->setText(durationText(form->startDate->date(), form->duration->currentIndex() + 1));
}

void MVeyraAddCourseDlg::setColors()
{
    // Setting a style sheet replaces the one before, so repeated palette changes do not add up.
    form->summaryLabel->setStyleSheet(MGlobalObject::isDarkMode() ? QStringLiteral("color:lightblue")
                                                                  : QStringLiteral("color:blue"));
}
