/*
 * Answers from the database whether fiscalization applies and whether a unit's marks and premises
 * are in order, and fills the caller's TKWF with service settings, folders and certificate. The
 * date questions and the check before a document is added share DatumPrimjene;
 * FiskalniCertifikatPJDostupan first runs UcitajFiskalniCertifikatPJ and then tests what that has
 * loaded. Nothing is kept here between calls: what is loaded lives in the TKWF passed in. Failures
 * are handled in three ways: most checks and loaders show a message and return false,
 * FiskProstorZatvoren throws, and the two plain date functions let database exceptions through to
 * the caller.
 */
#include "funkcije/Fiskalizacija.h"

#include "fiskal/Pkcs12Cache.h"
#include "fiskal/Potpisnik.h"
#include "fiskal/TKWF.h"
#include "framework/Poruke.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"

#include <QFileInfo>
#include <exception>
#include <stdexcept>

namespace funkcije {

namespace {

// An empty key or a null start date gives an invalid QDate, so callers test isValid() before
// comparing. Database exceptions are not caught here.
QDate DatumPrimjene(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    if (ro.isEmpty())
        return {};
    return conn.ExecuteScalar("SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = " + ro)
        .toDate();
}

// Keeps a null apart from a stored 0, which a plain integer read could blur: null gives -1, 0
// stays 0.
int CijeliBroj(const ado::TField& f) {
    return f.IsNull() ? -1 : f.AsInteger();
}

} // namespace

QString DajDatumPrimjeneFiskalizacije(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    const QDate d = DatumPrimjene(conn, RadnaOrganizacijaID);
    return d.isValid() ? d.toString("dd.MM.yyyy") : QStringLiteral("nije upisan");
}

// The start day itself already counts, and an entity without a start date gets false for whatever
// day is asked.
bool FiskalizacijaPrimjenjiva(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QDate& dan) {
    const QDate d = DatumPrimjene(conn, RadnaOrganizacijaID);
    return d.isValid() && dan >= d;
}

// Only informs the user; whether the receipt may still be issued is up to the caller.
void PorukaNeprijavljenPoslovniProstor(const QString& nazivPoslovneJedinice) {
    framework::ErrorBox(
        "POZOR!\r\n\r\nNIJE PRIJAVLJEN POSLOVNI PROSTOR\r\nZA POSLOVNU JEDINICU:\r\n" +
        nazivPoslovneJedinice +
        QString::fromUtf8("\r\n\r\nObavite prijavu poslovnog prostora prije izdavanja\r\nračuna i "
                          "potom potvrdite prijavu u Welmou preko:\r\nPoslovne jed. -> "
                          "Fiskalizacija -> Potvrda prijave"));
}

// True means the document may be added. The date is settled first, so the marks are looked up only
// for documents that fall under fiscalization.
bool ProvjeriFiskalnePodatke(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                             const QDate& datumDokumenta) {
    try {
        // An entity without a start date counts as starting in 2099.
        QDate pocetak = DatumPrimjene(conn, RadnaOrganizacijaID);
        if (!pocetak.isValid())
            pocetak = QDate(2099, 1, 1);
        // With a start on 1 July, a document of 30 June passes here unchecked and one of 1 July
        // goes on to the marks. The 2099 date lets documents of an entity without a start date
        // pass the same way.
        if (pocetak > datumDokumenta)
            return true;
        // The marks the document's number is made of, every missing one at once.
        const QList<NedostajuciPodatak> nedostaje =
            PreduvjetiIzdavanja(conn).ZaBrojDokumenta(PoslovnaJedinicaID, DokumentFakturiranjaID);
        if (nedostaje.isEmpty())
            return true;
        framework::ShowMessage(PreduvjetiIzdavanja::PorukaKorisniku(
            QStringLiteral(
                "NISU POPUNJENI FISKALNI PODACI: dokument se ne može dodati jer njegov broj traži:"),
            nedostaje));
        return false;
    } catch (const std::exception& e) {
        // A failed read refuses the document just as missing marks do, and the user has seen a
        // message in both cases.
        PorukaGreske("Greška u dohvatu podataka za provjeru podataka fiskalizacije.\r\n\r\n" +
                     TekstGreske(e));
        return false;
    }
}

bool PoslovniProstorPrijavljen(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    if (pj.isEmpty())
        return false;
    try {
        // ISNULL turns a null closing mark into '', so premises never reported closed are counted;
        // a bare comparison of null with 'Z' would be unknown and drop the row.
        return conn.ExecuteScalar(
                       "SELECT COUNT(*) AS uk FROM FakturiranjePoslovneJedinice WHERE ID = " + pj +
                       " AND FiskalnaOznakaPJ IS NOT NULL AND ISNULL(FisOznakaZatvaranja, '') <> 'Z'")
                   .toInt() > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu podataka za provjeru prijavljenosti poslovnog prostora.\r\n\r\n" +
                     TekstGreske(e));
        return false;
    }
}

// Unlike the check above, a database failure must not pass for an answer, since false here means
// the premises are open; it is therefore thrown on. An empty register key still returns false
// without asking the database.
bool FiskProstorZatvoren(ado::TADOConnection& conn, const QString& BlagajnaID, fiskal::TKWF* kwf) {
    const QString b = KljucLiteral(BlagajnaID);
    if (b.isEmpty())
        return false;
    try {
        return conn.ExecuteScalar(
                       "SELECT COUNT(*) FROM POSBlagajnaBlagajne b JOIN FakturiranjePoslovneJedinice pj "
                       "ON pj.ID = b.PoslovnaJedinicaID WHERE b.ID = " +
                       b + " AND ISNULL(pj.FisOznakaZatvaranja, '') = 'Z'")
                   .toInt() > 0;
    } catch (const std::exception& e) {
        // The log is optional: it is written only when the caller passed a fiscal object and its
        // debug mode is on. The exception below is thrown either way.
        if (kwf && kwf->DebugMode())
            kwf->LogAdd("{now}{@15} Funkcije.FiskProstorZatvoren: " + TekstGreske(e));
        throw std::runtime_error(
            ("Nije moguć dohvat podataka o poslovnom prostoru.\r\n\r\n" + TekstGreske(e)).toStdString());
    }
}

bool UcitajFiskalneSOAPPostavke(ado::TADOConnection& conn, fiskal::TKWF& kwf) {
    try {
        ado::TADOQuery q(nullptr, "qPostavkeFiskalizacije");
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT FisSOAP_Timeout, FisSOAP_URL, FisSOAP_Port, FisSOAP_Action, FisSOAP_Timeout_Test, "
            "FisSOAP_URL_Test, FisSOAP_Port_Test, FisSOAP_Action_Test, "
            "ISNULL(FisTrenutnoArhiviranjeXMLuZIP, 0) AS Arhiviranje, FisTimeoutZatvaranjaForme, "
            "FisTimeoutStatusa, coalesce(FisSOAP_CAFile, '') AS CAFile FROM PostavkeOpce LIMIT 1");
        q.Open();
        if (q.IsEmpty())
            return false;
        kwf.setTimeOutZatvaranja(CijeliBroj(q.FieldByName("FisTimeoutZatvaranjaForme")));
        kwf.setTimeOutStatusa(CijeliBroj(q.FieldByName("FisTimeoutStatusa")));
        kwf.ZIPArhiviranjeXML = q.FieldByName("Arhiviranje").AsInteger() != 0;
        // The suffix k picks both the columns and the set to start from: "" reads FisSOAP_URL into
        // the production set, "_Test" reads FisSOAP_URL_Test into the test set. Starting from a
        // copy of the current set keeps the members not assigned here. The CA file has a single
        // column, so both sets get the same one.
        auto parametri = [&](const QString& k) {
            fiskal::TSOAPParametri p = k.isEmpty() ? kwf.SOAPParametri() : kwf.SOAPTestParametri();
            p.Timeout = CijeliBroj(q.FieldByName("FisSOAP_Timeout" + k));
            p.URL = q.FieldByName("FisSOAP_URL" + k).AsString();
            p.Port = CijeliBroj(q.FieldByName("FisSOAP_Port" + k));
            p.Action = q.FieldByName("FisSOAP_Action" + k).AsString();
            p.CAFile = q.FieldByName("CAFile").AsString().trimmed();
            return p;
        };
        kwf.setSOAPParametri(parametri(""));
        kwf.setSOAPTestParametri(parametri("_Test"));
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu parametara fiskalizacije iz općih postavki.\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

// The right to the password column is asked before the main query, because selecting a column the
// user may not read would make the whole statement fail.
bool UcitajFiskalniCertifikatPJ(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                fiskal::TKWF& kwf) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    if (pj.isEmpty())
        return false;
    try {
        // The certificate's password is a stored secret: a user who may not read it (no member
        // of welmo_tajne) signs with the unit's key the database holds, which the administrator
        // stores when he saves the certificate; without one he is told so in words instead of the
        // database's refusal, and his receipts stay for the subsequent fiscalization of a user
        // who holds it.
        const bool citaLozinku =
            conn.ExecuteScalar("SELECT has_column_privilege('fakturiranjeposlovnejedinice', "
                               "'fiscertifikatpass', 'SELECT')::int")
                .toInt() == 1;
        // The key in the database is looked for only when the password may not be read; a user
        // with the right goes straight on to the query.
        if (!citaLozinku && fiskal::CertifikatKljucaUBazi(conn, PoslovnaJedinicaID).isEmpty()) {
            PorukaGreske(QStringLiteral(
                "Nemate pravo na podatke certifikata za fiskalizaciju poslovne jedinice (dodjeljuje ga "
                "administrator).\r\nRačuni se ne fiskaliziraju s ovog korisnika: fiskalizira ih naknadno "
                "korisnik s tim pravom (Fiskaliziraj račune)."));
            return false;
        }
        ado::TADOQuery q(nullptr, "qCertifikat");
        q.SetConnection(&conn);
        // Without the right, a typed NULL takes the place of the password under the same column
        // name, so the statement stays permitted and the field reads below work for both kinds of
        // user.
        q.SQL.SetText(QStringLiteral("SELECT pj.FisPutanjaZahtjevXML, pj.FisPutanjaOdgovorXML, "
                                     "pj.FisPutanjaCertifikat, pj.FisCertifikatFile, ") +
                      (citaLozinku ? QStringLiteral("pj.FisCertifikatPass, ")
                                   : QStringLiteral("CAST(NULL AS text) AS FisCertifikatPass, ")) +
                      "ISNULL(pj.FisNoviEncodeDecodePass, 0) AS Novi, ro.PorezniBroj "
                      "FROM FakturiranjePoslovneJedinice pj JOIN RadneOrganizacije ro ON ro.ID = "
                      "pj.RadnaOrganizacijaID "
                      "WHERE pj.ID = " +
                      pj);
        q.Open();
        if (q.IsEmpty())
            return false;
        // A copy is changed and set back whole, so paths other than these three folders keep their
        // values.
        fiskal::TKWPutanje p = kwf.Putanje();
        p.zahtjev_xml_dir = q.FieldByName("FisPutanjaZahtjevXML").AsString();
        p.odgovor_xml_dir = q.FieldByName("FisPutanjaOdgovorXML").AsString();
        p.certifikati_dir = q.FieldByName("FisPutanjaCertifikat").AsString();
        kwf.setPutanje(p);
        fiskal::TCertifikat c;
        c.oib = q.FieldByName("PorezniBroj").AsString();
        c.cert_file = q.FieldByName("FisCertifikatFile").AsString();
        // For a user without the right the NULL arrives as an empty text and the password stays
        // empty; the signer set below does the signing then.
        c.cert_password = LozinkaCertifikataPJ(q.FieldByName("FisCertifikatPass").AsString(),
                                               q.FieldByName("Novi").AsInteger() != 0);
        kwf.PostaviParametreCertifikata(c);
        // Set in both cases on purpose: the null pointer clears a database signer left by an
        // earlier load, so an object reused for another unit does not go on signing with the
        // previous unit's key.
        kwf.PostaviPotpisnikaBaze(
            citaLozinku ? nullptr : std::make_shared<fiskal::PotpisnikBaze>(conn, PoslovnaJedinicaID));
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu podataka o certifikatu za fiskalizaciju.\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

// Loading has to come first, since the later tests read the signer, path and password it puts into
// kwf. Loading may show a message; the tests after it return false silently.
bool FiskalniCertifikatPJDostupan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                  fiskal::TKWF& kwf) {
    if (!UcitajFiskalniCertifikatPJ(conn, PoslovnaJedinicaID, kwf))
        return false;
    // The database holds the unit's key for this user (checked while loading).
    if (kwf.TESTmod() || kwf.PotpisnikIzBaze())
        return true;
    // The cheap tests run before the file is opened and decrypted; isFile also turns down a path
    // that leads to a folder.
    if (kwf.Certifikat().cert_file.trimmed().isEmpty() || !QFileInfo(kwf.PutanjaCertifikata()).isFile())
        return false;
    // A file its password does not open signs nothing either (the parsed file is kept, so the
    // next signature does not decrypt it again).
    const fiskal::Pkcs12Result p12 = fiskal::loadPkcs12(kwf.PutanjaCertifikata(), kwf.LozinkaCertifikata());
    // Opening without a failure is not enough: a PKCS#12 file may hold certificates alone, and
    // without a private key nothing can be signed.
    return p12.failure == fiskal::Pkcs12Failure::None && p12.content && p12.content->key;
}

// The && binds tighter than the ?:, so the unscrambler runs only for a non-empty password stored
// the new way; either condition missing gives an empty text.
QString LozinkaCertifikataPJ(const QString& pohranjena, bool noviNacin) {
    return noviNacin && !pohranjena.isEmpty() ? shell::otkrijLozinkuIzPostavki(pohranjena) : QString();
}

} // namespace funkcije
