#pragma once
// The country whose podcast channels the podcast pages ask for, kept in
// "settings/pod_countryID".
#include <QList>
#include <QWidget>

class QComboBox;

class SettingCountry : public QWidget
{
    Q_OBJECT
public:
    explicit SettingCountry(QWidget *parent = nullptr);

    // Brings the combo in line with the stored country; called on each visit.
    void loadPodcastCountry();

    // Tests.
    QComboBox *comboBox() const { return comboBox_pod; }

private slots:
    void slot_changedIndexPod(int index);

private:
    QWidget *createCountryRow(const QString &label);

    QComboBox *comboBox_pod = nullptr;
    QList<int> list_countryId;
};
