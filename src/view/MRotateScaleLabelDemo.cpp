#include "view/MRotateScaleLabelDemo.h"

#include "core/RandomHelpers.h"
#include "geometry/MQuadrilaterals.h"
#include "view/MPrintableWidget.h"
#include "view/MPrintableWidgetGroup.h"
#include "view/OkCancelButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const char* const kRotateScaleContext = "MRotateScaleLabelDemo";

QString rotateScaleTr(const char* text)
{
    return QCoreApplication::translate(kRotateScaleContext, text);
}

// The rhombus both copies are made from.
constexpr int kDemoMinAngle = 30;
constexpr int kDemoMaxAngle = 120;
constexpr int kDemoMinSide = 800;
constexpr int kDemoMaxSide = 2000;
constexpr int kDemoLetterCount = 4;
// Vertex letters as question figures set them.
constexpr int kDemoLetterPoints = 9;
constexpr int kDemoLetterOffset = 30;
constexpr int kDemoAngleMarkCount = 1;
constexpr double kDemoAngleMarkRadiusFactor = 1.0;
constexpr double kDemoCopiesGap = 180.0;
constexpr int kDemoScaleMaximum = 1000;
constexpr int kDemoScaleNeutral = 100;
constexpr int kDemoRotationReach = 360;

} // namespace

struct MRotateScaleLabelDemoUi
{
    QVBoxLayout* verticalLayout = nullptr;
    MPrintableWidgetGroup* widgetGroup = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QSlider* scaleSlider = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* rotationSlider = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    static QSlider* makeSlider(const char* name, int minimum, int maximum, int value, QWidget* parent)
    {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setObjectName(QLatin1String(name));
        slider->setRange(minimum, maximum);
        slider->setValue(value);
        return slider;
    }

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QLatin1String(kRotateScaleContext));
        dialog->resize(668, 462);
        dialog->setWindowTitle(rotateScaleTr("Dialog"));
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        widgetGroup = new MPrintableWidgetGroup(dialog);
        widgetGroup->setObjectName(QStringLiteral("widgetGroup"));
        widgetGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout->addWidget(widgetGroup);
        formLayout = new QFormLayout;
        formLayout->setObjectName(QStringLiteral("formLayout"));
        label = new QLabel(rotateScaleTr("Scale"), dialog);
        label->setObjectName(QStringLiteral("label"));
        scaleSlider = makeSlider("scaleSlider", 1, kDemoScaleMaximum, kDemoScaleNeutral, dialog);
        formLayout->addRow(label, scaleSlider);
        label_2 = new QLabel(rotateScaleTr("Rotation"), dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        rotationSlider = makeSlider("rotationSlider", -kDemoRotationReach, kDemoRotationReach, 0, dialog);
        formLayout->addRow(label_2, rotationSlider);
        verticalLayout->addLayout(formLayout);
        buttonBox = addOkCancelButtons(dialog, verticalLayout);
        QMetaObject::connectSlotsByName(dialog);
    }
};

MRotateScaleLabelDemo::MRotateScaleLabelDemo(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<MRotateScaleLabelDemoUi>())
{
    m_ui->setupUi(this);
    m_templateRhombus = MRhombus::makeRandom(kDemoMinAngle, kDemoMaxAngle, kDemoMinSide, kDemoMaxSide, false, false);
    m_vertexLetters = randomLetterRun(kDemoLetterCount, CString());
    rebuildFigures();
    MPrintableWidget* preview = m_ui->widgetGroup->printableWidget();
    preview->enableUserDrag();
    preview->enableUserZoom();
    preview->enableUserBoundingBox();
    preview->setObject(&m_figures);
}

// The preview borrows the figures: the form, and the viewer with it, goes
// first (QDialog's own destructor would delete it only after the members).
MRotateScaleLabelDemo::~MRotateScaleLabelDemo()
{
    delete m_ui->widgetGroup;
}

void MRotateScaleLabelDemo::on_scaleSlider_sliderMoved(int)
{
    rebuildAndRepaint();
}

void MRotateScaleLabelDemo::on_rotationSlider_sliderMoved(int)
{
    rebuildAndRepaint();
}

void MRotateScaleLabelDemo::rebuildAndRepaint()
{
    rebuildFigures();
    m_ui->widgetGroup->printableWidget()->update();
    m_ui->widgetGroup->update();
}

void MRotateScaleLabelDemo::applySliders(MPolygon& polygon) const
{
    // Positions, not values: a slider announces a drag before its value
    // follows the handle, so the values would show the step before.
    const double degrees = m_ui->rotationSlider->sliderPosition();
    const double factor = m_ui->scaleSlider->sliderPosition() / double(kDemoScaleNeutral);
    polygon.rotate(polygon.centroid(), degrees);
    polygon.scale(factor);
}

void MRotateScaleLabelDemo::rebuildFigures()
{
    m_figures.deleteAllElements();
    // makeRandom fails only for bounds no rhombus meets; the demo's do.
    if (!m_templateRhombus)
        return;

    auto marksFirst = std::make_unique<MRhombus>(*m_templateRhombus);
    marksFirst->addAngleMarks(kDemoAngleMarkRadiusFactor, kDemoAngleMarkCount);
    marksFirst->labelVertices(m_vertexLetters, CString(), kDemoLetterPoints, kDemoLetterOffset);
    applySliders(*marksFirst);

    auto marksAfter = std::make_unique<MRhombus>(*m_templateRhombus);
    applySliders(*marksAfter);
    marksAfter->addAngleMarks(kDemoAngleMarkRadiusFactor, kDemoAngleMarkCount);
    marksAfter->labelVertices(m_vertexLetters, CString(), kDemoLetterPoints, kDemoLetterOffset);

    MRhombus* left = m_figures.addElement(std::move(marksFirst));
    MRhombus* right = m_figures.addElement(std::move(marksAfter));
    if (left && right)
        left->placeToTheRight(*right, kDemoCopiesGap);
    m_figures.moveCornerToOrigin(MGeometryElement::TopLeft);
}
