#pragma once

#include "model/MRestartGenerator.h"

// The base of a newer question type over its options panel class. The
// generator owns one panel of its own (every worker clone too, since clones
// are made through the class record), and its builders read the options
// from that panel, so that the samples follow the controls before the user
// accepts them.
//
// The panel is a widget: it goes through Qt's deferred deletion, since a set
// may be destroyed while its panel is still handling an event.
template <class Options>
class MModernGenerator : public MRestartGenerator
{
public:
    ~MModernGenerator() override
    {
        if (m_options) {
            m_options->setGenerator(nullptr);
            m_options->deleteLater();
        }
    }

    Options* options() const { return m_options; }

protected:
    MModernGenerator()
        : m_options(new Options(nullptr))
    {
        m_options->setGenerator(this);
        setOptionsPanel(m_options);
    }

    // The multiple-choice flag as the panel's question-format choice, and
    // back; false without a panel.
    bool pushStandardOptions()
    {
        if (!m_options)
            return false;
        m_options->m_questionType = m_multipleChoice != 0 ? 1 : 0;
        return true;
    }
    bool pullStandardOptions()
    {
        if (!m_options)
            return false;
        m_multipleChoice = m_options->m_questionType != 0 ? 1 : 0;
        return true;
    }

    Options* m_options = nullptr;
};
