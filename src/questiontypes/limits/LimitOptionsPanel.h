#pragma once

#include "core/CString.h"
#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCoreApplication>

#include <cstddef>

// The panel base of the limit families whose panels come from a family
// layout (kinds of functions; discontinuities): the record's fields, the
// form object, the three presets (applied by the family) and the
// constructor's bound text.
template <class Panel, class FieldValues>
class LimitOptionsPanel : public MQueryOptions, public FieldValues, public panelframe::FormPanel<Panel>
{
public:
    using Values = FieldValues;

    void setEasyOptions() override { applyPreset(0); }
    void setMediumOptions() override { applyPreset(1); }
    void setHardOptions() override { applyPreset(2); }

protected:
    explicit LimitOptionsPanel(QWidget* parent)
        : MQueryOptions(parent)
    {
    }

    // The bound as the panel's language writes it (translated in
    // boundContext), the form records and the frame's widgets.
    void buildForm(const char* boundContext, void (*buildOvForm)(OvForm& form))
    {
        this->m_strCoefficientLimit = CString::fromQString(QCoreApplication::translate(boundContext, "5"));
        this->makeForm(this, buildOvForm);
        setupStandardWidgets();
    }

    // What the preset of `level` (0 easy, 1 medium, 2 hard) sets.
    virtual void applyPreset(std::size_t level) = 0;
};
