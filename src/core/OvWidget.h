#pragma once

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class OvForm;
class QValidator;

// One entry of a control's drop-down menu. An entry with sub-entries opens a
// submenu; entries own their sub-entries by value.
struct OvMenuEntry
{
    int data = 0; // the value attached to the entry's menu action
    QString text;
    QString iconName;
    QIcon icon;
    // Declared last, so that an entry releases its submenu before its own fields.
    QList<OvMenuEntry> subEntries;
};

// A control or layout item of a form, built in code beside the Qt form that
// shows it and named like the widget it stands for. Once the form layer has
// bound the record to that widget, its accessors consult the widget first;
// until then, and always for layout items, which never bind, the fields below
// are the control's whole state.
//
// A record owns its children; the form owns the root. The subclasses add no
// behaviour: they tag the kind of control with a class of its own.
//
// The record and its tree live here; the state operations that consult the
// bound widget, and the binding itself, belong to the form layer and are
// defined in model/OvWidgetBinding.cpp.
class OvWidget
{
public:
    enum Kind : int {
        Container = 0, // scroll areas, element panes
        Form = 1,      // the form root, named "dialog"
        GroupBox = 2,
        Label = 3,
        CheckBox = 4,
        RadioButton = 5,
        PushButton = 6,
        ToolButton = 7,
        ComboBox = 8,
        Slider = 9,
        SpinBox = 10,
        DoubleSpinBox = 11,
        LineEdit = 12,
        PlainTextEdit = 13,
        // 14 is not used.
        Frame = 15,
        Line = 16,
        ListWidget = 17,
        StackedWidget = 18,
        DateEdit = 19,
        ColorPicker = 20,
        WarningLabel = 21,
        // Layout items: empty object names, never bound to a widget.
        HorizontalLayout = 22, // carries a spacing
        VerticalLayout = 23,   // carries a spacing
        GridLayout = 24,       // places its children by row and column
        ExpandingSpacer = 25,
        FixedSpacer = 26,      // spacer width by spacer height
    };

    static constexpr double defaultMaximum = 99.0;
    static constexpr int defaultDecimals = 2;
    static constexpr int defaultIconExtent = 16;

    OvWidget(Kind kind, const QString& objectName);
    // Deletes the children first, each through its own class's destructor.
    // A record deleted while it is still a child leaves its parent's list.
    virtual ~OvWidget();

    OvWidget(const OvWidget&) = delete;
    OvWidget& operator=(const OvWidget&) = delete;

    static bool isLayoutItem(Kind kind) { return kind >= HorizontalLayout && kind <= FixedSpacer; }
    bool isLayoutItem() const { return isLayoutItem(m_kind); }

    // Appends the child and takes ownership of it; the child and its whole
    // subtree join this record's form. A child that had another parent leaves
    // it. Null, this record or one of its ancestors is refused (null result,
    // nothing changes): the tree would own itself.
    OvWidget* addChild(OvWidget* child);
    // The same at the index, clamped to [0, number of children].
    OvWidget* insertChild(int index, OvWidget* child);

    // Depth-first, this record first: the first record of exactly that name.
    // Layout items never match, but their children are searched.
    OvWidget* findByName(const QString& name);
    // The same walk; n counts the matches down and the match at which it was
    // 0 is returned.
    OvWidget* findNthByName(const QString& name, int& n);
    // findByName, then "name#n" for the n-th record of that name (from 0).
    OvWidget* findWidget(const QString& name);

    // --- Binding (model/OvWidgetBinding.cpp) ---

    // Binds this record (unless it is the root or a layout item) to the first
    // descendant of root that bears its object name, then its children. A
    // record that finds no widget adds its name to missing and keeps its
    // binding as it was.
    void bindTree(QWidget* root, QStringList& missing);

    // Getters ask a bound widget of a class that holds the value; any other
    // widget, or none, leaves the answer to the record's own fields.
    QString text() const;
    bool isChecked() const;
    bool isEnabled() const;
    int currentIndex() const;
    QString currentText() const;
    int findText(const QString& text) const;
    int value() const;
    double doubleValue() const;
    int maximum() const;
    QDate date() const;
    QColor color() const;
    QFont font() const;
    QSize sizeHint() const;

    // Setters store into the record first, then apply to a bound widget of a
    // class that holds the value.
    void setText(const QString& text);
    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setCurrentIndex(int index);
    void setCurrentText(const QString& text);
    void setRange(double minimum, double maximum);
    void setMaximum(double maximum);
    void setValue(double value);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    void setDate(const QDate& date);
    void setColor(const QColor& color);
    void setIcon(const QString& path);
    void setIconSize(int width, int height);
    void setPlaceholderText(const QString& text);
    void setAccessibleName(const QString& name);
    void setValidator(const QValidator* validator);
    void setStyleSheet(const QString& styleSheet);
    void setMinimumSize(int width, int height);
    void setMaximumSize(int width, int height);
    void setMinimumWidth(int width);
    void setFocus();
    void selectAll();

    void addItem(const QString& text);
    void clear();
    // The previous blocking state of the bound widget; false when unbound.
    bool blockSignals(bool block);
    void setCurrentIndexSilently(int index);

    const Kind m_kind;
    QString m_objectName;
    // Not owned: the widget belongs to Qt's widget tree. A widget destroyed
    // before its record leaves the record unbound instead of dangling.
    QPointer<QWidget> m_widget;
    OvWidget* m_parent = nullptr;
    OvForm* m_form = nullptr; // the root record of the tree; the root points to itself
    QList<OvWidget*> m_children; // owned

    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    QString m_text; // text, label, title or plain text
    QStringList m_items; // combo box and list entries
    int m_currentIndex = -1;

    // Sliders and spin boxes.
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = defaultMaximum;
    double m_singleStep = 1.0;
    int m_decimals = defaultDecimals;

    QDate m_date;
    QColor m_color;

    QString m_iconPath;
    QIcon m_icon;
    bool m_hasIcon = false; // set together with a non-empty icon path
    QSize m_iconSize{defaultIconExtent, defaultIconExtent};

    QString m_placeholderText;
    QString m_toolTip;
    QString m_accessibleName;
    // The class of widget a generic record stands for (an element pane, a
    // scroll area); empty for a plain container and for the other kinds,
    // whose kind names their class.
    QString m_className;

    // Radio buttons of one group name form a group in the form's group table.
    QString m_groupName;
    bool m_groupFlag = false;

    // The bounds of an integer validator, once one was applied.
    int m_intBottom = 0;
    int m_intTop = 0;
    bool m_hasIntRange = false;

    QList<OvMenuEntry> m_menuEntries;

    // The arrangement the builders describe. The Qt forms carry their own
    // layout, so nothing reads these back.
    int m_gridRow = -1; // -1: not in a grid
    int m_gridColumn = -1;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    int m_spacing = -1; // -1: the style's spacing
    int m_spacerWidth = 0;
    int m_spacerHeight = 0;

protected:
    void setFormOfSubtree(OvForm* form);

private:
    bool isSelfOrAncestorOf(const OvWidget* record) const;
    double roundedToDecimals(double value) const;
};

// Takes a record that is being destroyed out of its form's radio groups, so
// that no group keeps a pointer to it (defined with the form).
void forgetFormRecord(OvForm* form, OvWidget* record);

// A record of one kind that adds nothing to the base: the kind is its only
// difference, so the kinds below are names of one template.
template <OvWidget::Kind K>
class OvKindWidget : public OvWidget
{
public:
    explicit OvKindWidget(const QString& objectName) : OvWidget(K, objectName) {}
};

using OvGroupBox = OvKindWidget<OvWidget::GroupBox>;
using OvLabel = OvKindWidget<OvWidget::Label>;
using OvCheckBox = OvKindWidget<OvWidget::CheckBox>;
using OvRadioButton = OvKindWidget<OvWidget::RadioButton>;
using OvPushButton = OvKindWidget<OvWidget::PushButton>;
using OvToolButton = OvKindWidget<OvWidget::ToolButton>;
using OvComboBox = OvKindWidget<OvWidget::ComboBox>;
using OvSlider = OvKindWidget<OvWidget::Slider>;
using OvSpinBox = OvKindWidget<OvWidget::SpinBox>;
using OvDoubleSpinBox = OvKindWidget<OvWidget::DoubleSpinBox>;
using OvLineEdit = OvKindWidget<OvWidget::LineEdit>;
using OvPlainTextEdit = OvKindWidget<OvWidget::PlainTextEdit>;
using OvListWidget = OvKindWidget<OvWidget::ListWidget>;
using OvDateEdit = OvKindWidget<OvWidget::DateEdit>;

class OvStackedWidget : public OvWidget
{
public:
    explicit OvStackedWidget(const QString& objectName) : OvWidget(StackedWidget, objectName) {}

    // Binding (model/OvWidgetBinding.cpp).
    void addPage(QWidget* page);
    int count() const;
    QWidget* widget(int index) const;

    // The pages while no stacked widget is bound; not owned.
    QList<QWidget*> m_pages;
};

