#pragma once

#include <QString>
#include <openssl/x509.h>

// Small OpenSSL helpers the fake services share to make their throwaway test certificates.
namespace testsupport::pki {

// Adds one X.509v3 extension given in OpenSSL's configuration syntax, issued by `issuer`.
void addExt(X509* cert, X509* issuer, int nid, const char* value);
// Writes the certificate and/or the private key (either may be null) as PEM to `path`.
void writePem(const QString& path, X509* cert, EVP_PKEY* key);

} // namespace testsupport::pki
