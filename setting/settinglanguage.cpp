/*
 * The language choice is kept as a file, not as a stored setting: a Korean translation at the
 * installed path stands for Korean, no file there for English. The constructor builds one combo,
 * and a change of its index leads to one of two choosers, each of which looks at the file first,
 * then copies or removes it and answers with a toast. The texts on screen stay as they are; the
 * toasts ask for a restart.
 */
#include "setting/settinglanguage.h"

#include "core/apptranslation.h"
#include "setting/settingui.h"
#include "widget/toastmsg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

SettingLanguage::SettingLanguage(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Language Option"));
    vl_column->addWidget(createLanguageRow(tr("Language Setting")));
}

QWidget *SettingLanguage::createLanguageRow(const QString &label)
{
    // The name the pages' style gives every settings combo.
    comboBox_language = SettingUi::createComboBox(QStringLiteral("comboBox_timer"));
    comboBox_language->addItem(tr("English"), 0);
    comboBox_language->addItem(tr("Korea", "the Korean language"), 1);
    // The language the texts speak, set before the choice is listened to.
    comboBox_language->setCurrentIndex(AppTranslation::isKoreanInForce() ? 1 : 0);
    connect(comboBox_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingLanguage::slot_changedIndexLanguage);
    return SettingUi::createOptionRow(SettingUi::createRowLabel(label), comboBox_language);
}

void SettingLanguage::slot_changedIndexLanguage(int index)
{
    if (index == 1)
        chooseKorean();
    else if (index == 0)
        chooseEnglish();
}

void SettingLanguage::chooseKorean()
{
    // The file decides, not the language on screen: after choosing Korean and then English without
    // a restart, the second choice still finds the copy and removes it.
    const QString target = AppTranslation::installedPath();
    if (QFile::exists(target)) {
        ToastMsg::show(this, QString(), tr("You have already selected the korean language mode."));
        return;
    }
    // QFile::copy neither creates folders nor overwrites a file, so the folder is made first and
    // an existing target has already returned above. mkpath also succeeds when the folder is
    // there.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(AppTranslation::shippedPath(), target)) {
        ToastMsg::show(this, QString(), tr("The korean language file could not be installed."));
        return;
    }
    ToastMsg::show(this, QString(), tr("Run the program again to change to the selected korean language mode."));
}

void SettingLanguage::chooseEnglish()
{
    const QString target = AppTranslation::installedPath();
    if (!QFile::exists(target)) {
        ToastMsg::show(this, QString(), tr("You have already selected the English mode."));
        return;
    }
    if (!QFile::remove(target)) {
        ToastMsg::show(this, QString(), tr("The korean language file could not be removed."));
        return;
    }
    ToastMsg::show(this, QString(), tr("Run the program again to change to the selected english language mode."));
}
