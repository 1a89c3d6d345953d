// Fitting an options panel to its screen: enlarging it so that its samples
// show, and moving long option lists into a scroll area on short screens.

#include "model/MQueryOptions.h"

#include "model/MPreviewWidget.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {

// The preview area is never squeezed below this many pixels.
constexpr int kMinPreviewHeight = 100;
// Samples wider than the room by at most this many pixels get the room.
constexpr int kWidestSampleSlack = 25;
// Room kept around a control scrolled into view by the keyboard.
constexpr int kFocusScrollMargin = 50;

bool itemContainsWidget(QLayoutItem* item, QWidget* widget)
{
    if (QWidget* itemWidget = item->widget()) {
        if (itemWidget == widget || itemWidget->isAncestorOf(widget))
            return true;
    }
    if (QLayout* nested = item->layout())
        return layoutContainsWidget(nested, widget);
    return false;
}

// Controls whose value the mouse wheel changes.
bool isWheelSensitive(QWidget* widget)
{
    return qobject_cast<QSlider*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
}

bool isHorizontal(const QBoxLayout* layout)
{
    return layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
}

// The size a layout item asks for at least: its minimum when one is set,
// otherwise its minimum size hint.
int smartMinimumHeight(const QWidget* widget)
{
    return widget->minimumHeight() > 0 ? widget->minimumHeight() : widget->minimumSizeHint().height();
}

} // namespace

bool layoutContainsWidget(QLayout* layout, QWidget* widget)
{
    if (!layout || !widget)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        if (itemContainsWidget(layout->itemAt(i), widget))
            return true;
    }
    return false;
}

bool MQueryOptions::makeOptionsScrollable()
{
    if (m_scrollArea)
        return false;
    auto* panes = qobject_cast<QBoxLayout*>(layout());
    if (!panes || panes->count() < 2 || !isHorizontal(panes))
        return false;
    auto* left = qobject_cast<QBoxLayout*>(panes->itemAt(0)->layout());
    if (!left || left->direction() != QBoxLayout::TopToBottom || left->count() <= 1)
        return false;
    if (!m_okButton || !itemContainsWidget(left->itemAt(0), m_okButton))
        return false;
    auto* previewArea = findChild<QScrollArea*>(QStringLiteral("preview"));
    if ((previewArea && layoutContainsWidget(left, previewArea))
        || (m_directionsEdit && layoutContainsWidget(left, m_directionsEdit)))
        return false;

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    const int spacing = left->spacing();
    innerLayout->setSpacing(spacing);
    // Room for the vertical scroll bar on the right.
    innerLayout->setContentsMargins(0, 0, std::max(spacing, 0), 0);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);

    while (left->count() > 1) {
        const int stretch = left->stretch(1);
        QLayoutItem* item = left->takeAt(1);
        if (QWidget* widget = item->widget()) {
            innerLayout->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* nested = item->layout()) {
            nested->setParent(nullptr);
            innerLayout->addLayout(nested, stretch);
        } else {
            innerLayout->addItem(item);
            innerLayout->setStretch(innerLayout->count() - 1, stretch);
        }
    }
    m_scrollArea->setWidget(inner);
    m_scrollArea->setMinimumWidth(m_scrollArea->verticalScrollBar()->sizeHint().width() + inner->sizeHint().width());
    left->addWidget(m_scrollArea, 1);
    m_scrollArea->show();
    for (QWidget* widget : inner->findChildren<QWidget*>()) {
        widget->installEventFilter(this);
        // Qt gives a wheel-focus control the focus before any filter sees
        // the wheel, so such a control would never be unfocused here.
        if (isWheelSensitive(widget) && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    }
    return true;
}

void MQueryOptions::fitToScreen()
{
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    const int topMargin = inside.top() - frame.top();
    const int bottomMargin = frame.bottom() - inside.bottom();
    const int leftMargin = inside.left() - frame.left();
    const int rightMargin = frame.right() - inside.right();
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    auto* previewArea = findChild<QScrollArea*>(QStringLiteral("preview"));

    const int availableHeight = available.height() - topMargin - bottomMargin;
    if (layout() && availableHeight > 0) {
        if (layout()->totalMinimumSize().height() > availableHeight) {
            makeOptionsScrollable();
            const int needed = layout()->totalMinimumSize().height();
            if (needed > availableHeight && previewArea) {
                const int previewMinimum = smartMinimumHeight(previewArea);
                if (previewMinimum > kMinPreviewHeight)
                    previewArea->setMinimumHeight(
                        std::max(kMinPreviewHeight, previewMinimum + availableHeight - needed));
            }
            layout()->activate();
            resize(width(), availableHeight);
        } else if (height() > availableHeight) {
            layout()->activate();
            resize(width(), availableHeight);
        }
    }

    const int maxWidth = available.width() * 9 / 10 - leftMargin - rightMargin;
    const int maxHeight = std::min(available.height() * 9 / 10 - topMargin - bottomMargin, height() * 13 / 10);
    const int roomWidth = std::max(0, maxWidth - width());
    const int roomHeight = std::max(0, maxHeight - height());
    const QSize hint = sizeHint();
    const int hintWidth = std::max(0, hint.width() - width());
    const int hintHeight = std::max(0, hint.height() - height());

    // Sizes of the preview with its first 1 to 4 samples; slots beyond the
    // panel's count take no room.
    std::array<QSize, kMaxExamples + 1> samples{};
    QSize viewport;
    if (previewArea && m_preview) {
        viewport = previewArea->viewport()->size();
        for (int n = 1; n <= kMaxExamples; ++n)
            samples[size_t(n)] = n <= m_exampleCount ? m_preview->sizeForCount(n) : QSize(0, 0);
    }

    int shown = 0;
    for (int n = 1; n <= kMaxExamples && shown == 0; ++n) {
        if (samples[size_t(n)].height() < viewport.height())
            continue;
        // One sample more than the viewport holds only when the room allows.
        shown = n == 1 || samples[size_t(n)].height() - viewport.height() <= roomHeight ? n : n - 1;
    }
    if (shown == 0)
        shown = std::max(1, m_exampleCount);
    const QSize& wanted = samples[size_t(shown)];
    const QSize& widest = samples[kMaxExamples];
    int needWidth = std::max(0, wanted.width() - viewport.width());
    int needHeight = std::max(0, wanted.height() - viewport.height());
    int extraHeight = std::max(hintHeight, needHeight);

    // A little more width shows all four samples whole.
    if (widest.width() > viewport.width() + needWidth
        && widest.width() - (viewport.width() + needWidth) <= kWidestSampleSlack
        && hintWidth + widest.width() - viewport.width() <= roomWidth)
        needWidth = widest.width() - viewport.width();

    // A widening that makes the horizontal scroll bar unnecessary frees its
    // height as well.
    if (previewArea && hintWidth + needWidth < roomWidth && previewArea->horizontalScrollBar()->isVisible()
        && viewport.width() + needWidth >= widest.width()) {
        needHeight = std::max(0, needHeight - previewArea->horizontalScrollBar()->height());
        extraHeight = std::max(hintHeight, needHeight);
    }

    int newWidth = width();
    if (hintWidth + needWidth > 0)
        newWidth = std::max(width(), std::min(width() + hintWidth + needWidth, maxWidth));
    int newHeight = height();
    if (extraHeight > 0)
        newHeight = std::max(height(), std::min(height() + extraHeight, maxHeight));

    QWidget* owner = parentWidget();
    if (!owner) {
        // Nothing to centre on, but the panel still takes the size it needs.
        resize(newWidth, newHeight);
        return;
    }
    QRect placed(0, 0, newWidth, newHeight);
    placed.moveCenter(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).center());
    // In this order, so that the top-left corner stays on the screen.
    if (placed.bottom() + bottomMargin > available.bottom())
        placed.moveBottom(available.bottom() - bottomMargin);
    if (placed.right() + rightMargin > available.right())
        placed.moveRight(available.right() - rightMargin);
    if (placed.top() < available.top() + topMargin)
        placed.moveTop(available.top() + topMargin);
    if (placed.left() < available.left() + leftMargin)
        placed.moveLeft(available.left() + leftMargin);
    setGeometry(placed);
}

bool MQueryOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_moreExamplesLabel && m_moreExamplesLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            updateExamples();
            return true;
        }
    }
    if (m_scrollArea && m_scrollArea->widget()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && m_scrollArea->widget()->isAncestorOf(widget)) {
            if (event->type() == QEvent::FocusIn) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                    || reason == Qt::ShortcutFocusReason)
                    m_scrollArea->ensureWidgetVisible(widget, kFocusScrollMargin, kFocusScrollMargin);
            } else if (event->type() == QEvent::Wheel && !widget->hasFocus() && isWheelSensitive(widget)) {
                // Ignored and filtered out, the wheel goes on to the area.
                event->ignore();
                return true;
            }
        }
    }
    return MMFCDialog::eventFilter(watched, event);
}
