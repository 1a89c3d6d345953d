#include "questiontypes/counting/MPermutationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace permutationspanel {

using Panel = MPermutationsZPCOptions;

const countingtwins::PanelTexts kTexts{"MPermutationsZPCOptions", "Permutations", "List all permutations",
                                       "Calculate number of permutations", true};

// Every option a preset sets: all of them but the answer format.
struct Preset
{
    int kind;
    int sizeIndex;
    int lettersRepeat;
    int andExpressions;
    void applyRest(Panel& panel) const
    {
        panel.sizeIndex = sizeIndex;
        panel.lettersRepeat = lettersRepeat;
        panel.andExpressions = andExpressions;
    }
};
constexpr Preset kEasy{countingtwins::Listing, 0, Panel::RepeatNever, 0};
constexpr Preset kMedium{countingtwins::Counting, 6, Panel::RepeatSometimes, 1};
constexpr Preset kHard{countingtwins::Words, 9, Panel::RepeatAlways, 1};

const MFormHooksSetter kHooksSetter(kTexts.context, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace permutationspanel

namespace permpanel = permutationspanel;

using optionfields::Shown;
constexpr optionfields::Table<MPermutationsZPCOptionValues, MPermutationsZPCOptionValues::kOptionCount>
    MPermutationsZPCOptionValues::kFields = {{
        {&MPermutationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MPermutationsZPCOptionValues::sizeIndex, 0, countingtwins::kSliderMaximum, "numRange", Shown::Slider},
        {&MPermutationsZPCOptionValues::complexity, 0, kKindCount - 1, "listAll", Shown::RadioIndex},
        {&MPermutationsZPCOptionValues::andExpressions, 0, 1, "andExpressions", Shown::CheckInt},
        {&MPermutationsZPCOptionValues::lettersRepeat, 0, kRepeatModeCount - 1, "never", Shown::RadioIndex},
    }};
static_assert(optionfields::wellFormed(MPermutationsZPCOptionValues::kFields));

MPermutationsZPCOptions::MPermutationsZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

MPermutationsZPCOptions::~MPermutationsZPCOptions() = default;

void MPermutationsZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, permpanel::kTexts.context, permpanel::kTexts.title);
    form.m_objectName = QLatin1String(permpanel::kTexts.context);
    countingtwins::buildOvOptions(form, frame.left, permpanel::kTexts);
    panelframe::buildOvRightPane(frame);
}

void MPermutationsZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, permpanel::kTexts.context, QSize(859, 467));
    countingtwins::setupOptions(panel, frame.left, permpanel::kTexts);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPermutationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, permpanel::kTexts.context, permpanel::kTexts.title);
    countingtwins::retranslateOptions(panel, permpanel::kTexts);
}

void MPermutationsZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    optionfields::exchange(dx, *this);
}

void MPermutationsZPCOptions::rescaleSlider()
{
    countingtwins::rescaleSlider(*this);
}

void MPermutationsZPCOptions::fitSliderToKind()
{
    countingtwins::fitSliderToKind(*this);
}

void MPermutationsZPCOptions::optionsChanged()
{
    updateData(true);
    countingtwins::updateTwinControls<MPermutationsZPCOptions, MPermutationsZPCGenerator>(*this);
    updateExamples();
}

void MPermutationsZPCOptions::setEasyOptions()
{
    countingtwins::applyTwinPreset(*this, permpanel::kEasy);
}

void MPermutationsZPCOptions::setMediumOptions()
{
    countingtwins::applyTwinPreset(*this, permpanel::kMedium);
}

void MPermutationsZPCOptions::setHardOptions()
{
    countingtwins::applyTwinPreset(*this, permpanel::kHard);
}
