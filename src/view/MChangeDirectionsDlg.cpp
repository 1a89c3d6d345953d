/*
 * Edits a directions string and renders a preview of it as it changes. The Qt form is built by
 * setupUi and mirrored by form records that share its object names; the text is read and set
 * through the editor's record. A change arrives from the editor's signal or through
 * formWidgetChanged, and both end in renderPreview, as does a palette change. The held string is
 * replaced only by setDirections and on acceptance, so cancelling leaves it as it was.
 */
#include "view/MChangeDirectionsDlg.h"

#include "catalog/MFormHooks.h"
#include "core/ImageHelpers.h"
#include "core/NumericUtilities.h"
#include "math/display/MMathList.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "shell/MSystemWatcher.h"
#include "view/MMathListWidget.h"
#include "view/DialogFormParts.h"
#include "view/OkCancelButtons.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const char* const kChangeDirectionsContext = "MChangeDirectionsDlg";

QString changeDirectionsTr(const char* text)
{
    return QCoreApplication::translate(kChangeDirectionsContext, text);
}

// The preview wraps at seven eighths of the width between the margins.
constexpr int kPreviewWidthNumerator = 35;
constexpr int kPreviewWidthDenominator = 40;
constexpr int kDirectionsWeight = 700;

struct ChangeDirectionsUi
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QPlainTextEdit* plainTextEdit = nullptr;
    QLabel* label_2 = nullptr;
    MMathListWidget* preview = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        verticalLayout = beginDialogForm(dialog, kChangeDirectionsContext, QSize(637, 179),
                                         changeDirectionsTr("Change Directions"));
        label = new QLabel(changeDirectionsTr("Directions:"), dialog);
        label->setObjectName(QStringLiteral("label"));
        verticalLayout->addWidget(label);
        plainTextEdit = new QPlainTextEdit(dialog);
        plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
        // Tab moves on to the next control instead of going into the directions as a character.
        plainTextEdit->setTabChangesFocus(true);
        plainTextEdit->setAccessibleName(changeDirectionsTr("Directions"));
        verticalLayout->addWidget(plainTextEdit);
        label_2 = new QLabel(changeDirectionsTr("Preview:"), dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        verticalLayout->addWidget(label_2);
        preview = new MMathListWidget(dialog);
        preview->setObjectName(QStringLiteral("preview"));
        verticalLayout->addWidget(preview);
        buttonBox = addOkCancelButtons(dialog, verticalLayout);
        // Connects on_plainTextEdit_textChanged by object name, so the editor must exist and be
        // named before this runs.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// Stands before the setter because statics in one file are constructed in order, and the setter is
// handed this object.
MFormHooks changeDirectionsDlgHooks;
const MFormHooksSetter kChangeDirectionsHooksSetter(
    kChangeDirectionsContext, changeDirectionsDlgHooks,
    &createDialogQtForm<ChangeDirectionsUi, QDialog, false>, &freeQtFormObject);

// The preview gets no record here, so the constructor looks it up among the dialog's children.
void buildChangeDirectionsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kChangeDirectionsContext);
    form.m_title = changeDirectionsTr("Change Directions");
    form.m_context = QLatin1String(kChangeDirectionsContext);
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout")));
    column->addChild(new OvLabel(QStringLiteral("label")))->m_text = changeDirectionsTr("Directions:");
    OvWidget* editor = column->addChild(new OvPlainTextEdit(QStringLiteral("plainTextEdit")));
    editor->m_accessibleName = changeDirectionsTr("Directions");
    column->addChild(new OvLabel(QStringLiteral("label_2")))->m_text = changeDirectionsTr("Preview:");
}

// 0x00BBGGRR, the colour form of the drawing context and the display objects.
int directionsColorRef(const QColor& colour)
{
    // Red 255, green 128, blue 0 gives 255 + 32768 = 33023, or 0x0080FF; alpha is dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_watcher = new MSystemWatcher(this, this);
    m_formObject = std::make_unique<MFormObject>(this, changeDirectionsDlgHooks, &buildChangeDirectionsRecords,
                                                 MFormObject::WithButtonRecords);
    m_preview = findChild<MMathListWidget*>(QStringLiteral("preview"));
    // renderPreview uses m_preview without a check, so a form that brought none gets one here.
    if (!m_preview) {
        m_preview = new MMathListWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
    }
    connect(this, &QDialog::accepted, this, &MChangeDirectionsDlg::dialogAccepted);
    // Sets the colours and the first rendering by hand, since the signal reports later changes
    // only; it needs both the form object and the preview in place.
    updateForDarkLightMode();
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MChangeDirectionsDlg::updateForDarkLightMode);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg() = default;

QString MChangeDirectionsDlg::editorText() const
{
    OvWidget* editor = m_formObject->form().findWidget(QStringLiteral("plainTextEdit"));
    return editor ? editor->text() : QString();
}

void MChangeDirectionsDlg::setDirections(const CString& text)
{
    if (text == m_directions)
        return;
    m_directions = text;
    if (OvWidget* editor = m_formObject->form().findWidget(QStringLiteral("plainTextEdit")))
        editor->setText(text.toQString());
    // Rendered from the argument, so the preview follows even if no editor record is found.
    renderPreview(text.toQString());
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    renderPreview(editorText());
}

void MChangeDirectionsDlg::dialogAccepted()
{
    m_directions = CString::fromQString(editorText());
}

void MChangeDirectionsDlg::updateForDarkLightMode()
{
    const QPalette palette = QApplication::palette("QDialog");
    // The mask drops alpha, so opaque white 0xFFFFFFFF becomes 0xFFFFFF. Red stays in the high
    // byte here, while the text colour below has it in the low one.
    m_preview->setBackgroundColor(int(palette.color(QPalette::Base).rgb() & 0xFFFFFFu));
    m_previewTextColor = directionsColorRef(palette.color(QPalette::WindowText));
    renderPreview(editorText());
}

void MChangeDirectionsDlg::formWidgetChanged(OvWidget* record, int)
{
    // Changes to other records, such as the labels, leave the preview alone.
    if (record && record->m_objectName == QLatin1String("plainTextEdit"))
        renderPreview(record->text());
}

void MChangeDirectionsDlg::renderPreview(const QString& text)
{
    // A printable width of 8000 wraps at 8000 * 35 / 40 = 7000.
    const int width =
        mulDivRound(currentDocument().printableSize().x, kPreviewWidthNumerator, kPreviewWidthDenominator);
    MMathList list;
    list.setTextWrapped(CString::fromQString(text), width);
    list.setFontWeight(kDirectionsWeight);
    list.setColor(m_previewTextColor);
    // Unpacks the colour again because qRgb wants the channels apart: 33023 yields 255, 128 and 0.
    const int r = m_previewTextColor & 0xFF;
    const int g = (m_previewTextColor >> 8) & 0xFF;
    const int b = (m_previewTextColor >> 16) & 0xFF;
    colorShapesInList(list, qRgb(r, g, b));
    m_preview->setList(list);
}
