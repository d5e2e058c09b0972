// "Insert Graph" for the answer or one answer choice of a custom question: the plane's settings,
// the graph above or below the choice text, the commands drawn on it, and a preview.
#pragma once

#include "MGraphSettingsControls.h"
#include "MUserChoiceGraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QDialogButtonBox;
class QRadioButton;

// Edits its own copy of a choice graph: setGraph takes the caller's record, graph hands back the
// edited one, and the caller keeps its old record on Cancel. The record's settings are wired to
// the "Graph options" widgets for the dialog's whole life; only the teacher's clicks on the two
// radio buttons write the below flag. The size unit shown is remembered for the next graph
// dialog when this one goes.
class MAddGraphToChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    ~MAddGraphToChoiceDlg() override;

    void setGraph(const MUserChoiceGraph& graph);
    // The record with its element list taken from the editor, every line included.
    MUserChoiceGraph graph();

public slots:
    void redrawPreview();
    void updateControls();
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    void setupForm();

    MUserChoiceGraph m_graph;
    MGraphSettingsControls m_controls;
    QRadioButton* m_above = nullptr;
    QRadioButton* m_below = nullptr;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_preview = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
