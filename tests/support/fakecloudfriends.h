#pragma once
// The friend routes of the fake cloud (legacy mod, form POSTs), answered
// from lists in its state that the changes edit:
// - "/user/friend/fetch", "/user/friend/get_received_requests",
//   "/user/friend/get_sent_requests", "/user/friend/suggest": the list as a
//   JSON array;
// - "/user/friend/search": the suggested and other known people whose name
//   holds the form's "keyword" (any case);
// - "/user/friend/accept" moves the form's "friendname" from the received
//   requests to the friends; "/user/friend/deny" drops it from the received
//   requests, "/user/friend/delete" from the friends,
//   "/user/friend/request/cancle" from the sent requests; each answers
//   {"status": "OK"}, or {"status": "NOT_FOUND"} when the name is not there;
// - "/user/friend/request" adds the person to the sent requests and answers
//   {} or {"msg": <setRequestMessage>}.
// Every route answers 401 unless the form's "username" is the member's
// (FakeCloudMember's "member") and an Authorization is sent, which must be
// "Bearer <memberToken>" when FakeCloudMember holds a token, or unless the
// request is a signed-up member's (FakeCloudMember::formCallerOf): that
// member has friends, received and sent requests of its own, empty at
// first, and finds the same people. A picture that
// starts with "/" is answered as an address on the fake itself, so sample
// lists can be set before it listens; picture() serves one there.
//
// State keys: "friends" (the friend list, as FakeCloudMember keeps it),
// "friendsReceived", "friendsSent", "friendsSuggested", "friendsPeople",
// "friendsAnswers" (path: status a change answers instead, changing
// nothing), "friendsDelays" (path: milliseconds), "friendsRequestMsg".
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace FakeCloudFriends {

enum List { Friends, Received, Sent, Suggested, People };

void install(FakeCloud &p_cloud);

// An entry as the lists hold it: "username", "bio", "main_profileimg". A
// received request names the person under "stranger" too, a sent one
// under "friendname" (their "username" being the member's).
QJsonObject person(const QString &p_name, const QString &p_bio = QString(), const QString &p_picture = QString());
QJsonObject receivedFrom(const QString &p_name, const QString &p_bio = QString(),
                         const QString &p_picture = QString());
QJsonObject sentTo(const QString &p_name, const QString &p_bio = QString(), const QString &p_picture = QString());

void setList(FakeCloud &p_cloud, List p_list, const QJsonArray &p_entries);
QJsonArray list(FakeCloud &p_cloud, List p_list);
// The names the entries of p_list show.
QStringList names(FakeCloud &p_cloud, List p_list);

// The change of p_path answers {"status": p_status} and changes nothing.
void setAnswer(FakeCloud &p_cloud, const QString &p_path, const QString &p_status);
// Every answer of p_path comes p_delayMs late (the change is made at once).
void setDelay(FakeCloud &p_cloud, const QString &p_path, int p_delayMs);
// "/user/friend/request" answers {"msg": p_message}.
void setRequestMessage(FakeCloud &p_cloud, const QString &p_message);

// Serves a small portrait of p_name and returns its path ("/friend/picture/...").
QString picture(FakeCloud &p_cloud, const QString &p_name);

} // namespace FakeCloudFriends
