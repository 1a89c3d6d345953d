#include "view/MQueryMergeBehaviorDlg.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "view/OkCancelButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kMergeDlgContext = "MQueryMergeBehaviorDlg";

QString trMerge(const char* text)
{
    return QCoreApplication::translate(kMergeDlgContext, text);
}

// The widget form: two radio buttons of one group, the indented check box
// and the button box, in a layout that fixes the dialog's size.
struct Ui_MQueryMergeBehaviorDlg
{
    QRadioButton* organize = nullptr;
    QRadioButton* append = nullptr;
    QCheckBox* remember = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QButtonGroup* buttonGroup = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->resize(400, 112);
        dialog->setWindowTitle(trMerge("Merge Method"));
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSizeConstraint(QLayout::SetFixedSize);

        organize = new QRadioButton(trMerge("Group similar topics together"), dialog);
        organize->setObjectName(QStringLiteral("organize"));
        append = new QRadioButton(trMerge("Place the assignments end to end"), dialog);
        append->setObjectName(QStringLiteral("append"));
        buttonGroup = new QButtonGroup(dialog);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        buttonGroup->addButton(organize);
        buttonGroup->addButton(append);
        layout->addWidget(organize);
        layout->addWidget(append);

        auto* row = new QHBoxLayout();
        row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
        remember = new QCheckBox(trMerge("Always do it this way"), dialog);
        remember->setObjectName(QStringLiteral("remember"));
        row->addWidget(remember);
        layout->addLayout(row);

        buttonBox = addOkCancelButtons(dialog, layout);
    }
};

MFormHooks& mergeDlgHooks()
{
    static MFormHooks hooks;
    return hooks;
}

const MFormHooksSetter kMergeDlgHooksSetter(kMergeDlgContext, mergeDlgHooks(),
                                    &createDialogQtForm<Ui_MQueryMergeBehaviorDlg, QDialog, false>,
                                    &freeQtFormObject);

void buildMergeDlgRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kMergeDlgContext);
    form.m_title = trMerge("Merge Method");
    form.m_context = QLatin1String(kMergeDlgContext);
    auto radio = [&form](const char* name, const char* text) {
        OvWidget* record = form.addChild(new OvRadioButton(QLatin1String(name)));
        record->m_text = trMerge(text);
        record->m_groupName = QStringLiteral("buttonGroup");
        form.addToGroup(record);
        return record;
    };
    radio("organize", "Group similar topics together")->m_checked = true;
    radio("append", "Place the assignments end to end");
    OvWidget* remember = form.addChild(new OvCheckBox(QStringLiteral("remember")));
    remember->m_text = trMerge("Always do it this way");
}

} // namespace

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : QDialog(parent)
{
    m_form = std::make_unique<MFormObject>(this, mergeDlgHooks(), &buildMergeDlgRecords, MFormObject::WithButtonRecords);
    // The records' start state goes to the widgets they were bound to.
    for (const char* name : {"organize", "append", "remember"}) {
        OvWidget* record = m_form->form().findWidget(QLatin1String(name));
        record->setChecked(record->m_checked);
    }
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg() = default;

int MQueryMergeBehaviorDlg::chosenMethod() const
{
    return m_form->form().findWidget(QStringLiteral("append"))->isChecked() ? MPreferences::kMergeAppend
                                                                            : MPreferences::kMergeGroupSimilar;
}

int MQueryMergeBehaviorDlg::methodToStore() const
{
    return m_form->form().findWidget(QStringLiteral("remember"))->isChecked() ? chosenMethod()
                                                                              : MPreferences::kMergeAsk;
}
