/*
 * Reads a channel from either of two record forms into one set of fields, and writes the device
 * form or the favourite request from them. Both readers fill the name, address, picture and
 * country, so the later call decides those.
 */
#include "core/dataradio.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readInt;
using RecordJson::readString;

DataRadio::DataRadio(QObject *parent)
    : QObject(parent)
{
}

void DataRadio::setData(const QJsonObject &p_json)
{
    const QJsonValue id = p_json.value(QLatin1String("_id"));
    if (!id.isUndefined()) {
        // Text and whole numbers are kept in their own type, so 7 goes back as 7 while get_id
        // gives "7"; any other type becomes empty text.
        const bool flagWholeNumber = !RecordJson::wholeNumberText(id, QString()).isEmpty();
        _id = (id.isString() || flagWholeNumber) ? id : QJsonValue(QString());
    }
    readString(p_json, "country", country);
    readInt(p_json, "favorite", favorite);
    readBool(p_json, "isSelect", isSelect);
    readString(p_json, "radio_nm", radio_nm);
    readString(p_json, "radio_thumbnail_url", radio_thumbnail_url);
    readString(p_json, "radio_url", radio_url);
}

// Leaves _id, favorite and isSelect alone, so they keep their defaults or what setData read.
void DataRadio::setData_forREST(const QJsonObject &p_json)
{
    readString(p_json, "radio_key", radio_key);
    readString(p_json, "radio_nm", radio_nm);
    readString(p_json, "radio_url", radio_url);
    readString(p_json, "radio_thumbnail_url", radio_thumbnail_url);
    readString(p_json, "radio_cate", radio_cate);
    readString(p_json, "radio_type", radio_type);
    readString(p_json, "country", country);
}

QString DataRadio::get_id() const
{
    return _id.isString() ? _id.toString() : RecordJson::wholeNumberText(_id, QString());
}

QJsonObject DataRadio::getJsonData() const
{
    QJsonObject json;
    json.insert("_id", _id);
    json.insert("country", country);
    json.insert("radio_nm", radio_nm);
    json.insert("radio_url", radio_url);
    json.insert("radio_thumbnail_url", radio_thumbnail_url);
    json.insert("favorite", favorite);
    json.insert("isSelect", isSelect);
    return json;
}

QJsonObject DataRadio::getJsonData_fav() const
{
    QJsonObject json;
    // A favorite of 1 sends 0, and 0 sends 1; the field itself does not change here.
    json.insert("favorite", favorite > 0 ? 0 : 1);
    json.insert("radio_nm", radio_nm);
    json.insert("radio_url", radio_url);
    return json;
}
