/*
 * Hosts the folder views in one stack: the root with drives and shares, the file list of a network
 * share and that of a device drive. A click in the root or on a favourite switches the stack,
 * stores the content step and emits the sub tab data. setDataABSPage takes data with the same keys
 * and opens the same view from it. For music a bar of favourite folders floats above the page; it
 * is filled from the device's reply and positioned by hand, since it is in no layout of the page.
 */
#include "music/musicfolder.h"

#include "core/constants.h"
#include "core/favoritefolderapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/musicfolder_filelist.h"
#include "music/musicfolder_usb.h"
#include "music/musicfolder_usbfilelist.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int FOLDER_FAV_BUTTON_WIDTH = 125;
const int FOLDER_FAV_BUTTON_HEIGHT = 38;
const int FOLDER_FAV_NAME_WIDTH = 115;
// Width of the bar beyond its name buttons, as it also holds the frame's margins, the edit button
// and the gaps beside it.
const int FOLDER_FAV_BAR_EXTRA = 120;
// The bar's left edge does not go further left than this, however many favourites there are.
const int FOLDER_FAV_BAR_LEFT_ROOM = 707;
const int FOLDER_FAV_BAR_HEIGHT = 70;
const char *const FOLDER_FAV_PROP_STEP = "contentStep";
const char *const FOLDER_FAV_PROP_NAME = "albumFavName";
const char *const FOLDER_FAV_PROP_PATH = "albumFavPath";
const QString FOLDER_FAV_STYLE = QStringLiteral("color:#CCCCCC;font-size:18px;border:none;border-right:1px solid #707070;");
const QString FOLDER_FAV_STYLE_LAST = QStringLiteral("color:#CCCCCC;font-size:18px;");

// Steps opened from the root and steps of favourites have different prefixes but lead to the same
// list. The third favourite, if it is a share, has the step "fav_network_2" and is matched here.
bool isNetworkStep(const QString &p_step)
{
    return p_step.startsWith(QLatin1String("netfolder")) || p_step.startsWith(QLatin1String("fav_network"));
}

bool isDeviceStep(const QString &p_step)
{
    return p_step.startsWith(QLatin1String("usb")) || p_step.startsWith(QLatin1String("fav_usb"));
}

// A share's address as it may be shown and kept: without a login, which
// another client may have stored in a favourite's path.
QString withoutLogin(const QString &p_path)
{
    const QUrl url(p_path);
    // A plain device path has no scheme and comes back as it was. So does an address without a
    // login, which spares it being rewritten by QUrl; showNetworkFolderList compares such strings
    // literally.
    if (!url.isValid() || url.scheme().isEmpty() || url.userInfo().isEmpty())
        return p_path;
    return url.toString(QUrl::RemoveUserInfo);
}

// A favourite on a device drive, as the device folder list takes it.
QJsonObject deviceFolderRecord(const QString &p_name, const QString &p_path)
{
    // Each text field is present but empty and each flag false, so a favourite, of which just name
    // and path are known, is passed on as a full record like one clicked in the root.
    QJsonObject record;
    for (const char *key : {"ext", "id", "ip", "pw", "rcloneServe", "smbParamPath", "thumbnail"})
        record.insert(QLatin1String(key), QString());
    for (const char *key : {"isCloud", "isFile", "isServer", "isShare", "isUp"})
        record.insert(QLatin1String(key), false);
    record.insert(QStringLiteral("name"), p_name);
    record.insert(QStringLiteral("path"), p_path);
    return record;
}

} // namespace

MusicFolder::MusicFolder(QWidget *parent, bool flagMusic)
    : AbstractFolderPage(parent)
    , flagMusic(flagMusic)
{
    connect(Linker::getInstance(), &Linker::signal_favoriteFolderChanged, this,
            &MusicFolder::slot_favoriteFolderChanged);
    setUIControl();
    // Without a parent the bar stays inside the page instead of becoming a window.
    setUIFavoriteBar(parent ? parent : this);
}

void MusicFolder::setUIControl()
{
    folderUsb = new MusicFolder_USB(this, flagMusic);
    fileList = new MusicFolder_FileList(this, flagMusic);
    usbFileList = new MusicFolder_USBFileList(this, flagMusic);
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(folderUsb);
    stackedWidget->addWidget(fileList);
    stackedWidget->addWidget(usbFileList);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(stackedWidget);

    connect(folderUsb, &MusicFolder_USB::clickedNetworkFolder, this, &MusicFolder::slot_openNetworkFolderFileList);
    connect(folderUsb, &MusicFolder_USB::clickedUSB, this, &MusicFolder::slot_openUSBFileList);
}

void MusicFolder::setUIFavoriteBar(QWidget *p_parent)
{
    auto *widget_btnFavorite = new QWidget();
    widget_btnFavorite->setObjectName(QStringLiteral("widget_btnFavorite"));
    widget_btnFavorite->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // The layout has to be set before setWidget below, or the scroll area would not show the
    // content. The buttons themselves can follow later, because the area resizes its widget.
    hl_favoriteButtons = new QHBoxLayout(widget_btnFavorite);
    hl_favoriteButtons->setSpacing(0);
    hl_favoriteButtons->setContentsMargins(0, 0, 0, 0);

    auto *scrollArea = new QScrollArea();
    scrollArea->setWidget(widget_btnFavorite);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setFixedHeight(40);
    // The frame's style further down has no selector and so reaches its children too; this keeps
    // the scroll area from drawing the same border again.
    scrollArea->setStyleSheet(QStringLiteral("border:none;"));
    // Both scroll bars are off, so dragging is the way to reach favourites beyond the visible
    // width.
    QScroller::grabGesture(scrollArea, QScroller::LeftMouseButtonGesture);

    auto *widget_scroll = new QWidget();
    widget_scroll->setContentsMargins(20, 0, 20, 0);
    widget_scroll->setStyleSheet(QStringLiteral("border:1px solid #707070;border-radius:20px;"));
    auto *vl_scroll = new QVBoxLayout(widget_scroll);
    vl_scroll->setContentsMargins(0, 0, 0, 0);
    vl_scroll->addWidget(scrollArea);

    QPushButton *btn_edit = UiUtil::createImageButton(QStringLiteral("btn_edit"), QStringLiteral(":/images/fol_edit_ico.png"), nullptr);
    btn_edit->setCursor(Qt::PointingHandCursor);
    btn_edit->setFixedSize(50, 70);
    connect(btn_edit, &QPushButton::clicked, this, &MusicFolder::slot_clickedBtnEditFavorite);

    widget_favoriteBar = new QWidget(p_parent);
    widget_favoriteBar->setContentsMargins(0, 0, 0, 0);
    widget_favoriteBar->setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *hl_bar = new QHBoxLayout(widget_favoriteBar);
    hl_bar->setSpacing(14);
    hl_bar->setContentsMargins(0, 0, 0, 0);
    hl_bar->addWidget(widget_scroll, 1, Qt::AlignVCenter);
    hl_bar->addWidget(btn_edit);
    hl_bar->addSpacing(13);
    widget_favoriteBar->hide();
}

QWidget *MusicFolder::currentPage() const
{
    return stackedWidget->currentWidget();
}

// Opens the view that the content step names: none gives the root, a network step needs "favName"
// and the path, a device step the folder record in "data". With an unknown step the current view
// stays.
void MusicFolder::setDataABSPage(QJsonObject p_data)
{
    AbstractPage::setDataABSPage(p_data);
    if (flagMusic)
        requestFavoriteFolders();

    if (contentStep.isEmpty()) {
        folderUsb->goToRoot();
        stackedWidget->setCurrentWidget(folderUsb);
    } else if (isNetworkStep(contentStep)) {
        showNetworkFolderList(contentStep, JsonUtil::getString(p_data, "favName"),
                              JsonUtil::getString(p_data, FOLDER_FAV_PROP_PATH));
    } else if (isDeviceStep(contentStep)) {
        showDeviceFolderList(contentStep, JsonUtil::getJsonObject(p_data, "data"));
    }
}

void MusicFolder::hideFavoriteBar()
{
    widget_favoriteBar->hide();
}

void MusicFolder::goToRootPage()
{
    folderUsb->goToRoot();
    stackedWidget->setCurrentWidget(folderUsb);
}

// Reacts only to the code of the folder page. Unlike goToRootPage it just resets the root view's
// path bar and does not call goToRoot.
void MusicFolder::slot_goToInitiPageFolder(QString p_subMenuCode)
{
    if (p_subMenuCode != PAGECODE_M_FOLDER)
        return;
    folderUsb->resetPathBar();
    stackedWidget->setCurrentWidget(folderUsb);
}

void MusicFolder::slot_changedSubTabUI(QJsonObject p_data)
{
    emit clickedSubTab(p_data);
}

// The tree lists the share with the login of the registered share; a path
// that came with its own login (a favourite stored so elsewhere) keeps it
// when no registered share matches.
void MusicFolder::showNetworkFolderList(const QString &p_contentStep, const QString &p_name, const QString &p_path)
{
    contentStep = p_contentStep;
    const QString shown = withoutLogin(p_path);
    const QString withShareLogin = folderUsb->getShareLoginUrl(shown);
    // An address that comes back unchanged means no registered share matched. Then p_path is used
    // and not the stripped form, so that a login it brought along is still there.
    fileList->setRootFolder(p_name, withShareLogin != shown ? withShareLogin : p_path);
    stackedWidget->setCurrentWidget(fileList);
}

void MusicFolder::showDeviceFolderList(const QString &p_contentStep, const QJsonObject &p_folder)
{
    contentStep = p_contentStep;
    usbFileList->setData(p_folder);
    stackedWidget->setCurrentWidget(usbFileList);
}

// The login is taken out before the data leaves the page. When the data comes back through
// setDataABSPage, showNetworkFolderList looks up the share's login again.
void MusicFolder::emitNetworkSubTab(const QString &p_name, const QString &p_path)
{
    QJsonObject data = getDataJson();
    data.insert(QStringLiteral("favName"), p_name);
    data.insert(FOLDER_FAV_PROP_PATH, withoutLogin(p_path));
    slot_changedSubTabUI(data);
}

// One slot serves all favourite buttons; what to open is read from the properties that
// applyFavoriteFolders put on the clicked one. The path decides between share and drive,
// regardless of upper or lower case.
void MusicFolder::slot_changedSubTab_favorite()
{
    const QObject *button = sender();
    if (!button)
        return;
    const QString step = button->property(FOLDER_FAV_PROP_STEP).toString();
    const QString name = button->property(FOLDER_FAV_PROP_NAME).toString();
    const QString path = button->property(FOLDER_FAV_PROP_PATH).toString();
    if (path.startsWith(QLatin1String("smb://"), Qt::CaseInsensitive)) {
        showNetworkFolderList(step, name, path);
        emitNetworkSubTab(name, path);
    } else {
        const QJsonObject record = deviceFolderRecord(name, path);
        showDeviceFolderList(step, record);
        QJsonObject data = getDataJson();
        // Stored under the key that setDataABSPage reads, so the same folder can be opened again
        // from this data.
        data.insert(QStringLiteral("data"), record);
        slot_changedSubTabUI(data);
    }
}

void MusicFolder::slot_openNetworkFolderFileList(QString p_contentStep, QString p_rootName, QString p_path)
{
    showNetworkFolderList(p_contentStep, p_rootName, p_path);
    emitNetworkSubTab(p_rootName, p_path);
}

void MusicFolder::slot_openUSBFileList(QString p_contentStep, QJsonObject p_jsonObject)
{
    showDeviceFolderList(p_contentStep, p_jsonObject);
    QJsonObject data = getDataJson();
    data.insert(QStringLiteral("data"), p_jsonObject);
    slot_changedSubTabUI(data);
}

void MusicFolder::slot_clickedBtnEditFavorite()
{
    // Passes on the array as the last usable reply delivered it, with full names and not the
    // shortened button texts.
    emit signal_clickedFavoriteFolderEdit(jsonArr_favorites);
}

void MusicFolder::slot_favoriteFolderChanged()
{
    requestFavoriteFolders();
}

void MusicFolder::requestFavoriteFolders()
{
    // The favourites are kept by the device, so without its address there is nobody to ask, and
    // the bar stays as it is.
    if (global.device.getDeviceIP().isEmpty())
        return;
    auto *http = NetworkHttp::create(this, &MusicFolder::slot_responseHttp);
    FavoriteFolderApi::send(http, HTTP_FAVORITE_FOLDERS, FavoriteFolderApi::endpoint_list, QJsonObject());
}

void MusicFolder::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_FAVORITE_FOLDERS)
        applyFavoriteFolders(p_jsonObject);
}

// A reply without "data" (a failed request) leaves the bar as it is.
void MusicFolder::applyFavoriteFolders(const QJsonObject &p_reply)
{
    if (!p_reply.contains(QLatin1String("data")))
        return;
    // A deleted button leaves its layout by itself, but its pointer would remain in the list, so
    // the list is cleared before new buttons are added.
    qDeleteAll(list_favoriteButtons);
    list_favoriteButtons.clear();
    jsonArr_favorites = JsonUtil::getJsonArray(p_reply, "data");
    for (int i = 0; i < jsonArr_favorites.size(); i++) {
        const QJsonObject favorite = jsonArr_favorites.at(i).toObject();
        const QString name = JsonUtil::getString(favorite, FavoriteFolderApi::key_name);
        const QString path = JsonUtil::getString(favorite, FavoriteFolderApi::key_path);
        const bool flagNetwork = path.startsWith(QLatin1String("smb:"), Qt::CaseInsensitive);
        auto *button = new QPushButton();
        // The style sheet sets the font the name is elided in.
        button->setStyleSheet(i == jsonArr_favorites.size() - 1 ? FOLDER_FAV_STYLE_LAST : FOLDER_FAV_STYLE);
        button->ensurePolished();
        // Only the visible text is shortened, to 115 of the button's 125 pixels. The full name
        // goes into a property below and becomes the title of the opened folder.
        OutsideText::setButtonText(button, UiUtil::elidedText(name, FOLDER_FAV_NAME_WIDTH, button->font()));
        button->setFixedSize(FOLDER_FAV_BUTTON_WIDTH, FOLDER_FAV_BUTTON_HEIGHT);
        button->setCursor(Qt::PointingHandCursor);
        // The number is the position in the reply: a drive in first place gets "fav_usb_0". The
        // prefix is what isNetworkStep and isDeviceStep look for.
        button->setProperty(FOLDER_FAV_PROP_STEP,
                            QStringLiteral("fav_%1_%2").arg(flagNetwork ? QStringLiteral("network") : QStringLiteral("usb")).arg(i));
        button->setProperty(FOLDER_FAV_PROP_NAME, name);
        button->setProperty(FOLDER_FAV_PROP_PATH, path);
        connect(button, &QPushButton::clicked, this, &MusicFolder::slot_changedSubTab_favorite);
        hl_favoriteButtons->addWidget(button);
        list_favoriteButtons.append(button);
    }
    // The width depends on the number of buttons, so the bar is placed anew before it is shown.
    placeFavoriteBar();
    if (!list_favoriteButtons.isEmpty())
        widget_favoriteBar->show();
}

// Sets the bar against the page's right edge. On a page 1280 wide three favourites need 3 * 125 +
// 120 = 495 and the bar starts at 785; four would need 620, but are held to 1280 - 707 = 573 and
// scroll. The position counts in the parent's coordinates, so it fits a page that starts at the
// parent's top left corner.
void MusicFolder::placeFavoriteBar()
{
    const int pageWidth = width();
    const int barWidth = qMin(list_favoriteButtons.size() * FOLDER_FAV_BUTTON_WIDTH + FOLDER_FAV_BAR_EXTRA,
                              pageWidth - FOLDER_FAV_BAR_LEFT_ROOM);
    widget_favoriteBar->setGeometry(pageWidth - barWidth, 0, barWidth, FOLDER_FAV_BAR_HEIGHT);
}

void MusicFolder::resizeEvent(QResizeEvent *event)
{
    AbstractPage::resizeEvent(event);
    // No layout moves the bar, so it has to follow each change of the page's width from here.
    placeFavoriteBar();
}
