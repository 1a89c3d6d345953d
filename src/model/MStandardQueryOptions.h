#pragma once

#include "model/MQueryOptions.h"

class QRadioButton;

// The question-type choice of the newer types' options, as a plain record.
// A type's own record derives from it virtually, as the panel does, so that
// a panel of a type holds one choice.
struct MStandardOptionValues
{
    int m_questionType = 0; // 0 free response, 1 multiple choice
};

// The options panel of the newer question types: the base also exchanges
// the number of questions and the question-type choice, which the set's
// builders read to give new questions their answer format.
class MStandardQueryOptions : public MQueryOptions, public virtual MStandardOptionValues
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    QRadioButton* m_freeResponseButton = nullptr;
};
