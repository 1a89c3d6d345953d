#pragma once

#include "questiontypes/OptionFields.h"

#include <vector>

// What the chapter's panels do alike when a rule on their fields (keep a
// degree, keep a part asked) changes flags: the boxes of those flags show
// what the rule left, found by the table of fields.
namespace polynomialpanelrules {

template <class Fields, class Panel>
void showChangedFlags(Panel& panel, const std::vector<bool Fields::*>& changed)
{
    const Fields& fields = panel;
    for (bool Fields::*flag : changed)
        panel.record(optionfields::controlOfFlag(Fields::kFields, flag))->setChecked(fields.*flag);
}

} // namespace polynomialpanelrules
