// The options dialog every construction worksheet topic shares: diagram size, "Show work" and
// which construction of the topic.
#pragma once

#include "MTopicOptions.h"
#include "TopicOptionValues.h"

#include <QStringList>

class QAbstractButton;

// The four options, in saved order. No control sets tightSpacing: it keeps what a file held.
struct MConstructionValues
{
    // 1: the set's trailing space is forced to 400 with every question; any other value leaves it
    qint32 tightSpacing = 0;
    // 0 small, 1 medium, 2 large
    qint32 diagramSize = 1;
    // 1: the compass arcs and guide lines are part of the answer; 0: they are taken out of it
    qint32 showWork = 1;
    // the position of the selected button in the topic's "Constructions" group, from 0
    qint32 construction = 0;

    // The construction row's range and preset columns depend on the topic's number of
    // constructions; the table holds the widest range, the topic's own is applied on load.
    static const TopicOptionTable<MConstructionValues>& optionTable();
};

// A topic's dialog derives from this and adds only its form: its window title and the captions
// of its constructions, in order. Everything else (the exchange, the presets, the form's groups
// "Diagram Size", "Options" and "Constructions") is shared. The number of constructions is the
// number of captions, known even where the dialog is made without its form (generation
// workers). There is no answer-format control: the topics draw their answers. Owned by its
// MConstructionGenerator.
class MConstructionOptions : public MTopicOptions, public MConstructionValues
{
    Q_OBJECT

public:
    MConstructionOptions(QWidget* parent, int constructionCount);
    ~MConstructionOptions() override;

    int constructionCount() const { return m_constructionCount; }

    // quantity, the "IDC_SMALLSIZE" group with diagramSize, the "IDC_CONSTRUCTION1" group with
    // construction, the "IDC_SHOWWORK" box with showWork, in that order.
    void exchangeData(MDataExchange& dx) override;

    // easy:   medium size, work shown, the first construction
    // medium: medium size, work shown, construction count / 2 (rounded down)
    // hard:   large size, work hidden, the last construction
    // The quantity is left alone.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // Builds the shared form with the topic's title and construction captions, then the common
    // controls; the first construction and "Small" start checked until the set's values arrive.
    void setupConstructionControls(const QString& windowTitle, const QStringList& captions);

private:
    void applyPreset(TopicPreset preset, qint32 construction);

    int m_constructionCount;
    QAbstractButton* m_smallSize = nullptr;
    QAbstractButton* m_firstConstruction = nullptr;
    QAbstractButton* m_showWork = nullptr;
};
