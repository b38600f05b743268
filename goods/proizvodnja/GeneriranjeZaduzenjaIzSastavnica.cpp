/*
 * Writes a charge document from a source header in one transaction, and a sales document from the
 * same source in another. Generiraj reads the source, takes a number, inserts the header, lets one
 * SQL statement explode and price the components, then sets both statuses and the link row. The
 * items and the link need the ID of the header inserted before them, and a throw at any step
 * undoes the earlier ones. Generiraj turns its failures into text in the result, while
 * GenerirajDokumentIzlaza answers with an empty ID or lets a database error through.
 */
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace goods::proizvodnja {

using documents::GuidParametar;
using documents::Izvrsi;
using documents::Skalar;
using documents::Vrijednosti;

namespace {

// A failure of the run: its text goes into the collected errors.
struct PrekidZaduzenja {
    // The struct has no std::exception base, so a handler for std::exception does not catch it and
    // its finished text reaches the end of Generiraj without a second prefix.
    QString tekst;
};

// The items of the charge document from the source's product lines, one statement: per product
// line the bill of the unit in force on the date (ProizvodnjaSastavnicaNaDan, the costing's rule),
// its components grouped as the source lines give them, the VAT rate of the date and the price of
// the unit's valid sales list in the home currency (else the goods' own price); the purchase value
// V of each line shared out by the gross selling value over the total T of the whole document.
const char* const kStavkeZaduzenja = R"SQL(
WITH redovi AS (
  SELECT s.RedniBroj AS srb, k.RedniBroj AS krb, k.RobaID AS komponenta, b.Baza AS baza,
         s.UlaznaCijena, s.UlaznaCijenaBezPDVa, s.UlazniIznosBezPDVa, s.UlazniRabatPosto, s.UlazniRabatCijena,
         s.UlazniRabatIznos, s.UlaznaCijenaSPDVom, s.UlazniIznosSPDVom, s.RUCPosto, s.RUCCijena, s.RUCIznos,
         s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa,
         s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, s.IzlaznaNabavnaCijena, s.IzlaznaNabavnaCijenaIznos,
         s.LOTBroj,
         COALESCE(s.UlaznaKolicina, 0) * COALESCE(k.Kolicina, 0) AS uk,
         COALESCE(s.UlazKomada, 0) * COALESCE(k.Komada, 0) AS ukom,
         COALESCE(s.IzlaznaKolicina, 0) * COALESCE(k.Kolicina, 0) AS ik,
         COALESCE(s.IzlazKomada, 0) * COALESCE(k.Komada, 0) AS ikom
  FROM FakturiranjeStavke s
  CROSS JOIN LATERAL ProizvodnjaSastavnicaNaDan(s.RobaID, CAST(:datum AS date), CAST(:spj AS uuid), false) b
  JOIN ProizvodnjaSastavniceStavke k ON k.ZaglavljeID = b.ID
  WHERE s.ZaglavljeID = CAST(:z AS uuid) AND k.RobaID IS NOT NULL),
grupe AS (
  SELECT r.komponenta, min(r.srb) AS srb, min(r.krb) AS krb, r.baza, g.Naziv,
         g.PorezNaDodanuVrijednostID AS pdvid, CAST(COALESCE(t.Stopa, 0) AS numeric) AS p,
         r.PovratnaNaknadaCijena AS pnc, r.LOTBroj,
         CASE WHEN CAST(:ulazni AS integer) = 1 THEN r.UlaznaNabavnaCijenaIznos ELSE r.IzlaznaNabavnaCijenaIznos END AS v,
         sum(CASE WHEN CAST(:ulazni AS integer) = 1 THEN r.uk ELSE r.ik END) AS k,
         sum(CASE WHEN CAST(:ulazni AS integer) = 1 THEN r.ukom ELSE r.ikom END) AS kom,
         COALESCE(max(c.CijenaSPDV), max(CASE WHEN CAST(:euro AS integer) = 1 THEN g.CijenaEuro ELSE g.Cijena END)
                  * (1 + CAST(COALESCE(t.Stopa, 0) AS numeric) / 100), 0) AS CjenikCijenaSPDVom
  FROM redovi r
  JOIN FakturiranjeRoba g ON g.ID = r.komponenta
  LEFT JOIN LATERAL (SELECT st.Stopa FROM PoreziNaDodanuVrijednostStavke st
                     WHERE st.ZaglavljeID = g.PorezNaDodanuVrijednostID AND CAST(st.OdDatuma AS date) <= CAST(:datum AS date)
                     ORDER BY st.OdDatuma DESC LIMIT 1) t ON true
  LEFT JOIN LATERAL (SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikZaglavlja cz
                     JOIN FakturiranjeProdajniCjenikStavke cs ON cs.ZaglavljeID = cz.ID
                     WHERE cz.Vazeci = 1 AND cz.PoslovnaJedinicaID = CAST(:cpj AS uuid)
                       AND cz.ValutaID = CAST(:valuta AS uuid) AND cs.RobaID = r.komponenta
                     ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true
  GROUP BY r.komponenta, r.baza, g.Naziv, g.PorezNaDodanuVrijednostID, t.Stopa, r.UlaznaCijena,
           r.UlaznaCijenaBezPDVa, r.UlazniIznosBezPDVa, r.UlazniRabatPosto, r.UlazniRabatCijena,
           r.UlazniRabatIznos, r.UlaznaCijenaSPDVom, r.UlazniIznosSPDVom, r.RUCPosto, r.RUCCijena, r.RUCIznos,
           r.PovratnaNaknadaCijena, r.PovratnaNaknadaIznos, r.ProdajnaCijenaBezPDVa, r.ProdajniIznosBezPDVa,
           r.UlaznaNabavnaCijena, r.UlaznaNabavnaCijenaIznos, r.IzlaznaNabavnaCijena,
           r.IzlaznaNabavnaCijenaIznos, r.LOTBroj),
uk AS (SELECT g.*, g.k / g.baza AS q, sum(g.CjenikCijenaSPDVom * g.k / g.baza) OVER () AS t,
              row_number() OVER (ORDER BY g.srb, g.krb, g.komponenta) AS rb
       FROM grupe g),
a AS (SELECT u.*, u.q * u.CjenikCijenaSPDVom AS pis,
             CASE WHEN u.CjenikCijenaSPDVom = 0 THEN NULL WHEN u.t <> 0 THEN round(COALESCE(u.v, 0) * u.q * u.CjenikCijenaSPDVom / u.t, 2)
                  ELSE round(COALESCE(u.v, 0), 2) END AS nci
      FROM uk u),
b AS (SELECT a.*, CASE WHEN a.q <> 0 THEN round(a.nci / a.q, 2) END AS nc,
             COALESCE(a.pnc, 0) * a.q AS pni FROM a),
c AS (SELECT b.*, round((b.pis - b.pni) / (1 + b.p / 100), 4) AS pib FROM b)
INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, UlazKomada,
  PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, NamjenaID, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom,
  UlaznaNabavnaCijenaIznos, UlaznaNabavnaCijena, UlaznaCijena, UlazniRabatPosto, UlazniRabatCijena,
  UlazniRabatIznos, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaCijenaSPDVom, UlazniIznosSPDVom,
  PovratnaNaknadaCijena, PovratnaNaknadaIznos, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, RUCCijena,
  RUCIznos, RUCPosto, LOTBroj)
SELECT CAST(:novi AS uuid), c.rb, c.komponenta, c.Naziv, c.q, CASE WHEN c.kom <> 0 THEN c.kom / c.baza END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pdvid END, CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.p END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN CAST(:namjena AS uuid) END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.CjenikCijenaSPDVom END, CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pis END,
  c.nci, c.nc, c.nc, NULL, NULL, NULL, c.nc, round(c.q * c.nc, 4), round(c.nc * (1 + c.p / 100), 4),
  round(c.q * round(c.nc * (1 + c.p / 100), 4), 4),
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pnc END, CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pni END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pib END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 AND c.q <> 0 THEN round(c.pib / c.q, 4) END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN round(c.pib / NULLIF(c.q, 0), 4) - c.nc END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 THEN c.pib - c.nci END,
  CASE WHEN c.CjenikCijenaSPDVom <> 0 AND c.nc <> 0 THEN round((round(c.pib / NULLIF(c.q, 0), 4) - c.nc) / c.nc * 100, 4) END,
  c.LOTBroj
FROM c ORDER BY c.rb
)SQL";

} // namespace

// Goes from the source through its link row to the charge header and builds the text from that
// header. It takes no lock, so its answer can be outdated a moment later; Generiraj therefore
// makes its own test of the link row.
QString GeneriranjeZaduzenjaIzSastavnica::PostojeceZaduzenje(const QString& zapisnikID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qPostojece"));
    q.SetConnection(&conn_);
    // The kind and the unit are outer joined, so a header without one of them is still reported,
    // with that name left blank. When several documents are linked, the sort names the one with
    // the earliest date, then the lowest number.
    q.SQL.SetText(QStringLiteral(
        "SELECT d.Naziv AS Dokument, z.Datum, z.Broj, pj.Naziv AS PoslovnaJedinica FROM "
        "ProizvodnjaZapisniciIzdatniceVeze v JOIN FakturiranjeZaglavlja z ON z.ID = v.IzdatnicaID LEFT JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN FakturiranjePoslovneJedinice "
        "pj "
        "ON pj.ID = z.PoslovnaJedinicaID WHERE v.ZapisnikID = CAST(:id AS uuid) ORDER BY z.Datum, z.Broj "
        "LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(zapisnikID));
    q.Open();
    if (q.IsEmpty())
        return {};
    return QStringLiteral("\r\nZa ovaj dokument već je napravljen dokument zaduženja:\r\n- Dokument: ") +
           q.FieldByName(QStringLiteral("Dokument")).AsString() + QStringLiteral("\r\n- Datum: ") +
           documents::TekstDatuma(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
           QStringLiteral("\r\n- Broj: ") + q.FieldByName(QStringLiteral("Broj")).AsString() +
           QStringLiteral("\r\n- Poslovna jedinica: ") +
           q.FieldByName(QStringLiteral("PoslovnaJedinica")).AsString() + QStringLiteral("\r\n");
}

// Hands out the very constant that Generiraj executes, so the statement shown to the user cannot
// drift from the one that runs.
QString GeneriranjeZaduzenjaIzSastavnica::UpitSastavnica() {
    // The quantity of a component is product quantity times bill quantity divided by the bill's
    // base: 10 products, a bill for 5 and 2 pieces in it give 10 * 2 / 5 = 4. A list price is used
    // as it stands, while the goods' own price first gets the VAT added, so 4 at 25 percent
    // becomes 5. A component with neither price is still written with its quantity, but its
    // purchase and sales values stay NULL.
    return QString::fromUtf8(kStavkeZaduzenja);
}

// Recognises the error by its wording, case-sensitively. The first two patterns may stand anywhere
// in the text, the third has to open it, so putting anything in front of the error text before
// this call would lose the hint for that case.
QString GeneriranjeZaduzenjaIzSastavnica::PorukaSastavnica(const QString& greska,
                                                           const QString& zapisnikPJID) {
    QString t = QStringLiteral("Neuspjelo otvaranje qSastavnice.\r\n") + greska + QStringLiteral("\r\n");
    // A column of a table the statement does not join: the unit's VAT columns are read only for a
    // unit that sells at prices with VAT.
    if (greska.contains(QLatin1String("The multi-part identifier")) ||
        greska.contains(QLatin1String("missing FROM-clause entry")) ||
        greska.startsWith(QString::fromUtf8("Upit koristi tablicu \"")))
        t += zapisnikPJID.isEmpty()
                 ? QStringLiteral("* Provjerite da li je PJ označena kao Prodaja i PoCijeniSaPDVom.\r\n")
                 : QStringLiteral("* Provjerite da li je PJ.ID: ") + zapisnikPJID +
                       QStringLiteral(" označena kao Prodaja i PoCijeniSaPDVom.\r\n");
    // Both branches of the hint, like the text before it, end with a line break, so the result can
    // be appended to the collected errors as it is.
    return t;
}

// Does all its writing inside one callback and reports through the result, not by throwing, except
// for an abort. Two dates are at work: z.datum dates and numbers the new document, while the
// source's own date selects the bills, the VAT rates, the currency and the price column.
RezultatZaduzenja GeneriranjeZaduzenjaIzSastavnica::Generiraj(const ZahtjevZaduzenja& z) const {
    RezultatZaduzenja r;
    // The ID and number live outside the callback because they are copied into the result after
    // the transaction has ended; a failed run thus returns neither, even if its header had already
    // been inserted.
    QString id;
    int broj = 0;
    try {
        framework::UTransakciji(conn_, [&] {
            // The source, held against a second run of another workstation, and only while no
            // charge document was written from it.
            ado::TADOQuery q(nullptr, QStringLiteral("qZapisnici"));
            q.SetConnection(&conn_);
            // The lock names z alone: PostgreSQL refuses FOR UPDATE on the nullable side of an
            // outer join, which is where the partner stands, and the partner is just read for its
            // name.
            q.SQL.SetText(QStringLiteral(
                "SELECT z.RadnaOrganizacijaID, z.Datum, z.Broj, z.PoslovniPartnerID, p.Naziv1 AS Partner "
                "FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
                "WHERE z.ID = CAST(:id AS uuid) AND NOT EXISTS (SELECT 1 FROM "
                "ProizvodnjaZapisniciIzdatniceVeze v WHERE v.ZapisnikID = z.ID) FOR UPDATE OF z"));
            q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(z.zapisnikID));
            // Wrapped on its own so that the text names this query; the general handler at the end
            // would report the failure as one of a charge item.
            try {
                q.Open();
            } catch (const std::exception& e) {
                throw PrekidZaduzenja{QStringLiteral("Greška u otvaranju qZapisnici "
                                                     "(GenerirajDokumentZaduzenjaTemeljemSastavnica).\r\n") +
                                      ado::messageOf(e) + QStringLiteral("\r\n")};
            }
            // No row has two possible causes, a source that does not exist and one that already
            // has a link row, and the message covers both.
            if (q.IsEmpty())
                throw PrekidZaduzenja{QStringLiteral("Zapisnik ne postoji ili je već obrađen.\r\n")};
            const QString ro = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
            // This date, not z.datum, goes into the component statement. A source of 30 June
            // charged on 2 July is exploded with the bills in force on 30 June.
            const QDate datumIzvora = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
            const QString partner = q.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();

            // The charge header, numbered under the counter's lock: the number shown unless it
            // was taken meanwhile.
            const documents::PravilaZaglavljaProdaje pravila(conn_);
            // A number is unique within this key, so the next number and the test of the shown one
            // have to use the same key, with the organisation taken from the source.
            const documents::KljucBroja kljuc{z.dokumentID, ro, z.poslovnaJedinicaID, z.datum};
            // Called before PostojiBroj so that the test of the shown number already runs under
            // the lock; the other way round, another workstation could take the number in between.
            // With 12 shown and free the document gets 12; with 12 taken, or with 0 shown, it gets
            // iduci.
            const int iduci = pravila.IduciBrojZakljucano(kljuc);
            broj = z.broj > 0 && !pravila.PostojiBroj(kljuc, z.broj, QString()) ? z.broj : iduci;
            try {
                // RETURNING gives back the ID that the items, the status and the link row refer
                // to. The source's number and date are stored as those of the input document, and
                // the partner's name is NULL when the source has no partner.
                id =
                    Skalar(
                        conn_,
                        QStringLiteral(
                            "INSERT INTO FakturiranjeZaglavlja (Broj, Datum, DokumentFakturiranjaID, "
                            "PoslovnaJedinicaID, RadnaOrganizacijaID, PoslovniPartnerID, PoslovniPartner, "
                            "UlazniDokumentID, UlazniDokumentBroj, UlazniDokumentDatum) VALUES (:broj, "
                            ":datum, CAST(:dok AS uuid), CAST(:pj AS uuid), CAST(:ro AS uuid), CAST(:partner "
                            "AS uuid), :naziv, CAST(:ud AS uuid), :udbroj, :uddatum) RETURNING ID"),
                        {{QStringLiteral("broj"), broj},
                         {QStringLiteral("datum"), QDateTime(z.datum, QTime(0, 0))},
                         {QStringLiteral("dok"), GuidParametar(z.dokumentID)},
                         {QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                         {QStringLiteral("ro"), GuidParametar(ro)},
                         {QStringLiteral("partner"), GuidParametar(partner)},
                         {QStringLiteral("naziv"),
                          partner.isEmpty() ? QVariant() : q.FieldByName(QStringLiteral("Partner")).Value()},
                         {QStringLiteral("ud"), GuidParametar(documents::IDInternePrijenosnice(conn_))},
                         {QStringLiteral("udbroj"), q.FieldByName(QStringLiteral("Broj")).AsString()},
                         {QStringLiteral("uddatum"), QDateTime(datumIzvora, QTime(0, 0))}})
                        .toString();
                // Needs the ID of the inserted header, and stands inside this try so that its
                // failure is reported as one of the header.
                documents::PrimijeniFiskalniBroj(conn_, ro, id);
            } catch (const PrekidZaduzenja&) {
                throw;
            } catch (const std::exception& e) {
                throw PrekidZaduzenja{QStringLiteral("Greška, zaglavlje dokumenta nije generirano.\r\n") +
                                      ado::messageOf(e) + QStringLiteral("\r\n")};
            }

            // The components, priced from the list of the home currency of the source's date.
            const QString valuta = funkcije::IDDomaceValute(conn_, QDateTime(datumIzvora, QTime(0, 0)));
            // The first purpose by name that is both taxable and has the tax in the price; the ID
            // as second sort key keeps the choice stable among equal names. The statement writes
            // it just on items that have a selling price.
            const QVariant namjena =
                Skalar(conn_,
                       QStringLiteral("SELECT ID FROM FakturiranjeNamjene WHERE COALESCE(Oporezivo, 0) = 1 "
                                      "AND COALESCE(PorezUCijeni, 0) = 1 ORDER BY Naziv, ID LIMIT 1"),
                       {});
            // Receives the count of inserted items, which is the one sign that the explosion found
            // anything.
            int stavke = 0;
            try {
                // Suppose one source line with purchase value 30 and two components, 4 pieces at 5
                // and 2 pieces at 15 with VAT. Their gross values are 20 and 30, the total is 50,
                // so they receive 30 * 20 / 50 = 12 and 18. The first then costs 12 / 4 = 3 per
                // piece. At 25 percent VAT and no return fee its net sales amount is 20 / 1.25 =
                // 16, or 4 per piece, which leaves a margin of 1 per piece, 4 in all and 33.3333
                // percent.
                stavke = Izvrsi(conn_, QString::fromUtf8(kStavkeZaduzenja),
                                {{QStringLiteral("z"), GuidParametar(z.zapisnikID)},
                                 {QStringLiteral("spj"), GuidParametar(z.sastavnicePJID)},
                                 {QStringLiteral("cpj"), GuidParametar(z.prodCjenikPJID)},
                                 {QStringLiteral("valuta"), GuidParametar(valuta)},
                                 {QStringLiteral("datum"), QDateTime(datumIzvora, QTime(0, 0))},
                                 {QStringLiteral("euro"), datumIzvora >= QDate(2023, 1, 1) ? 1 : 0},
                                 {QStringLiteral("ulazni"), z.ulazni ? 1 : 0},
                                 {QStringLiteral("namjena"), namjena},
                                 {QStringLiteral("novi"), GuidParametar(id)}});
            } catch (const std::exception& e) {
                // The unit's ID is passed for the hint alone; the statement itself never received
                // it.
                throw PrekidZaduzenja{PorukaSastavnica(ado::messageOf(e), z.zapisnikPJID)};
            }
            // A product without a bill yields no row and no error, so a source made up of such
            // products ends here. The header is already inserted at this point, and the throw
            // takes it back, so no empty charge document remains.
            if (stavke == 0)
                throw PrekidZaduzenja{QStringLiteral("Ne postoje sastavnice.\r\n")};
            // The generated document's status after its lines; the source is done.
            framework::StatusiKnjizenja s(conn_);
            // Set once the items exist. The two calls touch different headers: the new one
            // receives A, the source receives O.
            s.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, QStringLiteral("A"));
            s.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z.zapisnikID, QStringLiteral("O"));
            // This row is what the first query of the method tests to refuse a source. Written in
            // the same transaction as the document, it cannot exist for a charge document that was
            // rolled back.
            Izvrsi(conn_,
                   QStringLiteral("INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) "
                                  "VALUES (CAST(:z AS uuid), CAST(:i AS uuid))"),
                   {{QStringLiteral("z"), GuidParametar(z.zapisnikID)},
                    {QStringLiteral("i"), GuidParametar(id)}});
        });
        // Reached when UTransakciji has returned without a throw; every failure path skips these
        // lines and leaves the defaults of the result.
        r.uspjeh = true;
        r.brojDokumenata = 1;
        r.zaduzenjeID = id;
        r.broj = broj;
    } catch (const PrekidZaduzenja& p) {
        // The text was completed where the failure arose and is taken over unchanged.
        r.greske = p.tekst;
    } catch (const ado::EAbort&) {
        // An abort goes on to the caller with no message collected, and the closing message below
        // is not built for it.
        throw;
    } catch (const std::exception& e) {
        // Collects what no inner handler wrapped, such as a failure of the currency lookup, of a
        // status or of the link row; hence the general wording.
        r.greske = QStringLiteral("Greška, stavka zaduženja nije generirana.\r\n") + ado::messageOf(e) +
                   QStringLiteral("\r\n");
    }
    // On failure the closing message already contains the collected errors, so showing both poruka
    // and greske would repeat them.
    if (r.brojDokumenata > 0)
        r.poruka = QStringLiteral("Obrada je završena.\r\nUkupno formiranih dokumenata zaduženja: ") +
                   QString::number(r.brojDokumenata) + QStringLiteral(".");
    else if (!r.greske.isEmpty())
        r.poruka = QStringLiteral("Nije formiran niti jedan dokument zaduženja.\r\n") + r.greske;
    else
        r.poruka = QStringLiteral("Nije formiran niti jedan dokument zaduženja.");
    return r;
}

// Reads the target unit and document kind from the defaults of the source's own kind, then writes
// header and items in one transaction. It neither checks nor writes the link row, so it does not
// depend on Generiraj having run, and calling it twice is not refused here.
QString GeneriranjeZaduzenjaIzSastavnica::GenerirajDokumentIzlaza(const QString& zapisnikID,
                                                                  const QDate& datum) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn_);
    // The sales unit, its kind and the kind's class are outer joined: a source whose kind has no
    // defaults still gives a row, with these fields empty. The source's own kind is inner joined,
    // so a header without one counts as not found.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.RadnaOrganizacijaID, z.PoslovniPartnerID, z.FakturiraID, "
        "d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS PJ, "
        "d.GeneriranjeDokumentaProdajeDefDokumentID "
        "AS Dok, COALESCE(pj.PoCijeniSaPDVom, 0) AS SPDV, k.Naziv AS Klasa FROM FakturiranjeZaglavlja z JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN FakturiranjePoslovneJedinice "
        "pj "
        "ON pj.ID = d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID LEFT JOIN FakturiranjeDokumenti pd ON "
        "pd.ID = d.GeneriranjeDokumentaProdajeDefDokumentID LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID "
        "= "
        "pd.KlasaID WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(zapisnikID));
    q.Open();
    if (q.IsEmpty())
        return {};
    const QString ro = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    const QString pj = q.FieldByName(QStringLiteral("PJ")).AsString();
    const QString partner = q.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();
    const bool sPDV = q.FieldByName(QStringLiteral("SPDV")).AsInteger() == 1;
    // Decided by the exact name of the class, so renaming that class in the database would turn
    // the flag off without any error.
    const bool gotovinski =
        q.FieldByName(QStringLiteral("Klasa")).AsString() == QStringLiteral("Gotovinski računi");
    const QDateTime dan(datum, QTime(0, 0));
    QString id;
    // Becomes false with the first item that was refused, which both ends the loop and triggers
    // the rollback.
    bool sve = true;
    try {
        framework::UTransakciji(conn_, [&] {
            // Fills id by reference. The due date is counted from the charge date: 10 March gives
            // 25 March.
            funkcije::DodajZaglavljeDokumenta(
                conn_, ro, pj, q.FieldByName(QStringLiteral("Dok")).AsString(), partner,
                q.FieldByName(QStringLiteral("FakturiraID")).AsString(), {}, dan, dan.addDays(15), false, id);
            // Leaves the callback normally, not by an abort; sve is still true, so the method ends
            // by returning the empty id.
            if (id.isEmpty())
                return;
            ado::TADOQuery s(nullptr, QStringLiteral("qStavkeZaIzlaz"));
            s.SetConnection(&conn_);
            s.SQL.SetText(QStringLiteral(
                "SELECT RobaID, COALESCE(UlaznaKolicina, 0) AS Kolicina, COALESCE(UlazKomada, 0) AS Komada "
                "FROM "
                "FakturiranjeStavke WHERE ZaglavljeID = CAST(:id AS uuid) AND RobaID IS NOT NULL ORDER BY "
                "RedniBroj, ID"));
            s.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(zapisnikID));
            s.Open();
            // A source without goods makes no sales document: an empty one would stand for it.
            if (s.IsEmpty())
                throw ado::EAbort();
            int rb = 0;
            // The input quantities and pieces of the source become the output quantities of the
            // sales document, read in the source's line order.
            for (s.First(); !s.Eof() && sve; s.Next())
                sve = funkcije::DodajIzlaznuStavkuDokumenta(
                    conn_, id, ++rb, s.FieldByName(QStringLiteral("RobaID")).AsString(), dan,
                    s.FieldByName(QStringLiteral("Kolicina")).AsFloat(), {},
                    s.FieldByName(QStringLiteral("Komada")).AsFloat(), pj, partner, sPDV, gotovinski);
            // A sales document whose items were not all written goes as a whole.
            if (!sve)
                throw ado::EAbort();
        });
    } catch (const ado::EAbort&) {
        // id may already hold the ID of the rolled-back header, so the empty string is returned
        // instead of it.
        return {};
    }
    return sve ? id : QString();
}

} // namespace goods::proizvodnja
