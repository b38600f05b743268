#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace testsupport {

// Test certificates made with OpenSSL for one test process (nothing of them is committed):
// a service authority that issued the fake service's TLS and signing certificate, and a
// client authority that issued the issuer's fiscal certificate (PKCS#12).
struct FiscalTestPki {
    QString dir;
    QString serviceCaPem;   // the authority the client trusts for the service's TLS certificate
    QString serviceCertPem; // TLS and answer signing certificate of the fake ("fiskalcis.pem")
    QString serviceKeyPem;
    QString clientCaPem;   // what the fake trusts for request signatures
    QString clientPfx;     // the issuer's certificate with its key
    QString clientCertPem; // the same certificate alone
    QString clientPassword;
    QString clientOib;
    QString clientKeyPem; // the same key unencrypted, for checks with the openssl tool
    QString testOwnerPfx; // the test certificate of the test mode, same authority and password
    QString testOwnerOib;

    // Made once per process in a temporary folder.
    static const FiscalTestPki& get();
    // Another client certificate of the same authority, written to `path`. The subject's
    // organization is "Welmo Test d.o.o. HR" + oib unless given.
    void makeClientPfx(const QString& path, const QString& oib, const QString& password,
                       const QString& organization = {}) const;
    // A certificate with a key of its own, signed by nobody the client trusts.
    void makeStrangerPfx(const QString& path, const QString& password) const;
};

// The tax administration's fiscalization service on loopback over HTTPS. It validates
// every request element with Xerces-C against the official schema (the premises and
// accompanying-document requests, which the official v1.9 schema does not declare, against
// the fake's own schema of them), checks its signature and that the document's OIB is the
// OIB of the signing certificate, and answers with a signed answer (a JIR for receipts and
// accompanying documents), or with the service's error (s001 schema, s004 signature, s005
// OIB); a tip is confirmed with the message p002; it can be told to misbehave instead.
class FakeFiscalService {
public:
    enum class Mode {
        Normal,
        ServiceError,        // a signed answer with a service error and no JIR
        ServiceErrorWithJir, // a signed answer with a service error and a JIR
        WrongMessageId,      // a signed answer whose header names another message
        Unsigned,            // a JIR in an answer without signature
        StrangerSigned,      // a JIR in an answer signed by an untrusted key
        Late,                // the normal answer after the delay
        Drop,                // the connection closes in the middle of the answer
        Garbage,             // a body that is not XML
        // Attacks on the answer's signature:
        SignatureElsewhere, // signed by the service, the Reference covering another element
        WrappedInHeader,    // the genuine signed answer in soap:Header, a forged one (same Id,
                            // same IdPoruke, made-up JIR) in the body
        WrappedInBody,      // the genuine signed answer wrapped in another body element,
                            // the forged one beside it
        ForeignReference,   // the Reference URI replaced by setForeignReference's
        Oversized,          // a body of 8 MiB, sent in chunks without announced length
        // The normal signed answer in another encoding:
        Utf8WithBom,       // UTF-8 behind a byte order mark
        Latin2,            // declared ISO-8859-2, every character of it ASCII
        Latin2WithLetters, // declared ISO-8859-2, a comment with a Croatian letter in that encoding
        Utf16WithBom,      // UTF-16LE behind a byte order mark, the declaration naming no encoding
        Utf16WithoutBom,   // UTF-16LE without a byte order mark, the declaration naming no encoding
    };

    struct Received {
        QString element; // local name of the request element
        bool schemaValid = false;
        QString schemaErrors;
        bool signatureValid = false;
        QString requestOib;     // the document's OIB (signed requests)
        QString certificateOib; // the OIB of the signing certificate's subject
        QByteArray body;
        QString jir; // the JIR answered, if any
        // The service's own time for the request, from its body in hand to its answer made
        // (the TLS transfer and the HTTP framing not counted; a Late delay neither).
        double handlingMs = 0;
    };

    // On the given loopback port, or on a free one with 0.
    explicit FakeFiscalService(const FiscalTestPki& pki = FiscalTestPki::get(), int port = 0);
    ~FakeFiscalService();
    FakeFiscalService(const FakeFiscalService&) = delete;
    FakeFiscalService& operator=(const FakeFiscalService&) = delete;

    QString url() const { return QStringLiteral("https://127.0.0.1"); }
    int port() const;
    QString action() const { return QStringLiteral("FiskalizacijaService"); }
    void setMode(Mode mode, int delayMs = 0);
    // The late answers still on their way go now: a test that has seen what it needs before
    // the answer need not wait out the delay.
    void answerLateNow();
    // The URI of Mode::ForeignReference.
    void setForeignReference(const QString& uri);
    std::vector<Received> received() const;
    void clearReceived();
    // Working hours the taxpayer registered for his premises outside the program (in ePorezna), as
    // the service then holds them: regular hours from `from`, Monday to Friday 08:00 to 16:00. A
    // fetch of the premises' hours answers them until the program registers others; without any,
    // it answers an empty RadnoVrijeme.
    void registerWorkingHours(const QString& oib, const QString& premises, const QDate& from);

    // The official schema folder (xsd/ of the source tree).
    static QString schemaDir();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace testsupport
