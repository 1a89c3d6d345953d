#pragma once

#include "geometry/MShape.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// A cone in oblique perspective: its base circle seen as an ellipse and two
// slant sides from the apex, tangent to that ellipse. It can mark and label
// its radius and label its slant height.
class MCone : public MShape
{
    DECLARE_RUNTIME_CLASS(MCone)

public:
    static constexpr int32_t kSchema = 1;
    // The radius line: dashed, red.
    static constexpr int kRadiusPenStyle = 1;
    static constexpr int kRadiusColour = 0x0000FF;

    explicit MCone(const CString& name = CString());
    // Base circle of radius r, apex at height h, seen turned by viewAngle
    // degrees about the x axis (a random turn from 50 to 80 when it is 0).
    // Children: name + " Base", " Left Side", " Right Side".
    MCone(double h, double r, double viewAngle, const CString& name);
    MCone(const MCone& other);
    MCone& operator=(const MCone& other);

    // Layout: the MShape record; int32 schema (1); double height; double
    // radius; double view angle.
    void serialize(CArchive& ar) override;

    // A dashed red segment from the base's centre to its right end; an
    // empty name becomes the cone's name + " Radius". Null when the cone has
    // no base.
    MLineSegment* addRadius(const CString& name);
    // The template on the radius when its box fits inside the base beside
    // the line, else at the end of a curved leader that points at the
    // radius from below and to the right.
    void labelRadius(const MLabel& templateLabel);
    // The template beside the left slant side.
    void labelSlantHeight(const MLabel& templateLabel);

    double height() const { return m_height; }
    double radius() const { return m_radius; }
    double viewAngle() const { return m_viewAngle; }
    // The base ellipse (child 0), or null.
    MSimpleEllipse* base() const;

private:
    double m_height = 0.0;
    double m_radius = 0.0;
    double m_viewAngle = 0.0;
};

// Kept and drawn as its children; nothing here builds one. Its three numbers
// sit where the cone keeps height, radius and view angle.
class MCylinder : public MShape
{
    DECLARE_RUNTIME_CLASS(MCylinder)

public:
    static constexpr int32_t kSchema = 1;

    explicit MCylinder(const CString& name = CString()) : MShape(name) {}
    MCylinder(const MCylinder& other);
    MCylinder& operator=(const MCylinder& other);

    // Layout: the MShape record; int32 schema (1); three doubles.
    void serialize(CArchive& ar) override;

    double value(int i) const { return i >= 0 && i < 3 ? m_values[i] : 0.0; }
    void setValue(int i, double v)
    {
        if (i >= 0 && i < 3)
            m_values[i] = v;
    }

private:
    double m_values[3] = {0.0, 0.0, 0.0};
};

// Kept and drawn as its children; nothing here builds one.
class MSphere : public MShape
{
    DECLARE_RUNTIME_CLASS(MSphere)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSphere(const CString& name = CString()) : MShape(name) {}
    MSphere(const MSphere& other);
    MSphere& operator=(const MSphere& other);

    // Layout: the MShape record; int32 schema (1); two doubles.
    void serialize(CArchive& ar) override;

    double value(int i) const { return i >= 0 && i < 2 ? m_values[i] : 0.0; }
    void setValue(int i, double v)
    {
        if (i >= 0 && i < 2)
            m_values[i] = v;
    }

private:
    double m_values[2] = {0.0, 0.0};
};
