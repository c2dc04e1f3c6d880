/*
 * Works out what a streaming service sends to the device's queue. The chosen menu entry goes
 * through two separate switches: reorder_playArray picks and orders the items, get_playType gives
 * the number that tells the device how to take them. The body builders wrap the result in JSON and
 * postToDevice sends it, with the reply arriving at the slot the derived class implements. Apart
 * from the device token read from the global state, the helpers work on their arguments.
 */
#include "service/abstractproclirkplay.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"

#include <QCoreApplication>
#include <QJsonDocument>

AbstractProcLirkPlay::AbstractProcLirkPlay(QWidget *parent)
    : QObject(parent)
    , parentWidget(parent)
{
}

// With items a, b, c, d and index 2, a play now gives c, d, a, b, a play from here gives c, d, and
// an "only one" entry gives c.
QJsonArray AbstractProcLirkPlay::reorder_playArray(QJsonArray items, int index, OptMoreTypes::ClickMode clickMode)
{
    const int size = items.size();
    // Index 0 counts as not inside because rotating or cutting there would give the whole list
    // anyway. An index out of range is treated the same way and leaves the items as they are.
    const bool inside = index > 0 && index < size;
    switch (clickMode) {
    case OptMoreTypes::Play_RightNow:
    case OptMoreTypes::Play_RightNow_withReorder: {
        if (!inside)
            return items;
        QJsonArray out;
        // The modulo wraps past the end: with size 4 and index 2, i = 2 reads position 0.
        for (int i = 0; i < size; ++i)
            out.append(items.at((index + i) % size));
        return out;
    }
    case OptMoreTypes::SubMenu_QueueAdd_Last_OnlyOne:
    case OptMoreTypes::SubMenu_QueueAdd_Empty_OnlyOne:
    case OptMoreTypes::SubMenu_Play_RightNow_OnlyOne:
    case OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne:
        // Here 0 is a valid index, so the range is tested anew. Returning the whole list would
        // queue items that were not chosen.
        if (index < 0 || index >= size)
            return QJsonArray();
        return QJsonArray{items.at(index).toObject()};
    case OptMoreTypes::SubMenu_Play_FromHere:
    case OptMoreTypes::SubMenu_Play_FromHere_procEmpty:
    case OptMoreTypes::SubMenu_QueueAdd_FromHere_Last: {
        if (!inside)
            return items;
        QJsonArray out;
        for (int i = index; i < size; ++i)
            out.append(items.at(i));
        return out;
    }
    default:
        return items;
    }
}

// Entries that share a cut can differ here: SubMenu_Play_FromHere gives 15 and
// SubMenu_Play_FromHere_procEmpty gives 12, though both send the items from the clicked one on. A
// new menu entry may need a case in both switches.
int AbstractProcLirkPlay::get_playType(OptMoreTypes::ClickMode clickMode)
{
    switch (clickMode) {
    case OptMoreTypes::Play_RightNow:
    case OptMoreTypes::Play_RightNow_withReorder:
    case OptMoreTypes::SubMenu_Play_FromHere:
    case OptMoreTypes::SubMenu_Play_RightNow_OnlyOne:
        return 15;
    case OptMoreTypes::SubMenu_QueueAdd_Last:
    case OptMoreTypes::SubMenu_QueueAdd_FromHere_Last:
    case OptMoreTypes::SubMenu_QueueAdd_Last_OnlyOne:
        return 13;
    case OptMoreTypes::SubMenu_QueueAdd_Empty:
    case OptMoreTypes::SubMenu_Play_FromHere_procEmpty:
    case OptMoreTypes::SubMenu_QueueAdd_Empty_OnlyOne:
        return 12;
    case OptMoreTypes::SubMenu_QueueAdd_CurrNext:
    case OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne:
        return 16;
    default:
        return 0;
    }
}

void AbstractProcLirkPlay::insertShuffle(QJsonObject &p_body, PlayShuffleMode p_mode)
{
    // NoUse matches neither value and leaves the body without the key.
    if (p_mode == JustPlay || p_mode == ShufflePlay)
        p_body.insert(QStringLiteral("shuffle"), p_mode == ShufflePlay ? 1 : 0);
}

// The three overloads do nothing, so a derived class needs to override just the one for its own
// records.
void AbstractProcLirkPlay::slot_applyResult_tracks(QList<tidal::TrackItemData>, QJsonArray)
{
}

void AbstractProcLirkPlay::slot_applyResult_tracks(QList<bugs::TrackItemData>, QJsonArray)
{
}

void AbstractProcLirkPlay::slot_applyResult_tracks(QList<qobuz::TrackItemData>, QJsonArray)
{
}

void AbstractProcLirkPlay::postToDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *network = NetworkHttp::create(this, &AbstractProcLirkPlay::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

// Returning false stops nothing by itself; the caller has to leave out its request.
bool AbstractProcLirkPlay::hasTracksToQueue(const QJsonArray &p_tracks)
{
    if (!p_tracks.isEmpty())
        return true;
    emit signal_cannotLirkPlay(QCoreApplication::translate("AbstractProcLirkPlay", "There is no track to play."));
    return false;
}

bool AbstractProcLirkPlay::sessionOfReply(const QJsonObject &p_reply, QJsonObject &p_session)
{
    // On this way out p_session keeps what the caller had in it.
    if (JsonUtil::getString(p_reply, "code") != QLatin1String("G0000"))
        return false;
    // The session is JSON text inside the JSON reply, hence the second parse. Text that does not
    // parse to an object gives an empty session, still with true.
    const QString data = JsonUtil::getString(p_reply, "data", QStringLiteral("{}"));
    p_session = QJsonDocument::fromJson(data.toUtf8()).object();
    return true;
}

QJsonObject AbstractProcLirkPlay::queueFillBody(int p_playType, const QString &p_itemsKey,
                                                const QJsonArray &p_items, PlayShuffleMode p_mode)
{
    QJsonObject body{{"currentPosition", 0},
                     {"playType", p_playType},
                     {"lirkToken", global.device.getDeviceLirkToken()},
                     {p_itemsKey, p_items}};
    insertShuffle(body, p_mode);
    return body;
}

QJsonObject AbstractProcLirkPlay::queuePositionBody(int p_position, const QString &p_itemsKey,
                                                    const QJsonObject &p_item)
{
    return {{"currentPosition", p_position},
            {"lirkToken", global.device.getDeviceLirkToken()},
            {p_itemsKey, QJsonArray{p_item}}};
}

// Unlike the other two bodies, this one carries no device token and uses the same item key for all
// services.
QJsonObject AbstractProcLirkPlay::queueDeleteBody(int p_totalCnt, const QJsonArray &p_positions,
                                                  const QJsonArray &p_items)
{
    return {{"totalCnt", p_totalCnt}, {"deletePosition", p_positions}, {"deleteArr", p_items}};
}
