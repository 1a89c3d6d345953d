#pragma once

#include "model/MQueryOptions.h"

class QRadioButton;

// The options panel of the newer question types: the base also exchanges
// the number of questions and the question-type choice, which the set's
// builders read to give new questions their answer format.
class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    int m_questionType = 0; // 0 free response, 1 multiple choice

protected:
    QRadioButton* m_freeResponseButton = nullptr;
};
