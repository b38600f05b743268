/*
 * Makes new documents out of one stock output document: a zaduzenje document whose input
 * quantities are the source's output quantities and, if wanted, a sales document beside it. The
 * two Ponuda methods only read, and propose units, document kinds, partner and date; the Generiraj
 * methods take the chosen values and write inside one transaction. There pripremi has to run
 * first, since it locks the source and fills the entity and header flags that zaduzenje, prodaja
 * and broj read from the members. A document is written as a copied header with its own number,
 * then items priced through a JSON list joined in SQL, then link rows to the source. Those link
 * rows are what refuses a second generation later.
 */
#include "goods/skladiste/GeneriranjeIzSkladisnog.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "documents/Zajednicko.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace goods::skladiste {

using documents::GuidParametar;
using documents::Izvrsi;
using documents::Skalar;
using documents::Vrijednosti;

namespace {

// Gives a sentence about the earliest document, by date and then number, that the link table ties
// to izvorID, or an empty string when there is none. Table and column are part of the SQL text,
// because a parameter cannot stand for a name, and so go through Identifikator, while the id is
// bound. Unit and document kind are outer joined: a header without a unit is still found.
QString napravljen(ado::TADOConnection& conn, const QString& tablica, const QString& stupac,
                   const QString& izvorID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qNapravljen"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT z.Broj, z.Datum, pj.Naziv AS PoslovnaJedinica, d.Naziv AS Dokument "
                                 "FROM %1 v JOIN FakturiranjeZaglavlja z ON z.ID = v.RacunID LEFT JOIN "
                                 "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN "
                                 "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE v.%2 = "
                                 "CAST(:id AS uuid) ORDER BY z.Datum, z.Broj LIMIT 1")
                      .arg(framework::Identifikator(tablica), framework::Identifikator(stupac)));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID));
    q.Open();
    if (q.IsEmpty())
        return {};
    // The arg call with four strings fills all places in one pass, so a name that itself holds
    // "%1" is not filled in again.
    return QStringLiteral("Za taj dokument napravljen je %1 br. %2 u posl. jed. %3 s datumom %4.")
        .arg(q.FieldByName(QStringLiteral("Dokument")).AsString(),
             q.FieldByName(QStringLiteral("Broj")).AsString(),
             q.FieldByName(QStringLiteral("PoslovnaJedinica")).AsString(),
             documents::TekstDatuma(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()));
}

// A price-list figure kept to four decimals: the lists store numeric(19,4).
double cetiri(double v) {
    // Going through Currency drops what lies past the fourth decimal, so 2.50004 goes on as 2.5.
    // zaduzenje relies on this when it compares a purchase price with zero.
    return rtl::Currency::fromDouble(v).toDouble();
}

// The price of each goods item of the source for a partner and unit on a date: the contract
// list of the partner and unit wins over the unit's valid sales list in the home currency.
QJsonObject cijenaRobe(ado::TADOConnection& conn, const QString& ro, const QString& roba, const QString& pj,
                       const QString& partner, const QDate& datum) {
    funkcije::recCijenaIzCjenika c =
        funkcije::DajCijenuIzCjenika(conn, ro, QStringLiteral("Ugovorni"), {}, roba, pj, {}, partner, 1);
    // The fallback depends on whether a contract price was found, not on its amount: a contract
    // price of zero stands and the sales list is not asked. Only the sales list is asked in a
    // currency, the home one at the start of datum.
    if (!c.Pronadjeno)
        c = funkcije::DajCijenuIzCjenika(conn, ro, QStringLiteral("Prodajni"), {}, roba, pj,
                                         funkcije::IDDomaceValute(conn, QDateTime(datum, QTime(0, 0))), {},
                                         1);
    // The keys have to match the column names in the jsonb_to_recordset definitions of both item
    // inserts; a renamed key would read there as NULL and turn into a price of 0 without an error.
    // zaduzenje adds its own key n to this object.
    return QJsonObject{{QStringLiteral("roba"), QString(roba).remove('{').remove('}')},
                       {QStringLiteral("c"), cetiri(c.Cijena)},
                       {QStringLiteral("cp"), cetiri(c.CijenaSPDV)},
                       {QStringLiteral("r"), cetiri(c.Rabat)}};
}

// The text is bound as one parameter and cast to jsonb in the SQL. An empty array gives "[]",
// which joins to no line, so the items are still written, with zero prices.
QString json(const QJsonArray& a) {
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// One document's write: a refusal passes as it is, any other failure names the document.
QString napisi(bool prodaja, const std::function<QString()>& posao) {
    // Handlers are tried in order, so the refusal stands before the general one: prodaja throws it
    // from inside posao, and its message is to reach the caller without being wrapped as a failed
    // write. prodaja only tells the new exception which of the two documents failed.
    try {
        return posao();
    } catch (const EGeneriranjeOdbijeno&) {
        throw;
    } catch (const std::exception& e) {
        throw EDokumentNijeGeneriran(prodaja, ado::messageOf(e));
    }
}

} // namespace

// Reads the source header with the defaults of its document kind and entity as a single row,
// without locking or writing. The joins to kind and entity are inner ones, so a header lacking
// either gives the same result as a missing header: the proposal as constructed, with postoji not
// set here.
PonudaIzSkladisnog GeneriranjeIzSkladisnog::PonudaProdaje() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT z.RadnaOrganizacijaID, z.Datum, z.PoslovniPartnerID, "
                                 "d.GeneriranjeNovogDokumentaDefPoslovnaJedinicaID AS DefPJZ, "
                                 "d.GeneriranjeNovogDokumentaDefDokumentID AS "
                                 "DefDokZ, d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS DefPJP, "
                                 "d.GeneriranjeDokumentaProdajeDefDokumentID AS DefDokP, "
                                 "CAST(ro.ProdajaRokPlacanjaDana AS text) AS Rok, "
                                 "ro.ProdajaDefaultPoslovnaJedinicaID AS ProdajnaPJ FROM "
                                 "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti "
                                 "d ON d.ID = z.DokumentFakturiranjaID JOIN RadneOrganizacije ro ON ro.ID = "
                                 "z.RadnaOrganizacijaID WHERE "
                                 "z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(izvorID_);
    q.Open();
    PonudaIzSkladisnog r;
    if (q.IsEmpty())
        return r;
    // An empty id from this helper counts as "no default" in the tests below, which then turn to
    // the next source.
    auto id = [&q](const char* polje) { return documents::ID(q.FieldByName(QLatin1String(polje)).Value()); };
    r.postoji = true;
    r.radnaOrganizacijaID = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    bool cijeli = false;
    // The term comes as text so that an entered 0 can be told from no entry: "30" gives 30 days,
    // "0" gives 0, while an empty text or one that is no whole number fails the conversion and
    // gives 15.
    const int rok = q.FieldByName(QStringLiteral("Rok")).AsString().trimmed().toInt(&cijeli);
    r.rokPlacanja = cijeli ? rok : 15;
    r.datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    r.partnerID = id("PoslovniPartnerID");
    r.jedinicaZaduzenja = id("DefPJZ");
    r.dokumentZaduzenja = id("DefDokZ");
    r.jedinicaProdaje = id("DefPJP");
    // The unit set on the document kind wins; the entity's default sales unit fills in only when
    // the kind names none.
    if (r.jedinicaProdaje.isEmpty())
        r.jedinicaProdaje = id("ProdajnaPJ");
    r.dokumentProdaje = id("DefDokP");
    // Same order for the sales document: the kind's own default first, then the one from the
    // general settings, which are queried only when needed.
    if (r.dokumentProdaje.isEmpty())
        r.dokumentProdaje = documents::ID(documents::Skalar(
            conn_, QStringLiteral("SELECT DefDokumentRacunaID FROM PostavkeOpce LIMIT 1"), {}));
    return r;
}

// The smaller proposal, for a zaduzenje alone. It uses the same two defaults of the document kind
// as PonudaProdaje, but does not read the entity's row, so the payment term and the sales fields
// keep the values they are constructed with.
PonudaIzSkladisnog GeneriranjeIzSkladisnog::PonudaInternePrimke() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.RadnaOrganizacijaID, z.Datum, z.PoslovniPartnerID, "
        "d.GeneriranjeNovogDokumentaDefPoslovnaJedinicaID AS DefPJ, d.GeneriranjeNovogDokumentaDefDokumentID "
        "AS DefDok FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID "
        "WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(izvorID_);
    q.Open();
    PonudaIzSkladisnog r;
    if (q.IsEmpty())
        return r;
    auto id = [&q](const char* polje) { return documents::ID(q.FieldByName(QLatin1String(polje)).Value()); };
    r.postoji = true;
    r.radnaOrganizacijaID = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    r.datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    r.partnerID = id("PoslovniPartnerID");
    r.jedinicaZaduzenja = id("DefPJ");
    r.dokumentZaduzenja = id("DefDok");
    return r;
}

// The sales link table is asked first because povezi enters a sales document in both tables and a
// zaduzenje only in FakturiranjeVeze. After a run that made both, the message therefore names the
// sales document; after a zaduzenje alone the first lookup is empty and the second finds it. An
// empty result means nothing was made yet.
QString PorukaNapravljenogDokumenta(ado::TADOConnection& conn, const QString& izvorID) {
    const QString otpremnica = napravljen(conn, QStringLiteral("FakturiranjeRacuniOtpremnice"),
                                          QStringLiteral("OtpremnicaID"), izvorID);
    return otpremnica.isEmpty()
               ? napravljen(conn, QStringLiteral("FakturiranjeVeze"), QStringLiteral("NaTemeljuID"), izvorID)
               : otpremnica;
}

// Lists the cash invoices of the same entity, document kind and day that are not closed, as a
// ready message; empty means the sale may go on. A kind outside the class 'Gotovinski računi'
// gives no rows, so ordinary invoices are never held up by this check.
QString NezakljuceniGotovinskiRacuni(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QString& dokumentID, const QDate& datum) {
    ado::TADOQuery q(nullptr, QStringLiteral("qNezakljuceni"));
    q.SetConnection(&conn);
    // Open means any status mark other than Z, K or S. The status is outer joined and a missing
    // mark read as '', so an invoice without a status counts as open too. Both dates are cut to
    // the day, so a time of day stored in the header does not hide an invoice.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Broj, z.Datum, d.Naziv AS Dokument, s.Naziv AS Status FROM FakturiranjeZaglavlja z JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeKlaseDokumenata k ON "
        "k.ID = d.KlasaID LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE k.Naziv = "
        "'Gotovinski računi' AND z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentFakturiranjaID = "
        "CAST(:dok AS uuid) AND CAST(z.Datum AS date) = CAST(:datum AS date) AND COALESCE(CAST(s.Oznaka AS "
        "text), '') NOT IN ('Z', 'K', 'S') ORDER BY z.Broj"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(GuidParametar(radnaOrganizacijaID));
    q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(GuidParametar(dokumentID));
    q.Parameters.ParamByName(QStringLiteral("datum")).SetValue(datum);
    q.Open();
    if (q.IsEmpty())
        return {};
    // The heading ends with a line break and each row begins with one, which leaves an empty line
    // between them. A row reads as number, date, document name and the status in brackets, the
    // brackets staying empty when there is no status.
    QString t = QStringLiteral("Generiranje dokumenata prodaje nije moguće zbog nezaključenih gotovinskih "
                               "računa:\r\n");
    for (q.First(); !q.Eof(); q.Next())
        t += QStringLiteral("\r\n") + q.FieldByName(QStringLiteral("Broj")).AsString() +
             QStringLiteral(". ") +
             documents::TekstDatuma(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
             QStringLiteral(" ") + q.FieldByName(QStringLiteral("Dokument")).AsString() +
             QStringLiteral(" [") + q.FieldByName(QStringLiteral("Status")).AsString() + QStringLiteral("]");
    return t;
}

// The connection is held by reference and has to outlive this object. Nothing is read here: entity
// and header flags are filled by pripremi.
GeneriranjeIzSkladisnog::GeneriranjeIzSkladisnog(ado::TADOConnection& conn, QString izvorID)
    : conn_(conn), izvorID_(std::move(izvorID)) {}

// Inside the transaction: the source held against a second generation of another workstation,
// and refused when it is no output document or something was already made from it.
void GeneriranjeIzSkladisnog::pripremi() {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    // FOR UPDATE OF z locks the header row alone; the document kind's row, shared by many
    // documents, stays free for others. A second run on the same source waits at this query until
    // the first one's transaction ends.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.RadnaOrganizacijaID, COALESCE(d.Izlazni, 0) AS Izlazni, COALESCE(d.NeInicijalizirajOpis, "
        "0) "
        "AS NeOpis, COALESCE(d.NeInicijalizirajNapomenu, 0) AS NeNapomenu FROM FakturiranjeZaglavlja z JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = CAST(:id AS uuid) FOR "
        "UPDATE "
        "OF z"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID_));
    q.Open();
    if (q.IsEmpty())
        throw EGeneriranjeOdbijeno(QStringLiteral("Dokument više ne postoji."));
    // A kind with no value in Izlazni is read as 0 and refused like an input document.
    if (q.FieldByName(QStringLiteral("Izlazni")).AsInteger() != 1)
        throw EGeneriranjeOdbijeno(QStringLiteral("Dokument se generira samo iz izlaznog dokumenta."));
    // From here on the entity is that of the source: numbers, prices and fiscal numbers of the new
    // documents are taken for it, not for an entity given by the caller.
    ro_ = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    neOpis_ = q.FieldByName(QStringLiteral("NeOpis")).AsInteger() == 1;
    neNapomenu_ = q.FieldByName(QStringLiteral("NeNapomenu")).AsInteger() == 1;
    // Has to come after the lock. Under PostgreSQL's default isolation a run that waited above
    // sees the links the first run committed, and is refused; asked before the lock, both runs
    // could find nothing and each make a document.
    const QString poruka = PorukaNapravljenogDokumenta(conn_, izvorID_);
    if (!poruka.isEmpty())
        throw EGeneriranjeOdbijeno(poruka);
}

// The wanted number is only a wish: it is kept when positive and free in its series, otherwise the
// next one is used. With 15 as the next number, a wanted 12 that is free gives 12, a taken 12
// gives 15, and 0 gives 15. Callers read the number really given from the result.
int GeneriranjeIzSkladisnog::broj(const NoviDokumentIzSkladisnog& d) {
    const documents::PravilaZaglavljaProdaje pravila(conn_);
    // A number is looked up under document kind, entity, unit and date together, so the same
    // number under another unit or kind is not asked about with this key.
    const documents::KljucBroja k{d.dokumentID, ro_, d.poslovnaJedinicaID, d.datum};
    const int iduci = pravila.IduciBrojZakljucano(k);
    return d.broj > 0 && !pravila.PostojiBroj(k, d.broj, QString()) ? d.broj : iduci;
}

// Every generated document gets a row in FakturiranjeVeze; with otpremnica set, the source is also
// entered as the delivery note of the new invoice. PorukaNapravljenogDokumenta reads both tables,
// so leaving a row out would let the source be generated from again.
void GeneriranjeIzSkladisnog::povezi(const QString& noviID, bool otpremnica) {
    const Vrijednosti v{{QStringLiteral("izvor"), GuidParametar(izvorID_)},
                        {QStringLiteral("novi"), GuidParametar(noviID)}};
    Izvrsi(conn_,
           QStringLiteral("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (CAST(:izvor AS uuid), "
                          "CAST(:novi AS uuid))"),
           v);
    if (otpremnica)
        Izvrsi(conn_,
               QStringLiteral("INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES "
                              "(CAST(:izvor AS uuid), CAST(:novi AS uuid))"),
               v);
}

// Writes the header, then the items, then the status and the link, and returns the new header's
// id. The number given and the goods without a purchase price go back through r. Expects pripremi
// to have run in the same transaction.
QString GeneriranjeIzSkladisnog::zaduzenje(const NoviDokumentIzSkladisnog& z, GeneriraniDokumenti& r) {
    r.brojZaduzenja = broj(z);
    // The header keeps the partner's name as text beside the id, so it is read anew for the chosen
    // partner; the copied header would otherwise show the source's partner.
    const QString partner =
        Skalar(conn_, QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), GuidParametar(z.poslovniPartnerID)}})
            .toString();
    // Column values that replace those of the source in the copied header; the date is stored at
    // midnight.
    Vrijednosti postavi{{QStringLiteral("Broj"), r.brojZaduzenja},
                        {QStringLiteral("Datum"), QDateTime(z.datum, QTime(0, 0))},
                        {QStringLiteral("PoslovnaJedinicaID"), GuidParametar(z.poslovnaJedinicaID)},
                        {QStringLiteral("DokumentFakturiranjaID"), GuidParametar(z.dokumentID)},
                        {QStringLiteral("PoslovniPartnerID"), GuidParametar(z.poslovniPartnerID)},
                        {QStringLiteral("PoslovniPartner"), partner}};
    // An invalid QVariant is bound as NULL, so where the source's document kind asks for it, the
    // new header starts without the description instead of repeating it. The note below works the
    // same way.
    if (neOpis_)
        postavi << std::pair{QStringLiteral("Opis"), QVariant()};
    if (neNapomenu_)
        postavi << std::pair{QStringLiteral("Napomena"), QVariant()};
    const QString id = documents::KopirajZaglavljeZaduzenja(conn_, izvorID_, postavi,
                                                            documents::IDInternePrijenosnice(conn_));
    // Needs the id of the copied header, so it cannot run before the copy.
    documents::PrimijeniFiskalniBroj(conn_, ro_, id);

    // Each goods item's selling price and last purchase price once.
    QJsonArray cijene;
    ado::TADOQuery q(nullptr, QStringLiteral("qRoba"));
    q.SetConnection(&conn_);
    // One row per goods item, even when it stands in several lines. This matters for the insert
    // below: a second price record for the same item would join again and double its lines. The
    // order by first line number keeps the list of missing purchase prices in document order. The
    // inner join leaves out lines without a goods item, as the insert does too.
    q.SQL.SetText(QStringLiteral("SELECT s.RobaID, min(r.Naziv) AS Naziv, max(COALESCE(r.Usluga, 0)) AS "
                                 "Usluga, min(s.RedniBroj) AS Red "
                                 "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                                 "s.ZaglavljeID = CAST(:id AS "
                                 "uuid) GROUP BY s.RobaID ORDER BY min(s.RedniBroj), s.RobaID"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID_));
    q.Open();
    const QStringList klase{QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje")};
    for (q.First(); !q.Eof(); q.Next()) {
        const QString roba = q.FieldByName(QStringLiteral("RobaID")).AsString();
        QJsonObject c = cijenaRobe(conn_, ro_, roba, z.poslovnaJedinicaID, z.poslovniPartnerID, z.datum);
        const double n = cetiri(funkcije::DajZadnjuNabavnuCijenuPoKlasama(
            conn_, roba, z.poslovnaJedinicaID, klase, QDateTime(z.datum, QTime(0, 0))));
        // A missing purchase price does not stop the run: the item is written with 0 and its name
        // reported to the caller. Services are not reported. The exact comparison works because n
        // was cut to four decimals.
        if (n == 0 && q.FieldByName(QStringLiteral("Usluga")).AsInteger() != 1)
            r.bezNabavneCijene << q.FieldByName(QStringLiteral("Naziv")).AsString();
        // What the insert makes of these figures, for quantity 3, VAT 25, c 10, cp 12.5, r 10 and
        // n 6: selling prices 9 and 11.25, amounts 27 and 33.75; purchase amount 18, with VAT 7.5
        // a piece and 22.5 in all; margin 3 a piece, 50 percent, 9 in all. With n 0 the margin
        // percent is set to 0, which avoids a division by zero. The amount with VAT is taken from
        // the rounded unit price, so price times quantity agrees on paper.
        c.insert(QStringLiteral("n"), n);
        cijene.append(c);
    }
    // q quantity, n purchase price, t VAT rate; pb and ps the selling prices after the list's rebate.
    Izvrsi(
        conn_,
        QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
            "PorezNaDodanuVrijednostPosto, PorezNaDodanuVrijednostID, PovratnaNaknadaCijena, "
            "PovratnaNaknadaIznos, UlaznaKolicina, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, "
            "ProdajniIznosBezPDVa, ProdajniIznosSPDVom, UlaznaNabavnaCijena, UlaznaCijena, "
            "UlaznaCijenaBezPDVa, "
            "UlazniIznosBezPDVa, UlazniRabatPosto, UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaSPDVom, "
            "UlazniIznosSPDVom, UlaznaNabavnaCijenaIznos, RUCCijena, RUCPosto, RUCIznos) "
            "SELECT CAST(:novi AS uuid), s.RedniBroj, s.RobaID, r.Naziv, s.PorezNaDodanuVrijednostPosto, "
            "s.PorezNaDodanuVrijednostID, s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, x.q, y.pb, y.ps, "
            "round(x.q * y.pb, 4), round(x.q * y.ps, 4), x.n, x.n, x.n, round(x.q * x.n, 4), 0, 0, 0, "
            "round(x.n * (1 + x.t / 100), 4), round(x.q * round(x.n * (1 + x.t / 100), 4), 4), "
            "round(x.q * x.n, 4), y.pb - x.n, CASE WHEN x.n <> 0 THEN round((y.pb - x.n) / x.n * 100, 4) "
            "ELSE 0 END, round(x.q * y.pb, 4) - round(x.q * x.n, 4) "
            "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
            "LEFT JOIN jsonb_to_recordset(CAST(:cijene AS jsonb)) AS c(roba uuid, c numeric, cp numeric, r "
            "numeric, n numeric) ON c.roba = s.RobaID "
            "CROSS JOIN LATERAL (SELECT CAST(COALESCE(s.IzlaznaKolicina, 0) AS numeric) AS q, COALESCE(c.n, "
            "0) AS n, CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) AS t, COALESCE(c.c, 0) AS "
            "c, COALESCE(c.cp, 0) AS cp, COALESCE(c.r, 0) AS rb) x "
            "CROSS JOIN LATERAL (SELECT x.c - round(x.rb * x.c / 100, 4) AS pb, x.cp - round(x.rb * x.cp / "
            "100, 4) AS ps) y "
            "WHERE s.ZaglavljeID = CAST(:izvor AS uuid) ORDER BY s.RedniBroj, s.ID"),
        {{QStringLiteral("novi"), GuidParametar(id)},
         {QStringLiteral("izvor"), GuidParametar(izvorID_)},
         {QStringLiteral("cijene"), json(cijene)}});
    // The status after the items: a generated document keeps its lines against later changes.
    framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id,
                                                     QStringLiteral("A"));
    // No delivery-note row here: false keeps this document out of the table that ties invoices to
    // their delivery notes.
    povezi(id, false);
    return id;
}

// Writes the sales document in the same steps as zaduzenje, but copies the item columns and keeps
// the output quantities. Its item insert joins the goods table with an outer join, so text lines
// without a goods item are carried over, unlike in zaduzenje.
QString GeneriranjeIzSkladisnog::prodaja(const NoviDokumentIzSkladisnog& p, GeneriraniDokumenti& r) {
    const QString gotovinski = NezakljuceniGotovinskiRacuni(conn_, ro_, p.dokumentID, p.datum);
    // Thrown as a refusal, so napisi passes it on unwrapped. In the combined run zaduzenje is
    // already written by now, and the exception leaves the transaction they share.
    if (!gotovinski.isEmpty())
        throw EGeneriranjeOdbijeno(gotovinski);
    r.brojProdaje = broj(p);
    const QString partner =
        Skalar(conn_, QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), GuidParametar(p.poslovniPartnerID)}})
            .toString();
    // Besides the chosen values, IznosUkupnoPotrazuje is set to 0, so the source's amount is not
    // carried into the new header.
    Vrijednosti postavi{{QStringLiteral("Broj"), r.brojProdaje},
                        {QStringLiteral("Datum"), QDateTime(p.datum, QTime(0, 0))},
                        {QStringLiteral("Valuta"), QDateTime(p.valuta, QTime(0, 0))},
                        {QStringLiteral("PoslovnaJedinicaID"), GuidParametar(p.poslovnaJedinicaID)},
                        {QStringLiteral("DokumentFakturiranjaID"), GuidParametar(p.dokumentID)},
                        {QStringLiteral("PoslovniPartnerID"), GuidParametar(p.poslovniPartnerID)},
                        {QStringLiteral("PoslovniPartner"), partner},
                        {QStringLiteral("IznosUkupnoPotrazuje"), 0}};
    if (neOpis_)
        postavi << std::pair{QStringLiteral("Opis"), QVariant()};
    if (neNapomenu_)
        postavi << std::pair{QStringLiteral("Napomena"), QVariant()};
    const QString id = documents::KopirajRed(conn_, QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                             documents::NekopiraniStupciZaglavlja(), postavi);
    documents::PrimijeniFiskalniBroj(conn_, ro_, id);

    QJsonArray cijene;
    ado::TADOQuery q(nullptr, QStringLiteral("qRoba"));
    q.SetConnection(&conn_);
    // One price record per goods item, so that the join below does not multiply lines. Lines
    // without an item are left out of the pricing only; they are still copied, with price, rebate
    // and amount 0.
    q.SQL.SetText(
        QStringLiteral("SELECT DISTINCT RobaID FROM FakturiranjeStavke WHERE ZaglavljeID = CAST(:id AS "
                       "uuid) AND RobaID IS NOT NULL"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID_));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cijene.append(cijenaRobe(conn_, ro_, q.Fields(0).AsString(), p.poslovnaJedinicaID,
                                 p.poslovniPartnerID, p.datum));
    // The first row by name with Oporezivo 1 and PorezUCijeni 0 or empty is used for all lines. If
    // there is none the value is NULL, and COALESCE in the insert leaves each line its own
    // NamjenaID.
    const QVariant namjena = Skalar(
        conn_,
        QStringLiteral("SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND COALESCE(PorezUCijeni, "
                       "0) = 0 ORDER BY Naziv, ID LIMIT 1"),
        {});

    // Every column of the issue note's items but those the sales document sets anew.
    const QStringList nove{QStringLiteral("ZaglavljeID"),   QStringLiteral("RobaNaziv"),
                           QStringLiteral("IzlaznaCijena"), QStringLiteral("IzlazniRabatPosto"),
                           QStringLiteral("IzlazniIznos"),  QStringLiteral("NamjenaID")};
    // The insert and update stamps are excluded as well, so the new lines do not take over those
    // of the source.
    const QStringList stupci = documents::StupciZaKopiju(
        conn_, QStringLiteral("FakturiranjeStavke"),
        QStringList{QStringLiteral("InsertTime"), QStringLiteral("InsertUser"), QStringLiteral("UpdateTime"),
                    QStringLiteral("UpdateUser"), QStringLiteral("InsertServer"),
                    QStringLiteral("UpdateServer")} +
            nove);
    QStringList odabir;
    // The prefix is needed because the goods table is joined, and a column name present in both
    // would be ambiguous. The order must stay that of stupci, since the insert pairs columns with
    // values by position.
    for (const QString& s : stupci)
        odabir << QStringLiteral("s.") + s;
    // IzlaznaCijena is the list price before rebate, with the rebate percent beside it; only the
    // amount has the rebate taken off, and it starts from the price with VAT. Quantity 3, cp 12.5
    // and r 10 give 3 * (12.5 - 1.25) = 33.75. Rounding happens once, at the end, while zaduzenje
    // rounds the rebate first, so the two documents may differ in the last decimals.
    Izvrsi(
        conn_,
        QStringLiteral("INSERT INTO FakturiranjeStavke (%1, ZaglavljeID, RobaNaziv, IzlaznaCijena, "
                       "IzlazniRabatPosto, IzlazniIznos, NamjenaID) SELECT %2, CAST(:novi AS uuid), r.Naziv, "
                       "COALESCE(c.c, 0), COALESCE(c.r, 0), round(CAST(COALESCE(s.IzlaznaKolicina, 0) AS "
                       "numeric) * (COALESCE(c.cp, 0) - COALESCE(c.cp, 0) / 100 * COALESCE(c.r, 0)), 4), "
                       "COALESCE(CAST(:namjena AS uuid), s.NamjenaID) FROM FakturiranjeStavke s LEFT JOIN "
                       "FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN jsonb_to_recordset(CAST(:cijene AS "
                       "jsonb)) AS c(roba uuid, c numeric, cp numeric, r numeric) ON c.roba = s.RobaID WHERE "
                       "s.ZaglavljeID = CAST(:izvor AS uuid) ORDER BY s.RedniBroj, s.ID")
            .arg(stupci.join(QStringLiteral(", ")), odabir.join(QStringLiteral(", "))),
        {{QStringLiteral("novi"), GuidParametar(id)},
         {QStringLiteral("izvor"), GuidParametar(izvorID_)},
         {QStringLiteral("namjena"), namjena},
         {QStringLiteral("cijene"), json(cijene)}});
    // true enters the source as this invoice's delivery note too, which is why
    // PorukaNapravljenogDokumenta finds the sales document before the zaduzenje.
    povezi(id, true);
    return id;
}

// Makes the zaduzenje alone. The result is filled inside the transaction and returned only when
// nothing was thrown, so a caller never receives the id of a document whose run failed.
GeneriraniDokumenti GeneriranjeIzSkladisnog::GenerirajZaduzenje(const NoviDokumentIzSkladisnog& z) {
    GeneriraniDokumenti r;
    framework::UTransakciji(conn_, [&] {
        // Stands outside napisi: its refusals concern the source, and its other errors are not
        // reported as a failed document.
        pripremi();
        r.zaduzenjeID = napisi(false, [&] { return zaduzenje(z, r); });
        // The source's own status changes in the same transaction as the new document, after its
        // header and items have been read for the copy.
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("O"));
    });
    return r;
}

// Makes both documents under one lock and one check of the source. The check in pripremi must not
// be repeated between the two: the link just written for the zaduzenje would refuse the sale.
GeneriraniDokumenti GeneriranjeIzSkladisnog::GenerirajZaduzenjeIProdaju(const NoviDokumentIzSkladisnog& z,
                                                                        const NoviDokumentIzSkladisnog& p) {
    GeneriraniDokumenti r;
    framework::UTransakciji(conn_, [&] {
        pripremi();
        r.zaduzenjeID = napisi(false, [&] { return zaduzenje(z, r); });
        // Each document has a napisi of its own, so an error names the one that failed, yet a
        // failure here also ends the run for the zaduzenje above.
        r.prodajaID = napisi(true, [&] { return prodaja(p, r); });
        framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvorID_,
                                                         QStringLiteral("O"));
    });
    return r;
}

} // namespace goods::skladiste
