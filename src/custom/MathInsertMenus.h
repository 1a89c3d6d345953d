#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <initializer_list>
#include <vector>

class MSystemWatcher;
class QAction;
class QMenu;
class QPushButton;
class QWidget;

// The Symbol and Math insert menus of one custom-question editor: the two
// drop-down menus of its "Symbol" and "Math" buttons, whose entries put a
// ready-made piece of notation into the text editor the user was typing in.
//
// The editor hands over the text fields to watch; the one that last lost
// the keyboard focus receives the snippets, at its cursor or in place of
// its selection. Clicking a menu button moves the focus to the button, so
// the field being typed in is always the one that lost it last.
//
// The menu pictures follow the colour scheme of the host: light pictures in
// a light scheme, the " Dark" ones in a dark one.
//
// An editor makes one at its construction (the first one of the run builds
// the snippet table), hands it its seven text fields with watchEditor, and
// calls buildInsertMenus with its two buttons at every show; nothing else
// is needed.
class MathInsertMenus : public QObject
{
    Q_OBJECT

public:
    // The host is the editor panel: the menus watch its palette, and the
    // snippet table and pictures of the run are built at the first host.
    explicit MathInsertMenus(QWidget* host);
    ~MathInsertMenus() override;

    // Watches a text field (a line edit, plain-text or text editor) from
    // now on; it becomes the insertion target whenever it loses the focus.
    void watchEditor(QWidget* editor);

    // Creates and fills both menus and gives them to the buttons; only the
    // first call does anything.
    void buildInsertMenus(QPushButton* symbolButton, QPushButton* mathButton);

    QMenu* symbolMenu() const { return m_pSymbolMenu; }
    QMenu* mathMenu() const { return m_pMathMenu; }
    // The field that last lost the focus; null until one has.
    QWidget* insertTarget() const { return m_pInsertTarget; }
    bool darkIcons() const { return m_bDarkIcons; }

    // The picture of a snippet in the set shown now; a null icon for an
    // empty text or one without a picture.
    QIcon iconForSnippet(const QString& snippet) const;

    // Never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    // Puts the action's snippet into the insertion target and gives the
    // target the focus back.
    void insertMathAction(QAction* action);
    // Swaps the pictures when the scheme differs from the one shown; true
    // when it did.
    bool refreshIconScheme();

private:
    void addSymbolEntry(int id);
    void addMathEntry(int id);
    void addMathSeparator();
    void addMathSubmenu(const QString& title, const std::vector<int>& ids);
    // Appends the table entry of the id; an id not in the table adds nothing.
    void addEntry(QMenu* menu, int id);
    void refreshMenuIcons(QMenu* menu);
    QMenu* makeMenu(QWidget* parent);

    QWidget* m_host = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    QMenu* m_pSymbolMenu = nullptr;
    QMenu* m_pMathMenu = nullptr;
    QPointer<QWidget> m_pInsertTarget;
    QSet<QObject*> m_watchedEditors;
    bool m_bDarkIcons = false;
};
