// The options dialog of the topic "Properties of Circles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The eight options, in saved order, with the set's defaults.
struct MPropertiesCircleValues
{
    qint32 multipleChoice = 0;
    // 0 the equation is given in standard form, 1 in any form (mostly the general form).
    qint32 equationForm = 0;
    qint32 centerAtOrigin = 0;
    // A blank plane is printed with the question to sketch on (only with sketchGraph).
    qint32 provideGraph = 1;
    qint32 sketchGraph = 1;
    qint32 identifyCenter = 1;
    qint32 identifyRadius = 1;
    // The answer graph marks the centre (only with sketchGraph).
    qint32 markCenter = 1;

    // The student always has something to do, and a plane to sketch on or a marked centre comes
    // only with a sketch: nothing asked turns the sketch on, no sketch clears both.
    void keepStudentChoicesConsistent();

    static const TopicOptionTable<MPropertiesCircleValues>& optionTable();
};

// The "Options" group (given equation form, centre at the origin) and the "Student has to"
// group (sketch, identify centre and radius; provide a plane and mark the centre for a sketch).
// Owned by its MPropertiesCircleGenerator.
class MPropertiesCircleOptions : public MTopicOptionsOf<MPropertiesCircleValues>
{
    Q_OBJECT

public:
    explicit MPropertiesCircleOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The members follow the consistency rules, the boxes show them, and "Provide graph" and
    // "Mark center" are enabled only with a sketch.
    void enforceStudentChoices();

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_standard = nullptr;
    QAbstractButton* m_origin = nullptr;
    QAbstractButton* m_provideGraph = nullptr;
    QAbstractButton* m_sketch = nullptr;
    QAbstractButton* m_center = nullptr;
    QAbstractButton* m_radius = nullptr;
    QAbstractButton* m_markCenter = nullptr;
};
