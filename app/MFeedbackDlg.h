// The feedback form: the teacher writes a message to the maker, optionally with a short
// description of the program and the computer, and sends it to the maker's feedback page.
#pragma once

#include "MFixedSizeDialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// Owns its form and nothing else; the description is computed when the form opens and again
// when the message is sent. The message goes to the web host of MNetworkSettings as one form
// field, behind an MDownloader that shows itself only when the answer is slow and offers Cancel.
// The answer is read under a small cap and an idle timeout; only an HTTP 200 counts as sent. A
// sent message is confirmed and closes the form; a failed one is explained and the form stays
// open with the text as typed, to send again. Questions and messages go through
// MPrompter::current(). GUI thread only.
class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // The message field's name and the line between the description and the message.
    static const char* const kMessageField;
    static const char* const kSeparator;
    // Below this many characters, and at it, there is nothing to send.
    static constexpr int kShortestMessage = 5;
    // The page answers with a few words; an answer past this is no answer of it.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    explicit MFeedbackDlg(QWidget* parent);

    // The program, the operating system, the screen, and the default printer, one a line.
    static QString systemInformation();
    // The manager the message is sent on; the application's unless a test sets its own.
    void setNetworkManager(QNetworkAccessManager* manager) { m_manager = manager; }
    // How long the send waits without a byte before giving up.
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }

public slots:
    void on_message_textChanged();
    void on_sendButton_clicked();

private:
    void setupForm();
    // Logs the failure and tells the teacher what failed and what to do.
    void tellNotSent(const QString& reason, bool connection);

    struct Form
    {
        QLabel* label = nullptr;
        QLabel* label_2 = nullptr;
        QLabel* label_3 = nullptr;
        QTextEdit* message = nullptr;
        QCheckBox* includeSysInfo = nullptr;
        QTextEdit* extraInfo = nullptr;
        QPushButton* sendButton = nullptr;
        QPushButton* cancelButton = nullptr;
        QVBoxLayout* messageArea = nullptr;
    } m_ui;
    QNetworkAccessManager* m_manager = nullptr;
    int m_idleTimeoutMs;
};

// The operating system's name and its kernel version in brackets.
QString operatingSystemDescription();
