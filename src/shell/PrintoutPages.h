#pragma once

#include <QList>

class QPageLayout;

// Which document pages a printout's page range draws, and how.
//
// A printout numbers its pages 1..T: the assignment's pages 1..Q first (when
// it is included), then the answer part. The document numbers the
// assignment 1..Q and an answer sheet Q+1.. behind it; answers in context
// are the assignment's own pages drawn again with the answers shown.
struct PrintoutRun
{
    int firstPage = 0; // document pages, inclusive
    int lastPage = 0;
    bool oddAnswersOnly = false;
    bool answersRevealed = false;
};

// The runs to draw, in order, for printout pages from..to (to <= 0: the last
// page) of a printout of total pages T whose assignment has Q pages, in the
// answer mode (0 answer sheet, 1 odd answers only, 2 answers in context, 3
// none), with or without the assignment. A range that holds no page of the
// printout draws nothing.
QList<PrintoutRun> printoutRuns(int total, int assignmentPages, int answerMode, bool withAssignment, int from,
                                int to);


// The document's page size code (a QPageSize identifier) of a page layout
// chosen in page setup. Paper given by its size in landscape is looked up
// turned upright, where it may match a standard size.
int pageSizeCodeOf(const QPageLayout& layout);
