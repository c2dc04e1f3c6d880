/*
 * Shows a list of texts as radio buttons and keeps the "Add" button in step with the choice.
 * setRadioList() builds the buttons, their toggled signals run slot_toggled(), and that enables
 * "Add" from what getSelectedIndex() finds. The choice is stored nowhere but in the radio buttons,
 * so it is looked up afresh on each call. A confirmed choice ends in accept().
 */
#include "login/dialog_radio.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int RADIO_TITLE_WIDTH = 450;
const char *RADIO_PROP_INDEX = "index";

} // namespace

Dialog_Radio::Dialog_Radio(QWidget *parent)
    : AbstractDialog(parent, true)
{
    setMinimumHeight(380);

    vl_radio = new QVBoxLayout();
    vl_radio->setContentsMargins(0, 0, 0, 0);
    vl_radio->setSpacing(0);

    auto *vl_body = new QVBoxLayout();
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(0, 0, 0, 0);
    vl_body->setSpacing(0);
    vl_body->addLayout(vl_radio);
    vl_body->addSpacing(100);
    btn_add = addButtonRow(vl_body, tr("Add"));
    btn_add->setEnabled(false);
    connect(btn_add, &QPushButton::clicked, this, &Dialog_Radio::slot_clickedOk);
    contentLayout()->setAlignment(Qt::AlignTop);
    contentLayout()->addLayout(vl_body);
}

Dialog_Radio::~Dialog_Radio()
{
    // Runs before the base class deletes its child widgets. A deleted button leaves its parent, so
    // none is deleted twice.
    qDeleteAll(list_radio);
}

QRadioButton *Dialog_Radio::createRadioButton(const QString &p_text)
{
    auto *radio = new QRadioButton(p_text);
    radio->setCursor(Qt::PointingHandCursor);
    radio->setStyleSheet(
        QStringLiteral("QRadioButton {font-size:20px;color:#CCCCCC;spacing:15px;padding:15px;border-bottom:1px solid #404040;}"
                       " QRadioButton::indicator {width:40px;height:40px;}"
                       " QRadioButton::indicator::unchecked {image: url(:images/icon_che_off.png);}"
                       " QRadioButton::indicator::checked {image: url(:images/icon_che_on.png);}"));
    return radio;
}

void Dialog_Radio::setTitle(QString p_title)
{
    setElidedTitle(p_title, RADIO_TITLE_WIDTH);
}

void Dialog_Radio::setRadioList(QStringList p_list)
{
    // Deletes the buttons while the list still holds their pointers. Qt takes a deleted widget out
    // of its layout, so vl_radio needs no clearing.
    qDeleteAll(list_radio);
    list_radio.clear();
    for (int i = 0; i < p_list.size(); i++) {
        QRadioButton *radio = createRadioButton(p_list.at(i));
        radio->setProperty(RADIO_PROP_INDEX, i);
        connect(radio, &QRadioButton::toggled, this, &Dialog_Radio::slot_toggled);
        vl_radio->addWidget(radio);
        list_radio.append(radio);
    }
    // Building the list toggles nothing, so "Add" is updated by hand. After a refill it is
    // disabled again.
    slot_toggled();
}

int Dialog_Radio::getSelectedIndex() const
{
    for (int i = 0; i < list_radio.size(); i++)
        if (list_radio.at(i)->isChecked())
            return i;
    return -1;
}

void Dialog_Radio::slot_toggled()
{
    btn_add->setEnabled(getSelectedIndex() >= 0);
}

void Dialog_Radio::slot_clickedOk()
{
    // The button is enabled only with a choice; a click that slips through is no answer.
    if (getSelectedIndex() < 0)
        return;
    accept();
}

} // namespace Dialog
