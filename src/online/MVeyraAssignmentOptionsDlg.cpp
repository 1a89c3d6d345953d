/*
 * Builds and runs the two-tab dialog in which a teacher picks how an assignment is given, which
 * courses get it and when it starts and is due. Form creates the controls, and the constructor
 * wires them so that a change of course, date or scheduling switch ends in updatePostButton, which
 * orders the dates, checks them against the courses and allows or bars posting. Accepting the
 * dialog copies the controls into members, and applyTo hands those to the assignment. The controls
 * themselves are not read by applyTo, so it has to be called after acceptance.
 */
#include "online/MVeyraAssignmentOptionsDlg.h"

#include "online/MVeyraCourse.h"
#include "online/MVeyraCourseListWidget.h"
#include "online/MVeyraInterface.h"
#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "view/DialogFormParts.h"
#include "view/OkCancelButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The translation context is spelled out because the free functions here and Form have no tr() of
// the dialog class. It has to match the context used in the translation files, or the texts stay
// untranslated.
const char* const kOptionsContext = "MVeyraAssignmentOptionsDlg";

// With n left at -1 no count is involved. A count of zero or more replaces %n in the text and lets
// the translation pick its plural form.
QString optionsTr(const char* text, int n = -1)
{
    return QCoreApplication::translate(kOptionsContext, text, nullptr, n);
}

// The quotes keep "at" as literal text instead of format letters. In an English locale this shows
// "Thursday, March 5, 2026 at 10:00 PM".
const char* const kDateTimeFormat = "dddd, MMMM d, yyyy 'at' h:mm AP";
constexpr int kDueHour = 22;
// QDate::dayOfWeek counts from Monday as 1, which makes Thursday 4.
constexpr int kThursday = 4;

// The parent owns the new control, so callers may keep a plain pointer. T must be constructible
// from a parent widget alone, which is why labels and buttons with a text are mostly made by hand.
template <typename T>
T* optionsControl(QWidget* parent, const char* name)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

QDateTimeEdit* optionsDateEdit(QWidget* parent, const char* name, const char* accessibleName)
{
    auto* edit = optionsControl<QDateTimeEdit>(parent, name);
    edit->setCalendarPopup(true);
    edit->setAccessibleName(optionsTr(accessibleName));
    edit->setDisplayFormat(QLatin1String(kDateTimeFormat));
    return edit;
}

// Makes one of the due date buttons. Being checkable and in an exclusive group, it stays pressed
// to show which rule the dates follow, and checking another one releases it. The text is
// translated here, so callers pass the source string.
QPushButton* optionsPresetButton(QWidget* parent, const char* name, const char* text, QButtonGroup* group)
{
    auto* button = new QPushButton(optionsTr(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    group->addButton(button);
    return button;
}

} // namespace

// Plain pointers to the dialog's controls. Qt's parent tree owns the widgets, so destroying a Form
// deletes none of them. The pointers are null until setupUi has run, and nothing may use them
// before that.
struct MVeyraAssignmentOptionsDlg::Form
{
    QTabWidget* tabWidget = nullptr;
    QWidget* contentTab = nullptr;
    QWidget* coursesTab = nullptr;
    QGroupBox* groupBoxVariation = nullptr;
    QRadioButton* sameQuestions = nullptr;
    QCheckBox* scrambleQuestions = nullptr;
    QCheckBox* scrambleChoices = nullptr;
    QRadioButton* differentQuestions = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QGroupBox* groupBoxAdditionalQuestions = nullptr;
    QCheckBox* askAdditionalQuestions = nullptr;
    QSpinBox* percentRequired = nullptr;
    QLabel* labelPercent = nullptr;
    QGroupBox* groupBoxOptions = nullptr;
    QCheckBox* delayAppearanceOfChoices = nullptr;
    QSpinBox* choiceDelay = nullptr;
    QCheckBox* hideAnswers = nullptr;
    MVeyraCourseListWidget* coursesWidget = nullptr;
    QGroupBox* schedulingGroupBox = nullptr;
    QButtonGroup* dueDatePresetsButtonGroup = nullptr;
    QPushButton* dueIn30Min = nullptr;
    QPushButton* dueTomorrow = nullptr;
    QPushButton* dueFriday = nullptr;
    QPushButton* dueCustom = nullptr;
    QLabel* label_2 = nullptr;
    QDateTimeEdit* startDateTimeEdit = nullptr;
    QLabel* label_3 = nullptr;
    QDateTimeEdit* dueDateTimeEdit = nullptr;
    QLabel* errorMsg = nullptr;
    QLabel* summary = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog, MVeyraInterface& client)
    {
        auto* verticalLayout_6 = beginDialogForm(dialog, kOptionsContext, QSize(486, 477),
                                                 optionsTr("Post Assignment"), "verticalLayout_6");
        tabWidget = optionsControl<QTabWidget>(dialog, "tabWidget");
        verticalLayout_6->addWidget(tabWidget);
        // Both tabs are built before the connections and the tab order below, which use controls
        // from each of them.
        setupContent();
        setupCourses(client);

        auto* bottom = new QHBoxLayout;
        bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
        summary = new QLabel(optionsTr("Posting to assignment bank only"), dialog);
        summary->setObjectName(QStringLiteral("summary"));
        bottom->addWidget(summary);
        bottom->addItem(new QSpacerItem(0, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttonBox = addOkCancelButtons(dialog, bottom);
        verticalLayout_6->addLayout(bottom);
        tabWidget->setCurrentIndex(0);

        // toggled fires only on a change, so these links do not set the first state. The setup
        // functions do that: the percentage and the delay start disabled because their check boxes
        // start off, while the scramble boxes start enabled because "same questions" starts on.
        QObject::connect(sameQuestions, &QRadioButton::toggled, scrambleChoices, &QWidget::setEnabled);
        QObject::connect(sameQuestions, &QRadioButton::toggled, scrambleQuestions, &QWidget::setEnabled);
        QObject::connect(askAdditionalQuestions, &QCheckBox::toggled, percentRequired, &QWidget::setEnabled);
        QObject::connect(askAdditionalQuestions, &QCheckBox::toggled, labelPercent, &QWidget::setEnabled);
        QObject::connect(delayAppearanceOfChoices, &QCheckBox::toggled, choiceDelay, &QWidget::setEnabled);

        // Each pair of neighbours is linked in turn, so the Tab key follows this list. A new
        // control has to be put at its place here, or it falls outside the intended order.
        QWidget* order[] = {tabWidget,          sameQuestions,     scrambleQuestions,  scrambleChoices,
                            differentQuestions, askAdditionalQuestions, percentRequired, delayAppearanceOfChoices,
                            choiceDelay,        hideAnswers,       coursesWidget,      schedulingGroupBox,
                            dueIn30Min,         dueTomorrow,       dueFriday,          dueCustom,
                            startDateTimeEdit,  dueDateTimeEdit,   summary};
        for (size_t i = 1; i < std::size(order); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    void setupContent()
    {
        contentTab = optionsControl<QWidget>(tabWidget, "contentTab");
        auto* page = new QVBoxLayout(contentTab);
        page->setObjectName(QStringLiteral("verticalLayout_4"));

        groupBoxVariation = new QGroupBox(optionsTr("Variation"), contentTab);
        groupBoxVariation->setObjectName(QStringLiteral("groupBoxVariation"));
        auto* variation = new QVBoxLayout(groupBoxVariation);
        variation->setObjectName(QStringLiteral("verticalLayout"));
        buttonGroup = new QButtonGroup(contentTab);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        sameQuestions = new QRadioButton(optionsTr("Every student gets the same questions"), groupBoxVariation);
        sameQuestions->setObjectName(QStringLiteral("sameQuestions"));
        // Checked before setupUi connects this button, so there is always a choice in the group
        // and no slot runs yet.
        sameQuestions->setChecked(true);
        buttonGroup->addButton(sameQuestions);
        variation->addWidget(sameQuestions);
        auto* subchoices = new QVBoxLayout;
        subchoices->setObjectName(QStringLiteral("subchoicesLayout"));
        subchoices->setContentsMargins(16, 0, 0, 0);
        scrambleQuestions = new QCheckBox(optionsTr("Scramble questions within each set"), groupBoxVariation);
        scrambleQuestions->setObjectName(QStringLiteral("scrambleQuestions"));
        subchoices->addWidget(scrambleQuestions);
        scrambleChoices = new QCheckBox(optionsTr("Scramble choices for each question"), groupBoxVariation);
        scrambleChoices->setObjectName(QStringLiteral("scrambleChoices"));
        subchoices->addWidget(scrambleChoices);
        variation->addLayout(subchoices);
        differentQuestions = new QRadioButton(optionsTr("Students get different questions"), groupBoxVariation);
        differentQuestions->setObjectName(QStringLiteral("differentQuestions"));
        buttonGroup->addButton(differentQuestions);
        variation->addWidget(differentQuestions);
        page->addWidget(groupBoxVariation);

        groupBoxAdditionalQuestions = new QGroupBox(optionsTr("Additional Questions"), contentTab);
        groupBoxAdditionalQuestions->setObjectName(QStringLiteral("groupBoxAdditionalQuestions"));
        auto* additional = new QVBoxLayout(groupBoxAdditionalQuestions);
        additional->setObjectName(QStringLiteral("verticalLayout_3"));
        askAdditionalQuestions = new QCheckBox(
            optionsTr("Give additional questions to students until they get a certain number correct"),
            groupBoxAdditionalQuestions);
        askAdditionalQuestions->setObjectName(QStringLiteral("askAdditionalQuestions"));
        askAdditionalQuestions->setToolTip(optionsTr(
            "After asking all of the questions in the question set, if a student didn't get a certain number "
            "correct, then give them additional questions until they have gotten that many correct.\n\n"
            "For example, with a question set with 10 questions and a target of \"80% of designed length,\" "
            "students will be given the first 10 questions.  If they didn't get 8 right, they will receive more "
            "until they have gotten 8 right."));
        additional->addWidget(askAdditionalQuestions);
        auto* percentRow = new QHBoxLayout;
        percentRow->setObjectName(QStringLiteral("percentRequiredLayout"));
        percentRow->setContentsMargins(16, 0, 0, 0);
        percentRequired = optionsControl<QSpinBox>(groupBoxAdditionalQuestions, "percentRequired");
        // The lower bound of 1 rules out a target of nothing. As an example of the rule, 90% of a
        // set of 10 questions asks for 9 correct answers.
        percentRequired->setRange(1, 100);
        percentRequired->setValue(90);
        percentRequired->setSuffix(QStringLiteral("%"));
        percentRequired->setEnabled(false);
        percentRow->addWidget(percentRequired);
        labelPercent = new QLabel(optionsTr("of designed length"), groupBoxAdditionalQuestions);
        labelPercent->setObjectName(QStringLiteral("labelPercent"));
        labelPercent->setEnabled(false);
        percentRow->addWidget(labelPercent, 1);
        additional->addLayout(percentRow);
        page->addWidget(groupBoxAdditionalQuestions);

        groupBoxOptions = new QGroupBox(optionsTr("Options"), contentTab);
        groupBoxOptions->setObjectName(QStringLiteral("groupBoxOptions"));
        auto* optionsLayout = new QVBoxLayout(groupBoxOptions);
        optionsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
        auto* delayRow = new QHBoxLayout;
        delayRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        delayAppearanceOfChoices = new QCheckBox(optionsTr("Delay showing the choices"), groupBoxOptions);
        delayAppearanceOfChoices->setObjectName(QStringLiteral("delayAppearanceOfChoices"));
        delayAppearanceOfChoices->setToolTip(
            optionsTr("The choices for each question will remain hidden for a brief period after the question "
                      "appears to encourage students to just solve each question directly and not to use "
                      "multiple-choice test-taking strategies."));
        delayRow->addWidget(delayAppearanceOfChoices);
        choiceDelay = optionsControl<QSpinBox>(groupBoxOptions, "choiceDelay");
        // A minimum of one second means that every value from this box passes the test in
        // MVeyraAssignmentOptions::setChoiceDelay, which refuses zero and less.
        choiceDelay->setRange(1, 600);
        choiceDelay->setValue(MVeyraAssignmentOptions::kDefaultChoiceDelay);
        choiceDelay->setSuffix(optionsTr(" seconds"));
        choiceDelay->setEnabled(false);
        delayRow->addWidget(choiceDelay);
        delayRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        optionsLayout->addLayout(delayRow);
        hideAnswers = new QCheckBox(optionsTr("Answers hidden until after due date"), groupBoxOptions);
        hideAnswers->setObjectName(QStringLiteral("hideAnswers"));
        optionsLayout->addWidget(hideAnswers);
        page->addWidget(groupBoxOptions);
        page->addItem(new QSpacerItem(20, 87, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // Content is added first and gets index 0, Courses gets index 1. The Next/Back button
        // relies on these numbers, so a tab added between or before them would upset it.
        tabWidget->addTab(contentTab, optionsTr("Content"));
    }

    void setupCourses(MVeyraInterface& client)
    {
        coursesTab = optionsControl<QWidget>(tabWidget, "coursesTab");
        auto* page = new QVBoxLayout(coursesTab);
        page->setObjectName(QStringLiteral("verticalLayout_5"));
        page->setSpacing(6);
        page->setContentsMargins(9, 9, 9, 9);
        coursesWidget = new MVeyraCourseListWidget(client, coursesTab);
        coursesWidget->setObjectName(QStringLiteral("coursesWidget"));
        coursesWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        page->addWidget(coursesWidget, 1);

        schedulingGroupBox = new QGroupBox(optionsTr("Set the start date and due date"), coursesTab);
        schedulingGroupBox->setObjectName(QStringLiteral("schedulingGroupBox"));
        // A checkable group box disables its contents while unchecked, so switching scheduling off
        // also locks the presets and both editors. On acceptance the same switch decides whether
        // there are any dates.
        schedulingGroupBox->setCheckable(true);
        schedulingGroupBox->setChecked(true);
        auto* scheduling = new QVBoxLayout(schedulingGroupBox);
        scheduling->setObjectName(QStringLiteral("verticalLayout_7"));
        scheduling->setSpacing(6);
        scheduling->setContentsMargins(9, 9, 9, 9);
        auto* presets = new QHBoxLayout;
        presets->setObjectName(QStringLiteral("horizontalLayout"));
        dueDatePresetsButtonGroup = new QButtonGroup(coursesTab);
        dueDatePresetsButtonGroup->setObjectName(QStringLiteral("dueDatePresetsButtonGroup"));
        dueIn30Min = optionsPresetButton(schedulingGroupBox, "dueIn30Min", "Due in 30 minutes", dueDatePresetsButtonGroup);
        dueTomorrow = optionsPresetButton(schedulingGroupBox, "dueTomorrow", "Due Tomorrow", dueDatePresetsButtonGroup);
        dueFriday = optionsPresetButton(schedulingGroupBox, "dueFriday", "Due Friday", dueDatePresetsButtonGroup);
        // Unlike the other three, this button gets no clicked handler in the constructor: it
        // leaves the dates alone. eventFilter checks it as soon as the user works in a date
        // editor.
        dueCustom = optionsPresetButton(schedulingGroupBox, "dueCustom", "Custom", dueDatePresetsButtonGroup);
        for (QPushButton* button : {dueIn30Min, dueTomorrow, dueFriday, dueCustom})
            presets->addWidget(button);
        scheduling->addLayout(presets);

        auto* grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("gridLayout"));
        label_2 = new QLabel(optionsTr("Start date"), schedulingGroupBox);
        label_2->setObjectName(QStringLiteral("label_2"));
        startDateTimeEdit = optionsDateEdit(schedulingGroupBox, "startDateTimeEdit", "Start date");
        label_3 = new QLabel(optionsTr("Due date"), schedulingGroupBox);
        label_3->setObjectName(QStringLiteral("label_3"));
        dueDateTimeEdit = optionsDateEdit(schedulingGroupBox, "dueDateTimeEdit", "Due date");
        grid->addWidget(label_2, 0, 0);
        grid->addWidget(startDateTimeEdit, 0, 1);
        grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
        grid->addWidget(label_3, 1, 0);
        grid->addWidget(dueDateTimeEdit, 1, 1);
        grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        scheduling->addLayout(grid);
        // Starts empty. updatePostButton writes the reason here when the dates do not fit the
        // courses and clears it again when they do.
        errorMsg = optionsControl<QLabel>(schedulingGroupBox, "errorMsg");
        scheduling->addWidget(errorMsg);
        page->addWidget(schedulingGroupBox);
        tabWidget->addTab(coursesTab, optionsTr("Courses"));
    }
};

// The order of steps matters. The controls come first, then the preset is clicked to fill both
// dates while m_postButton is still null, then the buttons and the course selection are fetched,
// and only then does updatePostButton run in earnest. The links that react to later edits are made
// last, so building the dialog does not set them off. An empty clock means the system's time.
MVeyraAssignmentOptionsDlg::MVeyraAssignmentOptionsDlg(MVeyraInterface& client, QWidget* parent, Clock clock)
    : QDialog(parent)
    , form(std::make_unique<Form>())
    , m_clock(std::move(clock))
{
    // Takes away the "?" title bar button and, on Windows, gives the window the thin border of a
    // dialog that cannot be resized.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    form->setupUi(this, client);
    connect(form->dueIn30Min, &QPushButton::clicked, this, &MVeyraAssignmentOptionsDlg::on_dueIn30Min_clicked);
    connect(form->dueTomorrow, &QPushButton::clicked, this, &MVeyraAssignmentOptionsDlg::on_dueTomorrow_clicked);
    connect(form->dueFriday, &QPushButton::clicked, this, &MVeyraAssignmentOptionsDlg::on_dueFriday_clicked);
    connect(form->errorMsg, &QLabel::linkActivated, this, &MVeyraAssignmentOptionsDlg::on_errorMsg_linkActivated);
    connect(this, &QDialog::accepted, this, &MVeyraAssignmentOptionsDlg::on_MVeyraAssignmentOptionsDlg_accepted);
    // click() runs the connected slot just as a user's click would, and it also marks the button
    // as checked. This is why the preset connections have to stand above it.
    form->dueTomorrow->click();

    m_postButton = form->buttonBox->button(QDialogButtonBox::Ok);
    m_postButton->setText(optionsTr("Post"));
    // The action role keeps this button from accepting or rejecting the dialog; it only changes
    // the tab. As the default button it also takes the Enter key, so that Enter does not start a
    // post by itself.
    m_nextButton = form->buttonBox->addButton(optionsTr("Next"), QDialogButtonBox::ActionRole);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_nextButton->setDefault(true);
    updateNextBackButton();

    updateColors(MGlobalObject::systemColorScheme());
    // The scheme is read again inside the handler, so the colours follow a switch between light
    // and dark while the dialog is open. Passing this as the context ties the handler to the
    // dialog.
    QtCompat::onColorSchemeChanged(this, [this] { updateColors(MGlobalObject::systemColorScheme()); });

    // Courses may already be selected in the list at this point, and no selectionChanged would
    // report them, as that signal is connected further down.
    m_selectedCourses = form->coursesWidget->selectedCourses();
    updatePostButton();

    // A click in the text, a key or the wheel on either editor makes the
    // dates the user's own. The text area takes its own mouse presses.
    for (QDateTimeEdit* edit : {form->startDateTimeEdit, form->dueDateTimeEdit}) {
        edit->installEventFilter(this);
        if (auto* text = edit->findChild<QLineEdit*>())
            text->installEventFilter(this);
    }

    connect(form->tabWidget, &QTabWidget::currentChanged, this, &MVeyraAssignmentOptionsDlg::updateNextBackButton);
    connect(form->coursesWidget, &MVeyraCourseListWidget::selectionChanged, this,
            &MVeyraAssignmentOptionsDlg::selectedCoursesChanged);
    connect(m_nextButton, &QPushButton::clicked, this, &MVeyraAssignmentOptionsDlg::nextBackButtonClicked);
    connect(form->startDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MVeyraAssignmentOptionsDlg::updatePostButton);
    connect(form->dueDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MVeyraAssignmentOptionsDlg::updatePostButton);
    // clicked is emitted for the user's own use of the group's check box. Turning scheduling off
    // there lifts a date conflict, because the dates are then no longer checked.
    connect(form->schedulingGroupBox, &QGroupBox::clicked, this, &MVeyraAssignmentOptionsDlg::updatePostButton);
}

MVeyraAssignmentOptionsDlg::~MVeyraAssignmentOptionsDlg() = default;

// Hands over what the accepted slot stored. Before acceptance, or after a cancel, the controls'
// present values are not in these members.
void MVeyraAssignmentOptionsDlg::applyTo(MVeyraAssignment& assignment) const
{
    assignment.options = m_options;
    assignment.start = m_start;
    assignment.due = m_due;
    assignment.courses = m_acceptedCourses;
}

QString MVeyraAssignmentOptionsDlg::errorText() const
{
    return form->errorMsg->text();
}

QString MVeyraAssignmentOptionsDlg::summaryText() const
{
    return form->summary->text();
}

bool MVeyraAssignmentOptionsDlg::postEnabled() const
{
    return m_postButton->isEnabled();
}

MVeyraCourseListWidget* MVeyraAssignmentOptionsDlg::coursesWidget() const
{
    return form->coursesWidget;
}

// An injected clock is converted to local time because the presets take the calendar day and the
// hour from this value, and 22:00 has to mean the teacher's evening, not that of UTC.
QDateTime MVeyraAssignmentOptionsDlg::now() const
{
    return m_clock ? m_clock().toLocalTime() : QDateTime::currentDateTime();
}

// Watches both date editors and their text fields. The event is only noted and then passed on, so
// typing and scrolling work as usual. Checking the Custom button in code emits no clicked signal,
// and the dates stay as they are.
bool MVeyraAssignmentOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
        form->dueCustom->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

// Without sets that can make more questions, both the additional questions group and the
// "different questions" choice are locked, since each depends on them. Disabling the group box
// disables the controls inside it too. The tooltip gives the reason and is emptied again when the
// controls become available.
void MVeyraAssignmentOptionsDlg::setAdditionalQuestionsAvailable(bool available)
{
    const QString tip =
        available ? QString() : optionsTr("No question sets are capable to generating additional questions");
    // The casts give the list one element type; a group box and a radio button pointer would not
    // deduce to a common one.
    for (QWidget* widget : {static_cast<QWidget*>(form->groupBoxAdditionalQuestions),
                            static_cast<QWidget*>(form->differentQuestions)}) {
        widget->setEnabled(available);
        widget->setToolTip(tip);
    }
}

// Runs on the accepted signal, which QDialog emits before exec returns, so a caller may use
// applyTo right after exec.
void MVeyraAssignmentOptionsDlg::on_MVeyraAssignmentOptionsDlg_accepted()
{
    // The check mark counts even while the group is disabled for lack of a course, so dates can be
    // stored with an empty course list. MVeyraAssignment::toJson leaves them out in that case.
    if (form->schedulingGroupBox->isChecked()) {
        m_start = form->startDateTimeEdit->dateTime();
        m_due = form->dueDateTimeEdit->dateTime();
    } else {
        // A null QDateTime is not valid, which is how the assignment tells "no date" from a chosen
        // one.
        m_start = QDateTime();
        m_due = QDateTime();
    }
    m_options.scrambleQuestions = form->scrambleQuestions->isChecked();
    m_options.scrambleChoices = form->scrambleChoices->isChecked();
    // The switch has to be stored before the delay, because setChoiceDelay ignores its argument
    // while delayChoices is false. With the switch off the stored delay keeps its former value.
    m_options.delayChoices = form->delayAppearanceOfChoices->isChecked();
    if (m_options.delayChoices)
        m_options.setChoiceDelay(form->choiceDelay->value());
    m_options.askAdditionalQuestions = form->askAdditionalQuestions->isChecked();
    m_options.percentRequired = std::clamp(form->percentRequired->value(), 1, 100);
    m_options.content = form->sameQuestions->isChecked() ? MVeyraAssignmentOptions::kSameQuestions
                                                         : MVeyraAssignmentOptions::kDifferentQuestions;
    m_options.hideAnswers = form->hideAnswers->isChecked();

    // The client's course records may go (a reload, a sign-out) before the
    // assignment is written: keep copies, not pointers.
    m_acceptedCourses.clear();
    for (const MVeyraCourse* course : form->coursesWidget->selectedCourses())
        m_acceptedCourses.append(MVeyraSelectedCourse{course->courseId, course->title});
}

// Follows the tab shown, whether it was changed by the button or by a click on the tab itself,
// since both end in currentChanged.
void MVeyraAssignmentOptionsDlg::updateNextBackButton()
{
    m_nextButton->setText(form->tabWidget->currentIndex() == 1 ? optionsTr("Back") : optionsTr("Next"));
}

// Takes the list afresh, because updatePostButton and dateConflictMessage work from
// m_selectedCourses and not from the widget.
void MVeyraAssignmentOptionsDlg::selectedCoursesChanged()
{
    m_selectedCourses = form->coursesWidget->selectedCourses();
    updatePostButton();
}

void MVeyraAssignmentOptionsDlg::nextBackButtonClicked()
{
    // The change of tab emits currentChanged, and that renames the button, so the text is not
    // touched here.
    form->tabWidget->setCurrentIndex(form->tabWidget->currentIndex() == 1 ? 0 : 1);
}

// Returns an empty text when the dates fit every selected course, else the message to show. It
// expects s not to be later than d, which updatePostButton sees to first. With several courses, or
// one that the dates enclose on both sides, the message carries a link and the list of titles goes
// to m_detailText.
QString MVeyraAssignmentOptionsDlg::dateConflictMessage(const QDateTime& s, const QDateTime& d)
{
    // A course without a start or an end is not bounded on that side.
    auto startsAfter = [](const MVeyraCourse* course, const QDateTime& when) {
        return course->startDate.isValid() && course->startDate > when;
    };
    auto endsBefore = [](const MVeyraCourse* course, const QDateTime& when) {
        return course->expirationDate.isValid() && course->expirationDate < when;
    };
    QStringList conflicting;
    for (const MVeyraCourse* course : std::as_const(m_selectedCourses)) {
        // As s is not after d, these two tests are enough: a start no earlier than the course's
        // start and a due date no later than its end put both dates inside. A date equal to either
        // bound is still accepted.
        if (startsAfter(course, s) || endsBefore(course, d))
            conflicting.append(course->title);
    }
    if (conflicting.isEmpty())
        return {};

    // One course allows an exact reason. Take a course from September 1 to December 20: August 30
    // to September 5 starts too early, December 19 to 22 is due too late, August 1 to 5 is due
    // before the course starts, and December 21 to 23 starts after it ends. August 30 to December
    // 25 matches none of the four and falls through to the general message.
    if (m_selectedCourses.size() == 1) {
        const MVeyraCourse* course = m_selectedCourses.front();
        const bool startInCourse = !startsAfter(course, s) && !endsBefore(course, s);
        const bool dueInCourse = !startsAfter(course, d) && !endsBefore(course, d);
        if (startsAfter(course, s) && dueInCourse)
            return optionsTr("Assignment start date is before course starts.");
        if (endsBefore(course, d) && startInCourse)
            return optionsTr("Assignment due date is after course ends.");
        if (startsAfter(course, d))
            return optionsTr("Assignment due date is before course starts.");
        if (endsBefore(course, s))
            return optionsTr("Assignment starts after course ends.");
    }
    const QString intro =
        conflicting.size() == 1
            ? optionsTr("The assignment start date and due date do not occur during this course:\n   ")
            : optionsTr("The assignment start date and due date do not occur during these courses:\n   ");
    // Each title gets its own line with the same three-space indent that ends the intro. The text
    // is kept for the "More..." link and shown by on_errorMsg_linkActivated.
    m_detailText = intro + conflicting.join(QStringLiteral("\n   "));
    // The link's colour is written into the HTML because a style sheet colour on the label does
    // not reach links. updateColors has to swap this word when the scheme changes.
    return optionsTr("Assignment dates are incompatible with the selected courses. &nbsp;<a style=\"color:%1;\" "
                     "href=\"1\">More...</a>")
        .arg(MGlobalObject::isDarkMode() ? QStringLiteral("tomato") : QStringLiteral("red"));
}

// Brings the dates, the error line, the summary and the Post button into agreement. Every slot
// that changes a date, the scheduling switch or the course selection ends here. Posting is barred
// only by a date conflict; having no course at all is allowed and means posting to the assignment
// bank.
void MVeyraAssignmentOptionsDlg::updatePostButton()
{
    // The first preset is applied while the dialog is still being built.
    if (!m_postButton)
        return;
    QDateTimeEdit* startEdit = form->startDateTimeEdit;
    QDateTimeEdit* dueEdit = form->dueDateTimeEdit;
    // Dates in the wrong order are exchanged rather than refused: a start of March 12 with a due
    // date of March 5 becomes March 5 to March 12.
    if (startEdit->dateTime() > dueEdit->dateTime()) {
        // Both values move before anyone looks at them again.
        const QDateTime s = startEdit->dateTime();
        const QDateTime d = dueEdit->dateTime();
        // Without the blockers the first setDateTime would emit dateTimeChanged and enter this
        // function again while only one of the two dates had moved. They are lifted at the end of
        // this block.
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockDue(dueEdit);
        startEdit->setDateTime(d);
        dueEdit->setDateTime(s);
    }
    const bool anyCourse = !m_selectedCourses.isEmpty();
    // With scheduling off or no course chosen there is nothing the dates could conflict with, so
    // the check is left out.
    if (form->schedulingGroupBox->isChecked() && anyCourse) {
        const QString message = dateConflictMessage(startEdit->dateTime(), dueEdit->dateTime());
        if (!message.isEmpty()) {
            form->errorMsg->setText(message);
            form->summary->clear();
            // The group stays enabled on a conflict, so that the teacher can correct the dates or
            // switch scheduling off.
            form->schedulingGroupBox->setEnabled(anyCourse);
            m_postButton->setEnabled(false);
            return;
        }
    }
    form->errorMsg->clear();
    // The count fills %n, so two selected courses read "Posting to 2 class(es)" unless a
    // translation supplies its own plural form.
    form->summary->setText(anyCourse ? optionsTr("Posting to %n class(es)", static_cast<int>(m_selectedCourses.size()))
                                     : optionsTr("Posting to assignment bank only"));
    form->schedulingGroupBox->setEnabled(anyCourse);
    m_postButton->setEnabled(true);
}

// The link's target is ignored, since the message has just one link. The details come from the
// last general conflict message.
void MVeyraAssignmentOptionsDlg::on_errorMsg_linkActivated(const QString&)
{
    if (!m_detailText.isEmpty())
        QMessageBox::information(this, QString(), m_detailText);
}

void MVeyraAssignmentOptionsDlg::on_dueIn30Min_clicked()
{
    // The clock is read once, so the two dates lie exactly 1800 seconds apart: 14:10 gives 14:40,
    // and 23:45 gives 00:15 of the next day.
    const QDateTime current = now();
    setPresetDates(current, current.addSecs(1800));
}

void MVeyraAssignmentOptionsDlg::on_dueTomorrow_clicked()
{
    // The preset keeps its long-standing rule: 22:00 of today.
    const QDateTime current = now();
    // The date and time are combined as local time, matching what now() returns.
    setPresetDates(current, QDateTime(current.date(), QTime(kDueHour, 0)));
}

void MVeyraAssignmentOptionsDlg::on_dueFriday_clicked()
{
    // The preset keeps its long-standing rule: 22:00 of the first Thursday
    // from today on, today included.
    const QDateTime current = now();
    QDate day = current.date();
    // Ends after six steps at most. From a Monday it adds three days, from a Friday six, and on a
    // Thursday none.
    while (day.dayOfWeek() != kThursday)
        day = day.addDays(1);
    setPresetDates(current, QDateTime(day, QTime(kDueHour, 0)));
}

void MVeyraAssignmentOptionsDlg::setPresetDates(const QDateTime& start, const QDateTime& due)
{
    // Both values first, then one check: a check between the two would
    // swap the new start with the old due date.
    {
        // The blockers live in this inner block only, so the editors can signal again before the
        // check below runs.
        const QSignalBlocker blockStart(form->startDateTimeEdit);
        const QSignalBlocker blockDue(form->dueDateTimeEdit);
        form->startDateTimeEdit->setDateTime(start);
        form->dueDateTimeEdit->setDateTime(due);
    }
    updatePostButton();
}

// Sets the colours of the error line and the summary for a scheme, where 2 stands for dark and
// every other value is treated as light. It may be called at any time, also with an empty error
// text.
void MVeyraAssignmentOptionsDlg::updateColors(int scheme)
{
    const bool dark = scheme == 2;
    QString text = form->errorMsg->text();
    if (dark) {
        form->errorMsg->setStyleSheet(QStringLiteral("color:tomato"));
        // Recolours the link inside a message already on display: its "color:red;" becomes
        // "color:tomato;". The plain messages contain neither word in their English wording and
        // pass through unchanged.
        text.replace(QStringLiteral("red"), QStringLiteral("tomato"));
        form->summary->setStyleSheet(QStringLiteral("color:lightblue"));
    } else {
        form->errorMsg->setStyleSheet(QStringLiteral("color:red"));
        text.replace(QStringLiteral("tomato"), QStringLiteral("red"));
        form->summary->setStyleSheet(QStringLiteral("color:blue"));
    }
    form->errorMsg->setText(text);
}
