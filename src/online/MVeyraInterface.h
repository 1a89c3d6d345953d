#pragma once

#include "online/MVeyraCourse.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class MVeyraImage;
class QNetworkAccessManager;
class QNetworkReply;
struct ReplyLimits;

// The signed-in user's details as the service sent them at sign-in. Nothing
// reads them; they are kept until sign-out and wiped then.
class MVeyraUserInfo
{
public:
    MVeyraUserInfo() = default;
    ~MVeyraUserInfo();
    MVeyraUserInfo(const MVeyraUserInfo&) = delete;
    MVeyraUserInfo& operator=(const MVeyraUserInfo&) = delete;

    void clear();
    // Wipes the details, then takes those present in the reply.
    void fillFromJson(const QJsonObject& object);

    QString firstName;
    QString lastName;
    QString location;
    QString phone;
};

// The outcome of one call of the online service, as the image and posting
// calls report it.
class MVeyraActionResult
{
public:
    void setError(const QString& text)
    {
        failed = true;
        errorText = text;
    }

    int httpStatus = 0;
    bool failed = false;
    QString errorText;
    // Lower case, without parameters.
    QString contentType;
};

Q_DECLARE_METATYPE(MVeyraActionResult)

// The one client of the online assignment service "Orvanta Works": the
// sign-in and its token, the teacher's courses and the calls that post an
// assignment. Every call answers with exactly one signal once its reply has
// finished. GUI thread only.
//
// Every request is https to the service's API host and trusts only what the
// platform's endpoint record trusts; none follows a redirect, since each
// carries the token, the user's credentials or a digest of what it posts.
class MVeyraInterface : public QObject
{
    Q_OBJECT

public:
    // What the user is to do after a failed sign-in: the service's own
    // word (None, SignInOnWeb, UpdateApp) when it refused the credentials;
    // otherwise the sign-in never got the service's judgement, and the
    // credentials are not to blame: no connection (ConnectionFailed) or an
    // answer that was no answer (ServiceFailed). signInFailure says what
    // happened in the last two cases.
    enum SignInNextStep : int {
        None = 0,
        SignInOnWeb = 1,
        UpdateApp = 2,
        ConnectionFailed = 3,
        ServiceFailed = 4,
    };
    Q_ENUM(SignInNextStep)

    enum Endpoint : int {
        QueryImages = 0,
        UploadImages = 1,
        PostAssignment = 2,
        SignIn = 3,
        RefreshToken = 4,
        GetCourses = 5,
        AddCourse = 6,
    };

    // The most each call's reply may hold. The sign-in and the renewal carry
    // a token and a few names; the course list grows with the teacher's
    // courses.
    static constexpr qint64 kMaxTokenReplyBytes = qint64(64) << 10;
    static constexpr qint64 kMaxCallReplyBytes = qint64(1) << 20;
    static constexpr qint64 kMaxCourseListReplyBytes = qint64(4) << 20;

    // The longest single wait of the refresh timer. A token valid for longer
    // than the timer can count (about 24.8 days) is renewed after several
    // waits of this length.
    static constexpr int kRefreshStepMs = 20 * 24 * 3600 * 1000;
    // Where the token is kept in the secret store.
    static const char* const kTokenSecret;

    explicit MVeyraInterface(QObject* parent = nullptr);
    ~MVeyraInterface() override;

    QNetworkRequest buildRequest(Endpoint endpoint) const;
    static QString endpointPath(Endpoint endpoint);
    static QJsonObject appInfoJson();
    static QString userAgent();
    // Reads and judges a finished reply. A network error (HTTP error
    // statuses among them) fails with its name; otherwise a status other
    // than 200 and 201 fails with "HTTP Code <status>", and the content type
    // is taken in lower case without its parameters. A failed reply's body
    // goes to `body` unparsed; a good one is parsed only when it is
    // application/json, and a parse error fails with the parser's text.
    static void checkReply(MVeyraActionResult& result, QNetworkReply* reply, QJsonDocument& doc,
                           QByteArray* body = nullptr);

    bool parseWebToken();
    void scheduleTokenRefresh();
    bool isSignedIn() const;

    void signIn(const QString& emailAddress, const QString& password);
    // Gives up the sign-in that is out, if any: its request is aborted, no
    // doneSignIn follows and nothing it might still bring is used.
    void cancelSignIn();
    bool isSigningIn() const;
    void signOut();
    void signOutAndClearCourses();
    // Shows the sign-in dialog over the main window; true when it was
    // accepted, that is signed in.
    bool runSignInDialog();

    void restoreFromSettings();
    void saveToSettings();
    void applyPreferenceChanges();
    static void eraseStoredValue(const QString& key);

    // The data calls; each ends in its signal.
    void queryImages(const QList<QByteArray>& hashes);
    // The table names each image by its hash; the images are only read.
    void uploadImages(const QHash<QByteArray, const MVeyraImage*>& images);
    void postAssignment(const QJsonObject& assignment, const QByteArray& documentFile);
    void updateCourseList();
    void addCourse(const QString& title, const QDate& start, const QString& cloneFrom, int semesters);

    // The clock the token's life is measured by; the system clock unless a
    // test sets another.
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const;

    MVeyraUserInfo user;
    MVeyraCourseList courses;
    QString token;
    QString email;
    QDateTime tokenExpiry;
    QTimer refreshTimer;
    // Why the last sign-in ended in ConnectionFailed or ServiceFailed, as
    // the network error names have it ("Timeout", "Connection refused");
    // empty otherwise. Holds no credential.
    QString signInFailure;

Q_SIGNALS:
    void doneQueryImages(MVeyraActionResult result, QList<QByteArray> neededImages);
    void doneUploadImages(MVeyraActionResult result);
    void donePostAssignment(MVeyraActionResult result);
    void doneSignIn(bool success, MVeyraInterface::SignInNextStep nextStep);
    void signedIn();
    void signedOut();
    void doneUpdateCourseList(bool success);
    void doneAddCourse(bool success);

public Q_SLOTS:
    void replyFinishedQueryImages();
    void replyFinishedUploadImages();
    void replyFinishedPostAssignment();
    void replyFinishedSignIn();
    void replyFinishedRefreshToken();
    void jwtRefreshTriggered();
    void replyFinishedUpdateCourseList();
    void replyFinishedAddCourse();

private:
    QNetworkAccessManager* networkManager();
    QNetworkReply* send(Endpoint endpoint, const QNetworkRequest& request, const QByteArray& verb,
                        const QByteArray& body);
    // The time and size limits of the endpoint's call, which its request is
    // readied for and its reply held to.
    static ReplyLimits replyLimits(Endpoint endpoint);
    static QNetworkReply* limited(Endpoint endpoint, QNetworkReply* reply);
    QNetworkReply* takeSender();
    // Moves an old token out of the settings file into the secret store.
    void migrateStoredToken();
    void forgetStoredToken();

    std::function<QDateTime()> m_clock;
    // The timer runs for one step of a long wait, not for the renewal.
    bool m_refreshTimerIsStep = false;
    bool m_timerConnected = false;
    QNetworkAccessManager* m_ownManager = nullptr; // child
    // The sign-in that is out; its finished signal is the only one that
    // ends a sign-in.
    QPointer<QNetworkReply> m_signInReply;
};

Q_DECLARE_METATYPE(MVeyraInterface::SignInNextStep)
