#include "MExportToPlenartProgressDlg.h"

#include "MExportToPlenartThreadController.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFinishCheckIntervalMs = 100;

} // namespace

MExportToPlenartProgressDlg::MExportToPlenartProgressDlg(
    MExportToPlenartThreadController* controller, QWidget* parent)
    : QDialog(parent), m_controller(controller)
{
    setupForm();
    if (controller) {
        connect(controller, &MExportToPlenartThreadController::progress, this,
                &MExportToPlenartProgressDlg::progress);
        connect(controller, &MExportToPlenartThreadController::finished, this,
                &MExportToPlenartProgressDlg::finished);
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MExportToPlenartProgressDlg::checkFinished);
    m_timer->start(kFinishCheckIntervalMs);
}

void MExportToPlenartProgressDlg::setupForm()
{
    setObjectName(QStringLiteral("MExportToPlenartProgressDlg"));
    resize(298, 58);
    setWindowTitle(tr("Tarvelle"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_ui.verticalLayout = new QVBoxLayout(this);
    m_ui.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_ui.verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_ui.label = new QLabel(tr("Preparing assignment..."), this);
    m_ui.label->setObjectName(QStringLiteral("label"));
    m_ui.label->setMinimumWidth(280);
    m_ui.progressBar = new QProgressBar(this);
    m_ui.progressBar->setObjectName(QStringLiteral("progressBar"));
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->setTextVisible(false);
    m_ui.verticalLayout->addWidget(m_ui.label);
    m_ui.verticalLayout->addWidget(m_ui.progressBar);
}

void MExportToPlenartProgressDlg::progress(int done, int total)
{
    m_ui.progressBar->setMaximum(total);
    m_ui.progressBar->setValue(done);
}

void MExportToPlenartProgressDlg::finished(int done, int total)
{
    progress(done, total);
    accept();
}

void MExportToPlenartProgressDlg::checkFinished()
{
    // A controller that is gone can finish nothing more.
    if (!m_controller || m_controller->isFinished())
        accept();
}

void MExportToPlenartProgressDlg::reject() {}
