#pragma once

// The conic command's parts: each kind of conic prints its values from its
// own file through a printer it registers here.

#include "graphs/conics/MConicSection.h"

#include <QString>

#include <cstdint>
#include <memory>

class MGeometryGraph;

// Prints the values of a conic of the kind read from the typed equation
// (`coefficients` holds its normalised coefficients) and, when `pngPath`
// is not empty, draws it there. Returns a ProbeExitCode.
using ConicPrinter = int (*)(const MConicSection& coefficients, const QString& pngPath);

// A file's static registration; the last one for a kind wins.
bool registerConicPrinter(MConicKind kind, ConicPrinter printer);

// Builds one random conic of a kind for the outside check's corpus, the
// thread generator and the shared engines seeded from `seed` beforehand;
// the kind picks the builder's options from the seed as well.
using ConicRandomBuilder = std::unique_ptr<MConicSection> (*)(uint32_t seed);
bool registerConicRandomBuilder(const char* kindName, ConicRandomBuilder builder);

// Prints "name: value" lines in one format for every kind.
void printConicValue(const char* name, const CString& value);
// The AsciiMath of an expression, an equation or a pair.
CString conicText(const MExpression& expression);
CString conicText(const MEquation& equation);
CString conicText(const MExpression& x, const MExpression& y);

// Renders the plane (which may be null: "not drawn" is printed) into the
// PNG; a ProbeExitCode.
int writeConicPng(std::unique_ptr<MGeometryGraph> graph, const QString& pngPath);

// The plot size of the pictures, in twips (3 inches).
inline constexpr double kConicProbePlotSize = 4320.0;
