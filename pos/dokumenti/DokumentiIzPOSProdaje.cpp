/*
 * Turns the till receipts of one business unit and period into stock documents, in two separate
 * runs that both go day by day and return a text for the user. The charge run sums a day's items,
 * skips days that already have a charge document and hands the rest to the automatic charge
 * routine. The sales run writes one header and its items per day from cash invoices, inside a
 * transaction. Both read the same entity, unit and period from the object, and each logs its
 * activity only after work was done and when upisujAktivnost is set.
 */
#include "pos/dokumenti/DokumentiIzPOSProdaje.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/AutomatskoZaduzenje.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"
#include "pos/prodaja/Transakcija.h"

#include <QList>

namespace pos::dokumenti {

using izvjestaji::DatumSqlPOS;
using izvjestaji::KljucSql;

namespace {

// Returns the query already open and owned by the caller. A database error leaves as an exception
// from Open, which is what the catch blocks around the calls rely on.
std::unique_ptr<ado::TADOQuery> upitDokumenata(ado::TADOConnection& conn, const QString& sql) {
    auto q = std::make_unique<ado::TADOQuery>();
    q->SetConnection(&conn);
    q->SQL.SetText(sql);
    q->Open();
    return q;
}

// Month-first date in quotes for the message text, so 7 March 2024 becomes '3.7.2024'. Conditions
// in SQL use DatumSqlPOS instead.
QString sqlDatumMjesecPrvi(const QDate& d) {
    return rtl::QuotedStr(d.toString(QStringLiteral("M.d.yyyy")));
}

// Join fragment that narrows receipts to the cash invoice class. It has to stand between FROM and
// WHERE, expects the receipt header under the alias z, and takes the aliases d and k for itself.
const QString klasaGotovinskih =
    QStringLiteral(" JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
                   "FakturiranjeKlaseDokumenata k ON k.ID = "
                   "d.KlasaID AND k.Naziv = 'Gotovinski računi'");

} // namespace

// The period includes both od and do_, as the queries compare with >= and <=. The underscore is
// there because do is a C++ keyword.
DokumentiIzPOSProdaje::DokumentiIzPOSProdaje(ado::TADOConnection& c, const QString& RadnaOrganizacijaID,
                                             const QString& PoslovnaJedinicaID, const QDate& o,
                                             const QDate& d)
    : conn(c), ro(RadnaOrganizacijaID), pj(PoslovnaJedinicaID), od(o), do_(d) {}

// Finds which kind of charge document applies to the item, then looks for one of that kind on the
// given day in this entity and unit. The kind set on the item wins; without it the unit's default
// is used, provided the item is flagged for automatic charging. False is also the answer when a
// read fails, after its message has been shown.
bool DokumentiIzPOSProdaje::DokumentAutomatskogZaduzenjaVecGeneriran(const QString& RobaID,
                                                                     const QDate& dan) {
    QString vrsta;
    try {
        auto r =
            upitDokumenata(conn, QStringLiteral("SELECT ProizvodnjaDokumentAutomatskogZaduzenjaID, "
                                                "isnull(ProizvodnjaAutomatskoZaduzenje, 0) AS A, "
                                                "isnull(ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) AS S FROM "
                                                "FakturiranjeRoba WHERE ID = ") +
                                     KljucSql(RobaID));
        if (r->Eof())
            return false;
        vrsta = r->Fields(0).AsString();
        // No kind on the item itself. With neither flag set the item is not charged automatically,
        // so there is nothing to look for.
        if (vrsta.isEmpty()) {
            const bool a = r->Fields(1).AsInteger() == 1, s = r->Fields(2).AsInteger() == 1;
            if (!a && !s)
                return false;
            // The inner try gives a failed read of the unit its own message; the outer one would
            // blame the item's settings. When both flags are set, a decides and the kind for
            // sklRepro is not read.
            try {
                auto j = upitDokumenata(
                    conn, QStringLiteral("SELECT %1 FROM FakturiranjePoslovneJedinice WHERE ID = ")
                                  .arg(a ? QStringLiteral("ProizvodnjaDokumentZaduzenjaID")
                                         : QStringLiteral("ProizvodnjaDokumentZaduzenjaSklReproID")) +
                              KljucSql(pj));
                // A unit that is not found gives an empty kind, the same as a unit without one,
                // and the check below ends both.
                vrsta = j->Eof() ? QString() : j->Fields(0).AsString();
            } catch (const ado::EDatabaseError& e) {
                framework::ShowMessage(QStringLiteral("Neuspjelo utvrđivanje dokumenta zaduženja u PJ.\n") +
                                       e.message());
                return false;
            }
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo utvrđivanje dokumenta automatskog zaduženja.\n") +
                               e.message());
        return false;
    }
    // Without a kind there can be no matching document, and an empty key must not reach the query.
    if (vrsta.isEmpty())
        return false;
    try {
        auto n = upitDokumenata(
            conn, QStringLiteral("SELECT count(*) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = ") +
                      KljucSql(ro) + QStringLiteral(" AND PoslovnaJedinicaID = ") + KljucSql(pj) +
                      QStringLiteral(" AND DokumentFakturiranjaID = ") + KljucSql(vrsta) +
                      QStringLiteral(" AND Datum = ") + DatumSqlPOS(dan));
        // The match is on the exact day, so a document from the day before does not count.
        return n->Fields(0).AsInteger() > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje qZaglavlja.\n") + e.message());
        return false;
    }
}

// Charges day by day and reports what became of the days. Unlike the sales run it does not filter
// by document class, so items of other receipts are charged as well.
QString DokumentiIzPOSProdaje::GeneriranjeDokumentaAutomatskogzaduzenja() {
    // Grouping gives each day once, in ascending order, however many receipts it has; the lists in
    // the final message follow that order.
    auto dani = upitDokumenata(
        conn, QStringLiteral("SELECT z.Datum FROM POSBlagajnaZaglavlja z WHERE z.PoslovnaJedinicaID = ") +
                  KljucSql(pj) + QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(od) +
                  QStringLiteral(" AND z.Datum <= ") + DatumSqlPOS(do_) +
                  QStringLiteral(" GROUP BY z.Datum ORDER BY z.Datum"));
    int d = 0;
    QString preskoceni, neuspjeli;
    for (dani->First(); !dani->Eof(); dani->Next()) {
        // The day is counted up front; the branches for skipped and failed days take it back with
        // --d.
        ++d;
        const QDate dan = dani->Fields(0).AsDateTime().date();
        // One row per item and tax combination: an item sold under two VAT rates gives two rows,
        // each with its own sums. GROUP BY and the field indexes below go by position, so a column
        // added to the list must not shift the first eight.
        auto st = upitDokumenata(
            conn,
            QStringLiteral(
                "SELECT s.RobaID, s.PorezNaDodanuVrijednostID, isnull(s.PorezNaDodanuVrijednostPosto, 0), "
                "s.PorezNaPotrosnjuID, isnull(s.PorezNaPotrosnjuPosto, 0), sum(isnull(s.IzlaznaKolicina, "
                "0)), "
                "sum(isnull(s.IzlazniIznos, 0)), sum(isnull(s.PovratnaNaknadaIznos, 0)) FROM "
                "POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                "z.PoslovnaJedinicaID = ") +
                KljucSql(pj) + QStringLiteral(" AND z.Datum = ") + DatumSqlPOS(dan) +
                QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 1"));
        if (st->Eof())
            continue;
        QList<funkcije::ProdanaStavka> stavke;
        bool vecPostoji = false;
        for (st->First(); !st->Eof(); st->Next()) {
            funkcije::ProdanaStavka s;
            s.RobaID = st->Fields(0).AsString();
            s.PorezNaDodanuVrijednostID = st->Fields(1).AsString();
            s.PorezNaDodanuVrijednostPosto = st->Fields(2).AsFloat();
            s.PorezNaPotrosnjuID = st->Fields(3).AsString();
            s.PorezNaPotrosnjuPosto = st->Fields(4).AsFloat();
            s.IzlaznaKolicina = st->Fields(5).AsFloat();
            s.IzlazniIznos = st->Fields(6).AsFloat();
            s.PovratnaNaknadaIznos = st->Fields(7).AsFloat();
            stavke << s;
            // Checked per item, because each item may name its own kind of charge document.
            if (DokumentAutomatskogZaduzenjaVecGeneriran(s.RobaID, dan))
                vecPostoji = true;
        }
        // One item with an existing document is enough to leave out the whole day, even if its
        // other items have none; charging goes by day and is not split.
        if (vecPostoji) {
            preskoceni += QStringLiteral("- za datum ") + izvjestaji::DatumPOS(dan) + QStringLiteral("\r\n");
            --d;
            continue;
        }
        // A charge that fails has shown its error and left nothing of the day: the day is not done.
        if (funkcije::ZaduziNaDokumentAutomatskogZaduzenja(conn, ro, pj, stavke, dan, 0) < 0) {
            neuspjeli += QStringLiteral("- za datum ") + izvjestaji::DatumPOS(dan) + QStringLiteral("\r\n");
            --d;
        }
    }
    // Each part opens with its own blank line and is empty when it has no days, so the result can
    // be appended to any of the three messages below.
    const QString popis =
        (preskoceni.isEmpty()
             ? QString()
             : QStringLiteral(
                   "\r\n\r\nZa izabranu poslovnu jedinicu već postoji generiran dokument automatskog "
                   "zaduženja:\r\n") +
                   preskoceni) +
        (neuspjeli.isEmpty()
             ? QString()
             : QStringLiteral("\r\n\r\nDokument automatskog zaduženja nije generiran:\r\n") + neuspjeli);
    // The order of the cases decides the text. Three days with one skipped and two failed leave d
    // = 3 - 1 - 2 = 0 and report that nothing was done. Two days with one failed leave d = 1,
    // which reports success with the failed day listed. If all were skipped, the last return
    // applies and lists them.
    if (d < 1 && !neuspjeli.isEmpty())
        return QStringLiteral("Generiranje dokumenata automatskog zaduženja nije obavljeno.") + popis;
    if (d >= 1) {
        const QString poruka =
            QStringLiteral("Generiranje dokumenata automatskog zaduženja je obavljeno.") + popis;
        if (upisujAktivnost)
            framework::UpisiAktivnost(QStringLiteral("Robno"),
                                      QStringLiteral("Generiranje dokumenta automatskog zaduženja"),
                                      QStringLiteral("Generiranje"), poruka);
        return poruka;
    }
    return QStringLiteral("Pod zadanim uvjetima nije bilo dokumenata za pokretanje ove obrade.") + popis;
}

// Writes the sales document of one day. An empty return means success; otherwise the text says why
// the day has no new document. noviID is optional and is filled only after header and items have
// both been written.
QString DokumentiIzPOSProdaje::UpisiDokumentProdaje(const QString& DokumentID, const QDate& dan,
                                                    QString* noviID) {
    auto postoji = upitDokumenata(
        conn, QStringLiteral("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = ") +
                  KljucSql(pj) + QStringLiteral(" AND Datum = ") + DatumSqlPOS(dan) +
                  QStringLiteral(" AND DokumentFakturiranjaID = ") + KljucSql(DokumentID));
    // A unit gets one document of this kind per day. Running the same period again therefore
    // returns this notice for days already done and does not add the sales twice.
    if (postoji->Fields(0).AsInteger() > 0)
        return QStringLiteral("\r\n- Za ") + sqlDatumMjesecPrvi(dan) +
               QStringLiteral(" već postoji generirani dokumenti prodaje.\r\n");
    // The same condition goes into the header and the items, so both sum the same receipts. It
    // holds neither WHERE nor a join and expects the alias z.
    const QString dana = QStringLiteral(" z.RadnaOrganizacijaID = ") + KljucSql(ro) +
                         QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(pj) +
                         QStringLiteral(" AND z.Datum = ") + DatumSqlPOS(dan);
    // Declared outside the lambda so that the catch block can still tell which of the two steps
    // failed.
    bool stavke = false; // the header is in; the items are being written
    try {
        // Header and items share one transaction: if the items fail, the header must not stay
        // behind, or the check above would take the day as done.
        return prodaja::UTransakciji(conn, [&] {
            QString ulazni =
                conn.ExecuteScalar(QStringLiteral("SELECT ID FROM FakturiranjeUlazniDokumenti WHERE Naziv = "
                                                  "'Interna prijenosnica' LIMIT 1"))
                    .toString();
            // Where the shipped kind is missing, the owner's routine adds it (the kinds are the
            // administration's) and changes none that exists.
            if (ulazni.isEmpty())
                ulazni = conn.ExecuteScalar(
                                 QStringLiteral("SELECT DodajUlazniDokument('IP', 'Interna prijenosnica')"))
                             .toString();
            // The key is fetched before the insert, so header and items can use it without reading
            // the new row back.
            const QString id = conn.ExecuteScalar(QStringLiteral("SELECT gen_random_uuid()")).toString();
            fiskal::TFiskalnoZaglavlje fz;
            fz.PoslovnaJedinicaID = pj;
            fz.DokumentFakturiranjaID = DokumentID;
            fz.Datum = dan;
            // The numbering routine calls the lambda with the header it has prepared. The insert
            // must take the fiscal number, issue time and closed flag from z, not from fz, which
            // holds only what was known beforehand.
            fiskal::SpremiSFiskalnimBrojem(conn, ro, &fz, false, [&](const fiskal::TFiskalnoZaglavlje& z) {
                const auto v = [](const QVariant& x) {
                    return x.isNull() ? QStringLiteral("NULL") : x.toString();
                };
                // Broj continues within entity, kind, unit and year: after 41 comes 42, and the
                // first document of a year gets 1. The total adds cash, cards, cheques and other,
                // each NULL as 0, so 100 + 50 + NULL + 0 gives 150.00; Kredit and Uplata have
                // their own columns and stay out of it. Being an aggregate without GROUP BY, the
                // select yields exactly one row.
                conn.Execute(
                    (QStringLiteral(
                         "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Datum, Broj, Gotovina, Kartice, Cekovi, Ostalo, Kredit, "
                         "Uplata, "
                         "IznosUkupnoPotrazuje, StatusKnjizenjaID, UlazniDokumentID, DatumIzdavanja, "
                         "FiskalniBroj, Zakljucen) "
                         "SELECT %1, %2, %3, %4, %5, (SELECT isnull(max(Broj), 0) + 1 FROM "
                         "FakturiranjeZaglavlja WHERE "
                         "RadnaOrganizacijaID = %2 AND DokumentFakturiranjaID = %4 AND PoslovnaJedinicaID = "
                         "%3 AND "
                         "year(Datum) = %6), sum(z.Gotovina), sum(z.Kartice), sum(z.Cekovi), sum(z.Ostalo), "
                         "sum(z.Kredit), "
                         "sum(z.Uplata), round(isnull(sum(z.Gotovina), 0) + isnull(sum(z.Kartice), 0) + "
                         "isnull(sum(z.Cekovi), 0) + isnull(sum(z.Ostalo), 0), 2), (SELECT ID FROM "
                         "StatusiKnjizenja WHERE "
                         "Oznaka = 'Z' LIMIT 1), %7, %8, %9, %10 FROM POSBlagajnaZaglavlja z") +
                     klasaGotovinskih + QStringLiteral(" WHERE") + dana)
                        .arg(KljucSql(id), KljucSql(ro), KljucSql(pj), KljucSql(DokumentID), DatumSqlPOS(dan))
                        .arg(dan.year())
                        .arg(KljucSql(ulazni),
                             z.DatumIzdavanja.isValid()
                                 ? rtl::QuotedStr(z.DatumIzdavanja.toString(Qt::ISODate)) +
                                       QStringLiteral("::timestamp")
                                 : QStringLiteral("NULL"),
                             v(z.FiskalniBroj), z.Zakljucen ? QStringLiteral("1") : QStringLiteral("0")));
            });
            // From here on an error belongs to the items, and the message in the catch block
            // changes accordingly.
            stavke = true;
            UpisiStavke_GeneriranjeDokumentaProdaje(id, dana, dan);
            if (noviID)
                *noviID = id;
            return QString();
        });
    } catch (const ado::EDatabaseError& e) {
        return (stavke ? QStringLiteral("\r\n- [UpisiStavke_GeneriranjeDokumentaProdaje] Stavke dokumenta "
                                        "prodaje nisu generirane.")
                       : QStringLiteral("\r\n- [UpisiZaglavlje_GeneriranjeDokumentaProdaje] Zaglavlje "
                                        "dokumenta prodaje nije "
                                        "generirano.")) +
               QStringLiteral("\r\n\r\n") + e.message();
    }
}

// Sums the day's receipts per item and tax combination and inserts one document item for each,
// numbered from 1 in a fixed order. It has no error handling of its own: an exception has to reach
// the caller so that the transaction is given up.
void DokumentiIzPOSProdaje::UpisiStavke_GeneriranjeDokumentaProdaje(const QString& id, const QString& dana,
                                                                    const QDate& dan) {
    // R4 of the amounts, a NULL read as 0; N the purchase price of the valid price list.
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(dan, QTime(0, 0)));
    // Q is quantity, G gross amount, P deposit and PIB the amount without VAT. With Q 2, G 25.20,
    // P 0.20, 25 % VAT and N 6: PIB is 25.00 / 1.25 = 20, or 10 each; purchase is 12, or 15 with
    // VAT; the margin is 10 - 6 = 4 each and 20 - 12 = 8 in all. Q of 0 leaves the sale prices
    // NULL instead of dividing. The LEFT JOIN keeps items missing from the price list, with N
    // NULL. An empty currency compares with NULL, so no price is found.
    conn.Execute(
        (QStringLiteral(
             "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
             "IzlaznaKolicina, IzlazniIznos, "
             "PovratnaNaknadaIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
             "PorezNaPotrosnjuID, "
             "PorezNaPotrosnjuPosto, IzlaznaCijena, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, "
             "UlaznaNabavnaCijena, "
             "UlaznaCijena, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlazniRabatPosto, "
             "UlazniRabatCijena, "
             "UlazniRabatIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, UlaznaNabavnaCijenaIznos, "
             "RUCCijena, RUCIznos, "
             "NamjenaID) SELECT %1, row_number() OVER (ORDER BY g.RobaID, g.PDVID, g.PDV, g.PNPID, "
             "g.PNP), g.RobaID, "
             "r.Naziv, g.Q, g.G, g.P, g.PDVID, g.PDV, g.PNPID, g.PNP, CASE WHEN g.Q <> 0 THEN "
             "round(g.G / g.Q, 4) END, "
             "b.PIB, CASE WHEN g.Q <> 0 THEN round(b.PIB / g.Q, 4) END, n.N, n.N, n.N, round(g.Q * "
             "isnull(n.N, 0), 4), "
             "0, 0, 0, round((1 + g.PDV / 100) * isnull(n.N, 0), 4), round(g.Q * round((1 + g.PDV / "
             "100) * "
             "isnull(n.N, 0), 4), 4), round(g.Q * isnull(n.N, 0), 4), CASE WHEN g.Q <> 0 THEN "
             "round(b.PIB / g.Q, 4) "
             "ELSE 0 END - isnull(n.N, 0), b.PIB - round(g.Q * isnull(n.N, 0), 4), (SELECT ID FROM "
             "FakturiranjeNamjene WHERE PorezUCijeni = 1 ORDER BY ID LIMIT 1) FROM (SELECT s.RobaID, "
             "s.PorezNaDodanuVrijednostID AS PDVID, isnull(s.PorezNaDodanuVrijednostPosto, 0) AS "
             "PDV, "
             "s.PorezNaPotrosnjuID AS PNPID, isnull(s.PorezNaPotrosnjuPosto, 0) AS PNP, "
             "sum(isnull(s.IzlaznaKolicina, "
             "0)) AS Q, sum(isnull(s.IzlazniIznos, 0)) AS G, sum(isnull(s.PovratnaNaknadaIznos, 0)) "
             "AS P FROM "
             "POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID") +
         klasaGotovinskih + QStringLiteral(" WHERE") + dana +
         QStringLiteral(" GROUP BY 1, 2, 3, 4, 5) g JOIN FakturiranjeRoba r ON r.ID = g.RobaID CROSS "
                        "JOIN LATERAL (SELECT "
                        "round((g.G - g.P) / (1 + g.PDV / 100), 4) AS PIB) b LEFT JOIN LATERAL "
                        "(SELECT cs.NabavnaCijena AS N "
                        "FROM FakturiranjeProdajniCjenikZaglavlja cz JOIN "
                        "FakturiranjeProdajniCjenikStavke cs ON "
                        "cs.ZaglavljeID = cz.ID WHERE cz.RadnaOrganizacijaID = %2 AND "
                        "cz.PoslovnaJedinicaID = %3 AND "
                        "cz.ValutaID = %4 AND cz.Vazeci = 1 AND cs.RobaID = g.RobaID ORDER BY "
                        "cs.RedniBroj DESC LIMIT 1) n ON "
                        "true"))
            .arg(KljucSql(id), KljucSql(ro), KljucSql(pj),
                 valuta.isEmpty() ? QStringLiteral("NULL") : KljucSql(valuta)));
}

// Writes a sales document for every day of the period that has cash invoices, then reports success
// or the collected messages.
QString DokumentiIzPOSProdaje::GeneriranjeDokumentaProdaje() {
    // The document kind comes from the unit's first till, by Oznaka, that has a default set. The
    // text is empty when there is none.
    const QString vrsta =
        conn.ExecuteScalar(
                QStringLiteral("SELECT DefDokumentFakturiranjaID FROM POSBlagajnaBlagajne WHERE "
                               "PoslovnaJedinicaID = ") +
                KljucSql(pj) +
                QStringLiteral(" AND DefDokumentFakturiranjaID IS NOT NULL ORDER BY Oznaka LIMIT 1"))
            .toString();
    auto dani = upitDokumenata(
        conn, QStringLiteral("SELECT z.Datum FROM POSBlagajnaZaglavlja z") + klasaGotovinskih +
                  QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(ro) +
                  QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(pj) +
                  QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(od) + QStringLiteral(" AND z.Datum <= ") +
                  DatumSqlPOS(do_) + QStringLiteral(" GROUP BY z.Datum ORDER BY z.Datum"));
    // An empty period is reported before a missing document kind, so the user hears about the
    // till's settings only when there is something to generate.
    if (dani->Eof())
        return QStringLiteral("\r\nPod zadanim uvjetima nije bilo dokumenata za pokretanje ove obrade.");
    if (vrsta.isEmpty())
        return QStringLiteral("\r\nGreška: \r\nPoslovna jedinica nema POS blagajnu sa zadanim dokumentom.");
    QString greske;
    // Each day has its own transaction, so a day that fails is noted and the following ones are
    // still written.
    for (dani->First(); !dani->Eof(); dani->Next()) {
        const QString g = UpisiDokumentProdaje(vrsta, dani->Fields(0).AsDateTime().date());
        // A day that already has its document also returns a text. With three days of which one
        // was done before, two documents are written and the result still opens with the error
        // heading and names that day.
        if (!g.isEmpty())
            greske += (greske.isEmpty() ? QString() : QStringLiteral("\r\n")) + g;
    }
    // One message from any day is enough to miss this branch, so neither the success text nor the
    // activity entry appears unless all days went through.
    if (greske.trimmed().isEmpty()) {
        const QString poruka = QStringLiteral("\r\nGeneriranje dokumenata prodaje je obavljeno.");
        if (upisujAktivnost)
            framework::UpisiAktivnost(QStringLiteral("Robno"),
                                      QStringLiteral("Generiranje dokumenta prodaje"),
                                      QStringLiteral("Generiranje"), poruka);
        return poruka;
    }
    // The collected texts begin with line breaks of their own; trimming stops them from leaving a
    // gap under the heading.
    return QStringLiteral("\r\nGreška: \r\n") + greske.trimmed();
}

} // namespace pos::dokumenti
