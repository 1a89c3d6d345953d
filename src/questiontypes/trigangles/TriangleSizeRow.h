#pragma once

#include <QString>

class OvWidget;
class QGroupBox;
class QVBoxLayout;
class QWidget;

// The Options box that the triangle panels (law of sines, law of cosines,
// triangle area, right-triangle angles and sides) open with: its first row
// is the size of the numbers, a label, the label that shows the longest
// side of the slider's position, and the slider. The form records and the
// Qt widgets are built from the same description, so the two stay alike.
namespace trianglesizerow {

// The slider's range in the form description of a panel whose constructor
// narrows it to the positions of its table of longest sides.
inline constexpr int kDescribedSliderMaximum = 99;
// What the range label shows until the panel's first update replaces it.
inline constexpr const char* kRangePlaceholder = "1 to 200";

struct SizeRow
{
    const char* labelName; // the "Size of numbers:" label
    const char* rowLayout; // the row's Qt layout
    int minimum;
    int maximum;
};

// The form records: the Options group box under `left`, titled `boxText`,
// holding the row; the box, for the rest of its records.
OvWidget* addOvOptions(OvWidget* left, const SizeRow& row, const QString& boxText, const QString& labelText,
                       const QString& rangeText);

struct QtOptions
{
    QGroupBox* box;
    QVBoxLayout* column;
};

// The Qt widgets: the Options group box of `panel` with its column
// (spacing `spacing` when positive, else the style's) holding the row; the
// range label shows `rangeText` unless it is null.
QtOptions addOptions(QWidget* panel, const SizeRow& row, int spacing, const QString& rangeText = QString());

} // namespace trianglesizerow
