// The state operations of form records: each consults or updates the bound
// widget when it is of a class that holds the value, and the record's own
// fields otherwise.

#include "core/NumericUtilities.h"
#include "core/OvWidget.h"
#include "model/OvForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>

#include <algorithm>

namespace {

// QDoubleSpinBox accepts no more decimals than this.
constexpr int kMaxSpinBoxDecimals = 323;

// The colour picker is a widget of the application shell; records reach its
// colour through the property it declares, so the form layer needs no more
// of it than its class name.
constexpr const char* kColorPickerClass = "MColorPickerWidget";
constexpr const char* kColorProperty = "color";

bool isColorPicker(const QWidget* widget)
{
    return widget && widget->inherits(kColorPickerClass);
}

template <typename T>
T* boundAs(const QPointer<QWidget>& widget)
{
    return qobject_cast<T*>(widget.data());
}

// The check boxes and buttons whose checked state a record mirrors.
QAbstractButton* checkableButton(QWidget* widget)
{
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)
        || qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        return static_cast<QAbstractButton*>(widget);
    }
    return nullptr;
}

} // namespace

void OvWidget::bindTree(QWidget* root, QStringList& missing)
{
    if (m_kind != Form && !isLayoutItem()) {
        // findChild takes an empty name as "any name": an unnamed record
        // must not bind to whatever widget comes first.
        QWidget* found = (root && !m_objectName.isEmpty()) ? root->findChild<QWidget*>(m_objectName) : nullptr;
        if (found)
            m_widget = found;
        else
            missing.append(m_objectName);
    }
    for (OvWidget* child : std::as_const(m_children))
        child->bindTree(root, missing);
}

// --- Getters ----------------------------------------------------------------

QString OvWidget::text() const
{
    if (auto* label = boundAs<QLabel>(m_widget))
        return label->text();
    if (auto* edit = boundAs<QLineEdit>(m_widget))
        return edit->text();
    if (auto* button = boundAs<QAbstractButton>(m_widget))
        return button->text();
    if (auto* box = boundAs<QGroupBox>(m_widget))
        return box->title();
    if (auto* plain = boundAs<QPlainTextEdit>(m_widget))
        return plain->toPlainText();
    if (auto* rich = boundAs<QTextEdit>(m_widget))
        return rich->toPlainText();
    return m_text;
}

bool OvWidget::isChecked() const
{
    if (QAbstractButton* button = checkableButton(m_widget))
        return button->isChecked();
    if (auto* box = boundAs<QGroupBox>(m_widget))
        return box->isChecked();
    return m_checked;
}

bool OvWidget::isEnabled() const
{
    if (m_widget)
        return m_widget->isEnabled();
    for (const OvWidget* record = this; record; record = record->m_parent) {
        if (!record->m_enabled)
            return false;
    }
    return true;
}

int OvWidget::currentIndex() const
{
    if (auto* combo = boundAs<QComboBox>(m_widget))
        return combo->currentIndex();
    if (auto* list = boundAs<QListWidget>(m_widget))
        return list->currentRow();
    if (auto* stack = boundAs<QStackedWidget>(m_widget))
        return stack->currentIndex();
    return m_currentIndex;
}

QString OvWidget::currentText() const
{
    if (auto* combo = boundAs<QComboBox>(m_widget))
        return combo->currentText();
    return m_items.value(m_currentIndex);
}

int OvWidget::findText(const QString& text) const
{
    if (auto* combo = boundAs<QComboBox>(m_widget))
        return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return int(m_items.indexOf(text));
}

int OvWidget::value() const
{
    if (auto* slider = boundAs<QSlider>(m_widget))
        return slider->value();
    if (auto* spin = boundAs<QSpinBox>(m_widget))
        return spin->value();
    if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        return truncateToInt(spin->value());
    return truncateToInt(m_value);
}

double OvWidget::doubleValue() const
{
    if (auto* slider = boundAs<QSlider>(m_widget))
        return slider->value();
    if (auto* spin = boundAs<QSpinBox>(m_widget))
        return spin->value();
    if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        return spin->value();
    return m_value;
}

int OvWidget::maximum() const
{
    if (auto* slider = boundAs<QSlider>(m_widget))
        return slider->maximum();
    if (auto* spin = boundAs<QSpinBox>(m_widget))
        return spin->maximum();
    return truncateToInt(m_maximum);
}

QDate OvWidget::date() const
{
    if (auto* edit = boundAs<QDateTimeEdit>(m_widget))
        return edit->date();
    return m_date;
}

QColor OvWidget::color() const
{
    if (isColorPicker(m_widget))
        return m_widget->property(kColorProperty).value<QColor>();
    return m_color;
}

QFont OvWidget::font() const
{
    return m_widget ? m_widget->font() : QFont();
}

QSize OvWidget::sizeHint() const
{
    return m_widget ? m_widget->sizeHint() : QSize(0, 0);
}

// --- Setters ----------------------------------------------------------------

void OvWidget::setText(const QString& text)
{
    m_text = text;
    if (auto* label = boundAs<QLabel>(m_widget))
        label->setText(text);
    else if (auto* edit = boundAs<QLineEdit>(m_widget))
        edit->setText(text);
    else if (auto* button = boundAs<QAbstractButton>(m_widget))
        button->setText(text);
    else if (auto* box = boundAs<QGroupBox>(m_widget))
        box->setTitle(text);
    else if (auto* plain = boundAs<QPlainTextEdit>(m_widget))
        plain->setPlainText(text);
    else if (auto* rich = boundAs<QTextEdit>(m_widget))
        rich->setPlainText(text);
}

void OvWidget::setChecked(bool checked)
{
    m_checked = checked;
    if (QAbstractButton* button = checkableButton(m_widget)) {
        button->setChecked(checked);
    } else if (auto* box = boundAs<QGroupBox>(m_widget)) {
        box->setChecked(checked);
    }
    // Qt keeps bound radio buttons exclusive; records without one keep their
    // group exclusive themselves.
    if (checked && m_kind == RadioButton && !boundAs<QRadioButton>(m_widget) && m_form
        && !m_groupName.isEmpty()) {
        for (OvWidget* member : m_form->group(m_groupName)) {
            if (member != this)
                member->m_checked = false;
        }
    }
}

void OvWidget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void OvWidget::setVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void OvWidget::setCurrentIndex(int index)
{
    const bool hasItems = m_kind == ComboBox || m_kind == ListWidget;
    m_currentIndex = (hasItems && (index < 0 || index >= m_items.size())) ? -1 : index;
    if (auto* combo = boundAs<QComboBox>(m_widget))
        combo->setCurrentIndex(index);
    else if (auto* list = boundAs<QListWidget>(m_widget))
        list->setCurrentRow(index);
    else if (auto* stack = boundAs<QStackedWidget>(m_widget))
        stack->setCurrentIndex(index);
}

void OvWidget::setCurrentText(const QString& text)
{
    if (auto* combo = boundAs<QComboBox>(m_widget)) {
        combo->setCurrentText(text);
        return;
    }
    const qsizetype found = m_items.indexOf(text);
    if (found >= 0)
        m_currentIndex = int(found);
}

double OvWidget::roundedToDecimals(double value) const
{
    if (m_kind != DoubleSpinBox)
        return value;
    const int decimals = std::clamp(m_decimals, 0, kMaxSpinBoxDecimals);
    return QString::number(value, 'f', decimals).toDouble();
}

void OvWidget::setRange(double minimum, double maximum)
{
    minimum = roundedToDecimals(minimum);
    maximum = roundedToDecimals(maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    // Raised first and lowered last: a reversed range ends at the maximum.
    if (m_value < m_minimum)
        m_value = m_minimum;
    if (m_value > m_maximum)
        m_value = m_maximum;
    if (auto* slider = boundAs<QSlider>(m_widget))
        slider->setRange(truncateToInt(minimum), truncateToInt(maximum));
    else if (auto* spin = boundAs<QSpinBox>(m_widget))
        spin->setRange(truncateToInt(minimum), truncateToInt(maximum));
    else if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        spin->setRange(minimum, maximum);
}

void OvWidget::setMaximum(double maximum)
{
    setRange(m_minimum, maximum);
}

void OvWidget::setValue(double value)
{
    value = roundedToDecimals(value);
    double stored = value > m_maximum ? m_maximum : value;
    if (stored < m_minimum)
        stored = m_minimum;
    m_value = stored;
    if (auto* slider = boundAs<QSlider>(m_widget))
        slider->setValue(truncateToInt(value));
    else if (auto* spin = boundAs<QSpinBox>(m_widget))
        spin->setValue(truncateToInt(value));
    else if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        spin->setValue(value);
}

void OvWidget::setSingleStep(double step)
{
    m_singleStep = step;
    if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        spin->setSingleStep(step);
}

void OvWidget::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (auto* spin = boundAs<QDoubleSpinBox>(m_widget))
        spin->setDecimals(decimals);
}

void OvWidget::setDate(const QDate& date)
{
    m_date = date;
    if (auto* edit = boundAs<QDateTimeEdit>(m_widget))
        edit->setDate(date);
}

void OvWidget::setColor(const QColor& color)
{
    m_color = color;
    if (isColorPicker(m_widget)) {
        m_widget->setProperty(kColorProperty, color);
        m_widget->update();
    }
}

void OvWidget::setIcon(const QString& path)
{
    m_iconPath = path;
    m_hasIcon = !path.isEmpty();
    m_icon = m_hasIcon ? QIcon(path) : QIcon();
    if (auto* button = boundAs<QAbstractButton>(m_widget))
        button->setIcon(m_icon);
}

void OvWidget::setIconSize(int width, int height)
{
    m_iconSize = QSize(width, height);
    if (auto* button = boundAs<QAbstractButton>(m_widget))
        button->setIconSize(m_iconSize);
}

void OvWidget::setPlaceholderText(const QString& text)
{
    m_placeholderText = text;
    if (auto* edit = boundAs<QLineEdit>(m_widget))
        edit->setPlaceholderText(text);
    else if (auto* plain = boundAs<QPlainTextEdit>(m_widget))
        plain->setPlaceholderText(text);
}

void OvWidget::setAccessibleName(const QString& name)
{
    m_accessibleName = name;
    if (m_widget)
        m_widget->setAccessibleName(name);
}

void OvWidget::setValidator(const QValidator* validator)
{
    if (auto* intValidator = qobject_cast<const QIntValidator*>(validator)) {
        m_intBottom = intValidator->bottom();
        m_intTop = intValidator->top();
        m_hasIntRange = true;
    }
    if (auto* edit = boundAs<QLineEdit>(m_widget))
        edit->setValidator(validator);
}

void OvWidget::setStyleSheet(const QString& styleSheet)
{
    if (m_widget)
        m_widget->setStyleSheet(styleSheet);
}

void OvWidget::setMinimumSize(int width, int height)
{
    if (m_widget)
        m_widget->setMinimumSize(width, height);
}

void OvWidget::setMaximumSize(int width, int height)
{
    if (m_widget)
        m_widget->setMaximumSize(width, height);
}

void OvWidget::setMinimumWidth(int width)
{
    if (m_widget)
        m_widget->setMinimumWidth(width);
}

void OvWidget::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void OvWidget::selectAll()
{
    if (auto* edit = boundAs<QLineEdit>(m_widget))
        edit->selectAll();
}

// --- Items and signals ------------------------------------------------------

void OvWidget::addItem(const QString& text)
{
    m_items.append(text);
    if (m_currentIndex < 0 && m_kind != ListWidget)
        m_currentIndex = 0;
    if (auto* combo = boundAs<QComboBox>(m_widget))
        combo->addItem(text);
    else if (auto* list = boundAs<QListWidget>(m_widget))
        list->addItem(text);
}

void OvWidget::clear()
{
    m_items.clear();
    m_currentIndex = -1;
    m_text.clear();
    if (auto* combo = boundAs<QComboBox>(m_widget))
        combo->clear();
    else if (auto* edit = boundAs<QLineEdit>(m_widget))
        edit->clear();
    else if (auto* plain = boundAs<QPlainTextEdit>(m_widget))
        plain->clear();
}

bool OvWidget::blockSignals(bool block)
{
    return m_widget ? m_widget->blockSignals(block) : false;
}

void OvWidget::setCurrentIndexSilently(int index)
{
    const bool wasBlocked = blockSignals(true);
    setCurrentIndex(index);
    blockSignals(wasBlocked);
}

// --- Stacked pages ----------------------------------------------------------

void OvStackedWidget::addPage(QWidget* page)
{
    m_pages.append(page);
    if (auto* stack = boundAs<QStackedWidget>(m_widget))
        stack->addWidget(page);
    else if (m_currentIndex < 0)
        m_currentIndex = 0;
}

int OvStackedWidget::count() const
{
    if (auto* stack = boundAs<QStackedWidget>(m_widget))
        return stack->count();
    return int(m_pages.size());
}

QWidget* OvStackedWidget::widget(int index) const
{
    if (auto* stack = boundAs<QStackedWidget>(m_widget))
        return stack->widget(index);
    return m_pages.value(index, nullptr);
}
