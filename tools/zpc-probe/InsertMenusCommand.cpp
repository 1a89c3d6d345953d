// The Symbol and Math insert menus of the custom-question editor, opened and
// grabbed as they show, in the light scheme and then in a dark one.

#include "ProbeCommands.h"

#include "custom/MathInsertMenus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// The palette of a dark desktop: a dark palette is what a dark scheme
// looks like to the program on this platform.
QPalette darkDesktopPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(0, 120, 215));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    // setColor without a group sets the role for all groups, so the grey for disabled text must
    // come after the general colours or it would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    return dark;
}

// A menu opened, with one of its submenus opened beside it when given,
// grabbed side by side as the user sees them.
QImage grabOpened(QMenu* menu, QMenu* submenu)
{
    // popup returns at once, unlike exec, so the events are processed here to let the menu appear
    // before it is grabbed.
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    QImage menuImage = menu->grab().toImage();
    QImage subImage;
    if (submenu) {
        QAction* opener = submenu->menuAction();
        // Marks the opener's row as the active one, so the picture shows it highlighted beside its
        // open submenu.
        menu->setActiveAction(opener);
        // popup takes screen coordinates. The menu was asked for at (0, 0), so its width and the
        // top of the opener's row serve directly as the submenu's position.
        submenu->popup(QPoint(menu->width(), menu->actionGeometry(opener).top()));
        QCoreApplication::processEvents();
        subImage = submenu->grab().toImage();
        submenu->hide();
    }
    menu->hide();
    QCoreApplication::processEvents();
    // Also covers the call without a submenu, so the pointer is not used below when it is null.
    if (subImage.isNull())
        return menuImage;
    const int top = menu->actionGeometry(submenu->menuAction()).top();
    // Wide enough for both and tall enough for a submenu that hangs below the menu. A 200x300 menu
    // with a 150x250 submenu at top 120 gives 350x370.
    QImage both(menuImage.width() + subImage.width(), std::max(menuImage.height(), top + subImage.height()),
                QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the two grabs leave corners uncovered.
    both.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&both);
    painter.drawImage(0, 0, menuImage);
    painter.drawImage(menuImage.width(), top, subImage);
    return both;
}

bool saveGrab(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (image.isNull()) {
        std::fprintf(stderr, "zpc-probe: could not write '%s': nothing was grabbed\n", path.toUtf8().constData());
        return false;
    }
    if (!writeProbePng(image, path))
        return false;
    std::printf("%s %dx%d\n", name.toUtf8().constData(), image.width(), image.height());
    return true;
}

// Returns the first submenu whose title matches exactly, or null.
QMenu* submenuTitled(QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        QMenu* submenu = QMenu::menuInAction(action);
        if (submenu && submenu->title() == title)
            return submenu;
    }
    return nullptr;
}

} // namespace

int runInsertMenus(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("insert-menus takes FOLDER"));
    const QDir folder(args.first());
    if (!folder.exists())
        return probeBadArgument(QStringLiteral("'%1' is not a folder").arg(args.first()));

    // The layout and the buttons are children of this widget and are deleted with it.
    auto host = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(host.get());
    auto* symbol = new QPushButton(QStringLiteral("Symbol"), host.get());
    auto* math = new QPushButton(QStringLiteral("Math"), host.get());
    row->addWidget(symbol);
    row->addWidget(math);
    auto* menus = new MathInsertMenus(host.get());
    menus->buildInsertMenus(symbol, math);
    host->show();
    QCoreApplication::processEvents();

    // Kept for the light pass and for restoring the application's palette at the end.
    const QPalette light = QApplication::palette();
    // Every submenu, each opened beside the Math menu.
    QStringList opened;
    // Titles are kept, not pointers: each submenu is looked up again in each scheme, so none is
    // held across a palette change.
    for (QAction* action : menus->mathMenu()->actions()) {
        if (QMenu* submenu = QMenu::menuInAction(action))
            opened.append(submenu->title());
    }
    bool ok = true;
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkDesktopPalette() : light);
        // Lets widgets react to the new palette before darkIcons is read and the menus are
        // grabbed.
        QCoreApplication::processEvents();
        const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        std::printf("scheme %s: dark pictures %s\n", scheme.toUtf8().constData(), menus->darkIcons() ? "yes" : "no");
        // &= always evaluates its right side, so a failed picture does not stop the later ones
        // from being written.
        ok &= saveGrab(grabOpened(menus->symbolMenu(), nullptr), folder, QStringLiteral("symbol-%1.png").arg(scheme));
        for (const QString& title : opened) {
            QMenu* submenu = submenuTitled(menus->mathMenu(), title);
            if (!submenu)
                continue;
            QString stem = title.toLower();
            // A double ampersand is how Qt writes a literal one in a menu title. It must be
            // replaced before the single blanks: "Sets && Logic" becomes "sets-logic", whereas the
            // other order would leave "sets-&&-logic".
            stem.replace(QLatin1String(" && "), QLatin1String("-"));
            stem.replace(QLatin1Char(' '), QLatin1Char('-'));
            ok &= saveGrab(grabOpened(menus->mathMenu(), submenu), folder,
                           QStringLiteral("math-%1-%2.png").arg(stem, scheme));
        }
    }
    QApplication::setPalette(light);
    return ok ? ProbeOk : ProbeFailed;
}
