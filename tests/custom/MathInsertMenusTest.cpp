/*
 * Checks the snippet table, the pictures drawn from it and the two menus that insert snippets into
 * text fields, using real widgets. Most tests build an InsertHost, find a menu action by the
 * snippet text held in its data, and then trigger it or compare its icon by cache key. The
 * insertion tests need an active window, because the target field is chosen by focus changes. The
 * library is a single shared instance that keeps drawn pictures from test to test, so counts of
 * drawn pictures are compared with a value read earlier in the same test. The palette, the log
 * file name and the edition are global too, and whatever changes them puts the old value back.
 */
#include "custom/MathInsertMenus.h"
#include "custom/MathSnippetLibrary.h"

#include "catalog/ProgramInfo.h"
#include "core/CString.h"
#include "core/MLogFile.h"
#include "math/display/MMathList.h"
#include "shell/MGlobalObject.h"
#include "shell/MResizingPlainTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace insertmenustest {

// A small editor: three plain-text fields, a rich-text field, the
// directions line, a radio button (not watched) and the two menu buttons.
struct InsertHost
{
    // The window has to stay the first member: members are initialised in the order of
    // declaration, and the ones below pass window.get() as their parent. The parent deletes its
    // children, so the raw pointers are never deleted by the host itself. A test that deletes one
    // early takes it out of the window's children as well.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    MResizingPlainTextEdit* question = new MResizingPlainTextEdit(window.get());
    MResizingPlainTextEdit* answer = new MResizingPlainTextEdit(window.get());
    MResizingPlainTextEdit* choiceA = new MResizingPlainTextEdit(window.get());
    QTextEdit* notes = new QTextEdit(window.get());
    QLineEdit* directions = new QLineEdit(window.get());
    QRadioButton* multipleChoice = new QRadioButton(QStringLiteral("Multiple choice"), window.get());
    QPushButton* symbol = new QPushButton(QStringLiteral("Symbol"), window.get());
    QPushButton* math = new QPushButton(QStringLiteral("Math"), window.get());
    MathInsertMenus* menus = new MathInsertMenus(window.get());

    // The menus are built here, so the edition and the colour scheme in force while the host is
    // constructed decide what they contain at first. Tests that need another edition or palette
    // set it before they create the host.
    InsertHost()
    {
        auto* column = new QVBoxLayout(window.get());
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(symbol);
        buttons->addWidget(math);
        buttons->addWidget(multipleChoice);
        column->addLayout(buttons);
        // The list type is spelled out because the fields have different pointer types, from which
        // a plain braced list could not deduce a common one.
        for (QWidget* field : std::initializer_list<QWidget*>{question, answer, choiceA, notes, directions})
            column->addWidget(field);
        for (QWidget* field : std::initializer_list<QWidget*>{question, answer, choiceA, notes, directions})
            menus->watchEditor(field);
        menus->buildInsertMenus(symbol, math);
    }

    // Shown and active, so that focus changes send their events.
    bool activate()
    {
        // Callers assert the result. In a window that is not active, setFocus() only notes which
        // widget would get the focus and sends no focus events, so no field would ever become the
        // insert target.
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

// Searches depth first and returns the first match, or null. It compares the snippet and not the
// label, because labels repeat: ids 25 and 59 are both "Composition of functions". An action that
// opens a submenu is only descended into, its own data is not looked at.
QAction* entryWithData(QMenu* menu, const QString& snippet)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = QMenu::menuInAction(action)) {
            if (QAction* found = entryWithData(submenu, snippet))
                return found;
        } else if (action->data().toString() == snippet) {
            return action;
        }
    }
    return nullptr;
}

// Looks exactly one level down, so an entry at the top level of the menu is not found. The title
// is compared as stored, with its doubled ampersand: "Probability && Statistics", not the single
// "&" seen on screen.
QAction* entryInSubmenu(QMenu* menu, const QString& title, const QString& label)
{
    for (QAction* action : menu->actions()) {
        QMenu* submenu = QMenu::menuInAction(action);
        if (!submenu || submenu->title() != title)
            continue;
        for (QAction* entry : submenu->actions()) {
            if (entry->text() == label)
                return entry;
        }
    }
    return nullptr;
}

// Moves the focus as a click would.
void clickInto(QWidget* widget)
{
    // No mouse event is sent, only the focus moves. The reason matters to the field that loses the
    // focus: a QLineEdit clears its selection for a mouse reason but keeps it for a popup reason.
    widget->setFocus(Qt::MouseFocusReason);
}

// The field must be a QLineEdit, a QPlainTextEdit or a QTextEdit, since the last cast is used
// without a test. QPlainTextEdit needs its own branch because it does not derive from QTextEdit.
QString plainText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return plain->toPlainText();
    return qobject_cast<QTextEdit*>(field)->toPlainText();
}

// Makes the application's palette dark for as long as it lives.
class DarkSchemeScope
{
public:
    // The old palette is saved in the initialiser list, before the body replaces it. Scopes can be
    // nested: an inner one saves the outer dark palette and gives that back, not the original.
    explicit DarkSchemeScope(QColor window = QColor(40, 40, 40)) : m_saved(QApplication::palette())
    {
        // Only the Window role changes. That is enough for MGlobalObject::isDarkMode() to turn
        // true, as the scheme test asserts while such a scope is alive.
        QPalette dark = m_saved;
        dark.setColor(QPalette::Window, window);
        QApplication::setPalette(dark);
        // Widgets learn of the new palette from the event loop.
        QCoreApplication::processEvents();
    }
    // Events are processed here too, so that widgets have already gone back to the old scheme when
    // the statement after the scope runs.
    ~DarkSchemeScope()
    {
        QApplication::setPalette(m_saved);
        QCoreApplication::processEvents();
    }
    // A copy would set the saved palette a second time when it is destroyed, possibly over a newer
    // one.
    DarkSchemeScope(const DarkSchemeScope&) = delete;
    DarkSchemeScope& operator=(const DarkSchemeScope&) = delete;

private:
    QPalette m_saved;
};

// Every leaf entry of a menu with the title of its submenu ("" at the top).
void collectEntries(QMenu* menu, const QString& title, std::vector<std::pair<QString, QAction*>>& out)
{
    // Results are appended and out is not cleared, so a caller can gather both menus into one
    // list. Entries come in menu order, and a nested entry gets the title of the submenu directly
    // around it.
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = QMenu::menuInAction(action))
            collectEntries(submenu, submenu->title(), out);
        else if (!action->isSeparator())
            out.emplace_back(title, action);
    }
}

// Ink is any covered pixel; its colour is judged where the coverage is
// high enough for the colour to be exact.
struct InkCount
{
    // inked counts pixels with any alpha above 0, solid those with alpha 64 or more. Solid pixels
    // with a grey value under 100 are dark ink, those over 200 light ink, and values from 100 to
    // 200 count as neither. A picture is therefore purely dark when darkInk equals solid.
    int inked = 0;
    int solid = 0;
    int darkInk = 0;
    int lightInk = 0;
    QRect box;
};

InkCount inkOf(const QImage& picture)
{
    constexpr int kSolidAlpha = 64;
    // ARGB32 keeps colour apart from alpha. A half-covered white pixel reads as grey 255 here,
    // where a premultiplied format would hold about 128 and the pixel would not count as light
    // ink.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    InkCount count;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            ++count.inked;
            // The box starts as a null rectangle, and uniting that with a pixel gives just the
            // pixel. Ink at (3, 5) and (7, 6) gives left 3, top 5, right 7 and bottom 6. With no
            // ink at all the box stays null.
            count.box |= QRect(x, y, 1, 1);
            if (qAlpha(pixel) < kSolidAlpha)
                continue;
            ++count.solid;
            if (qGray(pixel) < 100)
                ++count.darkInk;
            if (qGray(pixel) > 200)
                ++count.lightInk;
        }
    }
    return count;
}

// ---------------------------------------------------------------------------
// The table and the menus of this edition

TEST(MathInsertMenusTest, TheTableHoldsEightySixSnippetsByIdWithTheirExactTexts)
{
    // The id is the lookup key and runs without gaps from 0 to 85, while the ids on either side,
    // -1 and 86, give null. The fatal assertions on size and pointer come first because the later
    // lines dereference what snippet() returns.
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    ASSERT_EQ(library.snippets().size(), 86u);
    for (int id = 0; id < 86; ++id) {
        ASSERT_NE(library.snippet(id), nullptr) << id;
        EXPECT_EQ(library.snippet(id)->id, id);
    }
    EXPECT_EQ(library.snippet(-1), nullptr);
    EXPECT_EQ(library.snippet(86), nullptr);

    // Samples from across the table. Spaces count: the matrix texts have two spaces after a comma,
    // and the menus match on the exact text. Several rows are not ASCII, hence fromUtf8 in the
    // comparisons below.
    const struct
    {
        int id;
        const char* label;
        const char* snippet;
    } rows[] = {
        {0, "Division", "÷"},
        {5, "Approximately equal", "≈"},
        {22, "Summation", "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"},
        {25, "Composition of functions", "[eval( compose( f, g ), x )]"},
        {27, "Derivative", "[eval( lagrange(1, f), x )]"},
        {36, "2×2 matrix", "[[[ 1,  2 ], [ 3,  4 ]]]"},
        {39, "3×3 determinant", "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"},
        {41, "Left-hand limit", "[lim( a, 7, aaa, -1 )]"},
        {53, "Parallel", "[line A] || [line B]"},
        {54, "Perpendicular", "[line A] ⊥ [line B]"},
        {59, "Composition of functions", "[eval( f, eval( g, x ))]"},
        {75, "Plus or minus", "±"},
        {85, "3D Vector, linear combination", "[2*vector(i) + 5*vector(j) + 7*vector(k)]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(library.snippet(row.id)->label, QString::fromUtf8(row.label)) << row.id;
        EXPECT_EQ(library.snippet(row.id)->snippet, QString::fromUtf8(row.snippet)) << row.id;
    }
}

TEST(MathInsertMenusTest, EveryIdSitsInTheMenuOfThisEditionItBelongsTo)
{
    // The list below holds for this edition only, so the test stops here under any other instead
    // of reporting dozens of wrong places.
    ASSERT_EQ(programInfo().m_nEdition, ProgramInfo::kPrecalculusEdition);
    // The place of every id: "Symbol", a submenu title, or "-" for none.
    const char* const places[86] = {
        "Symbol", "Symbol", "Symbol", "Symbol", "Symbol", "-", "-", "-", "-", "-",                  // 0-9
        "-", "-", "-", "-", "-", "-", "-", "Relations", "Relations", "Relations",                    // 10-19
        "Standard", "Standard", "Standard", "Functions", "-", "Functions", "-", "-", "-", "-",       // 20-29
        "Roots", "Roots", "Roots", "Logarithms", "Logarithms", "Logarithms", "Matrices", "Matrices", // 30-37
        "Matrices", "Matrices", "Limits", "Limits", "Limits", "Points", "Points",                    // 38-44
        "Special symbols", "Special symbols", "Special symbols", "Special symbols", "Special symbols", // 45-49
        "Functions", "Relations", "Relations", "-", "-", "Functions", "Functions", "Functions",       // 50-57
        "Functions", "Functions",                                                                     // 58-59
        "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", // 60-65
        "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", "Trigonometry", // 66-71
        "Probability && Statistics", "Probability && Statistics", "Probability && Statistics",         // 72-74
        "Symbol", "Symbol", "Symbol", "Symbol", "Symbol",                                             // 75-79
        "Vectors", "Vectors", "Vectors", "Vectors", "Vectors", "Vectors",                             // 80-85
    };
    InsertHost host;
    std::vector<std::pair<QString, QAction*>> symbolEntries;
    std::vector<std::pair<QString, QAction*>> mathEntries;
    collectEntries(host.menus->symbolMenu(), QString(), symbolEntries);
    collectEntries(host.menus->mathMenu(), QString(), mathEntries);

    // Actions carry the snippet text and not the id, so the text is the key that links a menu
    // entry back to its id in the table.
    std::map<QString, QString> placeOfSnippet;
    for (const auto& [title, action] : symbolEntries) {
        EXPECT_TRUE(title.isEmpty());
        placeOfSnippet.emplace(action->data().toString(), QStringLiteral("Symbol"));
    }
    for (const auto& [title, action] : mathEntries) {
        EXPECT_FALSE(title.isEmpty()) << "no entry at the top level of the Math menu";
        // emplace() reports false when the key is already there. That catches a snippet listed
        // twice in the Math menu and also one that is in the Symbol menu already.
        EXPECT_TRUE(placeOfSnippet.emplace(action->data().toString(), title).second)
            << "one entry per snippet: " << action->data().toString().toStdString();
    }
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    int placed = 0;
    for (int id = 0; id < 86; ++id) {
        const MathSnippet* entry = library.snippet(id);
        const auto found = placeOfSnippet.find(entry->snippet);
        const QString place = found == placeOfSnippet.end() ? QStringLiteral("-") : found->second;
        EXPECT_EQ(place, QString::fromUtf8(places[id])) << "id " << id;
        // Adds 1 for a placed id and 0 for "-". The 19 ids marked "-" leave 67 of 86, which has to
        // equal 10 symbol entries plus 57 math entries. A menu entry whose text is not in the
        // table would raise the right-hand side alone and fail the check.
        placed += place != QLatin1String("-");
    }
    EXPECT_EQ(placed, int(symbolEntries.size() + mathEntries.size()));
    EXPECT_EQ(symbolEntries.size(), 10u);
    EXPECT_EQ(mathEntries.size(), 57u);
}

TEST(MathInsertMenusTest, MenusListTheirEntriesInTheirOrderWithLabelsPicturesAndSnippets)
{
    // The icons are compared with the light set further down, so this test relies on the
    // application's palette being light when the host is built.
    InsertHost host;
    EXPECT_EQ(host.symbol->menu(), host.menus->symbolMenu());
    EXPECT_EQ(host.math->menu(), host.menus->mathMenu());

    // The order of the ids is the order in the menu and need not be ascending: Matrices goes 36,
    // 38, 37, 39. The first row is the Symbol menu. The others follow the submenus of the Math
    // menu, so that index m means the same menu in both lists.
    const struct
    {
        const char* title;
        std::vector<int> ids;
    } expected[] = {
        {"", {0, 1, 2, 3, 4, 75, 76, 77, 78, 79}},
        {"Relations", {17, 18, 19, 51, 52}},
        {"Standard", {20, 21, 22}},
        {"Points", {43, 44}},
        {"Roots", {30, 31, 32}},
        {"Vectors", {80, 81, 82, 83, 84, 85}},
        {"Matrices", {36, 38, 37, 39}},
        {"Logarithms", {33, 34, 35}},
        {"Functions", {23, 55, 56, 58, 57, 25, 59, 50}},
        {"Trigonometry", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}},
        {"Limits", {40, 41, 42}},
        {"Probability && Statistics", {72, 73, 74}},
        {"Special symbols", {45, 46, 47, 48, 49}},
    };
    std::vector<QMenu*> menus = {host.menus->symbolMenu()};
    // An action without a submenu gives a null pointer here, which the loop below reports as a
    // plain entry at the top level.
    for (QAction* action : host.menus->mathMenu()->actions())
        menus.push_back(QMenu::menuInAction(action));
    ASSERT_EQ(menus.size(), std::size(expected));
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    for (size_t m = 0; m < menus.size(); ++m) {
        ASSERT_NE(menus[m], nullptr) << "every top-level Math entry is a submenu";
        if (m > 0) {
            EXPECT_EQ(menus[m]->title(), QString::fromUtf8(expected[m].title));
        }
        // Each menu has a style other than the application's, so the 40-pixel icon size applies to
        // these menus alone. PM_SmallIconSize is the metric that QMenu takes its icon size from.
        EXPECT_NE(menus[m]->style(), QApplication::style()) << "the enlarged-icon style";
        EXPECT_EQ(menus[m]->style()->pixelMetric(QStyle::PM_SmallIconSize), 40);
        const QList<QAction*> actions = menus[m]->actions();
        ASSERT_EQ(actions.size(), qsizetype(expected[m].ids.size())) << expected[m].title;
        for (size_t i = 0; i < expected[m].ids.size(); ++i) {
            const MathSnippet* entry = library.snippet(expected[m].ids[i]);
            EXPECT_EQ(actions[i]->text(), entry->label) << expected[m].title << " " << i;
            EXPECT_EQ(actions[i]->data().toString(), entry->snippet) << expected[m].title << " " << i;
            // Set on each action because the application or the platform may hide icons in menus
            // by default.
            EXPECT_TRUE(actions[i]->isIconVisibleInMenu());
            // Equal cache keys mean that the action shares the library's own icon. Comparing them
            // draws no picture.
            EXPECT_EQ(actions[i]->icon().cacheKey(), library.icon(entry->snippet, false).cacheKey());
        }
    }
    for (const char* absent : {"Geometry", "Derivatives", "Integrals"}) {
        for (QMenu* menu : menus) {
            EXPECT_NE(menu->title(), QLatin1String(absent));
        }
    }
    // Building again changes nothing.
    QMenu* math = host.menus->mathMenu();
    // A second build must keep the same menu object and not append: 12 submenus remain, where a
    // repeat would make 24.
    host.menus->buildInsertMenus(host.symbol, host.math);
    EXPECT_EQ(host.menus->mathMenu(), math);
    EXPECT_EQ(math->actions().size(), 12);
}

// The Math menu depends on the edition, the Symbol menu does not. An edition number without a
// layout of its own gives an empty layout and not an error, as 0 and 99 show.
TEST(MathInsertMenusTest, AnEditionWithoutASelectionHasAnEmptyMathMenuAndTheSameSymbols)
{
    const int saved = globalObject.programInfo.m_nEdition;
    globalObject.programInfo.m_nEdition = 3;
    InsertHost host;
    // Restored straight after the host is built and before the first check, so that no failing
    // assertion can leave the changed edition behind for other tests. The checks still see the
    // effect, because the menus were filled in the constructor.
    globalObject.programInfo.m_nEdition = saved;
    EXPECT_TRUE(host.menus->mathMenu()->actions().isEmpty());
    EXPECT_EQ(host.menus->symbolMenu()->actions().size(), 10);
    EXPECT_TRUE(mathMenuLayout(0).empty());
    EXPECT_TRUE(mathMenuLayout(99).empty());
}

// Guards the link between the table and the question parser: whatever a menu can insert has to
// parse into at least one item without an error.
TEST(MathInsertMenusTest, EveryMenuSnippetReadsAsQuestionTextWithoutError)
{
    InsertHost host;
    std::vector<std::pair<QString, QAction*>> entries;
    collectEntries(host.menus->symbolMenu(), QString(), entries);
    collectEntries(host.menus->mathMenu(), QString(), entries);
    for (const auto& [title, action] : entries) {
        MMathList run;
        run.appendMarkup(CString::fromQString(action->data().toString()));
        EXPECT_FALSE(run.hasError()) << action->data().toString().toStdString();
        EXPECT_GT(run.itemCount(), 0);
        // Snippets without a bracket, such as "÷", are plain characters. For them both ways of
        // reading may rightly give the same list, so the comparison is left to the bracketed ones.
        if (action->data().toString().contains(QLatin1Char('['))) {
            // Read as notation, not kept as the typed letters.
            MMathList typed;
            typed.assignText(CString::fromQString(action->data().toString()));
            EXPECT_FALSE(run.equals(typed)) << action->data().toString().toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// Picture names and pictures

TEST(MathInsertMenusTest, PictureNamesFollowTheFileNameRule)
{
    // The name is a stem, then " Dark" for the dark set, then the side in pixels: 40 times 2.75
    // gives "(110px)". With both brackets in the snippet the stem comes from its text, without
    // spaces and asterisks and with signs such as ">" or "/" spelled out. Otherwise the label is
    // used, so "Right Arrow" becomes "RightArrow". "[x <> y]" giving "[x!=y]" shows that "<>" is
    // treated as a unit and not as "<" followed by ">".
    const struct
    {
        const char* label;
        const char* snippet;
        double factor;
        bool dark;
        const char* name;
    } rows[] = {
        {"Inequality", "[x >= 2]", 1, false, "[x_gt_=2] (40px).png"},
        {"Inequality", "[x >= 2]", 3, true, "[x_gt_=2] Dark (120px).png"},
        {"Function division", "[eval( f/g, x )]", 1.25, false, "[eval(f_div_g,x)] (50px).png"},
        {"Parallel", "[line A] || [line B]", 1.75, false, "[lineA]ll[lineB] (70px).png"},
        {"Perpendicular", "[line A] ⊥ [line B]", 2.75, true, "[lineA]_perp_[lineB] Dark (110px).png"},
        {"Not equal", "[x <> y]", 1.5, false, "[x!=y] (60px).png"},
        {"Compound inequality", "[1 < x and x <= 3]", 2, false, "[1_lt_xandx_lt_=3] (80px).png"},
        {"2D Vector, linear combination", "[2*vector(i) + 5*vector(j)]", 2.25, false,
         "[2vector(i)+5vector(j)] (90px).png"},
        {"Cents", "¢", 1, false, "Cents (40px).png"},
        {"Right Arrow", "→", 2.5, true, "RightArrow Dark (100px).png"},
        {"Congruent to", "A [is congruent to] B", 1, false, "A[iscongruentto]B (40px).png"},
    };
    for (const auto& row : rows) {
        const QString stem = snippetIconStem(QString::fromUtf8(row.label), QString::fromUtf8(row.snippet));
        EXPECT_EQ(snippetIconFileName(stem, 40, row.factor, row.dark), QString::fromUtf8(row.name)) << row.name;
    }
    // Brackets must both be there for the snippet to name the picture.
    EXPECT_EQ(snippetIconStem(QStringLiteral("Label"), QStringLiteral("[x")), QStringLiteral("Label"));
    EXPECT_EQ(snippetIconStem(QStringLiteral("Label"), QStringLiteral("x]")), QStringLiteral("Label"));
}

// The number is 86 snippets times 2 schemes times 9 sizes, 40 to 120 pixels in steps of 10. It
// changes whenever a snippet or a size is added.
TEST(MathInsertMenusTest, TheLibraryKnowsFifteenHundredFortyEightDistinctPictures)
{
    MathSnippetLibrary& library = MathSnippetLibrary::instance();
    const QStringList names = library.pictureNames();
    EXPECT_EQ(names.size(), 1548);
    // The picture name is the lookup key, so two snippets whose texts shrink to the same stem
    // would share one picture. The set drops duplicates and so would come out smaller than the
    // list.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 1548) << "no two pictures share a name";
    for (const QString& name : names) {
        ASSERT_TRUE(library.hasPicture(name)) << name.toStdString();
        ASSERT_TRUE(name.startsWith(QLatin1String(":/res/Math/")));
    }
    EXPECT_TRUE(names.contains(QStringLiteral(":/res/Math/[PI] (40px).png")));
    EXPECT_TRUE(names.contains(QStringLiteral(":/res/Math/Division Dark (120px).png")));
    // 45 lies between two of the sizes. Sizes are not made up on request: the name is unknown and
    // the picture is null.
    EXPECT_FALSE(library.hasPicture(QStringLiteral(":/res/Math/[PI] (45px).png")));
    EXPECT_TRUE(library.picture(QStringLiteral(":/res/Math/[PI] (45px).png")).isNull());
}

// Points the application log at a file of its own while it lives.
class InsertMenusCapturedLog
{
public:
    // The old name is read in the initialiser list, before the log is redirected. The temporary
    // folder exists by then too, because m_dir is declared ahead of m_saved.
    InsertMenusCapturedLog() : m_saved(appLog().fileName()) { appLog().setFileName(CString::fromQString(path())); }
    // Runs before the members are destroyed, so the log points away from the temporary folder
    // before that folder is removed.
    ~InsertMenusCapturedLog() { appLog().setFileName(m_saved); }
    InsertMenusCapturedLog(const InsertMenusCapturedLog&) = delete;
    InsertMenusCapturedLog& operator=(const InsertMenusCapturedLog&) = delete;

    // Reads the file afresh on each call and returns an empty string if it cannot be opened, for
    // instance when nothing has been written yet. A check for a message then fails in the ordinary
    // way.
    QString text() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString path() const { return m_dir.path() + QStringLiteral("/debug.log"); }

    QTemporaryDir m_dir;
    CString m_saved;
};

// A failed lookup has three visible effects: a null picture, an unchanged count of drawn pictures,
// and a log line that ends with the full name asked for.
TEST(MathInsertMenusTest, APictureThatCannotBeFoundIsLoggedAndNothingIsDrawn)
{
    InsertMenusCapturedLog log;
    MathSnippetLibrary& library = MathSnippetLibrary::instance();
    const int before = library.renderedPictureCount();
    const QString missing = QStringLiteral(":/res/Math/[PI] Dark (45px).png");
    EXPECT_TRUE(library.picture(missing).isNull());
    EXPECT_EQ(library.renderedPictureCount(), before);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Icon file not found: ") + missing)) << log.text().toStdString();
}

// Every snippet has an icon in each set, offering all nine sizes with 120 by 120 last. The cache
// keys must differ, because other tests use them to tell the light set from the dark one.
TEST(MathInsertMenusTest, IconsOfBothSetsAreNullOnlyForUnknownOrEmptyTexts)
{
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    for (const MathSnippet& entry : library.snippets()) {
        const QIcon light = library.icon(entry.snippet, false);
        const QIcon dark = library.icon(entry.snippet, true);
        ASSERT_FALSE(light.isNull()) << entry.id;
        ASSERT_FALSE(dark.isNull()) << entry.id;
        EXPECT_NE(light.cacheKey(), dark.cacheKey());
        EXPECT_EQ(light.availableSizes().size(), 9);
        EXPECT_EQ(light.availableSizes().last(), QSize(120, 120));
    }
    EXPECT_TRUE(library.icon(QString(), false).isNull());
    EXPECT_TRUE(library.icon(QStringLiteral("[not in the table]"), true).isNull());
}

// Drawing is put off until an icon is asked for pixels, and then only the requested size is drawn.
// Without this, opening an editor would mean drawing a large part of the 1548 pictures.
TEST(MathInsertMenusTest, MenusRenderNoPictureUntilOneIsShown)
{
    MathSnippetLibrary& library = MathSnippetLibrary::instance();
    const int before = library.renderedPictureCount();
    InsertHost host;
    EXPECT_EQ(library.renderedPictureCount(), before) << "building the menus draws nothing";

    // The 80-pixel dark picture of one entry, asked for through its action's icon.
    QAction* action = entryWithData(host.menus->mathMenu(), QStringLiteral("[arccot( x )]"));
    ASSERT_NE(action, nullptr);
    const QString name = QStringLiteral(":/res/Math/[arccot(x)] Dark (80px).png");
    {
        DarkSchemeScope dark;
        ASSERT_TRUE(host.menus->darkIcons());
        // Read again after the scheme change, so that the next comparison measures the single
        // pixmap request and nothing before it.
        const int shownBefore = library.renderedPictureCount();
        const QPixmap shown = action->icon().pixmap(QSize(80, 80), 1.0);
        EXPECT_EQ(shown.size(), QSize(80, 80));
        // At most one and not exactly one, because another test in the same process may have had
        // this picture drawn already.
        EXPECT_LE(library.renderedPictureCount(), shownBefore + 1) << "only the asked size is drawn";
        // Read before picture() and before the second pixmap request, so the final comparison
        // shows that neither of them drew the picture again.
        const int kept = library.renderedPictureCount();
        // QImage comparison treats images of different formats as unequal, and the trip through a
        // pixmap may change the format. Both sides are therefore brought to one format first.
        const QImage kept80 = library.picture(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown80 = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown80.size(), kept80.size());
        EXPECT_EQ(shown80.devicePixelRatio(), kept80.devicePixelRatio());
        EXPECT_TRUE(shown80 == kept80);
        action->icon().pixmap(QSize(80, 80), 1.0);
        EXPECT_EQ(library.renderedPictureCount(), kept) << "a drawn picture is kept";
    }
}

TEST(MathInsertMenusTest, IconsPickThePictureThatCoversTheAskedSize)
{
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    const QIcon icon = library.icon(QStringLiteral("[sqrt( x )]"), false);
    // The size in device pixels is the asked size times the ratio: 40 at 1.5 needs 60, which is
    // one of the nine pictures. A request for 16 is scaled down from a larger picture. A request
    // for 200 gets the largest one, 120, and is not scaled up.
    const struct
    {
        QSize asked;
        qreal ratio;
        QSize device;
    } rows[] = {
        {{40, 40}, 1.0, {40, 40}},
        {{40, 40}, 2.0, {80, 80}},
        {{40, 40}, 1.5, {60, 60}},
        {{16, 16}, 1.0, {16, 16}},
        {{200, 200}, 1.0, {120, 120}},
    };
    for (const auto& row : rows) {
        const QPixmap pixmap = icon.pixmap(row.asked, row.ratio);
        EXPECT_EQ(pixmap.size(), row.device) << row.asked.width() << " at " << row.ratio;
        EXPECT_GT(inkOf(pixmap.toImage()).inked, 0);
    }
}

TEST(MathInsertMenusTest, PicturesAreCentredSquaresOfInkInTheSchemesTextColour)
{
    for (const char* snippet : {"÷", "[PI]", "[sqrt( x )]", "[[[ 1,  2 ], [ 3,  4 ]]]",
                                "[2*vector(i) + 5*vector(j) + 7*vector(k)]", "[line A] || [line B]"}) {
        // Starts again for each snippet, as the amount of ink is only comparable between sizes of
        // the same drawing.
        int previousInk = 0;
        for (double factor : {1.0, 2.0, 3.0}) {
            // The factors 1, 2 and 3 give sides of 40, 80 and 120 pixels.
            const int side = snippetIconPixels(40, factor);
            const QImage light = MathSnippetLibrary::renderSnippetPicture(QString::fromUtf8(snippet), side, false);
            const QImage dark = MathSnippetLibrary::renderSnippetPicture(QString::fromUtf8(snippet), side, true);
            ASSERT_EQ(light.size(), QSize(side, side)) << snippet;
            ASSERT_EQ(dark.size(), QSize(side, side)) << snippet;
            const InkCount lightInk = inkOf(light);
            const InkCount darkInk = inkOf(dark);
            EXPECT_GT(lightInk.inked, 0) << snippet << " " << side;
            EXPECT_GT(lightInk.solid, 0) << snippet << " " << side;
            // Equality with solid means that each well-covered pixel has the expected tone. A
            // single mid-grey or coloured one would make the counts differ.
            EXPECT_EQ(lightInk.darkInk, lightInk.solid) << snippet << ": light pictures draw dark ink";
            EXPECT_EQ(darkInk.lightInk, darkInk.solid) << snippet << ": dark pictures draw light ink";
            EXPECT_EQ(darkInk.inked, lightInk.inked) << snippet << ": the same drawing in both";
            EXPECT_EQ(qAlpha(light.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(light.pixel(side - 1, side - 1)), 0);
            // Inside the pad, and centred to a pixel.
            const QRect box = lightInk.box;
            // One clear pixel is required on every side. Pixel indexes end at side - 1, so the
            // last column that may hold ink is side - 2, which is 38 for a side of 40.
            EXPECT_GE(box.left(), 1);
            EXPECT_GE(box.top(), 1);
            EXPECT_LE(box.right(), side - 2);
            EXPECT_LE(box.bottom(), side - 2);
            // Compares the left margin with the right one. With a side of 40 and ink from column 5
            // to 33 the margins are 5 and 6. A difference of 1 is allowed because an odd remainder
            // cannot be split evenly.
            EXPECT_LE(std::abs(box.left() - (side - 1 - box.right())), 1) << snippet << " " << side;
            EXPECT_LE(std::abs(box.top() - (side - 1 - box.bottom())), 1) << snippet << " " << side;
            EXPECT_GT(lightInk.inked, previousInk) << snippet << ": larger pictures carry more ink";
            previousInk = lightInk.inked;
        }
    }
}

TEST(MathInsertMenusTest, PicturesShowTheNotationReadAsMathematics)
{
    const auto picture = [](const char* text) {
        return MathSnippetLibrary::renderSnippetPicture(QString::fromUtf8(text), 80, false);
    };
    // In brackets the text is mathematics (a radical, a fraction bar); out of
    // them the same letters are plain text.
    EXPECT_NE(picture("[sqrt( x )]"), picture("sqrt( x )"));
    EXPECT_NE(picture("[eval( f/g, x )]"), picture("eval( f/g, x )"));
    EXPECT_NE(picture("[sin( x )]"), picture("[cos( x )]"));
    // The control for the inequalities above: the same text must draw the same pixels each time,
    // or a difference between two pictures would prove nothing.
    EXPECT_EQ(picture("[sin( x )]"), picture("[sin( x )]"));
    // An empty text or a side of zero gives a null image.
    EXPECT_TRUE(MathSnippetLibrary::renderSnippetPicture(QString(), 40, false).isNull());
    EXPECT_TRUE(MathSnippetLibrary::renderSnippetPicture(QStringLiteral("[PI]"), 0, false).isNull());
}

// Goes through the picture's name, built from label and snippet, and not straight to the drawing
// function. It thus also covers the way back from a file name to the snippet it stands for.
TEST(MathInsertMenusTest, EverySnippetHasALightAndADarkPictureWithInk)
{
    MathSnippetLibrary& library = MathSnippetLibrary::instance();
    for (const MathSnippet& entry : library.snippets()) {
        const QString stem = snippetIconStem(entry.label, entry.snippet);
        for (bool dark : {false, true}) {
            const QImage image =
                library.picture(QLatin1String(kSnippetPictureFolder) + snippetIconFileName(stem, 40, 1, dark));
            ASSERT_EQ(image.size(), QSize(40, 40)) << entry.id;
            // More than three solid pixels are asked for, so that a stray dot or a faint smear
            // does not pass as a picture.
            EXPECT_GT(inkOf(image).solid, 3) << entry.id << (dark ? " dark" : " light");
        }
    }
}

// ---------------------------------------------------------------------------
// Choosing the target and inserting

TEST(MathInsertMenusTest, PiGoesInAtTheQuestionCursorAndTheFocusReturns)
{
    InsertHost host;
    ASSERT_TRUE(host.activate());
    host.question->setPlainText(QStringLiteral("Find  of it"));
    QTextCursor cursor = host.question->textCursor();
    // Position 5 lies between the two spaces of "Find  of it". The four characters of "[PI]" go in
    // there, which leaves the cursor at 5 + 4 = 9.
    cursor.setPosition(5);
    host.question->setTextCursor(cursor);
    clickInto(host.question);
    // Connected after the text is set up, so only changes made by the insertion are counted.
    QSignalSpy changed(host.question, &QPlainTextEdit::textChanged);
    // This step makes the question the target, because a field is remembered when it loses the
    // focus.
    clickInto(host.math);
    EXPECT_EQ(host.menus->insertTarget(), host.question);

    QAction* pi = entryInSubmenu(host.menus->mathMenu(), QStringLiteral("Special symbols"), QStringLiteral("Pi"));
    ASSERT_NE(pi, nullptr);
    pi->trigger();
    EXPECT_EQ(host.question->toPlainText(), QStringLiteral("Find [PI] of it"));
    EXPECT_EQ(host.question->textCursor().position(), 9);
    EXPECT_TRUE(host.question->hasFocus());
    EXPECT_GE(changed.count(), 1) << "an ordinary text change, so the preview follows";
}

// Covers the three kinds of editor, with and without a selection. The expected cursor is the place
// of insertion plus the snippet's length: "[sqrt( x )]" has 11 characters and replaces a selection
// that starts at 2, so the cursor ends at 13.
TEST(MathInsertMenusTest, AChosenSnippetReplacesTheSelectionOfTheLastFieldThatLostTheFocus)
{
    const struct
    {
        const char* name;
        int field;          // 0 choice, 1 directions, 2 rich-text notes
        const char* before;
        int selectFrom;
        int selectTo;
        const char* snippet;
        const char* after;
        int cursorAfter;
        // How the focus left the field: a click on the button, or the menu
        // opened from the keyboard.
        Qt::FocusReason leaving = Qt::MouseFocusReason;
    } rows[] = {
        {"square root over a choice's selection", 0, "a bc d", 2, 4, "[sqrt( x )]", "a [sqrt( x )] d", 13},
        {"degrees into the directions", 1, "Turn 90 now", 7, 7, "°", "Turn 90° now", 8},
        {"a matrix over the directions' selection, menu from the keyboard", 1, "xyz", 0, 3,
         "[[[ 1,  2 ], [ 3,  4 ]]]", "[[[ 1,  2 ], [ 3,  4 ]]]", 24, Qt::PopupFocusReason},
        // A line edit drops its selection when a click takes the focus away:
        // the snippet goes in at the cursor, the end of the former selection.
        {"a matrix after the directions' selection, button clicked", 1, "xyz", 0, 2, "[PI]", "xy[PI]z", 6},
        {"a limit into a rich-text field", 2, "ab", 1, 1, "[lim( d, 0, d + 5 )]", "a[lim( d, 0, d + 5 )]b", 21},
        {"a pair over a choice's selection, menu from the keyboard", 0, "one two", 4, 7, "[( x, y )]",
         "one [( x, y )]", 14, Qt::PopupFocusReason},
    };
    for (const auto& row : rows) {
        // A new host for each row starts with empty fields and no target, so nothing carries over
        // from the row before.
        InsertHost host;
        ASSERT_TRUE(host.activate());
        QWidget* field = row.field == 0 ? static_cast<QWidget*>(host.choiceA)
                         : row.field == 1 ? static_cast<QWidget*>(host.directions)
                                          : static_cast<QWidget*>(host.notes);
        const QString before = QString::fromUtf8(row.before);
        if (row.field == 1) {
            host.directions->setText(before);
            // The second argument is a length and not an end position. The cursor ends up behind
            // the selection, at selectTo, and that is where the snippet goes if the selection is
            // lost.
            host.directions->setSelection(row.selectFrom, row.selectTo - row.selectFrom);
        } else {
            // A generic lambda, because the plain-text and the rich-text editor have these methods
            // without sharing a base class that declares them.
            auto select = [&](auto* edit) {
                edit->setPlainText(before);
                QTextCursor cursor = edit->textCursor();
                cursor.setPosition(row.selectFrom);
                // The first setPosition moves cursor and anchor together, the second leaves the
                // anchor behind. This selects from selectFrom to selectTo with the cursor at the
                // end.
                cursor.setPosition(row.selectTo, QTextCursor::KeepAnchor);
                edit->setTextCursor(cursor);
            };
            if (row.field == 0)
                select(host.choiceA);
            else
                select(host.notes);
        }
        // The mouse reason keeps the selection made above. A line edit that gets the focus through
        // the Tab key selects its whole text instead.
        clickInto(field);
        (row.field == 1 ? host.symbol : host.math)->setFocus(row.leaving);
        EXPECT_EQ(host.menus->insertTarget(), field) << row.name;
        QAction* action = entryWithData(host.menus->symbolMenu(), QString::fromUtf8(row.snippet));
        if (!action)
            action = entryWithData(host.menus->mathMenu(), QString::fromUtf8(row.snippet));
        ASSERT_NE(action, nullptr) << row.name;
        action->trigger();
        EXPECT_EQ(plainText(field), QString::fromUtf8(row.after)) << row.name;
        const int cursor = row.field == 1   ? host.directions->cursorPosition()
                           : row.field == 0 ? host.choiceA->textCursor().position()
                                            : host.notes->textCursor().position();
        EXPECT_EQ(cursor, row.cursorAfter) << row.name;
        EXPECT_TRUE(field->hasFocus()) << row.name;
        // Nothing else changed.
        EXPECT_TRUE(host.question->toPlainText().isEmpty()) << row.name;
        EXPECT_TRUE(host.answer->toPlainText().isEmpty()) << row.name;
    }
}

// The target changes only when a watched field loses the focus. It is null until that has happened
// once.
TEST(MathInsertMenusTest, TheTargetStaysTheLastWatchedFieldThatLostTheFocus)
{
    InsertHost host;
    ASSERT_TRUE(host.activate());
    EXPECT_EQ(host.menus->insertTarget(), nullptr);

    // A radio button clicked in between is not watched: the answer stays the target.
    clickInto(host.question);
    // The question becomes the target here, and the answer replaces it when the radio button takes
    // the focus on the next line. The radio button's own loss of focus then changes nothing.
    clickInto(host.answer);
    clickInto(host.multipleChoice);
    host.multipleChoice->click();
    clickInto(host.math);
    EXPECT_EQ(host.menus->insertTarget(), host.answer);
    QAction* inequality = entryWithData(host.menus->mathMenu(), QStringLiteral("[x >= 2]"));
    ASSERT_NE(inequality, nullptr);
    inequality->trigger();
    EXPECT_EQ(host.answer->toPlainText(), QStringLiteral("[x >= 2]"));
    EXPECT_TRUE(host.question->toPlainText().isEmpty());
    EXPECT_TRUE(host.answer->hasFocus());

    // Gaining the focus alone does not make a field the target; losing it does.
    clickInto(host.directions);
    // The insertion had given the focus back to the answer, so the answer has just lost it again
    // and is the target once more. The directions have the focus but have not yet lost it.
    EXPECT_EQ(host.menus->insertTarget(), host.answer);
    clickInto(host.symbol);
    EXPECT_EQ(host.menus->insertTarget(), host.directions);
    // The target is never reset by buttons.
    clickInto(host.math);
    clickInto(host.symbol);
    EXPECT_EQ(host.menus->insertTarget(), host.directions);
}

// Inserting has no effect when there is no target or when the target is hidden, disabled or
// read-only. The target is still remembered meanwhile and works again as soon as the obstacle is
// gone.
TEST(MathInsertMenusTest, NothingIsInsertedWithoutAUsableTarget)
{
    InsertHost host;
    ASSERT_TRUE(host.activate());
    QAction* degrees = entryWithData(host.menus->symbolMenu(), QStringLiteral("°"));
    ASSERT_NE(degrees, nullptr);
    // Reads all five fields, choiceA among them, so it must not be called after choiceA is deleted
    // below. The later checks look at single fields for that reason.
    const auto allEmpty = [&host] {
        return host.question->toPlainText().isEmpty() && host.answer->toPlainText().isEmpty()
               && host.choiceA->toPlainText().isEmpty() && host.notes->toPlainText().isEmpty()
               && host.directions->text().isEmpty();
    };

    // Before any field lost the focus.
    ASSERT_EQ(host.menus->insertTarget(), nullptr);
    degrees->trigger();
    EXPECT_TRUE(allEmpty());

    // A target that was hidden (the directions while another type's
    // question is edited), switched off or made read-only takes nothing.
    clickInto(host.directions);
    clickInto(host.symbol);
    host.directions->hide();
    degrees->trigger();
    EXPECT_TRUE(allEmpty());
    host.directions->show();
    host.directions->setEnabled(false);
    degrees->trigger();
    EXPECT_TRUE(allEmpty());
    host.directions->setEnabled(true);
    host.directions->setReadOnly(true);
    degrees->trigger();
    EXPECT_TRUE(allEmpty());
    host.directions->setReadOnly(false);
    // No field has changed focus since the directions were hidden, so this insertion shows that
    // the target outlived all three blocked states.
    degrees->trigger();
    EXPECT_EQ(host.directions->text(), QStringLiteral("°")) << "usable again";

    // A field that is gone.
    clickInto(host.choiceA);
    clickInto(host.symbol);
    delete host.choiceA;
    host.choiceA = nullptr;
    // The target becomes null when its widget is destroyed and does not fall back to the field
    // before it. The directions therefore still hold one degree sign after the next trigger.
    EXPECT_EQ(host.menus->insertTarget(), nullptr);
    degrees->trigger();
    EXPECT_EQ(host.directions->text(), QStringLiteral("°"));
    EXPECT_TRUE(host.question->toPlainText().isEmpty());

    // A field that is not watched never becomes the target.
    QLineEdit stranger(host.window.get());
    // A child added to a window that is already shown stays hidden until it is shown itself, and a
    // hidden widget cannot take the focus.
    stranger.show();
    clickInto(host.question);
    clickInto(&stranger);
    clickInto(host.symbol);
    EXPECT_EQ(host.menus->insertTarget(), host.question);
}

// ---------------------------------------------------------------------------
// Colour scheme

TEST(MathInsertMenusTest, SwitchingTheSchemeSwapsEveryPictureAndTheSameSchemeTwiceDoesNothing)
{
    // The test counts on starting from a light palette. Under a dark one the first scope would
    // change nothing and the swap would go unseen.
    ASSERT_FALSE(MGlobalObject::isDarkMode());
    InsertHost host;
    ASSERT_FALSE(host.menus->darkIcons());
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    std::vector<std::pair<QString, QAction*>> entries;
    collectEntries(host.menus->symbolMenu(), QString(), entries);
    collectEntries(host.menus->mathMenu(), QString(), entries);
    ASSERT_EQ(entries.size(), 67u);
    // Compares cache keys for all 67 entries, which tells the two sets apart without drawing any
    // picture.
    const auto expectSet = [&](bool dark) {
        for (const auto& [title, action] : entries) {
            EXPECT_EQ(action->icon().cacheKey(), library.icon(action->data().toString(), dark).cacheKey())
                << action->text().toStdString() << (dark ? " dark" : " light");
        }
    };
    {
        DarkSchemeScope dark;
        ASSERT_TRUE(MGlobalObject::isDarkMode());
        // The test makes no call to swap the icons. The change follows from the palette event that
        // the scope's constructor lets through.
        EXPECT_TRUE(host.menus->darkIcons()) << "the host's palette change swapped the set";
        expectSet(true);
        EXPECT_EQ(host.menus->iconForSnippet(QStringLiteral("[PI]")).cacheKey(),
                  library.icon(QStringLiteral("[PI]"), true).cacheKey());
        // One icon is really drawn, to show that the dark set holds light ink and not merely
        // another key.
        const QImage shown = entries.front().second->icon().pixmap(QSize(40, 40), 1.0).toImage();
        EXPECT_GT(inkOf(shown).lightInk, 0);
        EXPECT_EQ(inkOf(shown).darkInk, 0);
        // Another dark palette: nothing to swap.
        DarkSchemeScope darker(QColor(20, 20, 30));
        // Returns false when the scheme is the same as before. What counts is dark or light, not
        // the exact colour of the window.
        EXPECT_FALSE(host.menus->refreshIconScheme());
        expectSet(true);
    }
    EXPECT_FALSE(host.menus->darkIcons());
    expectSet(false);
    EXPECT_FALSE(host.menus->refreshIconScheme());

    // Menus built while the scheme is dark start with the dark set.
    DarkSchemeScope dark;
    // Built after the palette has turned dark, so no change event arrives that could swap its
    // icons. They have to be right from the first build.
    InsertHost darkHost;
    std::vector<std::pair<QString, QAction*>> darkEntries;
    collectEntries(darkHost.menus->mathMenu(), QString(), darkEntries);
    ASSERT_FALSE(darkEntries.empty());
    for (const auto& [title, action] : darkEntries) {
        EXPECT_EQ(action->icon().cacheKey(), library.icon(action->data().toString(), true).cacheKey());
    }
}

// Covers the gap between creating the menus object and building its menus. InsertHost does both in
// its constructor, so the parts are put together by hand here.
TEST(MathInsertMenusTest, ASchemeChangeBeforeTheFirstShowDecidesTheSetTheMenusStartWith)
{
    ASSERT_FALSE(MGlobalObject::isDarkMode());
    auto window = std::make_unique<QWidget>();
    auto* symbol = new QPushButton(QStringLiteral("Symbol"), window.get());
    auto* math = new QPushButton(QStringLiteral("Math"), window.get());
    auto* menus = new MathInsertMenus(window.get());
    EXPECT_FALSE(menus->darkIcons());
    DarkSchemeScope dark;
    // The window is never shown and the menus are not built yet, but the object already follows
    // the palette. The build on the next line takes its icons from that state.
    EXPECT_TRUE(menus->darkIcons());
    menus->buildInsertMenus(symbol, math);
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    for (QAction* action : menus->symbolMenu()->actions()) {
        EXPECT_EQ(action->icon().cacheKey(), library.icon(action->data().toString(), true).cacheKey());
    }
}

} // namespace insertmenustest
