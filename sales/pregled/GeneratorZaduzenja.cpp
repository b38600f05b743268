/*
 * Makes a charge document from an invoicing document or a till receipt and carries its selling
 * prices into the unit's price lists. The kind of source picks the table names and the columns
 * filled into shared SQL templates, so both kinds run through the same statements except for the
 * header. The main run goes through one transaction: number, header, purchase prices, items, link,
 * source status, and then the price lists line by line. For each new line one step chooses which
 * lists take the price, and a second step compares it with the list's current price and appends a
 * row. Questions and notices reach the user through callbacks passed down to both steps, while the
 * lookups that prepare the proposal and the "already made" message stand apart.
 */
#include "sales/pregled/GeneratorZaduzenja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace sales::pregled {

namespace {

// Runs a statement with one :id parameter and turns its first row into a message. The statement
// must deliver Dokument, Broj, PoslovnaJedinica and Datum. An empty result means either that no
// document was made or that the first row's kind is exempt from the check.
QString porukaPrvogReda(ado::TADOConnection& conn, const QString& sql, const QString& izvorID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qGeneriran"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(izvorID));
    q.Open();
    if (q.IsEmpty())
        return {};
    // NeKontroliraj is looked up with FindField first, so a statement that does not select it
    // still gives its message.
    if (q.FindField(QStringLiteral("NeKontroliraj")) &&
        q.FieldByName(QStringLiteral("NeKontroliraj")).AsInteger() == 1)
        return {};
    // The four texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a document or unit name would be taken for a place and filled with the
    // next value.
    return QStringLiteral("Za taj dokument napravljen je %1 br. %2 u posl. jed. %3 s datumom %4.")
        .arg(q.FieldByName(QStringLiteral("Dokument")).AsString(),
             q.FieldByName(QStringLiteral("Broj")).AsString(),
             q.FieldByName(QStringLiteral("PoslovnaJedinica")).AsString(),
             documents::TekstDatuma(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()));
}

// %1 is the link table and %2 its column with the source's ID; RacunID points to the made
// document. Several made documents are reduced to the earliest by date, then number. Unit and kind
// are LEFT JOINs, so a document lacking either still counts as made. PorukaVecGeneriran swaps the
// COALESCE expression by its exact text, so a change to its spelling here must be made there too,
// or the replacement silently does nothing.
const QString kNapravljeni = QStringLiteral(
    "SELECT z.Broj, z.Datum, pj.Naziv AS PoslovnaJedinica, d.Naziv AS Dokument, "
    "COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) AS NeKontroliraj FROM %1 v JOIN FakturiranjeZaglavlja z "
    "ON z.ID = "
    "v.RacunID LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN "
    "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE v.%2 = CAST(:id AS uuid) ORDER BY "
    "z.Datum, "
    "z.Broj LIMIT 1");

QString idStatusa(ado::TADOConnection& conn, const char* oznaka) {
    return framework::StatusiKnjizenja(conn).IDStatusa(QString::fromLatin1(oznaka));
}

// The one place where the two kinds of source are told apart: whatever is not RacunBlagajne is
// handled as a document of the Fakturiranje tables.
bool izRacuna(IzvorZaduzenja izvor) {
    return izvor == IzvorZaduzenja::RacunBlagajne;
}

// Both link tables are used with the same columns, NaTemeljuID for the source and RacunID for the
// made document, so only the table name has to vary.
QString tablicaVeza(IzvorZaduzenja izvor) {
    return izRacuna(izvor) ? QStringLiteral("POSBlagajnaZaduzenjaVeze") : QStringLiteral("FakturiranjeVeze");
}

// The source's items in a statement: its table, and what a till receipt's items do not have
// (lot, grain quantity, margin) as NULL.
QString stavkeIzvora(QString sql, IzvorZaduzenja izvor) {
    // The templates must use the alias s for the source's items, or i where {zitoi} stands. The
    // NULLs are cast so that the expressions around them keep a type: COALESCE({zito}, 0) becomes
    // 0 for a till receipt, and therefore none of its items is treated as grain.
    const bool r = izRacuna(izvor);
    return sql
        .replace(QStringLiteral("{stavke}"),
                 r ? QStringLiteral("POSBlagajnaStavke") : QStringLiteral("FakturiranjeStavke"))
        .replace(QStringLiteral("{lot}"),
                 r ? QStringLiteral("CAST(NULL AS citext)") : QStringLiteral("s.LOTBroj"))
        .replace(QStringLiteral("{zito}"),
                 r ? QStringLiteral("CAST(NULL AS numeric)") : QStringLiteral("s.IzlaznaKolicinaZita"))
        .replace(QStringLiteral("{zitoi}"),
                 r ? QStringLiteral("CAST(NULL AS numeric)") : QStringLiteral("i.IzlaznaKolicinaZita"))
        .replace(QStringLiteral("{ruc}"),
                 r ? QStringLiteral("CAST(NULL AS numeric)") : QStringLiteral("s.RUCPosto"));
}

// The charge header of a till receipt: the dialog's values over the receipt's entity, contact,
// cost centre, clerk, description and note; the receipt as its internal transfer.
QString zaglavljeIzRacuna(ado::TADOConnection& conn, const PodaciZaduzenja& p, int broj,
                          const QString& ulazniDokumentID) {
    // INSERT ... SELECT reads the receipt and writes the header in one statement. The receipt's
    // number, cast to text, and its date become the incoming document's number and date, while
    // Broj and Datum of the new header come from the caller. The two flags blank the description
    // or the note instead of copying them.
    const QString id =
        documents::Skalar(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovniPartnerKontaktID, "
                "MjestoTroskaID, "
                "FakturiraID, Opis, Napomena, UlazniDokumentID, UlazniDokumentBroj, UlazniDokumentDatum, "
                "Broj, "
                "Datum, PoslovnaJedinicaID, DokumentFakturiranjaID, PoslovniPartnerID, PoslovniPartner, "
                "StatusKnjizenjaID) SELECT z.RadnaOrganizacijaID, z.PoslovniPartnerKontaktID, "
                "z.MjestoTroskaID, "
                "z.FakturiraID, CASE WHEN CAST(:bezOpisa AS boolean) THEN NULL ELSE z.Opis END, CASE WHEN "
                "CAST(:bezNapomene AS boolean) THEN NULL "
                "ELSE z.Napomena END, CAST(:ulazni AS uuid), CAST(z.Broj AS text), z.Datum, :broj, "
                "CAST(:datum AS timestamp), CAST(:pj AS uuid), CAST(:dok AS uuid), CAST(:partner AS uuid), "
                "CAST(:nazivPartnera AS text), CAST(:status AS uuid) FROM POSBlagajnaZaglavlja z WHERE z.ID "
                "= "
                "CAST(:izvor AS uuid) RETURNING ID"),
            {{QStringLiteral("bezOpisa"), p.neInicijalizirajOpis},
             {QStringLiteral("bezNapomene"), p.neInicijalizirajNapomenu},
             {QStringLiteral("ulazni"), documents::GuidParametar(ulazniDokumentID)},
             {QStringLiteral("broj"), broj},
             {QStringLiteral("datum"), QDateTime(p.datum, QTime(0, 0))},
             {QStringLiteral("pj"), documents::GuidParametar(p.poslovnaJedinicaID)},
             {QStringLiteral("dok"), documents::GuidParametar(p.dokumentID)},
             {QStringLiteral("partner"), documents::GuidParametar(p.poslovniPartnerID)},
             {QStringLiteral("nazivPartnera"), p.poslovniPartner},
             {QStringLiteral("status"), documents::GuidParametar(idStatusa(conn, "A"))},
             {QStringLiteral("izvor"), documents::GuidParametar(p.izvorID)}})
            .toString();
    // When the receipt is gone the SELECT gives no row, nothing is inserted and RETURNING delivers
    // no ID. The exception ends the caller's transaction body before any item is written for a
    // header that does not exist.
    if (id.isEmpty())
        throw std::runtime_error("The source document no longer exists");
    return id;
}

} // namespace

QString TablicaIzvora(IzvorZaduzenja izvor) {
    return izRacuna(izvor) ? QStringLiteral("POSBlagajnaZaglavlja") : QStringLiteral("FakturiranjeZaglavlja");
}

// Looks for documents already made from the source; empty means none has to be reported. A charge
// run asks one link table, and the made document's kind can silence the message. A sales run can
// drop that first lookup because of the source's kind, but it still asks
// FakturiranjeRacuniOtpremnice. So a source whose kind has the flag at 1 is silent about an
// ordinary link, yet still reports an invoice made from the delivery note.
QString PorukaVecGeneriran(ado::TADOConnection& conn, const QString& izvorID, bool prodaja,
                           IzvorZaduzenja izvor) {
    QString poruka;
    bool kontrolira = true;
    if (prodaja)
        kontrolira =
            documents::Skalar(conn,
                              QStringLiteral("SELECT COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) FROM "
                                             "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                                             "z.DokumentFakturiranjaID WHERE z.ID = CAST(:id AS uuid)"),
                              {{QStringLiteral("id"), documents::GuidParametar(izvorID)}})
                .toInt() != 1;
    if (kontrolira) {
        // The charge generator asks the made document's kind, the sales generator the source's.
        QString sql = kNapravljeni.arg(tablicaVeza(izvor), QStringLiteral("NaTemeljuID"));
        // For sales the source's kind has already decided above, so the column is fixed to 0.
        // Otherwise porukaPrvogReda would also apply the made document's flag and could suppress
        // the message a second way.
        if (prodaja)
            sql.replace(QStringLiteral("COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) AS NeKontroliraj"),
                        QStringLiteral("0 AS NeKontroliraj"));
        poruka = porukaPrvogReda(conn, sql, izvorID);
        // The line break is added only to a found message, so an empty result stays empty and can
        // still be tested as "nothing made".
        if (prodaja && !poruka.isEmpty())
            poruka += QStringLiteral("\r\n");
    }
    if (prodaja) {
        // The same template serves the delivery note links, where the source's ID is in
        // OtpremnicaID. A hit here replaces the message of the first lookup, so at most one
        // document is named.
        QString sql =
            kNapravljeni.arg(QStringLiteral("FakturiranjeRacuniOtpremnice"), QStringLiteral("OtpremnicaID"));
        sql.replace(QStringLiteral("COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) AS NeKontroliraj"),
                    QStringLiteral("0 AS NeKontroliraj"));
        const QString otpremnica = porukaPrvogReda(conn, sql, izvorID);
        if (!otpremnica.isEmpty())
            poruka = otpremnica;
    }
    return poruka;
}

QString JedinicaPartnera(ado::TADOConnection& conn, const QString& partnerID,
                         const QString& zadanaJedinicaID) {
    // The partner's own unit wins, and the caller's default is used only when the partner has
    // none.
    const QString j = documents::ID(
        documents::Skalar(conn,
                          QStringLiteral("SELECT GenUlazaPoslovnaJedinicaID FROM PoslovniPartneri WHERE ID = "
                                         "CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), documents::GuidParametar(partnerID)}}));
    return j.isEmpty() ? zadanaJedinicaID : j;
}

// Proposes unit and partner for the dialog. The unit is the contact's, else the partner's, else
// the default: with contact unit A, partner unit B and default C the result is A, without the
// contact's it is B, and with neither it is C. The joins are LEFT JOINs so that a source without
// partner or contact still gives a proposal.
PrijedlogZaduzenja PredloziZaduzenje(ado::TADOConnection& conn, const QString& izvorID,
                                     const QString& zadanaJedinicaID, IzvorZaduzenja izvor) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT z.PoslovniPartnerID, p.GenUlazaPoslovnaJedinicaID, p.KnjizenjeIRANaKupcaID, "
                       "k.ZaduzenjePoslovnaJedinicaID FROM %1 z LEFT JOIN PoslovniPartneri p ON p.ID = "
                       "z.PoslovniPartnerID LEFT JOIN PoslovniPartneriKontakti k ON k.ID = "
                       "z.PoslovniPartnerKontaktID WHERE "
                       "z.ID = "
                       "CAST(:id AS uuid)")
            .arg(TablicaIzvora(izvor)));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(izvorID));
    q.Open();
    PrijedlogZaduzenja p;
    // A source that is not found still gets the default unit; the partner stays empty.
    if (q.IsEmpty()) {
        p.poslovnaJedinicaID = zadanaJedinicaID;
        return p;
    }
    const QString kontaktJedinica =
        documents::ID(q.FieldByName(QStringLiteral("ZaduzenjePoslovnaJedinicaID")).Value());
    p.poslovnaJedinicaID = documents::ID(q.FieldByName(QStringLiteral("GenUlazaPoslovnaJedinicaID")).Value());
    if (!kontaktJedinica.isEmpty())
        p.poslovnaJedinicaID = kontaktJedinica;
    if (p.poslovnaJedinicaID.isEmpty())
        p.poslovnaJedinicaID = zadanaJedinicaID;
    p.poslovniPartnerID = documents::ID(q.FieldByName(QStringLiteral("PoslovniPartnerID")).Value());
    // A partner may name another one for the posting, who then replaces the source's partner in
    // the proposal. The unit chosen above still comes from the source's own partner and contact,
    // not from this replacement.
    const QString ira = documents::ID(q.FieldByName(QStringLiteral("KnjizenjeIRANaKupcaID")).Value());
    if (!ira.isEmpty())
        p.poslovniPartnerID = ira;
    return p;
}

// The number is a proposal and nothing reserves it. GenerirajZaduzenje determines the number again
// inside its transaction, so the document may end up with another one.
int SljedeciBroj(ado::TADOConnection& conn, const QString& dokumentID, const QString& radnaOrganizacijaID,
                 const QString& poslovnaJedinicaID, const QDate& datum) {
    return documents::PravilaZaglavljaProdaje(conn).IduciBroj(
        {dokumentID, radnaOrganizacijaID, poslovnaJedinicaID, datum});
}

// Does the whole run inside one transaction body, with r filled by reference and returned after
// it. The order matters: the items, the link and the opened path need the new header's ID, the
// items need the purchase prices, and the price lists are fed from the items already written. The
// callbacks are called within the same body, so the user's answers come before the run is
// finished.
RezultatGeneratora GenerirajZaduzenje(ado::TADOConnection& conn, const PodaciZaduzenja& p,
                                      const Pitanje& pitaj, const Obavijest& obavijesti) {
    RezultatGeneratora r;
    framework::UTransakciji(conn, [&] {
        // The charge document is a generated one: this run writes its lines by its own rules,
        // which the database's hold on generated documents lets past for that document. A user
        // who may not add documents is told so before anything is written.
        if (!funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::GeneriranjeZaduzenja, {}))
            throw std::runtime_error("Nemate potrebna prava.");
        // The source's unit and date value the items.
        ado::TADOQuery izvor(nullptr, QStringLiteral("qIzvor"));
        izvor.SetConnection(&conn);
        izvor.SQL.SetText(
            QStringLiteral("SELECT PoslovnaJedinicaID, Datum FROM %1 WHERE ID = CAST(:id AS uuid)")
                .arg(TablicaIzvora(p.izvor)));
        izvor.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(p.izvorID));
        izvor.Open();
        if (izvor.IsEmpty())
            throw std::runtime_error("The source document no longer exists");
        const QString izvorPJ = izvor.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
        const QDateTime izvorDatum = izvor.FieldByName(QStringLiteral("Datum")).AsDateTime();
        // The flag belongs to the kind of the new document, not to the source's. At 1 it has two
        // effects: missing purchase prices are not reported, and the price lists are left alone.
        const bool neAzuriraj =
            documents::Skalar(conn,
                              QStringLiteral("SELECT COALESCE(NeAzurirajCijenuUProdajnomCjeniku, 0) FROM "
                                             "FakturiranjeDokumenti WHERE ID = CAST(:id AS uuid)"),
                              {{QStringLiteral("id"), documents::GuidParametar(p.dokumentID)}})
                .toInt() == 1;

        documents::PravilaZaglavljaProdaje pravila(conn);
        const documents::KljucBroja kljuc{p.dokumentID, p.radnaOrganizacijaID, p.poslovnaJedinicaID, p.datum};
        // The next number is fetched before the wanted one is tested, and also when it turns out
        // not to be needed. A wanted 17 that is free stays 17; if 17 is taken and the next is 21,
        // the document gets 21, and so does a wanted number of 0. The caller must therefore show
        // r.broj and not the number it passed in.
        const int iduci = pravila.IduciBrojZakljucano(kljuc);
        r.broj = p.broj > 0 && !pravila.PostojiBroj(kljuc, p.broj, QString()) ? p.broj : iduci;
        // These values override what the header copy would take from the source. The date is
        // stored at midnight, without a time of day.
        documents::Vrijednosti postavi{
            {QStringLiteral("Broj"), r.broj},
            {QStringLiteral("Datum"), QDateTime(p.datum, QTime(0, 0))},
            {QStringLiteral("PoslovnaJedinicaID"), documents::GuidParametar(p.poslovnaJedinicaID)},
            {QStringLiteral("DokumentFakturiranjaID"), documents::GuidParametar(p.dokumentID)},
            {QStringLiteral("PoslovniPartnerID"), documents::GuidParametar(p.poslovniPartnerID)},
            {QStringLiteral("PoslovniPartner"), p.poslovniPartner},
            {QStringLiteral("StatusKnjizenjaID"), documents::GuidParametar(idStatusa(conn, "A"))}};
        // A null entry means that the source's text is not carried over; without the flag the
        // column is not in the list at all. zaglavljeIzRacuna gets the same effect with its CASE
        // expressions.
        if (p.neInicijalizirajOpis)
            postavi << std::pair{QStringLiteral("Opis"), QVariant()};
        if (p.neInicijalizirajNapomenu)
            postavi << std::pair{QStringLiteral("Napomena"), QVariant()};
        // Only the copy of an invoicing document uses postavi. The till receipt's header sets the
        // same values from p in its own INSERT, so a header value added for one source has to be
        // added for the other as well.
        r.id = izRacuna(p.izvor)
                   ? zaglavljeIzRacuna(conn, p, r.broj, documents::IDInternePrijenosnice(conn))
                   : documents::KopirajZaglavljeZaduzenja(conn, p.izvorID, postavi,
                                                          documents::IDInternePrijenosnice(conn),
                                                          documents::NekopiraniStupciGeneriranog(true));
        // The path is this charge document's, opened for it as soon as it is there.
        funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::GeneriranjeZaduzenja, {r.id});
        documents::PrimijeniFiskalniBroj(conn, p.radnaOrganizacijaID, r.id);

        // The purchase price of each goods item once: the last one in the source's unit, else
        // the last one of the receipt classes.
        QJsonArray cijene;
        {
            // DISTINCT gives one price record per goods item even if it stands on several lines.
            // This is needed by the INSERT below, which joins the records by RobaID: two records
            // for one item would insert each of its lines twice. Grain lines are left out because
            // they take no price. The order by name becomes the order of the names in
            // bezNabavneCijene.
            ado::TADOQuery q(nullptr, QStringLiteral("qRoba"));
            q.SetConnection(&conn);
            q.SQL.SetText(stavkeIzvora(
                QStringLiteral("SELECT DISTINCT s.RobaID, r.Naziv, COALESCE(r.Usluga, 0) AS Usluga FROM "
                               "{stavke} s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                               "s.ZaglavljeID = CAST(:id AS uuid) AND COALESCE({zito}, 0) = 0 "
                               "ORDER BY r.Naziv"),
                p.izvor));
            q.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(p.izvorID));
            q.Open();
            const QStringList klase{QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"),
                                    QStringLiteral("Prijemni list")};
            for (q.First(); !q.Eof(); q.Next()) {
                const QString roba = q.FieldByName(QStringLiteral("RobaID")).AsString();
                // A price of 0 counts as "not found" and leads to the second lookup. Both lookups
                // use the source's unit and date, not those of the charge document.
                double cijena = funkcije::DajZadnjuNabavnuCijenu(conn, roba, izvorPJ, izvorDatum);
                if (cijena == 0)
                    cijena =
                        funkcije::DajZadnjuNabavnuCijenuPoKlasama(conn, roba, izvorPJ, klase, izvorDatum);
                // An item without a price is only reported, never refused: its line is still
                // written with a purchase price of 0. Services are not reported, as they are not
                // expected to have one.
                if (cijena == 0 && !neAzuriraj && q.FieldByName(QStringLiteral("Usluga")).AsInteger() != 1)
                    r.bezNabavneCijene << q.FieldByName(QStringLiteral("Naziv")).AsString();
                // The keys roba and p must match the column list of jsonb_to_recordset. Worked
                // example for a line: quantity 4, amount 100 with 25 % tax, no return fee,
                // purchase price 15. Then t is 1.25, the net amount b is 80, the selling price 20
                // net and 25 with tax, the purchase amount 60, the margin 5 per piece and 20 in
                // all. A return fee of 2 is taken off before the tax, giving b = 98 / 1.25 = 78.4.
                // With quantity 0 the selling prices and RUCCijena stay NULL instead of dividing
                // by zero.
                cijene.append(QJsonObject{{QStringLiteral("roba"), QString(roba).remove('{').remove('}')},
                                          {QStringLiteral("p"), cijena}});
            }
        }
        // Every item in one statement; a grain item takes only its quantity.
        documents::Izvrsi(
            conn,
            stavkeIzvora(
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, LOTBroj, RobaNaziv, "
                    "IzvornaStavkaID, "
                    "UlaznaKolicina, ProdajniIznosSPDVom, ProdajnaCijenaSPDVom, "
                    "PorezNaDodanuVrijednostPosto, "
                    "PorezNaDodanuVrijednostID, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, "
                    "UlaznaNabavnaCijena, "
                    "UlaznaCijena, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlazniRabatPosto, "
                    "UlazniRabatCijena, "
                    "UlazniRabatIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, UlaznaNabavnaCijenaIznos, "
                    "PovratnaNaknadaCijena, PovratnaNaknadaIznos, RUCPosto, RUCCijena, RUCIznos) "
                    "SELECT CAST(:novi AS uuid), s.RedniBroj, s.RobaID, {lot}, r.Naziv, s.ID, "
                    "CASE WHEN x.zito THEN {zito} ELSE x.q END, "
                    "CASE WHEN NOT x.zito THEN x.s END, CASE WHEN NOT x.zito AND x.q <> 0 THEN round(x.s / "
                    "x.q, "
                    "4) END, "
                    "CASE WHEN NOT x.zito THEN s.PorezNaDodanuVrijednostPosto END, "
                    "CASE WHEN NOT x.zito THEN s.PorezNaDodanuVrijednostID END, CASE WHEN NOT x.zito THEN "
                    "x.b "
                    "END, "
                    "CASE WHEN NOT x.zito AND x.q <> 0 THEN round(x.b / x.q, 4) END, "
                    "CASE WHEN NOT x.zito THEN x.p END, CASE WHEN NOT x.zito THEN x.p END, "
                    "CASE WHEN NOT x.zito THEN x.p END, CASE WHEN NOT x.zito THEN round(x.q * x.p, 4) END, "
                    "CASE WHEN NOT x.zito THEN 0 END, CASE WHEN NOT x.zito THEN 0 END, CASE WHEN NOT x.zito "
                    "THEN "
                    "0 END, "
                    "CASE WHEN NOT x.zito THEN round(x.p * x.t, 4) END, "
                    "CASE WHEN NOT x.zito THEN round(x.q * round(x.p * x.t, 4), 4) END, "
                    "CASE WHEN NOT x.zito THEN round(x.q * x.p, 4) END, "
                    "CASE WHEN NOT x.zito THEN s.PovratnaNaknadaCijena END, "
                    "CASE WHEN NOT x.zito THEN s.PovratnaNaknadaIznos END, CASE WHEN NOT x.zito THEN {ruc} "
                    "END, "
                    "CASE WHEN NOT x.zito AND x.q <> 0 THEN round(x.b / x.q, 4) - x.p END, "
                    "CASE WHEN NOT x.zito THEN x.b - round(x.q * x.p, 4) END "
                    "FROM {stavke} s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                    "LEFT JOIN jsonb_to_recordset(CAST(:cijene AS jsonb)) AS c(roba uuid, p numeric) ON "
                    "c.roba = "
                    "s.RobaID CROSS JOIN LATERAL (SELECT COALESCE({zito}, 0) <> 0 AS zito, "
                    "CAST(COALESCE(s.IzlaznaKolicina, 0) AS numeric) AS q, CAST(COALESCE(s.IzlazniIznos, 0) "
                    "AS "
                    "numeric) "
                    "AS s, 1 + CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100 AS t, "
                    "round(CAST(COALESCE(c.p, 0) AS numeric), 4) AS p, round((CAST(COALESCE(s.IzlazniIznos, "
                    "0) "
                    "AS "
                    "numeric) - CAST(COALESCE(s.PovratnaNaknadaIznos, 0) AS numeric)) / (1 + "
                    "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100), 4) AS b) x "
                    "WHERE s.ZaglavljeID = CAST(:izvor AS uuid)"),
                p.izvor),
            {{QStringLiteral("novi"), documents::GuidParametar(r.id)},
             {QStringLiteral("izvor"), documents::GuidParametar(p.izvorID)},
             {QStringLiteral("cijene"),
              QString::fromUtf8(QJsonDocument(cijene).toJson(QJsonDocument::Compact))}});

        // The link, and the source is processed.
        documents::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO %1 (NaTemeljuID, RacunID) VALUES (CAST(:izvor AS uuid), "
                           "CAST(:novi AS uuid))")
                .arg(tablicaVeza(p.izvor)),
            {{QStringLiteral("izvor"), documents::GuidParametar(p.izvorID)},
             {QStringLiteral("novi"), documents::GuidParametar(r.id)}});
        // The status is set by table name and ID because the source may be in either header table.
        // It changes the source alone; the new document received "A" with its header.
        framework::StatusiKnjizenja(conn).PostaviStatus(TablicaIzvora(p.izvor), p.izvorID,
                                                        QStringLiteral("O"));

        // The selling prices of the items that are no grain, when the kind allows it.
        if (!neAzuriraj) {
            // The grain quantity is tested on the source's item, reached through IzvornaStavkaID,
            // because the new line keeps a grain quantity only as its ordinary incoming quantity.
            // For a till receipt the test lets every line through.
            ado::TADOQuery q(nullptr, QStringLiteral("qNoveStavke"));
            q.SetConnection(&conn);
            q.SQL.SetText(
                stavkeIzvora(QStringLiteral("SELECT s.ID FROM FakturiranjeStavke s JOIN {stavke} i ON i.ID = "
                                            "s.IzvornaStavkaID WHERE s.ZaglavljeID = CAST(:id AS uuid) AND "
                                            "COALESCE({zitoi}, 0) = 0 ORDER BY s.RedniBroj, s.ID"),
                             p.izvor));
            q.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(r.id));
            q.Open();
            // The IDs are collected first, so the query has been read to its end before
            // DodajCijenu asks questions and writes.
            QStringList stavke;
            for (q.First(); !q.Eof(); q.Next())
                stavke << q.Fields(0).AsString();
            // The |= calls DodajCijenu for every line; a short-circuiting || would stop writing
            // prices after the first change. The lines go in document order, so when an item
            // appears twice, its second line is compared with the price its first line may just
            // have written.
            for (const QString& stavka : stavke)
                r.cjenikPromijenjen |=
                    DodajCijenu(conn, p.radnaOrganizacijaID, r.id, stavka, pitaj, obavijesti);
        }
    });
    return r;
}

// Puts one line's selling price into the lists of the document's unit in the domestic currency:
// first the prepared lists the user agrees to, then the valid one. Returns true when at least one
// price row was added; creating an empty list does not count. The parameter danas is only used as
// the date of a list created here.
bool DodajCijenu(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& zaglavljeID,
                 const QString& stavkaID, const Pitanje& pitaj, const Obavijest& obavijesti,
                 const QDate& danas) {
    bool zapisano = false;
    framework::UTransakciji(conn, [&] {
        // The selling prices go into the generated document's lines by this run's rule.
        funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::GeneriranjeZaduzenja, {zaglavljeID});
        ado::TADOQuery z(nullptr, QStringLiteral("qZaglavlje"));
        z.SetConnection(&conn);
        z.SQL.SetText(QStringLiteral("SELECT PoslovnaJedinicaID, Datum FROM FakturiranjeZaglavlja WHERE ID = "
                                     "CAST(:id AS uuid)"));
        z.Parameters.ParamByName(QStringLiteral("id")).SetValue(documents::GuidParametar(zaglavljeID));
        z.Open();
        // This leaves only the transaction body; the function then returns false because nothing
        // was written.
        if (z.IsEmpty())
            return;
        const QString pj = z.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
        const QString h = funkcije::IDDomaceValute(conn, z.FieldByName(QStringLiteral("Datum")).AsDateTime());
        // Writers of the unit's lists wait for each other.
        framework::Zakljucaj(conn, QStringLiteral("prodajnicjenik|%1|%2").arg(pj.toUpper(), h.toUpper()));
        // Unit and currency together identify a set of lists. The lock above covers the same pair
        // and has to be taken before the lists are read: two runs that both found no valid list
        // would otherwise each create one.
        const documents::Vrijednosti kljuc{{QStringLiteral("pj"), documents::GuidParametar(pj)},
                                           {QStringLiteral("h"), documents::GuidParametar(h)}};
        ado::TADOQuery v(nullptr, QStringLiteral("qVazeci"));
        v.SetConnection(&conn);
        // IS NOT DISTINCT FROM lets a null currency match lists that have none, where a plain =
        // would match nothing. Should several lists be marked valid, the earliest is taken.
        v.SQL.SetText(
            QStringLiteral("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                           "PoslovnaJedinicaID = CAST(:pj AS uuid) AND ValutaID IS NOT DISTINCT FROM "
                           "CAST(:h AS uuid) AND Vazeci = 1 ORDER BY Datum, ID LIMIT 1"));
        for (const auto& [ime, vr] : kljuc)
            v.Parameters.ParamByName(ime).SetValue(vr);
        v.Open();
        QString vazeci = v.IsEmpty() ? QString() : v.FieldByName(QStringLiteral("ID")).AsString();
        // The date stays null without a valid list, and the next query then accepts prepared lists
        // of any date.
        const QVariant vazeciDatum =
            v.IsEmpty() ? QVariant() : v.FieldByName(QStringLiteral("Datum")).Value();

        ado::TADOQuery pr(nullptr, QStringLiteral("qPripremljeni"));
        pr.SetConnection(&conn);
        // Prepared lists are those not marked valid and dated on or after the valid one. With a
        // valid list of 1 March, lists of 1 March and 10 April are offered and one of 20 February
        // is not.
        pr.SQL.SetText(
            QStringLiteral("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                           "PoslovnaJedinicaID = CAST(:pj AS uuid) AND ValutaID IS NOT DISTINCT FROM "
                           "CAST(:h AS uuid) AND COALESCE(Vazeci, 0) = 0 AND (CAST(:vd AS timestamp) IS "
                           "NULL OR Datum >= CAST(:vd AS timestamp)) ORDER BY Datum, ID"));
        for (const auto& [ime, vr] : kljuc)
            pr.Parameters.ParamByName(ime).SetValue(vr);
        pr.Parameters.ParamByName(QStringLiteral("vd")).SetValue(vazeciDatum);
        pr.Open();
        // The lists are gathered before the loop, so the query is finished when the questions and
        // the writes begin.
        QList<std::pair<QString, QDate>> pripremljeni;
        for (pr.First(); !pr.Eof(); pr.Next())
            pripremljeni << std::pair{pr.FieldByName(QStringLiteral("ID")).AsString(),
                                      pr.FieldByName(QStringLiteral("Datum")).AsDateTime().date()};
        bool uPripremljeni = false;
        // Each prepared list gets its own question, so the price can go into some of them and not
        // into others. uPripremljeni follows the answer, while zapisano follows whether
        // ZapisiUCjenik really added a row.
        for (const auto& [id, datum] : pripremljeni)
            if (pitaj(QStringLiteral(
                          "Postoji cjenik novijeg datuma (%1) od trenutno važećeg cjenika.\r\nŽelite "
                          "zapisati cijenu i u njega?")
                          .arg(documents::TekstDatuma(datum)),
                      false)) {
                zapisano |= ZapisiUCjenik(conn, id, stavkaID, pitaj, obavijesti);
                uPripremljeni = true;
            }
        // Without a valid list one is created, already marked valid. This comes before the
        // question below, so the list exists whatever is answered there.
        if (vazeci.isEmpty())
            vazeci =
                documents::Skalar(
                    conn,
                    QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                   "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (CAST(:ro AS uuid), "
                                   "CAST(:pj AS uuid), CAST(:h AS uuid), :danas, 1) RETURNING ID"),
                    {{QStringLiteral("ro"), documents::GuidParametar(radnaOrganizacijaID)},
                     {QStringLiteral("pj"), documents::GuidParametar(pj)},
                     {QStringLiteral("h"), documents::GuidParametar(h)},
                     {QStringLiteral("danas"), QDateTime(danas, QTime(0, 0))}})
                    .toString();
        // If no prepared list was agreed to, the left side is true and the valid list is written
        // without a question. The user is asked only after a yes to a prepared list.
        if (!uPripremljeni ||
            pitaj(QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"),
                  false))
            zapisano |= ZapisiUCjenik(conn, vazeci, stavkaID, pitaj, obavijesti);
    });
    return zapisano;
}

// Adds the line's price to one list as a new row; older rows are never changed, and the highest
// RedniBroj of an item counts as its current price. Returns false when the line is gone, when the
// price is the same, or when the user keeps the current one.
bool ZapisiUCjenik(ado::TADOConnection& conn, const QString& cjenikID, const QString& stavkaID,
                   const Pitanje& pitaj, const Obavijest& obavijesti) {
    ado::TADOQuery s(nullptr, QStringLiteral("qStavka"));
    s.SetConnection(&conn);
    // The lateral subquery fetches the item's newest row in this list, and the LEFT JOIN keeps the
    // line even when there is none. ImaTrenutnu is true only if the document line that row came
    // from still exists; a price whose line was deleted is replaced without asking.
    s.SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.RobaID, s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, s.UlaznaNabavnaCijena, "
        "s.RUCCijena, "
        "r.Naziv, r.Oznaka, t.Cijena AS TrenutnaCijena, t.CijenaSPDV AS TrenutnaCijenaSPDV, (t.ID IS NOT "
        "NULL AND "
        "EXISTS (SELECT 1 FROM FakturiranjeStavke p WHERE p.ID = t.PrimkaID)) AS ImaTrenutnu FROM "
        "FakturiranjeStavke "
        "s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN LATERAL (SELECT c.ID, c.Cijena, "
        "c.CijenaSPDV, "
        "c.PrimkaID FROM FakturiranjeProdajniCjenikStavke c WHERE c.ZaglavljeID = CAST(:cjenik AS uuid) AND "
        "c.RobaID "
        "= s.RobaID ORDER BY c.RedniBroj DESC LIMIT 1) t ON true WHERE s.ID = CAST(:stavka AS uuid)"));
    s.Parameters.ParamByName(QStringLiteral("cjenik")).SetValue(documents::GuidParametar(cjenikID));
    s.Parameters.ParamByName(QStringLiteral("stavka")).SetValue(documents::GuidParametar(stavkaID));
    s.Open();
    if (s.IsEmpty())
        return false;
    auto iznos = [&s](const char* polje) {
        return shell::FormatirajIznos(
            static_cast<long double>(s.FieldByName(QString::fromLatin1(polje)).AsFloat()), 2);
    };
    // An item with no current price skips the comparison, the question and the notice, and goes
    // straight to the insert.
    if (s.FieldByName(QStringLiteral("ImaTrenutnu")).AsBoolean()) {
        const QVariant trenutna = s.FieldByName(QStringLiteral("TrenutnaCijena")).Value();
        const QVariant nova = s.FieldByName(QStringLiteral("ProdajnaCijenaBezPDVa")).Value();
        // Both prices must be present before they are compared, so a missing price is not taken
        // for an equal one. A line with quantity 0 has a null price and thus comes to the
        // question. The comparison uses the stored values and not the two decimals shown in the
        // message.
        if (!trenutna.isNull() && !nova.isNull() &&
            s.FieldByName(QStringLiteral("TrenutnaCijena")).AsCurrency() ==
                s.FieldByName(QStringLiteral("ProdajnaCijenaBezPDVa")).AsCurrency())
            return false;
        // The question is whether to keep the old price, so here a yes stops the writing, unlike
        // the questions in DodajCijenu. The notice after it appears only on a no, and before the
        // new row is inserted.
        if (pitaj(QStringLiteral(
                      "Pozor!\r\n%1 - %2\r\nTrenutna prodajna cijena je: %3 (%4)\r\nNova prodajna cijena "
                      "je: %5 (%6)\r\nŽelite zadržati trenutnu prodajnu cijenu?")
                      .arg(s.FieldByName(QStringLiteral("Naziv")).AsString(),
                           s.FieldByName(QStringLiteral("Oznaka")).AsString(), iznos("TrenutnaCijenaSPDV"),
                           iznos("TrenutnaCijena"), iznos("ProdajnaCijenaSPDVom"),
                           iznos("ProdajnaCijenaBezPDVa")),
                  false))
            return false;
        obavijesti(QStringLiteral(
            "Pozor!\r\nGeneriranjem ovog dokumenta promijenili ste trenutnu prodajnu cijenu."));
    }
    // The lock must come before the INSERT, because the row number is read as MAX + 1: two writers
    // reading the same maximum 7 would both write 8. An empty list starts at 1. The row keeps the
    // line's ID in PrimkaID, which is what ImaTrenutnu checks the next time.
    framework::UTransakciji(conn, [&] {
        masterdata::ZakljucajBrojeveStavki(conn, cjenikID);
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                "NabavnaCijena, RUC, Cijena, CijenaSPDV, PrimkaID) SELECT CAST(:cjenik AS uuid), "
                "(SELECT COALESCE(MAX(RedniBroj), 0) + 1 FROM FakturiranjeProdajniCjenikStavke WHERE "
                "ZaglavljeID = CAST(:cjenik AS uuid)), s.RobaID, s.UlaznaNabavnaCijena, s.RUCCijena, "
                "s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, s.ID FROM FakturiranjeStavke s WHERE "
                "s.ID = CAST(:stavka AS uuid)"),
            {{QStringLiteral("cjenik"), documents::GuidParametar(cjenikID)},
             {QStringLiteral("stavka"), documents::GuidParametar(stavkaID)}});
    });
    return true;
}

} // namespace sales::pregled
