/*
 * Builds certificate extensions and writes PEM files through OpenSSL, throwing std::runtime_error
 * when an extension cannot be built or a file cannot be opened.
 */
#include "testsupport/fakes/TestPki.h"

#include <cstdio>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace testsupport::pki {

void addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("certificate extension");
    // X509_add_ext stores its own copy, at the end for -1, so the local one is still freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

void writePem(const QString& path, X509* cert, EVP_PKEY* key) {
    FILE* f = fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path.toStdString());
    if (cert)
        PEM_write_X509(f, cert);
    if (key)
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(f);
}

} // namespace testsupport::pki
