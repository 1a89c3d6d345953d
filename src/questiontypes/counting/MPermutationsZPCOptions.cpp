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

const MFormHooksSetter kHooksSetter(kTexts.context, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace permutationspanel

namespace permpanel = permutationspanel;

std::array<int*, MPermutationsZPCOptionValues::kOptionCount> MPermutationsZPCOptionValues::optionMembers()
{
    return {&multipleChoice, &sizeIndex, &complexity, &andExpressions, &lettersRepeat};
}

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
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, permpanel::kTexts.context, permpanel::kTexts.title);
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
    exchangeRadioIndex(dx, record("freeResponse"), multipleChoice);
    exchangeSliderValue(dx, record("numRange"), sizeIndex);
    exchangeRadioIndex(dx, record("listAll"), complexity);
    exchangeRadioIndex(dx, record("never"), lettersRepeat);
    exchangeCheckInt(dx, record("andExpressions"), andExpressions);
}

void MPermutationsZPCOptions::rescaleSlider()
{
    OvWidget* slider = record("numRange");
    const int maximum = countingtwins::sliderMaximum(complexity);
    sizeIndex = countingtwins::rescaledIndex(sizeIndex, maximum, slider->maximum());
    slider->setRange(0, maximum);
    slider->setValue(sizeIndex);
}

void MPermutationsZPCOptions::fitSliderToKind()
{
    record("numRange")->setRange(0, countingtwins::sliderMaximum(complexity));
}

void MPermutationsZPCOptions::optionsChanged()
{
    updateData(true);
    rescaleSlider();
    record("repetition")->setEnabled(complexity == countingtwins::Words);
    record("rangeLabel")->setText(MPermutationsZPCGenerator::sizeLabel(complexity, sizeIndex).toQString());
    record("andExpressions")->setEnabled(complexity == countingtwins::Counting);
    updateExamples();
}

void MPermutationsZPCOptions::applyPreset(int kind, int index, int repeat, int expressions)
{
    // The range fits the new kind before the position is set, so that the
    // controls take the position as it is.
    complexity = kind;
    rescaleSlider();
    sizeIndex = index;
    lettersRepeat = repeat;
    andExpressions = expressions;
}

void MPermutationsZPCOptions::setEasyOptions()
{
    applyPreset(countingtwins::Listing, 0, RepeatNever, 0);
}

void MPermutationsZPCOptions::setMediumOptions()
{
    applyPreset(countingtwins::Counting, 6, RepeatSometimes, 1);
}

void MPermutationsZPCOptions::setHardOptions()
{
    applyPreset(countingtwins::Words, 9, RepeatAlways, 1);
}
