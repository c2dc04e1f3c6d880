#pragma once
// The TIDAL and Qobuz sessions at start-up and after each change of the
// device's state: asks the device for the session it holds, adopts it or
// checks the PC's own login with the service, refreshes the TIDAL token
// once, reads the TIDAL subscription, hands the TIDAL session back to the
// device and loads each service's genre list once. While a pass runs the
// service's flagLoginInProgress is set and the left menu refuses its
// section; every pass ends within its time limit, which logs the service
// out when the pass has not finished. The limits run from the moment the
// stored login has been read: a slow credential store never costs it. Replies of a pass that has ended or
// been followed by another are dropped.
#include "qobuz/lirksessioninfo_forqobuz.h"
#include "tidal/lirksessioninfo_fortidal.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class ServiceSessionStart : public QObject {
    Q_OBJECT
public:
    // p_owner is the parent of the service objects each request makes.
    explicit ServiceSessionStart(QWidget *p_owner);

    void startTidalSession();
    void startQobuzSession();

    // The device's silence after which a pass falls back on the PC's login,
    // and the time limit of a pass. Tests shorten them.
    static int checkIntervalMs();
    static int endIntervalMs();
    static void setIntervalsForTest(int p_checkMs, int p_endMs);

    // Exact text, as the service writes it; anything else gives 0.
    static int soundQualityCode(const QString &p_highestSoundQuality);
    static int subscriptionTypeCode(const QString &p_type);

    bool isTidalSessionAnswered() const { return flagTidalSessionAnswered; }
    bool isQobuzSessionAnswered() const { return flagQobuzSessionAnswered; }

public slots:
    void slot_completeReq_get_tsession_info(tidal::LirkSessionInfo_forTidal sessionInfo);
    void slot_incompleteReq_get_tsession_info();
    void slot_completeReq_getSessionInfo(QString errorMsg, QJsonObject jsonObj_session);
    void slot_completeReq_getRefreshToken(bool flagSuccess, QString errorMsg);
    void slot_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_subscription);
    void slot_completeReq_ListGenre(bool flag, QString errorMsg);
    void slot_completeReq_get_qsession_info(qobuz::LirkSessionInfo_forQobuz sessionInfo);
    void slot_incompleteReq_get_qsession_info();
    void slot_completeReq_getqLoginInfo();
    void slot_failedqLogin(QString errorMsg);
    // Starts a pass of each service whose flag is clear.
    void slot_change_device_state();
    // The end of the passes started with the home layout.
    void slot_sectionleft_active();

private:
    // One start-up pass of one service: its number, whether its time limit
    // ended it, whether it has had its one token refresh, its store reads
    // not yet answered, and the number of its time limit now running (the
    // others are void).
    struct Pass {
        int number = 0;
        bool ended = false;
        bool refreshed = false;
        int storeReads = 0;
        int limit = 0;
    };

    // Marks a service object as serving the current pass and releases it
    // once its requests are answered.
    void own(QObject *p_proc, const Pass &p_pass);
    // False for a reply of a pass that ended or was followed by another.
    bool isCurrent(const Pass &p_pass) const;
    // Stops the pass's time limit while the credential store is asked, and
    // starts it anew when the store has answered every read of the pass.
    void holdEndLimit(Pass &p_pass);
    void armEndLimit(Pass &p_pass, void (ServiceSessionStart::*p_end)(int));

    void requestTidalSession();
    // Asks the device for its TIDAL session.
    void requestTidalDeviceSession();
    void requestTidalRefresh();
    void finishTidalChain();
    void adoptTidalSession(const tidal::LirkSessionInfo_forTidal &p_session);
    void sendTidalSessionToDevice();
    void endTidalPass(int p_number);

    void requestQobuzSession();
    void loginQobuz();
    void endQobuzPass(int p_number);

    QPointer<QWidget> owner;
    Pass tidalPass;
    Pass qobuzPass;
    int firstTidalPass = 0;
    int firstQobuzPass = 0;
    int passCounter = 0;
    // The device answered once in this run; never set back.
    bool flagTidalSessionAnswered = false;
    bool flagQobuzSessionAnswered = false;
};
