#pragma once

#include "core/CString.h"
#include "model/OvForm.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <QCoreApplication>

// The panel base of the limit families whose panels come from a family
// layout (kinds of functions; discontinuities), over the declared panel:
// the record's fields (whose kFields table gives the exchange), the form
// object, what every preset of the family resets and the constructor's
// bound text. The family gives the presets (a public static applyPreset,
// as a preset keeps the graph boxes).
template <class Panel, class FieldValues>
class LimitOptionsPanel : public DeclaredFieldsPanel<Panel, FieldValues>
{
public:
    using Values = FieldValues;

protected:
    explicit LimitOptionsPanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, FieldValues>(parent)
    {
    }

    // The bound as the panel's language writes it (translated in
    // boundContext), the form records and the frame's widgets.
    void buildForm(const char* boundContext, void (*buildOvForm)(OvForm& form))
    {
        this->m_strCoefficientLimit = CString::fromQString(QCoreApplication::translate(boundContext, "5"));
        this->makeForm(this, buildOvForm);
        this->setupStandardWidgets();
    }

    // What every preset sets before its own fields: the record's bound
    // text, and no half points.
    static void resetBoundAndHalfPoints(Values& values)
    {
        const Values defaults;
        values.m_strCoefficientLimit = defaults.m_strCoefficientLimit;
        values.m_bHalfPoints = 0;
    }
};
