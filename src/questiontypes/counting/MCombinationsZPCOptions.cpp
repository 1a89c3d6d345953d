#include "questiontypes/counting/MCombinationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace combinationspanel {

using Panel = MCombinationsZPCOptions;

const countingtwins::PanelTexts kTexts{"MCombinationsZPCOptions", "Combinations", "List all combinations",
                                       "Calculate number of combinations", false};

// Every option a preset sets: all of them but the answer format.
struct Preset
{
    int kind;
    int sizeIndex;
    int andExpressions;
    void applyRest(Panel& panel) const
    {
        panel.sizeIndex = sizeIndex;
        panel.andExpressions = andExpressions;
    }
};
constexpr Preset kEasy{countingtwins::Listing, 1, 0};
constexpr Preset kMedium{countingtwins::Counting, 6, 0};
constexpr Preset kHard{countingtwins::Counting, 9, 1};

const MFormHooksSetter kHooksSetter(kTexts.context, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace combinationspanel

namespace combpanel = combinationspanel;

using optionfields::Shown;
constexpr optionfields::Table<MCombinationsZPCOptionValues, MCombinationsZPCOptionValues::kOptionCount>
    MCombinationsZPCOptionValues::kFields = {{
        {&MCombinationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::sizeIndex, 0, countingtwins::kSliderMaximum, "numRange", Shown::Slider},
        {&MCombinationsZPCOptionValues::complexity, 0, kKindCount - 1, "listAll", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::andExpressions, 0, 1, "andExpressions", Shown::CheckInt},
    }};
static_assert(optionfields::wellFormed(MCombinationsZPCOptionValues::kFields));

MCombinationsZPCOptions::MCombinationsZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

MCombinationsZPCOptions::~MCombinationsZPCOptions() = default;

void MCombinationsZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, combpanel::kTexts.context, combpanel::kTexts.title);
    countingtwins::buildOvOptions(form, frame.left, combpanel::kTexts);
    panelframe::buildOvRightPane(frame);
}

void MCombinationsZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, combpanel::kTexts.context, QSize(859, 467));
    countingtwins::setupOptions(panel, frame.left, combpanel::kTexts);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MCombinationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, combpanel::kTexts.context, combpanel::kTexts.title);
    countingtwins::retranslateOptions(panel, combpanel::kTexts);
}

void MCombinationsZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    optionfields::exchange(dx, *this);
}

void MCombinationsZPCOptions::rescaleSlider()
{
    countingtwins::rescaleSlider(*this);
}

void MCombinationsZPCOptions::fitSliderToKind()
{
    countingtwins::fitSliderToKind(*this);
}

void MCombinationsZPCOptions::optionsChanged()
{
    updateData(true);
    countingtwins::updateTwinControls<MCombinationsZPCOptions, MCombinationsZPCGenerator>(*this);
    updateExamples();
}

void MCombinationsZPCOptions::setEasyOptions()
{
    countingtwins::applyTwinPreset(*this, combpanel::kEasy);
}

void MCombinationsZPCOptions::setMediumOptions()
{
    countingtwins::applyTwinPreset(*this, combpanel::kMedium);
}

void MCombinationsZPCOptions::setHardOptions()
{
    countingtwins::applyTwinPreset(*this, combpanel::kHard);
}
