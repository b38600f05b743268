/*
 * Reads the master data the touch sale screen needs before it can sell, and runs small queries
 * over the temporary tables of the open receipts. UcitajBlagajnu and ProvjeraDjelatnika report an
 * unmet condition as a refusal text that the caller shows, while the other methods let database
 * exceptions pass. The object holds a reference to the connection, which must outlive it, and its
 * own copy of the temporary table names, which go into the SQL text. Receipts are addressed by
 * position number, and items by a condition the caller supplies.
 */
#include "pos/sale/POSRacun.h"

#include "pos/sale/PaneliProdaje.h"
#include "pos/sale/PostavkeZaslona.h"
#include "pos/sale/SqlVrijednosti.h"
#include "pos/sale/StartProdaje.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <stdexcept>

namespace pos {

// Fills b before the last checks run, so b may hold data even when a refusal comes back; the
// caller has to look at the result first. Without a matching till b is left untouched.
framework::Odbijanje POSRacun::UcitajBlagajnu(int oznaka, const QString& radnaOrganizacijaID,
                                              BlagajnaRacuna& b) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // ORDER BY with LIMIT 1 makes the choice repeatable if two tills of the entity carry the same
    // mark: the one with the lowest ID is taken.
    q.SQL.SetText(
        "SELECT b.*, pj.Naziv AS PJNaziv FROM POSBlagajnaBlagajne b LEFT JOIN FakturiranjePoslovneJedinice "
        "pj ON pj.ID = b.PoslovnaJedinicaID WHERE b.Oznaka = " +
        rtl::QuotedStr(QString::number(oznaka)) +
        " AND b.RadnaOrganizacijaID = " + KljucIliNull(radnaOrganizacijaID) + " ORDER BY b.ID LIMIT 1");
    try {
        q.Open();
    } catch (const std::exception& e) {
        return {"Nije moguće otvoriti qFilter!\r\n" + QString::fromUtf8(e.what()), {}};
    }
    QString greska;
    // The mark itself is judged only after the query found nothing, to choose the message: 0 for a
    // parameter that was not given, a negative one for a malformed parameter, a positive one for a
    // till that does not exist.
    if (q.IsEmpty()) {
        if (oznaka == 0)
            greska = QStringLiteral("U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n");
        else if (oznaka < 0)
            greska = "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = " +
                     QString::number(oznaka) + "\r\n";
        else
            greska = "U matičnim podacima nije definirana POS blagajna s oznakom " + QString::number(oznaka) +
                     "." + "\r\n";
        return {greska, {}};
    }
    auto t = [&q](const char* k) { return q.FieldByName(k).AsString(); };
    b.ID = KljucProdaje(t("ID"));
    // The mark is read as text and trimmed before conversion; text that is not a number gives 0.
    b.Oznaka = q.FieldByName("Oznaka").AsString().trimmed().toInt();
    b.RadnaOrganizacijaID = KljucProdaje(t("RadnaOrganizacijaID"));
    b.PoslovnaJedinicaID = KljucProdaje(t("PoslovnaJedinicaID"));
    b.PoslovnaJedinicaNaziv = t("PJNaziv");
    b.DefDokumentFakturiranjaID = KljucProdaje(t("DefDokumentFakturiranjaID"));
    b.PaymentPosID = KljucProdaje(t("PaymentPosID"));
    b.InicijalniKlasifikatorID = KljucProdaje(t("InicijalniKlasifikatorID"));
    b.OdmahIspisiRacun = q.FieldByName("OdmahIspisiRacun").AsInteger() != 0;
    b.ProdajniUvjeti = q.FieldByName("ProdajniUvjeti").AsInteger() != 0;
    // FindField guards columns that a database may lack. With b.* in the SELECT the statement
    // still opens, and the setting then counts as off.
    b.KwOrderAktivan =
        q.FindField(QStringLiteral("KwOrderAktivan")) && q.FieldByName("KwOrderAktivan").AsInteger() != 0;
    // A missing column or a NULL leaves the field as the caller passed it, empty for a new
    // BlagajnaRacuna, so "not set" stays distinct from 0 minutes.
    if (ado::TField* f = q.FindField(QStringLiteral("BrMinutaInicijalizacijeSlijeda")); f && !f->IsNull())
        b.BrMinutaInicijalizacijeSlijeda = f->AsInteger();
    if (b.PoslovnaJedinicaID.isEmpty())
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
    // Assigns instead of appending: if both the unit and the document are missing, the document's
    // message is the one returned. The archive check that follows runs only when both are present.
    if (b.DefDokumentFakturiranjaID.isEmpty())
        greska = QStringLiteral("U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n");
    // Receipts archived into a folder that is not there stop the start.
    if (greska.isEmpty())
        greska = StartProdaje(conn_, b.RadnaOrganizacijaID, b.PoslovnaJedinicaID).ProvjeraArhiveRacuna();
    const QString kredit = KljucProdaje(t("DefDokumentNaKreditID"));
    // The test for an empty key is needed because two undefined documents would compare as equal.
    // The text is appended, so it can follow an earlier message.
    if (!kredit.isEmpty() && kredit == b.DefDokumentFakturiranjaID)
        greska += "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na "
                  "dokument "
                  "i Na kredit ne mogu biti iste." +
                  QStringLiteral("\r\n");
    // The screen settings the till's own columns carry.
    b.stupciZaslona.clear();
    // Settings without a column name, or whose column the table lacks, get no entry. A column that
    // exists is entered even when its value is NULL, so a missing key and an empty value mean
    // different things.
    for (const PostavkaZaslona& s : PostavkeZaslona()) {
        const QString stupac = QString::fromLatin1(s.stupac);
        if (!stupac.isEmpty() && q.FindField(stupac))
            b.stupciZaslona.insert(stupac, q.FieldByName(stupac).Value());
    }
    return {greska, {}};
}

bool POSRacun::ImaPlanPozicija() const {
    // Positions whose mark is 0 or NULL do not count.
    return conn_.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaPozicije WHERE stOznaka > 0").toInt() > 0;
}

// One message serves three cases, a clerk who is missing, inactive or without an identifier, since
// each leaves identifikator empty. When the identifier is shared, it is already filled although
// the check refuses.
framework::Odbijanje POSRacun::ProvjeraDjelatnika(const QString& djelatnikID, QString& identifikator) const {
    const QString djelatnik = funkcije::KljucLiteral(djelatnikID);
    identifikator.clear();
    try {
        // An empty literal would leave the condition without a right-hand side, so the query is
        // skipped and the refusal below takes over.
        if (!djelatnik.isEmpty())
            identifikator =
                conn_
                    .ExecuteScalar("SELECT Identifikator FROM FakturiranjeDjelatnici WHERE ID = " +
                                   djelatnik + " AND ISNULL(NijeAktivan, 0) = 0")
                    .toString();
    } catch (const std::exception& e) {
        return {"Nije moguće dohvatiti djelatnika za izdavanje novog računa. \r\n" +
                    QString::fromUtf8(e.what()),
                {}};
    }
    if (identifikator.isEmpty())
        return {"Nije moguće locirati djelatnika za izdavanje novog računa.\r\nProvjerite da li je "
                "djelatnik " +
                    djelatnikID + " " + "aktivan i s upisanim potrebnim podacima.",
                {}};
    // The clerk is part of the count, hence more than 1. An identifier shared with an inactive
    // clerk gives 1 and passes; shared with another active clerk it gives 2 and is refused.
    if (conn_
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE Identifikator = " +
                           rtl::QuotedStr(identifikator) + " AND ISNULL(NijeAktivan, 0) = 0")
            .toInt() > 1)
        return {"Postoji više djelatnika s istim identifikatorom. " + QStringLiteral("\r\n") +
                    "Provjerite identifikatore i ponovo pokrenite POS. " + QStringLiteral("\r\n"),
                {}};
    return {};
}

bool POSRacun::UnosiAtributeStavki(const QString& radnaOrganizacijaID) const {
    // A NULL column is read as 0, and an empty result also converts to 0, so the answer is then
    // no.
    return conn_
               .ExecuteScalar("SELECT ISNULL(POSUnosiStavkeAtributi, 0) FROM RadneOrganizacije "
                              "WHERE ID = " +
                              KljucIliNull(radnaOrganizacijaID))
               .toInt() != 0;
}

bool POSRacun::ProdajeOpasneKemikalije(const QString& radnaOrganizacijaID) const {
    return conn_
               .ExecuteScalar("SELECT ISNULL(OpasneKemikalije, 0) FROM RadneOrganizacije WHERE ID = " +
                              KljucIliNull(radnaOrganizacijaID))
               .toInt() != 0;
}

PostavkeJediniceRacuna POSRacun::UcitajPostavkeJedinice(const QString& poslovnaJedinicaID) const {
    // Every till user reads the unit's row; the certificate's password stays with those who may.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT * FROM RetciZaKorisnika(NULL::FakturiranjePoslovneJedinice) WHERE ID = " +
                  KljucIliNull(poslovnaJedinicaID));
    q.Open();
    PostavkeJediniceRacuna r;
    // Gives false for a missing row, a missing column and a NULL alike, so an unknown unit gets
    // default settings and no error.
    auto zastavica = [&q](const char* k) {
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(k));
        return f && !f->IsNull() && f->AsInteger() != 0;
    };
    r.porezNaPotrosnju = zastavica("PorezNaPotrosnju");
    r.povratnaNaknada = zastavica("PovratnaNaknada");
    // Unlike the flags, an interval keeps NULL apart from 0: no row, no column or NULL gives
    // nullopt, a stored 0 gives 0.
    auto interval = [&q](const char* k) -> std::optional<int> {
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(k));
        if (!f || f->IsNull())
            return std::nullopt;
        return f->AsInteger();
    };
    PostavkeTimera& pt = r.timeri;
    pt.FTPProvjeriUvozNaPos_IntervalMinuta = interval("FTPProvjeriUvozNaPos_IntervalMinuta");
    pt.FTPProvjeriKeksPayUpit_IntervalMinuta = interval("FTPProvjeriKeksPayUpit_IntervalMinuta");
    pt.ProvjeraFiskalizacijeNapojnice_IntervalMinuta =
        interval("ProvjeraFiskalizacijeNapojnice_IntervalMinuta");
    pt.ProvjeraFiskalizacijeRacuna_IntervalMinuta = interval("ProvjeraFiskalizacijeRacuna_IntervalMinuta");
    pt.ProvjeraWelmoServiceNarudzbi_IntervalMinuta = interval("ProvjeraWelmoServiceNarudzbi_IntervalMinuta");
    r.keksPayTid = q.IsEmpty() || !q.FindField(QStringLiteral("KeksPayTid"))
                       ? QString()
                       : q.FieldByName("KeksPayTid").AsString().trimmed();
    q.Close();
    // This address does not depend on the unit; it comes from the row named welmoapi and is set
    // even when the unit was not found.
    pt.welmoApiRootURL =
        conn_.ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1").toString();
    return r;
}

QString POSRacun::OIBRadneOrganizacije(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    return conn
        .ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                       KljucIliNull(radnaOrganizacijaID))
        .toString();
}

// Returned as QVariant, not as a date, so that the caller can recognise a position without a
// header.
QVariant POSRacun::DatumPozicije(int pozicija) const {
    return conn_.ExecuteScalar("SELECT Datum FROM " + t_.Zaglavlja +
                               " WHERE Pozicija = " + QString::number(pozicija));
}

QString POSRacun::BrojRacuna(int pozicija) const {
    return conn_
        .ExecuteScalar("SELECT Broj FROM " + t_.Zaglavlja + " WHERE Pozicija = " + QString::number(pozicija))
        .toString();
}

// Changes an existing header; for a position without one the UPDATE touches no row and reports
// nothing.
void POSRacun::PostaviSmjenu(int pozicija, const QString& smjenaID, int smjenaOznaka) const {
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET PosBlagajnaSmjenaID = " + KljucIliNull(smjenaID) +
                  ", PosBlagajnaSmjenaOZNAKA = " + QString::number(smjenaOznaka) +
                  " WHERE Pozicija = " + QString::number(pozicija));
}

// The filter follows "s." directly, so it must begin with a column of the items table: "Pozicija =
// 5" becomes "s.Pozicija = 5". It is inserted as SQL text, so values in it must already be quoted.
// The caller sets the connection of q beforehand and gets it back open.
void POSRacun::OtvoriStavke(ado::TADOQuery& q, const QString& filter) const {
    // LEFT JOINs keep items whose article or unit of measure is missing; their names then come
    // back NULL instead of the row disappearing.
    q.SQL.SetText("SELECT s.ID, s.RedniBroj, r.Naziv AS RobaNaziv, r.Oznaka AS RobaOznaka, jm.Oznaka AS "
                  "JedinicaMjere, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniRabatPosto, "
                  "s.PorezNaDodanuVrijednostPosto, s.IzlazniIznos, ISNULL(s.NarudzbaKuhinji, 0) AS "
                  "NarudzbaKuhinji, s.Slijed, s.Pozicija, s.RobaID, s.Napomena FROM " +
                  t_.Stavke +
                  " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere "
                  "jm ON jm.ID = r.JedinicaMjereID WHERE s." +
                  filter + " ORDER BY s.RedniBroj");
    q.Open();
}

// The table has no alias here, so a filter shared with OtvoriStavke must not contain the prefix
// "s.". No matching items give 0.
double POSRacun::UkupnoStavki(const QString& filter) const {
    return conn_.ExecuteScalar("SELECT ISNULL(SUM(IzlazniIznos), 0) FROM " + t_.Stavke + " WHERE " + filter)
        .toDouble();
}

} // namespace pos
