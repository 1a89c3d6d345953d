/*
 * Builds the editor panel of a typed question and moves its content between the widgets and the
 * data fields the panel inherits. The constructor makes the form, then wires menus, icons and
 * highlighters, and leaves the live text signals off until the first show. exchangeData carries
 * texts, flags and wrap in either direction, while the graphs bypass it: the configure slots
 * change them in place. An example goes into the fields first and from there to the widgets.
 * Button tables, button arrays and graph flags share one order, question, answer, wrong choices,
 * and the remembered example picks are shared by all panels.
 */
#include "custom/MCustomQuestionOptions.h"

#include "catalog/ProgramInfo.h"
#include "core/RandomHelpers.h"
#include "core/SystemHelpers.h"
#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MathInsertMenus.h"
#include "graphs/MUserGraphElement.h"
#include "model/MDataExchange.h"
#include "model/MPreferences.h"
#include "platform/QtCompat.h"
#include "shell/MSystemWatcher.h"
#include "shell/MBiggerIconProxyStyle.h"
#include "shell/MGlobalObject.h"
#include "shell/MMathTextSyntaxHighlighter.h"
#include "shell/MResizingPlainTextEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace customquestionpanel {

// Serves both as the translation context of tr_ and as the panel's object name, so changing it
// affects the lookup of each text that passes through tr_.
const char* const kContext = "MCustomQuestionOptions";

// Free functions and tables here have no tr() of their own, so the context is passed by hand. A
// text without a translation comes back as it stands.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Returns the object with its own type, so that creating, naming and storing a widget fit in one
// expression. The names are not decoration: slots are connected and fields are found by them.
template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

const char* const kIncludeGraphIcon = ":/res/Toolbar/Include Graph.svg";
const char* const kConfigureGraphIcon = ":/res/Toolbar/Configure Graph.svg";
const char* const kIncludeGraphDarkIcon = ":/res/Toolbar/Include Graph Dark.svg";
const char* const kConfigureGraphDarkIcon = ":/res/Toolbar/Configure Graph Dark.svg";

// The graph buttons of the question, the answer and the four wrong
// choices, in the order of the data exchange.
struct GraphButtons
{
    const char* hasGraph;
    const char* hasGraphTip;
    const char* hasGraphName;
    // connectSlotsByName joins this object name to the slot on_NAME_clicked, as configGraph to
    // on_configGraph_clicked. Renaming one without the other still compiles but leaves the button
    // without its action.
    const char* configure;
    const char* configureTip;
    const char* configureName;
};
// Row 0 is the question, row 1 the answer, rows 2 to 5 the wrong choices. The row number is also
// the index into both button arrays, and exchangeData pairs buttons with flags by it, so rows
// cannot be reordered alone. A dropped row would still compile and leave null names.
const std::array<GraphButtons, 1 + MCustomQuestionData::kStoredChoiceCount> kGraphButtons = {{
    {"addGraph", "Add/remove a graph to the question", "Add/remove graph to question", "configGraph",
     "Configure the graph that's in the question", "Configure question graph"},
    {"answerHasGraph", "Add/remove a graph to the answer", "Add/remove graph to answer", "answerConfigGraph",
     "Configure the graph that's in this choice", "Configure answer graph"},
    {"choiceAHasGraph", "Add/remove a graph to this choice", "Add/remove graph to choice 1", "choiceAConfigGraph",
     "Configure the graph that's in this choice", "Configure choice 1 graph"},
    {"choiceBHasGraph", "Add/remove a graph to this choice", "Add/remove graph to choice 2", "choiceBConfigGraph",
     "Configure the graph that's in this choice", "Configure choice 2 graph"},
    {"choiceCHasGraph", "Add/remove a graph to this choice", "Add/remove graph to choice 3", "choiceCConfigGraph",
     "Configure the graph that's in this choice", "Configure choice 3 graph"},
    {"choiceDHasGraph", "Add/remove a graph to this choice", "Add/remove graph to choice 4", "choiceDConfigGraph",
     "Configure the graph that's in this choice", "Configure choice 4 graph"},
}};

struct ChoiceEditor
{
    const char* name;
    // Null where the field shows no placeholder.
    const char* placeholder;
    const char* accessibleName;
};
const std::array<ChoiceEditor, MCustomQuestionData::kWrongChoiceCount> kChoiceEditors = {{
    {"choiceAText", "Choices", "Choice 1"},
    {"choiceBText", nullptr, "Choice 2"},
    {"choiceCText", nullptr, "Choice 3"},
    {"choiceDText", nullptr, "Choice 4"},
}};

struct Example
{
    const char* question;
    const char* answer;
    // Null marks a choice the example does not use; writeExample turns it into an empty text.
    std::array<const char*, MCustomQuestionData::kWrongChoiceCount> wrong;
};
// Example k sits at index k - 1. The last entry has no answer text because its answer is drawn:
// writeExample adds the graph.
const std::array<Example, MCustomQuestionOptions::kExampleCount> kExamples = {{
    {"If today were Friday, then what day would it be in 100 days?", "Sunday",
     {"Monday", "Tuesday", "Wednesday", "Thursday"}},
    {"A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many are in the group?",
     "14",
     {"11", "12", "13", "15"}},
    {"[-2] is an example of a whole number.", "False", {"True", nullptr, nullptr, nullptr}},
    {"Mr. Smith's old-fashioned clock is broken and the hands don't move at all.  How many times does it show the "
     "correct time each day?",
     "2",
     {"0", "1", "3", "4"}},
    {"When rounding to the nearest whole number, what is the smallest number that rounds to 82?", "81.5",
     {"81", "82.4", "82.49999", "81.9"}},
    {"What are the odd coefficients of [2xxx + 9y + 7 + x]", "9, 1", {"2, 9, 7, 1", "9, 7, 1", "3", "9, 3"}},
    {"Is the following an expression, equation, or inequality: [2x-8 >= 0]", "Inequality",
     {"Expression", "Equation", nullptr, nullptr}},
    {"[4] is between [-sqrt(9)] and [3^2]", "True", {"False", nullptr, nullptr, nullptr}},
    {"In what quadrant is [(-2, 10)]?", "Second", {"First", "Third", "Fourth", nullptr}},
    {"Draw the image of the circle after reflecting it across the line given.", "", {nullptr, nullptr, nullptr, nullptr}},
}};

// Counts from 1 like the k of writeExample, so it means the row at index 9. It has to follow that
// row if the table is reordered.
constexpr int kWorkFigureExample = 10;
// A redraw repeats one of two remembered picks with chance 1/5: after this
// many the first free number is taken instead.
constexpr int kMaxExampleDraws = 64;

// The picks are the editor's across the run, so that opening another
// custom set does not show the example just seen. Used on the GUI thread
// only.
std::array<int, 2>& examplePicks()
{
    // Zero stands for no pick yet. Example numbers start at 1, so an unused slot never makes a
    // draw look like a repeat.
    static std::array<int, 2> picks{};
    return picks;
}

void exchangePlainText(MDataExchange& dx, MResizingPlainTextEdit* edit, CString& member)
{
    if (dx.m_save) {
        member = CString::fromQString(edit->toPlainText());
        return;
    }
    // Filling the field is not an edit by the user, so the field must not emit textChanged to its
    // listeners. The blocker covers the edit widget alone; its document is a separate object and
    // still reports its changes.
    const QSignalBlocker blocker(edit);
    edit->setPlainText(member.toQString());
    // The height follows the text even while the signals are blocked.
    edit->docSizeChanged();
}

// Any nonzero member shows as checked, and a save brings it back to exactly 0 or 1. The button's
// signals are left on during a load because toggled is what enables or disables the configure
// button beside it.
void exchangeChecked(MDataExchange& dx, QToolButton* button, int& member)
{
    if (dx.m_save)
        member = button->isChecked() ? 1 : 0;
    else
        button->setChecked(member != 0);
}

MResizingPlainTextEdit* makeEditor(QWidget* parent, const char* name, int minimumLines, int maximumLines)
{
    auto* edit = named(new MResizingPlainTextEdit(parent), name);
    // Tab moves to the next field instead of typing a tab character, so the form can be walked
    // through by keyboard.
    edit->setTabChangesFocus(true);
    edit->setMinimumLines(minimumLines);
    edit->setMaximumLines(maximumLines);
    // The layout keeps a vertically fixed widget at the height of its size hint, so the field
    // grows with its text and not with the window. The expanding spacers in buildForm take up the
    // spare height.
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return edit;
}

} // namespace customquestionpanel

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent) : MQueryOptions(parent)
{
    using namespace customquestionpanel;
    // Has to come first: the steps below use the widget pointers it fills and look up fields by
    // the names it gives.
    buildForm();
    setExampleCount(1);
    // Snippets go into the field the user last typed in, the directions
    // included; the menus themselves are filled when the panel first shows.
    m_insertMenus = new MathInsertMenus(this);
    m_insertMenus->watchEditor(m_questionText);
    m_insertMenus->watchEditor(m_answerText);
    for (MResizingPlainTextEdit* choice : m_choiceTexts)
        m_insertMenus->watchEditor(choice);
    // No member points to the directions field, so it is found by the object name set in
    // buildForm.
    if (QWidget* directions = findChild<QWidget*>(QStringLiteral("directions")))
        m_insertMenus->watchEditor(directions);
    if (MBiggerIconProxyStyle* style = globalObject.biggerIconStyle.get())
        style->watchColorScheme(qApp);

    const QSize toolbar = currentPreferences().toolbarIconSize();
    // One side reaching the limit is enough: a toolbar icon of 32 by 24 gives 24-pixel graph
    // icons, one of 24 by 24 gives 16-pixel ones.
    const int side = toolbar.width() >= kLargeToolbarIcon || toolbar.height() >= kLargeToolbarIcon ? kLargeGraphIcon
                                                                                                    : kSmallGraphIcon;
    for (size_t i = 0; i < m_hasGraphButtons.size(); ++i) {
        m_hasGraphButtons[i]->setIconSize(QSize(side, side));
        m_configButtons[i]->setIconSize(QSize(side, side));
        // toggled is emitted only when the state changes, so this link does not set the starting
        // state. buildForm therefore creates the configure button disabled, to match an unchecked
        // add/remove button.
        connect(m_hasGraphButtons[i], &QToolButton::toggled, m_configButtons[i], &QWidget::setEnabled);
    }
    refreshGraphIcons();
    // Light and dark icons are separate images, so a change of palette while the panel exists
    // means loading the other pair.
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MCustomQuestionOptions::refreshGraphIcons);
    // The search needs the finished form. The directions field is a QLineEdit, so it is not
    // matched and gets no highlighter.
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        new MMathTextSyntaxHighlighter(edit->document());

    setupStandardWidgets();
    // The live preview starts at the first show: loading the texts must not
    // rebuild it six times.
    MQueryOptions::disconnectTextEdits(this);
    // clicked comes from the user and not from setChecked, so loading the flags into the buttons
    // does not call optionsChanged through this connection, as toggled would.
    for (QToolButton* button : m_hasGraphButtons)
        connect(button, SIGNAL(clicked()), this, SLOT(optionsChanged()));
    resize(kInitialWidth, kInitialHeight);
    m_questionText->setFocus(Qt::OtherFocusReason);
}

MCustomQuestionOptions::~MCustomQuestionOptions() = default;

// The left column holds the buttons, question type, command row and question text; the right one
// holds the answer and the choices; directions and preview run below both. Widgets that other code
// finds by name must get that name here, before the last line.
void MCustomQuestionOptions::buildForm()
{
    using namespace customquestionpanel;
    setObjectName(QLatin1String(kContext));
    resize(1156, 1205);
    auto* outer = named(new QVBoxLayout(this), "verticalLayout");

    auto* columns = named(new QHBoxLayout, "columns");
    auto* left = named(new QVBoxLayout, "leftColumn");
    auto* top = named(new QVBoxLayout, "topColumn");
    top->setSpacing(10);

    auto* buttons = named(new QGroupBox(this), "groupBox");
    auto* buttonRow = new QHBoxLayout(buttons);
    m_exampleButton = named(new QPushButton(tr_("Example"), buttons), "example");
    buttonRow->addWidget(m_exampleButton);
    buttonRow->addWidget(named(new QPushButton(tr_("Help"), buttons), "help"));
    buttonRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = named(new QPushButton(buttons), "ok");
    ok->setDefault(true);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(named(new QPushButton(buttons), "addContinue"));
    buttonRow->addWidget(named(new QPushButton(buttons), "cancel"));
    top->addWidget(buttons);

    auto* typeGroup = named(new QGroupBox(this), "typeGroup");
    auto* typeRow = new QHBoxLayout(typeGroup);
    m_freeResponse = named(new QRadioButton(typeGroup), "freeResponse");
    // Sharing typeGroup as parent makes the two radio buttons exclude each other. Checking one
    // here means the pair never starts without a selection.
    m_freeResponse->setChecked(true);
    typeRow->addWidget(m_freeResponse);
    typeRow->addWidget(named(new QRadioButton(typeGroup), "multipleChoice"));
    typeRow->addStretch(1);
    top->addWidget(typeGroup);

    auto* commands = named(new QHBoxLayout, "commandRow");
    commands->addWidget(named(new QPushButton(tr_("Symbol"), this), "insertSymbol"));
    commands->addWidget(named(new QPushButton(tr_("Math"), this), "insertMath"));
    commands->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_wrapping = named(new QComboBox(this), "wrapping");
    // The position of an entry is the value stored: exchangeData saves the current index as
    // m_nPageWrap and selects by kHalfPageWrap or kWholePageWrap on a load. The two entries must
    // stay in the order of those constants.
    m_wrapping->addItem(tr_("Wrap to half-page"));
    m_wrapping->addItem(tr_("Wrap to whole page"));
    m_wrapping->setAccessibleName(tr_("Page wrap"));
    commands->addWidget(m_wrapping);
    commands->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Makes the add/remove and configure pair of one kGraphButtons row, stores both buttons at
    // that index and puts them side by side into the given layout. It has to run once for each
    // row, because the constructor goes through both arrays without a null check.
    const auto makeGraphButtons = [this](QWidget* parent, size_t row, QBoxLayout* layout) {
        const GraphButtons& names = kGraphButtons[row];
        auto* hasGraph = named(new QToolButton(parent), names.hasGraph);
        hasGraph->setCheckable(true);
        hasGraph->setToolTip(tr_(names.hasGraphTip));
        hasGraph->setAccessibleName(tr_(names.hasGraphName));
        auto* configure = named(new QToolButton(parent), names.configure);
        configure->setToolTip(tr_(names.configureTip));
        configure->setAccessibleName(tr_(names.configureName));
        configure->setEnabled(false);
        m_hasGraphButtons[row] = hasGraph;
        m_configButtons[row] = configure;
        // Created without a parent; addLayout below hands it to the surrounding layout, which then
        // owns it.
        auto* pair = new QHBoxLayout;
        pair->setSpacing(2);
        pair->addWidget(hasGraph);
        pair->addWidget(configure);
        layout->addLayout(pair);
    };
    makeGraphButtons(this, 0, commands);
    m_configButtons[0]->setText(QStringLiteral("..."));
    top->addLayout(commands);
    left->addLayout(top);

    m_questionText = makeEditor(this, "questionText", kQuestionMinimumLines, kQuestionMaximumLines);
    m_questionText->setPlaceholderText(tr_("Question"));
    m_questionText->setAccessibleName(tr_("Question"));
    left->addWidget(m_questionText);
    left->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* right = named(new QVBoxLayout, "rightColumn");
    auto* answerBox = named(new QGroupBox(tr_("Answer"), this), "groupBox_3");
    auto* answerRow = new QHBoxLayout(answerBox);
    m_answerText = makeEditor(answerBox, "answerText", MResizingPlainTextEdit::kDefaultMinimumLines,
                              MResizingPlainTextEdit::kDefaultMaximumLines);
    m_answerText->setPlaceholderText(tr_("Answer"));
    m_answerText->setAccessibleName(tr_("Answer"));
    answerRow->addWidget(m_answerText);
    makeGraphButtons(answerBox, 1, answerRow);
    right->addWidget(answerBox);

    auto* choicesBox = named(new QGroupBox(tr_("Choices"), this), "groupBox_2");
    auto* choicesColumn = new QVBoxLayout(choicesBox);
    for (size_t i = 0; i < kChoiceEditors.size(); ++i) {
        auto* row = new QHBoxLayout;
        MResizingPlainTextEdit* edit =
            makeEditor(choicesBox, kChoiceEditors[i].name, MResizingPlainTextEdit::kDefaultMinimumLines,
                       MResizingPlainTextEdit::kDefaultMaximumLines);
        if (kChoiceEditors[i].placeholder)
            edit->setPlaceholderText(tr_(kChoiceEditors[i].placeholder));
        edit->setAccessibleName(tr_(kChoiceEditors[i].accessibleName));
        m_choiceTexts[i] = edit;
        row->addWidget(edit);
        // Rows 0 and 1 belong to the question and the answer, so wrong choice i has row 2 + i. The
        // third choice, i = 2, takes row 4, which is choiceCHasGraph.
        makeGraphButtons(choicesBox, 2 + i, row);
        choicesColumn->addLayout(row);
    }
    right->addWidget(choicesBox);
    right->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The stretch factors share the width 10 to 11: of 840 pixels the left column would get 400
    // and the right 440, as far as the minimum sizes allow.
    columns->addLayout(left, 10);
    columns->addLayout(right, 11);
    outer->addLayout(columns);
    outer->addSpacing(13);

    auto* bottom = new QVBoxLayout;
    auto* directions = named(new QLineEdit(this), "directions");
    directions->setPlaceholderText(tr_("Directions"));
    bottom->addWidget(directions);
    auto* preview = named(new QScrollArea(this), "preview");
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    preview->setMinimumWidth(450);
    bottom->addWidget(preview, 1);
    outer->addLayout(bottom, 1);

    // Must stay last. It looks through the children that exist at this moment and matches their
    // object names to the on_NAME_clicked slots; a button created or named afterwards would not be
    // connected.
    QMetaObject::connectSlotsByName(this);
}

void MCustomQuestionOptions::refreshGraphIcons()
{
    using namespace customquestionpanel;
    const bool dark = QtCompat::isDarkColorScheme();
    const QIcon include(QLatin1String(dark ? kIncludeGraphDarkIcon : kIncludeGraphIcon));
    const QIcon configure(QLatin1String(dark ? kConfigureGraphDarkIcon : kConfigureGraphIcon));
    // Both icons are loaded once and shared by all the buttons, since copies of a QIcon share
    // their data.
    for (size_t i = 0; i < m_hasGraphButtons.size(); ++i) {
        m_hasGraphButtons[i]->setIcon(include);
        m_configButtons[i]->setIcon(configure);
    }
}

// With m_save set, the widgets are read into the inherited fields; otherwise the fields fill the
// widgets. The graph definitions have no part in this, only the flags that say whether each is
// attached.
void MCustomQuestionOptions::exchangeData(MDataExchange& dx)
{
    using namespace customquestionpanel;
    MQueryOptions::exchangeData(dx);
    exchangeRadioGroupIndex(dx, m_freeResponse, m_bMultipleChoice);
    // A combo box without a selection reports -1, which is stored as 0. On a load, any nonzero
    // value selects the whole-page entry, so a stored 2 does not ask for an entry that does not
    // exist.
    if (dx.m_save)
        m_nPageWrap = std::max(0, m_wrapping->currentIndex());
    else
        setComboIndexSilently(m_wrapping, m_nPageWrap != 0 ? kWholePageWrap : kHalfPageWrap);
    exchangePlainText(dx, m_questionText, m_strQuestion);
    exchangePlainText(dx, m_answerText, m_strAnswer);
    for (size_t i = 0; i < m_choiceTexts.size(); ++i)
        exchangePlainText(dx, m_choiceTexts[i], m_strChoices[i]);
    exchangeChecked(dx, m_hasGraphButtons[0], m_bQuestionHasGraph);
    exchangeChecked(dx, m_hasGraphButtons[1], m_bAnswerHasGraph);
    for (size_t i = 0; i < m_bChoiceHasGraph.size(); ++i)
        exchangeChecked(dx, m_hasGraphButtons[2 + i], m_bChoiceHasGraph[i]);
}

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    // A null time, meaning no recorded modification, leaves the title as it was.
    if (!m_lastModified.isNull())
        setWindowTitle(tr("%1 (Modified)").arg(programInfo().m_trFullName));
    // A panel can be shown many times, but the text signals and the insert menus need setting up
    // once. Connecting here, not in the constructor, keeps texts loaded before the first show from
    // starting the preview.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        MQueryOptions::connectTextEdits(this);
        m_insertMenus->buildInsertMenus(findChild<QPushButton*>(QStringLiteral("insertSymbol")),
                                        findChild<QPushButton*>(QStringLiteral("insertMath")));
    }
    MQueryOptions::showEvent(event);
}

void MCustomQuestionOptions::refresh()
{
    // There is a single typed question, so the quantity goes back to 1 whatever was loaded.
    m_quantity = 1;
    m_questionText->setFocus(Qt::OtherFocusReason);
    const bool full = m_bEditExistingQuestion == 0;
    // The box is hidden in this mode, so the user cannot choose. Its index is still read by the
    // next save, which is why it is set and not just hidden.
    if (!full)
        m_wrapping->setCurrentIndex(kWholePageWrap);
    m_wrapping->setVisible(full);
    m_exampleButton->setVisible(full);
    if (QWidget* directions = findChild<QWidget*>(QStringLiteral("directions")))
        directions->setVisible(full);
    // Hiding a button does not uncheck it: exchangeData goes on saving the state of hidden graph
    // buttons.
    for (size_t i = 0; i < m_hasGraphButtons.size(); ++i) {
        m_hasGraphButtons[i]->setVisible(full);
        m_configButtons[i]->setVisible(full);
    }
    // Runs last, so that the base class finds the quantity, the wrap and the visible controls
    // already settled.
    MQueryOptions::refresh();
}

// --- Graphs -----------------------------------------------------------------------------------

namespace customquestionpanel {

// The dialog edits a copy; the graph takes it only when the dialog is
// accepted. Whether the graph is attached stays with its add/remove button.
template <class Dialog, class Graph>
void editGraph(MCustomQuestionOptions& panel, Graph& graph)
{
    Dialog dialog(&panel);
    dialog.setGraph(graph);
    if (dialog.exec() != QDialog::Accepted)
        return;
    graph = dialog.graph();
    // A changed graph alters no widget on the panel, so no signal would announce it and the update
    // is called by hand. After a cancel nothing has changed, and the early return skips this.
    panel.updateExamples();
}

} // namespace customquestionpanel

// The question's graph has a type and a dialog of its own; the answer and the wrong choices share
// the other dialog. The template keeps the steps the same for both.
void MCustomQuestionOptions::on_configGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToQuestionDlg>(*this, m_questionGraph);
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToChoiceDlg>(*this, m_answerGraph);
}

// Letters A to D stand for indexes 0 to 3 of m_choiceGraphs, the same indexes that m_strChoices
// and m_bChoiceHasGraph use.
void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToChoiceDlg>(*this, m_choiceGraphs[0]);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToChoiceDlg>(*this, m_choiceGraphs[1]);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToChoiceDlg>(*this, m_choiceGraphs[2]);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    customquestionpanel::editGraph<MAddGraphToChoiceDlg>(*this, m_choiceGraphs[3]);
}

// --- Examples and help ------------------------------------------------------------------------

void MCustomQuestionOptions::writeExample(int k, MCustomQuestionData& content)
{
    using namespace customquestionpanel;
    // A number outside 1 to 10 leaves the content untouched, including 0, the mark for no pick.
    if (k < 1 || k > kExampleCount)
        return;
    // k = 3 reads index 2, the question on [-2], whose only wrong choice is True.
    const Example& example = kExamples[size_t(k - 1)];
    content.m_strQuestion = CString(example.question);
    content.m_strAnswer = CString(example.answer);
    // All four slots are written, so nothing of the former choices remains: example 3 gives True
    // and three empty texts.
    for (size_t i = 0; i < example.wrong.size(); ++i)
        content.m_strChoices[i] = example.wrong[i] ? CString(example.wrong[i]) : CString();
    if (k != kWorkFigureExample)
        return;
    MUserQuestionGraph& graph = content.m_questionGraph;
    // The defaults come before the settings and commands below, which change parts of them. In the
    // other order the defaults would be applied on top of the example's own values.
    graph.setExampleDefaults();
    content.m_answerGraph.setExampleDefaults();
    for (MUserChoiceGraph& choice : content.m_choiceGraphs)
        choice.setExampleDefaults();
    // The one graph flag set in this function. The answer and choice graphs are reset above, but
    // whether they are attached remains as the caller had it.
    content.m_bQuestionHasGraph = 1;
    const MGraphSettings& settings = graph.m_settings;
    // The call takes five options together, so the other four are read from the current settings
    // and passed back as they are; just the first becomes 0.
    graph.m_settings.setAxisOptions(0, settings.drawGrid(), settings.squareAspectRatio(), settings.labelScale(),
                                    settings.noFractionalGridlines());
    graph.m_nPlacement = MUserQuestionGraph::kWorkFigure;
    graph.m_bAlwaysShow = 1;
    graph.m_questionElements.elementAt(0)->setCommandText(CString("circle(-1, 4, 3)"));
    graph.m_questionElements.elementAt(1)->setCommandText(CString("x/4"));
    // The mirror image of the first circle in the line y = x/4. The line runs along (4, 1), and -1
    // * 4 + 4 * 1 = 0, so the centre (-1, 4) lies at a right angle to it and its image is the
    // opposite point (1, -4); the radius stays 3. Changing one of the three commands means working
    // out the others again.
    graph.m_answerElements.elementAt(0)->setCommandText(CString("circle(1, -4, 3)"));
}

int MCustomQuestionOptions::pickExample()
{
    using namespace customquestionpanel;
    std::array<int, 2>& picks = examplePicks();
    const auto repeats = [&picks](int k) { return k == picks[0] || k == picks[1]; };
    int k = randomIntInRange(1, kExampleCount, false);
    // The draw above counts as the first, so there are at most 64 in all.
    for (int draw = 1; draw < kMaxExampleDraws && repeats(k); ++draw)
        k = randomIntInRange(1, kExampleCount, false);
    // Does nothing when the draws ended on a free number. Otherwise it counts up from 1 and stops
    // at the first number not remembered: with picks 1 and 2 it tries 1, 2 and 3 and keeps 3. Two
    // numbers are blocked at most, so it always finds one among the ten.
    for (int candidate = 1; repeats(k) && candidate <= kExampleCount; ++candidate)
        k = candidate;
    // The older slot must be overwritten first. With 7 and 3 remembered, a new 5 leaves 5 and 7,
    // and 3 may come again; the other order would put 5 into both slots and forget the 7.
    picks[1] = picks[0];
    picks[0] = k;
    return k;
}

// Returns a copy, so later picks do not change what the caller holds.
std::array<int, 2> MCustomQuestionOptions::lastExamplePicks()
{
    return customquestionpanel::examplePicks();
}

// Sets both slots to 0, which matches no example, so the next pick can be any of the ten.
void MCustomQuestionOptions::forgetExamplePicksForTesting()
{
    customquestionpanel::examplePicks() = {};
}

void MCustomQuestionOptions::on_example_clicked()
{
    // writeExample never clears a flag, so without this a graph switched on earlier would stay
    // attached to an example that has none.
    m_bQuestionHasGraph = 0;
    m_bAnswerHasGraph = 0;
    m_bChoiceHasGraph.fill(0);
    setDirectionsText(QString());
    m_strAnswer = CString();
    for (CString& text : m_strChoices)
        text = CString();
    // The panel is itself the content object, so the example lands in its own fields; the widgets
    // still show the old texts at this point.
    writeExample(pickExample(), *this);
    // Pushes the fields to the widgets. A save in its place would read the old texts back over the
    // example. Because the text fields are filled with their signals blocked, optionsChanged is
    // then called directly.
    updateData(false);
    optionsChanged();
}

void MCustomQuestionOptions::on_help_clicked()
{
    openHelpPage(HelpTopicCustomQuestion, this);
}
