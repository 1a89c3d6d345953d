#pragma once

#include <QWidget>

#include <memory>

class MMathList;

// One run of text and mathematics painted at a zoom, with padding, an
// alignment and an opaque background: the directions preview of the
// change-directions dialog.
class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    // Alignment flags; a later flag on the same axis wins over an earlier one.
    enum AlignmentFlag : int {
        AlignLeft = 1,
        AlignRight = 2,
        AlignHCenter = 4,
        AlignTop = 8,
        AlignBottom = 32,
        AlignVCenter = 64,
    };
    static constexpr int kDefaultPadding = 4;
    static constexpr int kDefaultAlignment = AlignLeft | AlignTop;
    static constexpr int kDefaultZoom = 100;
    // 0xRRGGBB; -1 is white.
    static constexpr int kDefaultBackground = -1;

    explicit MMathListWidget(QWidget* parent = nullptr);
    ~MMathListWidget() override;

    QSize sizeHint() const override;

    const MMathList& list() const { return *m_list; }
    int alignment() const { return m_alignment; }
    int zoom() const { return m_zoom; }
    int padding() const { return m_padding; }
    int backgroundColor() const { return m_backgroundColor; }

public Q_SLOTS:
    // Copies the list.
    void setList(const MMathList& list);
    void setAlignment(int alignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    // 0xRRGGBB; alpha bits are ignored, the fill is always opaque.
    void setBackgroundColor(int color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_backgroundColor = kDefaultBackground;
    int m_padding = kDefaultPadding;
    int m_alignment = kDefaultAlignment;
    int m_zoom = kDefaultZoom;
    std::unique_ptr<MMathList> m_list;
};
