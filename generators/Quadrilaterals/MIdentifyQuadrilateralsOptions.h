// The options dialog of the topic "Identifying Quadrilaterals".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The twelve options, in saved order, with the set's defaults: every kind may appear, the most
// specific name is asked for, the figure carries diagram markings and may be turned.
struct MIdentifyQuadrilateralsValues
{
    qint32 multipleChoice = 0;
    qint32 general = 1;
    qint32 kite = 1;
    qint32 trapezoid = 1;
    qint32 isoscelesTrapezoid = 1;
    qint32 parallelogram = 1;
    qint32 rhombus = 1;
    qint32 rectangle = 1;
    qint32 square = 1;
    qint32 allNames = 0;
    qint32 measures = 0;
    qint32 rotations = 1;

    static const TopicOptionTable<MIdentifyQuadrilateralsValues>& optionTable();

    // The eight kind flags in kind order (general quadrilateral 0 .. square 7).
    static constexpr int kKinds = 8;
    qint32 kindEnabled(int kind) const;
    // With no kind enabled the general quadrilateral is: a set never draws from nothing.
    void ensureOneKind();
};

// Exchanges the twelve options. Unchecking the last kind checks "Quadrilateral, general" again
// before the samples are remade. Owned by its MIdentifyQuadrilateralsGenerator.
class MIdentifyQuadrilateralsOptions : public MTopicOptionsOf<MIdentifyQuadrilateralsValues>
{
    Q_OBJECT

public:
    explicit MIdentifyQuadrilateralsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_kinds[kKinds] = {};
    QAbstractButton* m_markings = nullptr;
    QAbstractButton* m_mostPrecise = nullptr;
    QCheckBox* m_rotations = nullptr;
};
