#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace Quorvane::Veltaro::Server {

/// Something handed out once, of which only the digest is kept.
struct Secret {
    QString digest;
    QDateTime validUntil;

    /// Makes `text` the secret, for that many seconds.
    static Secret Of(const QString& text, qint64 seconds);
    static QString RandomText();

    bool Is(const QString& text) const;
    bool IsExpired() const { return QDateTime::currentDateTimeUtc() >= validUntil; }
    bool Admits(const QString& text) const { return Is(text) && !IsExpired(); }
    void Expire() { validUntil = QDateTime::fromSecsSinceEpoch(0); }
};

/// One device's login. Renewals add tokens and leave the recent ones valid, since the reply may never arrive.
struct Login {
    std::vector<Secret> tokens;
    std::vector<Secret> refreshTokens;
    Secret code;
    /// Set by a right two-factor code.
    QDateTime trustedUntil;
};

struct Answer {
    /// Counts all answers in their order of arrival.
    int id = 0;
    /// The user name at that time.
    QString account;
    QString path;
    /// The JSON as it was sent, on one line.
    QString body;
    /// 0 for a summary.
    int stepId = 0;
    /// Which of a step's two pictures it is about; otherwise empty.
    QString answerNumber;
};

struct Session {
    int id = 0;
    int assignmentId = 0;
    QString state = "Scheduled";
    QDateTime scheduledOn;
    QDateTime startDate;
    QDateTime endDate;
    std::vector<Answer> answers;
    /// The durations as they were sent.
    std::vector<QString> pauses;
    /// What had been processed at the moment the session was finished.
    int stepsProcessedAtEnd = 0;
};

struct Account {
    int id = 0;
    QString userName;
    /// "Subject", "Scientist" or "Administrator".
    QString role = "Subject";
    QString passwordSalt;
    QString passwordDigest;
    QString name;
    QString email;
    bool isEmailVerified = false;
    QString language = "en-US";
    QString legalTermsVersion;
    QString securityTermsVersion;
    QString pushToken;
    bool notificationsEnabled = true;
    QString activeFrom = "09:00:00";
    QString activeTo = "19:00:00";
    QString timeZoneId = "UTC";
    /// The studies it has joined, the current one last.
    std::vector<int> studyIds;
    std::vector<Session> sessions;
    std::vector<QString> bookmarks;
    std::vector<Login> logins;
    Secret confirmationLink;
    Secret passwordLink;

    void SetPassword(const QString& password);
    bool HasPassword(const QString& password) const;
    /// The first one that is not over, or null.
    Session* NextSession();
};

/// Everything that the server remembers.
struct State {
    std::vector<Account> accounts;
    /// The JSON records of those that the staff have created.
    std::vector<QString> questions;
    int lastAccountId = 0;
    int lastSessionId = 0;
    int lastAnswerId = 0;
    int lastBugReportId = 0;

    /// By user name or e-mail address, in any letter case; or null.
    Account* Find(const QString& name);
    Account& Add(const QString& userName, const QString& password);
    /// Makes this the account's study, and schedules those assignments one after the other.
    void Enrol(Account& account, int studyId, const std::vector<int>& assignmentIds);
};

}
