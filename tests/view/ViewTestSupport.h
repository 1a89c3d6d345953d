#pragma once

#include "model/PageLayoutTestSupport.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QTimer>

#include <memory>
#include <vector>

namespace viewtest {

// A document of test sets on portrait Letter, numbered and laid out.
inline std::unique_ptr<MDocument> letterDocument(const std::vector<int>& sizes = {})
{
    auto document = pagetest::documentOfSets(sizes);
    document->setPageSizeCode(MDocument::kPageCodeLetter);
    document->setOrientation(MDocument::kPortrait);
    document->markChanged(false);
    return document;
}

// The fewest questions in one set that fill `pages` screen pages (the
// answer key included), searched upwards from `from`.
inline int questionsForPages(int pages, int from = 1)
{
    for (int n = from; n < 400; ++n) {
        auto document = letterDocument({n});
        if (int(std::ceil(document->measureLength(true, false))) == pages)
            return n;
    }
    return -1;
}

// A view showing `document`, declared after the document so that it goes
// first.
inline std::unique_ptr<MScreenAssignment> viewOf(MDocument* document)
{
    auto view = std::make_unique<MScreenAssignment>();
    view->setDocument(document);
    return view;
}

inline bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80 && qAlpha(pixel) > 200;
}

inline int countPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u) && qAlpha(image.pixel(x, y)) == 255;
    return count;
}

// Closes every popup menu that opens while it lives, as a user pressing
// Escape would, and records its entries ("-" for a separator) and which
// of them were enabled.
class MenuCloser
{
public:
    struct Entry
    {
        QString text;
        bool enabled;
    };

    MenuCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            std::vector<Entry> entries;
            for (const QAction* action : menu->actions())
                entries.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
            m_menus.push_back(entries);
            menu->close();
        });
        m_timer.start(10);
    }

    const std::vector<std::vector<Entry>>& menus() const { return m_menus; }

private:
    QTimer m_timer;
    std::vector<std::vector<Entry>> m_menus;
};

} // namespace viewtest
