/*
 * Relays the button's own clicked signal as btnClicked, carrying the id fixed at construction.
 */
#include "widget/pushbtn_withid.h"

namespace tidal {

PushBtn_withID::PushBtn_withID(int p_id, QWidget *parent) : QPushButton(parent), m_id(p_id)
{
    connect(this, &QPushButton::clicked, this, &PushBtn_withID::handleClick);
}

void PushBtn_withID::handleClick()
{
    emit btnClicked(m_id);
}

} // namespace tidal
