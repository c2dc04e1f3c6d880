#pragma once
// The load state of a page's fixed sections: a section is asked for when
// it is neither filled nor waiting for its reply, so a section that failed
// or came back empty is asked again at the page's next activation, a
// filled one keeps its items, and one still waiting is not asked twice.
#include <QHash>

namespace tidal {

class SectionLoads {
public:
    // True when p_section is to be asked for now; it is then waiting.
    bool begin(int p_section);
    // Its reply came, with items or not.
    void finish(int p_section, bool p_flagFilled);
    bool isFilled(int p_section) const { return states.value(p_section) == Filled; }

private:
    enum State { Idle, Waiting, Filled };
    QHash<int, State> states;
};

} // namespace tidal
