/*
 * Keeps a table with one maker and one message function per kind of page, filled by setPage and
 * read by create and handOver, so registration has to come before creation.
 */
#include "setting/settinghostedpages.h"

#include <QWidget>

#include <array>

namespace {

struct HostedPage {
    SettingHostedPages::Create create;
    SettingHostedPages::HandOver handOver;
};

std::array<HostedPage, SettingHostedPages::KindCount> &hostedPages()
{
    // Built on first use, so a setPage call made during static initialisation also finds it.
    static std::array<HostedPage, SettingHostedPages::KindCount> pages;
    return pages;
}

} // namespace

void SettingHostedPages::setPage(Kind p_kind, Create p_create, HandOver p_handOver)
{
    hostedPages()[p_kind] = HostedPage{std::move(p_create), std::move(p_handOver)};
}

QWidget *SettingHostedPages::create(Kind p_kind, QWidget *p_parent)
{
    const HostedPage &page = hostedPages()[p_kind];
    return page.create ? page.create(p_parent) : new QWidget(p_parent);
}

void SettingHostedPages::handOver(Kind p_kind, QWidget *p_page, const QJsonObject &p_data)
{
    const HostedPage &page = hostedPages()[p_kind];
    if (page.handOver && p_page)
        page.handOver(p_page, p_data);
}
