#pragma once

// Test pages of graphs, number lines and figures.

class MDrawContext;

namespace PrintTests {

void printGraphPage(MDrawContext& context);       // "MGraph"
void printLineGraphPage(MDrawContext& context);   // "Line graph & compound ineq"
void printShapePage(MDrawContext& context);       // "MShape size check"
void printShape2Page(MDrawContext& context);      // "MShape 2 size check"
void printGeoGraphsPage(MDrawContext& context);   // "Geo Graphs check"

} // namespace PrintTests
