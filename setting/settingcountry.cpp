/*
 * Offers a fixed set of countries in a combo box and keeps the id of the chosen one in the
 * application's settings. Loading turns the stored id into a combo index, and a change of index
 * writes the id back.
 */
#include "setting/settingcountry.h"

#include "core/appsettings.h"
#include "setting/settingui.h"

#include <QComboBox>
#include <QSettings>
#include <QVBoxLayout>

SettingCountry::SettingCountry(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Country Channel Option"));
    vl_column->addWidget(createCountryRow(tr("Lirk Podcast Channel")));
}

QWidget *SettingCountry::createCountryRow(const QString &label)
{
    comboBox_pod = SettingUi::createComboBox(QStringLiteral("comboBox_pod"));
    const QList<QPair<QString, int>> countries{{tr("KOREA"), 2},  {tr("USA"), 3},   {tr("FRANCE"), 11},
                                               {tr("ITALY"), 18}, {tr("CZECH"), 45}, {tr("SLOVAKIA"), 100}};
    // Both lists grow together, so an index means the same country in each: index 2 is FRANCE, id
    // 11.
    for (const auto &country : countries) {
        comboBox_pod->addItem(country.first, country.second);
        list_countryId.append(country.second);
    }
    // Connected only after the items are in: the first item added moves the index from -1 to 0,
    // and the slot would then overwrite the stored id with 2.
    connect(comboBox_pod, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingCountry::slot_changedIndexPod);
    return SettingUi::createOptionRow(SettingUi::createRowLabel(label), comboBox_pod);
}

void SettingCountry::loadPodcastCountry()
{
    // With nothing stored the id is 0, which is not in the list, so indexOf gives -1 and qMax
    // makes it 0. A stored 18 gives index 3.
    const int countryId = QSettings(AppSettings::organizationName, AppSettings::applicationName)
                              .value(AppSettings::key_podCountryId, 0)
                              .toInt();
    // An unknown country shows "KOREA"; the store changes only with the selection.
    comboBox_pod->setCurrentIndex(qMax(0, list_countryId.indexOf(countryId)));
}

void SettingCountry::slot_changedIndexPod(int index)
{
    // The combo reports -1 when nothing is selected; that must not reach the store.
    if (index < 0 || index >= list_countryId.size())
        return;
    QSettings(AppSettings::organizationName, AppSettings::applicationName)
        .setValue(AppSettings::key_podCountryId, comboBox_pod->itemData(index).toInt());
}
