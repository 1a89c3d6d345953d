#pragma once

#include <memory>
#include <vector>

class MGeometryElement;
class MPrintable;

// One named example for `zpc-probe figure`: a builder that makes the item,
// ready to draw (figures stand with their top-left corner at the origin).
struct FigureExample
{
    const char* name;
    const char* summary;
    std::unique_ptr<MPrintable> (*build)();
};

// Puts a figure with the top-left corner of its bounding box at the origin,
// as a page does before it draws one, and hands it on as a printable.
std::unique_ptr<MPrintable> placedFigure(std::unique_ptr<MGeometryElement> figure);

// Tables and the 3-D axes (FigureTablesExamples.cpp).
std::unique_ptr<MPrintable> buildBorderedTable();
std::unique_ptr<MPrintable> buildPoint3D();

// A piecewise function in a line of text (FigurePiecewiseExamples.cpp).
std::unique_ptr<MPrintable> buildPiecewiseFunction();
// A piecewise function graphed with its open and closed end points.
std::unique_ptr<MPrintable> buildPiecewiseGraph();

// The vector-diagram figures side by side, and two parallelograms whose
// layouts are rejected (FigureVectorDiagramExamples.cpp).
std::unique_ptr<MPrintable> buildVectorDiagrams();
