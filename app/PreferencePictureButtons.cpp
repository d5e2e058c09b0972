#include "PreferencePictureButtons.h"

#include "MPreferencePageFunctions.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QVariant>

QRadioButton* addPictureChoice(QWidget* parent, QBoxLayout* row, const char* objectName,
                               const QString& label, const char* picture, QSize iconSize)
{
    auto* column = new QVBoxLayout;
    auto* text = new QLabel(label, parent);
    text->setAlignment(Qt::AlignCenter);
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(objectName));
    const QString resource =
        MPreferencePageFunctions::pictureFor(QLatin1String(picture), parent->devicePixelRatioF());
    QPixmap pixmap(resource);
    if (resource != QLatin1String(picture))
        pixmap.setDevicePixelRatio(2.0);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(iconSize);
    button->setProperty("picture", resource);
    column->addWidget(text);
    column->addWidget(button, 0, Qt::AlignHCenter);
    row->addLayout(column);
    return button;
}
