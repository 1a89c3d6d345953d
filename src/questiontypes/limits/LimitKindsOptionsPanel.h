#pragma once

#include "core/CString.h"
#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitKindsPanel.h"
#include "questiontypes/limits/LimitOptionsPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <cstddef>
#include <span>

namespace limitkindspanel {

// What one type's panel of function kinds holds beside its layout: the
// fields of its kind boxes (in the order of the layout's kindBoxes), the
// order in which they are exchanged (empty: the same order), the box
// checked when none is left, and what the presets set.
template <class Values>
struct Rules
{
    std::span<int Values::* const> kindMembers;
    std::span<const std::size_t> exchangeOrder;
    const char* fallbackBox;
    // Three rows (easy, medium, hard) of kindMembers.size() values each.
    std::span<const int> presetKinds;
    // Fields without a control that every preset clears.
    std::span<int Values::* const> presetCleared;
};

} // namespace limitkindspanel

// The panel of the limit types that choose among kinds of functions (by
// direct evaluation, at holes): the exchange, the rule that a kind is
// always checked and that the function's graph needs the blank plane, the
// presets and the form, all from Panel's kLayout and kRules. Panel builds
// its form with buildPanel() in its constructor.
template <class Panel, class FieldValues>
class LimitKindsOptionsPanel : public LimitOptionsPanel<Panel, FieldValues>
{
public:
    using Values = FieldValues;

    void exchangeData(MDataExchange& dx) override
    {
        this->MQueryOptions::exchangeData(dx);
        exchangeTextInt(dx, this->record("quantity"), this->m_quantity);
        exchangeRadioIndex(dx, this->record("freeResponse"), this->m_bMultipleChoice);
        exchangeCheckInt(dx, this->record(limitkindspanel::kBlankGraphBox), this->m_bBlankGraph);
        exchangeCheckInt(dx, this->record(Panel::kLayout.functionBox), this->m_bFunctionGraph);
        const auto& rules = Panel::kRules;
        const auto exchangeKind = [&](std::size_t i) {
            exchangeCheckInt(dx, this->record(Panel::kLayout.kindBoxes[i].name), this->*rules.kindMembers[i]);
        };
        if (rules.exchangeOrder.empty()) {
            for (std::size_t i = 0; i < rules.kindMembers.size(); ++i)
                exchangeKind(i);
        } else {
            for (std::size_t i : rules.exchangeOrder)
                exchangeKind(i);
        }
    }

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

private:
    static void buildOvForm(OvForm& form) { limitkindspanel::buildOvForm(form, Panel::kLayout); }

    void applyPreset(std::size_t preset) override
    {
        const auto& rules = Panel::kRules;
        this->m_strCoefficientLimit = CString("5");
        this->m_bHalfPoints = 0;
        for (int Values::*member : rules.presetCleared)
            this->*member = 0;
        const std::size_t count = rules.kindMembers.size();
        for (std::size_t i = 0; i < count; ++i)
            this->*rules.kindMembers[i] = rules.presetKinds[preset * count + i];
    }
};
