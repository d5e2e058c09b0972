// The options dialog of the topic "Combinations".
#pragma once

#include "CString.h"
#include "CountingOptionsForm.h"
#include "MCountingValues.h"
#include "MTopicOptionsOf.h"

// The four options of both counting topics (MCountingValues), in saved order; the topic adds
// none of its own.
struct MCombinationsValues : MCountingValues
{
    static const TopicOptionTable<MCombinationsValues>& optionTable();
};

// The size slider spans 0..3 for the list kind and 0..9 for the calculate kind; a change of
// kind carries the position over in proportion. Owned by its MCombinationsGenerator.
class MCombinationsOptions : public MTopicOptionsOf<MCombinationsValues>
{
    Q_OBJECT

public:
    explicit MCombinationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The list kind's size class (the position) or the calculate kind's largest n.
    static int sizeValue(int complexity, int numberSize);
    // "1 - 9" .. "30+" for the list kind, else the size value.
    static CString sizeLabel(int complexity, int numberSize);

protected:
    void updateDependentControls() override;

private:
    CountingOptionsForm m_controls;
};
