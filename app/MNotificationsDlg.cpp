#include "MNotificationsDlg.h"

#include "MClickableLabel.h"
#include "MainWindow.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

MNotificationsDlg::MNotificationsDlg(QPixmap pixmap, QUrl clickUrl, QWidget* parent)
    : MFixedSizeDialog(parent), clickUrl(std::move(clickUrl))
{
    setupForm();
    m_imageLabel->setPixmap(pixmap);
    if (opensClickUrl())
        m_imageLabel->setCursor(Qt::PointingHandCursor);
    connect(m_imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
}

void MNotificationsDlg::setupForm()
{
    setObjectName(QStringLiteral("MNotificationsDlg"));
    setWindowTitle(tr("Quenby Software Notification"));
    resize(182, 127);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_imageLabel = new MClickableLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_imageLabel->setText(QString());
    verticalLayout->addWidget(m_imageLabel);
    verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addWidget(m_buttonBox);
    horizontalLayout->addItem(new QSpacerItem(8, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool MNotificationsDlg::opensClickUrl() const
{
    const QString scheme = clickUrl.scheme().toLower();
    return clickUrl.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void MNotificationsDlg::imageLabel_clicked()
{
    if (opensClickUrl())
        MainWindow::openUrl(clickUrl);
}
