/*
 * Turns an output document into an internal receipt for another unit, in one transaction.
 * Generiraj locks and checks the source, builds the new header from it, copies the items with a
 * single INSERT that swaps output for input quantities and finds purchase prices, then records
 * statuses and the link. Refusals leave as EGeneriranjeOdbijeno, failures while writing as
 * EDokumentNijeGeneriran, and both undo everything. IDInternePrimke supplies the input kind for
 * the header.
 */
#include "goods/proizvodnja/InternaPrimkaProizvodnje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "documents/Zajednicko.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::proizvodnja {

using documents::GuidParametar;
using documents::Izvrsi;
using documents::Skalar;

// Returns the statement, not its rows: the caller has to bind :ro, the organisation. Units whose
// purchase flag is NULL count as 0 and are left out.
QString UpitJedinicaInternePrimke() {
    return QStringLiteral(
        "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID "
        "= CAST(:ro AS uuid) AND ISNULL(Nabava, 0) = 1 ORDER BY Naziv");
}

// The kind is recognised by its name alone. The same name therefore has to stand in the lookup and
// in the call that adds it; if they differed, the lookup would miss the added kind the next time.
QString IDInternePrimke(ado::TADOConnection& conn) {
    // Looked up first: the kind ships with the installation.
    const QString postojeci =
        Skalar(conn,
               QStringLiteral(
                   "SELECT ID FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Interna primka' LIMIT 1"),
               {})
            .toString();
    if (!postojeci.isEmpty())
        return postojeci;
    // Where it is missing, the owner's routine adds it for the clerk (the kinds are the
    // administration's) and changes none that exists.
    return Skalar(conn, QStringLiteral("SELECT DodajUlazniDokument(:oznaka, :naziv)"),
                  {{QStringLiteral("oznaka"), QStringLiteral("INT-PRIM")},
                   {QStringLiteral("naziv"), QStringLiteral("Interna primka")}})
        .toString();
}

InternaPrimkaProizvodnje::InternaPrimkaProizvodnje(ado::TADOConnection& conn, QString izvorID)
    : conn_(conn), izvorID_(std::move(izvorID)) {}

// The checks on the source stand before the inner try, so a database error there reaches the
// caller as it is, while one during the writing is wrapped. The result is filled inside the
// callback but returned after the transaction has ended, so a throw hands out no part of it.
skladiste::GeneriraniDokumenti
InternaPrimkaProizvodnje::Generiraj(const skladiste::NoviDokumentIzSkladisnog& z) {
    skladiste::GeneriraniDokumenti r;
    framework::UTransakciji(conn_, [&] {
        // The source held against a second run of another workstation, then checked.
        ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
        q.SetConnection(&conn_);
        // Locks the source header but not the row of its kind, which a bare FOR UPDATE would also
        // hold, making runs for other documents of that kind wait.
        q.SQL.SetText(QStringLiteral(
            "SELECT z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, COALESCE(d.Izlazni, 0) AS Izlazni FROM "
            "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE "
            "z.ID = CAST(:id AS uuid) FOR UPDATE OF z"));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID_));
        q.Open();
        if (q.IsEmpty())
            throw skladiste::EGeneriranjeOdbijeno(QStringLiteral("Dokument više ne postoji."));
        // A kind whose flag is NULL reads as 0 and is refused like an input kind.
        if (q.FieldByName(QStringLiteral("Izlazni")).AsInteger() != 1)
            throw skladiste::EGeneriranjeOdbijeno(
                QStringLiteral("Dokument se generira samo iz izlaznog dokumenta."));
        const QString ro = q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
        // Kept as a variant so that a missing unit stays NULL down to the price query, which
        // compares with IS NOT DISTINCT FROM and then matches documents that have no unit either.
        const QVariant izdavatelj = q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).Value();
        // Has to follow the locking read: asked earlier, it could miss a document that another run
        // commits while this one waits for the lock.
        const QString poruka = skladiste::PorukaNapravljenogDokumenta(conn_, izvorID_);
        if (!poruka.isEmpty())
            throw skladiste::EGeneriranjeOdbijeno(poruka);

        try {
            // The number as shown, or the next free one when another workstation took it meanwhile.
            const documents::PravilaZaglavljaProdaje pravila(conn_);
            const documents::KljucBroja k{z.dokumentID, ro, z.poslovnaJedinicaID, z.datum};
            // Fetched even when the shown number will do, because this call takes the lock under
            // which PostojiBroj is then asked. With 7 shown and taken, the document gets iduci.
            const int iduci = pravila.IduciBrojZakljucano(k);
            r.brojZaduzenja = z.broj > 0 && !pravila.PostojiBroj(k, z.broj, QString()) ? z.broj : iduci;
            // The name belongs to the partner chosen in the request, who need not be the partner
            // of the source.
            const QString partner =
                Skalar(conn_,
                       QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:id AS uuid)"),
                       {{QStringLiteral("id"), GuidParametar(z.poslovniPartnerID)}})
                    .toString();
            // The values given here are those of the new document: its number, date, unit, kind
            // and partner. The returned ID is needed by every later step.
            const QString id = documents::KopirajZaglavljeZaduzenja(
                conn_, izvorID_,
                {{QStringLiteral("Broj"), r.brojZaduzenja},
                 {QStringLiteral("Datum"), QDateTime(z.datum, QTime(0, 0))},
                 {QStringLiteral("PoslovnaJedinicaID"), GuidParametar(z.poslovnaJedinicaID)},
                 {QStringLiteral("DokumentFakturiranjaID"), GuidParametar(z.dokumentID)},
                 {QStringLiteral("PoslovniPartnerID"), GuidParametar(z.poslovniPartnerID)},
                 {QStringLiteral("PoslovniPartner"), partner}},
                IDInternePrimke(conn_),
                {QStringLiteral("PoslovniProcesID"), QStringLiteral("eRacunVrstaDokumentaID"),
                 QStringLiteral("ElectronicID"), QStringLiteral("DravikElectronicID"),
                 QStringLiteral("eStatusiID"), QStringLiteral("eRacunSentTime"),
                 QStringLiteral("DatumIzdavanja"), QStringLiteral("FiskalniBroj"),
                 QStringLiteral("Zakljucen")});
            documents::PrimijeniFiskalniBroj(conn_, ro, id);

            // q quantity, s the issued amount with VAT, t the VAT rate, pn the return fee; b the net
            // amount; n the purchase price of the goods' newest priced item in the issuing unit. A
            // quantity of 0 leaves the per-unit prices at 0.
            const QString cijena = QStringLiteral(
                "(SELECT p.UlaznaNabavnaCijena FROM FakturiranjeStavke p JOIN FakturiranjeZaglavlja h ON "
                "h.ID = "
                "p.ZaglavljeID WHERE p.RobaID = s.RobaID AND p.UlaznaNabavnaCijena > 0 AND "
                "h.RadnaOrganizacijaID "
                "= CAST(:ro AS uuid) AND h.PoslovnaJedinicaID IS NOT DISTINCT FROM CAST(:izdavatelj AS uuid) "
                "ORDER BY h.Datum DESC, h.Broj DESC, p.RedniBroj DESC LIMIT 1)");
            // Take q = 10, s = 125, t = 25, pn = 5 and n = 8. The net amount is (125 - 5) / 1.25 =
            // 96, so the selling price is 12.5 with VAT and 9.6 without. The purchase side is 8
            // per unit and 80 in all, or 10 and 100 with VAT; the margin is 1.6 per unit and 16 in
            // all. When n is NULL the purchase values stay NULL and the margin equals the whole
            // net price.
            Izvrsi(
                conn_,
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "UlaznaKolicina, "
                    "ProdajniIznosSPDVom, ProdajnaCijenaSPDVom, PorezNaDodanuVrijednostPosto, "
                    "PorezNaDodanuVrijednostID, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, LOTBroj, "
                    "UlaznaNabavnaCijena, UlaznaCijena, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, "
                    "UlazniRabatPosto, "
                    "UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, "
                    "UlaznaNabavnaCijenaIznos, PovratnaNaknadaCijena, PovratnaNaknadaIznos, RUCPosto, "
                    "RUCCijena, "
                    "RUCIznos) "
                    "SELECT CAST(:novi AS uuid), s.RedniBroj, s.RobaID, r.Naziv, x.q, x.s, y.ps, "
                    "s.PorezNaDodanuVrijednostPosto, s.PorezNaDodanuVrijednostID, y.b, y.pb, s.LOTBroj, x.n, "
                    "x.n, "
                    "x.n, round(x.q * x.n, 4), 0, 0, 0, round(x.n * (1 + x.t / 100), 4), "
                    "round(x.q * round(x.n * (1 + x.t / 100), 4), 4), round(x.q * x.n, 4), "
                    "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.RUCPosto, y.pb - COALESCE(x.n, 0), "
                    "y.b - COALESCE(round(x.q * x.n, 4), 0) "
                    "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                    "CROSS JOIN LATERAL (SELECT CAST(COALESCE(s.IzlaznaKolicina, 0) AS numeric) AS q, "
                    "CAST(COALESCE(s.IzlazniIznos, 0) AS numeric) AS s, "
                    "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, "
                    "0) AS numeric) AS t, CAST(COALESCE(s.PovratnaNaknadaIznos, 0) AS numeric) AS pn, %1 AS "
                    "n) x "
                    "CROSS JOIN LATERAL (SELECT round((x.s - x.pn) / (1 + x.t / 100), 4) AS b) b0 "
                    "CROSS JOIN LATERAL (SELECT b0.b, CASE WHEN x.q <> 0 THEN round(x.s / x.q, 4) ELSE 0 END "
                    "AS ps, "
                    "CASE WHEN x.q <> 0 THEN round(b0.b / x.q, 4) ELSE 0 END AS pb) y "
                    "WHERE s.ZaglavljeID = CAST(:izvor AS uuid) ORDER BY s.RedniBroj, s.ID")
                    .arg(cijena),
                {{QStringLiteral("novi"), GuidParametar(id)},
                 {QStringLiteral("izvor"), GuidParametar(izvorID_)},
                 {QStringLiteral("ro"), GuidParametar(ro)},
                 {QStringLiteral("izdavatelj"),
                  izdavatelj.isNull() ? QVariant() : GuidParametar(izdavatelj.toString())}});

            // Goods without a purchase price in the issuing unit, services aside, named once each.
            ado::TADOQuery bez(nullptr, QStringLiteral("qBezNabavne"));
            bez.SetConnection(&conn_);
            // Reads the rows just written, so it must follow the INSERT. Grouping by goods lists a
            // repeated article once, in the order of its first line.
            bez.SQL.SetText(QStringLiteral(
                "SELECT min(s.RobaNaziv) AS Naziv FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON "
                "r.ID = "
                "s.RobaID WHERE s.ZaglavljeID = CAST(:id AS uuid) AND s.RobaID IS NOT NULL AND "
                "COALESCE(s.UlaznaNabavnaCijena, 0) = 0 AND COALESCE(r.Usluga, 0) <> 1 GROUP BY s.RobaID "
                "ORDER BY "
                "min(s.RedniBroj)"));
            bez.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(id));
            bez.Open();
            // The names are a notice for the caller and do not stop the run: such items are
            // already written, without a purchase value.
            for (bez.First(); !bez.Eof(); bez.Next())
                r.bezNabavneCijene << bez.FieldByName(QStringLiteral("Naziv")).AsString();

            // The status after the items: a generated document keeps its lines.
            framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id,
                                                             QStringLiteral("A"));
            // Ties the source, as NaTemeljuID, to the new document; being in the same transaction,
            // the link and the document appear together or not at all.
            Izvrsi(
                conn_,
                QStringLiteral("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (CAST(:izvor AS "
                               "uuid), CAST(:novi AS uuid))"),
                {{QStringLiteral("izvor"), GuidParametar(izvorID_)},
                 {QStringLiteral("novi"), GuidParametar(id)}});
            // The source changes its status last, after the document and the link have been
            // written.
            framework::StatusiKnjizenja(conn_).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"),
                                                             izvorID_, QStringLiteral("O"));
            r.zaduzenjeID = id;
        } catch (const skladiste::EGeneriranjeOdbijeno&) {
            // Keeps a refusal a refusal; the next handler would otherwise report it as a failed
            // generation.
            throw;
        } catch (const std::exception& e) {
            // Thrown inside the callback, so the transaction is undone before the caller receives
            // the database's text.
            throw skladiste::EDokumentNijeGeneriran(false, ado::messageOf(e));
        }
    });
    return r;
}

} // namespace goods::proizvodnja
