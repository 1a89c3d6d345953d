#pragma once

#include "types/AddIntegersTestGenerator.h"
#include "model/MStandardQueryOptions.h"

#include <array>
#include <memory>

class OvForm;
class OvWidget;

// The options panel of the panel test type, laid out like every panel: the
// quantity row, the presets, the question type and the type's own group on
// the left; the samples' link, the directions and the preview on the right.
// Its Qt form is built in code (buildQtForm) the way a generated form
// would be, and its records are bound to it by name.
class AddIntegersTestOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> kRangeMaximum = {9, 20, 99};
    static constexpr int kMinChoices = 2;
    static constexpr int kMaxChoices = 5;

    explicit AddIntegersTestOptions(QWidget* parent = nullptr, unsigned exampleCount = 4);
    ~AddIntegersTestOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    OvForm* form() const { return m_form.get(); }
    // Names of records that found no widget when the form was bound.
    const QStringList& unboundNames() const { return m_unbound; }
    // How often the samples were regenerated.
    int refreshCount() const { return m_refreshes; }

    int m_rangeIndex = 0;     // "operandRange": 1 to 9, 20 or 99
    int m_allowNegatives = 0; // "negatives": known to the panel only
    int m_choiceCount = 4;    // "choices"

public Q_SLOTS:
    void optionsChanged() override;

private:
    void buildForm();
    static void buildQtForm(QWidget* panel);

    std::unique_ptr<OvForm> m_form;
    OvWidget* m_rangeRecord = nullptr;
    OvWidget* m_negativesRecord = nullptr;
    OvWidget* m_choicesRecord = nullptr;
    QStringList m_unbound;
    int m_refreshes = 0;
};

// The addition type with a real options panel: its builder reads the range,
// the number of choices and the question type from the panel.
class AddIntegersPanelTestGenerator : public AddIntegersTestGenerator
{
    DECLARE_RUNTIME_CLASS(AddIntegersPanelTestGenerator)

public:
    // Every set makes its own panel, linked both ways, as a type's factory
    // does: clones for the generation workers read their options there too.
    explicit AddIntegersPanelTestGenerator(unsigned exampleCount = 4);

    // A set whose panel has the parent.
    static std::unique_ptr<AddIntegersPanelTestGenerator> withPanel(QWidget* parent = nullptr,
                                                                    unsigned exampleCount = 4);
    AddIntegersTestOptions* options() const;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    // The set's saved copy of the options.
    int rangeIndex = 0;
    int allowNegatives = 0;
    int choiceCount = 4;

protected:
    int builtAnswerFormat() const override;
};
