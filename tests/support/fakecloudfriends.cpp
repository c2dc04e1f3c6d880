/*
 * Keeps the friend lists as JSON arrays in the fake cloud's state and registers routes that read
 * and edit them. A request first has its caller resolved by FakeCloudMember, which yields the
 * owner whose lists are used; then a canned status or the route's own handler answers, and the
 * configured delay is set on the reply. The setters and the handlers share nothing but that state,
 * read afresh at each request, so lists, answers and delays may be set before or after install().
 */
#include "fakecloudfriends.h"

#include "fakecloudmember.h"
#include "fakepng.h"

#include <QImage>
#include <QPainter>

namespace FakeCloudFriends {

namespace {

using Request = FakeHttpServer::Request;
using Reply = FakeHttpServer::Reply;

// The answers and the delays are objects keyed by the path exactly as install() registers it, such
// as "/user/friend/deny". A key spelled otherwise, for example with a server prefix, matches no
// route and has no effect.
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

// Which field names the other person depends on the list. A sent entry {"username": "Me",
// "friendname": "Ann"} yields "Ann"; if the list's own field is absent, "username" is used.
QString nameOf(const QJsonObject &p_entry, List p_list)
{
    const char *key = p_list == Received ? "stranger" : p_list == Sent ? "friendname" : "username";
    return p_entry.value(p_entry.contains(key) ? key : "username").toString();
}

QString formValue(const Request &p_request, const QString &p_key)
{
    return p_request.form().queryItemValue(p_key, QUrl::FullyDecoded);
}

// The lists of a member signed up since are its own, under its name; those
// of the sample member (p_member empty) and the people known to all are not.
QString keyOf(List p_list, const QString &p_member)
{
    // For the member "Ann" the sent requests are under "friendsSent/Ann", while Suggested stays
    // "friendsSuggested" whoever asks. An owner without stored lists reads as an empty array.
    const bool own = p_list == Friends || p_list == Received || p_list == Sent;
    return own && !p_member.isEmpty() ? keyOf(p_list) + '/' + p_member : keyOf(p_list);
}

QJsonArray listOf(FakeCloud &p_cloud, List p_list, const QString &p_member)
{
    return p_cloud.state().value(keyOf(p_list, p_member)).toArray();
}

void setListOf(FakeCloud &p_cloud, List p_list, const QString &p_member, const QJsonArray &p_entries)
{
    p_cloud.state().insert(keyOf(p_list, p_member), p_entries);
}

// Works on a copy, so the stored entries keep their relative paths and the base address is added
// at each answer. An empty picture or a full address does not start with "/" and stays as it is.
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

// The comparison is exact, case included, and the first of several equal names wins; -1 means
// none.
int indexOfName(const QJsonArray &p_entries, List p_list, const QString &p_name)
{
    for (int i = 0; i < p_entries.size(); ++i)
        if (nameOf(p_entries.at(i).toObject(), p_list) == p_name)
            return i;
    return -1;
}

// Friends are looked up by "username", but a request may hold the member's own nickname there. The
// other person's name must therefore replace it, or the new friend could not be found again by
// nameOf().
QJsonObject asFriend(const QJsonObject &p_entry, const QString &p_name)
{
    QJsonObject entry = p_entry;
    entry.remove("stranger");
    entry.remove("friendname");
    entry.insert("username", p_name);
    return entry;
}

// Takes p_name out of p_member's p_from, and puts it into the friends when p_flagBefriend.
Reply change(FakeCloud &p_cloud, const QString &p_member, List p_from, const QString &p_name, bool p_flagBefriend)
{
    QJsonArray from = listOf(p_cloud, p_from, p_member);
    const int index = indexOfName(from, p_from, p_name);
    if (index < 0)
        return Reply::json(QJsonObject{{"status", "NOT_FOUND"}});
    // Only the first matching entry is taken. The array is a copy of the stored one, so the
    // removal counts only once setListOf() writes it back.
    const QJsonObject entry = from.takeAt(index).toObject();
    setListOf(p_cloud, p_from, p_member, from);
    if (p_flagBefriend) {
        QJsonArray friends = listOf(p_cloud, Friends, p_member);
        friends.append(asFriend(entry, p_name));
        setListOf(p_cloud, Friends, p_member, friends);
    }
    return Reply::json(QJsonObject{{"status", "OK"}});
}

// Suggested entries win over People, so the request carries the bio and picture known there. A
// name in neither list still gives a usable entry, with empty bio and picture.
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

// p_owner: the lists' owner (empty for the sample member); p_member: the
// nickname the request names.
Reply requestFriend(FakeCloud &p_cloud, const QString &p_owner, const QString &p_name, const QString &p_member)
{
    // This check comes before anything is stored, so a repeated request adds no second entry.
    if (indexOfName(listOf(p_cloud, Sent, p_owner), Sent, p_name) >= 0
        || indexOfName(listOf(p_cloud, Friends, p_owner), Friends, p_name) >= 0)
        return Reply::json(QJsonObject{{"msg", "You have already asked this person."}});
    QJsonObject entry = knownPerson(p_cloud, p_name);
    // From here the entry describes a request: "username" is who asks and "friendname" who is
    // asked, the field nameOf() reads for Sent.
    entry.insert("username", p_member);
    entry.insert("friendname", p_name);
    QJsonArray sent = listOf(p_cloud, Sent, p_owner);
    sent.append(entry);
    setListOf(p_cloud, Sent, p_owner, sent);
    const QString message = p_cloud.state().value(KEY_REQUEST_MSG).toString();
    return Reply::json(message.isEmpty() ? QJsonObject() : QJsonObject{{"msg", message}});
}

// A person in both lists is found once, with the Suggested entry, because that list is walked
// first. An empty keyword is contained in any name and so finds everybody.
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
    // The remainder keeps the hue within 0 to 359, the range fromHsv() takes. Background and
    // figure share the hue, and one name gets the same hue at each call.
    const int hue = int((qHash(p_name) * 2654435761u) % 360);
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(hue, 120, 150));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 40, 235));
    // Both ellipses are centred on x = 48, the middle of the image. The lower one spans y 58 to
    // 118, so the edge at 96 cuts it off like shoulders.
    painter.drawEllipse(QRectF(30, 16, 36, 36));
    painter.drawEllipse(QRectF(14, 58, 68, 60));
    // Ends the painting before the image is encoded; the painter would otherwise stay active on it
    // until the function returns.
    painter.end();
    return FakePng::encoded(image);
}

} // namespace

void install(FakeCloud &p_cloud)
{
    // The handlers hold this plain pointer, so the cloud must outlive its routes.
    FakeCloud *cloud = &p_cloud;
    // p_answer gets the owner of the caller's lists (empty: the sample member).
    const auto add = [cloud](const QString &p_path, std::function<Reply(const Request &, const QString &)> p_answer) {
        cloud->route(FakeCloud::LegacyMod, p_path, [cloud, p_path, p_answer](const Request &p_request) {
            const FakeCloudMember::Caller caller = FakeCloudMember::formCallerOf(*cloud, p_request);
            // Returns before the canned answers and the delay are read, so neither applies to a
            // refused caller.
            if (caller.kind == FakeCloudMember::Caller::Nobody)
                return FakeCloud::refused();
            const QString owner = caller.kind == FakeCloudMember::Caller::SignedUp ? caller.userName : QString();
            const QJsonObject answers = cloud->state().value(KEY_ANSWERS).toObject();
            // With a canned status the handler is not called at all, which is what leaves the
            // lists untouched. This works for the list routes too, which then answer an object
            // instead of an array.
            Reply reply = answers.contains(p_path)
                              ? Reply::json(QJsonObject{{"status", answers.value(p_path).toString()}})
                              : p_answer(p_request, owner);
            // A path without an entry gives 0, no delay.
            reply.delayMs = cloud->state().value(KEY_DELAYS).toObject().value(p_path).toInt();
            return reply;
        });
    };
    const auto listRoute = [cloud, add](const QString &p_path, List p_list) {
        add(p_path, [cloud, p_list](const Request &, const QString &p_owner) {
            return Reply::json(withAddresses(cloud, listOf(*cloud, p_list, p_owner)));
        });
    };
    listRoute("/user/friend/fetch", Friends);
    listRoute("/user/friend/get_received_requests", Received);
    listRoute("/user/friend/get_sent_requests", Sent);
    listRoute("/user/friend/suggest", Suggested);
    add("/user/friend/search", [cloud](const Request &p_request, const QString &) {
        return Reply::json(withAddresses(cloud, searchResults(*cloud, formValue(p_request, "keyword"))));
    });
    const auto changeRoute = [cloud, add](const QString &p_path, List p_from, bool p_flagBefriend) {
        add(p_path, [cloud, p_from, p_flagBefriend](const Request &p_request, const QString &p_owner) {
            return change(*cloud, p_owner, p_from, formValue(p_request, "friendname"), p_flagBefriend);
        });
    };
    changeRoute("/user/friend/accept", Received, true);
    changeRoute("/user/friend/deny", Received, false);
    changeRoute("/user/friend/delete", Friends, false);
    changeRoute("/user/friend/request/cancle", Sent, false);
    // The owner is empty for the sample member, so the nickname stored in the request has to come
    // from the form.
    add("/user/friend/request", [cloud](const Request &p_request, const QString &p_owner) {
        return requestFriend(*cloud, p_owner, formValue(p_request, "friendname"), formValue(p_request, "username"));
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

// "username" stays empty here, whereas a request made through the route holds the member's
// nickname; lookups in Sent read "friendname" and treat both alike.
QJsonObject sentTo(const QString &p_name, const QString &p_bio, const QString &p_picture)
{
    QJsonObject entry = person(QString(), p_bio, p_picture);
    entry.insert("friendname", p_name);
    return entry;
}

// Replaces the whole list of the sample member, or the shared one for Suggested and People. The
// lists of signed-up members are kept under other keys and are not reached from here, nor by
// list() and names().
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

// The stored object is read as a copy, extended and put back, so answers set for other paths stay
// in force.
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

// The image is drawn once, at this call. It is routed on the server itself, without a cloud
// prefix, because withAddresses() puts just the base address before the returned path.
QString picture(FakeCloud &p_cloud, const QString &p_name)
{
    const QString path = QStringLiteral("/friend/picture/%1.png").arg(p_name);
    p_cloud.server().route(path, Reply::bytes(portraitBytes(p_name), "image/png"));
    return path;
}

} // namespace FakeCloudFriends
