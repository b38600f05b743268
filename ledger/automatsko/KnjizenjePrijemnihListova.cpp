// The posting of goods-received notes through the posting frame: the rules "Prijemni listovi"
// of the note's kind, two parts by their flags (the stock part and the incoming invoice with its
// input-VAT book row), one voucher per note, or the stock lines appended to the voucher of the
// note's invoice posted before.

#include "funkcije/SqlPomocne.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/automatsko/PosaoKnjizenja.h"
#include "ledger/automatsko/PravilaKnjizenja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLocale>

namespace ledger::automatsko {

namespace {

const QString kPrefiks = QStringLiteral("KnjizenjePrijemniListovi");
// Where the user sets the rules a message says are missing.
const QString kMjestoPravila =
    QStringLiteral("Nabava -> Matični podaci -> Dokumenti nabave -> Pravila knjiženja");

QString KljucPrijemnog(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

// A slot of the rules: its name and its account and side columns.
struct SlotPrijemnog {
    QString naziv;
    QString konto;
    QString strana;
};
SlotPrijemnog SlotPL(const QString& naziv, bool prijelazni = false) {
    return prijelazni ? SlotPrijemnog{naziv, kPrefiks + naziv + "ID", kPrefiks + naziv + "StranaID"}
                      : SlotPrijemnog{naziv, kPrefiks + naziv + "KontoID", kPrefiks + naziv + "StranaID"};
}
const QList<SlotPrijemnog>& SlotoviRacuna() {
    static const QList<SlotPrijemnog> s = {SlotPL("URADobavljac"),   SlotPL("URANeoporezivo"),
                                           SlotPL("URAAmbalaza"),    SlotPL("URAOstalo"),
                                           SlotPL("URAPretporez10"), SlotPL("URAPretporez22"),
                                           SlotPL("URAPretporez23"), SlotPL("URAPrijelazniKonto", true)};
    return s;
}
const QList<SlotPrijemnog>& SlotoviZaliha() {
    static const QList<SlotPrijemnog> s = {SlotPL("PrijelazniKonto", true),
                                           SlotPL("Transport"),
                                           SlotPL("Carina"),
                                           SlotPL("Osiguranje"),
                                           SlotPL("Spedicija"),
                                           SlotPL("Trosarina"),
                                           SlotPL("Usluge"),
                                           SlotPL("Interni"),
                                           SlotPL("Ostali"),
                                           SlotPL("RUC"),
                                           SlotPL("PDV10"),
                                           SlotPL("PDV22"),
                                           SlotPL("PDV23"),
                                           SlotPL("PovratnaNaknada"),
                                           SlotPL("UkupnoZaduzenje")};
    return s;
}
// The dependent costs in posting order: slot and header column.
const char* const kTroskovi[][2] = {{"Transport", "TTransportIznos"},   {"Carina", "TCarinaIznos"},
                                    {"Osiguranje", "TOsiguranjeIznos"}, {"Spedicija", "TSpedicijaIznos"},
                                    {"Trosarina", "TTrosarinaIznos"},   {"Usluge", "TUslugeIznos"},
                                    {"Interni", "TInterniIznos"},       {"Ostali", "TOstaliIznos"}};
// Output VAT in posting order: the rate and the slot that carries it.
const std::pair<int, const char*> kPDV[] = {{10, "PDV10"}, {13, "PDV10"}, {22, "PDV22"},
                                            {25, "PDV22"}, {23, "PDV23"}, {5, "PDV23"},
                                            {12, "PDV10"}, {24, "PDV22"}, {6, "PDV23"}};
const int kStope[] = {5, 6, 10, 12, 13, 22, 23, 24, 25};

// The document date as the workstation's short date format writes it, made by the database.
QString DatumKratko(const QString& izraz) {
    const QString f = QLocale().dateFormat(QLocale::ShortFormat);
    QString uzorak;
    QString doslovno;
    auto dodajDoslovno = [&] {
        if (!doslovno.isEmpty())
            uzorak += '"' + doslovno + '"';
        doslovno.clear();
    };
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        QString dio;
        if (c == 'd' && n <= 2)
            dio = n == 1 ? "FMDD" : "DD";
        else if (c == 'd')
            dio = n == 3 ? "Dy" : "FMDay";
        else if (c == 'M')
            dio = n == 1 ? "FMMM" : n == 2 ? "MM" : n == 3 ? "Mon" : "FMMonth";
        else if (c == 'y')
            dio = n <= 2 ? "YY" : "YYYY";
        if (dio.isEmpty()) {
            if (c != '\'' && c != '"')
                doslovno += QString(n, c);
        } else {
            dodajDoslovno();
            uzorak += dio;
        }
        i += n;
    }
    dodajDoslovno();
    return "to_char(" + izraz + ", " + rtl::QuotedStr(uzorak) + ")";
}

// Why the selection of a posting run passes over one note, empty when it selects it: the note of
// another entity, without a partner, business unit or kind, in a status that is not posted, or
// (for a new voucher) linked to a voucher already. The purchasing form lets a reserved note
// through; the run posts it only once the reservation is cleared.
QString RazlogNeodabiranja(ado::TADOConnection& c, const QString& ro, const QString& id, bool dodavanje) {
    ado::TADOQuery q(nullptr, QStringLiteral("qOdabirPrijemnogLista"));
    q.SetConnection(&c);
    q.SQL.SetText(
        "SELECT ISNULL(z.Broj::text, '') AS Broj, (z.RadnaOrganizacijaID IS NOT DISTINCT FROM " +
        KljucPrijemnog(ro) +
        ")::int AS Subjekt, (pp.ID IS NOT NULL)::int AS Partner, (pj.ID IS NOT NULL)::int AS Jedinica, "
        "(d.ID IS NOT NULL)::int AS Vrsta, ISNULL(sk.Oznaka::text, '') AS Status, ISNULL(sk.Naziv::text, '') "
        "AS NazivStatusa, EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = "
        "z.ID)::int AS Povezan FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri pp ON pp.ID = "
        "z.PoslovniPartnerID LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN StatusiKnjizenja sk "
        "ON sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
        KljucPrijemnog(id));
    q.Open();
    if (q.IsEmpty())
        return QStringLiteral("Prijemni list nije pronađen.");
    const QString dok = QStringLiteral("Prijemni list br. ") + q.FieldByName("Broj").AsString();
    if (q.FieldByName("Subjekt").AsInteger() != 1)
        return dok + QStringLiteral(" ne pripada odabranom poslovnom subjektu.");
    if (q.FieldByName("Partner").AsInteger() != 1)
        return dok + QStringLiteral(" nema poslovnog partnera.");
    if (q.FieldByName("Jedinica").AsInteger() != 1)
        return dok + QStringLiteral(" nema poslovnu jedinicu.");
    if (q.FieldByName("Vrsta").AsInteger() != 1)
        return dok + QStringLiteral(" nema vrstu dokumenta.");
    const QString status = q.FieldByName("Status").AsString().toUpper();
    if (status == QLatin1String("K"))
        return dok + QStringLiteral(" je već proknjižen u financijsko knjigovodstvo.");
    if (status == QLatin1String("R"))
        return dok +
               QStringLiteral(" je rezerviran i ne knjiži se.\r\nPoništite rezervaciju pa ga proknjižite.");
    if (!status.isEmpty() && !QStringList{"Z", "O", "A", "S"}.contains(status))
        return dok + QStringLiteral(" ima status ") + status + " (" +
               q.FieldByName("NazivStatusa").AsString() + QStringLiteral(") i ne knjiži se.");
    if (!dodavanje && q.FieldByName("Povezan").AsInteger() == 1)
        return dok + QStringLiteral(" već je povezan s temeljnicom u financijskom knjigovodstvu.");
    return {};
}

// The message naming the first rule a switched-on part needs and lacks, empty when none is missing.
QString NedostajucePravilo(const PravilaKnjizenja& p, bool zalihe, bool racun) {
    // The columns in the order of the rules record; the first one a switched-on part needs and
    // lacks stops the run. The stock transit account's side name and kind are not required.
    struct Provjera {
        QString naziv;
        QString vrijednost;
        bool vrstaKonta;
    };
    QList<Provjera> redom = {{kPrefiks + "DokumentID", p.Stupac(kPrefiks + "DokumentID"), false}};
    for (const auto* lista : {&SlotoviRacuna(), &SlotoviZaliha()})
        for (const SlotPrijemnog& s : *lista)
            redom << Provjera{s.konto, p.Stupac(s.konto), false}
                  << Provjera{s.strana, p.Stupac(s.strana), false};
    for (const auto* lista : {&SlotoviRacuna(), &SlotoviZaliha()})
        for (const SlotPrijemnog& s : *lista)
            if (s.naziv != QLatin1String("PrijelazniKonto"))
                redom << Provjera{s.naziv + "Strana", p.Slot(s.naziv).Strana, false};
    for (const auto* lista : {&SlotoviRacuna(), &SlotoviZaliha()})
        for (const SlotPrijemnog& s : *lista)
            if (s.naziv != QLatin1String("PrijelazniKonto"))
                redom << Provjera{s.naziv + "VK", p.Slot(s.naziv).VK, true};
    for (const Provjera& r : redom) {
        const bool dioRacuna = r.naziv.contains(QLatin1String("URA"));
        if (!r.vrijednost.trimmed().isEmpty() || (dioRacuna ? !racun : !zalihe))
            continue;
        return r.vrstaKonta ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
               : dioRacuna
                   ? QStringLiteral("Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za: ") +
                         r.naziv + ".\r\n" + kMjestoPravila
                   : QStringLiteral("Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za ") +
                         r.naziv + ".\r\n" + kMjestoPravila;
    }
    // Without a voucher kind no voucher number is drawn: every note is left alone, and the user
    // is told which rule is missing (the column check above asks for it only with the stock part).
    if (funkcije::KljucLiteral(p.Stupac(kPrefiks + "DokumentID")).isEmpty())
        return QStringLiteral("Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za ") +
               kPrefiks + "DokumentID.\r\n" + kMjestoPravila;
    return {};
}

using Posao = AutomatskoKnjizenje::Posao;

// The account of the VAT owed under the domestic reverse charge, with its kind, from the posting
// settings (both empty when none is set).
void KontoPorezaPPO(ado::TADOConnection& c, QString& konto, QString& vk) {
    ado::TADOQuery q(nullptr, QStringLiteral("qKontoPorezaPPO"));
    q.SetConnection(&c);
    q.SQL.SetText(QStringLiteral("SELECT k.ID::text AS Konto, ISNULL(v.Naziv::text, '') AS VK FROM "
                                 "PostavkeOpce p JOIN KontniPlan k "
                                 "ON k.ID = p.KontoUlazniRacunPorezaTPPOID LEFT JOIN VrsteKonta v ON "
                                 "v.ID = k.VrstaKontaID LIMIT 1"));
    q.Open();
    if (!q.IsEmpty()) {
        konto = q.FieldByName("Konto").AsString();
        vk = q.FieldByName("VK").AsString();
    }
}

// The statements that fill the batch's headers `aut_zag` and mark the notes left alone.
void DodajZaglavlja(Posao& posao, const QString& ro, bool racun, const QString& kontoPPO) {
    QStringList iznosi = {"URUkupniIznos",     "URNeoporezivo",    "URAmbalaza",       "UROstalo",
                          "UROsnovica0",       "UROsnovica10",     "UROsnovica22",     "UROsnovica23",
                          "URPretporez10MSO",  "URPretporez22MSO", "URPretporez23MSO", "URPretporez10NMSO",
                          "URPretporez22NMSO", "URPretporez23NMSO"};
    QStringList stupciIznosa;
    for (const QString& i : iznosi)
        stupciIznosa << "ISNULL(z." + i + ", 0) AS " + i;
    // The header's dependent costs are kept to four decimals; each is posted to the cent, and the
    // margin, the remainder of the stock part, is worked from those cents, so that the lines balance.
    for (const auto& t : kTroskovi)
        stupciIznosa << "ISNULL(ROUND(z." + QString::fromLatin1(t[1]) + ", 2), 0) AS " +
                            QString::fromLatin1(t[1]);
    posao.zaglavlja
        << "CREATE TEMP TABLE aut_zag ON COMMIT DROP AS SELECT z.ID, a.Ord, ISNULL(z.Broj::text, '') AS "
           "Oznaka, "
           "NULL::text AS Razlog, z.Datum, z.Datum AS DatumBroja, NULL::integer AS Broj, NULL::uuid AS "
           "TemeljnicaID, z.PoslovniPartnerID AS PartnerID, COALESCE(z.MjestoTroskaID, pj.MjestoTroskaID) AS "
           "MTID, NULL::text AS Vezna, "
           "ISNULL(z.URBroj::text, '') || '/' || ISNULL(pj.Oznaka::text, '') || '/' || "
           "ISNULL(d.Oznaka::text, "
           "'') || '/' || " +
               DatumKratko("z.Datum") +
               " || '/' || ISNULL(z.Broj::text, '') AS Opis, "
               "ISNULL(ud.Oznaka::text, '') || ' ' || ISNULL(z.URBroj::text, '') AS OpisRacuna, "
               "ISNULL(z.URBroj::text, '') AS URBroj, z.URDatumDokumenta, NULL::uuid AS PostojecaID, 0 AS "
               "RbOd, ISNULL((SELECT k.KnjigaTPPO FROM PorezneKnjige k WHERE k.ID = z.URKnjigaID), 0) = 1 "
               "AS TPPO, " +
               stupciIznosa.join(", ") +
               " FROM aut_serija a JOIN FakturiranjeZaglavlja z ON z.ID = a.ID "
               "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
               "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN FakturiranjeUlazniDokumenti ud ON ud.ID = z.UlazniDokumentID";
    // Under the domestic reverse charge the buyer owes the invoice's VAT and deducts it again: the
    // VAT owed goes to the account the posting settings give it, as the e-invoices' posting does.
    if (racun) {
        // Only a note with VAT to owe needs the account; one whose invoice carries no VAT posts as any.
        if (kontoPPO.isEmpty())
            posao.zaglavlja << QStringLiteral(
                "UPDATE aut_zag SET Razlog = '- Prijemni list br. ' || Oznaka || ' je u knjizi tuzemnog "
                "prijenosa porezne obveze, a nije određen konto poreza (Postavke automatskog knjiženja -> "
                "Temeljnica TPPO -> Ulazni TPPO). ' WHERE Razlog IS NULL AND TPPO AND "
                "ROUND(URPretporez10MSO + URPretporez22MSO + URPretporez23MSO + URPretporez10NMSO + "
                "URPretporez22NMSO + URPretporez23NMSO, 2) <> 0");
    }
    if (racun)
        // An invoice the input-VAT book holds already (the supplier's, with its number in its year,
        // posted by any road) is not posted a second time; nor is one that an earlier note of the
        // same batch carries (that note takes it into the book).
        posao.zaglavlja
            << "UPDATE aut_zag z SET Razlog = '- Račun ' || z.URBroj || ' je već uvezen u knjigu URA. ' "
               "WHERE z.Razlog IS NULL AND TRIM(z.URBroj) <> '' AND (EXISTS (SELECT 1 FROM "
               "FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID JOIN FinancijskoZaglavlja "
               "fz ON fz.ID = s.ZaglavljeID AND fz.RadnaOrganizacijaID = " +
                   ro +
                   " WHERE s.PoslovniPartnerID = z.PartnerID AND year(u.DatumDokumenta) = "
                   "year(z.URDatumDokumenta) AND TRIM(u.BrojUlaznogRacuna::text) = TRIM(z.URBroj)) OR "
                   "EXISTS (SELECT 1 FROM aut_zag y WHERE y.Ord < z.Ord AND y.PartnerID = z.PartnerID AND "
                   "year(y.URDatumDokumenta) = year(z.URDatumDokumenta) AND TRIM(y.URBroj) = "
                   "TRIM(z.URBroj)))";
    if (posao.dodavanje) {
        // A note another run posted while this one waited for the entity's lock is left alone.
        posao.zaglavlja << QStringLiteral(
            "DELETE FROM aut_zag z USING FakturiranjeZaglavlja f JOIN StatusiKnjizenja sk ON sk.ID = "
            "f.StatusKnjizenjaID WHERE f.ID = z.ID AND sk.Oznaka = 'K'");
        // The voucher holding the note's invoice: exactly one input-VAT book row of the supplier
        // with the invoice's number in the invoice's year.
        posao.zaglavlja
            << "UPDATE aut_zag z SET PostojecaID = CASE WHEN r.n = 1 THEN r.t END, Razlog = CASE WHEN r.n = "
               "0 "
               "THEN '- Temeljnica ' || z.URBroj || ' nije proknjižena jer ne postoji knjižen ulazni račun. "
               "' "
               "WHEN r.n > 1 THEN '- Temeljnica ' || z.URBroj || ' nije proknjižena jer postoji više "
               "knjiženih "
               "ulaznih računa. ' END FROM (SELECT y.ID, count(u.ID) AS n, min(fz.ID::text)::uuid AS t "
               "FROM aut_zag y LEFT JOIN (FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID "
               "JOIN FinancijskoZaglavlja fz ON fz.ID = s.ZaglavljeID AND fz.RadnaOrganizacijaID = " +
                   ro +
                   ") ON s.PoslovniPartnerID = y.PartnerID AND year(u.DatumDokumenta) = "
                   "year(y.URDatumDokumenta) "
                   "AND TRIM(u.BrojUlaznogRacuna::text) = TRIM(y.URBroj) GROUP BY y.ID) r WHERE r.ID = z.ID"
            << QStringLiteral(
                   "UPDATE aut_zag z SET RbOd = (SELECT ISNULL(MAX(s.RedniBroj), 0) FROM "
                   "FinancijskoStavke s WHERE s.ZaglavljeID = z.PostojecaID) WHERE z.PostojecaID IS "
                   "NOT NULL")
            // The invoice's voucher takes the stock part whatever its status: the database opens
            // it for this transaction once it has checked that the voucher holds the note's invoice.
            << QStringLiteral(
                   "SELECT count(*) FROM aut_zag z WHERE z.PostojecaID IS NOT NULL AND z.Razlog IS NULL "
                   "AND NOT OtvoriTemeljnicuRacunaZaPrijemniList(z.PostojecaID, z.ID)");
    }
}

// The sums over the notes' items by VAT rate, and the header columns that carry them.
void DodajSume(Posao& posao) {
    posao.sume =
        QStringLiteral("CREATE TEMP TABLE aut_sume ON COMMIT DROP AS SELECT s.ZaglavljeID, "
                       "ISNULL(s.PorezNaDodanuVrijednostPosto, 0)::numeric AS p, "
                       "SUM(ISNULL(s.UlaznaNabavnaCijenaIznos, 0)) AS Nabavna, "
                       "SUM(ISNULL(s.PovratnaNaknadaIznos, 0)) AS Naknada, "
                       "SUM(ISNULL(s.ProdajniIznosSPDVom, 0)) AS Zaduzenje, "
                       "SUM((ISNULL(s.ProdajniIznosSPDVom, 0) - ISNULL(s.PovratnaNaknadaIznos, 0)) / "
                       "(1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0)::numeric / 100) * "
                       "ISNULL(s.PorezNaDodanuVrijednostPosto, 0)::numeric / 100) AS PDV "
                       "FROM aut_zag a JOIN FakturiranjeStavke s ON s.ZaglavljeID = a.ID GROUP BY 1, 2");
    QStringList noviStupci = {"Nabavna", "Naknada", "Zaduzenje"};
    QStringList zbrojevi = {"ISNULL(ROUND(x.Nabavna, 2), 0)", "ISNULL(ROUND(x.Naknada, 2), 0)",
                            "ISNULL(ROUND(x.Zaduzenje, 2), 0)"};
    QStringList unutarnji = {"SUM(Nabavna) AS Nabavna", "SUM(Naknada) AS Naknada",
                             "SUM(Zaduzenje) AS Zaduzenje"};
    for (int r : kStope) {
        const QString n = "PDV" + QString::number(r);
        noviStupci << n;
        zbrojevi << "ISNULL(ROUND(x." + n + ", 2), 0)";
        unutarnji << QStringLiteral("SUM(PDV) FILTER (WHERE p = %1) AS %2").arg(r).arg(n);
    }
    QStringList dodaj, postavi;
    for (qsizetype i = 0; i < noviStupci.size(); ++i) {
        dodaj << "ADD COLUMN " + noviStupci[i] + " numeric DEFAULT 0";
        postavi << noviStupci[i] + " = " + zbrojevi[i];
    }
    posao.stavke << "ALTER TABLE aut_zag " + dodaj.join(", ")
                 << "UPDATE aut_zag z SET " + postavi.join(", ") + " FROM (SELECT ZaglavljeID, " +
                        unutarnji.join(", ") +
                        " FROM aut_sume GROUP BY ZaglavljeID) x WHERE x.ZaglavljeID = z.ID";
}

// The item lines of the parts switched on, each on its slot's account: the invoice's (supplier, VAT
// owed, input VAT, packaging, other, transit) and the stock's (transit, dependent costs, margin,
// output VAT, return fee, total charge). A flag "NaPrijelazni" lets the transit line carry the partner.
void DodajStavke(Posao& posao, const PravilaKnjizenja& p, bool racunNaPrijelazni, bool zaliheNaPrijelazni,
                 bool racun, bool zalihe, const QString& kontoPPO, const QString& vkPPO) {
    // The lines of a note: place, slot, amount, text, partner allowed, condition.
    struct Linija {
        int ord;
        QString slot;
        QString iznos;
        QString opis;
        bool partner;
        QString uvjet; // empty: the amount is not 0
    };
    QList<Linija> linije;
    QString porezPPO;
    if (racun) {
        // The input VAT that may not be deducted is part of what the goods cost: it goes with the
        // invoice's base on the transit account, so that the supplier's total is met.
        const QString osnovica =
            QStringLiteral("z.URNeoporezivo + z.UROsnovica0 + z.UROsnovica10 + "
                           "z.UROsnovica22 + z.UROsnovica23 - z.URAmbalaza - z.UROstalo + "
                           "z.URPretporez10NMSO + z.URPretporez22NMSO + z.URPretporez23NMSO");
        // Under the reverse charge the supplier charged no VAT: it is paid the invoice's total
        // less the VAT the buyer owes (the whole VAT of the invoice, deductible or not).
        const QString porez =
            QStringLiteral("(z.URPretporez10MSO + z.URPretporez22MSO + z.URPretporez23MSO + "
                           "z.URPretporez10NMSO + z.URPretporez22NMSO + z.URPretporez23NMSO)");
        porezPPO = "CASE WHEN z.TPPO THEN " + porez + " ELSE 0 END";
        linije << Linija{1, "URADobavljac", "z.URUkupniIznos - " + porezPPO, "z.OpisRacuna", true, {}}
               << Linija{3, "URAPretporez10", "z.URPretporez10MSO", "z.OpisRacuna", false, {}}
               << Linija{4, "URAPretporez22", "z.URPretporez22MSO", "z.OpisRacuna", false, {}}
               << Linija{5, "URAPretporez23", "z.URPretporez23MSO", "z.OpisRacuna", false, {}}
               << Linija{6, "URAAmbalaza", "z.URAmbalaza", "z.OpisRacuna", false, {}}
               << Linija{7, "URAOstalo", "z.UROstalo", "z.OpisRacuna", false, {}}
               // The invoice transit line goes with the stock's purchase value (a line of 0 beside
               // it too); a note without purchase value still puts the invoice's base there, so
               // that the supplier's total is met on the voucher.
               << Linija{8,        "URAPrijelazniKonto", osnovica,
                         "z.Opis", racunNaPrijelazni,    "z.Nabavna <> 0 OR ROUND(" + osnovica + ", 2) <> 0"};
    }
    if (zalihe) {
        linije << Linija{20, "PrijelazniKonto", "z.Nabavna", "z.Opis", zaliheNaPrijelazni, "z.Nabavna <> 0"};
        int ord = 21;
        QStringList troskovi, sviPDV;
        for (int r : kStope)
            sviPDV << "z.PDV" + QString::number(r);
        for (const auto& t : kTroskovi) {
            linije << Linija{
                ord++, QString::fromLatin1(t[0]), "z." + QString::fromLatin1(t[1]), "z.Opis", false, {}};
            troskovi << "z." + QString::fromLatin1(t[1]);
        }
        linije << Linija{ord++,
                         "RUC",
                         "z.Zaduzenje - z.Nabavna - (z.Naknada + " + sviPDV.join(" + ") + ") - (" +
                             troskovi.join(" + ") + ")",
                         "z.Opis",
                         false,
                         {}};
        for (const auto& [stopa, slot] : kPDV)
            linije << Linija{
                ord++, QString::fromLatin1(slot), "z.PDV" + QString::number(stopa), "z.Opis", false, {}};
        linije << Linija{ord++, "PovratnaNaknada", "z.Naknada", "z.Opis", false, {}}
               << Linija{ord++, "UkupnoZaduzenje", "z.Zaduzenje", "z.Opis", false, {}};
    }
    QStringList redovi;
    for (const Linija& l : linije) {
        const SlotPravila s = p.Slot(l.slot);
        if (funkcije::KljucLiteral(s.Konto).isEmpty())
            continue;
        redovi << QStringLiteral("(%1, %2::uuid, %3::text, %4::text, (%5)::numeric, (%6)::text, %7, (%8))")
                      .arg(l.ord)
                      .arg(KljucPrijemnog(s.Konto), rtl::QuotedStr(s.VK), rtl::QuotedStr(s.Strana), l.iznos,
                           l.opis, l.partner ? QStringLiteral("false") : QStringLiteral("true"),
                           l.uvjet.isEmpty() ? "ROUND(" + l.iznos + ", 2) <> 0" : l.uvjet);
        // The VAT owed under the reverse charge, beside the supplier and on its side.
        if (l.slot == QLatin1String("URADobavljac") && !kontoPPO.isEmpty())
            redovi << QStringLiteral("(2, %1::uuid, %2::text, %3::text, (%4)::numeric, (z.OpisRacuna)::text, "
                                     "true, (ROUND(%4, 2) <> 0))")
                          .arg(KljucPrijemnog(kontoPPO), rtl::QuotedStr(vkPPO), rtl::QuotedStr(s.Strana),
                               porezPPO);
    }
    if (!redovi.isEmpty())
        posao.stavke
            << "INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac, Opis, "
               "BezPartnera) SELECT z.ID, l.ord, '', l.konto, l.vk, l.strana, l.iznos, false, l.opis, "
               "l.bez FROM aut_zag z CROSS JOIN LATERAL (VALUES " +
                   redovi.join(", ") +
                   ") AS l(ord, konto, vk, strana, iznos, opis, bez, uvjet) WHERE l.uvjet";
}

} // namespace

int AutomatskoKnjizenje::KnjiziPrijemneListove(const QString& ZaglavljeID, const QString& DokumentID,
                                               bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma,
                                               bool PorukaAkoUvezen) {
    rezultat_ = {};
    const QString naslov = QStringLiteral("Obrada prijemnih listova.");
    ado::TADOConnection& c = o_.conn;

    // The rules: the plain columns (voucher kind, the slots' own account and side columns, the
    // flags) and every slot with its side name and account kind.
    const QStringList zastavice = {kPrefiks + "URADobavljacNaPrijelazni", kPrefiks + "DobavljacNaPrijelazni",
                                   kPrefiks + "PoslovnaJedinicaNaUkupnoZaduzenje", kPrefiks + "PrijemniList",
                                   kPrefiks + "UlazniRacun"};
    QStringList stupci = {kPrefiks + "DokumentID"};
    QStringList slotovi;
    for (const auto* lista : {&SlotoviRacuna(), &SlotoviZaliha()})
        for (const SlotPrijemnog& s : *lista) {
            stupci << s.konto << s.strana;
            slotovi << s.naziv + "|" + s.konto + "|" + s.strana;
        }
    PravilaKnjizenja p;
    // Rules that cannot be read stop the run with the database's text; a kind without a row of
    // rules has none defined (the flags below read as off).
    if (!p.Ucitaj(c, DokumentID, kPrefiks, stupci + zastavice, slotovi) && !p.Greska().isEmpty()) {
        Javi(Poruke, QStringLiteral("Obrada prijemnih listova.\r\nGreška u knjiženju:\r\n") + p.Greska());
        return 0;
    }
    // A flag is on when it reads 1 (empty reads as 0).
    auto zastavica = [&p](const QString& s) {
        const QString v = p.Stupac(kPrefiks + s).trimmed();
        return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    const bool zalihe = zastavica("PrijemniList");
    const bool racun = zastavica("UlazniRacun");
    if (!zalihe && !racun) {
        Javi(Poruke, QStringLiteral("Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja!\r\n") +
                         kMjestoPravila);
        return 0;
    }
    const QString nedostaje = NedostajucePravilo(p, zalihe, racun);
    if (!nedostaje.isEmpty()) {
        Javi(Poruke, nedostaje);
        return 0;
    }
    if (!PostaviStatuse(naslov, Poruke))
        return 0;
    // One note that the selection below would pass over: the reason, instead of a run that posts
    // nothing and says nothing.
    if (!ZaglavljeID.trimmed().isEmpty()) {
        const QString razlog = RazlogNeodabiranja(c, o_.RadnaOrganizacijaID, ZaglavljeID, zalihe && !racun);
        if (!razlog.isEmpty()) {
            Javi(Poruke, naslov + "\r\n" + razlog);
            return 0;
        }
    }

    Posao posao;
    posao.naslov = naslov;
    posao.napredak = QStringLiteral("Prijemni list br. ");
    posao.dokumentKnjizenjaID = p.Stupac(kPrefiks + "DokumentID");
    posao.mjestoTroskaPJ = false;
    // The stock part alone joins the voucher of the note's invoice.
    posao.dodavanje = zalihe && !racun;
    const QString ro = KljucPrijemnog(o_.RadnaOrganizacijaID);
    const bool jedan = !ZaglavljeID.trimmed().isEmpty();
    const QString opseg = jedan ? "z.ID = " + KljucPrijemnog(ZaglavljeID)
                                : "z.DokumentFakturiranjaID = " + KljucPrijemnog(DokumentID) +
                                      " AND z.Datum >= " + funkcije::DatumLiteral(OdDatuma) +
                                      " AND z.Datum < " + funkcije::DatumLiteral(DoDatuma.addDays(1));
    posao.izbor =
        "FROM FakturiranjeZaglavlja z JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
        "WHERE z.RadnaOrganizacijaID = " +
        ro + " AND (sk.Oznaka IS NULL OR sk.Oznaka IN ('Z', 'O', 'A', 'S')) AND " + opseg +
        (posao.dodavanje ? QString()
                         : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f "
                                          "WHERE f.FakturiranjeZaglavljeID = z.ID)"));
    posao.odabir = "SELECT z.ID, ISNULL(z.Broj::text, '') AS Oznaka, ISNULL(pp.Naziv1, '') AS Partner " +
                   posao.izbor + " ORDER BY year(z.Datum), z.Broj, z.ID";

    QString kontoPPO, vkPPO;
    if (racun)
        KontoPorezaPPO(c, kontoPPO, vkPPO);
    DodajZaglavlja(posao, ro, racun, kontoPPO);

    DodajSume(posao);

    DodajStavke(posao, p, racun && zastavica("URADobavljacNaPrijelazni"),
                zalihe && zastavica("DobavljacNaPrijelazni"), racun, zalihe, kontoPPO, vkPPO);

    // The input-VAT book row of the invoice, on the supplier's item (the voucher's first item
    // when the invoice total is 0 and no supplier item is written). The invoice's rate columns
    // carry older names: 10 is today's 13 %, 22 is 25 %, 23 is 5 %.
    if (racun)
        posao.upisKnjige << QStringLiteral(
            "INSERT INTO FinancijskoURA (ID, StavkaID, KnjigaID, DatumDokumenta, DatumIsporuke, DatumValute, "
            "BrojUlaznogRacuna, UkupniIznos, Neoporezivo, Osnovica0, Osnovica13, Osnovica25, Osnovica5, "
            "Pretporez13MSO, Pretporez13NMSO, Pretporez25MSO, Pretporez25NMSO, Pretporez5MSO, "
            "Pretporez5NMSO) "
            "SELECT NoviUzlazniID(), s.ID, f.URKnjigaID, f.URDatumDokumenta, f.URDatumDokumenta, "
            "f.URValuta, "
            "f.URBroj, f.URUkupniIznos, f.URNeoporezivo, f.UROsnovica0, f.UROsnovica10, f.UROsnovica22, "
            "f.UROsnovica23, f.URPretporez10MSO, f.URPretporez10NMSO, f.URPretporez22MSO, "
            "f.URPretporez22NMSO, "
            "f.URPretporez23MSO, f.URPretporez23NMSO FROM aut_zag z JOIN FakturiranjeZaglavlja f ON f.ID = "
            "z.ID "
            "LEFT JOIN aut_zapis s ON s.TemeljnicaID = z.TemeljnicaID AND s.RedniBroj = 1");

    const int n = Pokreni(posao, ZaglavljeID, Poruke, OdDatuma, DoDatuma);
    // One note whose stock part alone put its supplier on the transit account: the open-items
    // card on that transit item, to be closed against the invoice (the run does not wait).
    const QString prijelazni = p.Stupac(kPrefiks + "PrijelazniKontoID").trimmed();
    if (n > 0 && !ZaglavljeID.trimmed().isEmpty() && zalihe && !racun && zastavica("DobavljacNaPrijelazni") &&
        !prijelazni.isEmpty() && o_.OtvoriKarticu && !rezultat_.Temeljnice.isEmpty()) {
        ado::TADOQuery q(nullptr, QStringLiteral("qPrijelaznaStavka"));
        q.SetConnection(&c);
        q.SQL.SetText(
            "SELECT s.ID::text AS ID, s.KontoID::text AS Konto, s.PoslovniPartnerID::text AS Partner FROM "
            "FinancijskoStavke s "
            "WHERE s.ZaglavljeID = " +
            KljucPrijemnog(rezultat_.Temeljnice.first()) + " AND s.KontoID = " + KljucPrijemnog(prijelazni) +
            " AND s.PoslovniPartnerID = (SELECT f.PoslovniPartnerID FROM FakturiranjeZaglavlja f WHERE "
            "f.ID = " +
            KljucPrijemnog(ZaglavljeID) + ") ORDER BY s.RedniBroj DESC LIMIT 1");
        q.Open();
        if (!q.IsEmpty())
            o_.OtvoriKarticu(QStringLiteral("Nabava"), q.FieldByName("Konto").AsString(),
                             q.FieldByName("Partner").AsString(), q.FieldByName("ID").AsString());
    }
    if (PorukaAkoUvezen && o_.Poruka) {
        QString biljeske;
        for (const OdbijeniDokument& d : rezultat_.Odbijeni)
            if (d.Razlog.startsWith(QLatin1String("- ")))
                biljeske += "\r\n" + d.Razlog;
        if (!biljeske.trimmed().isEmpty())
            o_.Poruka(biljeske.trimmed());
    }
    return n;
}

} // namespace ledger::automatsko
