#pragma once

// Who signs a fiscal document with the key of its business unit. One interface, two ways: the
// PKCS#12 file of the unit, for a user who may read it and its password, and the database, which
// holds the unit's key for a user who may issue receipts but may not read the certificate
// (FiskalniPotpis, schema 6030). Both give the same RSA PKCS#1 v1.5 signature.
#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

namespace ado {
class TADOConnection;
}

namespace fiskal {

enum class Sazetak { SHA1, SHA256 };

class Potpisnik {
public:
    virtual ~Potpisnik() = default;
    // The signature of the data (the digest made here). Throws EFiskalizacija with the reason.
    virtual QByteArray Potpisi(Sazetak sazetak, const QByteArray& podaci) const = 0;
    // The signing certificate, DER. Throws EFiskalizacija with the reason.
    virtual QByteArray Certifikat() const = 0;
};

// The key of a PKCS#12 file, read once and kept (Pkcs12Cache).
class PotpisnikDatoteke final : public Potpisnik {
public:
    PotpisnikDatoteke(QString datoteka, QString lozinka);
    QByteArray Potpisi(Sazetak sazetak, const QByteArray& podaci) const override;
    QByteArray Certifikat() const override;

private:
    QString datoteka_;
    QString lozinka_;
};

// The unit's key kept in the database: the digest goes there and its signature comes back, on
// the connection given (whose statements are serialized, so a worker thread may sign on it).
// The module whose right to issue receipts the database checks: "Prodaja", "POS blagajna", or
// empty for either.
class PotpisnikBaze final : public Potpisnik {
public:
    PotpisnikBaze(ado::TADOConnection& veza, QString poslovnaJedinicaID);
    QByteArray Potpisi(Sazetak sazetak, const QByteArray& podaci) const override;
    QByteArray Certifikat() const override;
    void PostaviModul(const QString& modul);
    const QString& PoslovnaJedinicaID() const { return jedinica_; }

private:
    ado::TADOConnection& veza_;
    QString jedinica_;
    mutable std::mutex m_;
    QString modul_;
    mutable QByteArray certifikat_;
};

// The certificate (DER) of the key the database holds for a unit; empty when it holds none.
QByteArray CertifikatKljucaUBazi(ado::TADOConnection& veza, const QString& poslovnaJedinicaID);

// Reads the RSA key and certificate of a unit's PKCS#12 file and stores them in the database for
// the unit (SpremiFiskalniKljuc: the owner and the holders of the certificate's password only).
// Answers empty when stored, else the reason in Croatian. The key's parts are wiped after use.
QString PohraniKljucJedinice(ado::TADOConnection& veza, const QString& poslovnaJedinicaID,
                             const QString& datoteka, const QString& lozinka);

// Deletes the key the database holds for a unit (ObrisiFiskalniKljuc: who may store one only);
// true when there was one.
bool ObrisiKljucJedinice(ado::TADOConnection& veza, const QString& poslovnaJedinicaID);

} // namespace fiskal
