#pragma once

#include "core/CString.h"

#include <QMetaType>
#include <QObject>

class CArchive;
class MGeometryGraph;
class OvWidget;
class QAction;

// The 18 "Graph options" controls of a window that shows a user graph, in
// the order the window hands them over. Null until bound.
struct MGraphSettingsControls
{
    OvWidget* physicalWidth = nullptr;
    OvWidget* physicalHeight = nullptr;
    OvWidget* physicalUnits = nullptr;
    OvWidget* bigger = nullptr;
    OvWidget* smaller = nullptr;
    OvWidget* resetPhysicalSize = nullptr;
    OvWidget* xMin = nullptr;
    OvWidget* xMax = nullptr;
    OvWidget* xUnits = nullptr;
    OvWidget* yMin = nullptr;
    OvWidget* yMax = nullptr;
    OvWidget* yUnits = nullptr;
    OvWidget* logicalSizePresets = nullptr;
    OvWidget* labelAxes = nullptr;
    OvWidget* labelScale = nullptr;
    OvWidget* drawGrid = nullptr;
    OvWidget* fractionalGridlines = nullptr;
    OvWidget* squareAspectRatio = nullptr;
};

// Everything about a user-drawn coordinate plane except what is drawn on
// it: the size on paper (twips), the ranges, the unit kinds (1 decimal,
// 2 degrees, 3 radians), the axis names and the label, grid and aspect
// options. It builds the empty plane, saves itself inside the graphs of
// custom questions, and drives a window's "Graph options" controls.
//
// Stored values are kept as given, however odd (a minimum above its
// maximum, an unknown unit kind): only the drawing refuses what it cannot
// draw.
class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int32_t kRecordVersion = 1;
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;
    // Beyond this a plane would hold hundreds of thousands of gridlines.
    static constexpr double kMaxDrawableTwips = 50.0 * kTwipsPerInch;
    static constexpr int kPresetCount = 6;
    // The row a preset outside the table stands for (±8).
    static constexpr int kFallbackPreset = 1;

    MGraphSettings();
    // Fields only: no parent, connections, controls or standard size.
    MGraphSettings(const MGraphSettings& other);
    // Fields only: the target keeps its controls and standard size, so a
    // bound window can take over a graph's values.
    MGraphSettings& operator=(const MGraphSettings& other);
    ~MGraphSettings() override;

    // int32 version (1); doubles physicalWidth, physicalHeight; int32 xMin,
    // xMax, yMin, yMax, xUnitKind, yUnitKind; strings xAxisName, yAxisName,
    // graphName; int32 labelAxes, drawGrid, squareAspectRatio, labelScale,
    // noFractionalGridlines. A newer record is refused before anything changes.
    virtual void serialize(CArchive& ar);

    // Setters change the fields only; the window refreshes its controls.
    void setPhysicalSize(double width, double height);
    void setRanges(int xMin, int xMax, int yMin, int yMax);
    void setUnitKinds(int x, int y);
    void setAxisOptions(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                        int noFractionalGridlines);
    // Inches: what the reset button restores.
    void setStandardSize(double width, double height);

    double physicalWidth() const { return m_physicalWidth; }
    double physicalHeight() const { return m_physicalHeight; }
    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    int xUnitKind() const { return m_xUnitKind; }
    int yUnitKind() const { return m_yUnitKind; }
    const CString& xAxisName() const { return m_xAxisName; }
    const CString& yAxisName() const { return m_yAxisName; }
    const CString& graphName() const { return m_graphName; }
    int labelAxes() const { return m_labelAxes; }
    int drawGrid() const { return m_drawGrid; }
    int squareAspectRatio() const { return m_squareAspectRatio; }
    int labelScale() const { return m_labelScale; }
    int noFractionalGridlines() const { return m_noFractionalGridlines; }
    const MGraphSettingsControls& controls() const { return m_controls; }

    // True when the fields describe a plane that can be drawn: each minimum
    // below its maximum, known unit kinds and finite sizes above 0 and
    // within kMaxDrawableTwips.
    bool isDrawable() const;
    // A new plane owned by the caller, with its axes, grid and numbers. A
    // record that cannot be drawn gives a plane bearing only the name, with
    // no window and nothing on it.
    MGeometryGraph* makeGraph() const;

    // Takes the window's controls and connects the bound widgets; builds the
    // presets menu.
    void setControls(const MGraphSettingsControls& controls);
    // Shows the fields in the controls without emitting anything.
    void updateControls();
    // For a form driven through its records: true when the record is one of
    // the controls (and the edit has been made).
    bool handleControlChange(OvWidget* record);
    bool handleMenuChoice(OvWidget* record, int index);
    void applyPreset(int preset);

    // The unit the windows show sizes in, shared with the page set-up:
    // read when a window opens, written back when it closes.
    void restorePhysicalUnitsChoice();
    void storePhysicalUnitsChoice() const;

    static QString presetText(int preset);

Q_SIGNALS:
    void changedByUser();

public Q_SLOTS:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yUnits_currentIndexChanged(int index);
    void LogicalPresetSize_clicked(QAction* action);
    void labelAxes_clicked(bool checked);
    void labelScale_clicked(bool checked);
    void drawGrid_clicked(bool checked);
    void fractionalGridlines_clicked(bool checked);
    void squareAspectRatio_clicked(bool checked);

private:
    double twipsFactor() const;
    void readPhysicalSizeFromControls();
    void readRangesFromControls();
    // Sets both size controls with their signals blocked.
    void showSize(double width, double height);
    void convertShownUnits(int index);
    void scaleShownSize(double factor);
    void resetShownSize();

    double m_physicalWidth = 2.0 * kTwipsPerInch;
    double m_physicalHeight = 2.0 * kTwipsPerInch;
    int m_xMin = -8;
    int m_xMax = 8;
    int m_yMin = -8;
    int m_yMax = 8;
    int m_xUnitKind = 1;
    int m_yUnitKind = 1;
    CString m_xAxisName = "x";
    CString m_yAxisName = "y";
    CString m_graphName;
    int m_labelAxes = 1;
    int m_drawGrid = 1;
    int m_squareAspectRatio = 0;
    int m_labelScale = 1;
    int m_noFractionalGridlines = 0;

    MGraphSettingsControls m_controls;
    double m_standardWidth = 2.0;
    double m_standardHeight = 2.0;
};

Q_DECLARE_METATYPE(MGraphSettings)
