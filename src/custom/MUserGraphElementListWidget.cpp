/*
 * Shows a growing column of element rows above an "Add another" link. Each row owns its element,
 * while m_elementList gathers pointers to them in the order of m_rows; adoptRow keeps the two in
 * step as rows come and go. Once buildFormRecords has run, a tree of OvWidget records mirrors the
 * layout, and addElementWidget extends both. A user's edit in a row is passed on as changedByUser.
 */
#include "custom/MUserGraphElementListWidget.h"

#include "core/OvWidget.h"
#include "core/SystemHelpers.h"
#include "custom/MUserGraphElementWidget.h"
#include "platform/QtCompat.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MUserGraphElementListWidget::MUserGraphElementListWidget(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Form"));
    resize(376, 92);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(4, 4, 4, 4);
    // Two rows exist from the start, which the focus proxy below relies on when it takes the
    // first.
    for (const char* name : {"questionElement_1", "questionElement_2"}) {
        auto* row = new MUserGraphElementWidget(this);
        row->setObjectName(QString::fromLatin1(name));
        m_layout->addWidget(row);
        adoptRow(row);
    }
    auto* linkRow = new QHBoxLayout();
    linkRow->setObjectName(QStringLiteral("horizontalLayout"));
    linkRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_addLink = new QLabel(this);
    m_addLink->setObjectName(QStringLiteral("addQuestionElement"));
    m_addLink->setText(tr("<a href=\"1\">Add another</a>"));
    m_addLink->setAccessibleName(tr("Add another"));
    m_addLink->setFocusPolicy(Qt::StrongFocus);
    linkRow->addWidget(m_addLink);
    m_layout->addLayout(linkRow);
    m_layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setFocusProxy(m_rows.front());

    connect(m_addLink, &QLabel::linkActivated, this, [this] { addElementWidget(); });
    QtCompat::onColorSchemeChanged(this, [this] { refreshLabelText(m_addLink); });
    // The filter lets the keyboard work the link; see eventFilter.
    m_addLink->installEventFilter(this);
}

MUserGraphElementListWidget::~MUserGraphElementListWidget()
{
    // The rows own the elements and go after this body, with the children;
    // by then this object's members are gone, so nothing of a row may call
    // back into it.
    for (MUserGraphElementWidget* row : m_rows)
        disconnect(row, nullptr, this, nullptr);
    m_elementList.detachAll();
}

// Must be called once for each new row, in display order, because loadElements matches rows to
// stored elements by position.
void MUserGraphElementListWidget::adoptRow(MUserGraphElementWidget* row)
{
    m_rows.append(row);
    m_elementList.append(row->element());
    connect(row, &MUserGraphElementWidget::changedByUser, this, &MUserGraphElementListWidget::changedByUser);
    // A row deleted on its own takes its element with it: the list must not
    // keep pointing at it.
    connect(row, &QObject::destroyed, this, [this, row] {
        m_rows.removeAll(row);
        m_elementList.detachAll();
        for (MUserGraphElementWidget* kept : m_rows)
            m_elementList.append(kept->element());
    });
}

MUserGraphElementWidget* MUserGraphElementListWidget::rowAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index] : nullptr;
}

void MUserGraphElementListWidget::addElementWidget()
{
    auto* row = new MUserGraphElementWidget(this);
    // The link row and the expanding spacer are the last two items, so a new row goes in just
    // before them: with two rows the count is 4 and the third lands at index 2.
    m_layout->insertWidget(m_layout->count() - 2, row);
    adoptRow(row);
    if (m_layoutRecord) {
        auto* container = new OvWidget(OvWidget::Container, QStringLiteral("MUserGraphElementWidget"));
        // The record layout ends with the same two entries, hence the same offset. Changing what
        // follows the rows means changing both.
        m_layoutRecord->insertChild(int(m_layoutRecord->m_children.size()) - 2, container);
        container->m_widget = row;
        row->buildFormRecords(container);
    }
    row->setColorSilently(MUserGraphElementWidget::colorOfValue(m_newRowColor));
    row->setFocus(Qt::OtherFocusReason);
}

// Takes effect once; later calls return at the guard. Rows added before it are picked up from
// m_rows, and rows added afterwards get their records in addElementWidget.
void MUserGraphElementListWidget::buildFormRecords(OvWidget* record)
{
    if (!record || m_layoutRecord)
        return;
    record->m_className = QStringLiteral("MUserGraphElementListWidget");
    m_layoutRecord = record->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (MUserGraphElementWidget* row : m_rows) {
        OvWidget* container = m_layoutRecord->addChild(new OvWidget(OvWidget::Container, row->objectName()));
        container->m_widget = row;
        row->buildFormRecords(container);
    }
    OvWidget* linkRow = m_layoutRecord->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* spacer = linkRow->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    spacer->m_spacerWidth = 15;
    spacer->m_spacerHeight = 10;
    m_linkRecord = linkRow->addChild(new OvWidget(OvWidget::Label, m_addLink->objectName()));
    m_linkRecord->m_text = m_addLink->text();
    m_linkRecord->m_accessibleName = m_addLink->accessibleName();
    m_linkRecord->m_widget = m_addLink;
    m_layoutRecord->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
}

// The link's record is claimed even when flag is false, but only a true flag adds a row. Other
// records are offered to the rows in turn until one accepts.
bool MUserGraphElementListWidget::handleControlChange(OvWidget* record, bool flag)
{
    if (!record)
        return false;
    if (record == m_linkRecord) {
        if (flag)
            addElementWidget();
        return true;
    }
    for (MUserGraphElementWidget* row : m_rows) {
        if (row->handleControlChange(record))
            return true;
    }
    return false;
}

void MUserGraphElementListWidget::setAllColors(int color)
{
    for (MUserGraphElementWidget* row : m_rows)
        row->setColorSilently(MUserGraphElementWidget::colorOfValue(color));
}

// Adds rows as needed but removes none: loading three elements into five rows leaves the last two
// as they were. A null element leaves its row unchanged.
void MUserGraphElementListWidget::loadElements(const MUserGraphElementList& stored)
{
    // Counted once: the stored list may be this widget's own.
    const int count = stored.count();
    while (m_rows.size() < count)
        addElementWidget();
    for (int i = 0; i < count; ++i) {
        if (const MUserGraphElement* element = stored.elementAt(i))
            m_rows[i]->setElement(*element);
    }
}

void MUserGraphElementListWidget::updateControls()
{
    for (MUserGraphElementWidget* row : m_rows)
        row->updateControls();
}

bool MUserGraphElementListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_addLink && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            addElementWidget();
            // Marks the key as handled, so the label does not act on it too. Other keys and events
            // go on to the base class.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
