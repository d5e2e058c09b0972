// "Insert Graph" for a custom question: the plane's settings, where the graph goes, the commands
// drawn on the question and on the answer key, with previews of both.
#pragma once

#include "MGraphSettingsControls.h"
#include "MUserQuestionGraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// Edits its own copy of a question graph: setGraph takes the caller's record, graph hands back
// the edited one, and the caller keeps its old record on Cancel. The record's settings are wired
// to the "Graph options" widgets for the dialog's whole life; the mode radio buttons write its
// flags. The size unit shown is remembered for the next graph dialog when this one goes.
class MAddGraphToQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    ~MAddGraphToQuestionDlg() override;

    void setGraph(const MUserQuestionGraph& graph);
    // The record with both element lists taken from the editors, every line included.
    MUserQuestionGraph graph();

public slots:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();
    void on_workShape_toggled(bool checked);
    void on_partOfQuestion_toggled(bool checked);
    void on_freeResponseOnly_toggled(bool checked);
    void on_always_toggled(bool checked);
    void on_above_toggled(bool checked);
    void on_below_toggled(bool checked);
    void on_buttonBox_helpRequested();

private:
    void setupForm();

    MUserQuestionGraph m_graph;
    MGraphSettingsControls m_controls;
    QRadioButton* m_workShape = nullptr;
    QRadioButton* m_partOfQuestion = nullptr;
    QRadioButton* m_freeResponseOnly = nullptr;
    QRadioButton* m_always = nullptr;
    QRadioButton* m_above = nullptr;
    QRadioButton* m_below = nullptr;
    QLabel* m_answerElementsLabel = nullptr;
    MUserGraphElementListWidget* m_questionElements = nullptr;
    MUserGraphElementListWidget* m_answerElements = nullptr;
    MPrintableWidget* m_questionPartPreview = nullptr;
    MPrintableWidget* m_answerPartPreview = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
