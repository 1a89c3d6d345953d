#pragma once

#include "model/MPreferenceKeptValues.h"

#include <functional>
#include <memory>
#include <vector>

class MPolarGraph;

// Finished polar graphs kept by the set that draws them. The wrong choices
// of a set are rebuilt questions, and the few curves a type can draw come
// back again and again: sampling a curve and measuring its label cost far
// more than copying the graph they made. A graph is kept by a key that
// holds everything it is drawn from (its kind, the curve's parameters, the
// units and the options its label reads), so that the copy is what a new
// build would draw.
//
// Graphs built under other preferences (line thickness, fonts) are
// dropped, and a set's copy for another thread starts with none.
class PolarFigureCache {
public:
    using Key = std::vector<int>;
    using Builder = std::function<std::unique_ptr<MPolarGraph>()>;

    // Graphs kept at most; when full the cache starts again.
    static constexpr size_t kMaxGraphs = 256;

    PolarFigureCache();
    PolarFigureCache(const PolarFigureCache&);
    PolarFigureCache& operator=(const PolarFigureCache&);
    ~PolarFigureCache();

    // A copy of the graph kept under the key; otherwise the graph `build`
    // makes, kept for the next call. A null build is not kept.
    std::unique_ptr<MPolarGraph> graph(const Key& key, const Builder& build);

    size_t graphCount() const { return m_graphs.size(); }

private:
    MPreferenceKeptValues<Key, std::unique_ptr<MPolarGraph>> m_graphs;
};
