/*
 * Charges sold items onto the day's charge document of their unit and issues the raw materials
 * they consume, following the bill of materials. Control runs in a circle: zaduzi takes the items,
 * zaduziStavku writes the charge item, razduzi checks the document kind, azuriraj writes the issue
 * note and calls zaduzi again for components that are charged automatically themselves. The depth
 * counter passed along ends a circular bill. The three public entry points that write wrap this in
 * uTransakciji, so inner code reports failure by throwing and leaves the message box and the
 * rollback to that one place.
 */
#include "funkcije/AutomatskoZaduzenje.h"

#include "framework/Poruke.h"
#include "funkcije/Cijene.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZaglavljeDana.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QStringList>
#include <exception>
#include <stdexcept>

namespace funkcije {

namespace {

// A failure with the text the user is shown.
struct GreskaZaduzenja : std::runtime_error {
    QString tekst;
    explicit GreskaZaduzenja(QString t) : std::runtime_error("zaduzenje"), tekst(std::move(t)) {}
};

// Wraps a failure in the text of the step that failed. One that is already a GreskaZaduzenja keeps
// its own text, so a message passing through several steps does not collect several introductions.
// It does not return, which lets callers use it as the last statement of a catch block.
[[noreturn]] void greskaZaduzenja(const QString& poruka, const std::exception& e) {
    if (const auto* g = dynamic_cast<const GreskaZaduzenja*>(&e))
        throw GreskaZaduzenja(g->tekst);
    throw GreskaZaduzenja(poruka + TekstGreske(e));
}

// Semi-products deeper than this are taken for a bill that contains its own product.
constexpr int kNajvecaDubina = 16;

// The cast makes PostgreSQL calculate in decimal. For a rate of 25, 25::numeric / 100 + 1 is 1.25,
// whereas plain whole numbers would divide to 0 and give 1.
QString brZaduzenja(double v) {
    return BrojLiteral(v) + "::numeric";
}

// A missing key becomes NULL, which suits both uses: as a value it stores an empty column, and in
// a comparison "= NULL" matches no row, so the statement stays valid and finds nothing.
QString kljucZaduzenja(const QString& id) {
    const QString k = KljucLiteral(id);
    return k.isEmpty() ? QStringLiteral("NULL") : k;
}

// The rounded price is also a search key: the charge item is found by equality on
// ProdajnaCijenaSPDVom, so an unrounded price could miss an item stored with two decimals.
double r2Zaduzenja(double v) {
    return static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(v)));
}

// Declared ahead because the functions call each other in a circle: zaduzi, zaduziStavku, razduzi,
// azuriraj and back to zaduzi for semi-products.
int zaduzi(ado::TADOConnection& conn, const QString& ro, const QString& pj,
           const QList<ProdanaStavka>& stavke, const QDate& datum, double kolicina, int dubina);
bool razduzi(ado::TADOConnection& conn, const QString& ro, const QString& K, const QString& H,
             const QString& pj, bool skl, double q, const QString& stavka, int dubina);
bool azuriraj(ado::TADOConnection& conn, const QString& ro, const QString& H, const QString& pj,
              const QString& stavka, double q, bool skl, int dubina);

// Either of the two flags is enough. Goods that are not found give no value, which reads as 0 and
// so as false. Database errors are passed on to the caller.
bool imaAutomatskoZaduzenje(ado::TADOConnection& conn, const QString& roba) {
    const QString r = KljucLiteral(roba);
    if (r.isEmpty())
        return false;
    return conn.ExecuteScalar(
                   "SELECT CASE WHEN coalesce(ProizvodnjaAutomatskoZaduzenje, 0) = 1 OR "
                   "coalesce(ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) = 1 THEN 1 ELSE 0 END FROM "
                   "FakturiranjeRoba WHERE ID = " +
                   r)
               .toInt() == 1;
}

// One sold item onto its charge document: -1 never (failures throw), 0 not taking part, 1 charged.
int zaduziStavku(ado::TADOConnection& conn, const QString& ro, const QString& pj, const ProdanaStavka& s,
                 const QDate& datum, double kolicina, int dubina) {
    // A kolicina of 0 means "use the item's own quantity"; any other value replaces it. The
    // semi-product call relies on this to charge just the part issued in the current run.
    const double q = kolicina != 0 ? kolicina : s.IzlaznaKolicina;
    const QString roba = KljucLiteral(s.RobaID);
    if (roba.isEmpty())
        return 0;
    // The charge kind: the goods' own, else the unit's for the flag the goods carry.
    QString K;
    bool skl = false;
    QString naziv;
    try {
        // The unit is joined with LEFT JOIN, so goods are still found when the unit is empty or
        // unknown. Their own charge kind then still works, while the unit's kinds come back null.
        ado::TADOQuery g;
        g.SetConnection(&conn);
        g.SQL.SetText("SELECT r.Naziv, r.ProizvodnjaDokumentAutomatskogZaduzenjaID AS Vlastiti, "
                      "coalesce(r.ProizvodnjaAutomatskoZaduzenje, 0) AS Automatski, "
                      "coalesce(r.ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) AS SklRepro, "
                      "pj.ProizvodnjaDokumentZaduzenjaID AS ZaduzenjePJ, "
                      "pj.ProizvodnjaDokumentZaduzenjaSklReproID AS ZaduzenjeSklReproPJ "
                      "FROM FakturiranjeRoba r LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = " +
                      kljucZaduzenja(pj) + " WHERE r.ID = " + roba);
        g.Open();
        if (g.IsEmpty())
            return 0;
        naziv = g.FieldByName("Naziv").AsString();
        skl = g.FieldByName("SklRepro").AsInteger() == 1;
        // The goods' own kind wins, and skl then keeps the value of the SklRepro flag. Without
        // one, Automatski goes before SklRepro and clears skl: goods with both flags at 1 are
        // charged on ZaduzenjePJ with skl false. With SklRepro alone the kind is
        // ZaduzenjeSklReproPJ and skl stays true. With neither flag K stays empty.
        if (!g.FieldByName("Vlastiti").IsNull())
            K = g.FieldByName("Vlastiti").AsString();
        else if (g.FieldByName("Automatski").AsInteger() == 1) {
            K = g.FieldByName("ZaduzenjePJ").AsString();
            skl = false;
        } else if (skl)
            K = g.FieldByName("ZaduzenjeSklReproPJ").AsString();
    } catch (const std::exception& e) {
        greskaZaduzenja(QString::fromUtf8("Neuspjelo utvrđivanje dokumenta automatskog zaduženja\r\n"
                                          "(ZaduziNaDokumentAutomatskogZaduzenja).\r\n\r\n"),
                        e);
    }
    // No kind found means the item does not take part, which is an ordinary outcome and not an
    // error.
    if (KljucLiteral(K).isEmpty())
        return 0;
    try {
        // The kind must be marked both Ulazni and Dugovni. Any other kind, or an ID that no longer
        // exists, leaves the item out before a header is made for it.
        if (conn.ExecuteScalar("SELECT CASE WHEN coalesce(Ulazni, 0) = 1 AND coalesce(Dugovni, 0) = 1 THEN 1 "
                               "ELSE 0 END FROM FakturiranjeDokumenti WHERE ID = " +
                               KljucLiteral(K))
                .toInt() != 1)
            return 0;
    } catch (const std::exception& e) {
        greskaZaduzenja(
            QString::fromUtf8("Neuspjelo utvrđivanje podataka o dokumentu automatskog zaduženja\r\n"
                              "(ZaduziNaDokumentAutomatskogZaduzenja).\r\n\r\n"),
            e);
    }

    QString H;
    try {
        // The status column is passed along only when the status exists; otherwise the header is
        // made without it.
        const QString status = DajIDStatusaKnjizenja(conn, QStringLiteral("O"));
        StupciZaglavlja stupci;
        if (!status.isEmpty())
            stupci << qMakePair(QStringLiteral("StatusKnjizenjaID"), KljucLiteral(status));
        // The day's charge document the run may still write (a posted one gets a new one beside it),
        // opened on the run's path: it is processed, and the database holds it as it is made.
        H = DajIliDodajZaglavljeDana(conn, ro, pj, K, QDateTime(datum, QTime(0, 0)), stupci,
                                     NazivPuta(DopusteniPut::AutomatskoZaduzenje));
        // This has to come before the first write to the document's items, since the path is
        // opened for this one header.
        if (!H.isEmpty())
            OtvoriDopusteniPut(conn, DopusteniPut::AutomatskoZaduzenje, {H});
    } catch (const std::exception& e) {
        greskaZaduzenja(
            QString::fromUtf8(
                "Neuspjelo zaduženje na dokument automatskog zaduženja (FakturiranjeZaglavlja).\r\n"),
            e);
    }
    if (H.isEmpty())
        return 1;
    const QString h = KljucLiteral(H);

    // Prices of the goods in the unit's valid sales list in the home currency of the date.
    double P = 0, N = 0;
    // Without an amount or a quantity no price is looked up and both prices stay 0. The item is
    // then matched with, or added as, one whose price is 0.
    if (s.IzlazniIznos != 0 && q != 0) {
        const recCijenaIzCjenika c =
            DajCijenuIzCjenika(conn, ro, QStringLiteral("Prodajni"), QString(), s.RobaID, pj,
                               IDDomaceValute(conn, QDateTime(datum, QTime(0, 0))), QString(), 1);
        P = r2Zaduzenja(c.CijenaSPDV);
        N = r2Zaduzenja(c.NabavnaCijena);
    }
    // The charge item: the goods at that rate and price is extended, else added.
    const QString netoDodano = "round((" + brZaduzenja(s.IzlazniIznos) + " - " +
                               brZaduzenja(s.PovratnaNaknadaIznos) + ") / (" +
                               brZaduzenja(s.PorezNaDodanuVrijednostPosto) + " / 100 + 1), 4)";
    QString stavka;
    try {
        const QString kol = "coalesce(t.UlaznaKolicina, 0) + " + brZaduzenja(q);
        // netoDodano takes the fee off the amount and then the tax out of it: an amount of 130
        // with a fee of 5 at 25 % gives (130 - 5) / 1.25 = 100. That net amount is added to what
        // the item already holds.
        const QString bez = "coalesce(t.ProdajniIznosBezPDVa, 0) + " + netoDodano;
        const QString porezi =
            "PorezNaDodanuVrijednostPosto = " + brZaduzenja(s.PorezNaDodanuVrijednostPosto) +
            ", PorezNaDodanuVrijednostID = " + kljucZaduzenja(s.PorezNaDodanuVrijednostID) +
            ", PorezNaPotrosnjuID = " + kljucZaduzenja(s.PorezNaPotrosnjuID) +
            ", PorezNaPotrosnjuPosto = " + brZaduzenja(s.PorezNaPotrosnjuPosto);
        // In an UPDATE the right-hand sides read the values from before the change, so the text in
        // kol means the new total wherever it is repeated. An item with 2 pieces at 10.00 that
        // gets 3 more ends with quantity 5 and amount 50. When the new total is 0 the old net unit
        // price is kept, which avoids a division by zero. LIMIT 1 keeps the change to a single
        // item even if several match.
        stavka =
            conn.ExecuteScalar(
                    "UPDATE FakturiranjeStavke t SET UlaznaKolicina = " + kol + ", ProdajnaCijenaSPDVom = " +
                    brZaduzenja(P) + ", ProdajniIznosSPDVom = " + brZaduzenja(P) + " * (" + kol + "), " +
                    porezi + ", ProdajniIznosBezPDVa = " + bez + ", ProdajnaCijenaBezPDVa = CASE WHEN " +
                    kol + " <> 0 THEN round((" + bez + ") / (" + kol +
                    "), 4) ELSE t.ProdajnaCijenaBezPDVa END" + ", IzlaznaNabavnaCijena = " + brZaduzenja(N) +
                    ", IzlaznaNabavnaCijenaIznos = round((" + kol + ") * " + brZaduzenja(N) +
                    ", 4) WHERE t.ID = (SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = " + h +
                    " AND RobaID = " + roba +
                    " AND PorezNaDodanuVrijednostPosto = " + brZaduzenja(s.PorezNaDodanuVrijednostPosto) +
                    " AND ProdajnaCijenaSPDVom = " + brZaduzenja(P) +
                    " ORDER BY RobaID, IzlaznaCijena, IzlazniRabatPosto LIMIT 1) RETURNING t.ID::text")
                .toString();
        // An empty result means that the UPDATE matched nothing, as RETURNING gives back the ID of
        // a changed row. The goods then get their own item.
        if (stavka.isEmpty()) {
            const QString kol0 = brZaduzenja(q);
            // The new item takes the highest RedniBroj plus one, or 1 in an empty document. The
            // amounts follow the same formulas as the UPDATE with an old quantity of 0. With q at
            // 0 the net unit price becomes NULL, because the CASE has no ELSE.
            stavka =
                conn.ExecuteScalar(
                        "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                        "UlaznaKolicina, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, "
                        "PorezNaDodanuVrijednostPosto, "
                        "PorezNaDodanuVrijednostID, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, "
                        "ProdajniIznosBezPDVa, "
                        "ProdajnaCijenaBezPDVa, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos) SELECT "
                        "gen_random_uuid(), " +
                        h +
                        ", (SELECT coalesce(max(RedniBroj), 0) + 1 FROM FakturiranjeStavke WHERE ZaglavljeID "
                        "= " +
                        h + "), " + roba + ", " + rtl::QuotedStr(naziv) + ", " + kol0 + ", " +
                        brZaduzenja(P) + ", " + brZaduzenja(P) + " * " + kol0 + ", " +
                        brZaduzenja(s.PorezNaDodanuVrijednostPosto) + ", " +
                        kljucZaduzenja(s.PorezNaDodanuVrijednostID) + ", " +
                        kljucZaduzenja(s.PorezNaPotrosnjuID) + ", " + brZaduzenja(s.PorezNaPotrosnjuPosto) +
                        ", " + netoDodano + ", CASE WHEN " + kol0 + " <> 0 THEN round(" + netoDodano + " / " +
                        kol0 + ", 4) END, " + brZaduzenja(N) + ", round(" + kol0 + " * " + brZaduzenja(N) +
                        ", 4) RETURNING ID::text")
                    .toString();
        }
    } catch (const std::exception& e) {
        greskaZaduzenja(
            QString::fromUtf8(
                "Neuspjelo zaduženje na dokument automatskog zaduženja (FakturiranjeStavke).\r\n"),
            e);
    }
    // The unit is read back from the header itself, so the bill of materials is looked up for the
    // unit the document really belongs to.
    const QString pjZaglavlja =
        TekstIliPrazno(conn, "SELECT PoslovnaJedinicaID::text FROM FakturiranjeZaglavlja WHERE ID = " + h);
    // The result is not used: the item counts as charged even if its document kind leads to no
    // issue note. Failures thrown inside still stop the whole run.
    razduzi(conn, ro, K, H, pjZaglavlja, skl, q, stavka, dubina);
    return 1;
}

int zaduzi(ado::TADOConnection& conn, const QString& ro, const QString& pj,
           const QList<ProdanaStavka>& stavke, const QDate& datum, double kolicina, int dubina) {
    // The sold item is depth 0 and each semi-product level adds one, so depths 0 to 16 are worked
    // through and 17 throws. Without this limit a product that contains itself would recurse
    // without end.
    if (dubina > kNajvecaDubina)
        throw GreskaZaduzenja(QString::fromUtf8("Sastavnica poluproizvoda sadrži sam proizvod "
                                                "(ZaduziNaDokumentAutomatskogZaduzenja)."));
    // The outcome is that of the last item, not a sum: a charged item followed by one that does
    // not take part gives 0. An empty list gives 0 as well.
    int ishod = 0;
    for (const ProdanaStavka& s : stavke)
        ishod = zaduziStavku(conn, ro, pj, s, datum, kolicina, dubina);
    return ishod;
}

// Decides from the document kind K whether raw materials are issued. True also covers the case
// where nothing has to be issued; false means that the kind is unknown or its linked issue-note
// kind is unsuitable.
bool razduzi(ado::TADOConnection& conn, const QString& ro, const QString& K, const QString& H,
             const QString& pj, bool skl, double q, const QString& stavka, int dubina) {
    ado::TADOQuery d;
    d.SetConnection(&conn);
    d.SQL.SetText(
        "SELECT coalesce(d.ZapisnikOProizvodnji, 0) AS Zapisnik, d.PoslovnaJedinicaRepromaterijalaID, "
        "d.IzdatnicaRepromaterijalaID, CASE WHEN coalesce(i.Izlazni, 0) = 1 AND coalesce(i.Potrazni, 0) = 1 "
        "THEN 1 "
        "ELSE 0 END AS IzdatnicaValja FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeDokumenti i ON i.ID "
        "= "
        "d.IzdatnicaRepromaterijalaID WHERE d.ID = " +
        kljucZaduzenja(K));
    try {
        d.Open();
    } catch (const std::exception&) {
        return false;
    }
    if (d.IsEmpty())
        return false;
    const bool imaIzdatnicu = !d.FieldByName("IzdatnicaRepromaterijalaID").IsNull();
    // A linked issue-note kind must be both Izlazni and Potrazni. The LEFT JOIN also yields 0 here
    // when the link points to a kind that does not exist.
    if (imaIzdatnicu && d.FieldByName("IzdatnicaValja").AsInteger() != 1)
        return false;
    // An issue needs three things together: a production record, an issue-note kind and a
    // raw-material unit. With one of them missing the charge stands alone and the answer is still
    // true.
    if (d.FieldByName("Zapisnik").AsInteger() == 1 && imaIzdatnicu &&
        !d.FieldByName("PoslovnaJedinicaRepromaterijalaID").IsNull())
        azuriraj(conn, ro, H, pj, stavka, q, skl, dubina);
    return true;
}

// Issues the components of charge item stavka for q pieces onto the issue note that belongs to
// header H. It returns true when there is nothing to issue and false when unit pj does not exist;
// database failures throw.
bool azuriraj(ado::TADOConnection& conn, const QString& ro, const QString& H, const QString& pj,
              const QString& stavka, double q, bool skl, int dubina) {
    const QString h = KljucLiteral(H);
    bool sProdajnimCijenama = false;
    try {
        const QVariant v =
            conn.ExecuteScalar("SELECT CASE WHEN coalesce(Prodaja, 0) = 1 AND coalesce(PoCijeniSaPDVom, 0) "
                               "= 1 THEN 1 ELSE 0 END FROM FakturiranjePoslovneJedinice WHERE ID = " +
                               kljucZaduzenja(pj));
        // The CASE yields 0 or 1 for a unit that exists, so null can only mean that no unit was
        // found.
        if (v.isNull())
            return false;
        sProdajnimCijenama = v.toInt() == 1;
    } catch (const std::exception& e) {
        greskaZaduzenja(
            QString::fromUtf8(
                "Greška u dohvatu podataka za poslovnu jedinicu (AzurirajIzdatnicuTemeljemSastavnica).\r\n"),
            e);
    }
    // The production record with its raw-material unit and issue-note kind.
    ado::TADOQuery z;
    z.SetConnection(&conn);
    z.SQL.SetText(
        "SELECT to_char(z.Datum, 'YYYY-MM-DD') AS Datum, z.PoslovniPartnerID, z.PoslovniPartnerKontaktID, "
        "z.FakturiraID, d.IzdatnicaRepromaterijalaID, d.PoslovnaJedinicaRepromaterijalaID, pp.Naziv1 AS "
        "Partner FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID WHERE z.ID = " +
        h + " AND d.ZapisnikOProizvodnji = 1");
    try {
        z.Open();
    } catch (const std::exception& e) {
        greskaZaduzenja(
            QString::fromUtf8("Greška u otvaranju qZapisnici (AzurirajIzdatnicuTemeljemSastavnica).\r\n"), e);
    }
    // The join demands a document kind with ZapisnikOProizvodnji = 1, so a header of another kind
    // gives no row and there is nothing to do.
    if (z.IsEmpty())
        return true;
    // The date travels as ISO text and is read back without a time. The same day then selects the
    // bill, the tax rates and the date of the new issue note.
    const QDate datum = QDate::fromString(z.FieldByName("Datum").AsString(), Qt::ISODate);
    const QDateTime dt(datum, QTime(0, 0));
    const QString pjRepro = z.FieldByName("PoslovnaJedinicaRepromaterijalaID").AsString();
    const QString vrstaIzdatnice = z.FieldByName("IzdatnicaRepromaterijalaID").AsString();

    // The bill of materials valid on the record's date, one row per component with its taxes
    // and list prices.
    const QString valuta = kljucZaduzenja(IDDomaceValute(conn, dt));
    const QString d = DatumLiteral(datum);
    // Outside units that sell at prices with tax the column is a constant 0, which keeps the shape
    // of the component query the same in both cases.
    const QString cijena =
        sProdajnimCijenama ? QStringLiteral("max(c.CijenaSPDV)::numeric") : QStringLiteral("0");
    // The inner SELECT picks the newest bill of the charged product in this unit that starts on or
    // before the date. The lateral joins do the same for the two tax rates: with rates from 1
    // January and 1 July, a record of 15 May gets the January one. From each valid price list the
    // row with the highest RedniBroj counts, and max() settles several lists. These are LEFT
    // JOINs, so a component without a rate or a price is still issued.
    const QString komponente =
        "SELECT s.RobaID, r.Naziv, s.Kolicina, coalesce(h.BaznaKolicina, 1) AS BaznaKolicina, "
        "r.PorezNaDodanuVrijednostID AS PDVID, pdv.Stopa AS PDVPosto, r.PorezNaPotrosnjuID AS PNPID, "
        "pnp.Stopa AS "
        "PNPPosto, max(c.NabavnaCijena)::numeric AS CjenikNabavnaCijena, " +
        cijena +
        " AS CijenaSPDVom FROM (SELECT ID, BaznaKolicina FROM ProizvodnjaSastavniceZaglavlja WHERE "
        "ProizvodID = "
        "(SELECT RobaID FROM FakturiranjeStavke WHERE ID = " +
        kljucZaduzenja(stavka) + ") AND PoslovnaJedinicaID = " + kljucZaduzenja(pj) +
        " AND OdDatuma <= " + d +
        " ORDER BY OdDatuma DESC LIMIT 1) h JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = h.ID "
        "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN LATERAL (SELECT Stopa FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID AND OdDatuma <= " +
        d +
        " ORDER BY OdDatuma DESC LIMIT 1) pdv ON true "
        "LEFT JOIN LATERAL (SELECT Stopa FROM PoreziNaPotrosnjuStavke WHERE ZaglavljeID = "
        "r.PorezNaPotrosnjuID AND "
        "OdDatuma <= " +
        d +
        " ORDER BY OdDatuma DESC LIMIT 1) pnp ON true "
        "LEFT JOIN LATERAL (SELECT DISTINCT ON (cz.ID) cs.NabavnaCijena, cs.CijenaSPDV FROM "
        "FakturiranjeProdajniCjenikZaglavlja cz JOIN FakturiranjeProdajniCjenikStavke cs ON cs.ZaglavljeID = "
        "cz.ID "
        "WHERE cz.PoslovnaJedinicaID = " +
        kljucZaduzenja(pj) + " AND cz.ValutaID = " + valuta +
        " AND cz.Vazeci = 1 AND cs.RobaID = s.RobaID ORDER BY cz.ID, cs.RedniBroj DESC) c ON true "
        "GROUP BY s.RobaID, s.Kolicina, r.Naziv, r.Oznaka, h.BaznaKolicina, r.PorezNaDodanuVrijednostID, "
        "pdv.Stopa, "
        "r.PorezNaPotrosnjuID, pnp.Stopa";
    int brojKomponenti = 0;
    try {
        brojKomponenti = conn.ExecuteScalar("SELECT count(*) FROM (" + komponente + ") k").toInt();
    } catch (const std::exception& e) {
        greskaZaduzenja(QString::fromUtf8("Neuspjelo otvaranje qSastavnice.\r\n\r\n"), e);
    }
    // Leaving here, before the lock and the header, means that a product without a bill does not
    // produce an empty issue note.
    if (brojKomponenti == 0)
        return true;

    // The record's issue note: the linked one, else a new one (one per record, under a lock).
    conn.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" + rtl::QuotedStr("izdatnica|" + h) +
                       ", 0))");
    QString izdatnica;
    // The link is read after the lock is taken; read earlier, it could miss a note that a parallel
    // run is just creating, and the record would get two. The lock lasts until the transaction
    // ends, so this function has to run inside one.
    const QVariant veza = conn.ExecuteScalar(
        "SELECT coalesce(z.ID::text, '') FROM ProizvodnjaZapisniciIzdatniceVeze v LEFT JOIN "
        "FakturiranjeZaglavlja z ON z.ID = v.IzdatnicaID WHERE v.ZapisnikID = " +
        h + " LIMIT 1");
    // The query has three outcomes: null when the record has no link yet, an empty text when a
    // link exists but its note does not, and otherwise the ID of the note to extend.
    if (!veza.isNull()) {
        izdatnica = veza.toString();
        if (izdatnica.isEmpty())
            return true; // the linked note was deleted: no issue
    } else {
        try {
            StupciZaglavlja stupci;
            // Partner and invoicing keys are carried over from the production record where they
            // are filled in. Null ones are left out of the header's column list.
            for (const char* k : {"FakturiraID", "PoslovniPartnerID", "PoslovniPartnerKontaktID"})
                if (!z.FieldByName(k).IsNull())
                    stupci << qMakePair(QString::fromLatin1(k), KljucLiteral(z.FieldByName(k).AsString()));
            if (!z.FieldByName("PoslovniPartnerID").IsNull())
                stupci << qMakePair(QStringLiteral("PoslovniPartner"),
                                    rtl::QuotedStr(z.FieldByName("Partner").AsString()));
            const QString status = DajIDStatusaKnjizenja(conn, QStringLiteral("A"));
            if (!status.isEmpty())
                stupci << qMakePair(QStringLiteral("StatusKnjizenjaID"), KljucLiteral(status));
            // The note belongs to the raw-material unit and not to the unit of the production
            // record, but it bears the record's date.
            izdatnica = DodajNumeriranoZaglavlje(conn, ro, pjRepro, vrstaIzdatnice, dt, stupci);
        } catch (const std::exception& e) {
            greskaZaduzenja(
                QString::fromUtf8("Nije uspjelo formiranje zaglavlja izdatnice temeljem sastavnica "
                                  "(AzurirajIzdatnicuTemeljemSastavnica).\r\n"),
                e);
        }
        if (izdatnica.isEmpty())
            return true;
    }
    // The issue note is generated ("A"): its lines are written on the run's path.
    OtvoriDopusteniPut(conn, DopusteniPut::AutomatskoZaduzenje, {izdatnica});
    const QString i = KljucLiteral(izdatnica);

    // The components onto the issue note in one pass: per goods (and price, without the
    // raw-material store) the issued quantity added to its item, or a new item.
    // Without the raw-material store a component without a price in the list is issued at 0.
    const QString cijenaStavke =
        skl ? QStringLiteral("k.CijenaSPDVom") : QStringLiteral("coalesce(k.CijenaSPDVom, 0)");
    // The bill states quantities for BaznaKolicina pieces. If 10 pieces need 2.5 of a component, 4
    // pieces need 4 * 2.5 / 10 = 1. A null base counts as 1, and sum() joins rows of the same
    // goods that have different quantities.
    const QString izdano = "sum(" + brZaduzenja(q) + " * k.Kolicina / k.BaznaKolicina)";
    // Rows with a zero base are filtered out before the division. With q at 0 no row is left, so
    // nothing is written. The tax columns come from the goods and are the same within a group;
    // min() is there to satisfy GROUP BY, and the uuid keys pass through text for it.
    const QString izvor =
        "SELECT k.RobaID, min(k.Naziv) AS Naziv, " + izdano +
        " AS Izdano, min(k.PDVID::text)::uuid AS PDVID, min(k.PDVPosto) AS PDVPosto, "
        "min(k.PNPID::text)::uuid AS PNPID, min(k.PNPPosto) AS PNPPosto, max(k.CjenikNabavnaCijena) AS "
        "Nabavna, " +
        cijenaStavke + " AS Cijena FROM (" + komponente +
        ") k WHERE k.BaznaKolicina <> 0 AND k.Kolicina <> 0 AND " + brZaduzenja(q) +
        " <> 0 GROUP BY k.RobaID, " + cijenaStavke;
    // When skl is false the price is part of what identifies an item, so the same goods at two
    // prices stay two items. IS NOT DISTINCT FROM treats two nulls as equal, which a plain "="
    // would not. The condition is used in three statements below that must agree.
    const QString uvjetCijene =
        skl ? QString() : QStringLiteral(" AND t.IzlaznaCijena IS NOT DISTINCT FROM i.Cijena");
    // The purpose is the first by name that is taxable with tax included in the price; if there is
    // none, the subquery stores null.
    const QString namjena =
        sProdajnimCijenama ? QStringLiteral("(SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND "
                                            "PorezUCijeni = 1 ORDER BY Naziv LIMIT 1)")
                           : QString();
    // This text uses the aliases t and i, so it fits the UPDATE alone; the INSERT works with
    // i.Izdano directly.
    const QString novaKol = "coalesce(t.IzlaznaKolicina, 0) + i.Izdano";
    QString postavi =
        "IzlaznaKolicina = " + novaKol +
        ", PorezNaDodanuVrijednostID = i.PDVID, PorezNaDodanuVrijednostPosto = i.PDVPosto, "
        "PorezNaPotrosnjuID = i.PNPID, PorezNaPotrosnjuPosto = i.PNPPosto, IzlaznaNabavnaCijena = "
        "i.Nabavna, IzlaznaNabavnaCijenaIznos = round((" +
        novaKol + ") * i.Nabavna, 4)";
    if (sProdajnimCijenama)
        postavi += ", NamjenaID = " + namjena +
                   ", IzlaznaCijena = i.Cijena, IzlazniIznos = round(i.Cijena * (" + novaKol + "), 4)";
    QStringList izdaneStavke;
    try {
        // The UPDATE must run before the INSERT. In the opposite order a newly added item of 3
        // would be found by the UPDATE at once and raised to 6. This way the NOT EXISTS below
        // leaves out goods that already have an item.
        conn.Execute("WITH i AS (" + izvor + ") UPDATE FakturiranjeStavke t SET " + postavi +
                     " FROM i WHERE t.ZaglavljeID = " + i + " AND t.RobaID = i.RobaID" + uvjetCijene);
        QString stupci =
            "ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, PorezNaDodanuVrijednostID, "
            "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, IzlaznaNabavnaCijena, "
            "IzlaznaNabavnaCijenaIznos";
        // New items continue the numbering of the note: if the highest RedniBroj is 4, two new
        // components get 5 and 6 in order of name, with the goods' ID deciding between equal
        // names.
        QString vrijednosti =
            "gen_random_uuid(), " + i +
            ", (SELECT coalesce(max(RedniBroj), 0) FROM FakturiranjeStavke "
            "WHERE ZaglavljeID = " +
            i +
            ") + row_number() OVER (ORDER BY i.Naziv, i.RobaID), i.RobaID, i.Naziv, "
            "i.Izdano, i.PDVID, i.PDVPosto, i.PNPID, i.PNPPosto, i.Nabavna, round(i.Izdano * i.Nabavna, 4)";
        if (sProdajnimCijenama) {
            stupci += ", NamjenaID, IzlaznaCijena, IzlazniIznos";
            vrijednosti += ", " + namjena + ", i.Cijena, round(i.Cijena * i.Izdano, 4)";
        }
        conn.Execute("WITH i AS (" + izvor + ") INSERT INTO FakturiranjeStavke (" + stupci + ") SELECT " +
                     vrijednosti +
                     " FROM i WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeStavke t WHERE t.ZaglavljeID = " +
                     i + " AND t.RobaID = i.RobaID" + uvjetCijene + ")");
        // Components charged automatically themselves, with the quantity issued now.
        ado::TADOQuery p;
        p.SetConnection(&conn);
        // Running after both writes, the query finds the item of a component whether it was
        // extended or added. It takes the quantity from i, which is this run's share, and not the
        // total on the item.
        p.SQL.SetText("WITH i AS (" + izvor +
                      ") SELECT t.ID::text AS StavkaID, t.RobaID, i.Izdano FROM i JOIN "
                      "FakturiranjeStavke t ON t.ZaglavljeID = " +
                      i + " AND t.RobaID = i.RobaID" + uvjetCijene +
                      " JOIN FakturiranjeRoba r ON r.ID = i.RobaID WHERE i.Izdano <> 0 AND "
                      "(coalesce(r.ProizvodnjaAutomatskoZaduzenje, 0) = 1 OR "
                      "coalesce(r.ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) = 1) ORDER BY t.RedniBroj");
        p.Open();
        // The rows are collected first, since the charging further down writes to the same items
        // table. Seventeen significant digits let the quantity return from text as the same
        // double.
        for (; !p.Eof(); p.Next())
            izdaneStavke << p.FieldByName("StavkaID").AsString() + "|" +
                                QString::number(p.FieldByName("Izdano").AsFloat(), 'g', 17);
    } catch (const std::exception& e) {
        greskaZaduzenja(QString::fromUtf8("Nije uspjelo formiranje stavke izdatnice temeljem sastavnica "
                                          "(AzurirajIzdatnicuTemeljemSastavnica).\r\n"),
                        e);
    }
    // The link is what makes a later run for the same record extend this note instead of creating
    // another. It is stored once, however often the record is processed.
    conn.Execute(
        "INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) SELECT " + h + ", " + i +
        " WHERE NOT EXISTS (SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " + h +
        " AND IzdatnicaID = " + i + ")");
    // Semi-products: charged on their own charge document of the issue note's unit and date.
    for (const QString& red : izdaneStavke) {
        // A key contains no "|", so the first section is the item and the second its quantity.
        const QString id = red.section('|', 0, 0);
        const double kolicina = red.section('|', 1, 1).toDouble();
        ado::TADOQuery s;
        s.SetConnection(&conn);
        // The issue item is read back with its numbers defaulted to 0, so that it can pass through
        // the charge path like a sold item.
        s.SQL.SetText(
            "SELECT RobaID, coalesce(IzlaznaKolicina, 0) AS IzlaznaKolicina, coalesce(IzlazniIznos, 0) AS "
            "IzlazniIznos, coalesce(PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos, "
            "PorezNaDodanuVrijednostID, "
            "coalesce(PorezNaDodanuVrijednostPosto, 0) AS PDV, PorezNaPotrosnjuID, "
            "coalesce(PorezNaPotrosnjuPosto, 0) AS PNP FROM FakturiranjeStavke WHERE ID = " +
            KljucLiteral(id));
        s.Open();
        ProdanaStavka ps;
        ps.RobaID = s.FieldByName("RobaID").AsString();
        ps.IzlaznaKolicina = s.FieldByName("IzlaznaKolicina").AsFloat();
        ps.IzlazniIznos = s.FieldByName("IzlazniIznos").AsFloat();
        ps.PovratnaNaknadaIznos = s.FieldByName("PovratnaNaknadaIznos").AsFloat();
        ps.PorezNaDodanuVrijednostID = s.FieldByName("PorezNaDodanuVrijednostID").AsString();
        ps.PorezNaDodanuVrijednostPosto = s.FieldByName("PDV").AsFloat();
        ps.PorezNaPotrosnjuID = s.FieldByName("PorezNaPotrosnjuID").AsString();
        ps.PorezNaPotrosnjuPosto = s.FieldByName("PNP").AsFloat();
        // The quantity given here replaces the one in ps: an item that now stands at 5, of which 2
        // were issued in this run, is charged with 2. The unit is the raw-material unit, where the
        // semi-product left the stock, and the raised depth counts toward the limit in zaduzi.
        zaduzi(conn, ro, pjRepro, {ps}, datum, kolicina, dubina + 1);
    }
    return true;
}

// Runs the work in one transaction (the caller's when it has one); a failure is shown in the one
// box of the run and rolls back what the run wrote.
template <typename F> bool uTransakciji(ado::TADOConnection& conn, F&& posao) {
    // The transaction is begun, committed or rolled back here only if none was open. Inside a
    // caller's transaction a failure is shown and returned as false, and ending that transaction
    // remains the caller's task.
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    // The commit lies inside the try block, so a failure that appears only at commit is reported
    // and rolled back like one in the work itself.
    try {
        posao();
        if (vlastita)
            conn.CommitTrans();
        return true;
    } catch (const std::exception& e) {
        if (vlastita)
            conn.RollbackTrans();
        // A GreskaZaduzenja already carries its full text, while any other exception is put into
        // words by TekstGreske. The box opens after the rollback, so the run's own transaction
        // holds no locks while the user reads it.
        const auto* g = dynamic_cast<const GreskaZaduzenja*>(&e);
        framework::ShowMessage(QString::fromUtf8("Tijekom obrade došlo je do ovih grešaka:\r\n\r\n") +
                               (g ? g->tekst : TekstGreske(e)));
        return false;
    }
}

} // namespace

// Turns the items of a POS bill into the form that the charging takes, in the order of RedniBroj.
// Null amounts become 0 and an ID that gives no key returns an empty list. Database errors are
// thrown to the caller, as no message is shown here.
QList<ProdanaStavka> ProdaneStavkeRacuna(ado::TADOConnection& conn, const QString& POSZaglavljeID) {
    QList<ProdanaStavka> stavke;
    const QString z = KljucLiteral(POSZaglavljeID);
    if (z.isEmpty())
        return stavke;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT RobaID, coalesce(IzlaznaKolicina, 0) AS Kolicina, coalesce(IzlazniIznos, 0) AS Iznos, "
        "coalesce(PovratnaNaknadaIznos, 0) AS Naknada, PorezNaDodanuVrijednostID, "
        "coalesce(PorezNaDodanuVrijednostPosto, 0) AS PDV, PorezNaPotrosnjuID, "
        "coalesce(PorezNaPotrosnjuPosto, 0) AS PNP FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
        z + " ORDER BY RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        ProdanaStavka s;
        s.RobaID = q.FieldByName("RobaID").AsString();
        s.IzlaznaKolicina = q.FieldByName("Kolicina").AsFloat();
        s.IzlazniIznos = q.FieldByName("Iznos").AsFloat();
        s.PovratnaNaknadaIznos = q.FieldByName("Naknada").AsFloat();
        s.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
        s.PorezNaDodanuVrijednostPosto = q.FieldByName("PDV").AsFloat();
        s.PorezNaPotrosnjuID = q.FieldByName("PorezNaPotrosnjuID").AsString();
        s.PorezNaPotrosnjuPosto = q.FieldByName("PNP").AsFloat();
        stavke << s;
    }
    return stavke;
}

// A failed query is shown to the user and then answered with false, so the caller cannot tell it
// from goods without automatic charging. Nothing is written, hence no transaction.
bool POSRobaImaDokumentAutomatskogZaduzenja(ado::TADOConnection& conn, const QString& RobaID) {
    try {
        return imaAutomatskoZaduzenje(conn, RobaID);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8("Neuspjelo utvrđivanje dokumenta automatskog zaduženja\r\n"
                                                 "(POSRobaImaDokumentAutomatskogZaduzenja).\r\n") +
                               TekstGreske(e));
        return false;
    }
}

// Returns -1 after a failure, which has then already been shown, and otherwise the outcome of the
// last item: 1 charged, 0 not taking part. A non-zero kolicina applies to all the items in the
// list; with 0 each uses its own.
int ZaduziNaDokumentAutomatskogZaduzenja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& PoslovnaJedinicaID,
                                         const QList<ProdanaStavka>& stavke, const QDate& datum,
                                         double kolicina) {
    int ishod = 0;
    if (!uTransakciji(conn, [&] {
            ishod = zaduzi(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, stavke, datum, kolicina, 0);
        }))
        return -1;
    return ishod;
}

// False has two sources: a failure, which has been shown to the user, and a document kind that is
// unknown or unsuitable, for which no box appears. In the second case the transaction is still
// committed.
bool RazduziNaIzdatnicuTemeljemSastavnica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QString& DokumentID, const QString& ZaglavljeID,
                                          const QString& PoslovnaJedinicaID, bool skladisteRepromaterijala,
                                          double kolicina, const QString& StavkaID) {
    bool rezultat = false;
    const bool uspjelo = uTransakciji(conn, [&] {
        rezultat = razduzi(conn, RadnaOrganizacijaID, DokumentID, ZaglavljeID, PoslovnaJedinicaID,
                           skladisteRepromaterijala, kolicina, StavkaID, 0);
    });
    return uspjelo && rezultat;
}

// Enters directly at the issue note, without the checks that razduzi makes on the document kind.
// False without a message means that the unit was not found; true includes the cases where there
// was nothing to issue.
bool AzurirajIzdatnicuTemeljemSastavnica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& ZaglavljeID, const QString& PoslovnaJedinicaID,
                                         const QString& StavkaID, double kolicina,
                                         bool skladisteRepromaterijala) {
    bool rezultat = false;
    const bool uspjelo = uTransakciji(conn, [&] {
        rezultat = azuriraj(conn, RadnaOrganizacijaID, ZaglavljeID, PoslovnaJedinicaID, StavkaID, kolicina,
                            skladisteRepromaterijala, 0);
    });
    return uspjelo && rezultat;
}

} // namespace funkcije
