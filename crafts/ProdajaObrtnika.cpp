/*
 * Turns a posting request into a description of work, mostly SQL text, and hands it to the
 * ledger's automatic posting frame. UcitajPraviloProdaje first reads the posting rule; a gap in it
 * stops the run before any document is touched. Knjizi then builds the selection of invoices, the
 * voucher headers, the single item and the book row, and AutomatskoKnjizenje carries them out. The
 * two public functions differ by one flag, which picks the rule's source, the accepted statuses
 * and the title.
 */
#include "crafts/ProdajaObrtnika.h"

#include "framework/EAbort.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "ledger/Knjige.h"
#include "ledger/automatsko/PosaoKnjizenja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

namespace crafts {

namespace {

// An id that gives no literal becomes a typed NULL, which keeps the statement valid. In a
// comparison such as z.ID = NULL::uuid it matches no row, and in an INSERT it stores NULL.
QString L(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

// Where the user sets the rules a message says are missing.
const QString kNemaPravila =
    QStringLiteral("Nisu definirana pravila knjiženja.\r\nMatični podaci -> Obrtnici - Knjiženje IRA");

// The rate columns of the book: bases and VAT of 5, 13 and 25 % from the documents' line sums;
// the other rates stay 0.
QString StupciStopa() {
    // The order must follow the INSERT's column list: base and VAT for 5, 13 and 25 %, then six
    // zeros for the 10, 22 and 23 % columns. A rate without lines arrives as NULL and becomes 0. A
    // document with 100 net and 25 VAT at 25 % gives 0, 0, 0, 0, 100, 25 and the six zeros.
    QStringList s;
    for (const char* r : {"5", "13", "25"})
        s << QStringLiteral("ISNULL(ROUND(x.o%1, 2), 0), ISNULL(ROUND(x.p%1, 2), 0)").arg(QLatin1String(r));
    return s.join(", ") + QStringLiteral(", 0, 0, 0, 0, 0, 0");
}

// The aliases o5, p5 and so on are the names StupciStopa reads through x, so both lists of rates
// must stay the same. The bare p in the filter is the rate column of aut_sume.
QString SumeStopa() {
    QStringList s;
    for (const char* r : {"5", "13", "25"})
        s << QStringLiteral("SUM(Neto) FILTER (WHERE p = %1) AS o%1, SUM(Pdv) FILTER (WHERE p = %1) AS p%1")
                 .arg(QLatin1String(r));
    return s.join(", ");
}

// Returns the number of documents posted. The environment is taken by value because it is moved
// into the posting object at the end.
int Knjizi(ledger::automatsko::OkruzenjeKnjizenja o, const funkcije::ZahtjevKnjizenja& z, bool gotovinski) {
    ado::TADOConnection& c = o.conn;
    const PraviloProdajeObrtnika p = UcitajPraviloProdaje(c, gotovinski);
    // The rule is checked before the request itself, so a gap aborts even a request that would
    // select nothing. The message depends on the caller's wish and on a message handler being set;
    // the abort does not.
    if (!p.PrviPrazni.isEmpty()) {
        if (z.PrikaziPoruke && o.Poruka)
            o.Poruka(p.PrviPrazni == QStringLiteral("VKUkupno")
                         ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
                         : kNemaPravila);
        framework::Abort();
    }
    // A header key means one document and makes the kind and the period irrelevant. Without it the
    // kind is required: a request with neither returns 0 without a message.
    const bool jedan = !z.ZaglavljeID.trimmed().isEmpty();
    if (!jedan && funkcije::KljucLiteral(z.DokumentID).isEmpty())
        return 0;

    // The scripts depend on each other: zaglavlja creates aut_zag, stavke fills aut_stavke from
    // it, and upisKnjige joins aut_zag to the stored item in aut_zapis and to the sums in
    // aut_sume. The other aut_ tables are not created by these scripts and must exist when they
    // run.
    ledger::automatsko::AutomatskoKnjizenje::Posao posao;
    posao.glavnaKnjiga = &ledger::Obrtnici();
    posao.naslov =
        gotovinski ? QStringLiteral("Obrada gotovinskih računa.") : QStringLiteral("Obrada izlaznih računa.");
    // "1: Rn. int-br. 7 - Kupac": the documents posted so far plus one, the invoice and its partner.
    posao.napredak = QStringLiteral("%1: ");
    posao.dokumentKnjizenjaID = p.DokumentID;
    posao.mjestoTroskaPJ = false;
    // The period is half open, so the last day counts whole whatever time a date carries: 1 to 31
    // January becomes Datum >= 1 January AND Datum < 1 February.
    const QString opseg = jedan ? "z.ID = " + L(z.ZaglavljeID)
                                : "z.DokumentFakturiranjaID = " + L(z.DokumentID) +
                                      " AND z.Datum >= " + funkcije::DatumLiteral(z.OdDatuma) +
                                      " AND z.Datum < " + funkcije::DatumLiteral(z.DoDatuma.addDays(1));
    // Documents without a status, closed or processed (cash sales also cancelled), with a partner
    // and a business unit, not posted yet.
    posao.izbor =
        "FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
        "WHERE z.RadnaOrganizacijaID = " +
        L(o.RadnaOrganizacijaID) + " AND (sk.Oznaka IS NULL OR sk.Oznaka IN ('Z', 'O'" +
        (gotovinski ? QStringLiteral(", 'S'") : QString()) + ")) AND " + opseg +
        " AND NOT EXISTS (SELECT 1 FROM FakturiranjeObrtnici f WHERE f.FakturiranjeZaglavljeID = z.ID)";
    // The list reuses posao.izbor, so izbor has to be set first, and what is listed can't differ
    // from what the selection condition allows.
    posao.odabir = "SELECT z.ID, z.Broj::text AS Oznaka, 'Rn. int-br. ' || z.Broj::text || ' - ' || "
                   "ISNULL(pp.Naziv1, '') AS Partner " +
                   posao.izbor + " ORDER BY z.Datum, z.Broj";
    // The item's description is the fiscal number of the invoice: its number, the premises mark
    // and the register mark.
    posao.zaglavlja << QStringLiteral(
        "CREATE TEMP TABLE aut_zag ON COMMIT DROP AS SELECT z.ID, a.Ord, z.Broj::text AS Oznaka, "
        "NULL::text AS Razlog, z.Datum, z.Datum AS DatumBroja, NULL::integer AS Broj, "
        "NULL::uuid AS TemeljnicaID, COALESCE(pp.KnjizenjeIRANaKupcaID, z.PoslovniPartnerID) AS PartnerID, "
        "z.MjestoTroskaID AS MTID, NULL::text AS Vezna, "
        "ISNULL(z.FiskalniBroj::text, '') || '-' || ISNULL(pj.FiskalnaOznakaPJ, '') || '-' || "
        "ISNULL(d.FiskalnaOznakaBlagajne, '') AS Opis, "
        "z.DatumIzdavanja AS DatumDokumenta, z.Valuta, ev.Oznaka AS eVrsta, z.eRacunVrstaDokumentaID, "
        "0::numeric AS Ukupno "
        "FROM aut_serija a JOIN FakturiranjeZaglavlja z ON z.ID = a.ID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN eRacunVrsteDokumenata ev ON ev.ID = z.eRacunVrstaDokumentaID");
    // The one item: the total on the rule's account and side, under the customer.
    posao.stavke << QStringLiteral(
                        "INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, "
                        "Iznos, Kupac) SELECT z.ID, 0, '', %1, %2, %3, z.Ukupno, true FROM aut_zag z")
                        .arg(L(p.KontoID), rtl::QuotedStr(p.VKUkupno), rtl::QuotedStr(p.StranaUkupno));
    // The book row on the item: untaxed = zero rate without a taxable purpose and the return fees,
    // zero-rated supplies = zero rate with a taxable purpose.
    posao.upisKnjige
        << QStringLiteral(
               "INSERT INTO ObrtniciIRA (ID, StavkaID, KnjigaID, DatumIsporuke, DatumDokumenta, "
               "DatumValute, UkupanIznos, eVrstaDokumenta, eVrstaDokumentaID, "
               "NePodlijezeOporezivanju, VrijednostIsporuke0, OslobodjenoIzvoz, "
               "OslobodjenoTuzemstvo, OslobodjenoOstalo, Osnovica5, Porez5, Osnovica13, Porez13, "
               "Osnovica25, Porez25, Osnovica10, Porez10, Osnovica22, Porez22, Osnovica23, "
               "Porez23) "
               "SELECT gen_random_uuid(), s.ID, %1, z.Datum, z.DatumDokumenta, z.Valuta, z.Ukupno, "
               "ISNULL(z.eVrsta, ''), z.eRacunVrstaDokumentaID, "
               "ROUND(ISNULL(x.n0, 0) + ISNULL(x.f, 0), 2), ISNULL(ROUND(x.t0, 2), 0), 0, 0, 0, "
               "%2 FROM aut_zag z JOIN aut_zapis s ON s.TemeljnicaID = z.TemeljnicaID AND "
               "s.RedniBroj = 1 LEFT JOIN (SELECT ZaglavljeID, "
               "SUM(Bruto) FILTER (WHERE p = 0 AND ISNULL(Op, 0) = 0) AS n0, "
               "SUM(Bruto) FILTER (WHERE p = 0 AND Op = 1) AS t0, SUM(Naknada) AS f, %3 "
               "FROM aut_sume GROUP BY ZaglavljeID) x ON x.ZaglavljeID = z.ID")
               .arg(L(p.KnjigaIRAID), StupciStopa(), SumeStopa());
    // The move comes last because the organisation's key and the message handler were read from o
    // above; after it o must not be used.
    ledger::automatsko::AutomatskoKnjizenje k(std::move(o));
    return k.KnjiziPosao(posao, z.ZaglavljeID, z.PrikaziPoruke);
}

} // namespace

// Reads the rule from one of two places: the general settings for cash sales, the current user's
// sales settings for issued invoices. The column names are put together from a prefix:
// ObrtniciPravilaKP and KontoUkupnoID give ObrtniciPravilaKPKontoUkupnoID.
PraviloProdajeObrtnika UcitajPraviloProdaje(ado::TADOConnection& conn, bool gotovinski) {
    PraviloProdajeObrtnika p;
    const QString pr =
        gotovinski ? QStringLiteral("ObrtniciPravilaKP") : QStringLiteral("ObrtniciPravilaKnjizenja");
    // Spelled out in full because the cash-sale column has "ja" after the prefix and can't be
    // formed from pr like the others.
    const QString strana = gotovinski ? QStringLiteral("ObrtniciPravilaKPjaKontoUkupnoStranaID")
                                      : QStringLiteral("ObrtniciPravilaKnjizenjaKontoUkupnoStranaID");
    const QString izvor =
        gotovinski ? QStringLiteral("FROM PostavkeOpce p ") : QStringLiteral("FROM FakturiranjePostavke p ");
    const QString uvjet =
        gotovinski ? QString() : " WHERE p.UserID = " + QString::number(framework::UidKorisnika(conn));
    // The joins are LEFT joins so that a rule without a side, an account or an account kind still
    // returns its row, with NULL in that place, and the check below can name what is missing.
    ado::TADOQuery q(nullptr, QStringLiteral("qPravilaObrtnika"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT p.%1DokumentID AS DokumentID, p.%1KontoUkupnoID AS KontoID, p.%1Opis "
                       "AS Opis, p.%1KnjigaIRAID AS KnjigaIRAID, s.Naziv AS StranaUkupno, vk.Naziv AS "
                       "VKUkupno ")
            .arg(pr) +
        izvor + "LEFT JOIN Strane s ON s.ID = p." + strana + " LEFT JOIN ObrtniciKontniPlan k ON k.ID = p." +
        pr + "KontoUkupnoID LEFT JOIN VrsteKonta vk ON vk.ID = k.VrstaKontaID" + uvjet + " LIMIT 1");
    q.Open();
    // No settings row counts as a rule whose document is missing; the other members stay empty.
    if (q.IsEmpty()) {
        p.PrviPrazni = pr + QStringLiteral("DokumentID");
        return p;
    }
    // The order decides which gap is reported. Without an account both KontoID and VKUkupno are
    // NULL, and KontoID is named since it stands first; VKUkupno is named when it alone is
    // missing.
    const struct {
        const char* stupac;
        QString* polje;
    } stupci[] = {
        {"DokumentID", &p.DokumentID},   {"KontoID", &p.KontoID},           {"Opis", &p.Opis},
        {"KnjigaIRAID", &p.KnjigaIRAID}, {"StranaUkupno", &p.StranaUkupno}, {"VKUkupno", &p.VKUkupno}};
    for (const auto& s : stupci) {
        const ado::TField& f = q.FieldByName(QString::fromLatin1(s.stupac));
        // The first gap is kept and later ones don't overwrite it, while the loop goes on to fill
        // the remaining members.
        if (f.IsNull() && p.PrviPrazni.isEmpty())
            p.PrviPrazni = QString::fromLatin1(s.stupac);
        *s.polje = f.AsString();
    }
    return p;
}

int KnjiziIzlazneRacuneUObrtnicko(ledger::automatsko::OkruzenjeKnjizenja okruzenje,
                                  const funkcije::ZahtjevKnjizenja& zahtjev) {
    return Knjizi(std::move(okruzenje), zahtjev, false);
}

int KnjiziGotovinskeRacuneUObrtnicko(ledger::automatsko::OkruzenjeKnjizenja okruzenje,
                                     const funkcije::ZahtjevKnjizenja& zahtjev) {
    return Knjizi(std::move(okruzenje), zahtjev, true);
}

} // namespace crafts
