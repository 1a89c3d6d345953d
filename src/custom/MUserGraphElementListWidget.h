#pragma once

#include "graphs/MUserGraphElement.h"

#include <QList>
#include <QWidget>

class MGeometryGraph;
class MUserGraphElementWidget;
class OvWidget;
class QLabel;
class QVBoxLayout;

// The rows of a user graph's commands (two at first) and the "Add another"
// link. elementList points at the rows' own elements, in row order: the
// rows own them, so the list is emptied without deleting anything before it
// goes, and the widget can be neither copied nor assigned.
class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    MUserGraphElementListWidget(const MUserGraphElementListWidget&) = delete;
    MUserGraphElementListWidget& operator=(const MUserGraphElementListWidget&) = delete;

    // The hosts copy it (a deep copy) to keep the commands.
    const MUserGraphElementList& elementList() const { return m_elementList; }
    // Runs every row's command on the plane, leaving each outcome in its
    // row's element. The list itself stays read-only to the hosts: an
    // assignment into it would delete the rows' elements.
    int drawAll(MGeometryGraph& plane) { return m_elementList.drawAll(plane); }
    int newRowColor() const { return m_newRowColor; }
    void setNewRowColor(int color) { m_newRowColor = color; }
    // Every row takes the colour silently; new rows keep newRowColor.
    void setAllColors(int color);
    // Adds rows until there are as many as stored, then copies each stored
    // element into its row; rows beyond keep what they hold.
    void loadElements(const MUserGraphElementList& stored);

    // Describes the rows and the link as form records under the host's
    // record of this list; rows added later get theirs as they come.
    void buildFormRecords(OvWidget* record);
    // The link's record adds a row when the flag is set and is handled either
    // way; other records go to the rows in order.
    bool handleControlChange(OvWidget* record, bool flag);

    int rowCount() const { return int(m_rows.size()); }
    MUserGraphElementWidget* rowAt(int index) const;
    QLabel* addLink() const { return m_addLink; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void changedByUser();

public Q_SLOTS:
    void updateControls();
    void addElementWidget();

private:
    void adoptRow(MUserGraphElementWidget* row);

    MUserGraphElementList m_elementList;
    int m_newRowColor = MUserGraphElement::kDefaultColor;
    QList<MUserGraphElementWidget*> m_rows;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_addLink = nullptr;
    OvWidget* m_layoutRecord = nullptr;
    OvWidget* m_linkRecord = nullptr;
};
