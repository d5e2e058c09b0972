#include "UpdateNoticeRows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QString>

QLabel* addNewVersionRow(QWidget* parent, QBoxLayout* box, const QString& versionText,
                         const QString& detailsText)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* newVersion = new QLabel(versionText, parent);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    auto* details = new QLabel(QStringLiteral("<a href=\"1\">%1</a>").arg(detailsText), parent);
    details->setObjectName(QStringLiteral("details"));
    details->setTextFormat(Qt::RichText);
    row->addWidget(newVersion);
    row->addWidget(details);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    box->addLayout(row);
    return newVersion;
}
