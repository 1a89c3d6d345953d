/*
 * Runs the common part of an options dialog: finds the standard controls by object name, wires
 * them, and rebuilds the sample questions when an option changes. A change goes through
 * optionsChanged, where updateData(true) saves the controls into the fields before updateExamples
 * has the generator build samples. m_examples owns these, and the preview only points at them.
 * updateData(false) goes the other way, filling the controls on showing and after a preset. The
 * form's controls must exist before setupStandardWidgets, which looks them up; those not found
 * stay null and are skipped.
 */
#include "model/MQueryOptions.h"

#include "core/ImageHelpers.h"
#include "core/MLogFile.h"
#include "core/OvWidget.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MPreviewWidget.h"
#include "model/MQuestionWidget.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "platform/QtCompat.h"
#include "shell/MSystemWatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* kContext = "MQueryOptions";
constexpr const char* kModifiedDirectionsStyle = "QLineEdit{background:%1;}";
constexpr const char* kModifiedDirectionsLight = "#FFFAE0";
constexpr const char* kModifiedDirectionsDark = "#0069B4";
constexpr int kMaxQuantity = 99;

// Looks texts up under one fixed context, which the helpers here can use without a QObject class
// of their own.
QString translated(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate(kContext, text, disambiguation);
}

// Sets the text of the named control of the panel, when it has one.
template <class Control>
void setControlText(QWidget* panel, const char* name, const QString& text)
{
    if (auto* control = panel->findChild<Control*>(QLatin1String(name)))
        control->setText(text);
}

void setGroupTitle(QWidget* panel, const char* name, const QString& title)
{
    if (auto* box = panel->findChild<QGroupBox*>(QLatin1String(name)))
        box->setTitle(title);
}

// Undoes the automatic refresh of every control of one class under owner;
// failures are counted and logged, not fatal.
template <class Control>
void disconnectAll(QObject* owner, const char* signal, const char* what)
{
    if (!owner)
        return;
    const QList<Control*> controls = owner->findChildren<Control*>();
    int failed = 0;
    for (Control* control : controls) {
        // The match is by signature text, so signal and slot must be spelled as in the SIGNAL/SLOT
        // connection. A control that has no such connection makes disconnect return false and
        // counts as failed.
        if (!QObject::disconnect(control, signal, owner, SLOT(optionsChanged())))
            ++failed;
    }
    if (failed > 0) {
        appLog().addFormatted(MLogFile::Warning, "Failed to disconnect signal for %i out of %lli %s", failed,
                              static_cast<long long>(controls.size()), what);
    }
}

} // namespace

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent), m_addContinueText(translated("Add && Continue"))
{
    // Owned by the panel itself rather than by its parent: the parent (the
    // main window) outlives every panel, and would gather one watcher per
    // question set made in the run.
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MQueryOptions::recolorModifiedDirections);
}

MQueryOptions::~MQueryOptions()
{
    // The question widgets outlive the samples by a moment (Qt deletes
    // children after this body); they must not point at them meanwhile.
    if (m_preview) {
        // Runs over all four slots whatever the panel's count is, since setQuestion ignores an
        // index past the column.
        for (int i = 0; i < kMaxExamples; ++i)
            m_preview->setQuestion(i, nullptr);
    }
}

MExpQuestion* MQueryOptions::example(int index) const
{
    // The panel keeps ownership: the pointer is good only until the next updateExamples, and is
    // null for a slot that got no sample.
    return index >= 0 && index < kMaxExamples ? m_examples[size_t(index)].get() : nullptr;
}

void MQueryOptions::setExampleCount(unsigned n)
{
    // Compared as unsigned, so 7 becomes 4 and so does a negative argument, which arrives as a
    // huge number.
    m_exampleCount = n <= unsigned(kMaxExamples) ? int(n) : kMaxExamples;
}

// --- Wiring -----------------------------------------------------------------------------------

void MQueryOptions::setupStandardWidgets()
{
    m_quantityEdit = findChild<QLineEdit*>(QStringLiteral("quantity"));
    m_okButton = findChild<QPushButton*>(QStringLiteral("ok"));
    m_addContinueButton = findChild<QPushButton*>(QStringLiteral("addContinue"));
    m_cancelButton = findChild<QPushButton*>(QStringLiteral("cancel"));
    m_moreExamplesLabel = findChild<QLabel*>(QStringLiteral("moreExamples"));
    m_directionsEdit = findChild<QLineEdit*>(QStringLiteral("directions"));

    if (m_moreExamplesLabel) {
        m_moreExamplesLabel->setFocusPolicy(Qt::WheelFocus);
        // The filter lets Space, Return and Enter on the label make new samples, as a click on its
        // link does.
        m_moreExamplesLabel->installEventFilter(this);
        m_moreExamplesLabel->setAccessibleName(translated("More samples"));
        connect(m_moreExamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);
    }
    if (m_directionsEdit) {
        m_directionsEdit->setAccessibleName(translated("Directions"));
        connect(m_directionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    }
    if (m_quantityEdit) {
        // Six x's in the field's own font leave ample room for the two digits of the largest
        // quantity.
        const int width = m_quantityEdit->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxx"));
        m_quantityEdit->setFixedSize(width, m_quantityEdit->sizeHint().height());
        m_quantityEdit->setAccessibleName(translated("Number of questions"));
        // Zero can still be typed; onQuantityChanged then disables the buttons that would accept
        // it.
        m_quantityEdit->setValidator(new QIntValidator(0, kMaxQuantity, this));
        connect(m_quantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    }
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (m_cancelButton)
        connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (m_addContinueButton)
        connect(m_addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);

    if (auto* rangeLabel = findChild<QLabel*>(QStringLiteral("rangeLabel"))) {
        // The label is measured with this sample text and then gets its own back, so a text no
        // larger than the sample does not shift the controls around it later.
        const QString own = rangeLabel->text();
        rangeLabel->setText(QStringLiteral("(\u00B1100)"));
        rangeLabel->setMinimumSize(rangeLabel->sizeHint());
        rangeLabel->setText(own);
    }
    if (auto* easy = findChild<QPushButton*>(QStringLiteral("easy")))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findChild<QPushButton*>(QStringLiteral("medium")))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findChild<QPushButton*>(QStringLiteral("hard")))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    auto* previewArea = findChild<QScrollArea*>(QStringLiteral("preview"));
    m_preview = new MPreviewWidget(this);
    // The slots are made here once, and updateExamples only changes the questions they show.
    for (int i = 0; i < m_exampleCount; ++i)
        m_preview->addWidget(new MQuestionWidget(m_preview));
    // The spacer takes up spare height, which keeps the samples together at the top.
    m_preview->columnLayout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (previewArea) {
        // The scroll area becomes the parent and owner of the preview here.
        previewArea->setWidget(m_preview);
        previewArea->setFrameShape(QFrame::NoFrame);
        previewArea->setWidgetResizable(true);
        previewArea->setAccessibleName(translated("Question preview"));
    } else {
        // A form without the area shows no samples; they are still made.
        m_preview->hide();
    }

    // Depth first, so a box ends up named after its nearest enclosing box.
    for (QGroupBox* outer : findChildren<QGroupBox*>()) {
        for (QGroupBox* inner : outer->findChildren<QGroupBox*>())
            inner->setAccessibleName(outer->title() + QStringLiteral(", ") + inner->title());
    }

    // Texts go in before adjustSize, so that the panel is sized for the translated ones.
    retranslateStandardWidgets();
    adjustSize();

    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setPageStep(2);
        connect(slider, &QSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
    watchColorScheme(this);

    // String connections, so that disconnectComboBoxes and
    // disconnectTextEdits can undo them for any owner.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, SIGNAL(clicked()), this, SLOT(optionsChanged()));
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, SIGNAL(clicked()), this, SLOT(optionsChanged()));
    // Covers the end of a drag; onSliderAction handles steps and jumps.
    for (QSlider* slider : findChildren<QSlider*>())
        connect(slider, SIGNAL(sliderReleased()), this, SLOT(optionsChanged()));
    // Unlike clicked(), this signal also fires when code changes the index, so filling a combo box
    // can start a refresh. disconnectComboBoxes is there to stop that.
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(optionsChanged()));
    connectTextEdits(this);
}

void MQueryOptions::retranslateStandardWidgets()
{
    setControlText<QLabel>(this, "numQuestionsLabel", translated("Number of questions:"));
    // Only the words are translated; the link markup stays outside, and linkActivated depends on
    // it.
    setControlText<QLabel>(this, "moreExamples",
                           QStringLiteral("<a href=\"More\">%1</a>").arg(translated("More samples")));
    setGroupTitle(this, "presetsGroup", translated("Preset choices"));
    setGroupTitle(this, "typeGroup", translated("Question type"));
    setControlText<QPushButton>(this, "ok", translated("OK"));
    // The doubled ampersand shows as a single one. When the button is in use, showEvent replaces
    // this text with m_addContinueText.
    setControlText<QPushButton>(this, "addContinue", translated("Add && Continue"));
    setControlText<QPushButton>(this, "cancel", translated("Cancel"));
    setControlText<QPushButton>(this, "easy", translated("Easy", "Difficulty"));
    setControlText<QPushButton>(this, "medium", translated("Medium", "Difficulty"));
    setControlText<QPushButton>(this, "hard", translated("Hard", "Difficulty"));
    setControlText<QRadioButton>(this, "freeResponse", translated("Free response"));
    setControlText<QRadioButton>(this, "multipleChoice", translated("Multiple choice"));
}

void MQueryOptions::connectTextEdits(QObject* owner)
{
    if (!owner)
        return;
    // The owner needs an optionsChanged() slot, as the name is resolved at run time. A second call
    // for the same owner would connect each edit twice and refresh twice per change.
    for (QPlainTextEdit* edit : owner->findChildren<QPlainTextEdit*>())
        QObject::connect(edit, SIGNAL(textChanged()), owner, SLOT(optionsChanged()));
}

void MQueryOptions::disconnectComboBoxes(QObject* owner)
{
    disconnectAll<QComboBox>(owner, SIGNAL(currentIndexChanged(int)), "combo boxes");
}

void MQueryOptions::disconnectTextEdits(QObject* owner)
{
    disconnectAll<QPlainTextEdit>(owner, SIGNAL(textChanged()), "plain text edits");
}

OvWidget* findFormWidget(QObject* owner, const QString& name)
{
    OvForm* form = findRegisteredForm(owner);
    return form ? form->findWidget(name) : nullptr;
}

// --- Showing and refreshing -------------------------------------------------------------------

void MQueryOptions::showEvent(QShowEvent* event)
{
    MMFCDialog::showEvent(event);
    // The fields must reach the controls before refresh below, because optionsChanged reads the
    // controls back and would otherwise overwrite the fields with whatever the form held.
    updateData(false);
    // Called directly because textChanged is not emitted when the text stays the same, and the
    // buttons still need their state.
    onQuantityChanged();
    if (m_addContinueButton) {
        if (m_showAddContinue != 0)
            m_addContinueButton->setText(m_addContinueText.toQString());
        m_addContinueButton->setVisible(m_showAddContinue != 0);
    }
    if (m_quantityEdit) {
        // A quantity of zero is shown as an empty field, ready for typing, with OK disabled.
        if (m_quantity > 0)
            m_quantityEdit->selectAll();
        else
            m_quantityEdit->clear();
        m_quantityEdit->setFocus(Qt::OtherFocusReason);
    }
    refresh();
}

void MQueryOptions::refresh()
{
    optionsChanged();
}

void MQueryOptions::optionsChanged()
{
    // Saving comes first, since the question builders read the fields and not the controls.
    updateData(true);
    updateExamples();
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

void MQueryOptions::repaintPreview()
{
    if (m_preview)
        m_preview->update();
    // update() only queues a paint, so pending events are run to make each sample appear while the
    // next is still to be built. User input waits, but timers do fire and can call updateExamples
    // again, which is why that method guards itself.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MQueryOptions::updateExamples()
{
    if (m_updatingExamples) {
        m_updatePending = true;
        return;
    }
    m_updatingExamples = true;
    if (m_generator) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Each slot lets go of its question before the question is deleted, so that no widget is
        // left pointing at a deleted one when events run.
        for (int i = 0; i < kMaxExamples; ++i) {
            if (m_preview)
                m_preview->setQuestion(i, nullptr);
            m_examples[size_t(i)].reset();
        }
        repaintPreview();
        if (!m_generator->hidesExamples()) {
            // The clock is read before every sample but the first, and a build under way is not
            // interrupted. At 1.5 s per sample, the second starts at 1.5 s and the third is not
            // started, as 3 s is past the 2000 ms limit.
            QElapsedTimer elapsed;
            elapsed.start();
            for (int i = 0; i < m_exampleCount; ++i) {
                // A builder that is slow for these options leaves the later
                // slots empty rather than holding the window.
                if (i > 0 && elapsed.elapsed() >= kSampleBudgetMs)
                    break;
                std::unique_ptr<MExpQuestion> sample = m_generator->makeQuestion();
                // A null sample ends the run, leaving this slot and the later ones empty.
                if (!sample)
                    break;
                sample->setNumber(i + 1);
                sample->setAnswersRevealed(1);
                // Stored before it is shown, so the pointer given to the preview belongs to the
                // panel.
                m_examples[size_t(i)] = std::move(sample);
                if (m_preview)
                    m_preview->setQuestion(i, m_examples[size_t(i)].get());
                repaintPreview();
            }
        }
        QApplication::restoreOverrideCursor();
    }
    // Done after the samples are in place, because the fit measures them, and only once, so later
    // refreshes keep a size the user has chosen.
    if (!m_fitted) {
        fitToScreen();
        m_fitted = true;
    }
    showDirectionsOfSet();
    m_updatingExamples = false;
    // However many requests came in meanwhile, one more run follows. It is queued rather than
    // called, so this run returns first and the calls do not nest.
    if (m_updatePending) {
        m_updatePending = false;
        QTimer::singleShot(0, this, &MQueryOptions::updateExamples);
    }
}

void MQueryOptions::showDirectionsOfSet()
{
    const CString text = m_directionsModified != 0 ? m_customDirections
                         : m_generator           ? m_generator->directions()
                                                 : CString();
    // In the line edit, a changed text sets off onDirectionsChanged, which works out the modified
    // flag and the colour again from the text.
    setDirectionsText(text.toQString());
    if (m_directionsEdit) {
        m_directionsEdit->deselect();
        // Setting the text leaves the cursor at its end; moving it back shows the beginning of
        // long directions.
        m_directionsEdit->setCursorPosition(0);
    }
}

void MQueryOptions::setDirectionsText(const QString& text)
{
    if (m_directionsEdit)
        m_directionsEdit->setText(text);
    else if (OvWidget* record = findFormWidget(this, QStringLiteral("directions")))
        record->setText(text);
}

// --- Handlers ---------------------------------------------------------------------------------

void MQueryOptions::addAndContinue()
{
    updateData(true);
    // Closes the dialog with a result of its own, distinct from Accepted and Rejected, so the
    // caller can tell this button from OK and Cancel.
    done(kAddContinueResult);
}

void MQueryOptions::onEasyClicked()
{
    // Saving first keeps what the preset does not touch as the user left it.
    updateData(true);
    setEasyOptions();
    // The preset changes only fields. Without this step optionsChanged would read the old controls
    // back and undo it.
    updateData(false);
    optionsChanged();
}

void MQueryOptions::onMediumClicked()
{
    updateData(true);
    setMediumOptions();
    updateData(false);
    optionsChanged();
}

void MQueryOptions::onHardClicked()
{
    updateData(true);
    setHardOptions();
    updateData(false);
    optionsChanged();
}

// The signal arrives before the slider's value has changed, so the refresh is put off to the event
// loop, where the new value can be read. The range tested leaves out SliderMove, the action of a
// drag.
void MQueryOptions::onSliderAction(int action)
{
    // Steps and jumps refresh once each; a drag refreshes on release.
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::onQuantityChanged()
{
    bool hasText = false;
    QString text;
    if (m_quantityEdit) {
        text = m_quantityEdit->text();
        hasText = true;
    } else if (OvWidget* record = findFormWidget(this, QStringLiteral("quantity"))) {
        text = record->text();
        hasText = true;
    }
    // A form with no quantity field counts as valid. With one, "5" enables the buttons, while "0",
    // an empty text or anything that is not a whole number disables them.
    bool valid = true;
    if (hasText) {
        bool isNumber = false;
        const int quantity = text.toInt(&isNumber, 10);
        valid = isNumber && quantity > 0;
    }
    if (m_okButton)
        m_okButton->setEnabled(valid);
    if (m_addContinueButton)
        m_addContinueButton->setEnabled(valid);
}

void MQueryOptions::onDirectionsChanged(const QString& text)
{
    const CString typed(text);
    const CString standard = m_generator ? m_generator->directions() : CString();
    // Decided by comparison, not by who changed the text: with standard directions "Solve.",
    // deleting the full stop marks them modified, and typing it again drops the custom text and
    // the colour. Without a generator the standard is empty, so any text counts as modified.
    m_directionsModified = typed != standard ? 1 : 0;
    if (m_directionsModified != 0) {
        m_customDirections = typed;
        applyDirectionsStyle();
    } else {
        if (m_directionsEdit)
            m_directionsEdit->setStyleSheet(QString());
        m_customDirections = CString();
    }
}

void MQueryOptions::applyDirectionsStyle()
{
    if (!m_directionsEdit)
        return;
    // The scheme is looked up on each call, so calling again after a palette change is enough to
    // switch the colour.
    const char* colour = QtCompat::isDarkColorScheme() ? kModifiedDirectionsDark : kModifiedDirectionsLight;
    m_directionsEdit->setStyleSheet(QString::fromLatin1(kModifiedDirectionsStyle).arg(QLatin1String(colour)));
}

void MQueryOptions::recolorModifiedDirections()
{
    // A style sheet is present only while the directions are modified, so it serves as the mark
    // here; unmodified directions keep their normal look.
    if (m_directionsEdit && !m_directionsEdit->styleSheet().isEmpty())
        applyDirectionsStyle();
}
