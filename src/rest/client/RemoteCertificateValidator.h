#pragma once

#include "foundation/data/SingletonScriptableObject.h"
#include "host/core/Signal.h"
#include "rest/client/http/ServerCertificate.h"
#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

VELTARO_ENUM(TrustMode, CheckCertificate, AlwaysTrustInEditMode, AlwaysTrustInEditOrDevelopment, AlwaysTrust)

/// Decides on the server of every HTTPS connection.
class RemoteCertificateValidator : public SingletonScriptableObject<RemoteCertificateValidator> {
public:
    static constexpr const char* FilePath = "Quorvane/Resources/SSL Certificate Validator";

    /// `Subject` is a piece of a certificate's subject. The hash is only kept.
    VELTARO_RECORD(TrustedSource, (Subject, QString), (HashString, QString))

    /// The content of the asset.
    VELTARO_RECORD(Rules, (TrustMode, Api::TrustMode, Plain), (TrustedSourcesOnly, bool, Plain),
        (TrustedSources, List<TrustedSource>))

    void Load(const QByteArray& json) { _rules = Json::Read<Rules>(json).value_or(Rules()); }

    /// Installs the check. Only a development build can be told to trust everything.
    void Initialize(bool isDevelopmentBuild);
    /// On the network thread.
    bool CertificateCheck(const ServerCertificate& certificate) const;

    /// Raised on the main thread, with the key of the message that the participant should see.
    static Signal<const QString&>& Refused();

private:
    bool IsExempt() const;
    bool IsTrustedSource(const ServerCertificate& certificate) const;

    Rules _rules;
    bool _isDevelopmentBuild = false;
};

}
