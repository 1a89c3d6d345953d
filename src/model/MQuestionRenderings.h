#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>
#include <optional>

class MExpQuestion;
class MQuestion;

// The developer's window of a question's four renderings: free response
// and multiple choice, each with the answer hidden and revealed, side by
// side in a grid, so that all four forms of one question are compared at a
// glance. For a concrete question the window also lists the features it
// uses (figures, flags, a special answer), which are what make the forms
// differ.
//
// Grid cells: row 0 the column headings over columns 2 and 4; rows 2 and 4
// the format's name in column 0 and its two images; lines in rows 1 and 3
// and in columns 1 and 3. With the feature list: another line in row 5
// and one feature per row from row 6.
class MQuestionRenderingsDlg : public QDialog
{
    Q_OBJECT

public:
    // In the order of the grid: free response hidden, free response
    // revealed, multiple choice hidden, multiple choice revealed.
    enum Form { FreeHidden, FreeRevealed, ChoiceHidden, ChoiceRevealed, FormCount };
    using Renderings = std::array<QImage, FormCount>;

    // The grid rows and columns named above.
    static constexpr int kHeadingRow = 0;
    static constexpr int kFreeResponseRow = 2;
    static constexpr int kMultipleChoiceRow = 4;
    static constexpr int kFeaturesLineRow = 5;
    static constexpr int kFirstFeatureRow = 6;
    static constexpr int kNameColumn = 0;
    static constexpr int kHiddenColumn = 2;
    static constexpr int kRevealedColumn = 4;

    // Without `features` the window shows the renderings alone.
    MQuestionRenderingsDlg(const Renderings& renderings, const std::optional<QStringList>& features,
                           QWidget* parent = nullptr);
    ~MQuestionRenderingsDlg() override;

    // The four forms of a copy of the question, each drawn at 100 % into a
    // transparent image trimmed to the drawing; the question itself is left
    // as it was. A form that cannot be drawn is a null image.
    static Renderings renderForms(const MQuestion& question);
    // One line per feature the question uses, or the one line that says it
    // uses none.
    static QStringList featuresInUse(const MExpQuestion& question);
};
