#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/counting/CountingTwins.h"

#include <QMetaObject>
#include <QSize>
#include <QVBoxLayout>

#include <cstddef>

// What the permutations and combinations panels do alike: the frame with
// the Options and Complexity groups of their texts (Panel::kTexts), the
// slider that follows the kind, and the presets (Panel::kPresetFields,
// easy, medium and hard, each setting every field but the answer format),
// with the sizes labelled by Panel::sizeLabel. Each panel keeps its
// constructor, its texts, its preset rows and its labels.
template <class Panel, class Fields>
class CountingTwinPanel : public DeclaredFieldsPanel<Panel, Fields>
{
public:
    // A preset sets the kind and fits the slider to it before it sets the
    // position, so that the controls take the position as it is.
    static void applyPreset(Panel& panel, int level)
    {
        const Fields& preset = Panel::kPresetFields[std::size_t(level)];
        panel.complexity = preset.complexity;
        countingtwins::rescaleSlider(panel);
        optionfields::copyPreset<Fields>(panel, preset);
    }
    // Takes the controls into the members, fits the slider and the boxes to
    // the kind and refreshes the samples.
    void optionsChanged() override
    {
        this->updateData(true);
        countingtwins::updateTwinControls<Panel, Panel>(panel());
        this->updateExamples();
    }

    // Carries the size index to the slider range of the kind (0..3 for
    // listing, 0..9 otherwise) and sets the range and the position.
    void rescaleSlider() { countingtwins::rescaleSlider(panel()); }
    // The range of the kind alone, for a panel made for options it holds.
    void fitSliderToKind() { countingtwins::fitSliderToKind(panel()); }

    static void setupUi(QWidget* widget)
    {
        const panelframe::Panes frame = panelframe::setupFrame(widget, Panel::kTexts.context, kFormSize);
        countingtwins::setupOptions(widget, frame.left, Panel::kTexts);
        panelframe::setupRightPane(widget, frame, kRightPaneSize);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }
    static void retranslateUi(QWidget* widget)
    {
        panelframe::retranslateFrame(widget, Panel::kTexts.context, Panel::kTexts.title);
        countingtwins::retranslateOptions(widget, Panel::kTexts);
    }

protected:
    explicit CountingTwinPanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, Fields>(parent)
    {
    }

    static void buildOvForm(OvForm& form)
    {
        const panelframe::OvPanes frame = panelframe::buildOvFrame(form, Panel::kTexts.context, Panel::kTexts.title);
        if (Panel::kTexts.namesForm)
            form.m_objectName = QLatin1String(Panel::kTexts.context);
        countingtwins::buildOvOptions(form, frame.left, Panel::kTexts);
        panelframe::buildOvRightPane(frame);
    }

private:
    static constexpr QSize kFormSize{859, 467};
    static constexpr QSize kRightPaneSize{412, 0};

    Panel& panel() { return static_cast<Panel&>(*this); }
};
