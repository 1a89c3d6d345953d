#pragma once

#include "model/OvFormHost.h"
#include "view/MFixedSizeDialog.h"
#include "view/MarginConversions.h"

#include <memory>

class MFormObject;
class OvWidget;

// "Page Setup": a paper size, an orientation and four margins shown in
// inches or centimetres. The form starts afresh each time; only the margin
// unit is remembered, in "Defaults/MarginUnits", and only when the dialog is
// accepted. Each unit has its own range (0 to 10 inches, 0 to 25.4 cm, one
// and the same length), so switching the unit never clamps a margin.
class MPageSetupDialog : public MFixedSizeDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    using MarginUnit = MarginConversions::Unit;
    using Orientation = MarginConversions::Orientation;
    using enum MarginConversions::Unit;
    using enum MarginConversions::Orientation;

    static constexpr const char* kMarginUnitsKey = MarginConversions::kMarginUnitsKey;
    static constexpr double kMaxMarginInches = 10.0;

    explicit MPageSetupDialog(QWidget* parent = nullptr);
    ~MPageSetupDialog() override;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void on_pageOrientation_currentIndexChanged(int index);
    void on_unitsCombo_currentIndexChanged(int index);

private:
    OvWidget* record(const char* name) const;
    // Puts the four margins in the range of `unit`, converting them from the
    // unit they are shown in.
    void showMarginsIn(MarginUnit unit);
    void turnMarginsTo(Orientation orientation);
    void storeMarginUnit();

    std::unique_ptr<MFormObject> m_formObject;
    // What the margins are shown for: a repeated notification of the same
    // index must not convert or turn them a second time.
    MarginUnit m_shownUnit = Inches;
    Orientation m_shownOrientation = Portrait;
};
