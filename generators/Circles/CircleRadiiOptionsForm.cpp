/*
 * Gives the circle dialogs a common top by finding or making the column of the options group and
 * adding an empty row to it.
 */
#include "CircleRadiiOptionsForm.h"

#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>

QBoxLayout* openCircleOptionsRow(MTopicOptionsForm& form, const QString& title, QHBoxLayout*& row)
{
    QGroupBox* options = form.optionsGroup;
    options->setTitle(title);
    if (QLayout* old = options->layout())
        old->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* optionsLayout = qobject_cast<QBoxLayout*>(options->layout());
    if (!optionsLayout) {
        optionsLayout = new QVBoxLayout(options);
        optionsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    }
    row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // The column becomes the row's parent, so the caller fills row but must not delete it.
    optionsLayout->addLayout(row);
    return optionsLayout;
}
