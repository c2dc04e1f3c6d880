#pragma once
// The one top-level window: the first-run pages on the very first start,
// otherwise (or once they are done) the home layout.
#include <QImage>
#include <QMainWindow>

#include <future>

class AbstractIntroPage;
class HomeMain;
class IntroRegister;
class Linker;
class QSettings;
class QStackedWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void restoreWindowSize();
    void loadDeviceFromDB();
    HomeMain *homeMain() const { return home; }
    QStackedWidget *introStack() const { return stackedWidget_intro; }

    // The application font of every window (the start-up benchmark times it).
    static void setApplicationFont();
    // The installed faces whose mended copies the application font uses.
    static QStringList installedFontFiles();
    // On a first run, starts decoding the first page's picture before the
    // application object, as main does; the first window takes it over.
    static void beginIntroPicture();

public slots:
    void changedIntroPage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The first-run pages show, not the home layout.
    static bool isFirstRun(const QSettings &p_settings);
    void showIntro();
    AbstractIntroPage *createIntroPage(int p_index);
    void showIntroPage(int p_index);
    void showHome();
    void copyGeometryToGlobal();
    void fitIntoScreen();

    Linker *linker = nullptr;
    QSettings *settings = nullptr;
    QStackedWidget *stackedWidget_intro = nullptr;
    IntroRegister *introRegister = nullptr;
    HomeMain *home = nullptr;
    // The first page's picture, decoding from the window's start until the
    // page takes it; one never taken is waited for with the window.
    std::future<QImage> welcomePicture;
};
