/*
 * Makes and checks the secrets and passwords of the accounts, and adds, finds and enrols accounts
 * in the state held in memory. Secrets and passwords are kept only as hex digests, so a check
 * digests the given text the same way and compares the results. Account and session ids come from
 * counters in the state, raised before use, so the first id is 1.
 */
#include "devtools/server/core/State.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace Quorvane::Veltaro::Server {

namespace {

/// Low, because every test makes all demo accounts anew.
constexpr int PasswordRounds = 1000;

QString Digest(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString PasswordDigest(const QString& password, const QString& salt)
{
    constexpr auto algorithm = QCryptographicHash::Sha256;
    const auto length = QCryptographicHash::hashLength(algorithm);
    return QPasswordDigestor::deriveKeyPbkdf2(algorithm, password.toUtf8(), salt.toUtf8(), PasswordRounds, length)
        .toHex();
}

}

Secret Secret::Of(const QString& text, qint64 seconds)
{
    return {Digest(text), QDateTime::currentDateTimeUtc().addSecs(seconds)};
}

// Five words of 32 bits are 20 bytes, which give 40 hex digits.
QString Secret::RandomText()
{
    quint32 words[5];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// Ignores the expiry, which Admits adds. A default Secret has an empty digest; no SHA-256 result
// equals that, so it matches nothing.
bool Secret::Is(const QString& text) const
{
    return digest == Digest(text);
}

void Account::SetPassword(const QString& password)
{
    // The salt must be renewed first, because the digest is made from it.
    passwordSalt = Secret::RandomText();
    passwordDigest = PasswordDigest(password, passwordSalt);
}

bool Account::HasPassword(const QString& password) const
{
    return passwordDigest == PasswordDigest(password, passwordSalt);
}

Session* Account::NextSession()
{
    const auto found =
        std::ranges::find_if(sessions, [](const Session& session) { return !session.endDate.isValid(); });
    return found == sessions.end() ? nullptr : &*found;
}

Account* State::Find(const QString& name)
{
    const auto is = [&](const QString& other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    const auto found = std::ranges::find_if(
        accounts, [&](const Account& account) { return is(account.userName) || is(account.email); });
    // An account without an address has an empty email, so an empty name would otherwise find it.
    return name.isEmpty() || found == accounts.end() ? nullptr : &*found;
}

// The reference holds only until the account list grows or shrinks.
Account& State::Add(const QString& userName, const QString& password)
{
    Account& account = accounts.emplace_back(Account{.id = ++lastAccountId, .userName = userName});
    account.SetPassword(password);
    return account;
}

void State::Enrol(Account& account, int studyId, const std::vector<int>& assignmentIds)
{
    account.studyIds.push_back(studyId);
    for (const int assignmentId : assignmentIds) {
        account.sessions.push_back(
            {.id = ++lastSessionId, .assignmentId = assignmentId, .scheduledOn = QDateTime::currentDateTimeUtc()});
    }
}

}
