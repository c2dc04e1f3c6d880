#pragma once
// The interface language of the next start: "Korea" copies the shipped
// Korean translation into the configuration folder, "English" removes the
// copy. The combo starts at the language the texts speak now.
#include <QWidget>

class QComboBox;

class SettingLanguage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingLanguage(QWidget *parent = nullptr);

    // Tests.
    QComboBox *comboBox() const { return comboBox_language; }

private slots:
    void slot_changedIndexLanguage(int index);

private:
    QWidget *createLanguageRow(const QString &label);
    void chooseKorean();
    void chooseEnglish();

    QComboBox *comboBox_language = nullptr;
};
