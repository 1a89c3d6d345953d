#pragma once

#include "model/PageLayoutTestSupport.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QColor>
#include <QImage>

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

} // namespace viewtest
