// The download dialog in front of a reply: when it shows, what it says, and what exec returns.
#include "LoopbackHttpPeer.h"
#include "MDownloader.h"
#include "ScriptedReply.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks the download dialog against two kinds of reply: real ones, fetched over loopback from a
// scripted HTTP peer, and scripted ones whose signals the test emits itself. The fixture's tests
// start a request, hand the reply to the dialog and let exec run the event loop, so looks and
// clicks during the run hang on signals or zero timers set up beforehand. The scripted tests need
// no event loop and read the labels straight after each signal.
QString labelText(const MDownloader& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(name);
    // A missing label yields a marker text instead of a null dereference, so the failed comparison
    // names the label.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

class DownloaderDialog : public ::testing::Test
{
protected:
    // Any path not served here, such as "/missing", is a failing request. "/held" gets no headers
    // until a test calls releaseHeaders.
    void SetUp() override
    {
        ASSERT_TRUE(peer.listen());
        LoopbackHttpPeer::Answer ok;
        ok.body = "thanks";
        peer.serve("/ok", ok);
        LoopbackHttpPeer::Answer held;
        held.holdHeaders = true;
        held.body = "later";
        peer.serve("/held", held);
    }

    // The caller owns the reply; the tests keep it in a unique_ptr declared before the dialog, so
    // the dialog is destroyed first.
    QNetworkReply* request(const char* path)
    {
        return manager.get(QNetworkRequest(peer.url(path)));
    }

    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
};

// Runs check once from the event loop, once exec is waiting.
void whileRunning(std::function<void()> check)
{
    // The timer cannot fire until an event loop runs, so this is called before exec. It has no
    // context object: whatever check captures must outlive the run.
    QTimer::singleShot(0, std::move(check));
}

} // namespace

TEST_F(DownloaderDialog, StartsBusyAndConnecting)
{
    std::unique_ptr<QNetworkReply> reply(request("/held"));
    MDownloader dialog(reply.get(), nullptr);
    EXPECT_EQ(dialog.objectName(), "MDownloader");
    EXPECT_EQ(dialog.windowTitle(), "Downloading...");
    EXPECT_EQ(dialog.size(), QSize(330, 143));
    EXPECT_EQ(dialog.minimumSize(), QSize(330, 140));
    EXPECT_EQ(labelText(dialog, "status"), "Connecting...");
    EXPECT_EQ(labelText(dialog, "details"), "");
    const auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    ASSERT_TRUE(bar);
    // With a maximum of 0 the bar shows a busy indicator instead of a share done.
    EXPECT_EQ(bar->maximum(), 0);
    // The dialog is never shown here, so isVisible would be false for both buttons; isVisibleTo
    // tells them apart.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("okButton")->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("cancelButton")->isVisibleTo(&dialog));
    reply->abort();
}

// Shown or not, and the result, for each show delay and close-when-done (the clock never
// reaches a positive delay).
TEST_F(DownloaderDialog, ExecShowsOnlyAfterTheDelay)
{
    // With the clock fixed at 0, a delay of 2000 is never reached and a delay of 0 is reached at
    // once; -1 also keeps the dialog hidden. A success that is neither shown nor closed when done
    // still returns 0.
    const struct
    {
        const char* name;
        const char* path;
        int showDelay;
        bool closeWhenDone;
        bool shown;
        int result;
    } cases[] = {
        {"quick success", "/ok", 2000, true, false, 1},
        {"quick failure", "/missing", 2000, true, false, 0},
        {"no close when done, not shown", "/ok", 2000, false, false, 0},
        {"never shown", "/ok", -1, true, false, 1},
        {"shown at once", "/held", 0, true, true, 1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QNetworkReply> reply(request(c.path));
        MDownloader dialog(reply.get(), nullptr);
        dialog.setClock([] { return qint64(0); });
        dialog.showDelay = c.showDelay;
        dialog.closeWhenDone = c.closeWhenDone;
        bool shown = false;
        // The dialog is the context object, so each round's handler goes with its dialog instead
        // of piling up on the shared peer. Without the release "/held" would never finish.
        QObject::connect(&peer, &LoopbackHttpPeer::requestReceived, &dialog, [&] {
            shown = dialog.isVisible();
            peer.releaseHeaders();
        });
        whileRunning([&] { shown = shown || dialog.isVisible(); });
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_TRUE(reply->isFinished()) << c.name;
    }
}

TEST_F(DownloaderDialog, CancelEndsWithOperationCanceled)
{
    std::unique_ptr<QNetworkReply> reply(request("/held"));
    MDownloader dialog(reply.get(), nullptr);
    // Clicking when the request arrives cancels a transfer that is truly under way, with its
    // answer still held back.
    QObject::connect(&peer, &LoopbackHttpPeer::requestReceived, &dialog,
                     [&] { dialog.findChild<QPushButton*>("cancelButton")->click(); });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(labelText(dialog, "status"), "Error");
    EXPECT_EQ(labelText(dialog, "details"), "Operation canceled");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("okButton")->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cancelButton")->isVisibleTo(&dialog));
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
}

TEST_F(DownloaderDialog, WithoutCloseWhenDoneOkEndsIt)
{
    std::unique_ptr<QNetworkReply> reply(request("/ok"));
    MDownloader dialog(reply.get(), nullptr);
    dialog.closeWhenDone = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &dialog, [&] {
        // The extra turn of the event loop lets the other handlers of finished run before the
        // labels are read.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(labelText(dialog, "status"), "Done");
            EXPECT_EQ(labelText(dialog, "details"), "");
            dialog.findChild<QPushButton*>("okButton")->click();
        });
    });
    EXPECT_EQ(dialog.exec(), 1);
}

// Progress texts from scripted signals, under a test clock.
TEST(DownloaderDialogTexts, ProgressDetails)
{
    ScriptedReply reply;
    MDownloader dialog(&reply, nullptr);
    qint64 clock = 0;
    dialog.replyInfo().setClock([&clock] { return clock; });
    const auto* bar = dialog.findChild<QProgressBar*>("progressBar");

    reply.upload(512, 2048);
    EXPECT_EQ(labelText(dialog, "status"), "Sending request...");
    EXPECT_EQ(labelText(dialog, "details"), "512 B / 2.0 KB (25%)");
    EXPECT_EQ(bar->maximum(), 2048);
    EXPECT_EQ(bar->value(), 512);

    reply.announceHeaders(200);
    // A total of -1 means the size is unknown: no percentage, and the bar turns busy again.
    reply.download(256 * 1024, -1);
    EXPECT_EQ(labelText(dialog, "status"), "Downloading...");
    EXPECT_EQ(labelText(dialog, "details"), "256.0 KB");
    EXPECT_EQ(bar->maximum(), 0);
    clock = 2000;
    reply.download(512 * 1024, -1);
    // The rate counts from the first download signal: 256 KB more in 2000 ms is 128 KB/s, not 512
    // KB over 2 s.
    EXPECT_EQ(labelText(dialog, "details"), "512.0 KB at 128.0 KB/s");

    // Sizes past the bar's int range are scaled down together.
    const qint64 big = qint64(6) << 30;
    // 6 GB is 6442450944, and halving it still exceeds an int. Shifting by 2 gives 1610612736,
    // which fits, and the value is shifted alike to keep the ratio.
    reply.download(big / 3, big);
    EXPECT_EQ(bar->maximum(), int(big >> 2));
    EXPECT_EQ(bar->value(), int((big / 3) >> 2));
    EXPECT_TRUE(labelText(dialog, "details").startsWith("2.0 GB / 6.0 GB (33%)"));

    reply.finishWith(QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(labelText(dialog, "status"), "Error");
    EXPECT_EQ(labelText(dialog, "details"), "Connection refused");
    EXPECT_EQ(dialog.result(), 0);
}

TEST(DownloaderDialogTexts, SslErrorsAreListedAndNotIgnored)
{
    ScriptedReply reply;
    MDownloader dialog(&reply, nullptr);
    dialog.replySslErrors(
        {QSslError(QSslError::SelfSignedCertificate), QSslError(QSslError::HostNameMismatch)});
    EXPECT_EQ(labelText(dialog, "status"), "SSL Error");
    EXPECT_EQ(labelText(dialog, "details"),
              QSslError(QSslError::SelfSignedCertificate).errorString() + "\n" +
                  QSslError(QSslError::HostNameMismatch).errorString());
    // The final error's text replaces the list of certificate errors.
    reply.finishWith(QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(labelText(dialog, "details"), "SSL handshake failed");
}
