#pragma once

#include <functional>

// Which pages a layout pass paints. Every pass places everything; only what
// lands on a page the filter takes is drawn. A filter takes one page, every
// page (page 0), or a run of pages painted one after the other in a single
// pass: reaching a later page of the run first starts every page up to it
// on the output (a new sheet, its footer and number), so a whole print job
// lays the assignment out once.
//
// A pass asks about pages in the order it places blocks, which never goes
// back to an earlier page.
class MPageFilter
{
public:
    using PageStart = std::function<void(int page)>;

    // One page, or every page for 0.
    explicit MPageFilter(int page = 0) : m_first(page), m_last(page), m_started(page) {}
    // Pages first to last; startPage runs once for each of them, in order,
    // before anything is drawn on it.
    MPageFilter(int first, int last, PageStart startPage)
        : m_first(first), m_last(last), m_started(first - 1), m_startPage(std::move(startPage))
    {
    }

    // Whether what lies on `page` is drawn.
    bool draws(int page)
    {
        if (m_last == 0)
            return true;
        if (page < m_first || page > m_last)
            return false;
        startPagesUpTo(page);
        return true;
    }
    // Starts the pages of the run that nothing reached.
    void finish() { startPagesUpTo(m_last); }

    int firstPage() const { return m_first; }
    int lastPage() const { return m_last; }

private:
    void startPagesUpTo(int page)
    {
        while (m_startPage && m_started < page)
            m_startPage(++m_started);
    }

    int m_first;
    int m_last;
    int m_started;
    PageStart m_startPage;
};
