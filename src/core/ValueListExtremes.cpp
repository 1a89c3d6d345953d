#include "core/ValueListExtremes.h"

std::optional<double> listMaxValue(const QList<double>& values)
{
    if (values.isEmpty())
        return std::nullopt;
    double largest = values.first();
    for (double value : values) {
        if (value > largest)
            largest = value;
    }
    return largest;
}

std::optional<double> listMinValue(const QList<double>& values)
{
    if (values.isEmpty())
        return std::nullopt;
    double smallest = values.first();
    for (double value : values) {
        if (value < smallest)
            smallest = value;
    }
    return smallest;
}
