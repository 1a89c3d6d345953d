#pragma once

class OvWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// The "Graph options" group box of the two insert-graph dialogs: the 18
// controls a bound MGraphSettings drives, with their labels, as Qt widgets
// and as the form records of the same names. Both dialogs show the same
// box; only the translation context differs.
//
// The range boxes stop at 0 on the inner side: every range made in these
// dialogs contains 0, so the axes always cross inside the plane.
struct UserGraphOptionsUi
{
    static constexpr double kMinSize = 0.2;
    static constexpr double kMaxSize = 12.0;
    static constexpr double kSizeStep = 0.1;
    static constexpr int kSizeDecimals = 2;
    static constexpr int kRangeLimit = 1000000;
    static constexpr int kButtonSide = 24;

    QGroupBox* groupBox_2 = nullptr;
    QLabel* sizeLabel = nullptr;
    QDoubleSpinBox* physicalWidth = nullptr;
    QLabel* label = nullptr;
    QDoubleSpinBox* physicalHeight = nullptr;
    QComboBox* physicalUnits = nullptr;
    QToolButton* bigger = nullptr;
    QToolButton* smaller = nullptr;
    QToolButton* resetPhysicalSize = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* xMin = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* xMax = nullptr;
    QComboBox* xUnits = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* yMin = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* yMax = nullptr;
    QComboBox* yUnits = nullptr;
    QPushButton* logicalSizePresets = nullptr;
    QCheckBox* labelAxes = nullptr;
    QCheckBox* labelScale = nullptr;
    QCheckBox* drawGrid = nullptr;
    QCheckBox* fractionalGridlines = nullptr;
    QCheckBox* squareAspectRatio = nullptr;

    // Builds the group box (not yet placed in a layout) under `parent`.
    QGroupBox* setupUi(QWidget* parent, const char* context);
};

// The same controls as records under `parent`, with the widgets' names,
// texts, tool tips, ranges and first values.
OvWidget* addUserGraphOptionsRecords(OvWidget* parent, const char* context);
