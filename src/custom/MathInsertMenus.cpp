#include "custom/MathInsertMenus.h"

#include "catalog/ProgramInfo.h"
#include "custom/MathSnippetLibrary.h"
#include "shell/MBiggerIconProxyStyle.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

const char* const kMenuContext = "MCustomQuestionOptions";

// The editors' fields are never read-only, but a field the editor has
// hidden or switched off (the directions while another type's question is
// edited) may still be the last one that lost the focus: nothing is put
// where the user cannot see it.
bool acceptsInsertion(const QWidget& target)
{
    if (!target.isEnabled() || !target.isVisibleTo(target.window()))
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&target))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&target))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&target))
        return !rich->isReadOnly();
    return false;
}

} // namespace

MathInsertMenus::MathInsertMenus(QWidget* host) : QObject(host), m_host(host)
{
    // The table and the icon sets exist from the first editor on; their
    // pictures are drawn only when a menu first shows them.
    MathSnippetLibrary::instance();
    if (globalObject.biggerIconStyle)
        globalObject.biggerIconStyle->watchColorScheme(QCoreApplication::instance());
    m_bDarkIcons = MGlobalObject::isDarkMode();
    if (host) {
        m_watcher = new MSystemWatcher(host, this);
        connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MathInsertMenus::refreshIconScheme);
    }
}

MathInsertMenus::~MathInsertMenus()
{
    // The submenus are children of the Math menu and go with it.
    delete m_pSymbolMenu;
    delete m_pMathMenu;
}

void MathInsertMenus::watchEditor(QWidget* editor)
{
    if (!editor || m_watchedEditors.contains(editor))
        return;
    m_watchedEditors.insert(editor);
    editor->installEventFilter(this);
    connect(editor, &QObject::destroyed, this, [this](QObject* gone) { m_watchedEditors.remove(gone); });
}

bool MathInsertMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_watchedEditors.contains(watched))
        m_pInsertTarget = static_cast<QWidget*>(watched);
    return QObject::eventFilter(watched, event);
}

QIcon MathInsertMenus::iconForSnippet(const QString& snippet) const
{
    return MathSnippetLibrary::instance().icon(snippet, m_bDarkIcons);
}

QMenu* MathInsertMenus::makeMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QStyle* style = globalObject.biggerIconStyle.get();
    if (!style) {
        // Without the application's shared style (a tool or a test that
        // never ran the start-up) the editor keeps one of its own.
        auto* own = findChild<MBiggerIconProxyStyle*>(QString(), Qt::FindDirectChildrenOnly);
        if (!own) {
            own = new MBiggerIconProxyStyle(kSnippetIconBaseSize);
            own->setParent(this);
            own->watchColorScheme(this);
        }
        style = own;
    }
    menu->setStyle(style);
    return menu;
}

void MathInsertMenus::buildInsertMenus(QPushButton* symbolButton, QPushButton* mathButton)
{
    if (m_pMathMenu)
        return;
    m_pSymbolMenu = makeMenu(nullptr);
    m_pMathMenu = makeMenu(nullptr);

    for (int id : kSymbolMenuIds)
        addSymbolEntry(id);
    for (const MathMenuItem& item : mathMenuLayout(programInfo().m_nEdition)) {
        switch (item.kind) {
        case MathMenuItem::Entry:
            for (int id : item.ids)
                addMathEntry(id);
            break;
        case MathMenuItem::Separator:
            addMathSeparator();
            break;
        case MathMenuItem::Submenu:
            addMathSubmenu(QCoreApplication::translate(kMenuContext, item.title), item.ids);
            break;
        }
    }

    if (symbolButton)
        symbolButton->setMenu(m_pSymbolMenu);
    if (mathButton)
        mathButton->setMenu(m_pMathMenu);
    // A menu reports its submenus' entries through its own signal.
    connect(m_pSymbolMenu, &QMenu::triggered, this, &MathInsertMenus::insertMathAction);
    connect(m_pMathMenu, &QMenu::triggered, this, &MathInsertMenus::insertMathAction);
}

void MathInsertMenus::addEntry(QMenu* menu, int id)
{
    const MathSnippet* entry = MathSnippetLibrary::instance().snippet(id);
    if (!entry)
        return;
    QAction* action = menu->addAction(iconForSnippet(entry->snippet), entry->label);
    action->setIconVisibleInMenu(true);
    action->setData(entry->snippet);
}

void MathInsertMenus::addSymbolEntry(int id)
{
    addEntry(m_pSymbolMenu, id);
}

void MathInsertMenus::addMathEntry(int id)
{
    addEntry(m_pMathMenu, id);
}

void MathInsertMenus::addMathSeparator()
{
    m_pMathMenu->addSeparator();
}

void MathInsertMenus::addMathSubmenu(const QString& title, const std::vector<int>& ids)
{
    // A child of the Math menu: an entry triggered without the mouse (from
    // the keyboard or assistive tools) reaches the Math menu's signal only
    // through its parents.
    QMenu* submenu = makeMenu(m_pMathMenu);
    submenu->setTitle(title);
    for (int id : ids)
        addEntry(submenu, id);
    m_pMathMenu->addMenu(submenu);
}

void MathInsertMenus::insertMathAction(QAction* action)
{
    QWidget* target = m_pInsertTarget;
    if (!action || !target || !acceptsInsertion(*target))
        return;
    const QString snippet = action->data().toString();
    if (snippet.isEmpty())
        return;
    // Each inserts at the cursor, replaces a selection and leaves the cursor
    // after the snippet, as typing would.
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->insert(snippet);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        plain->insertPlainText(snippet);
    else if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->insertPlainText(snippet);
    target->setFocus(Qt::OtherFocusReason);
}

bool MathInsertMenus::refreshIconScheme()
{
    const bool dark = MGlobalObject::isDarkMode();
    if (dark == m_bDarkIcons)
        return false;
    m_bDarkIcons = dark;
    if (m_pSymbolMenu)
        refreshMenuIcons(m_pSymbolMenu);
    if (m_pMathMenu)
        refreshMenuIcons(m_pMathMenu);
    return true;
}

void MathInsertMenus::refreshMenuIcons(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = QMenu::menuInAction(action)) {
            refreshMenuIcons(submenu);
            continue;
        }
        const QIcon icon = iconForSnippet(action->data().toString());
        if (!icon.isNull())
            action->setIcon(icon);
    }
}
