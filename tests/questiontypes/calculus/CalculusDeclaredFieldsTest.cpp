/*
 * Sends the options of seven calculus panels to their forms and expects them back unchanged. One
 * templated check serves the panel classes: it builds the registered set by name, looks up the
 * controls its field table names, then fills the fields, writes them to the form and reads them
 * back. The single test pairs a generator's class name with the check for its options panel. The
 * two must match, because the panel is reached by a dynamic cast.
 */
#include "model/MGenerator.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptions.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptions.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptions.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptions.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCOptions.h"
#include "support/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Every shown row of a calculus panel's table names a control of the form
// that no other row names, and the control carries the field both ways:
// neighbouring rows get different values (the lowest and the next), so
// that a row bound to a control of another kind, or of another radio
// group, comes back changed.
template <class Panel>
void expectShownRowsBound(const char* className)
{
    using Values = typename Panel::Values;
    SCOPED_TRACE(className);
    std::unique_ptr<MGenerator> set = createRegisteredSet(className);
    ASSERT_NE(set, nullptr);
    auto* panel = dynamic_cast<Panel*>(set->optionsPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(optionfields::wellFormed(Values::kFields));
    std::set<std::string> controls;
    bool named = true;
    for (const auto& field : Values::kFields) {
        if (field.shown == optionfields::Shown::Hidden)
            continue;
        const bool found = panel->record(field.control) != nullptr;
        const bool once = controls.insert(field.control).second;
        EXPECT_TRUE(found) << field.control << " is no control of the form";
        EXPECT_TRUE(once) << field.control << " shows two rows";
        named = named && found && once;
    }
    // A failed EXPECT does not end the function, so the flag does: with a control missing or used
    // twice, the round trip below would tell nothing new.
    if (!named)
        return;
    Values& values = *panel;
    for (int phase : {0, 1}) {
        // Phase 0 gives the shown rows minimum, minimum + 1, minimum and so on, and phase 1 the
        // reverse, so each shown field carries both values. Hidden rows do not advance the
        // counter, which keeps shown neighbours on different offsets.
        int row = 0;
        for (const auto& field : Values::kFields) {
            if (field.shown != optionfields::Shown::Hidden)
                field.set(values, field.minimum + (row++ + phase) % 2);
        }
        const auto written = optionfields::read(values, Values::kFields);
        panel->updateData(false);
        // Once the form has its copy, the fields take the other of the two values. Without this, a
        // panel that read nothing back would still match.
        row = 0;
        for (const auto& field : Values::kFields) {
            if (field.shown != optionfields::Shown::Hidden)
                field.set(values, field.minimum + (row++ + phase + 1) % 2);
        }
        panel->updateData(true);
        EXPECT_EQ(optionfields::read(values, Values::kFields), written) << "phase " << phase;
    }
}

} // namespace

TEST(CalculusDeclaredFieldsTest, EveryShownRowTravelsThroughItsOwnControl)
{
    struct Row
    {
        const char* className;
        void (*check)(const char*);
    };
    const Row rows[] = {
        {"MDifferentiationDefinitionZPCGenerator", &expectShownRowsBound<MDifferentiationDefinitionZPCOptions>},
        {"MDiffAppMotionLineZPCGenerator", &expectShownRowsBound<MDiffAppMotionLineZPCOptions>},
        {"MIntegrationAreaByLimitsZPCGenerator", &expectShownRowsBound<MIntegrationAreaByLimitsZPCOptions>},
        {"MIntegrationRiemannZPCGenerator", &expectShownRowsBound<MIntegrationRiemannZPCOptions>},
        {"MIntegrationIndefiniteZPCGenerator", &expectShownRowsBound<MIntegrationIndefiniteZPCOptions>},
        {"MDifferentiationPowerRuleZPCGenerator", &expectShownRowsBound<MDifferentiationPowerRuleZPCOptions>},
        {"MDifferentiationInstROCZPCGenerator", &expectShownRowsBound<MDifferentiationInstROCZPCOptions>},
    };
    // An ASSERT inside a check returns from that check alone, so the later panels are still tried.
    for (const Row& row : rows)
        row.check(row.className);
}
