// The controls both counting dialogs ("Combinations", "Permutations") share beyond the kit's:
// the kind of question, the expressions check box and the size slider whose range follows the
// kind.
#pragma once

class CString;
class MDataExchange;
class MTopicOptionsForm;
class QAbstractButton;
class QCheckBox;
struct MCountingValues;

// The dialog builds the controls (their captions and places are its own) and points this record
// at them; the widgets belong to the dialog.
class CountingOptionsForm
{
public:
    // After exchangeCommon: the slider takes the range of the kind before it shows a position,
    // then the slider and the kind.
    void exchangeSizeAndKind(MDataExchange& dx, MTopicOptionsForm& form,
                             MCountingValues& values) const;
    // A change of kind carries the slider's position over in proportion to the new range; the
    // label shows the size the position then stands for (the topic's sizeLabel), and the
    // expressions box is live for the calculate kind only.
    void followKind(MTopicOptionsForm& form, MCountingValues& values,
                    CString (*sizeLabel)(int complexity, int numberSize)) const;

    QAbstractButton* complexity = nullptr;
    QCheckBox* withExpressions = nullptr;
};
