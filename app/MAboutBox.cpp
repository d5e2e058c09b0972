#include "MAboutBox.h"

#include "MScalingPixmapWidget.h"
#include "MVersion.h"
#include "ProgramInfo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kBanner = ":/AppSpecific/res/AboutBoxLogo.png";
const char* const kBannerTwice = ":/AppSpecific/res/AboutBoxLogo 2x.png";
const char* const kGrey = "QLabel {color: gray;}";

} // namespace

MAboutBox::MAboutBox(QWidget* parent) : MFixedSizeDialog(parent)
{
    setupForm();

    ProgramInfo running;
    running.setEditionIdentity();
    running.setEdition(running.m_edition);
    setWindowTitle(tr("About %1").arg(running.m_displayName));
    m_ui.name->setText(running.m_displayName);
    m_ui.version->setText(versionText(running.m_version));

    for (QLabel* notice : {m_ui.wyCopyright, m_ui.qtLabel, m_ui.digiaCopyright})
        notice->setStyleSheet(QLatin1String(kGrey));
    m_ui.banner->setAspectMode(Qt::KeepAspectRatioByExpanding);
    m_ui.banner->setPixmap(bannerFor(devicePixelRatioF()));
    resize(sizeHint());
}

void MAboutBox::setupForm()
{
    setObjectName(QStringLiteral("MAboutBox"));
    resize(649, 227);
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, layout->contentsMargins().bottom());
    m_ui.banner = named(new MScalingPixmapWidget(this), "banner");
    layout->addWidget(m_ui.banner);

    // Name, dash and version read as one left-aligned line.
    auto* title = new QHBoxLayout;
    title->setContentsMargins(10, 0, 10, 0);
    m_ui.name = named(new QLabel(this), "name");
    m_ui.label = named(new QLabel(QStringLiteral(" - "), this), "label");
    m_ui.version = named(new QLabel(this), "version");
    for (QLabel* part : {m_ui.name, m_ui.label, m_ui.version}) {
        part->setAlignment(Qt::AlignCenter);
        title->addWidget(part);
    }
    title->addStretch(1);
    layout->addLayout(title);
    layout->addSpacing(20);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 0, 10, 0);
    auto* notices = new QVBoxLayout;
    m_ui.wyCopyright =
        named(new QLabel(tr("Copyright \u00a9 2026 Quenby Software"), this), "wyCopyright");
    m_ui.qtLabel = named(new QLabel(tr("This software uses the <a href=\"Qt\"><span "
                                       "style=\"color:gray;\">Qt Toolkit</span></a> under the GNU "
                                       "LGPL version 2.1."),
                                    this),
                         "qtLabel");
    m_ui.qtLabel->setTextFormat(Qt::RichText);
    m_ui.digiaCopyright = named(
        new QLabel(tr("Qt is Copyright \u00a9 2020 The Qt Company Ltd."), this), "digiaCopyright");
    notices->addWidget(m_ui.wyCopyright);
    notices->addWidget(m_ui.qtLabel);
    notices->addWidget(m_ui.digiaCopyright);
    bottom->addLayout(notices);
    bottom->addSpacerItem(new QSpacerItem(60, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch(1);
    m_ui.pushButton = named(new QPushButton(tr("OK"), this), "pushButton");
    buttonColumn->addWidget(m_ui.pushButton);
    bottom->addLayout(buttonColumn);
    layout->addLayout(bottom);

    connect(m_ui.pushButton, &QPushButton::clicked, this, &QDialog::accept);
    QMetaObject::connectSlotsByName(this);
}

QPixmap MAboutBox::bannerFor(double devicePixelRatio)
{
    if (devicePixelRatio == 2.0 && QFile::exists(QLatin1String(kBannerTwice))) {
        QPixmap twice{QString::fromLatin1(kBannerTwice)};
        twice.setDevicePixelRatio(2.0);
        return twice;
    }
    return QPixmap(QLatin1String(kBanner));
}

QString MAboutBox::versionText(const MVersion& version)
{
    return tr("Version %1").arg(version.print(2).toQString());
}

void MAboutBox::on_qtLabel_linkActivated(QString)
{
    QMessageBox::aboutQt(this, tr("About Qt"));
}
