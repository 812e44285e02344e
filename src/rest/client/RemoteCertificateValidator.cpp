#include "rest/client/RemoteCertificateValidator.h"

#include "foundation/Loom.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "rest/client/http/NetworkTransport.h"

namespace Quorvane::Veltaro::Api {
namespace {

QString PolicyErrorNames(int errors)
{
    QStringList names;
    if (errors & ServerCertificate::RemoteCertificateNotAvailable)
        names += "RemoteCertificateNotAvailable";
    if (errors & ServerCertificate::RemoteCertificateNameMismatch)
        names += "RemoteCertificateNameMismatch";
    if (errors & ServerCertificate::RemoteCertificateChainErrors)
        names += "RemoteCertificateChainErrors";
    return names.isEmpty() ? "None" : names.join(", ");
}

/// Absent when several things are wrong at once.
std::optional<QString> ReasonToRefuse(const ServerCertificate& certificate)
{
    if (certificate.policyErrors == ServerCertificate::RemoteCertificateNameMismatch)
        return "Connection refused due to untrusted domain name!";
    if (certificate.policyErrors != ServerCertificate::RemoteCertificateChainErrors)
        return std::nullopt;
    for (const auto status : certificate.chainStatus) {
        if (status == ServerCertificate::ChainStatus::UntrustedRoot && certificate.subject == certificate.issuer)
            return "Connection refused due to self signed certificate!";
        if (status == ServerCertificate::ChainStatus::NotTimeValid)
            return "Connection refused due to expired certificate!";
    }
    return "Connection refused due to invalid certificate!";
}

}

void RemoteCertificateValidator::Initialize(bool isDevelopmentBuild)
{
    _isDevelopmentBuild = isDevelopmentBuild;
    // The network thread gets a copy, which nothing changes.
    NetworkTransport::Instance()->SetCertificateCallback(
        [validator = *this](const ServerCertificate& certificate) { return validator.CertificateCheck(certificate); });
}

bool RemoteCertificateValidator::CertificateCheck(const ServerCertificate& certificate) const
{
    if (IsExempt())
        return true;
    HostLog::Info("SSLPolicyErrors: " + PolicyErrorNames(certificate.policyErrors));
    if (certificate.policyErrors == ServerCertificate::None)
        return !_rules.TrustedSourcesOnly() || IsTrustedSource(certificate);

    if (const auto reason = ReasonToRefuse(certificate)) {
        LogError(this, *reason);
        Loom::ScheduleOnMainThread([] { Refused()("popup_message_connection_refused"); });
    }
    return false;
}

Signal<const QString&>& RemoteCertificateValidator::Refused()
{
    static Signal<const QString&> signal;
    return signal;
}

bool RemoteCertificateValidator::IsExempt() const
{
    return _isDevelopmentBuild
        && (_rules.TrustMode() == TrustMode::AlwaysTrust
            || (_rules.TrustMode() == TrustMode::AlwaysTrustInEditOrDevelopment && !_rules.TrustedSourcesOnly()));
}

bool RemoteCertificateValidator::IsTrustedSource(const ServerCertificate& certificate) const
{
    return std::ranges::all_of(_rules.TrustedSources().value_or(List<TrustedSource>()),
        [&](const TrustedSource& source) { return certificate.subject.contains(source.Subject().value_or("")); });
}

}
