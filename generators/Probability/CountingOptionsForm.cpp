/*
 * Keeps the size slider in step with the kind of question in both counting dialogs, since the
 * slider's maximum depends on the kind.
 */
#include "CountingOptionsForm.h"

#include "CString.h"
#include "MCountingValues.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "NumericHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

void CountingOptionsForm::exchangeSizeAndKind(MDataExchange& dx, MTopicOptionsForm& form,
                                              MCountingValues& values) const
{
    // Done only when values go to the controls; with the old range a larger position would be cut
    // to the old maximum.
    if (!dx.toMembers && form.numRange)
        form.numRange->setRange(0, MCountingValues::sliderMaximum(values.complexity));
    exchangeSlider(dx, form.numRange, values.numberSize);
    exchangeRadioIndex(dx, complexity, values.complexity);
}

void CountingOptionsForm::followKind(MTopicOptionsForm& form, MCountingValues& values,
                                     CString (*sizeLabel)(int, int)) const
{
    if (QSlider* slider = form.numRange) {
        const int present = slider->maximum();
        const int wanted = MCountingValues::sliderMaximum(values.complexity);
        // Position 3 of 6 becomes 3 * 4 / 6 = 2 when the new maximum is 4. The test for a positive
        // maximum prevents a division by zero, and the blocker stops the slider's own signals
        // during the change.
        if (present != wanted && present > 0) {
            values.numberSize = roundToInt(double(values.numberSize) * wanted / present);
            const QSignalBlocker block(slider);
            slider->setRange(0, wanted);
            slider->setValue(values.numberSize);
        }
    }
    if (form.rangeLabel)
        form.rangeLabel->setText(sizeLabel(values.complexity, values.numberSize).toQString());
    if (withExpressions)
        withExpressions->setEnabled(values.complexity == MCountingValues::Calculate);
}
