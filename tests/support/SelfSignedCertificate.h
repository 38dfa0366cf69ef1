/*
 * Generates a new P-256 key and a certificate whose issuer is its own subject, signed with that
 * same key, so a client that checks the chain finds no authority it knows.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace underbunk {

/// A certificate for 127.0.0.1 that is in order, except that nobody vouches for it.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        constexpr long SecondsPerDay = 86400;
        constexpr unsigned char Host[] = "127.0.0.1";
        X509_NAME* name = X509_get_subject_name(Certificate());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Host, -1, -1, 0);
        X509_set_issuer_name(Certificate(), name);
        // Valid from a day ago until a day ahead, so a small difference between clocks does not
        // matter.
        X509_gmtime_adj(X509_getm_notBefore(Certificate()), -SecondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(Certificate()), SecondsPerDay);
        X509_set_pubkey(Certificate(), Key());
        // Signing comes last, because the signature covers the names, dates and key set above; a
        // later change would invalidate it.
        X509_sign(Certificate(), Key(), EVP_sha256());
    }

    // This object keeps ownership: do not free the pointer or use it after the object is gone.
    X509* Certificate() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }

private:
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free};
};

} // namespace underbunk
