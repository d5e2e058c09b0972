/*
 * Builds the form's widgets in code, gathers a plain-text description of the program and computer,
 * and posts the typed message from a blocking slot. Construction creates the widgets, fills the
 * description and then sets the Send button's state, which follows each change of the message. A
 * click on Send checks the text for an address, composes the body, starts the request and waits in
 * a progress dialog while a reader collects the answer. The reader's verdict then either closes
 * the form or leads to tellNotSent, which logs and explains the failure.
 */
#include "MFeedbackDlg.h"

#include "EmailAddresses.h"
#include "MApplicationRecord.h"
#include "MDownloader.h"
#include "MNetworkRequestHelper.h"
#include "MNetworkSettings.h"
#include "MPrompter.h"
#include "MReplyReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QSysInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

const char* const MFeedbackDlg::kMessageField = "b";
const char* const MFeedbackDlg::kSeparator =
    "\n---------------------------------------------------\n\n";

QString operatingSystemDescription()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
           QStringLiteral(")");
}

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_idleTimeoutMs(MReplyReader::kDefaultIdleTimeoutMs)
{
    // The widgets behind m_ui exist only after this call, so it must stay ahead of the lines that
    // use them.
    setupForm();
    m_ui.extraInfo->setPlainText(systemInformation());
    const QFontMetrics metrics(m_ui.extraInfo->font());
    // The height is measured after the text is set, so the box is tall enough for the
    // description's lines. The width of a letter "i" is added as a little slack that grows with
    // the font.
    m_ui.extraInfo->setMinimumHeight(static_cast<int>(m_ui.extraInfo->document()->size().height()) +
                                     metrics.horizontalAdvance(QLatin1Char('i')));
    // A style that has no single spacing value answers -1 here, and a fixed 6 pixels is used then.
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    m_ui.messageArea->setSpacing(spacing >= 0 ? spacing : 6);
    // The message starts empty and no change signal has fired yet, so the slot is called by hand.
    // Without it Send would be enabled on an empty form.
    on_message_textChanged();
}

// Widgets get the dialog as parent, so Qt deletes them with it and m_ui holds plain pointers. The
// object names are not decoration: the last line of the method finds the slots through them.
void MFeedbackDlg::setupForm()
{
    setObjectName(QStringLiteral("MFeedbackDlg"));
    setWindowTitle(tr("Send Feedback"));
    resize(423, 494);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(outer->contentsMargins().left(), outer->contentsMargins().top(),
                              outer->contentsMargins().right(), 6);
    auto* column = new QVBoxLayout;
    column->setSpacing(24);
    outer->addLayout(column);

    auto* labels = new QVBoxLayout;
    labels->setSpacing(18);
    // Creates one wrapped label, adds it to the label column and returns it. The order of the
    // calls below is therefore the order on screen.
    auto makeLabel = [this, labels](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        labels->addWidget(label);
        return label;
    };
    m_ui.label = makeLabel("label", tr("Send comments, suggestions, and problems using the space "
                                       "below."));
    m_ui.label_2 =
        makeLabel("label_2", tr("If you would like a reply, please include your e-mail address."));
    m_ui.label_3 = makeLabel(
        "label_3", tr("When reporting a problem please provide as much detail as possible so that "
                      "the problem can be recreated.  If possible, recreate the error yourself."));
    column->addLayout(labels);

    m_ui.messageArea = new QVBoxLayout;
    m_ui.message = new QTextEdit(this);
    m_ui.message->setObjectName(QStringLiteral("message"));
    // Pasted formatting is dropped, so what the user sees is what toPlainText gives when the
    // message is sent.
    m_ui.message->setAcceptRichText(false);
    m_ui.message->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_ui.message->setPlaceholderText(tr("Love your software guys!  Keep up the great work."));
    // Stretch 1 gives the message box the spare height; the check box and the description below it
    // have no stretch.
    m_ui.messageArea->addWidget(m_ui.message, 1);
    m_ui.messageArea->addItem(new QSpacerItem(0, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_ui.includeSysInfo =
        new QCheckBox(tr("Automatically include the following basic system information"), this);
    m_ui.includeSysInfo->setObjectName(QStringLiteral("includeSysInfo"));
    m_ui.includeSysInfo->setChecked(true);
    m_ui.messageArea->addWidget(m_ui.includeSysInfo);
    m_ui.extraInfo = new QTextEdit(this);
    m_ui.extraInfo->setObjectName(QStringLiteral("extraInfo"));
    m_ui.extraInfo->setReadOnly(true);
    // Without wrapping a long printer name stays on one row, so the height worked out in the
    // constructor still matches the number of lines.
    m_ui.extraInfo->setLineWrapMode(QTextEdit::NoWrap);
    m_ui.extraInfo->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_ui.messageArea->addWidget(m_ui.extraInfo);
    column->addLayout(m_ui.messageArea);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // This expanding spacer and its twin after Cancel share the spare width equally, which keeps
    // the two buttons centred.
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ui.sendButton = new QPushButton(tr("Send"), this);
    m_ui.sendButton->setObjectName(QStringLiteral("sendButton"));
    buttons->addWidget(m_ui.sendButton);
    buttons->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_ui.cancelButton = new QPushButton(tr("Cancel"), this);
    m_ui.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_ui.cancelButton);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttons);

    connect(m_ui.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Links on_message_textChanged and on_sendButton_clicked to the children named "message" and
    // "sendButton". It must come after those children are created and named; renaming a child or a
    // slot alone breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

QString MFeedbackDlg::systemInformation()
{
    const ProgramInfo& program = applicationRecord().m_programInfo;
    QStringList lines;
    lines << QString::fromUtf8(program.m_name.text()) + tr(" (Version ") +
                 QString::fromUtf8(program.m_version.print(2).text()) + QStringLiteral(")");
    lines << operatingSystemDescription();
    const QRect desktop = QApplication::desktop()->geometry();
    lines << tr("Screen resolution: %1 x %2").arg(desktop.width()).arg(desktop.height());
    const int screens = QGuiApplication::screens().size();
    // The count is reported only when there are at least two screens, so the usual description has
    // four lines and a multi-screen one has five.
    if (screens >= 2)
        lines << tr("Num screens: %1").arg(screens);
    // With no default printer the model is an empty string and the line ends after its label.
    lines << tr("Default printer: ") + QPrinterInfo::defaultPrinter().makeAndModel();
    return lines.join(QLatin1Char('\n'));
}

void MFeedbackDlg::on_message_textChanged()
{
    // The comparison is strict: with a limit of 5, five characters leave Send disabled and the
    // sixth enables it. Spaces and line breaks count, as the text is not trimmed.
    m_ui.sendButton->setEnabled(m_ui.message->toPlainText().length() > kShortestMessage);
}

void MFeedbackDlg::on_sendButton_clicked()
{
    const QString typed = m_ui.message->toPlainText();
    CStringArray addresses;
    // Only the typed text is searched, before the description is added, so nothing in the
    // description can pass for a reply address.
    findEmailAddresses(CString(typed), addresses);
    if (addresses.isEmpty()) {
        const QMessageBox::StandardButton answer = MPrompter::current()->message(
            this, QMessageBox::Question, tr("No Email Address"),
            tr("You did not include an email address.  We will have no way to reply to your "
               "feedback.\n\nSend the message anyway?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // No, Cancel and any other answer all return to the untouched form; only Yes goes on
        // without an address.
        if (answer != QMessageBox::Yes)
            return;
    }
    // The description is built afresh here instead of being read from the box. It goes first, then
    // the separator, then the message, so the typed text is always the end of the body.
    const QString text = m_ui.includeSysInfo->isChecked()
                             ? systemInformation() + QLatin1String(kSeparator) + typed
                             : typed;

    const ProgramInfo& program = applicationRecord().m_programInfo;
    MNetworkRequestHelper request(m_manager ? m_manager : applicationRecord().networkManager());
    request.url =
        MNetworkSettings::load().webAddress(QString::fromLatin1(MNetworkSettings::kFeedbackPath));
    request.useHttps();
    request.userAgent = QStringLiteral("Quenby Software LLC Customer Feedback Agent for ") +
                        QString::fromUtf8(program.m_name.text()) + QStringLiteral(" (v") +
                        QString::fromUtf8(program.m_version.print(2).text()) + QStringLiteral(")");
    request.addFormField(QLatin1String(kMessageField), text);
    QNetworkReply* reply = request.post();
    // A null reply means there is no request to wait for or delete. The false flag makes the
    // advice "try again later" rather than "check the connection".
    if (!reply) {
        tellNotSent(tr("no address to send it to"), false);
        return;
    }
    MReplyReader reader(reply, kMaxAnswerBytes);
    reader.setIdleTimeout(m_idleTimeoutMs);
    {
        // The inner block destroys the progress dialog before the reply is cancelled and deleted
        // below, so the dialog never outlives the reply it was given.
        MDownloader downloader(reply, this);
        downloader.closeWhenDone = true;
        downloader.showDelay = 2000;
        downloader.exec();
    }
    // The progress dialog closed by its own Escape leaves the send running: it ends here.
    reader.cancel();
    // The progress dialog's Cancel aborts the reply itself.
    const bool cancelled = reader.outcome() == MReplyReader::Cancelled ||
                           (reader.outcome() == MReplyReader::Finished &&
                            reply->error() == QNetworkReply::OperationCanceledError);
    // The verdict, the reason and the connection flag are copied into locals while the reply still
    // exists, because the reply is deleted before any message box is shown.
    const bool sent = reader.succeeded();
    const QString reason = reader.failureText();
    const bool connection = reader.connectionFailed();
    delete reply;
    if (sent) {
        MPrompter::current()->message(this, QMessageBox::Information, tr("Send Feedback"),
                                      tr("Thank you.  Your message was sent."), QMessageBox::Ok,
                                      QMessageBox::Ok);
        // Result 1 equals QDialog::Accepted, so a caller that runs the form modally can tell a
        // sent message from a cancelled form.
        done(1);
        return;
    }
    // The teacher stopped it: the form stays as it was, with nothing more to say.
    if (!cancelled)
        tellNotSent(reason, connection);
}

void MFeedbackDlg::tellNotSent(const QString& reason, bool connection)
{
    // Logging is skipped when the application has no log; the user is told in either case.
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Warning, "Feedback not sent: %s", reason.toUtf8().constData());
    QString text = tr("Your message could not be sent (%1).").arg(reason);
    // The flag chooses the advice only. The reason in brackets and the closing sentence are the
    // same for both kinds of failure.
    text += QStringLiteral("  ") +
            (connection ? tr("Check the computer's internet connection and try again.")
                        : tr("Try again later."));
    text += QStringLiteral("  ") + tr("The message stays in the form.");
    MPrompter::current()->message(this, QMessageBox::Warning, tr("Send Feedback"), text,
                                  QMessageBox::Ok, QMessageBox::Ok);
}
