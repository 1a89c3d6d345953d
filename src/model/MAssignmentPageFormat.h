#pragma once

// What the layout of a single question or set reads of the open
// assignment: how many columns its pages have (a question is at least a
// column wide), how tall the printable part of a page is (choices that
// could never fit on a page are dropped while the question is built) and
// whether single-question sets may stand as compact blocks (tight layout).
//
// The assignment document publishes its values here whenever they change.
// Until one is published, a new assignment made from the preferences holds:
// two columns, and the preferences' paper, orientation, margins and tight
// layout.
//
// Question builders read it on worker threads; it is published on the GUI
// thread. Both values are read and written together under one lock.
struct MAssignmentPageFormat
{
    int numColumns = 2;
    // Twips: page height less the top and bottom margins.
    int printableHeight = 0;
    int tightLayout = 0;

    bool operator==(const MAssignmentPageFormat&) const = default;
};

MAssignmentPageFormat assignmentPageFormat();
void publishAssignmentPageFormat(const MAssignmentPageFormat& format);
// Back to the values of a new assignment made from the preferences.
void clearAssignmentPageFormat();

// The page format of a new assignment made from the current preferences.
MAssignmentPageFormat defaultAssignmentPageFormat();

// The width of a figure beside a column of text in the open assignment
// (MDocument::halfWidthFigureSize), published with the format so that
// builders on worker threads can wrap text to it; until one is published,
// that of a new assignment made from the preferences.
int assignmentHalfWidthFigureSize();
void publishAssignmentHalfWidthFigureSize(int twips);
// The same for a figure across the whole printable width
// (MDocument::fullWidthFigureSize).
int assignmentFullWidthFigureSize();
void publishAssignmentFullWidthFigureSize(int twips);
// A figure's width for a printable width: the small figure up to the small
// limit, else the width less the inset (MDocument's figure sizes).
int figureSizeForPrintableWidth(int width);

// Publishes a format for a scope (a layout pass of one document) and puts
// back what was published before, or nothing, when the scope ends.
class MAssignmentPageFormatScope
{
public:
    explicit MAssignmentPageFormatScope(const MAssignmentPageFormat& format);
    ~MAssignmentPageFormatScope();
    MAssignmentPageFormatScope(const MAssignmentPageFormatScope&) = delete;
    MAssignmentPageFormatScope& operator=(const MAssignmentPageFormatScope&) = delete;

private:
    bool m_hadFormat = false;
    MAssignmentPageFormat m_previous;
};
