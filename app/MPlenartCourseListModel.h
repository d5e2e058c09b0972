// The table of the teacher's usable courses on the online class service: title, start date, last
// day and status.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class MPlenartCourse;
class MPlenartCourseList;

// Does not own its courses: they belong to the client's course list, so the model is reloaded
// whenever the list changes (the course list widget does so after every completed update). The
// user role (256) carries the sort values. GUI thread only.
class MPlenartCourseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;

    MPlenartCourseListModel(const MPlenartCourseList* courseList, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Null for a row out of range.
    const MPlenartCourse* courseAt(int row) const;
    // Column 0 of the first course with this id, or an invalid index.
    QModelIndex indexOfCourse(const QString& courseId) const;

    // Takes the usable courses of the list again.
    void reload();

private:
    static QVariant alignment(int column);

    const MPlenartCourseList* m_courseList;
    QList<const MPlenartCourse*> m_courses;
    QStringList m_headers;
};
