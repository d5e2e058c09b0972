/*
 * Presents the usable courses as a flat, read-only table with one row per course. The rows are a
 * snapshot of pointers taken in the constructor and again by reload; between the two, a change in
 * the course list does not show here. Views and proxies read the same cell through different
 * roles, readable text for display and raw values for sorting.
 */
#include "MPlenartCourseListModel.h"

#include "MPlenartCourse.h"
#include "MPlenartCourseList.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

namespace {

// The order must match m_headers, whose size also gives the column count.
enum Column
{
    TitleColumn,
    StartColumn,
    LastDayColumn,
    StatusColumn
};

QString shortDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

MPlenartCourseListModel::MPlenartCourseListModel(const MPlenartCourseList* courseList,
                                                 QObject* parent)
    : QAbstractTableModel(parent), m_courseList(courseList),
      m_headers({tr("Title"), tr("Start Date"), tr("Last Day"), tr("Status")})
{
    if (m_courseList)
        m_courses = m_courseList->usableCourses();
}

int MPlenartCourseListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_courses.size();
}

int MPlenartCourseListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant MPlenartCourseListModel::alignment(int column)
{
    return column == TitleColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
}

QVariant MPlenartCourseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_courses.size() ||
        index.column() < 0 || index.column() >= m_headers.size())
        return QVariant();
    const MPlenartCourse* course = m_courses.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case TitleColumn:
            return course->title();
        case StartColumn:
            return shortDate(course->startDate().date());
        case LastDayColumn:
            return shortDate(course->lastDay());
        default:
            return course->statusText();
        }
    // Returns dates as dates, so that they sort by time. As text, "10/1/2020" would come before
    // "9/1/2020".
    case kSortRole:
        switch (column) {
        case TitleColumn:
            return course->title();
        case StartColumn:
            return course->startDate();
        case LastDayColumn:
            return course->expirationDate();
        default:
            return course->status();
        }
    case Qt::FontRole:
        return QApplication::font("QLabel");
    case Qt::TextAlignmentRole:
        return alignment(column);
    default:
        return QVariant();
    }
}

QVariant MPlenartCourseListModel::headerData(int section, Qt::Orientation orientation,
                                             int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    return QVariant();
}

const MPlenartCourse* MPlenartCourseListModel::courseAt(int row) const
{
    return row >= 0 && row < m_courses.size() ? m_courses.at(row) : nullptr;
}

QModelIndex MPlenartCourseListModel::indexOfCourse(const QString& courseId) const
{
    // A linear search that gives an index of this model; a view behind a proxy must map it first.
    for (int row = 0; row < m_courses.size(); ++row) {
        if (m_courses.at(row)->courseId() == courseId)
            return index(row, TitleColumn);
    }
    return QModelIndex();
}

void MPlenartCourseListModel::reload()
{
    // The reset makes attached views and proxies drop their indexes, and with them the selection,
    // so a caller who wants to keep the selection must save course ids beforehand.
    beginResetModel();
    m_courses = m_courseList ? m_courseList->usableCourses() : QList<const MPlenartCourse*>();
    endResetModel();
}
