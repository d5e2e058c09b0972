// The coordinate plane a teacher sets up for a user graph: its printed size, ranges, units, axis
// names and drawing flags, and the settings widgets of the dialog that edits it.
#pragma once

#include "CString.h"
#include "MGraphSettingsControls.h"

#include <QObject>

class CArchive;
class MGeometryGraph;
class QAction;

// Plain data inside the graph records (MUserQuestionGraph, MUserChoiceGraph) and the graph-paper
// window; saved with them. Sizes are drawing units, 1440 per inch; the controls show inches or
// centimetres. A graph dialog attaches its eighteen settings widgets once (attachControls); from
// then on the widgets write into this record at once and changedByUser tells the dialog to redraw.
// Copies never take the controls, so a record that outlives its dialog holds no stale pointers.
// makeGraph only reads, and also runs on the threads that make questions.
class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kTwipsPerCentimetre = 566.9291338582677;
    // Axis unit codes, as MGeometryGraph counts its tick marks.
    static constexpr int kDecimalUnits = 1;
    static constexpr int kDegreeUnits = 2;
    static constexpr int kRadianUnits = 3;
    // The bounds a loaded record is held to: the size spin boxes' smallest value (0.2, in
    // centimetres) and largest (90 inches), and the range spin boxes' reach.
    static constexpr double kMinPhysicalSize = 0.2 * kTwipsPerCentimetre;
    static constexpr double kMaxPhysicalSize = 90.0 * kTwipsPerInch;
    static constexpr int kRangeLimit = 1000000;

    MGraphSettings();
    // Every saved field; no controls, standard size left at its initial value.
    MGraphSettings(const MGraphSettings& other);
    MGraphSettings& operator=(const MGraphSettings& other) { return assign(other); }
    ~MGraphSettings() override;

    // Every saved field (size, ranges, units, the three names, the five flags); not the controls,
    // not the standard size.
    MGraphSettings& assign(const MGraphSettings& other);

    // int32 version 1; double width, height; int32 x min, x max, y min, y max, x units, y units;
    // CString x-axis name, y-axis name, graph name; int32 label axes, draw grid, square aspect
    // ratio, label scale, no fractional gridlines. A newer version throws before anything is read
    // on; loaded values are held to what the controls can show (sizes, ranges), unit codes 1 to
    // 3 (1 otherwise) and flags 0 or 1.
    virtual void serialize(CArchive& ar);

    // A new plane owned by the caller, axes, grid and labels built from these settings.
    MGeometryGraph* makeGraph() const;

    void setPhysicalSize(double width, double height);
    void setRanges(int xMin, int xMax, int yMin, int yMax);
    void setUnits(int xUnits, int yUnits);
    void setFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                  int noFractionalGridlines);
    // Inches; what the reset button restores.
    void setStandardSize(double width, double height);

    double physicalWidth() const { return m_physicalWidth; }
    double physicalHeight() const { return m_physicalHeight; }
    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    int xUnits() const { return m_xUnits; }
    int yUnits() const { return m_yUnits; }
    const CString& xAxisName() const { return m_xAxisName; }
    const CString& yAxisName() const { return m_yAxisName; }
    const CString& graphName() const { return m_graphName; }
    int labelAxes() const { return m_labelAxes; }
    int drawGrid() const { return m_drawGrid; }
    int squareAspectRatio() const { return m_squareAspectRatio; }
    int labelScale() const { return m_labelScale; }
    int noFractionalGridlines() const { return m_noFractionalGridlines; }
    double standardWidth() const { return m_standardWidth; }
    double standardHeight() const { return m_standardHeight; }

    // ---- Controls (GUI thread) ----

    // Keeps the pointers, connects each widget to the slot of its role and gives the preset
    // button its menu. Called once, by the dialog that owns the widgets, after setStandardSize.
    void attachControls(const MGraphSettingsControls& controls);
    const MGraphSettingsControls& controls() const { return m_controls; }
    // The members into the attached widgets, without a signal from any of them.
    void loadControls();
    // The four range spin boxes and both unit combos into the members.
    void syncRangesFromControls();

signals:
    void changedByUser();

public slots:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yUnits_currentIndexChanged(int index);
    void LogicalPresetSize_clicked(QAction* action);
    void labelAxes_clicked(bool checked);
    void labelScale_clicked(bool checked);
    void drawGrid_clicked(bool checked);
    void fractionalGridlines_clicked(bool checked);
    void squareAspectRatio_clicked(bool checked);

private:
    // Drawing units per displayed size unit: per inch or per centimetre by the units combo, 1
    // with no combo attached.
    double unitFactor() const;
    bool showsCentimetres() const;
    // Sets both size spin boxes with their signals blocked, then stores what they show.
    void showAndStoreSize(double width, double height);
    void storeDisplayedSize();

    double m_physicalWidth = 2880.0;
    double m_physicalHeight = 2880.0;
    int m_xMin = -8;
    int m_xMax = 8;
    int m_yMin = -8;
    int m_yMax = 8;
    int m_xUnits = kDecimalUnits;
    int m_yUnits = kDecimalUnits;
    CString m_xAxisName{"x"};
    CString m_yAxisName{"y"};
    CString m_graphName;
    int m_labelAxes = 1;
    int m_drawGrid = 1;
    int m_squareAspectRatio = 0;
    int m_labelScale = 1;
    int m_noFractionalGridlines = 0;
    MGraphSettingsControls m_controls;
    double m_standardWidth = 2.0;
    double m_standardHeight = 2.0;
};
