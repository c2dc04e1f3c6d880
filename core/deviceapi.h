#pragma once
// What the program fixes of the device's HTTP interface: the endpoint names
// of the control port and the addresses of the control requests, of the
// media database download and of the file server. Hosts and ports come from
// `global`, so tests can point them at loopback.
#include <QString>
#include <QJsonObject>
#include <QUrl>

namespace DeviceApi {

// Control endpoints (JSON POST on the control port).
const QString device_connected = QStringLiteral("device_connected");
const QString get_lirk_user_info = QStringLiteral("get_lirk_user_info");
const QString set_lirk_user_info = QStringLiteral("set_lirk_user_info");
const QString device_name = QStringLiteral("device_name");
const QString get_current_state = QStringLiteral("get_current_state");
const QString current_play_state = QStringLiteral("current_play_state");
const QString remote_bar_order = QStringLiteral("remote_bar_order");
const QString get_control_info = QStringLiteral("get_control_info");
const QString sleep_time_get = QStringLiteral("sleep.time.get");
const QString volume = QStringLiteral("volume");
const QString video_data = QStringLiteral("video_data");
const QString video_group_data = QStringLiteral("video_group_data");
// Play commands, by the source of the items.
const QString music_song = QStringLiteral("music_song");
const QString music_network_play = QStringLiteral("music_network_play");
const QString external_usb = QStringLiteral("external_usb");
const QString radioPlay = QStringLiteral("radioPlay");
const QString set_radio_fav_url = QStringLiteral("set.radio.fav.url");
const QString youtubePlay = QStringLiteral("youtubePlay");
const QString youtubePlay_playlist_add = QStringLiteral("youtubePlay.playlist.add");
// Served on the media database port.
const QString media_provider_get = QStringLiteral("media.provider.get");
// The device's cloud drives (taken without the device token).
const QString get_rclone_info = QStringLiteral("get_rclone_info");
const QString set_rclone_info = QStringLiteral("set_rclone_info");
const QString music_rclone_delete = QStringLiteral("music_rclone_delete");

// "http://<device IP>:<control port>/<endpoint>" for the current device;
// an endpoint may also be given with its leading "/" ("/music.rate.get").
QUrl controlUrl(const QString &p_endpoint);
// The same for another address (the device search probes).
QUrl controlUrl(const QString &p_deviceIP, const QString &p_endpoint);
// Whether p_url is the member notice ("set_lirk_user_info") of the device
// the user chose, on its control port, without a query: the one device
// request that carries the member's Authorization.
bool isMemberNoticeUrl(const QUrl &p_url);

// A file stored on the current device, from its file server. The path must
// begin with "/"; anything else gives an invalid URL.
QUrl fileUrl(const QString &p_path);

// The device's media database.
QUrl mediaDbUrl();

// The network shares registered on the device ("orderstate" "DIRECT" adds,
// "DELETE" removes).
const QString remote_network_share = QStringLiteral("remote_network_share");

// The device's answer to a change (a share added or removed): p_flagAccepted
// is set when the request went through, the answer has "status" and either
// no "message" or "success" in any case. Gives the text to tell the user:
// p_failText for a failed request, the device's own "message" when it
// refused, else nothing (also for an answer without "status", which is none).
QString changeReplyMessage(const QJsonObject &p_reply, const QString &p_failText, bool &p_flagAccepted);

} // namespace DeviceApi
