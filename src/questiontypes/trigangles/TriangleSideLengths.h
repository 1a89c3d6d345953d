#pragma once

// The size of numbers of the triangle types: the longest side a drawn
// triangle may have for each position of the panels' size slider, which
// the law of cosines, the law of sines and the panels' range labels share.
namespace trianglesides {

inline constexpr int kSizeCount = 11;

// 15, 20, 25 ... 50, then 75, 100 and 200 for positions 0 to 10; 13 for
// any other position (a damaged record still draws small triangles).
int maxSideLength(int sizeOfNumbers);

} // namespace trianglesides
