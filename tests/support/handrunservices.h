#pragma once
// What the hand-run program (lirk-fake-device --services) serves on its
// fake of the maker's cloud: one sample member and the routes each section
// reads. Each section adds its own install call here, so the program stays
// one list of ports.
#include "fakecloud.h"

namespace HandrunServices {

// The sample member's login: the e-mail and password typed by hand.
QString memberEmail();
QString memberPassword();

// Installs every cloud route a hand run can reach.
void installCloud(FakeCloud &p_cloud);

} // namespace HandrunServices
