/*
 * Makes RSA signatures for fiscal documents either with a key from a PKCS#12 file or through a
 * database function that holds the key, and moves a key from such a file into the database.
 * PotpisnikDatoteke works under FiskalnaKriticnaSekcija; PotpisnikBaze sends only a digest and
 * uses its own mutex for the module and the remembered certificate. Both signers report failure as
 * EFiskalizacija, while PohraniKljucJedinice returns a message that is empty on success.
 */
#include "fiskal/Potpisnik.h"

#include "fiskal/Certifikat.h"
#include "fiskal/EFiskalizacija.h"
#include "fiskal/KriptoBiblioteke.h"
#include "fiskal/Pkcs12Cache.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QCryptographicHash>
#include <QUuid>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <utility>
#include <vector>

namespace fiskal {

namespace {

// Accepts an identifier with or without braces and gives the plain form for the SQL cast.
// Unparsable text becomes the null UUID, which callers can recognize with isNull.
QString uuidTekst(const QString& id) {
    return QUuid::fromString(id.trimmed()).toString(QUuid::WithoutBraces);
}

// OPENSSL_cleanse is used because a plain memset before release may be optimized away.
// QByteArray::data() detaches a shared array, so the original bytes are wiped only when no other
// copy refers to them.
void obrisi(QByteArray& b) {
    if (!b.isEmpty())
        OPENSSL_cleanse(b.data(), static_cast<std::size_t>(b.size()));
}

// The RSA PKCS#1 v1.5 signature of the bytes with the digest `md`.
QByteArray rsaPotpisKljucem(EVP_PKEY* key, const EVP_MD* md, const QByteArray& podaci) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t len = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(podaci.constData());
    const auto size = static_cast<std::size_t>(podaci.size());
    QByteArray out;
    // The call without a buffer only asks for the largest signature size, 256 bytes for a 2048-bit
    // key; the second call signs and sets the real length. A failure at either step leaves the
    // result empty, which Potpisi turns into an exception.
    if (ctx && EVP_DigestSignInit(ctx, nullptr, md, nullptr, key) == 1 &&
        EVP_DigestSign(ctx, nullptr, &len, data, size) == 1) {
        out = QByteArray(static_cast<qsizetype>(len), '\0');
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, data, size) == 1)
            out.truncate(static_cast<qsizetype>(len));
        else
            out.clear();
    }
    EVP_MD_CTX_free(ctx);
    // OpenSSL keeps errors in a queue per thread; clearing it stops a failure here from being
    // reported by a later, unrelated call.
    ERR_clear_error();
    return out;
}

QByteArray der(X509* cert) {
    unsigned char* buf = nullptr;
    // With buf null on entry, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below.
    // A null certificate counts as length 0 and gives an empty array.
    const int len = cert ? i2d_X509(cert, &buf) : 0;
    if (len <= 0)
        return {};
    QByteArray out(reinterpret_cast<const char*>(buf), len);
    OPENSSL_free(buf);
    return out;
}

std::shared_ptr<const Pkcs12Content> procitaj(const QString& datoteka, const QString& lozinka) {
    return procitajPkcs12(
        datoteka, lozinka, "Potpis RSASHA: nije stvoren objekt certifikata.",
        "Potpis RSASHA: nije učitana datoteka certifikata.", "Potpis RSASHA: nije učitan pkcs#12 certifikat.",
        "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen", "Ne mogu pročitati privatni ključ ");
}

} // namespace

PotpisnikDatoteke::PotpisnikDatoteke(QString datoteka, QString lozinka)
    : datoteka_(std::move(datoteka)), lozinka_(std::move(lozinka)) {}

QByteArray PotpisnikDatoteke::Potpisi(Sazetak sazetak, const QByteArray& podaci) const {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    // The shared pointer keeps the key alive through the signing, even if the cache drops its
    // entry meanwhile.
    const auto p = procitaj(datoteka_, lozinka_);
    QByteArray sig = rsaPotpisKljucem(p->key, sazetak == Sazetak::SHA1 ? EVP_sha1() : EVP_sha256(), podaci);
    if (sig.isEmpty())
        throw EFiskalizacija("Potpis RSASHA: Nije uspio potpis stringa");
    return sig;
}

QByteArray PotpisnikDatoteke::Certifikat() const {
    std::lock_guard lock(FiskalnaKriticnaSekcija());
    // The temporary content lives to the end of this full expression, long enough for der to copy
    // the certificate out.
    const QByteArray c = der(procitaj(datoteka_, lozinka_)->cert);
    if (c.isEmpty())
        throw EFiskalizacija("Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen");
    return c;
}

PotpisnikBaze::PotpisnikBaze(ado::TADOConnection& veza, QString poslovnaJedinicaID)
    : veza_(veza), jedinica_(std::move(poslovnaJedinicaID)) {}

void PotpisnikBaze::PostaviModul(const QString& modul) {
    std::lock_guard lock(m_);
    modul_ = modul;
}

QByteArray PotpisnikBaze::Potpisi(Sazetak sazetak, const QByteArray& podaci) const {
    QString modul;
    {
        // The module is copied so that m_ is not held during the database call, and one signature
        // uses one value even if PostaviModul runs meanwhile.
        std::lock_guard lock(m_);
        modul = modul_;
    }
    // The digest is computed here, unlike in PotpisnikDatoteke, where OpenSSL hashes the data
    // itself. The name sent as :alg must therefore match the hash chosen here.
    const QByteArray digest = QCryptographicHash::hash(
        podaci, sazetak == Sazetak::SHA1 ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256);
    try {
        ado::TADOQuery q;
        q.SetConnection(&veza_);
        q.SQL.SetText(QStringLiteral("SELECT FiskalniPotpis(CAST(:pj AS uuid), CAST(:modul AS text), "
                                     "CAST(:alg AS text), CAST(:sazetak AS bytea))"));
        q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(uuidTekst(jedinica_));
        // An unset module is sent as SQL NULL, not as an empty text.
        q.Parameters.ParamByName(QStringLiteral("modul"))
            .SetValue(modul.isEmpty() ? QVariant() : QVariant(modul));
        q.Parameters.ParamByName(QStringLiteral("alg"))
            .SetValue(sazetak == Sazetak::SHA1 ? QStringLiteral("sha1") : QStringLiteral("sha256"));
        q.Parameters.ParamByName(QStringLiteral("sazetak")).SetValue(digest);
        q.Open();
        const QByteArray sig = q.IsEmpty() ? QByteArray() : q.Fields(0).Value().toByteArray();
        q.Close();
        if (sig.isEmpty())
            throw EFiskalizacija(QStringLiteral("Potpis u bazi: nije dobiven potpis."));
        return sig;
    } catch (const ado::EDatabaseError& e) {
        throw EFiskalizacija("Potpis u bazi: " + e.message());
    }
}

QByteArray PotpisnikBaze::Certifikat() const {
    {
        // A certificate fetched once is served from memory. The lock is released before the query,
        // so two first callers may both ask the database, and the later one's result is kept.
        std::lock_guard lock(m_);
        if (!certifikat_.isEmpty())
            return certifikat_;
    }
    QByteArray c;
    try {
        c = CertifikatKljucaUBazi(veza_, jedinica_);
    } catch (const ado::EDatabaseError& e) {
        throw EFiskalizacija("Potpis u bazi: " + e.message());
    }
    if (c.isEmpty())
        throw EFiskalizacija(
            QStringLiteral("Potpis u bazi: za poslovnu jedinicu nije pohranjen ključ certifikata."));
    std::lock_guard lock(m_);
    certifikat_ = c;
    return c;
}

QByteArray CertifikatKljucaUBazi(ado::TADOConnection& veza, const QString& poslovnaJedinicaID) {
    const QString id = uuidTekst(poslovnaJedinicaID);
    // An invalid identifier gives an empty result without a query, the same answer as for no row
    // or a NULL. Database errors pass through to the caller, and PotpisnikBaze::Certifikat
    // translates them.
    if (QUuid::fromString(id).isNull())
        return {};
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(QStringLiteral("SELECT FiskalniCertifikat(CAST(:pj AS uuid))"));
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(id);
    q.Open();
    const QByteArray c =
        q.IsEmpty() || q.Fields(0).IsNull() ? QByteArray() : q.Fields(0).Value().toByteArray();
    q.Close();
    return c;
}

QString PohraniKljucJedinice(ado::TADOConnection& veza, const QString& poslovnaJedinicaID,
                             const QString& datoteka, const QString& lozinka) {
    std::vector<QByteArray> dijelovi;
    QByteArray certifikat;
    {
        // The lock covers only the reading of the key; it is released before the database call, so
        // a slow server does not hold up signing.
        std::lock_guard lock(FiskalnaKriticnaSekcija());
        const Pkcs12Result r = loadPkcs12(datoteka, lozinka);
        if (r.failure == Pkcs12Failure::Missing)
            return "Datoteka certifikata ne postoji:\r\n" + datoteka;
        if (r.failure == Pkcs12Failure::WrongPassword)
            return QStringLiteral("Certifikat nije moguće pročitati. Provjerite lozinku certifikata.");
        if (r.failure != Pkcs12Failure::None || !r.content->key || !r.content->cert)
            return QStringLiteral(
                "Datoteka certifikata nije ispravan PKCS#12 certifikat s privatnim ključem.");
        EVP_PKEY* key = r.content->key;
        // The parts extracted below exist only for RSA, and the certificate must carry the public
        // half of this key, or signatures would not verify against it.
        if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || X509_check_private_key(r.content->cert, key) != 1) {
            ERR_clear_error();
            return QStringLiteral("Ključ certifikata nije RSA ključ njegova certifikata.");
        }
        // The order must match imena below, since the values are bound by index. The private
        // exponent itself is not taken; the primes and the CRT values stand in for it.
        for (const char* ime : {OSSL_PKEY_PARAM_RSA_N, OSSL_PKEY_PARAM_RSA_E, OSSL_PKEY_PARAM_RSA_FACTOR1,
                                OSSL_PKEY_PARAM_RSA_FACTOR2, OSSL_PKEY_PARAM_RSA_EXPONENT1,
                                OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1}) {
            // Must be null on entry so that EVP_PKEY_get_bn_param allocates a new number, which is
            // then freed here.
            BIGNUM* bn = nullptr;
            if (EVP_PKEY_get_bn_param(key, ime, &bn) != 1 || !bn) {
                ERR_clear_error();
                for (QByteArray& d : dijelovi)
                    obrisi(d);
                return QStringLiteral("Ključ certifikata nema sve dijelove RSA ključa.");
            }
            // Big-endian without leading zeros: an exponent of 65537 takes 3 bytes, 01 00 01.
            QByteArray d(BN_num_bytes(bn), '\0');
            BN_bn2bin(bn, reinterpret_cast<unsigned char*>(d.data()));
            BN_clear_free(bn);
            // Moving hands over the buffer, so no second copy of the key part is left behind.
            dijelovi.push_back(std::move(d));
        }
        certifikat = der(r.content->cert);
    }
    QString greska;
    try {
        ado::TADOQuery q;
        q.SetConnection(&veza);
        q.SQL.SetText(QStringLiteral(
            "SELECT SpremiFiskalniKljuc(CAST(:pj AS uuid), CAST(:n AS bytea), CAST(:e AS bytea), CAST(:p AS "
            "bytea), CAST(:q AS bytea), CAST(:dp AS bytea), CAST(:dq AS bytea), CAST(:qinv AS bytea), "
            "CAST(:cert AS bytea))"));
        q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(uuidTekst(poslovnaJedinicaID));
        const char* imena[] = {"n", "e", "p", "q", "dp", "dq", "qinv"};
        for (std::size_t i = 0; i < dijelovi.size(); ++i)
            q.Parameters.ParamByName(QString::fromLatin1(imena[i])).SetValue(dijelovi[i]);
        q.Parameters.ParamByName(QStringLiteral("cert")).SetValue(certifikat);
        q.Open();
        q.Close();
        // The query lets go of the key parts once the statement has run, because obrisi reaches
        // the original bytes only when they are no longer shared.
        for (std::size_t i = 0; i < dijelovi.size(); ++i)
            q.Parameters.ParamByName(QString::fromLatin1(imena[i])).SetValue(QVariant());
    } catch (const ado::EDatabaseError& e) {
        // The error is kept rather than returned at once, so the wiping below runs after a
        // database error too.
        greska = "Ključ certifikata nije pohranjen: " + e.message();
    }
    for (QByteArray& d : dijelovi)
        obrisi(d);
    return greska;
}

namespace {

// The statement must have :pj as its parameter. False covers an invalid identifier and an empty
// result as well as a false answer, so callers cannot tell these apart.
bool istinaZaJedinicu(ado::TADOConnection& veza, const QString& sql, const QString& poslovnaJedinicaID) {
    const QString id = uuidTekst(poslovnaJedinicaID);
    if (QUuid::fromString(id).isNull())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(id);
    q.Open();
    const bool da = !q.IsEmpty() && q.Fields(0).AsBoolean();
    q.Close();
    return da;
}

} // namespace

// A database error leaves here as EDatabaseError, unlike in PohraniKljucJedinice, which turns it
// into text.
bool ObrisiKljucJedinice(ado::TADOConnection& veza, const QString& poslovnaJedinicaID) {
    return istinaZaJedinicu(veza, QStringLiteral("SELECT ObrisiFiskalniKljuc(CAST(:pj AS uuid))"),
                            poslovnaJedinicaID);
}

} // namespace fiskal
