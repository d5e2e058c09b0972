// The teacher's courses on the online class service, with a filter, a refresh button and a
// button that creates a course; embedded in the assignment options dialog.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class MPlenartCourse;
class MPlenartCourseListModel;
class QSortFilterProxyModel;
class QTimer;

namespace Ui {
class MPlenartCourseListWidget;
}

// Owns its form, the model and the filtering proxy over it. Finds the courses and starts its
// requests through the installed MPlenartCourseSource; reacts to every completed course update
// of the service, whichever widget started it, by reloading the model and restoring the
// remembered selection. A failed request shows its text in red for 8 seconds. GUI thread only.
class MPlenartCourseListWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNoticeMilliseconds = 8000;
    static constexpr double kStaleMinutes = 1440; // a day

    explicit MPlenartCourseListWidget(QWidget* parent);
    ~MPlenartCourseListWidget() override;

    // The courses of the selected rows, in the selection's order, and their ids.
    QList<const MPlenartCourse*> selectedCourses() const;
    QStringList selectedCourseIds() const;

    Ui::MPlenartCourseListWidget& form() { return *ui; }
    MPlenartCourseListModel* model() const { return m_model; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }
    // Clears the notice when it times out.
    QTimer* noticeTimer() const { return m_noticeTimer; }

signals:
    void selectionChanged();

public slots:
    void courseListGotUpdated(bool success);
    void on_refreshButton_clicked();
    void on_newCourseButton_clicked();
    void on_filter_textChanged(const QString& text);
    void updateTopControls();

protected:
    void changeEvent(QEvent* event) override;

private:
    void rememberSelection();
    void chooseSelectedRowStyle();

    Ui::MPlenartCourseListWidget* ui;
    MPlenartCourseListModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QTimer* m_noticeTimer;
    QStringList m_rememberedIds;
    QString m_failureText;
    QString m_selectedRowStyle;
};
