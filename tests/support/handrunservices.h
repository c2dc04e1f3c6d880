#pragma once
// What the hand-run program (lirk-fake-device --services) serves on its
// fake of the maker's cloud: one sample member and the routes each section
// reads. Each section adds its own install call here, so the program stays
// one list of ports.
#include "fakecloud.h"
#include "fakedevice.h"
#include "fakeitunes.h"
#include "fakerest.h"

namespace HandrunServices {

// The sample member's login: the e-mail and password typed by hand.
QString memberEmail();
QString memberPassword();

// Installs every cloud route a hand run can reach.
void installCloud(FakeCloud &p_cloud);

// Every route of the maker's REST catalogue (radio and podcast) a hand run
// can reach; pictures are served by the catalogue server itself.
void installRest(FakeRest &p_rest);
// The device keeps a few of the catalogue's popular podcasts as subscribed.
void subscribePodcasts(FakeDevice &p_device, FakeRest &p_rest);
// The podcast channels the iTunes search finds.
void installItunes(FakeItunes &p_itunes, const QString &p_artBase);

} // namespace HandrunServices
