#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

// What every options panel over a declared table of fields has alike,
// whatever its family: the live values (Values: the fields, whose kFields
// table names the controls they are exchanged with, and, on the standard
// frame, the question-type choice), the form, the exchange of the quantity
// and of every shown field, the three presets and what a changed control
// does by default (new samples).
//
// Frame is MQueryOptions, whose records hold the quantity and whose fields
// hold the answer format, or MStandardQueryOptions, whose own controls hold
// both.
//
// Panel, the panel class, gives its presets in one of two forms:
// `static const std::array<Fields, 3> kPresets` (easy, medium, hard), each
// setting every declared field but the answer format; or `static void applyPreset(Panel&, int level)`
// (0 easy, 1 medium, 2 hard) where a preset keeps some fields. Panel also
// gives the form's static setupUi and retranslateUi, and hides
// optionsChanged where a changed control does more than refresh.
template <class Panel, class ValuesT, class Frame = MQueryOptions>
class DeclaredFieldsPanel : public Frame, public ValuesT, public panelframe::FormPanel<Panel>
{
    static_assert(std::is_same_v<Frame, MQueryOptions> || std::is_same_v<Frame, MStandardQueryOptions>);

public:
    using Values = ValuesT;
    // The record that holds the kFields table (Values itself, or the fields
    // a standard panel's values derive from).
    using Fields = optionfields::TableValues<decltype(ValuesT::kFields)>;

    void exchangeData(MDataExchange& dx) override
    {
        if constexpr (std::is_same_v<Frame, MStandardQueryOptions>) {
            MStandardQueryOptions::exchangeData(dx);
        } else {
            MQueryOptions::exchangeData(dx);
            exchangeTextInt(dx, this->record("quantity"), this->m_quantity);
        }
        optionfields::exchange<Panel, Fields>(dx, panel());
    }

    void setEasyOptions() override { applyPreset(0); }
    void setMediumOptions() override { applyPreset(1); }
    void setHardOptions() override { applyPreset(2); }

protected:
    explicit DeclaredFieldsPanel(QWidget* parent)
        : Frame(parent)
    {
    }

private:
    Panel& panel() { return static_cast<Panel&>(*this); }

    void applyPreset(int level)
    {
        if constexpr (requires { { Panel::kPresets[0] } -> std::convertible_to<const Fields&>; })
            optionfields::copyPreset<Fields>(panel(), Panel::kPresets[std::size_t(level)]);
        else {
            // A panel without presets of either form would have buttons that
            // do nothing, so it does not build (the function must be public).
            static_assert(requires(Panel& p) { Panel::applyPreset(p, level); },
                          "a declared panel gives kPresets or a public static applyPreset");
            Panel::applyPreset(panel(), level);
        }
    }
};
