/*
 * Checks how form records behave with and without real widgets behind them. The fixture builds a
 * panel of widgets and a matching tree of records, and bindWidgets joins them by object name. From
 * then on setters reach the widget and getters ask it first, while a record whose widget is
 * absent, destroyed or of another class answers from its own state. One table of cases,
 * stateCases(), runs against unbound records, against bound ones, and against widgets changed
 * directly. The last tests cover the rules for indexes, ranges, rounding, icons and stacked pages.
 */
#include "model/OvForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A small panel with one widget of every standard kind, some nested in a
// group box, beside the records a form builder would make for it. The
// "moreExamples" check box has a record but no widget.
class OvBindingFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        panel = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(panel.get());
        auto* box = add<QGroupBox>(panel.get(), "box");
        // A group box that is not checkable ignores setChecked, and the table of cases sets and
        // reads its checked state.
        box->setCheckable(true);
        auto* boxLayout = new QVBoxLayout(box);
        // Both radio buttons get the box as parent, which is what makes Qt keep them exclusive.
        boxLayout->addWidget(add<QRadioButton>(box, "freeResponse"));
        boxLayout->addWidget(add<QRadioButton>(box, "multipleChoice"));
        boxLayout->addWidget(add<QLineEdit>(box, "quantity"));
        layout->addWidget(box);
        // The casts give the elements of the list one common type; without them the loop could not
        // deduce it.
        for (QWidget* widget : {static_cast<QWidget*>(add<QLabel>(panel.get(), "title")),
                                static_cast<QWidget*>(add<QPushButton>(panel.get(), "ok")),
                                static_cast<QWidget*>(add<QToolButton>(panel.get(), "insertMath")),
                                static_cast<QWidget*>(add<QCheckBox>(panel.get(), "showWork")),
                                static_cast<QWidget*>(add<QComboBox>(panel.get(), "style")),
                                static_cast<QWidget*>(add<QSlider>(panel.get(), "zoom")),
                                static_cast<QWidget*>(add<QSpinBox>(panel.get(), "count")),
                                static_cast<QWidget*>(add<QDoubleSpinBox>(panel.get(), "scale")),
                                static_cast<QWidget*>(add<QPlainTextEdit>(panel.get(), "directions")),
                                static_cast<QWidget*>(add<QListWidget>(panel.get(), "topics")),
                                static_cast<QWidget*>(add<QStackedWidget>(panel.get(), "pages")),
                                static_cast<QWidget*>(add<QDateEdit>(panel.get(), "date"))}) {
            layout->addWidget(widget);
        }
        // Push and tool buttons are not checkable by default and would ignore setChecked.
        qobject_cast<QAbstractButton*>(widget("ok"))->setCheckable(true);
        qobject_cast<QAbstractButton*>(widget("insertMath"))->setCheckable(true);

        // Layouts are records here, though in the panel they are not widgets. They are left
        // unnamed, and the binding test expects none of them to be bound or reported missing.
        OvWidget* outer = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        OvWidget* boxRecord = outer->addChild(new OvGroupBox(QStringLiteral("box")));
        OvWidget* inner = boxRecord->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        inner->addChild(new OvRadioButton(QStringLiteral("freeResponse")));
        inner->addChild(new OvRadioButton(QStringLiteral("multipleChoice")));
        inner->addChild(new OvLineEdit(QStringLiteral("quantity")));
        outer->addChild(new OvLabel(QStringLiteral("title")));
        outer->addChild(new OvPushButton(QStringLiteral("ok")));
        outer->addChild(new OvToolButton(QStringLiteral("insertMath")));
        outer->addChild(new OvCheckBox(QStringLiteral("showWork")));
        // No widget of this name exists on the panel, so this is the one record that binding must
        // report.
        outer->addChild(new OvCheckBox(QStringLiteral("moreExamples")));
        outer->addChild(new OvComboBox(QStringLiteral("style")));
        outer->addChild(new OvSlider(QStringLiteral("zoom")));
        outer->addChild(new OvSpinBox(QStringLiteral("count")));
        outer->addChild(new OvDoubleSpinBox(QStringLiteral("scale")));
        outer->addChild(new OvPlainTextEdit(QStringLiteral("directions")));
        outer->addChild(new OvListWidget(QStringLiteral("topics")));
        outer->addChild(new OvStackedWidget(QStringLiteral("pages")));
        outer->addChild(new OvDateEdit(QStringLiteral("date")));
        // Has a name but no widget and must still not be reported, since a spacer never has one.
        outer->addChild(new OvWidget(OvWidget::ExpandingSpacer, QStringLiteral("spacer")));
    }

    // Makes a widget owned by its parent. The object name is the key by which bindWidgets later
    // pairs it with its record.
    template <typename T>
    T* add(QWidget* parent, const char* name)
    {
        auto* made = new T(parent);
        made->setObjectName(QString::fromUtf8(name));
        return made;
    }

    // Searches the whole panel, so the widgets inside the group box are found too; null when there
    // is none.
    QWidget* widget(const char* name) { return panel->findChild<QWidget*>(QString::fromUtf8(name)); }
    OvWidget* record(const char* name) { return form.findWidget(QString::fromUtf8(name)); }

    // Declared before the panel, so at the end of a test the widgets are destroyed first, while
    // the records bound to them still exist. Records cope with that by dropping a destroyed
    // widget.
    OvForm form;
    std::unique_ptr<QWidget> panel;
};

TEST_F(OvBindingFixture, BindWidgetsBindsEveryRecordByNameAndReportsTheMissing)
{
    const QStringList missing = form.bindWidgets(panel.get());

    EXPECT_EQ(missing, QStringList{QStringLiteral("moreExamples")});
    // The form is bound to the panel it was given, which has no object name to match.
    EXPECT_EQ(form.m_widget, panel.get());
    const char* boundNames[] = {"box", "freeResponse", "multipleChoice", "quantity", "title", "ok", "insertMath",
                                "showWork", "style", "zoom", "count", "scale", "directions", "topics", "pages",
                                "date"};
    for (const char* name : boundNames) {
        SCOPED_TRACE(name);
        ASSERT_NE(widget(name), nullptr);
        EXPECT_EQ(record(name)->m_widget, widget(name));
    }
    EXPECT_EQ(record("moreExamples")->m_widget, nullptr);
    for (OvWidget* layoutItem : form.findAllOfKind(OvWidget::VerticalLayout))
        EXPECT_EQ(layoutItem->m_widget, nullptr);
    // The spacer stays unbound as well, although it has a name and the list of missing names
    // leaves it out.
    EXPECT_EQ(form.findAllOfKind(OvWidget::ExpandingSpacer).value(0)->m_widget, nullptr);
}

TEST_F(OvBindingFixture, RecordWithoutItsWidgetAnswersFromItsOwnState)
{
    OvWidget* missing = record("moreExamples");
    // Set before binding, to show that a binding which finds no widget leaves the stored state
    // alone.
    missing->setText(QStringLiteral("More examples"));
    missing->setChecked(true);
    form.bindWidgets(panel.get());

    EXPECT_EQ(missing->text(), QStringLiteral("More examples"));
    EXPECT_TRUE(missing->isChecked());
    // Like QObject::blockSignals, this answers with the earlier state. Without a widget nothing
    // was blocked, so the answer is false even though true was passed.
    EXPECT_FALSE(missing->blockSignals(true));
}

TEST_F(OvBindingFixture, UnnamedRecordsBindToNothing)
{
    // QObject::findChild matches any child when given a null name, so an unnamed record must not
    // be looked up that way, or it would be bound to an arbitrary widget.
    OvWidget* unnamed = form.addChild(new OvLabel(QString()));
    const QStringList missing = form.bindWidgets(panel.get());
    EXPECT_EQ(unnamed->m_widget, nullptr);
    // It is still reported, under its empty name, unlike the unnamed layout items.
    EXPECT_TRUE(missing.contains(QString()));
}

TEST_F(OvBindingFixture, RecordOfADestroyedWidgetFallsBackToItsOwnState)
{
    form.bindWidgets(panel.get());
    OvWidget* title = record("title");
    // The text goes to the label and is kept in the record too. That copy is what the record
    // answers with once the label is gone.
    title->setText(QStringLiteral("Stored"));
    delete widget("title");

    // Nobody told the record of the deletion: its pointer to the widget clears itself.
    EXPECT_EQ(title->m_widget, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Stored"));
    title->setText(QStringLiteral("Again")); // reaches no freed widget
    EXPECT_EQ(title->text(), QStringLiteral("Again"));
}

// One row per piece of state: how to set it through the record, how to read
// it through the record, how to read and change it on the widget directly.
struct OvStateCase {
    // Names the record and its widget. A name may have several rows, such as "ok" for its text and
    // for its checked state.
    const char* name;
    std::function<void(OvWidget*)> set;
    // QVariant lets one table hold texts, flags, indexes, numbers and dates.
    std::function<QVariant(OvWidget*)> get;
    std::function<QVariant(QWidget*)> widgetState;
    std::function<void(QWidget*)> changeWidget;
    QVariant expected;      // after set
    QVariant changedValue;  // after changeWidget
};

// Casts to the widget class a row expects and fails the test on a mismatch. It uses EXPECT because
// the ASSERT macros work only in functions that return void.
template <typename W>
W* as(QWidget* widget)
{
    W* cast = qobject_cast<W*>(widget);
    EXPECT_NE(cast, nullptr);
    return cast;
}

// Gives the items the indexes the rows rely on: Fractions 0, Decimals 1 and Mixed 2.
void addThreeItems(OvWidget* record)
{
    for (const char* item : {"Fractions", "Decimals", "Mixed"})
        record->addItem(QString::fromUtf8(item));
}

// In each row the value after set differs from the one after changeWidget, so a getter that still
// answered from the record would be caught. The radio button is the exception.
std::vector<OvStateCase> stateCases()
{
    const auto text = [](OvWidget* r) { return QVariant(r->text()); };
    const auto checked = [](OvWidget* r) { return QVariant(r->isChecked()); };
    const auto index = [](OvWidget* r) { return QVariant(r->currentIndex()); };
    // QAbstractButton covers the check box, radio, push and tool buttons; the group box is not one
    // and has its own lambdas.
    const auto buttonChecked = [](QWidget* w) { return QVariant(as<QAbstractButton>(w)->isChecked()); };
    // Not used for the radio button: Qt does not let setChecked(false) clear the checked button of
    // an exclusive group, so that row changes nothing and expects true both times.
    const auto toggleButton = [](QWidget* w) { as<QAbstractButton>(w)->setChecked(false); };
    return {
        {"title", [](OvWidget* r) { r->setText("Heading"); }, text,
         [](QWidget* w) { return QVariant(as<QLabel>(w)->text()); },
         [](QWidget* w) { as<QLabel>(w)->setText("Typed"); }, "Heading", "Typed"},
        {"quantity", [](OvWidget* r) { r->setText("12"); }, text,
         [](QWidget* w) { return QVariant(as<QLineEdit>(w)->text()); },
         [](QWidget* w) { as<QLineEdit>(w)->setText("7"); }, "12", "7"},
        {"ok", [](OvWidget* r) { r->setText("OK"); }, text,
         [](QWidget* w) { return QVariant(as<QAbstractButton>(w)->text()); },
         [](QWidget* w) { as<QAbstractButton>(w)->setText("Done"); }, "OK", "Done"},
        {"box", [](OvWidget* r) { r->setText("Answers"); }, text,
         [](QWidget* w) { return QVariant(as<QGroupBox>(w)->title()); },
         [](QWidget* w) { as<QGroupBox>(w)->setTitle("Format"); }, "Answers", "Format"},
        {"directions", [](OvWidget* r) { r->setText("Solve."); }, text,
         [](QWidget* w) { return QVariant(as<QPlainTextEdit>(w)->toPlainText()); },
         [](QWidget* w) { as<QPlainTextEdit>(w)->setPlainText("Simplify."); }, "Solve.", "Simplify."},
        {"showWork", [](OvWidget* r) { r->setChecked(true); }, checked, buttonChecked, toggleButton, true, false},
        {"freeResponse", [](OvWidget* r) { r->setChecked(true); }, checked, buttonChecked,
         [](QWidget*) {}, true, true},
        {"ok", [](OvWidget* r) { r->setChecked(true); }, checked, buttonChecked, toggleButton, true, false},
        {"insertMath", [](OvWidget* r) { r->setChecked(true); }, checked, buttonChecked, toggleButton, true, false},
        {"box", [](OvWidget* r) { r->setChecked(true); }, checked,
         [](QWidget* w) { return QVariant(as<QGroupBox>(w)->isChecked()); },
         [](QWidget* w) { as<QGroupBox>(w)->setChecked(false); }, true, false},
        {"title", [](OvWidget* r) { r->setEnabled(false); }, [](OvWidget* r) { return QVariant(r->isEnabled()); },
         [](QWidget* w) { return QVariant(w->isEnabled()); }, [](QWidget* w) { w->setEnabled(true); }, false,
         true},
        {"style",
         [](OvWidget* r) {
             // The items must come first, because an index beyond the items is stored as -1.
             addThreeItems(r);
             r->setCurrentIndex(1);
         },
         index, [](QWidget* w) { return QVariant(as<QComboBox>(w)->currentIndex()); },
         [](QWidget* w) { as<QComboBox>(w)->setCurrentIndex(2); }, 1, 2},
        {"style",
         [](OvWidget* r) {
             // Selecting by text needs the items as well: a text that is not among them leaves the
             // index as it was.
             addThreeItems(r);
             r->setCurrentText("Mixed");
         },
         [](OvWidget* r) { return QVariant(r->currentText()); },
         [](QWidget* w) { return QVariant(as<QComboBox>(w)->currentText()); },
         [](QWidget* w) { as<QComboBox>(w)->setCurrentIndex(0); }, "Mixed", "Fractions"},
        {"topics",
         [](OvWidget* r) {
             addThreeItems(r);
             r->setCurrentIndex(2);
         },
         index, [](QWidget* w) { return QVariant(as<QListWidget>(w)->currentRow()); },
         [](QWidget* w) { as<QListWidget>(w)->setCurrentRow(0); }, 2, 0},
        {"zoom",
         [](OvWidget* r) {
             // The range comes before the value. Both the slider and an unbound record start with
             // 0 to 99, which would cut 150 down to 99.
             r->setRange(0, 200);
             r->setValue(150);
         },
         [](OvWidget* r) { return QVariant(r->value()); },
         [](QWidget* w) { return QVariant(as<QSlider>(w)->value()); },
         [](QWidget* w) { as<QSlider>(w)->setValue(40); }, 150, 40},
        {"count", [](OvWidget* r) { r->setMaximum(250); }, [](OvWidget* r) { return QVariant(r->maximum()); },
         [](QWidget* w) { return QVariant(as<QSpinBox>(w)->maximum()); },
         [](QWidget* w) { as<QSpinBox>(w)->setMaximum(30); }, 250, 30},
        {"scale",
         [](OvWidget* r) {
             // The decimals come before the value. With three, 2.71828 becomes 2.718; with the
             // default two it would already be 2.72 and the third digit lost.
             r->setDecimals(3);
             r->setValue(2.71828);
         },
         [](OvWidget* r) { return QVariant(r->doubleValue()); },
         [](QWidget* w) { return QVariant(as<QDoubleSpinBox>(w)->value()); },
         [](QWidget* w) { as<QDoubleSpinBox>(w)->setValue(1.5); }, 2.718, 1.5},
        {"date", [](OvWidget* r) { r->setDate(QDate(2024, 3, 14)); }, [](OvWidget* r) { return QVariant(r->date()); },
         [](QWidget* w) { return QVariant(as<QDateEdit>(w)->date()); },
         [](QWidget* w) { as<QDateEdit>(w)->setDate(QDate(2025, 1, 2)); }, QDate(2024, 3, 14), QDate(2025, 1, 2)},
    };
}

TEST_F(OvBindingFixture, SettersBeforeBindingAreAnsweredByTheRecord)
{
    for (const OvStateCase& c : stateCases()) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.expected.toString().toStdString());
        // A new form for each row, so that no state carries over from the row before.
        OvForm fresh;
        // A plain OvWidget of the same kind, not the subclass the fixture uses: the rules under
        // test follow from the kind.
        OvWidget* r = fresh.addChild(new OvWidget(record(c.name)->m_kind, QString::fromUtf8(c.name)));
        c.set(r);
        EXPECT_EQ(c.get(r), c.expected);
    }
}

TEST_F(OvBindingFixture, SettersAfterBindingReachTheWidget)
{
    form.bindWidgets(panel.get());
    for (const OvStateCase& c : stateCases()) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.expected.toString().toStdString());
        c.set(record(c.name));
        // Checked on both sides: the widget received the value, and the record reports the same.
        EXPECT_EQ(c.widgetState(widget(c.name)), c.expected);
        EXPECT_EQ(c.get(record(c.name)), c.expected);
        // Several rows add the three items, and without clearing they would pile up: a second
        // round would leave six. The topics are cleared both on the widget and in the record.
        record("style")->clear();
        as<QListWidget>(widget("topics"))->clear();
        record("topics")->clear();
    }
}

TEST_F(OvBindingFixture, GettersAfterBindingAskTheWidgetFirst)
{
    form.bindWidgets(panel.get());
    for (const OvStateCase& c : stateCases()) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.changedValue.toString().toStdString());
        c.set(record(c.name));
        // Changes the widget without the record knowing. For "quantity" the record has stored "12"
        // and the widget now holds "7", and the getter must answer "7".
        c.changeWidget(widget(c.name));
        EXPECT_EQ(c.get(record(c.name)), c.changedValue);
        record("style")->clear();
        as<QListWidget>(widget("topics"))->clear();
        record("topics")->clear();
    }
}

TEST_F(OvBindingFixture, BoundRadioButtonsRelyOnQtsExclusivity)
{
    form.bindWidgets(panel.get());
    // These records were never added to a group of the form, so only Qt can clear the first button
    // when the second is checked. The record then reports it, because it asks the widget.
    record("freeResponse")->setChecked(true);
    record("multipleChoice")->setChecked(true);

    EXPECT_FALSE(record("freeResponse")->isChecked());
    EXPECT_TRUE(record("multipleChoice")->isChecked());
}

TEST_F(OvBindingFixture, WidgetOfAnotherClassCountsAsNoWidget)
{
    // A check-box record bound by mistake to a label.
    OvWidget* mismatched = form.addChild(new OvCheckBox(QStringLiteral("title")));
    form.bindWidgets(panel.get());
    // Binding goes by name alone, so the check-box record does get the label, as does the
    // fixture's own "title" record.
    ASSERT_EQ(mismatched->m_widget, widget("title"));

    // A label has no checked state, value or index, so these calls find no widget they can use,
    // and the record keeps and returns the values itself.
    mismatched->setChecked(true);
    mismatched->setValue(42);
    mismatched->setColor(QColor(Qt::red));
    EXPECT_TRUE(mismatched->isChecked());
    EXPECT_EQ(mismatched->value(), 42);
    EXPECT_EQ(mismatched->color(), QColor(Qt::red));
    // No index was ever set and there are no items, so the answer is -1.
    EXPECT_EQ(mismatched->currentIndex(), -1);
}

TEST_F(OvBindingFixture, BoundItemsAndRangesAreAppliedToTheWidget)
{
    form.bindWidgets(panel.get());
    OvWidget* style = record("style");
    addThreeItems(style);
    EXPECT_EQ(as<QComboBox>(widget("style"))->count(), 3);
    EXPECT_EQ(style->findText(QStringLiteral("Mixed")), 2);
    // The search respects case and gives -1 when nothing matches.
    EXPECT_EQ(style->findText(QStringLiteral("mixed")), -1);

    OvWidget* quantity = record("quantity");
    QIntValidator validator(1, 99);
    // The line edit is given the validator itself, while the record also notes its limits, 1 and
    // 99, as plain numbers.
    quantity->setValidator(&validator);
    quantity->setPlaceholderText(QStringLiteral("1-99"));
    EXPECT_EQ(as<QLineEdit>(widget("quantity"))->validator(), &validator);
    EXPECT_EQ(as<QLineEdit>(widget("quantity"))->placeholderText(), QStringLiteral("1-99"));
    EXPECT_TRUE(quantity->m_hasIntRange);
    EXPECT_EQ(quantity->m_intBottom, 1);
    EXPECT_EQ(quantity->m_intTop, 99);

    // The widget receives the value as passed and applies its own range.
    OvWidget* count = record("count");
    count->setRange(1, 20);
    count->setValue(35);
    // 35 lies above the range of 1 to 20, so the spin box settles on 20. The record then stores
    // that result and not the 35 it was given.
    EXPECT_EQ(as<QSpinBox>(widget("count"))->value(), 20);
    EXPECT_EQ(count->m_value, 20.0);

    // The same call empties what each kind holds: the items of the combo box, which leaves it
    // without an index, and the text of the line edit.
    style->clear();
    quantity->clear();
    EXPECT_EQ(as<QComboBox>(widget("style"))->count(), 0);
    EXPECT_TRUE(as<QLineEdit>(widget("quantity"))->text().isEmpty());
    EXPECT_EQ(style->currentIndex(), -1);
}

TEST_F(OvBindingFixture, SilentIndexChangeEmitsNothingAndRestoresBlocking)
{
    form.bindWidgets(panel.get());
    OvWidget* style = record("style");
    // Added before the signal is connected, because the first item makes a combo box select index
    // 0 and announce it, which would spoil the count.
    addThreeItems(style);
    int changes = 0;
    QObject::connect(as<QComboBox>(widget("style")), &QComboBox::currentIndexChanged, [&] { ++changes; });

    style->setCurrentIndexSilently(2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(style->currentIndex(), 2);
    // Signals were not blocked before the silent change, so they must not be blocked after it.
    EXPECT_FALSE(widget("style")->signalsBlocked());

    // The ordinary setter does announce its change, which shows that the connection works and the
    // zero above means something.
    style->setCurrentIndex(1);
    EXPECT_EQ(changes, 1);

    // The other starting point: blocking that was already on must stay on, so the silent setter
    // has to restore the earlier state and not simply unblock.
    widget("style")->blockSignals(true);
    style->setCurrentIndexSilently(0);
    EXPECT_TRUE(widget("style")->signalsBlocked());
}

// The rules of records that stand alone, without widgets.
TEST(OvUnboundRecordTest, IndexRangeAndEnabledRules)
{
    OvComboBox combo(QStringLiteral("style"));
    OvListWidget list(QStringLiteral("topics"));
    combo.addItem(QStringLiteral("a"));
    list.addItem(QStringLiteral("a"));
    // As in Qt, the first item added to a combo box becomes the current one, while a list starts
    // with nothing selected.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(list.currentIndex(), -1);

    combo.addItem(QStringLiteral("b"));
    combo.addItem(QStringLiteral("c"));
    struct IndexCase {
        OvWidget* record;
        int index;
        int stored;
    };
    // Has no pages, yet is expected to keep index 7: unlike the combo box and the list, a stacked
    // record does not check the index against what it holds.
    OvStackedWidget stack(QStringLiteral("pages"));
    // The combo box has indexes 0 to 2. The step from 2 to 3 shows that an index out of range
    // clears the selection and does not keep the old one.
    const IndexCase indexCases[] = {{&combo, 7, -1}, {&combo, -2, -1}, {&combo, 2, 2}, {&combo, 3, -1},
                                    {&list, 0, 0},   {&list, 1, -1},   {&stack, 7, 7}};
    for (const IndexCase& c : indexCases) {
        SCOPED_TRACE(c.record->m_objectName.toStdString() + " " + std::to_string(c.index));
        c.record->setCurrentIndex(c.index);
        EXPECT_EQ(c.record->currentIndex(), c.stored);
    }
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("b"));
    // An unknown text leaves index 1 in place, whereas the index out of range below ends the
    // selection and gives an empty text.
    combo.setCurrentText(QStringLiteral("absent"));
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setCurrentIndex(5);
    EXPECT_TRUE(combo.currentText().isEmpty());

    OvForm form;
    OvWidget* box = form.addChild(new OvGroupBox(QStringLiteral("box")));
    OvWidget* inner = box->addChild(new OvCheckBox(QStringLiteral("inner")));
    EXPECT_TRUE(inner->isEnabled());
    // Disabling the box makes the inner record answer disabled, but its own flag stays true:
    // isEnabled takes the parents into account and does not write to the children.
    box->setEnabled(false);
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_TRUE(inner->m_enabled);
}

TEST(OvUnboundRecordTest, RangeClampsAndDoubleSpinBoxesRoundToTheirDecimals)
{
    struct Case {
        const char* what;
        OvWidget::Kind kind;
        std::function<void(OvWidget&)> apply;
        double value, minimum, maximum;
        int intValue;
    };
    // Each record starts at value 0 with a range of 0 to 99, and the double kinds with two
    // decimals. A reversed range is stored as given and its maximum wins: setRange(10, 5) leaves
    // the value at 5. Double ranges are rounded too, so 0.001 to 9.999 becomes 0 to 10.
    const Case cases[] = {
        {"range raises the value", OvWidget::SpinBox, [](OvWidget& r) { r.setRange(5, 10); }, 5, 5, 10, 5},
        {"value above the range", OvWidget::SpinBox,
         [](OvWidget& r) {
             r.setRange(5, 10);
             r.setValue(20);
         },
         10, 5, 10, 10},
        {"value below the range", OvWidget::Slider,
         [](OvWidget& r) {
             r.setRange(5, 10);
             r.setValue(-3);
         },
         5, 5, 10, 5},
        {"reversed range ends at its maximum", OvWidget::SpinBox, [](OvWidget& r) { r.setRange(10, 5); }, 5, 10, 5,
         5},
        {"maximum keeps the minimum", OvWidget::SpinBox,
         [](OvWidget& r) {
             // Lowering the maximum to 30 pulls the value down from 40 and leaves the minimum at
             // 2.
             r.setRange(2, 50);
             r.setValue(40);
             r.setMaximum(30);
         },
         30, 2, 30, 30},
        {"double value rounds to 2 decimals", OvWidget::DoubleSpinBox, [](OvWidget& r) { r.setValue(1.2345); }, 1.23,
         0, 99, 1},
        {"double range rounds to 2 decimals", OvWidget::DoubleSpinBox, [](OvWidget& r) { r.setRange(0.001, 9.999); },
         0, 0, 10, 0},
        {"double value truncates toward zero", OvWidget::DoubleSpinBox,
         [](OvWidget& r) {
             // value() drops the fraction, so -2.75 gives -2 and not -3.
             r.setRange(-10, 10);
             r.setValue(-2.75);
         },
         -2.75, -10, 10, -2},
        {"no decimals", OvWidget::DoubleSpinBox,
         [](OvWidget& r) {
             // Without decimals 3.6 is rounded to 4 when it is stored, so the whole number read
             // back is also 4. Truncating it would have given 3.
             r.setDecimals(0);
             r.setValue(3.6);
         },
         4, 0, 99, 4},
        {"spin boxes keep every digit", OvWidget::SpinBox, [](OvWidget& r) { r.setValue(1.2345); }, 1.2345, 0, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OvWidget record(c.kind, QStringLiteral("value"));
        c.apply(record);
        EXPECT_DOUBLE_EQ(record.doubleValue(), c.value);
        EXPECT_DOUBLE_EQ(record.m_minimum, c.minimum);
        EXPECT_DOUBLE_EQ(record.m_maximum, c.maximum);
        EXPECT_EQ(record.value(), c.intValue);
    }
}

TEST(OvUnboundRecordTest, IconsAndStackedPagesAreKeptByTheRecord)
{
    OvToolButton button(QStringLiteral("insertMath"));
    button.setIcon(QStringLiteral(":/no/such/icon.png"));
    // The flag follows from whether a path was given, not from whether the image can be loaded:
    // this path leads to nothing, and an empty path clears the flag.
    EXPECT_TRUE(button.m_hasIcon);
    EXPECT_EQ(button.m_iconPath, QStringLiteral(":/no/such/icon.png"));
    button.setIcon(QString());
    EXPECT_FALSE(button.m_hasIcon);
    button.setIconSize(24, 20);
    EXPECT_EQ(button.m_iconSize, QSize(24, 20));

    // The pages are locals and the record is destroyed before them. Without a widget it only
    // refers to its pages and must not delete them.
    QWidget first;
    QWidget second;
    OvStackedWidget stack(QStringLiteral("pages"));
    EXPECT_EQ(stack.count(), 0);
    stack.addPage(&first);
    // The first page becomes the current one, and adding a second does not move the index.
    EXPECT_EQ(stack.currentIndex(), 0);
    stack.addPage(&second);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.widget(1), &second);
    // A position outside the pages, on either side, gives null.
    EXPECT_EQ(stack.widget(2), nullptr);
    EXPECT_EQ(stack.widget(-1), nullptr);
    // With no widget to ask, the record answers with a default font and an empty size.
    EXPECT_EQ(stack.font(), QFont());
    EXPECT_EQ(stack.sizeHint(), QSize(0, 0));
}

TEST_F(OvBindingFixture, BoundStackedWidgetTakesItsPages)
{
    form.bindWidgets(panel.get());
    // record() returns the base type; the cast holds because the fixture made this record as an
    // OvStackedWidget.
    auto* stack = static_cast<OvStackedWidget*>(record("pages"));
    // Made without a parent: the bound QStackedWidget takes each page as its child and so owns it,
    // which is why nothing is deleted here.
    auto* page = new QWidget;
    stack->addPage(page);
    stack->addPage(new QWidget);

    EXPECT_EQ(as<QStackedWidget>(widget("pages"))->count(), 2);
    EXPECT_EQ(stack->count(), 2);
    // Count and page are asked of the record and match the widget, where the page now has its
    // parent.
    EXPECT_EQ(stack->widget(0), page);
    EXPECT_EQ(page->parent(), widget("pages"));
    stack->setCurrentIndex(1);
    EXPECT_EQ(as<QStackedWidget>(widget("pages"))->currentIndex(), 1);
}

} // namespace
