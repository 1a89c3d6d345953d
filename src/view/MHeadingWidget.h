#pragma once

#include <QFrame>

class MHeading;

// A worksheet heading at its real size on the top strip of a sheet of paper
// lying on a grey desk with a soft shadow: the live preview of the heading
// dialog. The sheet is as wide as the open assignment's page.
class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    // Pixels of desk above the sheet and on each side of it.
    static constexpr int kDeskMargin = 24;
    // The strip of the sheet shown: 2.5 inches.
    static constexpr int kSheetHeightTwips = 3600;
    // The shadow spreads 12 rings and rounds its corners to 20 pixels, both
    // at a device pixel ratio of 1.
    static constexpr int kShadowRings = 12;
    static constexpr int kShadowRadius = 20;
    static constexpr int kShadowAlpha = 150;

    explicit MHeadingWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MHeading* heading() const { return m_heading; }

public Q_SLOTS:
    // Not owned: the caller keeps the heading alive and calls update() after
    // changing its contents.
    void setHeading(MHeading* heading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading = nullptr;
};
