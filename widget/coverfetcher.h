#pragma once
// Fetches the covers of rows and tiles. Each cover has a key (a row index,
// 0 for a widget with one cover); a later fetch for a key supersedes the
// earlier one, whose reply is dropped. The handler gets only a picture that
// arrived and decodes: a failed or non-picture download calls nothing, so
// the default picture stays. The fetcher is a child of its widget: when the
// widget goes, its fetches go with it, and a handler's context that is gone
// is never called.
#include "core/stalereplyguard.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class FileDownloader;
class QImage;

class CoverFetcher : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QImage &)>;

    explicit CoverFetcher(QObject *parent);

    void fetch(int p_key, const QUrl &p_url, Handler p_onImage) { fetch(p_key, p_url, this, std::move(p_onImage)); }
    // The same, with the handler called only while p_context lives.
    void fetch(int p_key, const QUrl &p_url, QObject *p_context, Handler p_onImage);
    // One-cover widgets.
    void fetch(const QUrl &p_url, Handler p_onImage) { fetch(0, p_url, std::move(p_onImage)); }

    // The cover of p_key is no longer wanted (its row changed item).
    void drop(int p_key);
    // No cover fetched so far is wanted any more (the list was filled anew).
    void dropAll();
    bool isFetching() const { return !running.isEmpty(); }

signals:
    // A fetch ended: p_flagApplied when its handler got the picture.
    void signal_finished(int p_key, bool p_flagApplied);

private:
    void finish(int p_key, StaleReplyGuard::Token p_token, FileDownloader *p_downloader,
                const QPointer<QObject> &p_context, const Handler &p_onImage);

    QHash<int, StaleReplyGuard> guards;
    QHash<int, QPointer<FileDownloader>> running;
};
