/*
 * Every certificate is made by the same path: a fresh key, the fields, the extensions, then the
 * signature and the PEM text. Authority and SelfSigned pass no issuer, so the certificate takes
 * its own subject as issuer and its own key to sign. Issue instead reads the authority back from
 * its PEM and signs with that key.
 */
#include "devtools/https/Certificate.h"

#include "devtools/https/OpenSsl.h"

#include <QRandomGenerator>

#include <openssl/x509v3.h>

namespace Quorvane::Veltaro::Server {

using namespace OpenSsl;

namespace {

constexpr long Day = 24 * 60 * 60;
// 3650 days are 315,360,000 seconds, which still fits a long of 32 bits.
constexpr long Lifetime = 3650 * Day;

using Extensions = std::vector<std::pair<int, QString>>;

QByteArray Written(const std::function<int(BIO*)>& write)
{
    const auto buffer = Own(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(write(buffer.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &data);
    // The bytes belong to the buffer, which is freed on return, so they are copied here.
    return {data, size};
}

void AddToSubject(X509* certificate, const char* field, const QString& value)
{
    const QByteArray text = value.toUtf8();
    // The first -1 takes the length from the terminating null; the second appends the entry at the
    // end of the name.
    Check(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), field, MBSTRING_UTF8,
        reinterpret_cast<const unsigned char*>(text.constData()), -1, -1, 0));
}

void AddExtensions(X509* certificate, X509* issuer, const Extensions& extensions)
{
    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const auto extension =
            Own(X509V3_EXT_conf_nid(nullptr, &context, id, qUtf8Printable(value)), X509_EXTENSION_free);
        // The certificate takes a copy, so the extension is still freed here.
        Check(X509_add_ext(certificate, extension.get(), -1));
    }
}

/// Without an issuer the certificate signs itself.
Certificate Make(const CertificateOptions& options, const Extensions& extensions, X509* issuer, EVP_PKEY* issuerKey)
{
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509* signer = issuer ? issuer : certificate;

    Check(X509_set_version(certificate, X509_VERSION_3));
    // A random serial keeps certificates of one issuer apart without a counter being stored.
    Check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64()));
    // Starting two days back tolerates a client whose clock is behind. It also keeps an expired
    // certificate well-formed: valid from two days ago until one day ago.
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -2 * Day));
    Check(X509_gmtime_adj(X509_getm_notAfter(certificate), options.expired ? -Day : Lifetime));
    Check(X509_set_pubkey(certificate, key.get()));
    AddToSubject(certificate, "O", options.organization);
    AddToSubject(certificate, "CN", options.commonName);
    // For a self-signed certificate the signer is the certificate itself, so its subject must be
    // complete by now.
    Check(X509_set_issuer_name(certificate, X509_get_subject_name(signer)));
    AddExtensions(certificate, signer, extensions);
    // The signature covers all fields above, so nothing may be changed after it.
    Check(X509_sign(certificate, issuer ? issuerKey : key.get(), EVP_sha256()));

    return {Written([&](BIO* to) { return PEM_write_bio_X509(to, certificate); }), Written([&](BIO* to) {
                return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

Extensions ServerExtensions(const CertificateOptions& options)
{
    return {{NID_basic_constraints, "critical,CA:FALSE"}, {NID_ext_key_usage, "serverAuth"},
        {NID_subject_alt_name, options.hosts}};
}

}

Certificate Certificate::Authority(const QString& name)
{
    const Extensions extensions{{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}};
    return Make({.commonName = name}, extensions, nullptr, nullptr);
}

Certificate Certificate::SelfSigned(const CertificateOptions& options)
{
    return Make(options, ServerExtensions(options), nullptr, nullptr);
}

Certificate Certificate::Issue(const CertificateOptions& options) const
{
    // The parsed issuer and key are temporaries that live until Make has returned, which is as
    // long as it needs them.
    return Make(options, ServerExtensions(options), ReadCertificate(pem).get(), ReadKey(keyPem).get());
}

}
