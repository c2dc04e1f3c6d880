#pragma once
// The one top-level window: the first-run pages on the very first start,
// otherwise (or once they are done) the home layout.
#include <QMainWindow>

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

public slots:
    void changedIntroPage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setApplicationFont();
    void showIntro();
    void showHome();
    void copyGeometryToGlobal();
    void fitIntoScreen();

    Linker *linker = nullptr;
    QSettings *settings = nullptr;
    QStackedWidget *stackedWidget_intro = nullptr;
    IntroRegister *introRegister = nullptr;
    HomeMain *home = nullptr;
};
