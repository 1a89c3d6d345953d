/*
 * Builds the box with the size-of-numbers row in two forms, as form records and as Qt widgets.
 * Both functions use the object names below and add the label, the range label and the slider in
 * the same order, so a change to one needs its match in the other. Each hands back the box for the
 * caller to fill further.
 */
#include "questiontypes/trigangles/TriangleSizeRow.h"

#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace trianglesizerow {

namespace {

const char* const kOptionsBox = "groupBox_Options";
const char* const kOptionsColumn = "verticalLayout_Options";
const char* const kRangeLabel = "rangeLabel";
const char* const kSlider = "numRange";

} // namespace

OvWidget* addOvOptions(OvWidget* left, const SizeRow& row, const QString& boxText, const QString& labelText,
                       const QString& rangeText)
{
    using panelframe::addOvChild;
    OvWidget* options = addOvChild(left, new OvGroupBox(QLatin1String(kOptionsBox)), boxText);
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QLatin1String(row.labelName)), labelText);
    addOvChild(sizeRow, new OvLabel(QLatin1String(kRangeLabel)), rangeText);
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QLatin1String(kSlider)));
    slider->m_minimum = row.minimum;
    slider->m_maximum = row.maximum;
    slider->m_value = 0;
    return options;
}

QtOptions addOptions(QWidget* panel, const SizeRow& row, int spacing, const QString& rangeText)
{
    using panelframe::named;
    auto* options = named(new QGroupBox(panel), kOptionsBox);
    auto* column = named(new QVBoxLayout(options), kOptionsColumn);
    if (spacing > 0)
        column->setSpacing(spacing);
    // Created without a parent; addLayout below hands it to the column, while the labels and the
    // slider already belong to the box.
    auto* sizeRow = named(new QHBoxLayout, row.rowLayout);
    sizeRow->addWidget(named(new QLabel(options), row.labelName));
    auto* rangeLabel = named(new QLabel(options), kRangeLabel);
    // Only a null string leaves the label without text; an empty but non-null one is still set.
    if (!rangeText.isNull())
        rangeLabel->setText(rangeText);
    sizeRow->addWidget(rangeLabel);
    auto* slider = named(new QSlider(Qt::Horizontal, options), kSlider);
    slider->setRange(row.minimum, row.maximum);
    // The slider takes the spare width of the row.
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    column->addLayout(sizeRow);
    return {options, column};
}

} // namespace trianglesizerow
