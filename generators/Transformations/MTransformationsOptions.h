// The options dialog of the topic "Transformations in the Coordinate Plane".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// The thirteen options, in saved order, with the set's defaults: graph the image of a triangle
// or quadrilateral under a translation, reflection or rotation.
struct MTransformationsValues
{
    enum QuestionKind
    {
        WriteRule = 0,
        GraphImage = 1,
        FindCoordinates = 2
    };
    enum RuleNotation
    {
        Words = 0,
        ArrowNotation = 1,
        Displacement = 2
    };
    enum ReflectionLines
    {
        AxesOnly = 0,
        HorizontalOrVertical = 1,
        WithDiagonals = 2
    };
    enum RotationDirection
    {
        Counterclockwise = 0,
        Clockwise = 1,
        EitherDirection = 2
    };

    qint32 multipleChoice = 0;
    qint32 givenAsPoints = 0; // 0 drawn on a graph, 1 listed as points
    qint32 ruleNotation = Words;
    qint32 reflectionLines = HorizontalOrVertical;
    qint32 rotationDirection = EitherDirection;
    qint32 questionKind = GraphImage;
    qint32 useSinglePoint = 0;
    qint32 useTriangles = 1;
    qint32 useQuadrilaterals = 1;
    qint32 useTranslations = 1;
    qint32 useReflections = 1;
    qint32 useRotations = 1;
    qint32 useDilations = 0;

    // What the dialog's controls force: a rule is never asked for a dilated lone point (its
    // image alone does not tell the factor from a translation), at least one transformation and
    // one shape stay checked.
    void applyDialogRules();

    static const TopicOptionTable<MTransformationsValues>& optionTable();
};

// Given, shapes and transformations with their radio rows, and the task. The radio rows of a
// transformation are enabled only while its box is checked; "Single point" is cleared and
// disabled while a rule is asked with dilations on. Owned by its MTransformationsGenerator.
class MTransformationsOptions : public MTopicOptionsOf<MTransformationsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MTransformationsValues>& presetClasses();

    explicit MTransformationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_given = nullptr;
    QAbstractButton* m_ruleNotation = nullptr;
    QAbstractButton* m_reflectionLines = nullptr;
    QAbstractButton* m_rotationDirection = nullptr;
    QAbstractButton* m_questionKind = nullptr;
    QCheckBox* m_singlePoint = nullptr;
    QCheckBox* m_triangles = nullptr;
    QCheckBox* m_quadrilaterals = nullptr;
    QCheckBox* m_translations = nullptr;
    QCheckBox* m_reflections = nullptr;
    QCheckBox* m_rotations = nullptr;
    QCheckBox* m_dilations = nullptr;
    QList<QRadioButton*> m_notationButtons;
    QList<QRadioButton*> m_reflectionButtons;
    QList<QRadioButton*> m_rotationButtons;
};
