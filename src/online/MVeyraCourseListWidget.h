#pragma once

#include "online/MVeyraCourse.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class MSystemWatcher;
class MVeyraInterface;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// The Active and Future courses of the client's list as a table: title,
// start date, last day and status. The rows point into the client's list
// and are valid only until the list changes; reload after every change.
class MVeyraCourseListModel : public QAbstractTableModel
{
public:
    explicit MVeyraCourseListModel(const MVeyraCourseList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the list's Active and Future courses again.
    void reload();
    // Row n, column 0 of the first course with exactly this id; invalid
    // when none has it.
    QModelIndex indexOfCourse(const QString& courseId) const;
    // Null for a row out of range.
    MVeyraCourse* courseAt(int row) const;

private:
    const MVeyraCourseList& m_list;
    QList<MVeyraCourse*> courses;
    QStringList headers;
};

// The course table of the posting dialog: a filter, a refresh button and a
// new-course button over the table. A refresh or a new course keeps the
// selected courses selected when the service still lists them; a failed
// request shows a short notice for a few seconds.
class MVeyraCourseListWidget : public QWidget
{
    Q_OBJECT

public:
    // How long the notice of a failed request stays.
    static constexpr int kNoticeMs = 8000;
    // The list is loaded again when it is older than a day.
    static constexpr double kReloadAfterMinutes = 1440.0;

    explicit MVeyraCourseListWidget(MVeyraInterface& client, QWidget* parent = nullptr);
    ~MVeyraCourseListWidget() override;

    // Point into the client's list: read them at once, never keep them.
    QList<MVeyraCourse*> selectedCourses() const;
    QStringList selectedCourseIds() const;

    MVeyraCourseListModel& model() { return m_model; }
    QSortFilterProxyModel& proxy() { return m_proxy; }
    QTableView* tableView() const;
    QString noticeText() const;
    const QTimer& noticeTimer() const { return m_noticeTimer; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void selectionChanged();

public Q_SLOTS:
    void courseListGotUpdated(bool success);
    void on_refreshButton_clicked();
    void on_newCourseButton_clicked();
    void on_filter_textChanged(const QString& text);
    void updateTopControls();
    void updateColors();

private:
    struct Form;

    void requestList();

    MVeyraInterface& m_client;
    MVeyraCourseListModel m_model;
    QSortFilterProxyModel m_proxy;
    std::unique_ptr<Form> form;
    QStringList rememberedCourseIds;
    QString errorText;
    QIcon m_createIcon;
    QIcon m_refreshIcon;
    QIcon m_createIconDark;
    QIcon m_refreshIconDark;
    MSystemWatcher* m_watcher = nullptr;
    // Clears the notice; a later notice starts it afresh.
    QTimer m_noticeTimer;
};
