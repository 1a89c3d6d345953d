#pragma once

#include <QList>

#include <optional>

// The largest and the smallest value of a list of computed values. An empty
// list has neither: the result is empty rather than a stand-in number that a
// caller could take for one of its values.
std::optional<double> listMaxValue(const QList<double>& values);
std::optional<double> listMinValue(const QList<double>& values);
