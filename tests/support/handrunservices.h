#pragma once
// What the hand-run program (lirk-fake-device --services) serves on its
// fake of the maker's cloud: one sample member and the routes each section
// reads. Each section adds its own install call here, so the program stays
// one list of ports.
#include "fakecloud.h"
#include "fakedevice.h"
#include "fakenewpipe.h"
#include "fakeitunes.h"
#include "fakerest.h"
#include "fakeyoutubesite.h"
#include "mediadbgenerator.h"

namespace HandrunServices {

// The sample member's login: the e-mail and password typed by hand.
QString memberEmail();
QString memberPassword();
// The sample member's nickname, as the cloud and the device name it.
QString memberNickname();

// Installs every cloud route a hand run can reach.
void installCloud(FakeCloud &p_cloud);

// The sample member's profile with its pictures (served by the cloud
// itself, so call it once it listens) for My page.
void installMemberSamples(FakeCloud &p_cloud);

// The LirkTube routes with sample menus (home and explore), playlists and videos; their
// thumbnails are served by the cloud itself, so call it once it listens.
void installTubeSamples(FakeCloud &p_cloud);
// The member's music collection (after installTubeSamples, whose lists it
// joins): playlists of tracks of the generated library p_spec on the
// device p_deviceId, favourite tracks and album hearts.
void installMusicSamples(FakeCloud &p_cloud, const MediaDbSpec &p_spec, const QString &p_deviceId);
// Results for any search text on the fake video search service, their
// thumbnails served by p_pictures (listening).
void installSearchSamples(FakeNewpipe &p_newpipe, FakeCloud &p_pictures);
// The device holds the sample member's session (logged in at start); its
// key names a recently played LirkTube playlist.
void storeMemberSession(FakeDevice &p_device);
// Every route of the maker's REST catalogue (radio and podcast) a hand run
// can reach; pictures are served by the catalogue server itself.
void installRest(FakeRest &p_rest);
// The device keeps a few of the catalogue's popular podcasts as subscribed.
void subscribePodcasts(FakeDevice &p_device, FakeRest &p_rest);
// The device finds the catalogue's episodes of every channel, so an episode
// played shows on the bar (after installRest).
void shareEpisodes(FakeDevice &p_device, FakeRest &p_rest);
// The podcast channels the iTunes search finds.
void installItunes(FakeItunes &p_itunes, const QString &p_artBase);

// The channel pages of the sample subscriptions, named as the cloud names them.
void installYoutubeSite(FakeYoutubeSite &p_site);

} // namespace HandrunServices
