#pragma once

#include "geometry/MDimensionSolids.h"
#include "geometry/MLabel.h"

#include <memory>

// A prism on a triangle, built from the triangle's three sides and its
// length, that can lay itself out flat as a labelled net.
class MTriangularPrismEx : public MPrismEx
{
    DECLARE_RUNTIME_CLASS(MTriangularPrismEx)

public:
    static constexpr int32_t kSchema = 1;

    // Where the net's triangles attach to the strip of rectangles.
    enum NetMode {
        NetAtLongestSide = 0, // both at the rectangle of the longest side
        NetAtRandomSides = 1, // each at a rectangle drawn at random
        NetAtSide2 = 2,       // both at side 2, the altitude from vertex 1
    };

    // Empty, named "Ex"; for loading. Copies go through the archive.
    MTriangularPrismEx() = default;
    // The base triangle's sides 1, 2 and 3 have the lengths a, b and c; it
    // stands with vertex 1's bisector roughly upright and is seen from
    // above at a random angle.
    MTriangularPrismEx(double a, double b, double c, double length, const CString& name);

    // Layout: the MPrism record; int32 schema (1); double sideA; double
    // sideB; double sideC; double length.
    void serialize(CArchive& ar) override;

    // The flattened prism: three rectangles in a strip with a triangle above
    // and below, labelled with the given labels (one with no content is not
    // placed) and described in words; the altitude is drawn when its label
    // has content. With `unlabelledCopy` the same net without labels and
    // altitude goes there too. Null for a mode outside NetMode.
    std::unique_ptr<MShape> makeNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel lengthLabel,
                                    MLabel altitudeLabel, int mode,
                                    std::unique_ptr<MShape>* unlabelledCopy = nullptr) const;

    double sideA() const { return m_sideA; }
    double sideB() const { return m_sideB; }
    double sideC() const { return m_sideC; }
    double length() const { return m_length; }

private:
    double m_sideA = 0.0;
    double m_sideB = 0.0;
    double m_sideC = 0.0;
    double m_length = 0.0;
};
