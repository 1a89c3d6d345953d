#pragma once

// The test pages of the printable viewer by the index of its test-page
// combo, and the two runs that put several pages into one print job.

class MDrawContext;

namespace PrintTests {

enum Entry : int {
    kCurrentView = 0,
    kFirstTestPage = 1,
    kLastTestPage = 24,
    kMathListCheck = 25,
    kAllTestPages = 26,
    kStyleStrategySampler = 27,
    kEntryCount = 28,
};

// The page of one combo index (kFirstTestPage..kLastTestPage) on a context
// already mapped to twips; false, with nothing drawn, for any other index.
bool printTestPage(MDrawContext& context, int index);

// Every test page in combo order, each but the first on a new sheet.
void printAllTestPages(MDrawContext& context);

// The basic expression page once for each font style strategy, the
// strategy's name on the title line. The shared text font ends with the
// last strategy, PreferQuality, the one it is created with.
void printStyleStrategySampler(MDrawContext& context);

// What the viewer prints for a combo index other than kCurrentView: maps
// the context to twips at zoom 1 and prints the entry's pages. The entry
// with no page behind it (kMathListCheck) leaves the job blank; false for
// an index outside the combo.
bool printEntry(MDrawContext& context, int index);

} // namespace PrintTests
