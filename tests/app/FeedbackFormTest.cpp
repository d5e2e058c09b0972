// The feedback form as the teacher uses it: when Send is possible, the question about a missing
// address, and the message exactly as the maker's page receives it.
#include "LoopbackHttpPeer.h"
#include "MApplicationRecord.h"
#include "MFeedbackDlg.h"
#include "MNetworkSettings.h"
#include "MPrompter.h"
#include "MainWindowTestSupport.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Fills in the feedback form, presses Send and checks both ends: the request a loopback HTTP peer
// receives and the message boxes a scripted prompter records. The fixture points the stored web
// host at the peer before any form sends, and puts the old host back afterwards. A click on Send
// returns only when the attempt is over, so the tests read the form's result, the recorded boxes
// and the peer's requests right after it. Boxes and requests add up across the forms of one test
// unless the test clears them.
struct AnsweringPrompter : MPrompter
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        // The box is noted and answered at once, so no modal loop waits for a user.
        titles.append(title);
        texts.append(text);
        return answer;
    }
    // Read at the moment a box is asked for, so a test sets it before the click.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList titles;
    QStringList texts;
};

void restoreHost(QSettings& settings, const QVariant& previous)
{
    // An absent key reads as an invalid QVariant. It is removed again rather than written back, so
    // the store does not keep an entry it never had.
    if (previous.isValid())
        settings.setValue("Online/WebHost", previous);
    else
        settings.remove("Online/WebHost");
}

// The field "b" of a form body, decoded as a web server decodes it.
QString formField(const QByteArray& body, const QByteArray& name)
{
    for (const QByteArray& pair : body.split('&')) {
        // The '=' is part of the match, so looking for "b" does not stop at a field such as
        // "body".
        if (!pair.startsWith(name + '='))
            continue;
        QByteArray value = pair.mid(name.size() + 1);
        // Plus signs become spaces before the percent decoding. The other way round, a typed '+'
        // sent as %2B would end up as a space: "1%2B1" must give "1+1", not "1 1".
        value.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
    // A marker rather than an empty string keeps a missing field apart from one sent empty.
    return QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}

class FeedbackForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The edition names the settings store: first, so the host below lands where the
        // check reads it and no request leaves the loopback peer.
        applicationRecord().m_programInfo.setEditionIdentity();
        applicationRecord().m_programInfo.setEdition(3);
        ASSERT_TRUE(peer.listen());
        LoopbackHttpPeer::Answer thanks;
        thanks.body = "Thank you";
        peer.serve("/auto-scripts/auth/feedback.cgi", thanks);
        // Plain HTTP, as the preference allows: the peer speaks no TLS.
        applicationPreferences().useHttps = 2;
        QSettings settings;
        // Read before the next line overwrites it, since TearDown has no other copy.
        previousHost = settings.value("Online/WebHost");
        settings.setValue("Online/WebHost", peer.baseAddress());
    }
    void TearDown() override
    {
        QSettings settings;
        restoreHost(settings, previousHost);
    }

    static QTextEdit* message(MFeedbackDlg& form) { return form.findChild<QTextEdit*>("message"); }
    static QPushButton* send(MFeedbackDlg& form)
    {
        return form.findChild<QPushButton*>("sendButton");
    }

    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
    // Declared before the scope that takes its address, so it is built earlier and destroyed later
    // than the scope.
    AnsweringPrompter prompter;
    MPrompterScope scope{&prompter};
    PreferencesScope preferences;
    QVariant previousHost;
};

} // namespace

TEST_F(FeedbackForm, OpensWithItsTextsAndTheSystemDescription)
{
    MFeedbackDlg form(nullptr);
    EXPECT_EQ(form.windowTitle(), "Send Feedback");
    EXPECT_EQ(form.findChild<QLabel*>("label")->text(),
              "Send comments, suggestions, and problems using the space below.");
    EXPECT_EQ(form.findChild<QLabel*>("label_2")->text(),
              "If you would like a reply, please include your e-mail address.");
    EXPECT_EQ(message(form)->placeholderText(),
              "Love your software guys!  Keep up the great work.");
    // Pasted formatting is dropped, so the text read back is plain.
    EXPECT_FALSE(message(form)->acceptRichText());
    EXPECT_TRUE(form.findChild<QCheckBox*>("includeSysInfo")->isChecked());
    auto* extra = form.findChild<QTextEdit*>("extraInfo");
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->isReadOnly());
    EXPECT_EQ(extra->toPlainText(), MFeedbackDlg::systemInformation());

    const QStringList lines = MFeedbackDlg::systemInformation().split('\n');
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "Ondrel Geometry (Version 2.52)");
    EXPECT_EQ(lines.at(1), operatingSystemDescription());
    EXPECT_TRUE(lines.at(2).startsWith("Screen resolution: "));
    // The screen count shows only with two screens or more.
    EXPECT_EQ(lines.size(), QGuiApplication::screens().size() >= 2 ? 5 : 4);
    // Taken from the end because the optional screen count shifts it: index 3 with one screen, 4
    // with more.
    EXPECT_TRUE(lines.last().startsWith("Default printer: "));
}

TEST_F(FeedbackForm, SendNeedsMoreThanFiveCharacters)
{
    MFeedbackDlg form(nullptr);
    // The steps run on one form, so they also cover the button going off again when the text
    // shrinks from six characters to five. Spaces count as characters: six of them are enough.
    const struct
    {
        const char* text;
        bool enabled;
    } steps[] = {
        {"", false}, {"Hello", false}, {"Hello!", true}, {"Hello", false}, {"      ", true}};
    for (const auto& step : steps) {
        message(form)->setPlainText(step.text);
        EXPECT_EQ(send(form)->isEnabled(), step.enabled) << '"' << step.text << '"';
    }
}

TEST_F(FeedbackForm, WithoutAnAddressOnlyYesSends)
{
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Cancel}) {
        // Each answer gets a fresh form, while the prompter and the peer carry on across both.
        MFeedbackDlg form(nullptr);
        form.setNetworkManager(&manager);
        // The address in the description does not count, nor one whose host has no dot.
        message(form)->setPlainText("Great program, mail me at ann@localhost");
        prompter.answer = answer;
        send(form)->click();
        // A result of 0 with the text untouched means that declining neither accepts the form nor
        // loses what was typed.
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(message(form)->toPlainText(), "Great program, mail me at ann@localhost");
    }
    EXPECT_TRUE(peer.requests().isEmpty());
    // One question for each refused send, and no other box.
    ASSERT_EQ(prompter.titles.size(), 2);
    EXPECT_EQ(prompter.titles.at(0), "No Email Address");
    EXPECT_EQ(prompter.texts.at(0), "You did not include an email address.  We will have no way "
                                    "to reply to your feedback.\n\nSend the message anyway?");

    MFeedbackDlg form(nullptr);
    form.setNetworkManager(&manager);
    message(form)->setPlainText("Great program");
    prompter.answer = QMessageBox::Yes;
    send(form)->click();
    EXPECT_EQ(form.result(), 1);
    // The two refused sends left nothing at the peer, so this one request belongs to the Yes.
    EXPECT_EQ(peer.requests().size(), 1);
}

TEST_F(FeedbackForm, PostsTheMessageExactlyAsTyped)
{
    // Holds what a form body treats specially: '+', '=', '&' and '%', a literal "%41" that
    // decoding twice would turn into "A", a two-byte UTF-8 letter and a line break. The address in
    // it has a dotted host, so the question about a missing one is not asked.
    const QString typed =
        QString::fromUtf8("Reply to ann@school.org: 1+1=2 & 50% off %41 caf\xC3\xA9\nsecond line");
    for (bool withDescription : {false, true}) {
        MFeedbackDlg form(nullptr);
        form.setNetworkManager(&manager);
        message(form)->setPlainText(typed);
        form.findChild<QCheckBox*>("includeSysInfo")->setChecked(withDescription);
        send(form)->click();
        EXPECT_EQ(form.result(), 1);
        ASSERT_FALSE(peer.requests().isEmpty());
        // Requests of both rounds pile up at the peer; the last is this round's.
        const LoopbackHttpPeer::Request& request = peer.requests().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/auto-scripts/auth/feedback.cgi");
        EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.headers.value("user-agent"),
                  "Quenby Software LLC Customer Feedback Agent for Ondrel Geometry (v2.52)");
        EXPECT_FALSE(request.headers.contains("authorization"));
        // The description goes in front of the message with a dashed line between them; with the
        // box unchecked the message travels alone.
        const QString expected =
            withDescription
                ? MFeedbackDlg::systemInformation() +
                      "\n---------------------------------------------------\n\n" + typed
                : typed;
        EXPECT_EQ(formField(request.body, "b"), expected) << request.body.constData();
        // An '&' separates fields, so a count of zero also shows that the one typed in the message
        // was encoded.
        EXPECT_EQ(request.body.count('&'), 0) << "one field only";
    }
    // Just the two confirmations: neither round raised the question about the address.
    EXPECT_EQ(prompter.texts, QStringList({"Thank you.  Your message was sent.",
                                           "Thank you.  Your message was sent."}));
}

// Only an HTTP 200 is a sent message. Anything else (no connection, a server failure, a page that
// never answers or answers on and on) keeps the form open with the text as typed and says what
// failed and what to do.
TEST_F(FeedbackForm, FailedSendKeepsTheFormAndSaysWhatFailed)
{
    // Has a usable address, so the only box to expect is the one about the failure.
    const QString typed = "ann@school.org says hello";
    const QString offline = "Check the computer's internet connection and try again.";
    const QString later = "Try again later.";
    // The flags choose how the exchange breaks: no headers at all, an answer without end, or no
    // server to connect to. Status 204 is a success in HTTP terms but still counts as not sent.
    // The advice follows the cause: check the connection when no answer came, try later when one
    // came but was no good.
    const struct
    {
        const char* what;
        int status;
        bool silent;
        bool endless;
        bool noPeer;
        QString reason;
        QString advice;
    } cases[] = {
        {"no connection", 200, false, false, true, "Connection refused", offline},
        {"server error", 500, false, false, false, "Internal server error", later},
        {"answered without a message", 204, false, false, false, "HTTP Code 204", later},
        {"never answers", 200, true, false, false, "Timeout", offline},
        {"answers on and on", 200, false, true, false, "Answer too large", later},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.titles.clear();
        prompter.texts.clear();
        LoopbackHttpPeer::Answer answer;
        answer.status = c.status;
        // None of the expected texts contains this phrase, so the wording for 500 and 204 does not
        // come from the peer's status line.
        answer.reason = "Reason";
        answer.holdHeaders = c.silent;
        if (c.endless) {
            answer.held = true;
            // Without a length the form cannot tell in advance how large the answer will be; it
            // has to notice while reading.
            answer.sendLength = false;
            // The "<=" adds one chunk beyond the limit. If the limit were 65536 bytes, the loop
            // would make 9 chunks, 73728 bytes in all.
            for (int i = 0; i <= MFeedbackDlg::kMaxAnswerBytes / 8192; ++i)
                answer.chunks.append(QByteArray(8192, 'x'));
        }
        peer.serve("/auto-scripts/auth/feedback.cgi", answer);
        // Nothing listens on port 1 of the loopback address.
        QSettings().setValue("Online/WebHost",
                             c.noPeer ? QString("http://127.0.0.1:1") : peer.baseAddress());
        // Sends every chunk as soon as the request arrives; in the other cases the list is empty
        // and nothing is sent.
        QObject::connect(&peer, &LoopbackHttpPeer::requestReceived, &peer, [&] {
            for (int i = 0; i < answer.chunks.size(); ++i)
                peer.sendNextChunk();
        });
        MFeedbackDlg form(nullptr);
        form.setNetworkManager(&manager);
        // Short only where the timeout is the point. The long limit elsewhere keeps a slow machine
        // from reporting "Timeout" in place of the expected reason.
        form.setIdleTimeout(c.silent ? 50 : 10000);
        message(form)->setPlainText(typed);
        send(form)->click();
        // The handler refers to this round's answer, and its context is the peer, which outlives
        // the round. Left connected, it would use a destroyed object at the next request.
        QObject::disconnect(&peer, &LoopbackHttpPeer::requestReceived, &peer, nullptr);
        // The silent and the endless case leave an unfinished answer at the peer, which is closed
        // before the next round.
        peer.closeHeld();
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(message(form)->toPlainText(), typed);
        // Send stays enabled, so the teacher can try again without retyping.
        EXPECT_TRUE(send(form)->isEnabled());
        EXPECT_EQ(prompter.titles, QStringList({"Send Feedback"}));
        EXPECT_EQ(prompter.texts,
                  QStringList({"Your message could not be sent (" + c.reason + ").  " + c.advice +
                               "  The message stays in the form."}));
    }
}

// Uses the plain 200 answer set up by the fixture. With an address in the text, the confirmation
// is the only box.
TEST_F(FeedbackForm, GoodSendIsConfirmed)
{
    MFeedbackDlg form(nullptr);
    form.setNetworkManager(&manager);
    message(form)->setPlainText("ann@school.org says hello");
    send(form)->click();
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(prompter.titles, QStringList({"Send Feedback"}));
    EXPECT_EQ(prompter.texts, QStringList({"Thank you.  Your message was sent."}));
    EXPECT_EQ(peer.requests().size(), 1);
}
