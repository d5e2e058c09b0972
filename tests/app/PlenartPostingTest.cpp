// Posting the open assignment to the online class service as a teacher does it: "Post
// assignment..." in the main window, the checks that refuse an assignment, the dialogs, and what
// the loopback TLS service receives: the image query, an upload of exactly the images it asked
// for, and the signed post with the assignment and its file; one post at a time with its
// progress and Cancel, and each post's own outcome.
#include "Fonts.h"
#include "MExportToPlenartProgressDlg.h"
#include "MMessageWithDetailsDlg.h"
#include "MPlenartAssignment.h"
#include "MPlenartAssignmentOptionsDlg.h"
#include "MPlenartCourseListWidget.h"
#include "MPlenartGenerateAdditionalQuestionsDialog.h"
#include "MPostPlenartAssignmentTask.h"
#include "MainWindowShellSupport.h"
#include "NetworkReplies.h"
#include "PlenartClientFixture.h"
#include "PlenartClock.h"
#include "PlenartWireParts.h"
#include "ScopedTimeZone.h"
#include "TestPaths.h"
#include "TopicTestSupport.h"
#include "ui_MPlenartAssignmentOptionsDlg.h"
#include "ui_MPlenartCourseListWidget.h"

#include <QBuffer>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QXmlStreamReader>

#include <atomic>
#include <memory>

namespace {

// A safety net for a broken flow; the loopback service answers at once.
constexpr int kReplyTimeoutMs = 60000;

const QString kQuery = QStringLiteral("/assignment_/queryimages");
const QString kUpload = QStringLiteral("/assignment_/uploadimages");
const QString kPost = QStringLiteral("/assignment_/post");

QByteArray hmac(const QByteArray& data)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, testSigningKey().key);
    mac.addData(data + testSigningKey().suffix);
    return mac.result();
}

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Every "Image" named anywhere in a JSON value.
void collectImageNames(const QJsonValue& value, QSet<QString>& names)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("Image"))
                names.insert(it.value().toString());
            collectImageNames(it.value(), names);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectImageNames(item, names);
    }
}

// The "IdConsts" of the records of one array of every set.
QStringList idConsts(const QJsonObject& assignment, const char* array)
{
    QStringList ids;
    for (const QJsonValue& set : assignment.value("Generator").toArray())
        for (const QJsonValue& record : set.toObject().value(QLatin1String(array)).toArray())
            ids.append(record.toObject().value("IdConsts").toString());
    return ids;
}

bool isWellFormedSvg(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QString root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && root.isEmpty())
            root = reader.name().toString();
    }
    return !reader.hasError() && root == QLatin1String("svg");
}

// A set of the topic with count questions from the seed.
MGenerator* topicSet(const char* className, int count, quint32 seed)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(className);
    if (!set)
        return nullptr;
    threadSrand(seed);
    for (int attempt = 0; attempt < 50 * count && set->questionCount() < count; ++attempt) {
        MQuestion* question = set->generateQuestion();
        if (!set->addQuestion(question))
            delete question;
    }
    return set.release();
}

// The export runs when the flow first waits, on the GUI thread, and the clock moves by what the
// flow sleeps; with holdWorkers the workers run only when the progress dialog shows.
class SteppedExport
{
public:
    SteppedExport()
    {
        MPlenartAssignment::ExportEnvironment environment;
        environment.clock = [nanoseconds = m_nanoseconds] { return nanoseconds->load(); };
        environment.taskStarter = [this](std::function<void()> task) {
            m_held.append(std::move(task));
        };
        environment.sleep = [this](int milliseconds) {
            sleeps.append(milliseconds);
            m_nanoseconds->fetch_add(qint64(milliseconds) * 1000000);
            if (!holdWorkers)
                runWorkers();
        };
        environment.maxWorkers = 2;
        m_previous = MPlenartAssignment::installExportEnvironment(environment);
    }
    ~SteppedExport()
    {
        runWorkers();
        MPlenartAssignment::installExportEnvironment(m_previous);
    }
    void runWorkers()
    {
        while (!m_held.isEmpty())
            m_held.takeFirst()();
    }

    bool holdWorkers = false;
    QList<int> sleeps;

private:
    std::shared_ptr<std::atomic<qint64>> m_nanoseconds =
        std::make_shared<std::atomic<qint64>>(5000000000);
    QList<std::function<void()>> m_held;
    MPlenartAssignment::ExportEnvironment m_previous;
};

// The program's client against the loopback TLS service, signed in, with one course; the main
// window over an empty assignment; 9:00 on a Friday in a zone five hours behind UTC.
class PlenartPosting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QSslSocket::supportsSsl());
        const QSslCertificate certificate(tlsFile("peer.crt"), QSsl::Pem);
        const QSslKey key(tlsFile("peer.key"), QSsl::Rsa, QSsl::Pem);
        ASSERT_TRUE(peer.listenTls(certificate, key));
        MPlenartInterface::setCredentialTableSource(&testCredentialTable);
        previousClock = installPlenartClock([this] { return now; });

        MPlenartInterface& client = applicationRecord().plenartInterface();
        client.setNetworkManager(&manager);
        client.setApiHost(peer.baseAddress());
        client.setIdentity({QJsonObject{{"OS", "Win"}, {"Product", "VY"}, {"ProductVer", 25200}},
                            QStringLiteral("VY"), QStringLiteral("2.52")});
        client.setPreferencesReader([] { return MPlenartInterface::Preferences(); });
        const QString path = settingsDir.filePath("client.ini");
        client.setSettingsFactory(
            [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); });
        client.setClock([this] { return now.toUTC(); });
        client.setTokenStore(&store);
        client.setSignInPrompt([this](MPlenartInterface&, const QString&) {
            ++signInPrompts;
            return false;
        });
        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        trust.addCaCertificate(certificate);
        client.setSslConfiguration(trust);
        const QByteArray payload =
            "{\"exp\":" + QByteArray::number(now.toSecsSinceEpoch() + 7200) + "}";
        store.token = "h." + MPlenartInterface::toBase64Url(payload) + ".s";
        client.loadStoredToken();
        ASSERT_TRUE(client.isSignedIn());
        client.courseList().fromJson(QJsonArray{QJsonObject{
            {"courseId", "course-17"},
            {"title", "Geometry 2"},
            {"courseStatus", "ACTIVE"},
            {"startDate", double(QDateTime(QDate(2026, 9, 1), QTime(0, 0)).toMSecsSinceEpoch())},
            {"expirationDate",
             double(QDateTime(QDate(2027, 6, 30), QTime(0, 0)).toMSecsSinceEpoch())}}});

        shell.prompter.dialogHandler = [this](QDialog* dialog) { return answer(dialog); };
        applicationDocument().heading().title = CString("Kreise \xE2\x80\x93 \xC3\x9C"
                                                        "bung");
        applicationDocument().heading().subtitle = CString("Unit 9");
        serveJson(kQuery, R"({"NeededImages":[]})");
        serveJson(kUpload, "{}");
        serveJson(kPost, "{}");
    }

    void TearDown() override
    {
        installPlenartClock(previousClock);
        MPlenartInterface::setCredentialTableSource(nullptr);
        // The next test gets a client configured afresh.
        applicationRecord().m_plenartInterface.reset();
    }

    static QByteArray tlsFile(const char* name)
    {
        QFile file(besideTestExecutable(QStringLiteral(ONDREL_TEST_TLS_DIR "/") + QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static LoopbackHttpPeer::Answer json(const QByteArray& body, int status = 200)
    {
        LoopbackHttpPeer::Answer answer;
        answer.status = status;
        answer.reason = status == 200 ? "OK" : "Other";
        answer.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        answer.body = body;
        return answer;
    }
    void serveJson(const QString& path, const QByteArray& body, int status = 200)
    {
        peer.serve(path, json(body, status));
    }

    void addSet(MGenerator* set)
    {
        ASSERT_NE(set, nullptr);
        applicationDocument().sets().append(set);
        applicationDocument().renumberQuestions();
        applicationDocument().notifyChanged(true);
    }
    // Two sets of counting questions and two topics with figures.
    void addSetsWithFigures()
    {
        addSet(makeCountingSet(3, 11));
        addSet(topicSet("MArcsChordsGenerator", 3, 20261218));
        addSet(makeCountingSet(2, 12));
        addSet(topicSet("MSegmentAdditionGenerator", 2, 20261219));
    }

    // The teacher's answers to the dialogs of the flow.
    bool answer(QDialog* dialog)
    {
        shownDialogs.append(dialog->metaObject()->className());
        if (auto* options = qobject_cast<MPlenartAssignmentOptionsDlg*>(dialog)) {
            options->show();
            if (!chooseOptions || !chooseOptions(*options))
                return false;
            options->postButton()->click();
            return options->result() == QDialog::Accepted;
        }
        if (auto* progress = qobject_cast<MExportToPlenartProgressDlg*>(dialog)) {
            exportSteps.runWorkers();
            progress->checkFinished();
            return progress->result() == QDialog::Accepted;
        }
        if (qobject_cast<MPlenartGenerateAdditionalQuestionsDialog*>(dialog))
            return dialog->exec() == QDialog::Accepted;
        if (auto* failure = qobject_cast<MMessageWithDetailsDlg*>(dialog)) {
            failureTitle = failure->windowTitle();
            failureDetails = failure->detailsText ? failure->detailsText->toPlainText() : "";
            return true;
        }
        return false;
    }

    // Clicks the one course's row: selects it, or with Control toggles it.
    static void chooseCourse(MPlenartAssignmentOptionsDlg& dialog,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MPlenartCourseListWidget* courses = dialog.form().coursesWidget;
        QTableView* table = courses->form().tableView;
        const QRect rect = table->visualRect(courses->proxy()->index(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    // "Post assignment..." as the teacher chooses it; true when the post ended with its box
    // or its failure dialog.
    bool postAndWait()
    {
        Ui::MainWindow& ui = shell.window->form();
        if (!ui.actionPlenartPostAssignment->isEnabled())
            return false;
        ui.actionPlenartPostAssignment->trigger();
        const bool ended = QTest::qWaitFor(
            [this] {
                return shell.prompter.titles.contains("Tarvelle") || !failureTitle.isEmpty();
            },
            kReplyTimeoutMs);
        // The flow deletes itself at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ended;
    }

    // Ends the flow's run when it gave up before posting.
    void postExpectingNoPost()
    {
        shell.window->form().actionPlenartPostAssignment->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<LoopbackHttpPeer::Request> assignmentRequests() const
    {
        QList<LoopbackHttpPeer::Request> sent;
        for (const LoopbackHttpPeer::Request& request : peer.requests())
            if (request.target.startsWith("/assignment_/"))
                sent.append(request);
        return sent;
    }
    QStringList targets() const
    {
        QStringList list;
        for (const LoopbackHttpPeer::Request& request : assignmentRequests())
            list.append(QString::fromLatin1(request.target));
        return list;
    }

    // The posted assignment JSON and the file part.
    static QJsonObject postedAssignment(const LoopbackHttpPeer::Request& post)
    {
        const auto parts = multipartParts(post);
        return parts.isEmpty() ? QJsonObject()
                               : QJsonDocument::fromJson(parts[0].second)
                                     .object()
                                     .value("Assignment")
                                     .toObject();
    }

    const ScopedTimeZone zone{"XST5"};
    TestSigningKeyScope signingKey;
    SteppedExport exportSteps;
    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
    QTemporaryDir settingsDir;
    MemoryTokenStore store;
    QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::LocalTime);
    PlenartClock previousClock;
    ShellWindow shell;
    std::function<bool(MPlenartAssignmentOptionsDlg&)> chooseOptions =
        [](MPlenartAssignmentOptionsDlg&) { return true; };
    QStringList shownDialogs;
    QString failureTitle;
    QString failureDetails;
    int signInPrompts = 0;
};

} // namespace

TEST_F(PlenartPosting, CommandIsEnabledByTheFirstQuestion)
{
    QAction* post = shell.window->form().actionPlenartPostAssignment;
    EXPECT_FALSE(post->isEnabled());
    addSet(makeCountingSet(1));
    EXPECT_TRUE(post->isEnabled());
    applicationDocument().deleteAllSets();
    applicationDocument().notifyChanged(true);
    EXPECT_FALSE(post->isEnabled());
}

// The whole post: the service lacks every other image of the assignment; it gets exactly those,
// then the assignment for the chosen course with dates in UTC and the file that opens as the
// same document.
TEST_F(PlenartPosting, PostsTheAssignmentWithTheImagesTheServiceLacks)
{
    addSetsWithFigures();
    QList<QByteArray> asked;
    peer.serveWith(kQuery, [&](const LoopbackHttpPeer::Request& request) {
        QJsonArray needed;
        const QJsonArray hashes =
            QJsonDocument::fromJson(request.body).object()["ImageHash"].toArray();
        for (int i = 0; i < hashes.size(); i += 2) {
            needed.append(hashes[i]);
            asked.append(MPlenartInterface::fromBase64Url(hashes[i].toString()));
        }
        return json(QJsonDocument(QJsonObject{{"NeededImages", needed}}).toJson());
    });
    chooseOptions = [](MPlenartAssignmentOptionsDlg& dialog) {
        chooseCourse(dialog);
        return true;
    };
    const QByteArray documentBytes = applicationDocument().toByteArray();

    ASSERT_TRUE(postAndWait());
    EXPECT_EQ(shell.prompter.texts.value(shell.prompter.titles.indexOf("Tarvelle")),
              QString("Assignment successfully posted."));
    EXPECT_EQ(shownDialogs, QStringList({"MPlenartAssignmentOptionsDlg"}));
    EXPECT_EQ(exportSteps.sleeps, QList<int>({100})) << "a quick export waits once, no dialog";
    EXPECT_FALSE(onlineExportFlag.load());
    ASSERT_EQ(targets(), QStringList({kQuery, kUpload, kPost}));
    const QList<LoopbackHttpPeer::Request> sent = assignmentRequests();

    // The query names every image the posted questions show, each once.
    const QJsonObject assignment = postedAssignment(sent[2]);
    QSet<QString> shown;
    collectImageNames(assignment.value("Generator"), shown);
    QStringList queried;
    for (const QJsonValue& hash :
         QJsonDocument::fromJson(sent[0].body).object().value("ImageHash").toArray())
        queried.append(hash.toString());
    EXPECT_GE(shown.size(), 2) << "the figures are images";
    EXPECT_EQ(queried.size(), shown.size());
    EXPECT_EQ(QSet<QString>(queried.begin(), queried.end()), shown);

    // The upload: the details, then exactly the asked images, each a gzip SVG named by its
    // keyed digest.
    const auto parts = multipartParts(sent[1]);
    ASSERT_EQ(parts.size(), asked.size() + 1);
    EXPECT_TRUE(parts[0].first.contains("name=\"details\""));
    QSet<QByteArray> uploaded;
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray& header = parts[i].first;
        const int at = header.indexOf("filename=\"") + 10;
        const QByteArray name = header.mid(at, header.indexOf('"', at) - at);
        EXPECT_EQ(name, base64Url(hmac(parts[i].second)).toLatin1());
        QByteArray svg;
        ASSERT_TRUE(gunzip(parts[i].second, svg)) << name.constData();
        EXPECT_TRUE(isWellFormedSvg(svg)) << name.constData();
        uploaded.insert(MPlenartInterface::fromBase64Url(QString::fromLatin1(name)));
    }
    EXPECT_EQ(uploaded, QSet<QByteArray>(asked.begin(), asked.end()));

    // The post: signed over its JSON, the file signed in its name.
    const auto postParts = multipartParts(sent[2]);
    ASSERT_EQ(postParts.size(), 2);
    EXPECT_EQ(sent[2].headers.value("quenby-hmac"), hmac(postParts[0].second).toHex());
    EXPECT_TRUE(postParts[1].first.contains("filename=\"" + hmac(postParts[1].second).toHex()));
    EXPECT_EQ(assignment.value("Title").toString(), QString::fromUtf8("Kreise – Übung"));
    EXPECT_EQ(assignment.value("Subtitle").toString(), QString("Unit 9"));
    EXPECT_EQ(assignment.value("Courses").toArray(), QJsonArray({"course-17"}));
    // 9:00 and the due time 22:00 here are 14:00 and 3:00 the next day in UTC.
    EXPECT_EQ(assignment.value("StartDate").toString(), QString("2026-12-18T14:00:00Z"));
    EXPECT_EQ(assignment.value("DueDate").toString(), QString("2026-12-19T03:00:00Z"));
    EXPECT_EQ(assignment.value("Options").toObject(), QJsonObject({{"Content", "SameQuestions"}}));
    const QJsonArray generators = assignment.value("Generator").toArray();
    ASSERT_EQ(generators.size(), 4);
    EXPECT_EQ(generators[1].toObject().value("ClassName").toString(),
              QString("MArcsChordsGenerator"));
    EXPECT_EQ(generators[3].toObject().value("ClassName").toString(),
              QString("MSegmentAdditionGenerator"));
    EXPECT_EQ(idConsts(assignment, "Question").size(), 10);

    EXPECT_EQ(postParts[1].second, documentBytes);
    MDocument reopened;
    QByteArray fileBytes = postParts[1].second;
    QBuffer file(&fileBytes);
    ASSERT_TRUE(reopened.loadFromDevice(&file));
    EXPECT_EQ(reopened.toByteArray(), documentBytes);
}

// How many requests the service's answers lead to, and what the teacher is told.
TEST_F(PlenartPosting, TheServicesAnswersDecideTheRequestsAndTheOutcome)
{
    // An id of the right length that no image of the assignment has.
    const QByteArray needsForeign =
        "{\"NeededImages\":[\"" +
        MPlenartInterface::toBase64Url(QByteArray(32, '\x5a')).toLatin1() + "\"]}";
    struct Case
    {
        const char* what;
        bool figures;
        // The query's answer.
        QByteArray queryBody;
        int uploadStatus;
        int postStatus;
        QStringList requests;
        int uploadedImages;
        QString details; // empty: "Assignment successfully posted."
    };
    // clang-format off
    const Case cases[] = {
        {"no images: only the post", false, "", 200, 200, {kPost}, -1, ""},
        {"nothing needed: no upload", true, R"({"NeededImages":[]})", 200, 200, {kQuery, kPost}, -1, ""},
        {"no NeededImages: posted at once", true, "{}", 200, 200, {kQuery, kPost}, -1, ""},
        {"needs only images it lacks", true, needsForeign, 200, 200, {kQuery, kUpload, kPost}, 0, ""},
        {"201 is success", false, "", 200, 201, {kPost}, -1, ""},
        {"failed upload: no post", true, needsForeign, 500, 200, {kQuery, kUpload}, 0,
         networkErrorText(QNetworkReply::InternalServerError)},
        {"post without content", false, "", 200, 204, {kPost}, -1, "HTTP Code 204"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell.prompter.titles.clear();
        shell.prompter.texts.clear();
        failureTitle.clear();
        failureDetails.clear();
        const int before = peer.requests().size();
        applicationDocument().deleteAllSets();
        if (c.figures)
            addSet(topicSet("MArcsChordsGenerator", 2, 7));
        addSet(makeCountingSet(2, 5));
        serveJson(kQuery, c.queryBody);
        serveJson(kUpload, "{}", c.uploadStatus);
        serveJson(kPost, "{}", c.postStatus);

        ASSERT_TRUE(postAndWait());
        QStringList sent;
        QList<LoopbackHttpPeer::Request> requests;
        for (int i = before; i < peer.requests().size(); ++i) {
            requests.append(peer.requests()[i]);
            sent.append(QString::fromLatin1(peer.requests()[i].target));
        }
        EXPECT_EQ(sent, c.requests);
        if (c.uploadedImages >= 0 && requests.size() > 1) {
            EXPECT_EQ(multipartParts(requests[1]).size(), c.uploadedImages + 1);
        }
        if (c.details.isEmpty()) {
            EXPECT_EQ(shell.prompter.texts, QStringList({"Assignment successfully posted."}));
            EXPECT_TRUE(failureTitle.isEmpty());
        } else {
            EXPECT_TRUE(shell.prompter.texts.isEmpty());
            EXPECT_EQ(failureTitle, QString("Tarvelle"));
            EXPECT_EQ(failureDetails, c.details);
        }
    }
}

// Refusals come before anything is sent: identical questions first, then questions that can
// only be free response, numbered through the whole assignment.
TEST_F(PlenartPosting, RefusesIdenticalAndFreeResponseOnlyQuestions)
{
    // Questions 7 and 9 repeat questions 2 and 4 of the first set.
    MGenerator* first = makeCountingSet(5, 31);
    ASSERT_EQ(first->questionCount(), 5);
    auto* second = new TestTopicGenerator;
    second->distinctQuestions = 99;
    threadSrand(32);
    for (int i = 0; second->questionCount() < 5 && i < 100; ++i) {
        MQuestion* question = nullptr;
        if (second->questionCount() == 1 || second->questionCount() == 3) {
            const int copied = second->questionCount();
            question = new MExpQuestion(*dynamic_cast<MExpQuestion*>(first->questionAt(copied)));
        } else {
            question = second->generateQuestion();
            for (int j = 0; question && j < first->questionCount(); ++j)
                if (first->questionAt(j)->isSameQuestion(*question)) {
                    delete question;
                    question = nullptr;
                }
        }
        if (question && !second->addQuestion(question))
            delete question;
    }
    addSet(first);
    addSet(second);
    addSet(topicSet("MConstructMediansGenerator", 2, 5));

    postExpectingNoPost();
    EXPECT_EQ(shell.prompter.titles, QStringList({"Identical Questions"}));
    EXPECT_EQ(shell.prompter.texts,
              QStringList({"The assignment cannot be posted because the following questions are "
                           "identical to each other:\n\t\t\t{2, 7}\n\t\t\t{4, 9}"}));

    // Without the repeats only the constructions are refused, now the first questions.
    applicationDocument().sets().removeAt(applicationDocument().sets().positionOf(second));
    delete second;
    applicationDocument().sets().removeAt(applicationDocument().sets().positionOf(first));
    addSet(first);
    shell.prompter.titles.clear();
    shell.prompter.texts.clear();
    postExpectingNoPost();
    EXPECT_EQ(shell.prompter.titles, QStringList({"Free Response Only"}));
    EXPECT_EQ(shell.prompter.texts,
              QStringList({"The assignment cannot be posted because the following questions are "
                           "only free response:\n1, 2"}));
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_FALSE(onlineExportFlag.load());
}

// A teacher who does not sign in or cancels the options dialog ends the attempt silently.
TEST_F(PlenartPosting, CancellingEndsTheAttemptSilently)
{
    addSetsWithFigures();
    chooseOptions = [](MPlenartAssignmentOptionsDlg&) { return false; };
    postExpectingNoPost();
    EXPECT_EQ(shownDialogs, QStringList({"MPlenartAssignmentOptionsDlg"}));
    EXPECT_EQ(signInPrompts, 0);

    applicationRecord().plenartInterface().signOut();
    shownDialogs.clear();
    postExpectingNoPost();
    EXPECT_EQ(signInPrompts, 1);
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_TRUE(shell.prompter.titles.isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
}

// "Students get different questions": new questions for every set, none repeating a printed one,
// and the export's progress dialog when the export is still running after the wait.
TEST_F(PlenartPosting, DifferentQuestionsGenerateAdditionalQuestions)
{
    addSet(makeCountingSet(3, 41));
    addSet(makeCountingSet(2, 42));
    exportSteps.holdWorkers = true;
    // To the assignment bank only and not scheduled: the scheduling box can be unticked only
    // while a course is chosen.
    chooseOptions = [](MPlenartAssignmentOptionsDlg& dialog) {
        dialog.form().differentQuestions->click();
        chooseCourse(dialog);
        dialog.form().schedulingGroupBox->setChecked(false);
        chooseCourse(dialog, Qt::ControlModifier);
        return dialog.selectedCourses().isEmpty();
    };
    ASSERT_TRUE(postAndWait());
    EXPECT_EQ(shownDialogs,
              QStringList({"MExportToPlenartProgressDlg", "MPlenartAssignmentOptionsDlg",
                           "MPlenartGenerateAdditionalQuestionsDialog"}));
    // Nothing done after the first look: projected past 600 ms, so the dialog at once.
    EXPECT_EQ(exportSteps.sleeps, QList<int>({100}));
    ASSERT_EQ(targets(), QStringList({kPost}));
    const QJsonObject assignment = postedAssignment(assignmentRequests()[0]);
    EXPECT_EQ(assignment.value("Options").toObject(),
              QJsonObject({{"Content", "DifferentQuestions"}}));
    EXPECT_FALSE(assignment.contains("Courses"));
    EXPECT_FALSE(assignment.contains("StartDate"));
    EXPECT_FALSE(assignment.contains("DueDate"));
    const QJsonArray generators = assignment.value("Generator").toArray();
    ASSERT_EQ(generators.size(), 2);
    // Three per printed question, at least five a set.
    EXPECT_EQ(generators[0].toObject().value("AdditionalQuestions").toArray().size(), 9);
    EXPECT_EQ(generators[1].toObject().value("AdditionalQuestions").toArray().size(), 6);
    QStringList all =
        idConsts(assignment, "Question") + idConsts(assignment, "AdditionalQuestions");
    EXPECT_EQ(all.size(), 20);
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 20) << "no additional question repeats another";
}

// While a post runs, its progress shows the step and offers Cancel, and "Post assignment..."
// starts no second post. Cancel ends the attempt without a message; the next post goes through.
TEST_F(PlenartPosting, OnePostAtATimeAndItsProgressCanBeCancelled)
{
    addSet(makeCountingSet(2, 5));
    LoopbackHttpPeer::Answer held = json("{}");
    held.holdHeaders = true;
    peer.serve(kPost, held);
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    QAction* post = shell.window->form().actionPlenartPostAssignment;
    post->trigger();
    ASSERT_TRUE(received.count() > 0 || received.wait(kReplyTimeoutMs));
    auto* progress = shell.window->findChild<QProgressDialog*>("postingProgress");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->labelText(), QString("Posting the assignment..."));
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);

    post->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownDialogs, QStringList({"MPlenartAssignmentOptionsDlg"}))
        << "the second command asked nothing";
    EXPECT_EQ(targets(), QStringList({kPost}));

    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    cancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell.window->findChild<QProgressDialog*>("postingProgress"));
    EXPECT_TRUE(shell.prompter.titles.isEmpty());
    EXPECT_TRUE(failureTitle.isEmpty());
    peer.closeHeld();

    serveJson(kPost, "{}");
    shownDialogs.clear();
    ASSERT_TRUE(postAndWait());
    EXPECT_EQ(shownDialogs, QStringList({"MPlenartAssignmentOptionsDlg"}));
    EXPECT_EQ(shell.prompter.texts, QStringList({"Assignment successfully posted."}));
    EXPECT_EQ(targets(), QStringList({kPost, kPost}));
}

// Two posts in flight, the service holding the first and refusing the second at once: each
// task reports its own outcome, so the first is not shown as failed (and posted again).
TEST_F(PlenartPosting, TwoPostsAnsweredInTheOtherOrderEachGetTheirOwnOutcome)
{
    peer.serveWith(kPost, [](const LoopbackHttpPeer::Request& request) {
        const QByteArray assignment = multipartParts(request).value(0).second;
        if (assignment.contains("\"Title\":\"B\""))
            return json(R"({"error":"refused"})", 500);
        LoopbackHttpPeer::Answer held = json("{}");
        held.holdHeaders = true;
        return held;
    });
    MPlenartInterface& client = applicationRecord().plenartInterface();
    struct Outcome
    {
        int count = 0;
        bool success = false;
        QString message;
    };
    QMap<QString, Outcome> outcomes;
    std::vector<std::unique_ptr<MDocument>> documents;
    std::vector<std::unique_ptr<MPlenartAssignment>> assignments;
    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    for (const char* title : {"A", "B"}) {
        documents.push_back(std::make_unique<MDocument>());
        documents.back()->heading().title = CString(title);
        documents.back()->sets().append(makeCountingSet(1, 3));
        assignments.push_back(
            std::make_unique<MPlenartAssignment>(*documents.back(), client, nullptr));
        ASSERT_TRUE(assignments.back()->waitForExport());
        assignments.back()->collectImages();
        auto* task = new MPostPlenartAssignmentTask(assignments.back().get(), client);
        QObject::connect(task, &MPostPlenartAssignmentTask::finished, task,
                         [&outcomes, task, title](bool success) {
                             Outcome& outcome = outcomes[title];
                             ++outcome.count;
                             outcome.success = success;
                             outcome.message = task->errorMessage();
                         });
        task->start();
        // A's request reaches the service first.
        ASSERT_TRUE(received.count() == int(assignments.size()) || received.wait(kReplyTimeoutMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.contains("B"); }, kReplyTimeoutMs));
    EXPECT_FALSE(outcomes.contains("A")) << "B's refusal is not A's";
    peer.releaseHeaders();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.contains("A"); }, kReplyTimeoutMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(outcomes["A"].count, 1);
    EXPECT_TRUE(outcomes["A"].success);
    EXPECT_EQ(outcomes["B"].count, 1);
    EXPECT_FALSE(outcomes["B"].success);
    EXPECT_EQ(outcomes["B"].message, QString("Internal server error"));
}

// The service refusing the sign-in while posting: the post fails with its reason, the program
// signs out, and the teacher is told to sign in again.
TEST_F(PlenartPosting, ARefusedSignInSignsOutAndAsksForANewOne)
{
    addSet(makeCountingSet(2, 5));
    serveJson(kPost, R"({"error":"token expired"})", 401);
    ASSERT_TRUE(postAndWait());
    QCoreApplication::processEvents();
    EXPECT_EQ(failureDetails, networkErrorText(QNetworkReply::AuthenticationRequiredError));
    EXPECT_EQ(shell.prompter.titles, QStringList({"Tarvelle"}));
    EXPECT_EQ(shell.prompter.texts,
              QStringList({"Tarvelle no longer accepts your sign-in, so you are signed out.  "
                           "Choose \"Sign in...\" to sign in again."}));
    MPlenartInterface& client = applicationRecord().plenartInterface();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_FALSE(client.hasToken());
    EXPECT_TRUE(store.token.isEmpty());
    EXPECT_TRUE(shell.window->form().actionPlenartSignIn->isEnabled());
}
