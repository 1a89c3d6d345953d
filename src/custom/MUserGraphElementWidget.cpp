/*
 * Keeps one graph command in step with its editing controls: the stored element is the single
 * source of what is shown. Edits arrive either through the controls' own signals or through form
 * records handed to handleControlChange; both paths write the element first and then emit
 * changedByUser. In the other direction updateControls repaints the controls from the element,
 * with the text and thickness signals blocked so that showing is not taken for editing. The form
 * records exist only after buildFormRecords, so code that touches them has to cope with null.
 */
#include "custom/MUserGraphElementWidget.h"

#include "core/NumericUtilities.h"
#include "core/OvWidget.h"
#include "platform/QtCompat.h"
#include "shell/MColorPickerWidget.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {

constexpr int kDarkScheme = 2;
constexpr double kThicknessTolerance = 4.0;
// The order is shared by three places: an icon's position here is also its combo index and the
// index thicknessOfIndex turns into a thickness.
const char* const kLightIconPaths[3] = {":/res/Images/Thickness Thinner.svg", ":/res/Images/Thickness Normal.svg",
                                        ":/res/Images/Thickness Thicker.svg"};
const char* const kDarkIconPaths[3] = {":/res/Images/Thickness Thinner Dark.svg",
                                       ":/res/Images/Thickness Normal Dark.svg",
                                       ":/res/Images/Thickness Thicker Dark.svg"};

} // namespace

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MUserGraphElementWidget"));
    setWindowTitle(tr("Form"));
    resize(519, 20);
    m_warningIcon = QIcon(QStringLiteral(":/res/Images/Orange Dot.svg"));
    for (int i = 0; i < 3; ++i) {
        m_lightIcons[i] = QIcon(QString::fromLatin1(kLightIconPaths[i]));
        m_darkIcons[i] = QIcon(QString::fromLatin1(kDarkIconPaths[i]));
    }

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_warningLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The slot keeps its width when no icon is shown, so the rows line up.
    m_warningLabel->setMinimumSize(kWarningSide, 0);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAccessibleName(QStringLiteral("Graph element expression"));
    m_color = new MColorPickerWidget(this);
    m_color->setObjectName(QStringLiteral("color"));
    // The swatch is a fixed square as high as the text field asks to be.
    const int side = m_text->sizeHint().height();
    m_color->setMinimumSize(side, side);
    m_color->setMaximumSize(side, side);
    m_thicknessCombo = new QComboBox(this);
    m_thicknessCombo->setObjectName(QStringLiteral("thicknessCombo"));
    m_thicknessCombo->setIconSize(QSize(50, 10));
    m_thicknessCombo->setToolTip(tr("The thickness of the curve"));
    m_thicknessCombo->setAccessibleName(QStringLiteral("Line thickness"));
    layout->addWidget(m_warningLabel);
    layout->addWidget(m_text);
    layout->addWidget(m_color);
    layout->addWidget(m_thicknessCombo);
    setFocusProxy(m_text);

    {
        const QSignalBlocker blocker(m_thicknessCombo);
        for (const QIcon& icon : m_lightIcons)
            m_thicknessCombo->addItem(icon, QString());
    }
    // The entries were just filled with the light icons, so only a dark start needs a swap.
    if (MGlobalObject::isDarkMode())
        updateColors(MGlobalObject::systemColorScheme());
    QtCompat::onColorSchemeChanged(this, [this] { updateColors(MGlobalObject::systemColorScheme()); });
    connect(m_color, &MColorPickerWidget::changedByUser, this, &MUserGraphElementWidget::colorChanged);
    connect(m_text, &QLineEdit::textChanged, this, &MUserGraphElementWidget::on_text_textChanged);
    connect(m_thicknessCombo, &QComboBox::currentIndexChanged, this,
            &MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged);
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::devicePixelRatioChanged, this, &MUserGraphElementWidget::updatePixmapsDpi);
    // Comes last because it reads and writes the controls and the warning icon made above.
    updateControls();
}

MUserGraphElementWidget::~MUserGraphElementWidget() = default;

// Index 0 gives 0.65 and 2 gives 1.5; everything else, including the -1 of a combo without a
// selection, gives 1.0.
double MUserGraphElementWidget::thicknessOfIndex(int index)
{
    if (index == 0)
        return kThinner;
    if (index == 2)
        return kThicker;
    return kNormal;
}

// Values are tried in combo order and the first match wins. A thickness that matches none is shown
// as entry 1, while the element keeps its own value.
int MUserGraphElementWidget::indexOfThickness(double thickness)
{
    const double values[3] = {kThinner, kNormal, kThicker};
    for (int i = 0; i < 3; ++i) {
        if (nearlyEqual(thickness, values[i], kThicknessTolerance))
            return i;
    }
    return 1;
}

// Red takes the low byte: a blue of 170 with no red or green gives 170 * 65536 = 0xAA0000.
int MUserGraphElementWidget::colorValue(const QColor& color)
{
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

// Inverse of colorValue: 0xAA0000 yields red 0, green 0, blue 170. Bits above the 24 colour bits
// are masked off, and the result is opaque.
QColor MUserGraphElementWidget::colorOfValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, 255);
}

// Assigns into the existing member, so pointers handed out by element() stay valid.
void MUserGraphElementWidget::setElement(const MUserGraphElement& element)
{
    m_element = element;
    updateControls();
}

void MUserGraphElementWidget::setColorSilently(const QColor& color)
{
    m_element.setColor(colorValue(color));
    showColor();
}

// Once records exist the colour goes to the record instead of directly to the picker. It is read
// back from the element, so a translucent choice appears opaque.
void MUserGraphElementWidget::showColor()
{
    const QColor shown = colorOfValue(m_element.color());
    if (m_records.color)
        m_records.color->setColor(shown);
    else
        m_color->setColor(shown);
}

void MUserGraphElementWidget::buildFormRecords(OvWidget* container)
{
    if (!container)
        return;
    // m_records keeps the pointers of the latest call, and handleControlChange recognises records
    // by these pointers alone.
    container->m_className = QStringLiteral("MUserGraphElementWidget");
    OvWidget* layout = container->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    const auto add = [layout](OvWidget::Kind kind, const char* name, QWidget* control) {
        OvWidget* record = layout->addChild(new OvWidget(kind, QString::fromLatin1(name)));
        record->m_widget = control;
        return record;
    };
    m_records.warningLabel = add(OvWidget::WarningLabel, "warningLabel", m_warningLabel);
    m_records.text = add(OvWidget::LineEdit, "text", m_text);
    m_records.text->m_accessibleName = QStringLiteral("Graph element expression");
    m_records.color = add(OvWidget::ColorPicker, "color", m_color);
    m_records.color->m_toolTip = tr("Select color...");
    m_records.color->m_accessibleName = tr("Color picker");
    m_records.thicknessCombo = add(OvWidget::ComboBox, "thicknessCombo", m_thicknessCombo);
    m_records.thicknessCombo->m_toolTip = tr("The thickness of the curve");
    m_records.thicknessCombo->m_accessibleName = QStringLiteral("Line thickness");
}

bool MUserGraphElementWidget::handleControlChange(OvWidget* record)
{
    // Needed before the comparisons: until the records are built their pointers are null, and a
    // null record would pass for the text field's.
    if (!record)
        return false;
    if (record == m_records.text) {
        m_element.setCommandText(CString(record->text().toUtf8().constData()));
    } else if (record == m_records.thicknessCombo) {
        m_element.setThickness(thicknessOfIndex(record->currentIndex()));
    } else if (record == m_records.color) {
        m_element.setColor(colorValue(record->color()));
        showColor();
    } else {
        return false;
    }
    Q_EMIT changedByUser();
    return true;
}

void MUserGraphElementWidget::updateControls()
{
    const QString error = QString::fromUtf8(m_element.errorText().data());
    if (m_records.warningLabel)
        m_records.warningLabel->m_toolTip = error;
    showColor();
    {
        // Unblocked, the index change would run the combo's slot, which would replace a thickness
        // outside the three presets with a preset and report a user edit.
        const QSignalBlocker blocker(m_thicknessCombo);
        m_thicknessCombo->setCurrentIndex(indexOfThickness(m_element.thickness()));
    }
    {
        // setText moves the cursor to the end, so the position is put back afterwards. If it was 5
        // and the new text has 3 characters, the cursor stays at the end, 3.
        const int cursor = m_text->cursorPosition();
        const QSignalBlocker blocker(m_text);
        m_text->setText(QString::fromUtf8(m_element.commandText().data()));
        m_text->setCursorPosition(cursor);
    }
    // Set even when empty, which clears the tool tip of an earlier error.
    m_warningLabel->setToolTip(error);
    showWarning(!error.isEmpty());
}

void MUserGraphElementWidget::showWarning(bool shown)
{
    if (!shown) {
        m_warningLabel->setPixmap(QPixmap());
        return;
    }
    // Drawn for the screen's pixel ratio: the 8-unit side becomes 16 pixels at a ratio of 2.
    m_warningLabel->setPixmap(m_warningIcon.pixmap(QSize(kWarningSide, kWarningSide), devicePixelRatioF(),
                                                   QIcon::Normal, QIcon::Off));
}

void MUserGraphElementWidget::colorChanged(const QColor& color)
{
    // The element is updated before the signal, so a listener reading it already finds the new
    // colour.
    setColorSilently(color);
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    m_element.setThickness(thicknessOfIndex(index));
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    m_element.setCommandText(CString(text.toUtf8().constData()));
    Q_EMIT changedByUser();
}

void MUserGraphElementWidget::updatePixmapsDpi()
{
    // The label's pixmap doubles as the record of whether a warning is showing; an empty one must
    // stay empty, a present one is drawn again at the new ratio.
    if (!m_warningLabel->pixmap().isNull())
        showWarning(true);
}

void MUserGraphElementWidget::updateColors(int scheme)
{
    // Any scheme other than 2 gets the light icons. Replacing icons leaves the current index
    // alone, so no edit is reported.
    const QIcon* icons = scheme == kDarkScheme ? m_darkIcons : m_lightIcons;
    for (int i = 0; i < 3 && i < m_thicknessCombo->count(); ++i)
        m_thicknessCombo->setItemIcon(i, icons[i]);
}
