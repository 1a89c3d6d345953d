#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/probability/EventRuleQuestions.h"

#include <QMetaObject>
#include <QSize>

#include <array>
#include <cstddef>

namespace eventquestions {

// The saved fields of either type: the shared ones, then its four flags,
// shown by the rule boxes and then the further boxes of its texts, in
// their order.
template <class Values>
constexpr optionfields::Table<Values, kOptionCount> fieldTable(const PanelTexts& texts,
                                                               const std::array<int Values::*, 4>& flags)
{
    using optionfields::Shown;
    const auto box = [&texts](std::size_t i) {
        return i < texts.rules.size() ? texts.rules[i].name : texts.extras[i - texts.rules.size()].name;
    };
    return {{
        {&Values::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&Values::m_bDecimals, 0, 1, "radioButtonFormatFractions", Shown::RadioIndex},
        {&Values::m_bSymbols, 0, 1, "radioButtonNotationWords", Shown::RadioIndex},
        {&Values::m_nComplexity, 0, kComplexityCount - 1, texts.complexity[0].name, Shown::RadioIndex},
        {flags[0], 0, 1, box(0), Shown::CheckInt},
        {flags[1], 0, 1, box(1), Shown::CheckInt},
        {flags[2], 0, 1, box(2), Shown::CheckInt},
        {flags[3], 0, 1, box(3), Shown::CheckInt},
    }};
}

} // namespace eventquestions

// The panel the two types about two events share (numbers, notation, a box
// of rules, a box of further rules, the complexity), over the type's
// declared fields: its exchange follows the table, its presets are rows of
// field values and its rule boxes are kept by eventquestions::applyRuleBoxes.
//
// Panel, the type's own panel class, gives kTexts (its texts and the object
// names of its own boxes) and kPresetRows (the fields a preset sets; the
// others keep their values), and builds its form with buildPanel() in its
// constructor.
template <class Panel, class FieldValues>
class EventRulePanel : public DeclaredFieldsPanel<Panel, FieldValues>
{
public:
    using Values = FieldValues;

    // What the presets set in one field: the easy, medium and hard values.
    struct PresetRow
    {
        int Values::*member;
        std::array<int, 3> values;
    };

    // Preset 0 easy to 2 hard: each row's field takes its value.
    static void applyPreset(Panel& panel, int level)
    {
        for (const PresetRow& row : Panel::kPresetRows)
            panel.*row.member = row.values[std::size_t(level)];
    }

    void optionsChanged() override
    {
        this->updateData(true);
        eventquestions::applyRuleBoxes(*this, Panel::kTexts.rules);
        this->updateData(true);
        this->updateExamples();
    }

    static void setupUi(QWidget* panel)
    {
        const panelframe::Panes frame = panelframe::setupFrame(panel, Panel::kTexts.context, QSize(900, 520));
        eventquestions::setupOptions(panel, frame.left, Panel::kTexts);
        panelframe::setupRightPane(panel, frame, QSize(420, 0));
        retranslateUi(panel);
        QMetaObject::connectSlotsByName(panel);
    }

    static void retranslateUi(QWidget* panel)
    {
        panelframe::retranslateFrame(panel, Panel::kTexts.context, Panel::kTexts.title);
        eventquestions::retranslateOptions(panel, Panel::kTexts);
    }

protected:
    explicit EventRulePanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, FieldValues>(parent)
    {
    }

    // The form records and the frame's widgets, for the panel's own
    // constructor.
    void buildPanel()
    {
        this->makeForm(this, &buildOvForm);
        this->setupStandardWidgets();
    }

private:
    static void buildOvForm(OvForm& form)
    {
        const panelframe::OvPanes frame = panelframe::buildOvFrame(form, Panel::kTexts.context, Panel::kTexts.title);
        eventquestions::buildOvOptions(form, frame.left, Panel::kTexts);
        panelframe::buildOvRightPane(frame);
    }
};
