#include "fakecloudfriends.h"

#include "fakepng.h"

#include <QImage>
#include <QPainter>

namespace FakeCloudFriends {

namespace {

using Request = FakeHttpServer::Request;
using Reply = FakeHttpServer::Reply;

const char *const KEY_ANSWERS = "friendsAnswers";
const char *const KEY_DELAYS = "friendsDelays";
const char *const KEY_REQUEST_MSG = "friendsRequestMsg";

QString keyOf(List p_list)
{
    switch (p_list) {
    case Friends:
        return QStringLiteral("friends");
    case Received:
        return QStringLiteral("friendsReceived");
    case Sent:
        return QStringLiteral("friendsSent");
    case Suggested:
        return QStringLiteral("friendsSuggested");
    case People:
        break;
    }
    return QStringLiteral("friendsPeople");
}

QString nameOf(const QJsonObject &p_entry, List p_list)
{
    const char *key = p_list == Received ? "stranger" : p_list == Sent ? "friendname" : "username";
    return p_entry.value(p_entry.contains(key) ? key : "username").toString();
}

QString formValue(const Request &p_request, const QString &p_key)
{
    return p_request.form().queryItemValue(p_key, QUrl::FullyDecoded);
}

// The session FakeCloudMember keeps: its member's name, and its token when it holds one.
bool isMembers(FakeCloud *p_cloud, const Request &p_request)
{
    const QString userName = p_cloud->state().value("member").toObject().value("username").toString();
    const QString token = p_cloud->state().value("memberToken").toString();
    const QByteArray sent = p_request.header("Authorization");
    const bool flagAuthorized = token.isEmpty() ? !sent.isEmpty() : sent == "Bearer " + token.toUtf8();
    return flagAuthorized && !userName.isEmpty() && formValue(p_request, "username") == userName;
}

QJsonArray withAddresses(FakeCloud *p_cloud, QJsonArray p_entries)
{
    for (int i = 0; i < p_entries.size(); ++i) {
        QJsonObject entry = p_entries.at(i).toObject();
        const QString picture = entry.value("main_profileimg").toString();
        if (picture.startsWith('/'))
            entry.insert("main_profileimg", p_cloud->server().baseUrl() + picture);
        p_entries[i] = entry;
    }
    return p_entries;
}

int indexOfName(const QJsonArray &p_entries, List p_list, const QString &p_name)
{
    for (int i = 0; i < p_entries.size(); ++i)
        if (nameOf(p_entries.at(i).toObject(), p_list) == p_name)
            return i;
    return -1;
}

QJsonObject asFriend(const QJsonObject &p_entry, const QString &p_name)
{
    QJsonObject entry = p_entry;
    entry.remove("stranger");
    entry.remove("friendname");
    entry.insert("username", p_name);
    return entry;
}

// Takes p_name out of p_from, and puts it into the friends when p_flagBefriend.
Reply change(FakeCloud &p_cloud, List p_from, const QString &p_name, bool p_flagBefriend)
{
    QJsonArray from = list(p_cloud, p_from);
    const int index = indexOfName(from, p_from, p_name);
    if (index < 0)
        return Reply::json(QJsonObject{{"status", "NOT_FOUND"}});
    const QJsonObject entry = from.takeAt(index).toObject();
    setList(p_cloud, p_from, from);
    if (p_flagBefriend) {
        QJsonArray friends = list(p_cloud, Friends);
        friends.append(asFriend(entry, p_name));
        setList(p_cloud, Friends, friends);
    }
    return Reply::json(QJsonObject{{"status", "OK"}});
}

QJsonObject knownPerson(FakeCloud &p_cloud, const QString &p_name)
{
    for (List known : {Suggested, People}) {
        const QJsonArray entries = list(p_cloud, known);
        const int index = indexOfName(entries, known, p_name);
        if (index >= 0)
            return entries.at(index).toObject();
    }
    return person(p_name);
}

Reply requestFriend(FakeCloud &p_cloud, const QString &p_name, const QString &p_member)
{
    if (indexOfName(list(p_cloud, Sent), Sent, p_name) >= 0 || indexOfName(list(p_cloud, Friends), Friends, p_name) >= 0)
        return Reply::json(QJsonObject{{"msg", "You have already asked this person."}});
    QJsonObject entry = knownPerson(p_cloud, p_name);
    entry.insert("username", p_member);
    entry.insert("friendname", p_name);
    QJsonArray sent = list(p_cloud, Sent);
    sent.append(entry);
    setList(p_cloud, Sent, sent);
    const QString message = p_cloud.state().value(KEY_REQUEST_MSG).toString();
    return Reply::json(message.isEmpty() ? QJsonObject() : QJsonObject{{"msg", message}});
}

QJsonArray searchResults(FakeCloud &p_cloud, const QString &p_keyword)
{
    QJsonArray found;
    QStringList seen;
    for (List known : {Suggested, People}) {
        for (const QJsonValue &value : list(p_cloud, known)) {
            const QString name = nameOf(value.toObject(), known);
            if (name.contains(p_keyword, Qt::CaseInsensitive) && !seen.contains(name)) {
                seen << name;
                found.append(value);
            }
        }
    }
    return found;
}

QByteArray portraitBytes(const QString &p_name)
{
    const int hue = int((qHash(p_name) * 2654435761u) % 360);
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(hue, 120, 150));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 40, 235));
    painter.drawEllipse(QRectF(30, 16, 36, 36));
    painter.drawEllipse(QRectF(14, 58, 68, 60));
    painter.end();
    return FakePng::encoded(image);
}

} // namespace

void install(FakeCloud &p_cloud)
{
    FakeCloud *cloud = &p_cloud;
    const auto add = [cloud](const QString &p_path, std::function<Reply(const Request &)> p_answer) {
        cloud->route(FakeCloud::LegacyMod, p_path, [cloud, p_path, p_answer](const Request &p_request) {
            if (!isMembers(cloud, p_request))
                return FakeCloud::refused();
            const QJsonObject answers = cloud->state().value(KEY_ANSWERS).toObject();
            Reply reply = answers.contains(p_path)
                              ? Reply::json(QJsonObject{{"status", answers.value(p_path).toString()}})
                              : p_answer(p_request);
            reply.delayMs = cloud->state().value(KEY_DELAYS).toObject().value(p_path).toInt();
            return reply;
        });
    };
    const auto listRoute = [cloud, add](const QString &p_path, List p_list) {
        add(p_path, [cloud, p_list](const Request &) { return Reply::json(withAddresses(cloud, list(*cloud, p_list))); });
    };
    listRoute("/user/friend/fetch", Friends);
    listRoute("/user/friend/get_received_requests", Received);
    listRoute("/user/friend/get_sent_requests", Sent);
    listRoute("/user/friend/suggest", Suggested);
    add("/user/friend/search", [cloud](const Request &p_request) {
        return Reply::json(withAddresses(cloud, searchResults(*cloud, formValue(p_request, "keyword"))));
    });
    const auto changeRoute = [cloud, add](const QString &p_path, List p_from, bool p_flagBefriend) {
        add(p_path, [cloud, p_from, p_flagBefriend](const Request &p_request) {
            return change(*cloud, p_from, formValue(p_request, "friendname"), p_flagBefriend);
        });
    };
    changeRoute("/user/friend/accept", Received, true);
    changeRoute("/user/friend/deny", Received, false);
    changeRoute("/user/friend/delete", Friends, false);
    changeRoute("/user/friend/request/cancle", Sent, false);
    add("/user/friend/request", [cloud](const Request &p_request) {
        return requestFriend(*cloud, formValue(p_request, "friendname"), formValue(p_request, "username"));
    });
}

QJsonObject person(const QString &p_name, const QString &p_bio, const QString &p_picture)
{
    return QJsonObject{{"username", p_name}, {"bio", p_bio}, {"main_profileimg", p_picture}};
}

QJsonObject receivedFrom(const QString &p_name, const QString &p_bio, const QString &p_picture)
{
    QJsonObject entry = person(p_name, p_bio, p_picture);
    entry.insert("stranger", p_name);
    return entry;
}

QJsonObject sentTo(const QString &p_name, const QString &p_bio, const QString &p_picture)
{
    QJsonObject entry = person(QString(), p_bio, p_picture);
    entry.insert("friendname", p_name);
    return entry;
}

void setList(FakeCloud &p_cloud, List p_list, const QJsonArray &p_entries)
{
    p_cloud.state().insert(keyOf(p_list), p_entries);
}

QJsonArray list(FakeCloud &p_cloud, List p_list)
{
    return p_cloud.state().value(keyOf(p_list)).toArray();
}

QStringList names(FakeCloud &p_cloud, List p_list)
{
    QStringList result;
    for (const QJsonValue &entry : list(p_cloud, p_list))
        result << nameOf(entry.toObject(), p_list);
    return result;
}

void setAnswer(FakeCloud &p_cloud, const QString &p_path, const QString &p_status)
{
    QJsonObject answers = p_cloud.state().value(KEY_ANSWERS).toObject();
    answers.insert(p_path, p_status);
    p_cloud.state().insert(KEY_ANSWERS, answers);
}

void setDelay(FakeCloud &p_cloud, const QString &p_path, int p_delayMs)
{
    QJsonObject delays = p_cloud.state().value(KEY_DELAYS).toObject();
    delays.insert(p_path, p_delayMs);
    p_cloud.state().insert(KEY_DELAYS, delays);
}

void setRequestMessage(FakeCloud &p_cloud, const QString &p_message)
{
    p_cloud.state().insert(KEY_REQUEST_MSG, p_message);
}

QString picture(FakeCloud &p_cloud, const QString &p_name)
{
    const QString path = QStringLiteral("/friend/picture/%1.png").arg(p_name);
    p_cloud.server().route(path, Reply::bytes(portraitBytes(p_name), "image/png"));
    return path;
}

} // namespace FakeCloudFriends
