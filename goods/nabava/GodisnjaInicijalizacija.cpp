/*
 * Carries the closing stock of one year into opening documents of the next, one document per
 * business unit. Pokreni runs the chosen units in one transaction: it refreshes the receipt dates
 * in the price list, then NabavaGodisnjaInicijalizacija locks each unit, finds or creates its
 * header and inserts the items with a single SQL statement. That statement sums the year's
 * movements, picks a purchase price, converts from HRK to EUR when the two dates straddle the
 * change of currency, and derives the selling prices from the old balance. Jedinice and Postojeci
 * serve the choice made beforehand, and the year, dates, kind and filters come from the shared
 * parameters `u_`.
 */
#include "goods/nabava/GodisnjaInicijalizacija.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

namespace goods::nabava {

namespace {

// Brings an ID to one form, lower case and without braces, whichever form it came in. The lock
// name and the comma-joined ID list are plain text, so they depend on this.
QString bezZagrada(const QString& id) {
    return QUuid(id).toString(QUuid::WithoutBraces);
}

} // namespace

QString GodisnjaInicijalizacija::SqlParametara() {
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                          "DokumentID, CAST(NULL AS uuid) AS OdKlasifikatora, CAST(NULL AS uuid) AS "
                          "DoKlasifikatora");
}

QString GodisnjaInicijalizacija::SqlJedinica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ID ORDER BY Naziv");
}

// Offers only kinds of the class 'Prijemni list', whereas PredlozeniDokument finds its kind by the
// kind's own name and does not look at the class.
QString GodisnjaInicijalizacija::SqlDokumenata() {
    return QStringLiteral(
        "SELECT FakturiranjeDokumenti.ID, FakturiranjeDokumenti.Naziv FROM FakturiranjeDokumenti "
        "INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
        "FakturiranjeKlaseDokumenata.ID WHERE FakturiranjeKlaseDokumenata.Naziv = 'Prijemni list' "
        "ORDER BY FakturiranjeDokumenti.Naziv");
}

QString GodisnjaInicijalizacija::SqlKlasifikatoraPoOznaci() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka");
}

QString GodisnjaInicijalizacija::SqlKlasifikatoraPoNazivu() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv");
}

QVariant GodisnjaInicijalizacija::PredlozeniDokument(ado::TADOConnection& conn) {
    return framework::Skalar(
        conn, QStringLiteral(
                  "SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Temeljnica početnog stanja' LIMIT 1"));
}

// The unit must both be the entity's purchasing default and belong to that entity, so a default
// pointing to another entity's unit finds no row.
QVariant GodisnjaInicijalizacija::ZadanaJedinica(ado::TADOConnection& conn,
                                                 const QString& RadnaOrganizacijaID) {
    return framework::Skalar(
        conn,
        QStringLiteral("SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN "
                       "RadneOrganizacije ro ON ro.ID = pj.RadnaOrganizacijaID "
                       "WHERE ro.ID = :ro AND pj.ID = ro.NabavaDefaultPoslovnaJedinicaID"),
        {{"ro", RadnaOrganizacijaID}});
}

// The flags add up: each one set admits another group of units, and with none set the entity's
// units are not restricted at all. A unit marked both as main and as commission warehouse is found
// by either of those flags.
QStringList GodisnjaInicijalizacija::Jedinice(bool glavnoSkladiste, bool komisionaSkladista,
                                              bool neoznacena) const {
    QString sql =
        QStringLiteral("SELECT ID FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro");
    if (glavnoSkladiste || komisionaSkladista || neoznacena) {
        // The false term opens the bracket so that each group can begin with OR, whichever of them
        // comes first.
        sql += QStringLiteral(" AND ( 1 = 0 ");
        // Unmarked means neither main nor commission warehouse, with a null mark counting as not
        // set.
        if (neoznacena)
            sql += QStringLiteral("OR ((ISNULL(FakturiranjePoslovneJedinice.WebGlavnoSkladiste, 0) <> 1) AND "
                                  "(ISNULL(FakturiranjePoslovneJedinice.SkladisteKupciKomisija, 0) <> 1)) ");
        if (glavnoSkladiste)
            sql += QStringLiteral("OR FakturiranjePoslovneJedinice.WebGlavnoSkladiste = 1 ");
        if (komisionaSkladista)
            sql += QStringLiteral("OR FakturiranjePoslovneJedinice.SkladisteKupciKomisija = 1 ");
        sql += QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY Naziv");
    ado::TADOQuery q(nullptr, QStringLiteral("qJedinice"));
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ro").SetValue(u_.RadnaOrganizacijaID, ado::ftGuid);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("ID").AsString();
    return r;
}

// Sums up all the chosen units in one answer: a single document whose status holds its lines
// outweighs any number of open ones.
PostojeciDokument GodisnjaInicijalizacija::Postojeci(const QStringList& jedinice) const {
    if (jedinice.isEmpty())
        return PostojeciDokument::Nema;
    QStringList id;
    for (const QString& j : jedinice)
        id << bezZagrada(j);
    ado::TADOQuery q(nullptr, QStringLiteral("qPostojeci"));
    q.SetConnection(&conn_);
    // Grouping by kind and status leaves one row per distinct status, which is all the loop needs.
    // The IDs travel as one comma-separated text that the server splits into an array, so the
    // statement stays the same for any number of units.
    q.SQL.SetText(QStringLiteral("SELECT d.Naziv, trim(ISNULL(s.Oznaka, '')) AS Oznaka FROM "
                                 "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti "
                                 "d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN StatusiKnjizenja s ON s.ID "
                                 "= z.StatusKnjizenjaID WHERE z.Datum "
                                 "= :datum AND z.DokumentFakturiranjaID = :dok AND z.PoslovnaJedinicaID = "
                                 "ANY (string_to_array(:jedinice, "
                                 "',')::uuid[]) GROUP BY d.Naziv, s.Oznaka"));
    // The date is compared for equality at midnight, which is how NovoZaglavlje stores it.
    q.Parameters.ParamByName("datum").SetValue(QDateTime(u_.Datum, QTime(0, 0)));
    q.Parameters.ParamByName("dok").SetValue(u_.DokumentID, ado::ftGuid);
    q.Parameters.ParamByName("jedinice").SetValue(id.join(QLatin1Char(',')));
    q.Open();
    if (q.IsEmpty())
        return PostojeciDokument::Nema;
    // A document whose status holds its lines (closed, posted, processed ...) takes no more.
    for (q.First(); !q.Eof(); q.Next())
        if (framework::StatusiKnjizenja::Drzi(q.FieldByName("Oznaka").AsString()))
            return PostojeciDokument::Zakljucen;
    return PostojeciDokument::Otvoren;
}

// Returns how many inserted items have a purchase price of 0, summed over the units, not how many
// items were inserted. All units share the transaction, so an exception in the last one also
// undoes those before it.
int GodisnjaInicijalizacija::Pokreni(const QStringList& jedinice, bool odobriInicNovihStavki,
                                     const std::function<void(const QString&)>& tekst) {
    const auto javi = [&](const char* t) {
        if (tekst)
            tekst(QString::fromUtf8(t));
    };
    int bezCijene = 0;
    framework::UTransakciji(conn_, [&] {
        javi("Ažuriranje datuma primki...");
        // Has to run before the units, because the price search below filters and sorts the price
        // list by DatumPrimke.
        funkcije::AzurirajDatumPrimkeUCjeniku(conn_);
        for (const QString& pj : jedinice) {
            javi("Obrada podataka ...");
            int n = 0;
            // The number of inserted items it returns is not used here; a skipped unit leaves n at
            // 0 and so adds nothing to the total.
            NabavaGodisnjaInicijalizacija(pj, odobriInicNovihStavki, n);
            bezCijene += n;
        }
    });
    return bezCijene;
}

// The lock name holds only the unit, not the date or the kind, so two runs over one unit wait for
// each other even when they make different documents.
void GodisnjaInicijalizacija::ZakljucajPocetnoStanje(ado::TADOConnection& conn,
                                                     const QString& PoslovnaJedinicaID) {
    framework::Zakljucaj(conn, QStringLiteral("PocetnoStanjeSkladista:") + bezZagrada(PoslovnaJedinicaID));
}

// Writes a header without items and returns its ID. It opens no transaction itself; within a run
// it works inside the one Pokreni started, so number and header are undone together with the
// items.
QString GodisnjaInicijalizacija::NovoZaglavlje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                               const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                               const QDate& Datum, const QVariant& PartnerID,
                                               const QVariant& Partner) {
    const QString pj = bezZagrada(PoslovnaJedinicaID);
    const documents::KljucBroja k{DokumentID, RadnaOrganizacijaID, pj, Datum};
    // The number is drawn for this kind, entity, unit and date together, so a change to any of
    // them in the header below must also be made in the key.
    const int broj = documents::PravilaZaglavljaProdaje(conn).IduciBrojZakljucano(k);
    ado::TADOQuery z(nullptr, QStringLiteral("qZaglavlje"));
    z.SetConnection(&conn);
    // No row has a null ID, so this opens an empty result that has the table's columns, ready for
    // Insert.
    z.SQL.SetText(QStringLiteral("SELECT * FROM FakturiranjeZaglavlja WHERE ID IS NULL"));
    z.Open();
    z.Insert();
    // The ID is made here and not by the database, so it can be returned without reading the row
    // back.
    const QString zaglavlje = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    z.FieldByName("ID").SetAsString(zaglavlje);
    z.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    z.FieldByName("PoslovnaJedinicaID").SetAsString(pj);
    z.FieldByName("DokumentFakturiranjaID").SetAsString(DokumentID);
    z.FieldByName("Datum").SetAsDateTime(QDateTime(Datum, QTime(0, 0)));
    z.FieldByName("Broj").SetAsInteger(broj);
    // A unit without a partner leaves both columns untouched, so the ID and the name are either
    // written together or not at all.
    if (!PartnerID.isNull()) {
        z.FieldByName("PoslovniPartnerID").SetValue(PartnerID);
        z.FieldByName("PoslovniPartner").SetValue(Partner);
    }
    fiskal::SpremiSFiskalnimBrojem(conn, RadnaOrganizacijaID, &z, false);
    return zaglavlje;
}

// Returns the number of items inserted and sets `zapisnik_Broj` to how many of them have a
// purchase price of 0. An unknown unit, a document that holds its lines and an open document
// without leave to add all give 0 for both, and nothing is written. It relies on a transaction
// started by the caller, which keeps the lock until the end.
int GodisnjaInicijalizacija::NabavaGodisnjaInicijalizacija(const QString& InicPoslovnaJedinicaID,
                                                           bool odobriInicNovihStavki, int& zapisnik_Broj) {
    zapisnik_Broj = 0;
    const QString pj = bezZagrada(InicPoslovnaJedinicaID);
    // Held to the end of the run's transaction, so that the unit's existing document is read after
    // another workstation's run over the unit has ended.
    ZakljucajPocetnoStanje(conn_, pj);
    ado::TADOQuery jed(nullptr, QStringLiteral("qJedinica"));
    jed.SetConnection(&conn_);
    // CijenaJedinica is the unit whose prices are used. A commission warehouse takes those of the
    // entity's main warehouse, the first by name if there are several, and its own if there is
    // none; any other unit uses its own.
    jed.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju, ISNULL(PoNabavnojCijeni, 0) AS "
        "PoNabavnojCijeni, "
        "PoslovniPartnerID, (SELECT Naziv1 FROM PoslovniPartneri p WHERE p.ID = j.PoslovniPartnerID) AS "
        "Partner, "
        "CASE WHEN ISNULL(SkladisteKupciKomisija, 0) = 1 THEN COALESCE((SELECT g.ID FROM "
        "FakturiranjePoslovneJedinice "
        "g WHERE g.RadnaOrganizacijaID = j.RadnaOrganizacijaID AND g.WebGlavnoSkladiste = 1 ORDER BY g.Naziv "
        "LIMIT "
        "1), j.ID) ELSE j.ID END AS CijenaJedinica FROM FakturiranjePoslovneJedinice j WHERE j.ID = :pj"));
    jed.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
    jed.Open();
    if (jed.IsEmpty())
        return 0;
    const bool pnpJedinica = jed.FieldByName("PorezNaPotrosnju").AsInteger() == 1;
    // Affects only goods marked as Repromaterijal; the other goods of such a unit still get
    // selling prices.
    const bool poNabavnoj = jed.FieldByName("PoNabavnojCijeni").AsInteger() == 1;

    // The existing opening document of the unit: one whose status holds its lines (closed,
    // posted ...), or an open one without the user's leave to add to it, skips the unit.
    ado::TADOQuery post(nullptr, QStringLiteral("qPostojeci"));
    post.SetConnection(&conn_);
    // If the unit has several such documents, the one with the lowest number decides and is the
    // one added to.
    post.SQL.SetText(
        QStringLiteral("SELECT z.ID, trim(ISNULL(s.Oznaka, '')) AS Oznaka FROM FakturiranjeZaglavlja z LEFT "
                       "JOIN StatusiKnjizenja s ON "
                       "s.ID = z.StatusKnjizenjaID WHERE z.PoslovnaJedinicaID = :pj AND z.Datum = :datum AND "
                       "z.DokumentFakturiranjaID = :dok ORDER BY z.Broj LIMIT 1"));
    post.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
    post.Parameters.ParamByName("datum").SetValue(QDateTime(u_.Datum, QTime(0, 0)));
    post.Parameters.ParamByName("dok").SetValue(u_.DokumentID, ado::ftGuid);
    post.Open();
    QString zaglavlje;
    if (!post.IsEmpty()) {
        if (framework::StatusiKnjizenja::Drzi(post.FieldByName("Oznaka").AsString()) ||
            !odobriInicNovihStavki)
            return 0;
        // An open document is continued: its header is kept, and the insert below skips goods it
        // already contains.
        zaglavlje = post.FieldByName("ID").AsString();
    }

    const QDateTime doDatuma(u_.DoDatuma, QTime(0, 0));
    const QDateTime datum(u_.Datum, QTime(0, 0));
    // The currency in force on the closing date also selects the price lists searched below.
    const QString valuta = funkcije::IDDomaceValute(conn_, doDatuma);
    const QString oznakaDo = funkcije::TroslovnaOznakaValute(conn_, valuta);
    const QString oznakaNa = funkcije::TroslovnaOznakaValute(conn_, funkcije::IDDomaceValute(conn_, datum));
    // Conversion applies only to this one pair. With a closing date of 31.12.2022 and an opening
    // date of 1.1.2023 amounts are converted; a later year with EUR on both sides passes them
    // through unchanged.
    const bool prijelaz = oznakaDo == QLatin1String("HRK") && oznakaNa == QLatin1String("EUR");
    const double tecaj = prijelaz ? funkcije::TecajValuteIskaza(conn_, true, doDatuma) : 0;
    const QString op = prijelaz ? funkcije::OperatorPretvaranjaIskaza(conn_, true, doDatuma) : QString();
    // The conversion into the display currency, multiplied or divided by the rate as its operator
    // says; without a rate, or with an operator that says neither, it gives 0, as the conversion of
    // one amount does.
    const bool pretvara = prijelaz && tecaj != 0 && (op == QLatin1String("/") || op == QLatin1String("*"));
    // Wraps an SQL expression, not a number. With the operator "/" the text a.Cijena becomes
    // ((a.Cijena) / CAST(:tecaj AS numeric)), so at a rate of 7.5 a price of 75 becomes 10. The
    // inner brackets keep a product or quotient whole.
    const auto conv = [&](const QString& x) {
        if (!prijelaz)
            return x;
        if (!pretvara)
            return QStringLiteral("0");
        return QStringLiteral("((%1) %2 CAST(:tecaj AS numeric))").arg(x, op);
    };
    const auto r4 = [](const QString& x) { return QStringLiteral("round(%1, 4)").arg(x); };

    // A new header is made only when no open one was found, and it must exist before the statement
    // below, which writes its ID into each item.
    if (zaglavlje.isEmpty()) {
        zaglavlje =
            NovoZaglavlje(conn_, u_.RadnaOrganizacijaID, pj, u_.DokumentID, u_.Datum,
                          jed.FieldByName("PoslovniPartnerID").Value(), jed.FieldByName("Partner").Value());
    }

    // The range applies only when both ends are given; one end alone is ignored. Both ends are
    // included and compared as text, and goods without a classifier drop out once the range is on.
    const bool klasifikatori = !u_.OdKlasifikatora.isEmpty() && !u_.DoKlasifikatora.isEmpty();
    // Names a column of the subquery `a`, so the fee is taken as stored in the new year's currency
    // and is not converted.
    const QString tablicaNaknade = oznakaNa != QLatin1String("HRK") && !oznakaNa.isEmpty()
                                       ? QStringLiteral("NaknadaEUR")
                                       : QStringLiteral("Naknada");
    // `st` sums each item of goods, services excluded: 30 in and 12 out leave a Stanje of 18.
    // Saldo is the selling value with VAT less the outgoing value after the header's discounts,
    // applied in turn, so 100 less 10% and 5% counts as 85.50. `a` drops zero stock but keeps
    // negative, and takes the first non-zero purchase price: the price list entry with the latest
    // receipt, then any entry of the valid list, then the latest incoming item from the same side
    // of 1.1.2023 as the closing currency, else 0.
    QString sql =
        QStringLiteral(
            "WITH st AS (SELECT s.RobaID, r.Naziv, ISNULL(r.Repromaterijal, 0) AS Repromaterijal, "
            "sum(CASE WHEN ISNULL(d.Ulazni, 0) = 1 THEN ISNULL(s.UlaznaKolicina, 0) ELSE 0 END) - sum(CASE "
            "WHEN "
            "ISNULL(d.Izlazni, 0) = 1 THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) AS Stanje, "
            "sum(CASE WHEN ISNULL(d.Dugovni, 0) = 1 THEN round(ISNULL(s.ProdajniIznosSPDVom, 0), 2) ELSE 0 "
            "END) - "
            "sum(CASE WHEN ISNULL(d.Potrazni, 0) = 1 THEN round(ISNULL(s.IzlazniIznos, 0) * (1 - "
            "CAST(ISNULL(z.Popust1, "
            "0) AS numeric) / 100) * (1 - CAST(ISNULL(z.Popust2, 0) AS numeric) / 100) * (1 - "
            "CAST(ISNULL(z.Provizija, "
            "0) AS numeric) / 100), 2) ELSE 0 END) AS Saldo "
            "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "FakturiranjeDokumenti d "
            "ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN "
            "FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID WHERE z.PoslovnaJedinicaID = :pj AND "
            "z.Godina = "
            ":godina AND z.Datum < :doSljedeci AND ISNULL(r.Usluga, 0) = 0 %1 GROUP BY s.RobaID, r.Naziv, "
            "r.Repromaterijal), "
            "a AS (SELECT st.*, rr.PorezNaDodanuVrijednostID, rr.PorezNaPotrosnjuID, "
            "CAST(ISNULL((SELECT t.Stopa FROM PoreziNaDodanuVrijednostStavke t WHERE t.ZaglavljeID = "
            "rr.PorezNaDodanuVrijednostID AND t.OdDatuma < :krajSljedeci ORDER BY t.OdDatuma DESC LIMIT 1), "
            "0) AS numeric) "
            "AS PDVPosto, "
            "CAST((SELECT t.Stopa FROM PoreziNaPotrosnjuStavke t WHERE t.ZaglavljeID = rr.PorezNaPotrosnjuID "
            "AND "
            "t.OdDatuma < :krajSljedeci ORDER BY t.OdDatuma DESC LIMIT 1) AS numeric) AS PNPPosto, "
            "ISNULL(rr.AmbalazaIznosPovratneNaknade, 0) AS Naknada, "
            "ISNULL(rr.AmbalazaIznosPovratneNaknadeEUR, 0) AS "
            "NaknadaEUR, "
            "COALESCE((SELECT cs.NabavnaCijena FROM FakturiranjeProdajniCjenikStavke cs JOIN "
            "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID JOIN FakturiranjeStavke ps ON "
            "ps.ID = "
            "cs.PrimkaID JOIN FakturiranjeZaglavlja pz ON pz.ID = ps.ZaglavljeID JOIN FakturiranjeDokumenti "
            "pd ON pd.ID = "
            "pz.DokumentFakturiranjaID WHERE cs.RobaID = st.RobaID AND ISNULL(cs.NabavnaCijena, 0) <> 0 AND "
            "cz.PoslovnaJedinicaID = :cpj AND cz.Vazeci = 1 AND cz.ValutaID = :valuta AND cs.DatumPrimke < "
            ":datumSljedeci "
            "AND ISNULL(pd.Ulazni, 0) = 1 %2 ORDER BY cs.DatumPrimke DESC, cs.RedniBroj DESC LIMIT 1), "
            "(SELECT cs.NabavnaCijena FROM FakturiranjeProdajniCjenikStavke cs JOIN "
            "FakturiranjeProdajniCjenikZaglavlja "
            "cz ON cz.ID = cs.ZaglavljeID WHERE cs.RobaID = st.RobaID AND ISNULL(cs.NabavnaCijena, 0) <> 0 "
            "AND "
            "cz.PoslovnaJedinicaID = :cpj AND cz.Vazeci = 1 AND cz.ValutaID = :valuta ORDER BY cs.RedniBroj "
            "DESC LIMIT 1), "
            "(SELECT s2.UlaznaNabavnaCijena FROM FakturiranjeStavke s2 JOIN FakturiranjeZaglavlja z2 ON "
            "z2.ID = "
            "s2.ZaglavljeID JOIN FakturiranjeDokumenti d2 ON d2.ID = z2.DokumentFakturiranjaID WHERE "
            "s2.RobaID = st.RobaID "
            "AND ISNULL(s2.UlaznaNabavnaCijena, 0) <> 0 AND z2.PoslovnaJedinicaID = :cpj AND z2.Datum < "
            ":krajSljedeci AND "
            "ISNULL(d2.Ulazni, 0) = 1 AND z2.Datum %3 '2023-01-01' ORDER BY z2.Datum DESC, z2.Broj DESC, "
            "s2.RedniBroj DESC "
            "LIMIT 1), 0) AS Cijena "
            "FROM st JOIN FakturiranjeRoba rr ON rr.ID = st.RobaID WHERE ISNULL(Stanje, 0) <> 0), ")
            .arg(klasifikatori ? QStringLiteral("AND k.Oznaka >= :odk AND k.Oznaka <= :dok") : QString(),
                 u_.IskljuciInternePrijemneListove
                     ? QStringLiteral("AND ISNULL(pd.InterniPrijemniList, 0) = 0")
                     : QString(),
                 oznakaDo == QLatin1String("EUR") ? QStringLiteral(">=") : QStringLiteral("<"));
    // The purchase side, the fee and the rates.
    sql += QStringLiteral(
               "b AS (SELECT a.*, %1 AS UNC, %2 AS UNCI, a.%3 AS F, 1 + a.PDVPosto / 100 AS V, "
               "ISNULL(a.PNPPosto, 0) / 100 AS C, (%4 AND a.Repromaterijal = 1) AS PoNabavnoj FROM a), ")
               .arg(prijelaz ? r4(conv(QStringLiteral("a.Cijena"))) : QStringLiteral("a.Cijena"),
                    r4(conv(QStringLiteral("a.Stanje * a.Cijena"))), tablicaNaknade,
                    poNabavnoj ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // The selling side: from the old year's selling balance.
    sql += QStringLiteral("c AS (SELECT b.*, %1 AS PCS, %2 AS PIS FROM b), ")
               .arg(r4(conv(QStringLiteral("b.Saldo / b.Stanje"))),
                    prijelaz ? r4(conv(QStringLiteral("b.Saldo"))) : QStringLiteral("b.Saldo"));
    // PCS is the old balance per piece, where Stanje cannot be 0 because `a` left such goods out.
    // Both taxes are charged on the same base, so the price is divided by their sum: 12.80 with
    // 25% VAT and 3% consumption tax gives 12.80 / 1.28 = 10. In a unit without consumption tax
    // only VAT is taken out, so 12.50 / 1.25 = 10.
    sql += QStringLiteral("e AS (SELECT c.*, %1 AS PCB FROM c), ")
               .arg(pnpJedinica ? QStringLiteral("round(c.PCS / (c.V + c.C), 4)")
                                : QStringLiteral("round(c.PCS / c.V, 4)"));
    // The margin in percent over the purchase price: 12 against 10 gives 20. The division by UNC
    // is reached only through the CASE in `ins`, which gives 0 when UNC is 0.
    const QString ruc = prijelaz ? QStringLiteral("round((e.PCB / e.UNC - 1) * 100, 4)")
                                 : QStringLiteral("(e.PCB / e.UNC - 1) * 100");
    // Decides the selling columns of goods kept at purchase price. Left empty in the currency
    // change, it makes them repeat the purchase amounts, with VAT added where the column includes
    // it; otherwise they are written as 0.
    const QString nula = prijelaz ? QString() : QStringLiteral("0");
    // Inserts and counts in one statement. Numbering continues after :rb in order of name, so with
    // 12 items present the next are 13, 14 and so on. Goods already in the document are skipped,
    // which lets a run be repeated on an open document without duplicates. The counts come from
    // RETURNING because the final SELECT would not see the new rows in the table itself. Redova
    // counts the goods with stock, Upisano those actually inserted.
    sql +=
        QStringLiteral(
            "ins AS (INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
            "UlaznaKolicina, "
            "UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, UlaznaCijena, UlazniIznos, "
            "PovratnaNaknadaCijena, "
            "PovratnaNaknadaIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
            "UlazniRabatPosto, "
            "UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, "
            "UlaznaCijenaSPDVom, "
            "UlazniIznosSPDVom, RUCPosto, RUCCijena, RUCIznos, ProdajnaCijenaBezPDVa, ProdajniIznosBezPDVa, "
            "ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto) "
            "SELECT gen_random_uuid(), :z, :rb + row_number() OVER (ORDER BY e.Naziv, e.RobaID), e.RobaID, "
            "e.Naziv, "
            "e.Stanje, e.UNC, e.UNCI, e.UNC, e.UNCI, CASE WHEN e.F > 0 THEN e.F END, CASE WHEN e.F > 0 THEN "
            "round(e.Stanje * e.F, 4) END, e.PorezNaDodanuVrijednostID, e.PDVPosto, 0, 0, 0, e.UNC, e.UNCI, "
            "round(e.UNC * e.V, 4), round(e.UNCI * e.V, 4), "
            "CASE WHEN e.PoNabavnoj OR e.UNC = 0 THEN 0 ELSE %1 END, "
            "CASE WHEN e.PoNabavnoj THEN 0 ELSE e.PCB - e.UNC END, "
            "CASE WHEN e.PoNabavnoj THEN 0 ELSE round(e.Stanje * e.PCB, 4) - e.UNCI END, "
            "CASE WHEN e.PoNabavnoj THEN %2 ELSE e.PCB END, "
            "CASE WHEN e.PoNabavnoj THEN %3 ELSE round(e.Stanje * e.PCB, 4) END, "
            "CASE WHEN e.PoNabavnoj THEN %4 ELSE e.PCS END, "
            "CASE WHEN e.PoNabavnoj THEN %5 ELSE e.PIS END, "
            "CASE WHEN NOT e.PoNabavnoj AND %6 THEN e.PorezNaPotrosnjuID END, "
            "CASE WHEN NOT e.PoNabavnoj AND %6 THEN e.PNPPosto END "
            "FROM e WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeStavke x WHERE x.ZaglavljeID = :z AND "
            "x.RobaID = "
            "e.RobaID) RETURNING UlaznaNabavnaCijena) "
            "SELECT (SELECT count(*) FROM a) AS Redova, count(*) AS Upisano, count(*) FILTER (WHERE "
            "UlaznaNabavnaCijena = 0) AS BezCijene FROM ins")
            .arg(ruc, nula.isEmpty() ? QStringLiteral("e.UNC") : nula,
                 nula.isEmpty() ? QStringLiteral("e.UNCI") : nula,
                 nula.isEmpty() ? QStringLiteral("round(e.UNC * e.V, 4)") : nula,
                 nula.isEmpty() ? QStringLiteral("round(e.UNCI * e.V, 4)") : nula,
                 pnpJedinica ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));

    // 0 for a new header, so its items start at 1.
    const int rb =
        framework::Skalar(conn_,
                          "SELECT ISNULL(max(RedniBroj), 0) FROM FakturiranjeStavke WHERE ZaglavljeID = :z",
                          {{"z", bezZagrada(zaglavlje)}})
            .toInt();
    ado::TADOQuery q(nullptr, QStringLiteral("qStanje"));
    q.SetConnection(&conn_);
    // The whole unit is calculated and inserted by this one statement, so its running time grows
    // with the number of the year's items.
    q.CommandTimeout = 600;
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
    // Stock is summed for :pj but prices are searched for under :cpj; the two differ for a
    // commission warehouse that has a main warehouse.
    q.Parameters.ParamByName("cpj").SetValue(bezZagrada(jed.FieldByName("CijenaJedinica").AsString()),
                                             ado::ftGuid);
    // Works together with the date limit, so a closing date beyond this year still brings in no
    // movements of the next one.
    q.Parameters.ParamByName("godina").SetValue(u_.IzGodine);
    // The limit is the start of the next day and is itself excluded: for 31.12.2022 it is 1.1.2023
    // at 00:00, so documents carrying a time on the last day still count.
    q.Parameters.ParamByName("doSljedeci").SetValue(QDateTime(u_.DoDatuma.addDays(1), QTime(0, 0)));
    // Tax rates and the last price source look to the end of the year, even when the closing date
    // is earlier.
    q.Parameters.ParamByName("krajSljedeci").SetValue(QDateTime(QDate(u_.IzGodine + 1, 1, 1), QTime(0, 0)));
    // Receipts dated on the opening day itself still count for the price list entry.
    q.Parameters.ParamByName("datumSljedeci").SetValue(QDateTime(u_.Datum.addDays(1), QTime(0, 0)));
    // Without a currency the parameter is null and equals no price list's currency, so only the
    // prices of incoming items remain to choose from.
    q.Parameters.ParamByName("valuta").SetValue(valuta.isEmpty() ? QVariant() : QVariant(bezZagrada(valuta)),
                                                ado::ftGuid);
    q.Parameters.ParamByName("z").SetValue(bezZagrada(zaglavlje), ado::ftGuid);
    q.Parameters.ParamByName("rb").SetValue(rb);
    // These two placeholders are in the text only when the range is on. Here :dok is the upper
    // classifier, while in the query for the existing document it was the kind.
    if (klasifikatori) {
        q.Parameters.ParamByName("odk").SetValue(u_.OdKlasifikatora);
        q.Parameters.ParamByName("dok").SetValue(u_.DoKlasifikatora);
    }
    // conv writes :tecaj into the text under this same condition, so the two must change together.
    // The rate goes as decimal text, 7.5 as "7.5", and the server casts it to numeric.
    if (pretvara)
        q.Parameters.ParamByName("tecaj").SetValue(QString::number(tecaj, 'g', 15));
    q.Open();
    // Read without a check for an empty result, because the closing SELECT only counts and so
    // gives one row even when nothing was inserted.
    zapisnik_Broj = q.FieldByName("BezCijene").AsInteger();
    // Depends on goods with stock, not on inserted items, so a repeated run that adds nothing is
    // still recorded.
    if (q.FieldByName("Redova").AsInteger() > 0)
        framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Godišnja inicijalizacija"),
                                  QStringLiteral("Inicijalizacija obavljena"), {});
    return q.FieldByName("Upisano").AsInteger();
}

} // namespace goods::nabava
