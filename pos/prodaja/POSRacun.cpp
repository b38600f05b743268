/*
 * Runs the SQL behind a till's receipts: it loads and checks the till and clerk, reads the unit's
 * settings, and reads, changes and deletes receipts whose table names come from t_. A receipt is
 * addressed by its Pozicija, the column that ties a header row to its lines. Results are handed
 * back to the caller or written to the database, so the methods share just the connection and
 * those table names. Checks answer with a framework::Odbijanje whose text is empty when nothing
 * stands in the way. OpisPonistenja reads the rows that PonistiPoziciju deletes, so the
 * description has to be taken first.
 */
#include "pos/prodaja/POSRacun.h"

#include "pos/prodaja/PaneliProdaje.h"
#include "pos/prodaja/PostavkeZaslona.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/Transakcija.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace pos::prodaja {

// Fills b from the till's row and then checks it. A refusal found after the row was read still
// leaves b filled, so the caller must go by the returned text and not by the contents of b.
framework::Odbijanje POSRacun::UcitajBlagajnu(int oznaka, const QString& radnaOrganizacijaID,
                                              BlagajnaRacuna& b) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The left join keeps a till that has no business unit, so the checks further down can report
    // it instead of the till seeming not to exist. ORDER BY with LIMIT 1 picks the same row each
    // time if two tills of the entity share a number.
    q.SQL.SetText(
        "SELECT b.*, pj.Naziv AS PJNaziv FROM POSBlagajnaBlagajne b LEFT JOIN FakturiranjePoslovneJedinice "
        "pj ON pj.ID = b.PoslovnaJedinicaID WHERE b.Oznaka = " +
        rtl::QuotedStr(QString::number(oznaka)) +
        " AND b.RadnaOrganizacijaID = " + KljucIliNull(radnaOrganizacijaID) + " ORDER BY b.ID LIMIT 1");
    try {
        // A failing query becomes a refusal with the database's own message, so the start of the
        // till gets a text to show and not an exception.
        q.Open();
    } catch (const std::exception& e) {
        return {"Nije moguće otvoriti qFilter!\r\n" + QString::fromUtf8(e.what()), {}};
    }
    QString greska;
    // The number itself tells why no till was found: 0 is reported as a parameter that was not
    // given, -1 as a wrongly given one, and 7 as a till missing from the master data.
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
    // The number is read as text, trimmed and converted, so b.Oznaka becomes 0 when the text is
    // not a whole number.
    b.Oznaka = q.FieldByName("Oznaka").AsString().trimmed().toInt();
    b.RadnaOrganizacijaID = KljucProdaje(t("RadnaOrganizacijaID"));
    b.PoslovnaJedinicaID = KljucProdaje(t("PoslovnaJedinicaID"));
    b.PoslovnaJedinicaNaziv = t("PJNaziv");
    b.DefDokumentFakturiranjaID = KljucProdaje(t("DefDokumentFakturiranjaID"));
    b.PaymentPosID = KljucProdaje(t("PaymentPosID"));
    b.InicijalniKlasifikatorID = KljucProdaje(t("InicijalniKlasifikatorID"));
    b.OdmahIspisiRacun = q.FieldByName("OdmahIspisiRacun").AsInteger() != 0;
    b.ProdajniUvjeti = q.FieldByName("ProdajniUvjeti").AsInteger() != 0;
    // FindField comes first, so a table without this column reads as switched off; FieldByName
    // runs just when the column is there.
    b.KwOrderAktivan =
        q.FindField(QStringLiteral("KwOrderAktivan")) && q.FieldByName("KwOrderAktivan").AsInteger() != 0;
    // With the column missing or NULL, b keeps the value it came in with, so the caller's default
    // stands.
    if (ado::TField* f = q.FindField(QStringLiteral("BrMinutaInicijalizacijeSlijeda")); f && !f->IsNull())
        b.BrMinutaInicijalizacijeSlijeda = f->AsInteger();
    // A missing unit and a missing document share one text, and the later assignment replaces the
    // earlier. The archive check after them runs when both are set, as it needs the unit's ID.
    if (b.PoslovnaJedinicaID.isEmpty())
        greska = QStringLiteral(
            "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
    if (b.DefDokumentFakturiranjaID.isEmpty())
        greska = QStringLiteral("U matičnim podacima POS blagajne nije definiran inicijalni dokument.\r\n");
    // Receipts archived into a folder that is not there stop the start.
    if (greska.isEmpty())
        greska = StartProdaje(conn_, b.RadnaOrganizacijaID, b.PoslovnaJedinicaID).ProvjeraArhiveRacuna();
    // The credit document is optional, so an empty key is not compared; otherwise two empty keys
    // would count as the same document. This message is appended, so it can follow one of those
    // above.
    const QString kredit = KljucProdaje(t("DefDokumentNaKreditID"));
    if (!kredit.isEmpty() && kredit == b.DefDokumentFakturiranjaID)
        greska += "U matičnim podacima POS blagajne [sekcija Općenito] inicijalne vrijednosti Knjiži na "
                  "dokument "
                  "i Na kredit ne mogu biti iste." +
                  QStringLiteral("\r\n");
    // The screen settings the till's own columns carry.
    b.stupciZaslona.clear();
    // Settings without a column name, and columns this table does not have, are left out of the
    // map. A reader must therefore expect a key to be missing. Clearing the map first keeps
    // columns of a previously loaded till out of it.
    for (const PostavkaZaslona& s : PostavkeZaslona()) {
        const QString stupac = QString::fromLatin1(s.stupac);
        if (!stupac.isEmpty() && q.FindField(stupac))
            b.stupciZaslona.insert(stupac, q.FieldByName(stupac).Value());
    }
    return {greska, {}};
}

// Counts just positions with stOznaka above 0, so it can be false while ImaPozicija, which counts
// the whole table, is true.
bool POSRacun::ImaPlanPozicija() const {
    return conn_.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaPozicije WHERE stOznaka > 0").toInt() > 0;
}

// Gives the clerk's identifier through the out parameter, which is emptied first so that a refusal
// for an unknown clerk never leaves an old one behind. After the refusal for duplicates it stays
// filled.
framework::Odbijanje POSRacun::ProvjeraDjelatnika(const QString& djelatnikID, QString& identifikator) const {
    identifikator.clear();
    try {
        // A key for which KljucLiteral gives nothing skips the query and ends in the same refusal
        // as an inactive clerk or one without an identifier.
        if (!funkcije::KljucLiteral(djelatnikID).isEmpty())
            identifikator = IdentifikatorDjelatnika(djelatnikID, true);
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
    // The clerk is one of the rows counted, so 1 is the normal result and 2 means another active
    // clerk has the same identifier. Inactive clerks do not count, so an identifier may be taken
    // over from one of them.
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

// A unit without a row is no error: the flags are then false, the intervals have no value and
// keksPayTid is empty. A failing query is not caught here and reaches the caller.
PostavkeJediniceRacuna POSRacun::UcitajPostavkeJedinice(const QString& poslovnaJedinicaID) const {
    // Every till user reads the unit's row; the certificate's password stays with those who may.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT * FROM RetciZaKorisnika(NULL::FakturiranjePoslovneJedinice) WHERE ID = " +
                  KljucIliNull(poslovnaJedinicaID));
    q.Open();
    PostavkeJediniceRacuna r;
    // True just for a value that is present and not 0; a missing row, a missing column and NULL
    // all give false.
    auto zastavica = [&q](const char* k) {
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(k));
        return f && !f->IsNull() && f->AsInteger() != 0;
    };
    r.porezNaPotrosnju = zastavica("PorezNaPotrosnju");
    r.povratnaNaknada = zastavica("PovratnaNaknada");
    // Keeps "not set" apart from zero: NULL or a missing column gives nullopt, while a stored 0
    // comes back as 0 for the caller to interpret.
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
    // This address does not depend on the unit: it is looked up by name, so it is read even when
    // the unit has no row.
    pt.welmoApiRootURL =
        conn_.ExecuteScalar("SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1").toString();
    return r;
}

// Works on the connection it is given and uses neither conn_ nor t_, so it does not depend on a
// receipt's tables.
QString POSRacun::OIBRadneOrganizacije(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    return conn
        .ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                       KljucIliNull(radnaOrganizacijaID))
        .toString();
}

// The value goes back as a QVariant, so the caller can tell a missing date from a real one and
// must check before converting it.
QVariant POSRacun::DatumPozicije(int pozicija) const {
    return conn_.ExecuteScalar("SELECT Datum FROM " + t_.Zaglavlja +
                               " WHERE Pozicija = " + QString::number(pozicija));
}

QString POSRacun::BrojRacuna(int pozicija) const {
    return conn_
        .ExecuteScalar("SELECT Broj FROM " + t_.Zaglavlja + " WHERE Pozicija = " + QString::number(pozicija))
        .toString();
}

void POSRacun::PostaviSmjenu(int pozicija, const QString& smjenaID, int smjenaOznaka) const {
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET PosBlagajnaSmjenaID = " + KljucIliNull(smjenaID) +
                  ", PosBlagajnaSmjenaOZNAKA = " + QString::number(smjenaOznaka) +
                  " WHERE Pozicija = " + QString::number(pozicija));
}

// The caller sets the connection on q beforehand and reads the rows from it afterwards. The filter
// is glued on right after "s.", so it has to begin with a column of the lines' table: "Pozicija =
// 5" becomes "WHERE s.Pozicija = 5". Further conditions get no prefix, and a bare ID there would
// be ambiguous among the joined tables. The left joins keep lines whose article or unit of measure
// is not found.
void POSRacun::OtvoriStavke(ado::TADOQuery& q, const QString& filter) const {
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

// Sums the amounts for the same kind of filter as OtvoriStavke, here without an alias, so the
// filter must not carry the "s." itself. No matching lines give 0.
rtl::Currency POSRacun::UkupnoStavki(const QString& filter) const {
    const QVariant v =
        conn_.ExecuteScalar("SELECT ISNULL(SUM(IzlazniIznos), 0) FROM " + t_.Stavke + " WHERE " + filter);
    // A value that already is a Currency is taken as it is; another type goes through its text,
    // and text that cannot be parsed gives a default Currency.
    if (v.userType() == qMetaTypeId<rtl::Currency>())
        return v.value<rtl::Currency>();
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

// Tax has to agree with the entity's status: 25 is refused outside the VAT system, and 0 is
// refused inside it unless the entity's setting allows a zero rate. The setting is queried only in
// that second case, and a NULL or missing one counts as not allowed.
framework::Odbijanje POSRacun::ProvjeraPDVaStavke(bool uSustavuPDV, double porez,
                                                  const QString& radnaOrganizacijaID) const {
    if (!uSustavuPDV && porez != 0)
        return {"U Poslovnim subjektima na kartici Općenito \r\noznačeno je da niste u sustavu "
                "PDV-a.\r\n\r\nStoga ne možete knjižiti stavku s iskazanim PDV-om.",
                {}};
    if (uSustavuPDV && porez == 0 &&
        conn_.ExecuteScalar(
                 "SELECT ISNULL(ProdajaOmoguciPdvNulaKodIzdavanjaRacuna, 0) FROM RadneOrganizacije "
                 "WHERE ID = " +
                 KljucIliNull(radnaOrganizacijaID))
                .toInt() == 0)
        return {"U Poslovnim subjektima na kartici Općenito \r\noznačeno je da ste u sustavu "
                "PDV-a.\r\n\r\nStoga ne možete knjižiti stavku bez iskazanog PDV-a\r\nosim ako na "
                "kartici Prodaja ne omogućite izdavanje računa s PDV stopom 0.",
                {}};
    return {};
}

bool POSRacun::PostojiZaglavlje(int pozicija) const {
    return conn_
               .ExecuteScalar("SELECT COUNT(*) FROM " + t_.Zaglavlja +
                              " WHERE Pozicija = " + QString::number(pozicija))
               .toInt() != 0;
}

// Stores the line's own discount and returns the total percentage together with the two receipt
// discounts already on the line. They are applied one after another, not added: 10, 5 and 2 leave
// 0.9 * 0.95 * 0.98 = 0.8379 of the price, so the result is 16.21 and not 17. The total is rounded
// to 4 decimals and is not written to the table.
double POSRacun::PostaviPopustStavke(const QString& stavkaID, double d) const {
    conn_.Execute("UPDATE " + t_.Stavke + " SET PopustPostoNaStavku = " + funkcije::BrojLiteral(d) +
                  " WHERE ID = " + KljucIliNull(stavkaID));
    const double f1 = conn_
                          .ExecuteScalar("SELECT ISNULL(Popust1PostoNaRacun, 0) FROM " + t_.Stavke +
                                         " WHERE ID = " + KljucIliNull(stavkaID))
                          .toDouble();
    const double f2 = conn_
                          .ExecuteScalar("SELECT ISNULL(Popust2PostoNaRacun, 0) FROM " + t_.Stavke +
                                         " WHERE ID = " + KljucIliNull(stavkaID))
                          .toDouble();
    return static_cast<double>(
        shell::ZaokruziNa(4, (1 - (1 - d / 100.0L) * (1 - f1 / 100.0L) * (1 - f2 / 100.0L)) * 100.0L));
}

bool POSRacun::ImaNarudzbuKuhinji(int pozicija) const {
    return conn_
               .ExecuteScalar("SELECT COUNT(*) FROM " + t_.Stavke + " WHERE Pozicija = " +
                              QString::number(pozicija) + " AND ISNULL(NarudzbaKuhinji, 0) <> 0")
               .toInt() > 0;
}

// Builds a text with one heading and a row for each line of the receipt. The date and till number
// are the caller's, while the receipt number comes from the header. A receipt without lines gives
// an empty text, because the heading is added with the first row.
QString POSRacun::OpisPonistenja(int pozicija, const QDate& datum, int oznakaBlagajne) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT z.Broj, r.Naziv, jm.Oznaka AS JM, s.IzlaznaKolicina, ISNULL(s.NarudzbaKuhinji, 0) AS "
        "NarudzbaKuhinji FROM " +
        t_.Stavke + " s JOIN " + t_.Zaglavlja +
        " z ON z.Pozicija = s.Pozicija LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN "
        "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID WHERE s.Pozicija = " +
        QString::number(pozicija) + " ORDER BY s.RedniBroj");
    q.Open();
    QString opis;
    for (; !q.Eof(); q.Next()) {
        if (opis.isEmpty())
            opis = "Račun: " + q.FieldByName("Broj").AsString() + " od " + datum.toString("dd.MM.yyyy") +
                   " POS: " + QString::number(oznakaBlagajne);
        // The quantity is written with up to 12 significant digits and a decimal comma, so 1.5
        // shows as "1,5" and 2 as "2".
        opis += "\r\n- " + q.FieldByName("Naziv").AsString() + " " + q.FieldByName("JM").AsString() + " " +
                QString::number(q.FieldByName("IzlaznaKolicina").AsFloat(), 'g', 12).replace('.', ',') +
                " (pozicija: " + QString::number(pozicija) + ") " +
                (q.FieldByName("NarudzbaKuhinji").AsInteger() != 0 ? "dostavljena narudžba kuhinji" : "");
    }
    return opis;
}

// Deletes from the inside out in one transaction. Serial numbers and attributes are found through
// the IDs of the lines, so they must go while the lines still exist; with the lines deleted first,
// the subquery would find nothing and those rows would stay behind. The header goes last.
void POSRacun::PonistiPoziciju(int pozicija) const {
    UTransakciji(conn_, [&] {
        const QString stavkePozicije =
            "SELECT ID FROM " + t_.Stavke + " WHERE Pozicija = " + QString::number(pozicija);
        conn_.Execute("DELETE FROM " + t_.StavkeSerijskiBrojevi + " WHERE StavkaID IN (" + stavkePozicije +
                      ")");
        // The attributes' table is there only for an entity that enters them; the database
        // keeps the first 63 characters of its name.
        if (funkcije::TablicaPostoji(conn_, t_.StavkeAtributi.left(63)))
            conn_.Execute("DELETE FROM " + t_.StavkeAtributi + " WHERE StavkaID IN (" + stavkePozicije + ")");
        conn_.Execute("DELETE FROM " + t_.Stavke + " WHERE Pozicija = " + QString::number(pozicija));
        conn_.Execute("DELETE FROM " + t_.Zaglavlja + " WHERE Pozicija = " + QString::number(pozicija));
        return 0;
    });
}

// The note is free text, so it goes through QuotedStr; an apostrophe in it would otherwise end the
// SQL literal.
void POSRacun::UpisiNapomenuStavke(const QString& stavkaID, const QString& napomena) const {
    conn_.Execute("UPDATE " + t_.Stavke + " SET Napomena = " + rtl::QuotedStr(napomena) +
                  " WHERE ID = " + KljucIliNull(stavkaID));
}

void POSRacun::PostaviKarticu(int pozicija, const QString& karticaID) const {
    conn_.Execute("UPDATE " + t_.Zaglavlja + " SET KarticaID = " + KljucIliNull(karticaID) +
                  " WHERE Pozicija = " + QString::number(pozicija));
}

bool POSRacun::ImaPozicija() const {
    return conn_.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaPozicije").toInt() != 0;
}

bool POSRacun::VracaNaProdajniCjenik(const QString& blagajnaID) const {
    return conn_
        .ExecuteScalar(
            "SELECT PoIzdavanjuPosRacunaVratiNaProdajniCjenik FROM POSBlagajnaBlagajne WHERE ID = " +
            KljucIliNull(blagajnaID))
        .toBool();
}

// Three answers: nullopt when the till is not found or keeps the old way of discounts and prices,
// otherwise whether the price gets the focus. A caller must not read nullopt as false, as false
// still means the new way of entry.
std::optional<bool> POSRacun::ProsireniUnosCijene(const QString& blagajnaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ISNULL(StariNacinPopustaICijene, 0) AS Stari, ISNULL(KodPromjeneCijeneFokusirajCijenu, 0) "
        "AS FokusCijena FROM POSBlagajnaBlagajne WHERE ID = " +
        KljucIliNull(blagajnaID));
    q.Open();
    if (q.IsEmpty() || q.FieldByName("Stari").AsInteger() != 0)
        return std::nullopt;
    return q.FieldByName("FokusCijena").AsInteger() != 0;
}

// The column name is put into the SQL as it stands, so pass a fixed column name of Postavke. MAX
// over the user's rows also answers when there are none, and COALESCE turns that into 0. Just a
// maximum of exactly 1 counts as on. The cast to int lets boolean columns through MAX.
bool POSRacun::PostavkaKorisnika(const char* stupac) const {
    return conn_
               .ExecuteScalar(
                   QStringLiteral("SELECT COALESCE(MAX(p.%1::int), 0) FROM Postavke p WHERE p.UserID = %2")
                       .arg(QString::fromLatin1(stupac))
                       .arg(framework::UidKorisnika(conn_)))
               .toInt() == 1;
}

// Unlike PostavkaKorisnika this does not look at the user: it is one setting for the whole
// program, and a value other than 0 turns it on.
bool POSRacun::PrikazNaCijeliEkran() const {
    return conn_
               .ExecuteScalar(
                   QStringLiteral("SELECT ISNULL(MAX(POSPrikazNaCijeliEkran), 0) FROM PostavkeOpce"))
               .toInt() != 0;
}

// The caller sets the connection on q. The IDs travel as one comma-joined parameter that
// PostgreSQL splits into an array, so the query text stays the same for any number of them. An ID
// that is not a valid uuid makes the query fail. Rows come by name, not in the order of the list,
// and a repeated ID does not repeat its row.
void POSRacun::OtvoriPopisRobe(ado::TADOQuery& q, const QStringList& id) const {
    q.SQL.SetText(QStringLiteral(
        "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka FROM FakturiranjeRoba r WHERE r.ID = "
        "ANY(string_to_array(:id, ',')::uuid[]) ORDER BY r.Naziv, r.ID"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id.join(','));
    q.Open();
}

QStringList POSRacun::AtributiRobe(const QString& robaID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT Naziv FROM FakturiranjeRobaAtributi WHERE RobaID = " + KljucIliNull(robaID) +
                  " ORDER BY Oznaka, Naziv");
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.FieldByName("Naziv").AsString();
    return r;
}

QString POSRacun::OIBDjelatnika(const QString& djelatnikID) const {
    return conn_
        .ExecuteScalar("SELECT OIB FROM FakturiranjeDjelatnici WHERE ID = " + KljucIliNull(djelatnikID))
        .toString();
}

// With samoAktivan an inactive clerk gives an empty text, just like one without an identifier;
// ProvjeraDjelatnika relies on this to refuse both. A NULL in NijeAktivan counts as active.
QString POSRacun::IdentifikatorDjelatnika(const QString& djelatnikID, bool samoAktivan) const {
    return conn_
        .ExecuteScalar(
            "SELECT Identifikator FROM FakturiranjeDjelatnici WHERE ID = " + KljucIliNull(djelatnikID) +
            (samoAktivan ? QStringLiteral(" AND ISNULL(NijeAktivan, 0) = 0") : QString()))
        .toString();
}

// Returned as a QVariant, so the caller can tell that no active clerk was found, which a
// conversion to text would turn into an empty name.
QVariant POSRacun::ImeAktivnogDjelatnika(const QString& djelatnikID) const {
    return conn_.ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " +
                               KljucIliNull(djelatnikID) + " AND ISNULL(NijeAktivan, 0) = 0");
}

} // namespace pos::prodaja
