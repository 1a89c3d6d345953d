#pragma once

#include "model/MQueryOptionsRecord.h"
#include "model/MRestartGenerator.h"

// The base of a newer question type over its options panel class. The
// builders read the live options (MQueryOptionsRecord): the panel's fields
// once the set has its panel, so that the samples follow the controls
// before the user accepts them, and the set's own record of the same fields
// before that. A worker's copy, made through the class record, therefore
// builds without a widget.
template <class Options>
class MModernGenerator : public MRestartGenerator
{
public:
    using Values = typename Options::Values;

    // The panel, made on first use where widgets may be made (see
    // MGenerator::optionsPanel).
    Options* options() { return static_cast<Options*>(optionsPanel()); }

protected:
    MModernGenerator() = default;

    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

    // The question-type choice of the live options, as MRestartGenerator
    // reads it from a standard panel.
    int builtAnswerFormat() const override
    {
        return m_options->m_questionType != 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse;
    }

    // The multiple-choice flag as the live question-type choice, and back.
    bool pushStandardOptions()
    {
        m_options->m_questionType = m_multipleChoice != 0 ? 1 : 0;
        return true;
    }
    bool pullStandardOptions()
    {
        m_multipleChoice = m_options->m_questionType != 0 ? 1 : 0;
        return true;
    }

    MQueryOptionsRecord<Options> m_options{*this};
};
