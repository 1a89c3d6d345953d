#pragma once

#include "core/CString.h"
#include "geometry/MShape.h"

#include <QDialog>

#include <memory>

class MPolygon;
class MRhombus;
struct MRotateScaleLabelDemoUi;

// A developer dialog, opened by nothing in the application: two copies of
// one random rhombus side by side in a printable viewer. The left copy gets
// its angle marks and vertex letters first and is then turned and scaled
// with them; the right copy is turned and scaled first and marked after, so
// its letters stay upright and at their size. Dragging either slider
// rebuilds both copies from the sliders' current values.
class MRotateScaleLabelDemo : public QDialog
{
    Q_OBJECT

public:
    explicit MRotateScaleLabelDemo(QWidget* parent = nullptr);
    ~MRotateScaleLabelDemo() override;

public Q_SLOTS:
    // The position is not used: both sliders' values are read.
    void on_scaleSlider_sliderMoved(int position);
    void on_rotationSlider_sliderMoved(int position);

private:
    void rebuildFigures();
    // Turns the polygon about its centroid by the rotation slider's degrees,
    // then scales it about the origin by the scale slider's position / 100.
    void applySliders(MPolygon& polygon) const;
    void rebuildAndRepaint();

    std::unique_ptr<MRotateScaleLabelDemoUi> m_ui;
    // Holds the two copies; the preview shows it without owning it.
    MShape m_figures;
    std::unique_ptr<MRhombus> m_templateRhombus;
    CString m_vertexLetters;
};
