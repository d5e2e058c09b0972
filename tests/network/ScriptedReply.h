// A network reply whose signals the test sends itself, for code that reacts to progress: the
// network stack paces its own progress signals by the wall clock, a test must not.
#pragma once

#include <QNetworkReply>

class ScriptedReply : public QNetworkReply
{
public:
    ScriptedReply()
    {
        setUrl(QUrl("http://127.0.0.1/scripted"));
        open(QIODevice::ReadOnly);
    }

    void announceHeaders(int status)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        emit metaDataChanged();
    }
    void download(qint64 received, qint64 total) { emit downloadProgress(received, total); }
    void upload(qint64 sent, qint64 total) { emit uploadProgress(sent, total); }
    void finishWith(NetworkError code)
    {
        if (code != NoError) {
            setError(code, QStringLiteral("scripted failure"));
            emit errorOccurred(code);
        }
        setFinished(true);
        emit finished();
    }
    void abort() override
    {
        if (!isFinished())
            finishWith(OperationCanceledError);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
