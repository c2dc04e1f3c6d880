#pragma once
// The request of the one-second poll: the control URL, the header text and
// the JSON body are the same tick after tick for one device, so they are
// built once and again only when the chosen device (its address, control
// port or token) or the play type the device last reported changes.
#include <QByteArray>
#include <QString>
#include <QUrl>

class PollRequest
{
public:
    // Brings the request up to date with `global`'s device and p_playType.
    void update(const QString &p_playType);
    const QUrl &url() const { return m_url; }
    const QByteArray &bytes() const { return m_bytes; }

    // The request built afresh from `global`'s device and p_playType.
    static QByteArray build(const QString &p_playType, QUrl *p_url = nullptr);

private:
    QString m_deviceIP;
    QString m_port;
    QString m_token;
    QString m_playType;
    bool flagBuilt = false;
    QUrl m_url;
    QByteArray m_bytes;
};
