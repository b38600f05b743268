/*
 * Builds a notice about fiscal certificates that have expired or soon will. The units of one
 * organisation are read from the database, each unit's PKCS #12 file is opened for its end of
 * validity, and the dates found are passed on to be worded as text. Units without a readable
 * certificate drop out on the way, so an empty notice means that nothing is due among those that
 * could be read.
 */
#include "funkcije/IstekCertifikata.h"

#include "framework/EAbort.h"
#include "framework/TajniStupci.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/KWFunctions.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace funkcije {

QDateTime IstekCertifikataPKCS12(const QString& datoteka, const QByteArray& lozinka) {
    QFile f(datoteka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The buffer must outlive the parsing, since p points into it; d2i_PKCS12 advances p, which is
    // why a separate pointer is passed.
    const QByteArray bajtovi = f.readAll();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bajtovi.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, bajtovi.size());
    if (!p12)
        return {};
    EVP_PKEY* kljuc = nullptr;
    X509* cert = nullptr;
    QDateTime istjece;
    // A wrong password fails here and leaves istjece invalid. Control still runs on to the release
    // calls below, as p12 has to be freed on this path too.
    if (PKCS12_parse(p12, lozinka.constData(), &kljuc, &cert, nullptr) == 1 && cert) {
        std::tm t{};
        // The end of validity is in UTC, while tm counts years from 1900 and months from 0: 2025
        // arrives as 125 and March as 2. The local time then compares and prints like the user's
        // clock.
        if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) == 1)
            istjece = QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                                QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC)
                          .toLocalTime();
    }
    // The key and the certificate are owned here after a successful parse; these calls accept
    // null, so a failed parse needs no separate path.
    EVP_PKEY_free(kljuc);
    X509_free(cert);
    PKCS12_free(p12);
    return istjece;
}

QString TekstIstekaCertifikata(const QList<CertifikatJedinice>& certifikati, const QDateTime& sada) {
    QString popis;
    for (const CertifikatJedinice& c : certifikati) {
        const QString kada = c.istjece.toString(QStringLiteral("dd.MM.yyyy. hh:mm:ss"));
        // The exact moment of expiry still counts as expiring. With sada at 1 March 10:00, a
        // certificate ending on 31 March 10:00 is listed and one ending a second later is not.
        if (sada > c.istjece)
            popis += "- " + c.naziv + kCRLF + "   certifikat je istekao " + kada + kCRLF;
        else if (c.istjece <= sada.addDays(30))
            popis += "- " + c.naziv + kCRLF + "   certifikat istječe " + kada + kCRLF;
    }
    if (popis.isEmpty())
        return {};
    return "OBAVIJEST O ISTEKU FISKALNOG CERTIFIKATA:" + kCRLF + kCRLF + popis + kCRLF +
           "Obnovu fiskalnog certifikata obavite u Registracijskom uredu FINA-e.";
}

QString ProvjeriIstekFiskalnogCertifikata(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QDateTime& sada) {
    // The certificates open only with their stored passwords: for a user who may not read them
    // there is nothing to check, and the start's other notices must still be given.
    if (!framework::SmijeTajniStupac(conn, QStringLiteral("FakturiranjePoslovneJedinice"),
                                     QStringLiteral("FisCertifikatPass")))
        return {};
    QList<CertifikatJedinice> certifikati;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The coalesce calls turn missing values into empty texts or 0, which the checks in the loop
    // below pass over.
    q.SQL.SetText("SELECT Naziv, coalesce(FisPutanjaCertifikat, '') AS FisPutanjaCertifikat,"
                  " coalesce(FisCertifikatFile, '') AS FisCertifikatFile, coalesce(FisCertifikatPass, '') AS"
                  " FisCertifikatPass, coalesce(FisNoviEncodeDecodePass, 0) AS FisNoviEncodeDecodePass"
                  " FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                  GuidLiteral(RadnaOrganizacijaID) + " ORDER BY Naziv");
    try {
        q.Open();
    } catch (const ado::EDatabaseError&) {
        framework::Abort();
    }
    for (q.First(); !q.Eof(); q.Next()) {
        // Only the program's scrambler is read here; a password kept by the older database
        // cipher cannot be read and its unit is passed over.
        if (q.FieldByName("FisNoviEncodeDecodePass").AsInteger() != 1)
            continue;
        const QString mapa = q.FieldByName("FisPutanjaCertifikat").AsString();
        const QString datoteka = q.FieldByName("FisCertifikatFile").AsString();
        const QByteArray lozinka =
            shell::SifrirajTekst(q.FieldByName("FisCertifikatPass").AsString().toLatin1());
        // Without a folder, a file name and a password there is nothing to open, so the unit is
        // skipped without a message.
        if (mapa.isEmpty() || datoteka.isEmpty() || lozinka.isEmpty())
            continue;
        const QDateTime istjece = IstekCertifikataPKCS12(QDir(mapa).filePath(datoteka), lozinka);
        if (istjece.isValid())
            certifikati << CertifikatJedinice{q.FieldByName("Naziv").AsString(), istjece};
    }
    return TekstIstekaCertifikata(certifikati, sada);
}

} // namespace funkcije
