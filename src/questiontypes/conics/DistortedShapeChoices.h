#pragma once

#include "math/display/MMathList.h"
#include "questiontypes/conics/ConicQuestionSupport.h"

#include <vector>

namespace conicquestions {

// A wrong choice of a properties question made from a distorted copy of
// the question's shape: `distorted` distorts the copy and says whether it
// is still a shape of the kind; with sketches the copy must fit the window
// and be no shape the question shows already (it is refused before its
// graph is drawn). `answer` writes the choice. False after `tries` copies
// were refused.
template <class Shape, class Distorted, class Answer>
bool distortedShapeChoice(const Shape& shape, int tries, bool sketches, int window, ShownShapes& shown,
                          bool (*shapeOf)(const Shape&, std::vector<double>&), Distorted distorted, Answer answer,
                          MMathList& choice)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        Shape wrong(shape);
        if (!distorted(wrong))
            continue;
        if (sketches && (!wrong.fitsInRange(window) || !shown.addShapeOf(wrong, shapeOf)))
            continue;
        choice = answer(wrong);
        return true;
    }
    return false;
}

} // namespace conicquestions
