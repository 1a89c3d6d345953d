#include "view/MScreenAssignment.h"

#include "core/NumericUtilities.h"
#include "model/MDocument.h"
#include "model/MGenerator.h"
#include "model/MQuestion.h"
#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "view/MScreenPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

MScreenAssignment::MScreenAssignment(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    m_pageLayout = new QVBoxLayout;
    m_pageLayout->setSpacing(kPageSpacing);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addLayout(m_pageLayout);
    // A short document in a tall window keeps its pages together at the
    // top instead of spreading them over the height.
    row->setAlignment(m_pageLayout, Qt::AlignTop);
    row->addStretch();

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Assignment view"));

    createActions();
    // The application's document, when it exists yet.
    setDocument(globalObject.document.get());
}

MScreenAssignment::~MScreenAssignment()
{
    // The pages unregister from zoomListeners, which goes before QWidget
    // deletes its children.
    deleteAllPages();
    if (m_document)
        m_document->changeCallbacks().remove(m_changeHandle);
}

MDocument* MScreenAssignment::document() const
{
    return m_document;
}

void MScreenAssignment::followDocument(MDocument* document)
{
    if (m_document)
        m_document->changeCallbacks().remove(m_changeHandle);
    m_changeHandle = 0;
    m_document = document;
    if (m_document)
        m_changeHandle = m_document->changeCallbacks().add([this] { docChanged(); });
}

int MScreenAssignment::pageWidgetCount() const
{
    return m_pageLayout->count();
}

MScreenPage* MScreenAssignment::pageWidget(int pageNumber) const
{
    if (pageNumber < 1 || pageNumber > m_pageLayout->count())
        return nullptr;
    QLayoutItem* item = m_pageLayout->itemAt(pageNumber - 1);
    return item ? qobject_cast<MScreenPage*>(item->widget()) : nullptr;
}

void MScreenAssignment::deleteAllPages()
{
    while (QLayoutItem* item = m_pageLayout->takeAt(m_pageLayout->count() - 1)) {
        delete item->widget();
        delete item;
    }
}

void MScreenAssignment::updatePageCount()
{
    int wanted = 0;
    if (m_document)
        wanted = saturateToInt(std::ceil(m_document->measureLength(true, false)));
    if (m_pageLayout->count() == wanted)
        return;

    // Hidden while the column changes, so the scroll area lays it out once.
    const bool wasHidden = isHidden();
    const bool hadFocus = hasFocus();
    hide();
    while (m_pageLayout->count() < wanted)
        m_pageLayout->addWidget(new MScreenPage(m_pageLayout->count() + 1, m_document, this));
    while (m_pageLayout->count() > wanted) {
        QLayoutItem* item = m_pageLayout->takeAt(m_pageLayout->count() - 1);
        delete item->widget();
        delete item;
    }
    if (!wasHidden)
        show();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void MScreenAssignment::setDocument(MDocument* pDoc)
{
    if (pDoc == m_document)
        return;
    // Pages and selected questions belong to the document they came from.
    m_selection.clear();
    deleteAllPages();
    followDocument(pDoc);
    updatePageCount();
    redrawAllPages();
    updateGeometry();
    updateQuestionActionStates();
}

void MScreenAssignment::docChanged()
{
    // Pointer comparison only: a question that left the document is freed.
    for (qsizetype i = m_selection.size() - 1; i >= 0; --i) {
        if (!m_document || !m_document->setOfQuestion(m_selection.at(i)))
            m_selection.removeAt(i);
    }
    updatePageCount();
    redrawAllPages();
    update();
    // Formats, spacing and neighbours may have changed under the selection.
    updateQuestionActionStates();
}

void MScreenAssignment::setZoom(int zoom)
{
    if (zoom == m_zoom || zoom < kMinZoom || zoom > kMaxZoom)
        return;
    m_zoom = zoom;
    const bool wasHidden = isHidden();
    hide();
    zoomListeners.notifyAll();
    if (!wasHidden)
        show();
}

void MScreenAssignment::redrawAllPages()
{
    for (int page = 1; page <= m_pageLayout->count(); ++page)
        redrawPage(page);
}

void MScreenAssignment::redrawPage(int pageNumber)
{
    if (MScreenPage* page = pageWidget(pageNumber))
        page->refresh();
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int page = 1; page <= m_pageLayout->count(); ++page) {
        if (MScreenPage* widget = pageWidget(page))
            widget->clearOutlineRect();
    }
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int page = 1; page <= m_pageLayout->count(); ++page) {
        if (MScreenPage* widget = pageWidget(page))
            widget->clearDragDropIndicatorRect();
    }
}

QList<int> MScreenAssignment::selectedPages() const
{
    QList<int> pages;
    for (const MQuestion* question : m_selection) {
        if (!m_document || !m_document->setOfQuestion(question))
            continue;
        const int page = question->placement().page;
        if (!pages.contains(page))
            pages.append(page);
    }
    return pages;
}

void MScreenAssignment::renderPages(const QList<int>& pages)
{
    for (int page : pages)
        redrawPage(page);
}

void MScreenAssignment::clearSelectedQuestions()
{
    const QList<int> pages = selectedPages();
    while (!m_selection.isEmpty())
        m_selection.removeLast();
    renderPages(pages);
    updateQuestionActionStates();
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* pQuestion)
{
    if (!pQuestion || m_selection.contains(pQuestion))
        return;
    m_selection.append(pQuestion);
    if (m_document && m_document->setOfQuestion(pQuestion))
        redrawPage(pQuestion->placement().page);
    updateQuestionActionStates();
}

MPagePosition MScreenAssignment::pagePositionAt(int x, int y) const
{
    const QPoint point(x, y);
    auto* page = qobject_cast<MScreenPage*>(childAt(point));
    if (!page)
        return MPagePosition(-1, IntPoint(x, y));
    return MPagePosition(page->pageNumber(), page->widgetToPage(point - page->pos()));
}

IntPoint MScreenAssignment::pageToView(int pageNumber, const IntPoint& point) const
{
    const MScreenPage* page = pageWidget(pageNumber);
    if (!page)
        return point;
    IntPoint result = page->pageToWidget(point);
    result += IntPoint(page->x(), page->y());
    return result;
}

QRect MScreenAssignment::viewRectOf(const MQuestion* question) const
{
    const MPlacement& placement = question->placement();
    const IntPoint topLeft = pageToView(placement.page, IntPoint(placement.x, placement.y));
    const IntPoint bottomRight = pageToView(placement.page, placement.bottomRight());
    return QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y)).normalized();
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    QWidget* viewport = parentWidget();
    auto* scrollArea = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!scrollArea)
        return;
    if (rect.height() > viewport->height())
        rect.setHeight(viewport->height());
    const int centreX = rect.x() + rect.width() / 2;
    const int centreY = rect.y() + rect.height() / 2;
    scrollArea->ensureVisible(centreX, centreY, rect.width() / 2 + 20, viewport->height() / 2);
}

void MScreenAssignment::ensureVisible(MQuestion* pQuestion)
{
    if (!pQuestion || !m_document || !m_document->setOfQuestion(pQuestion))
        return;
    ensureVisible(viewRectOf(pQuestion));
}

void MScreenAssignment::ensureVisible(MGenerator* pGenerator)
{
    if (!pGenerator || pGenerator->questionCount() == 0)
        return;
    QRect united;
    for (int i = 0; i < pGenerator->questionCount(); ++i)
        united = united.united(viewRectOf(pGenerator->questionAt(i)));
    ensureVisible(united);
}

bool MScreenAssignment::eventFilter(QObject* watched, QEvent* event)
{
    // An open menu takes the keyboard, yet the view keeps the focus, so its
    // single-key shortcuts still match: the arrows would step the selection
    // instead of moving between menus, and a letter would act on the
    // selection. With a menu open, the key goes to the menu instead.
    if (event->type() != QEvent::Shortcut || !qobject_cast<QAction*>(watched))
        return QWidget::eventFilter(watched, event);
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
    if (keys.isEmpty())
        return true;
    const QKeyCombination pressed = keys[0];
    const int key = pressed.key();
    const QString text = key >= 0x20 && key < 0x7F ? QString(QChar(key)).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, key, pressed.keyboardModifiers(), text);
    QKeyEvent release(QEvent::KeyRelease, key, pressed.keyboardModifiers(), text);
    // A key sent by code is tried as a shortcut again on its way, and the
    // menu hands keys it does not use on to its menu bar: the view's
    // shortcuts stay out of both while the key travels.
    std::vector<std::pair<QAction*, bool>> states;
    for (QAction* action : actions()) {
        states.emplace_back(action, action->isEnabled());
        action->setEnabled(false);
    }
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    for (const auto& [action, enabled] : states)
        action->setEnabled(enabled);
    return true;
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient gradient(area.left() + area.width() / 10, area.top(), area.left() + area.width() - area.width() / 10,
                             area.top());
    if (QtCompat::isDarkColorScheme()) {
        gradient.setColorAt(0, QColor(50, 50, 50));
        gradient.setColorAt(1, QColor(30, 30, 30));
    } else {
        gradient.setColorAt(0, QColor(200, 200, 200));
        gradient.setColorAt(1, QColor(160, 160, 160));
    }
    painter.fillRect(area, gradient);
}
