#include "home/mainwindow.h"

#include "core/appsettings.h"
#include "core/devicetable.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "home/homemain.h"
#include "home/maincontentparts.h"
#include "intro/introregister.h"
#include "intro/introwelcome.h"
#include "intro/introwifi.h"
#include "login/dialoglogin.h"
#include "music/proc_mediafiletreeservices.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/abstractproc_addinplaylist.h"
#include "widget/abstracttrackrow.h"
#include "widget/fontfullstop.h"
#include "widget/uiutil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QJsonObject>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The first page's picture, when main began decoding it.
std::future<QImage> &pictureAhead()
{
    static std::future<QImage> ahead;
    return ahead;
}

// The track rows live below the music section, so the section hands them
// its uploader; each upload deletes itself once it has ended.
void registerLowerLayerServices()
{
    AbstractTrackRow::setThumbnailUploader(&Proc_UploadThumbnail::uploadSingleOnce);
    // The playlist adders below the sections ask a guest to log in first.
    AbstractProc_AddInPlayList::setMemberLogin(&Dialog::DialogLogin::askMember);
}

const QSize kMinimumSize(1024, 800);
// Welcome, Wi-Fi, register.
const int kIntroPages = 3;

// What the screen leaves free of task bars; the window never asks for more.
QRect freeArea(const QWidget *p_window)
{
    const QRect area = UiUtil::freeAreaNear(p_window);
    return area.isEmpty() ? QRect(QPoint(0, 0), kMinimumSize) : area;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    settings = new QSettings(AppSettings::organizationName, AppSettings::applicationName, this);
    // On the first run the first page's picture decodes while the window
    // is set up.
    if (isFirstRun(*settings))
        welcomePicture = pictureAhead().valid() ? std::move(pictureAhead())
                                                : AbstractIntroPage::decodePicture(IntroWelcome::picture);
    linker = Linker::getInstance();
    setMinimumSize(kMinimumSize.boundedTo(freeArea(this).size()));
    setWindowTitle(AppSettings::applicationName + " " + AppSettings::applicationVersion);
    setApplicationFont();
    QDir().mkpath(SqliteHelper::configFolder());
    registerLowerLayerServices();
    MainContentParts::install();
    Proc_MediaFileTreeServices::install();

    if (isFirstRun(*settings))
        showIntro();
    else {
        loadDeviceFromDB();
        showHome();
    }
}

MainWindow::~MainWindow() = default;

bool MainWindow::isFirstRun(const QSettings &p_settings)
{
    return p_settings.value(AppSettings::key_tutorial, true).toBool();
}

void MainWindow::setApplicationFont()
{
    // Where the family lacks a Hangul letter, or is not there at all, Korean
    // texts take an installed Korean font instead of empty boxes.
    const QStringList koreanFonts{"NanumSquare", "NanumGothic", "Malgun Gothic", "Apple SD Gothic Neo",
                                  "Noto Sans CJK KR"};
    // Mended copies of the installed faces stand in for them: without the
    // file, and for bold texts beside it.
    FontFullStop::addInstalledFonts(QStringLiteral("나눔스퀘어"), installedFontFiles());
    const QString path = QCoreApplication::applicationDirPath() + "/font/NanumSquareR.ttf";
    if (UiUtil::fileExists(path)) {
        // A file that exists but cannot be added gives no family: fall back.
        const int id = FontFullStop::addApplicationFont(path);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QFont::insertSubstitutions(families.first(), koreanFonts);
            QApplication::setFont(QFont(families.first(), 16, 75, false));
            return;
        }
    }
    QFont::insertSubstitutions(QStringLiteral("나눔스퀘어"), koreanFonts);
    QApplication::setFont(QFont(QStringLiteral("나눔스퀘어")));
}

void MainWindow::beginIntroPicture()
{
    if (isFirstRun(QSettings(AppSettings::organizationName, AppSettings::applicationName)))
        pictureAhead() = AbstractIntroPage::decodePicture(IntroWelcome::picture);
}

QStringList MainWindow::installedFontFiles()
{
    return {QStringLiteral("NanumSquareR.ttf"), QStringLiteral("NanumSquareB.ttf")};
}

void MainWindow::showIntro()
{
    // Only the first page shows at start: the others are built when they are
    // first shown, a plain stand-in holding their place until then.
    stackedWidget_intro = new QStackedWidget(this);
    for (int index = 0; index < kIntroPages; ++index)
        stackedWidget_intro->addWidget(index == 0 ? createIntroPage(index) : new QWidget(stackedWidget_intro));
    setCentralWidget(stackedWidget_intro);
}

AbstractIntroPage *MainWindow::createIntroPage(int p_index)
{
    // Built in the stack, so the pages are styled once, where they show.
    AbstractIntroPage *page = nullptr;
    if (p_index == 0)
        page = new IntroWelcome(stackedWidget_intro, std::move(welcomePicture));
    else if (p_index == 1)
        page = new IntroWifi(stackedWidget_intro);
    else
        page = introRegister = new IntroRegister(stackedWidget_intro);
    connect(page, &AbstractIntroPage::clickedNext, this, &MainWindow::changedIntroPage);
    return page;
}

void MainWindow::showIntroPage(int p_index)
{
    QWidget *standIn = stackedWidget_intro->widget(p_index);
    if (!qobject_cast<AbstractIntroPage *>(standIn)) {
        stackedWidget_intro->insertWidget(p_index, createIntroPage(p_index));
        stackedWidget_intro->removeWidget(standIn);
        delete standIn;
    }
    stackedWidget_intro->setCurrentIndex(p_index);
}

void MainWindow::showHome()
{
    home = new HomeMain(this);
    setCentralWidget(home);
    home->resizeForWindow(width());
    home->connectDevice(global.device.getDeviceIP());
}

void MainWindow::loadDeviceFromDB()
{
    if (!global.device.getDeviceIP().isEmpty() && !global.device.getDeviceLirkToken().isEmpty())
        return;
    // The window does not wait for the credential store: the row's values
    // are there at once, the token follows when the store answers, unless a
    // connection has given the device another one meanwhile.
    DeviceTable::loadAsync(global.device, this, [](const QString &p_token) {
        if (global.device.getDeviceLirkToken().isEmpty())
            global.device.setData(QJsonObject{{QStringLiteral("deviceLirkToken"), p_token}});
    });
}

void MainWindow::changedIntroPage()
{
    if (!stackedWidget_intro)
        return;
    const int next = stackedWidget_intro->currentIndex() + 1;
    if (next < stackedWidget_intro->count()) {
        showIntroPage(next);
        if (next == 2)
            introRegister->startSearch();
        return;
    }
    settings->setValue(AppSettings::key_tutorial, false);
    // A new device: its media database is downloaded afresh.
    QFile::remove(SqliteHelper::pathLirk());
    introRegister->saveSelectedDevice();
    loadDeviceFromDB();

    QStackedWidget *intro = stackedWidget_intro;
    stackedWidget_intro = nullptr;
    introRegister = nullptr;
    takeCentralWidget();
    showHome();
    intro->hide();
    intro->deleteLater();
}

void MainWindow::restoreWindowSize()
{
    const int w = settings->value(AppSettings::key_width, 0).toInt();
    const int h = settings->value(AppSettings::key_height, 800).toInt();
    if (w <= 0) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    resize(w, h);
    fitIntoScreen();
}

void MainWindow::fitIntoScreen()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // A size kept from a larger screen, or the window's frame, must not push
    // the bottom bar off this one.
    const QRect area = freeArea(this);
    const QSize frame = frameGeometry().size() - size();
    const QSize room = area.size() - frame;
    setMinimumSize(kMinimumSize.boundedTo(room));
    const QSize fitted = size().boundedTo(room);
    if (fitted != size())
        resize(fitted);
    if (!area.contains(QRect(frameGeometry().topLeft(), fitted + frame)))
        move(area.topLeft());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame is known only once the window is up.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &MainWindow::fitIntoScreen);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    settings->setValue(AppSettings::key_width, width());
    settings->setValue(AppSettings::key_height, height());
    settings->sync();
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    global.windowGeometry.x = x();
    global.windowGeometry.y = y();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (home)
        home->resizeForWindow(width());
    copyGeometryToGlobal();
}

void MainWindow::copyGeometryToGlobal()
{
    global.windowGeometry.width = width();
    global.windowGeometry.height = height();
    global.windowGeometry.x = x();
    global.windowGeometry.y = y();
}
