#pragma once

#include <QByteArray>
#include <QString>

namespace Quorvane::Veltaro::Server {

struct CertificateOptions {
    QString organization = "Veltaro development";
    QString commonName = "localhost";
    /// The hosts it is valid for, in OpenSSL's notation.
    QString hosts = "IP:127.0.0.1,DNS:localhost";
    bool expired = false;
};

/// A certificate with its private key, both as PEM text.
struct Certificate {
    QByteArray pem;
    QByteArray keyPem;

    /// An authority that may sign server certificates. Clients are told to trust its `pem`.
    static Certificate Authority(const QString& name = "Veltaro development authority");
    /// A server certificate that is its own issuer.
    static Certificate SelfSigned(const CertificateOptions& options = {});
    /// A server certificate signed by this authority.
    Certificate Issue(const CertificateOptions& options = {}) const;
};

}
