#pragma once

#include "core/CString.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitKindsPanel.h"
#include "questiontypes/limits/LimitOptionsPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <cstddef>
#include <span>

namespace limitkindspanel {

// What one type's panel of function kinds holds beside its layout: the
// fields of its kind boxes (in the order of the layout's kindBoxes), the box
// checked when none is left, and what the presets set.
template <class Values>
struct Rules
{
    std::span<int Values::* const> kindMembers;
    const char* fallbackBox;
    // Three rows (easy, medium, hard) of kindMembers.size() values each.
    std::span<const int> presetKinds;
    // Fields without a control that every preset clears.
    std::span<int Values::* const> presetCleared;
};

} // namespace limitkindspanel

// The panel of the limit types that choose among kinds of functions (by
// direct evaluation, at holes): the rule that a kind is always checked and
// that the function's graph needs the blank plane, the presets and the
// form, all from Panel's kLayout and kRules (the exchange is the record's
// table's). Panel builds
// its form with buildPanel() in its constructor.
template <class Panel, class FieldValues>
class LimitKindsOptionsPanel : public LimitOptionsPanel<Panel, FieldValues>
{
public:
    using Values = FieldValues;

    void optionsChanged() override
    {
        this->updateData(true);
        bool anyKind = false;
        for (int Values::*member : Panel::kRules.kindMembers)
            anyKind = anyKind || this->*member != 0;
        if (!anyKind)
            this->record(Panel::kRules.fallbackBox)->setChecked(true);
        limitrecords::applyFunctionGraphRule(this->record(Panel::kLayout.functionBox), this->m_bBlankGraph);
        this->updateData(true);
        this->updateExamples();
    }

    static void setupUi(QWidget* panel) { limitkindspanel::setupUi(panel, Panel::kLayout); }
    static void retranslateUi(QWidget* panel) { limitkindspanel::retranslateUi(panel, Panel::kLayout); }

protected:
    explicit LimitKindsOptionsPanel(QWidget* parent)
        : LimitOptionsPanel<Panel, FieldValues>(parent)
    {
    }

    // The bound, the form records and the frame's widgets, for the panel's
    // own constructor.
    void buildPanel() { this->buildForm(Panel::kLayout.context, &buildOvForm); }

public:
    // What the preset of `level` (0 easy, 1 medium, 2 hard) sets: the
    // kinds of the preset's row; the graph boxes stay.
    static void applyPreset(Panel& panel, int level)
    {
        const auto& rules = Panel::kRules;
        Values& values = panel;
        LimitKindsOptionsPanel::resetBoundAndHalfPoints(values);
        for (int Values::*member : rules.presetCleared)
            values.*member = 0;
        const std::size_t count = rules.kindMembers.size();
        for (std::size_t i = 0; i < count; ++i)
            values.*rules.kindMembers[i] = rules.presetKinds[std::size_t(level) * count + i];
    }

private:
    static void buildOvForm(OvForm& form) { limitkindspanel::buildOvForm(form, Panel::kLayout); }
};
