#pragma once

#include <QString>
#include <memory>
#include <openssl/types.h>

struct stack_st_X509;

// The parsed content of PKCS#12 files, kept for the whole process so that signing does not
// decrypt the file again for every document. An entry belongs to the file's device, inode,
// size, modification and change times and a SHA-256 of the password, and is found by them
// without opening the file; a changed file or another password is parsed afresh and replaces
// the entry of the same canonical path. Failures are never kept. Thread-safe.
namespace fiskal {

struct Pkcs12Content {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    stack_st_X509* chain = nullptr;

    Pkcs12Content() = default;
    Pkcs12Content(const Pkcs12Content&) = delete;
    Pkcs12Content& operator=(const Pkcs12Content&) = delete;
    ~Pkcs12Content();
};

enum class Pkcs12Failure {
    None,
    Missing,       // the file does not exist
    Unreadable,    // the file exists but cannot be opened
    Empty,         // the file is empty
    NoMemory,      // no buffer for the file's content
    NotPkcs12,     // the content is not a PKCS#12 structure
    WrongPassword, // the structure could not be decrypted or verified with the password
};

struct Pkcs12Result {
    std::shared_ptr<const Pkcs12Content> content; // set when failure is None
    Pkcs12Failure failure = Pkcs12Failure::None;
};

// The key, certificate and chain of a PKCS#12 file (the key or certificate may be absent).
Pkcs12Result loadPkcs12(const QString& path, const QString& password);

} // namespace fiskal
