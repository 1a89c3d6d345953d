#pragma once

#include "core/CString.h"

class MGeometryGraph;
class MShape;
class MUserGraphElement;

// The typed command language of custom graphs: one command per graph item,
// either a relation in typed mathematics ("y = x^2 - 3", "(2, 3)") or a
// command word with its arguments ("circle(0, 0, 3)"). Failures come back
// as the message the editor shows beside the command, never as exceptions;
// an empty message means success, or that the text was not that command.
//
// Colours are 0x00BBGGRR; the thickness multiplies the widths drawn.
namespace MGraphCommands {

// Runs one command on the plane: the figure commands, system, function,
// piecewise, shadebetween, and otherwise the text as a relation, which is
// given `name`. Returns the shape drawn; null for function and piecewise
// (merged into the plane) and when nothing was drawn. The command's graph
// (MCommandGraphs) is left on the plane, so that an open end of this or a
// later command that lies on it shows no circle, and the circles earlier
// commands left on it go.
MShape* runUserCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                       CString& error);
// The element's command with its colour, thickness and description; the
// element keeps the shape and the message.
MShape* drawUserGraphElement(MGeometryGraph& plane, MUserGraphElement& element, CString& error);

// line, rect, triangle, circle, ellipse and arc. The command word is the
// whole call name (any letter case), so arcsin(x) is no arc.
MShape* runShapeCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                        CString& error);
// The figure commands on their evaluated values. `values` is null when an
// argument did not evaluate; `count` is then still the number of arguments.
MShape* runLineCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                       CString& error);
MShape* runRectCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                       CString& error);
MShape* runTriangleCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                           CString& error);
MShape* runCircleCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                         CString& error);
MShape* runEllipseCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                          CString& error);
MShape* runArcCommand(MGeometryGraph& plane, const double* values, int count, int color, double thickness,
                      CString& error);

MShape* runSystemCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                         CString& error);
MShape* runShadeBetweenCommand(MGeometryGraph& plane, CString command, int color, double thickness,
                               const CString& name, CString& error);
// True when drawn; the drawing is merged into the plane.
bool runFunctionCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                        CString& error);
bool runPiecewiseCommand(MGeometryGraph& plane, CString command, int color, double thickness, const CString& name,
                         CString& error);

} // namespace MGraphCommands
