/*
 * Runs the preferences dialog: a list of titles beside a stack of pages, with the pages all
 * editing one private copy of the live preferences. Row number, title and page share one index, so
 * choosing a row shows the page at that index. Accepting first asks the pages for consent; then
 * the accepted signal leads to wasAccepted, which replaces and saves the live record, lets the
 * pages store their own settings, updates the open document and informs the online client.
 * Cancelling leaves the live record as it was.
 */
#include "prefs/MPreferencesDlg.h"

#include "catalog/MFormHooks.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "online/MVeyraInterface.h"
#include "prefs/MPreferencePage.h"
#include "shell/MGlobalObject.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char* const kDlgContext = "MPreferencesDlg";
constexpr int kDlgWidth = 620;
constexpr int kDlgHeight = 500;
constexpr int kListSpacing = 2;
// The list is as wide as its longest text with room to spare.
const char* const kListWidthSample = "Default Page Settings xxxxxxx";

const char* const kListName = QT_TRANSLATE_NOOP("MPreferencesDlg", "Preference pages");

// Indexed by page row, so the order must follow MPreferencePageRow: title 6, "Units and
// Variables", labels the page that createPages makes for row 6. A title missing at the end would
// leave a null pointer here rather than fail to compile.
constexpr const char* kPageTitles[kPreferencePageCount] = {
    QT_TRANSLATE_NOOP("MPreferencesDlg", "General"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Default Heading"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Multiple Choice"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Default Page Settings"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Question Layout"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Notation"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Units and Variables"),
    QT_TRANSLATE_NOOP("MPreferencesDlg", "Orvanta Works"),
};

QString trDlg(const char* text)
{
    return QCoreApplication::translate(kDlgContext, text);
}

struct Ui_MPreferencesDlg
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QListWidget* listWidget = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QLatin1String(kDlgContext));
        dialog->resize(kDlgWidth, kDlgHeight);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

        listWidget = new QListWidget(dialog);
        listWidget->setObjectName(QStringLiteral("listWidget"));
        // Each item adds itself to the list. The items must exist before retranslateUi, which sets
        // their texts through item(row).
        for (int row = 0; row < kPreferencePageCount; ++row)
            new QListWidgetItem(listWidget);
        listWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        listWidget->setProperty("showDropIndicator", QVariant(false));
        listWidget->setSpacing(kListSpacing);
        listWidget->setSelectionRectVisible(true);
        horizontalLayout->addWidget(listWidget);

        stackedWidget = new QStackedWidget(dialog);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        horizontalLayout->addWidget(stackedWidget);
        // Index 1 is the stack, so the pages take the extra width and the list keeps its own.
        horizontalLayout->setStretch(1, 1);
        verticalLayout->addLayout(horizontalLayout);

        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                      QDialogButtonBox::RestoreDefaults);
        verticalLayout->addWidget(buttonBox);

        retranslateUi(dialog);
        // accept is virtual, so this reaches MPreferencesDlg::accept and its checks. Restore
        // Defaults raises neither accepted nor rejected; the constructor connects it separately.
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        listWidget->setCurrentRow(-1);
        stackedWidget->setCurrentIndex(-1);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(trDlg("Preferences"));
        listWidget->setAccessibleName(trDlg(kListName));
        // With sorting on, setting a text could move its item, and item(row) would then hit
        // another one, leaving titles beside the wrong pages. Sorting therefore stays off while
        // the texts are set.
        const bool sorting = listWidget->isSortingEnabled();
        listWidget->setSortingEnabled(false);
        for (int row = 0; row < kPreferencePageCount; ++row)
            listWidget->item(row)->setText(trDlg(kPageTitles[row]));
        listWidget->setSortingEnabled(sorting);
    }
};

const MFormHooksSetter kDlgHooksSetter(kDlgContext, preferencesDlgHooks,
                                       &createDialogQtForm<Ui_MPreferencesDlg, QDialog, true>, &freeQtFormObject);

// Describes the list and the stack but not the button box, whose records the constructor requests
// through WithButtonRecords. The stack starts empty, as createPages fills it.
void buildDlgRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kDlgContext);
    form.m_title = trDlg("Preferences");
    form.m_context = QLatin1String(kDlgContext);
    OvWidget* outer = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* row = outer->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* list = row->addChild(new OvListWidget(QStringLiteral("listWidget")));
    list->m_accessibleName = trDlg(kListName);
    for (const QString& title : MPreferencesDlg::pageTitles())
        list->m_items << title;
    row->addChild(new OvStackedWidget(QStringLiteral("stackedWidget")));
}

// The place of a page that is not part of this build: it says so and edits
// nothing.
class MPreferencePageNotice : public MPreferencePage
{
public:
    // The class needs no Q_OBJECT of its own, because page() casts to MPreferencePage, which this
    // object is.
    MPreferencePageNotice(const QString& text, MPreferences* edited, QWidget* parent) : MPreferencePage(edited, parent)
    {
        setObjectName(QStringLiteral("MPreferencePageNotice"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("noticeLabel"));
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addStretch(1);
    }
};

QString noticeText()
{
    return trDlg("These settings are not part of this version yet.");
}

} // namespace

QStringList MPreferencesDlg::pageTitles()
{
    QStringList titles;
    for (const char* title : kPageTitles)
        titles << trDlg(title);
    return titles;
}

// The copy is taken before the body runs, so createPages can hand out its address. The form object
// comes first in the body, since the lookups after it go through its records.
MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent), m_editedPreferences(globalObject.preferences)
{
    m_form = std::make_unique<MFormObject>(this, preferencesDlgHooks, &buildDlgRecords, MFormObject::WithButtonRecords);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    createPages();

    OvForm& form = m_form->form();
    OvWidget* list = form.findWidget(QStringLiteral("listWidget"));
    // Without a Qt widget behind a record the cast gives null, and the width here and the
    // connections below are left out.
    if (auto* listWidget = qobject_cast<QListWidget*>(list->m_widget.data()))
        listWidget->setMinimumWidth(listWidget->fontMetrics().horizontalAdvance(QLatin1String(kListWidthSample)));

    OvWidget* restoreRecord = m_form->buttonRecord(MFormObject::RestoreDefaultsButton);
    // Connected by hand, since onRestoreDefaults_clicked lacks the underscore after "on" that
    // connectSlotsByName looks for.
    if (auto* restore = qobject_cast<QPushButton*>(restoreRecord->m_widget.data()))
        connect(restore, &QPushButton::clicked, this, &MPreferencesDlg::onRestoreDefaults_clicked);
    auto* listWidget = qobject_cast<QListWidget*>(list->m_widget.data());
    auto* stack = qobject_cast<QStackedWidget*>(form.findWidget(QStringLiteral("stackedWidget"))->m_widget.data());
    if (listWidget && stack)
        connect(listWidget, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
    // A colour scheme tried out on the General page is undone.
    connect(this, &QDialog::rejected, this,
            [] { MGlobalObject::applyColorScheme(globalObject.preferences.colorScheme); });
    // Replaces the 620 by 500 from setupUi with the size that the finished pages and the list ask
    // for.
    adjustSize();
}

MPreferencesDlg::~MPreferencesDlg() = default;

// Adds one page per row in rising order, so the stack index equals the row. A row with no factory
// gets a notice page rather than being skipped; otherwise a gap at row 2 would put page 3 at index
// 2, under the wrong title.
void MPreferencesDlg::createPages()
{
    auto* stack = static_cast<OvStackedWidget*>(m_form->form().findWidget(QStringLiteral("stackedWidget")));
    for (int index = 0; index < kPreferencePageCount; ++index) {
        const auto row = MPreferencePageRow(index);
        MPreferencePage* page = nullptr;
        if (MPreferencePageFactory factory = preferencePageFactory(row))
            page = factory(&m_editedPreferences, this);
        else
            page = new MPreferencePageNotice(noticeText(), &m_editedPreferences, this);
        stack->addPage(page);
    }
}

int MPreferencesDlg::pageCount() const
{
    return static_cast<OvStackedWidget*>(m_form->form().findWidget(QStringLiteral("stackedWidget")))->count();
}

MPreferencePage* MPreferencesDlg::page(int index) const
{
    auto* stack = static_cast<OvStackedWidget*>(m_form->form().findWidget(QStringLiteral("stackedWidget")));
    return qobject_cast<MPreferencePage*>(stack->widget(index));
}

int MPreferencesDlg::currentPageIndex() const
{
    return m_form->form().findWidget(QStringLiteral("stackedWidget"))->currentIndex();
}

// Asks the pages in order and stops at the first that refuses, bringing it to the front. If page 3
// refuses, the later ones are not asked, the dialog stays open and wasAccepted does not run,
// because the accepted signal comes from QDialog::accept.
void MPreferencesDlg::accept()
{
    OvWidget* stack = m_form->form().findWidget(QStringLiteral("stackedWidget"));
    for (int index = 0; index < pageCount(); ++index) {
        MPreferencePage* refusing = page(index);
        if (refusing && !refusing->okToAccept()) {
            stack->setCurrentIndex(index);
            return;
        }
    }
    QDialog::accept();
}

// Only the page in view is asked to restore; the others keep their edits.
void MPreferencesDlg::onRestoreDefaults_clicked()
{
    if (MPreferencePage* shown = page(currentPageIndex()))
        shown->restoreDefaults();
}

void MPreferencesDlg::wasAccepted()
{
    // Kept for the comparisons below, because the next line overwrites the live record.
    const MPreferences before = globalObject.preferences;
    globalObject.preferences = m_editedPreferences;
    // Stored before the assignment takes them: marking it changed retitles
    // the window at once, and whoever sees the new title may read the store.
    globalObject.preferences.save();
    // Pages write here what is not part of the record, such as the unit of the margins page. A
    // cancelled dialog does not get this far.
    for (int index = 0; index < pageCount(); ++index) {
        if (MPreferencePage* accepted = page(index))
            accepted->storeOwnSettings();
    }
    // Needs the live record already replaced, since renumbering reads the letters from there.
    if (globalObject.document)
        applyToDocument(before, globalObject.preferences, *globalObject.document);
    // The online client drops what the new choices no longer let it keep.
    if (before.veyraRememberEmail != globalObject.preferences.veyraRememberEmail ||
        before.veyraAutoSignOut != globalObject.preferences.veyraAutoSignOut)
        globalObject.veyra().applyPreferenceChanges();
}

// Compares old and new values, so that settings left alone do not mark the document changed. Going
// from 4 choices to 5 sets the flag and ends in one markChanged; a switch of the tight layout
// alone notifies the listeners without that call.
void MPreferencesDlg::applyToDocument(const MPreferences& before, const MPreferences& after, MDocument& document)
{
    const MHeading oldDefault = before.defaultHeading();
    // Has to be read before setHeading. A document whose heading equals the old default follows
    // the new one; a heading that differs stays.
    const bool hadDefaultHeading = document.heading() == oldDefault;
    const MHeading newDefault = after.defaultHeading();
    bool changed = false;
    // A heading the user edited by hand is theirs to keep.
    if (hadDefaultHeading && oldDefault != newDefault) {
        document.setHeading(newDefault);
        changed = true;
    }

    const bool tightLayoutChanged = before.tightLayout != after.tightLayout;
    document.setTightLayout(after.tightLayout);

    if (before.numChoices != after.numChoices) {
        document.setNumChoicesShown(after.numChoices);
        changed = true;
    }
    if (before.letters != after.letters) {
        // Renumbering gives every question the letters of the live record.
        document.renumber();
        changed = true;
    }

    // One change, one undo step: marking the document changed notifies its
    // listeners, the tight layout's among them.
    if (changed)
        document.markChanged(true);
    else if (tightLayoutChanged)
        document.changeCallbacks().notifyAll();
}
