#pragma once

#include "core/CString.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/DiscontinuityLimitPanel.h"
#include "questiontypes/limits/LimitOptionsPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <array>
#include <cstddef>
#include <span>

namespace discontinuitylimitpanel {

// A function box and its field.
template <class Values>
struct BoxField
{
    const char* name;
    int Values::*member;
};

// What the presets set in one field: the easy, medium and hard values.
template <class Values>
struct PresetRow
{
    int Values::*member;
    std::array<int, 3> values;
};

// What one type's panel holds beside its layout.
template <class Values>
struct Rules
{
    // The field of the second radio group (jumps or kinks; distractors).
    int Values::*second;
    // The function boxes; one is always checked (fallbackBox when none is
    // left).
    std::span<const BoxField<Values>> boxes;
    const char* fallbackBox;
    // Boxes unchecked and disabled while the second group holds
    // disablingValue (kinds that cannot have what it asks for).
    std::span<const BoxField<Values>> disabledBoxes;
    int disablingValue;
    // Every preset also sets the bound text to the record's default and
    // clears the half points.
    std::span<const PresetRow<Values>> presets;
    // The translation context of the bound text a new panel shows.
    const char* boundContext;
};

} // namespace discontinuitylimitpanel

// The panel of the two discontinuity limit types (jumps and kinks, vertical
// asymptotes): the rules of the function boxes and of the function's
// graph, the presets and the form, all from Panel's kLayout and kRules
// (the exchange is the record's table's). Panel builds its form with buildPanel() in its constructor.
template <class Panel, class FieldValues>
class DiscontinuityLimitOptionsPanel : public LimitOptionsPanel<Panel, FieldValues>
{
public:
    using Values = FieldValues;

    void optionsChanged() override
    {
        const auto& rules = Panel::kRules;
        this->updateData(true);
        if (!rules.disabledBoxes.empty()) {
            const bool disabled = this->*rules.second == rules.disablingValue;
            for (const discontinuitylimitpanel::BoxField<Values>& box : rules.disabledBoxes) {
                OvWidget* control = this->record(box.name);
                if (disabled)
                    control->setChecked(false);
                control->setEnabled(!disabled);
            }
            this->updateData(true);
        }
        bool anyBox = false;
        for (const discontinuitylimitpanel::BoxField<Values>& box : rules.boxes)
            anyBox = anyBox || this->*box.member != 0;
        if (!anyBox)
            this->record(rules.fallbackBox)->setChecked(true);
        limitrecords::applyFunctionGraphRule(this->record("IDC_CHECK_FUNCTION"), this->m_bBlankGraph);
        this->updateData(true);
        this->updateExamples();
    }

    static void setupUi(QWidget* panel) { discontinuitylimitpanel::setupUi(panel, Panel::kLayout); }
    static void retranslateUi(QWidget* panel) { discontinuitylimitpanel::retranslateUi(panel, Panel::kLayout); }

protected:
    explicit DiscontinuityLimitOptionsPanel(QWidget* parent)
        : LimitOptionsPanel<Panel, FieldValues>(parent)
    {
    }

    // The bound, the form records and the frame's widgets, for the panel's
    // own constructor.
    void buildPanel() { this->buildForm(Panel::kRules.boundContext, &buildOvForm); }

public:
    // What the preset of `level` (0 easy, 1 medium, 2 hard) sets: the
    // fields of its rows; the graph boxes stay.
    static void applyPreset(Panel& panel, int level)
    {
        Values& values = panel;
        DiscontinuityLimitOptionsPanel::resetBoundAndHalfPoints(values);
        for (const discontinuitylimitpanel::PresetRow<Values>& row : Panel::kRules.presets)
            values.*row.member = row.values[std::size_t(level)];
    }

private:
    static void buildOvForm(OvForm& form) { discontinuitylimitpanel::buildOvForm(form, Panel::kLayout); }
};
