#pragma once

class MGeometryGraph;
class MGraphSettings;
class MMathList;
class MUserGraphElementList;

// What the question's and the choices' graphs share: drawing the commands
// on a plane and stacking a plane with a text.
namespace usergraphplanes {

// The settings' plane with the commands drawn on it, owned by the caller.
// A plane the settings cannot describe stays empty: running commands on it
// would map through a window of no size.
MGeometryGraph* drawnPlane(const MGraphSettings& settings, MUserGraphElementList& elements);

// A new run, owned by the caller, whose one item is a vertical list of two
// lines: a copy of `text` and the plane (taken over), the text first when
// `below` is set.
MMathList* stackedWithPlane(const MMathList& text, MGeometryGraph* plane, bool below);

} // namespace usergraphplanes
