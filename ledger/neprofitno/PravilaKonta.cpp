/*
 * Decides whether a row of the chart may be saved and builds the SQL texts of the chart's screen.
 * The rules of each statement are held as data: its method columns, and its mark column with the
 * length, last row and sum rows. The check walks these tables in stages: VAT positions, method
 * flags, mark lengths together with the need for a method, adjustment links, ranges, sum rows. It
 * stops at the first refusal, so a later stage may count on what the earlier ones let through. The
 * SQL builders only compose text and share no state with the check.
 */
#include "ledger/neprofitno/PravilaKonta.h"

#include "framework/Upit.h"

#include <algorithm>
#include <initializer_list>

namespace ledger::neprofitno {

namespace {

// Only the exact text "1" counts as ticked; an empty value, "0" or "True" reads as not ticked.
bool oznacen(const RedakKonta& r, const QString& polje) {
    return r.value(polje) == QLatin1String("1");
}

// Text that is not a whole number gives 0, as an empty one does. Marks start at 1, so the range
// check refuses a filled mark that reads as 0, and no sum list holds 0, so an empty mark passes
// the sum check: "007" gives 7, "0A1" gives 0.
int brojOznake(const QString& s) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The three method columns of a statement (or of two statements sharing them).
struct Nacin {
    const char* dugovni;
    const char* potrazni;
    const char* saldo;
};

constexpr Nacin kNacinPod{"KontoDugovni", "KontoPotrazni", "KontoSaldo"};
constexpr Nacin kNacinN{"KontoDugovniN", "KontoPotrazniN", "KontoSaldoN"};
constexpr Nacin kNacinPrRas{"KontoDugovniObrazacPRRASNPF", "KontoPotrazniObrazacPRRASNPF",
                            "KontoSaldoObrazacPRRASNPF"};
constexpr Nacin kNacinBil{"KontoDugovniObrazacBILNPF", "KontoPotrazniObrazacBILNPF",
                          "KontoSaldoObrazacBILNPF"};
// Has to stand before kPrIzNpf, which borrows the balance column as its focus target.
constexpr Nacin kNacinPrIz{"KontoDugovniObrazacPrIzNpf", "KontoPotrazniObrazacPrIzNpf",
                           "KontoSaldoObrazacPrIzNpf"};

// One flag is enough, the balance alone included. For the first three method sets a lone balance
// has been refused before this is asked; for BIL-NPF and G-PR-IZ-NPF it counts as a method.
bool imaNacin(const RedakKonta& r, const Nacin& n) {
    return oznacen(r, n.dugovni) || oznacen(r, n.potrazni) || oznacen(r, n.saldo);
}

// An AOP column: its length, the last row of its form, the sum rows it may not name.
struct Oznaka {
    const char* polje;
    // Counts characters as typed, leading zeros included.
    int duljina;
    const char* porukaDuljine;
    const char* fokusDuljine; // the control focused for a wrong length (the mark itself unless named)
    // Inclusive. The lower bound, 1, is fixed in the check itself.
    int zadnji;
    const char* porukaRaspona;
    // Compared as numbers, so the order is free; an empty list switches the sum check off for this
    // mark.
    std::initializer_list<int> zbrojevi;
    const char* porukaZbroja;
};

const char* const kZbrojTromjesecna = "Neispravna Tromjesečna AOP oznaka.\r\nUpisali ste AOP oznaku zbroja.";
const char* const kZbrojGodisnja = "Neispravna Godišnja AOP oznaka.\r\nUpisali ste AOP oznaku zbroja.";

// With these values "7" is refused for its length, "46" for its range and "07" as a sum row, while
// "08" passes all three.
const Oznaka kTsiPod{"AopOznakaTromjesecna",
                     2,
                     "Neispravno upisana tromjesečna AOP oznaka.",
                     nullptr,
                     45,
                     "Neispravna Tromjesečna AOP oznaka (može biti 01 do 45).",
                     {7, 11, 18, 21, 29, 30, 31, 32, 33, 38},
                     kZbrojTromjesecna};
const Oznaka kGfiPod{"AopOznakaGodisnja",
                     3,
                     "Neispravno upisana godišnja AOP oznaka.",
                     nullptr,
                     181,
                     "Neispravna Godišnja AOP oznaka (može biti 001 do 181).",
                     {1,   2,   8,   12,  24,  33,  34,  40,  50,  54,  58,  59,  71,  82,  92,  95,  96, 97,
                      106, 111, 120, 121, 122, 140, 149, 156, 157, 159, 160, 161, 162, 163, 164, 165, 181},
                     kZbrojGodisnja};
const Oznaka kTsiN{"AopOznakaTromjesecnaN",
                   2,
                   "Neispravno upisana tromjesečna AOP oznaka.",
                   nullptr,
                   26,
                   "Neispravna Tromjesečna AOP oznaka (može biti 01 do 26).",
                   {5, 10, 14, 18},
                   kZbrojTromjesecna};
const Oznaka kGiN{
    "AopOznakaGodisnjaN",
    3,
    "Neispravno upisana godišnja AOP oznaka.",
    nullptr,
    99,
    "Neispravna Godišnja AOP oznaka (može biti 001 do 099).",
    {1, 2, 7, 14, 19, 23, 24, 28, 33, 40, 41, 42, 43, 48, 58, 64, 65, 66, 72, 73, 79, 87, 88, 99},
    kZbrojGodisnja};
const Oznaka kPrRasNpf{"AopOznakaObrazacPRRASNPF",
                       3,
                       "Neispravno upisana AOP oznaka za Obrazac PR-RAS-NPF.",
                       nullptr,
                       157,
                       "Neispravna AOP oznaka (može biti 001 do 157).",
                       {1,   2,   5,   8,   11,  12,  21,  24,  25,  32,  33,  37,  41,  44,  45,  46,
                        52,  57,  58,  62,  67,  72,  77,  87,  92,  99,  101, 105, 110, 111, 115, 116,
                        121, 126, 131, 132, 133, 134, 135, 139, 140, 144, 146, 147, 148, 149, 156},
                       "Neispravna AOP oznaka za Obrazac PR-RAS-NPF.\r\nUpisali ste AOP oznaku zbroja."};
// G-PR-IZ-NPF has no sum-row check, and a wrong length focuses its "Saldo".
const Oznaka kPrIzNpf{"AopOznakaObrazacPrIzNpf",
                      3,
                      "Neispravno upisana AOP oznaka za Obrazac G-PR-IZ-NPF.",
                      kNacinPrIz.saldo,
                      40,
                      "Neispravna AOP oznaka (može biti 001 do 040).",
                      {},
                      ""};
const Oznaka kBilNpf{"AopOznakaObrazacBILNPF",
                     3,
                     "Neispravno upisana AOP oznaka za Obrazac BIL-NPF.",
                     nullptr,
                     204,
                     "Neispravna AOP oznaka (može biti 001 do 204).",
                     {1,   2,   3,   4,   8,   18,  19,  23,  31,  34,  39,  42,  47,  48,  51,
                      55,  59,  64,  65,  70,  74,  75,  76,  83,  84,  89,  95,  100, 105, 106,
                      109, 112, 115, 118, 121, 125, 126, 129, 133, 137, 142, 145, 146, 147, 148,
                      156, 164, 170, 174, 175, 178, 182, 183, 186, 190, 192, 195, 196, 202},
                     "Neispravna AOP oznaka za Obrazac BIL-NPF.\r\nUpisali ste AOP oznaku zbroja."};

OdbijanjeKonta odbij(const char* poruka, const char* polje) {
    return {QString::fromUtf8(poruka), QString::fromLatin1(polje)};
}

} // namespace

// The order of the stages decides which message the user sees when a row breaks several rules, so
// moving a stage changes the screen's behaviour even though the same rows are accepted.
OdbijanjeKonta ProvjeriNeprofitniKonto(RedakKonta& r) {
    // The trimming done here stays in the row even when a later stage refuses it.
    if (OdbijanjeKonta o = ProvjeriPDVPozicije(r); !o.poruka.isEmpty())
        return o;

    // Debit and credit together, or a balance of neither side (BIL-NPF and G-PR-IZ-NPF keep
    // whatever their boxes say).
    for (const Nacin& n : {kNacinPod, kNacinN, kNacinPrRas}) {
        if (oznacen(r, n.dugovni) && oznacen(r, n.potrazni))
            return odbij("U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni.",
                         n.dugovni);
        // The balance only qualifies a side: debit with balance or credit with balance passes,
        // balance alone does not. A row with no flag at all passes here and is refused later only
        // if it carries a mark.
        if (oznacen(r, n.saldo) && !oznacen(r, n.dugovni) && !oznacen(r, n.potrazni))
            return odbij("U načinu obračuna ne može biti označen samo Saldo.", n.saldo);
    }

    const char* const bezNacina = "Za svaku AOP oznaku morate definirati Način obračuna.";
    // An empty mark means the account is not in that statement and is accepted. The text is
    // measured untrimmed, so " 8" has the two characters TSI-POD asks for and is then read as 8.
    const auto duljina = [&r](const Oznaka& o) {
        const QString v = r.value(o.polje);
        return !v.isEmpty() && v.length() != o.duljina;
    };
    // One filled mark of the group is enough to require a method. With an empty TSI-POD mark and
    // "003" for GFI-POD, one of KontoDugovni, KontoPotrazni and KontoSaldo must be ticked.
    const auto uzNacin = [&r](std::initializer_list<const Oznaka*> oznake, const Nacin& n) {
        return std::any_of(oznake.begin(), oznake.end(),
                           [&r](const Oznaka* o) { return !r.value(o->polje).isEmpty(); }) &&
               !imaNacin(r, n);
    };
    // Marks in one group share the method columns beside them, so a single choice of method serves
    // both statements of a pair.
    const struct {
        std::initializer_list<const Oznaka*> oznake;
        const Nacin& nacin;
    } skupine[] = {{{&kTsiPod, &kGfiPod}, kNacinPod},
                   {{&kTsiN, &kGiN}, kNacinN},
                   {{&kPrRasNpf}, kNacinPrRas},
                   {{&kPrIzNpf}, kNacinPrIz},
                   {{&kBilNpf}, kNacinBil}};
    // Both lengths of a group are checked before its method, and a group is finished before the
    // next begins: a missing method for TSI-POD is reported ahead of a wrong length for BIL-NPF.
    for (const auto& s : skupine) {
        for (const Oznaka* o : s.oznake)
            if (duljina(*o))
                return odbij(o->porukaDuljine, o->fokusDuljine ? o->fokusDuljine : o->polje);
        if (uzNacin(s.oznake, s.nacin))
            return odbij(bezNacina, s.nacin.saldo);
    }

    const QString id = r.value("ID");
    // The guard on an empty ID matters for a row that has none yet: without it an empty link would
    // equal the empty ID and be refused as pointing to itself.
    for (const char* veza : {"KontoIspravkaID", "KontoIspravkaNID", "KontoIspravkaObrazacPrRasNpfID",
                             "KontoIspravkaObrazacBilNpfID", "KontoIspravkaObrazacPrIzNpfID"})
        if (!id.isEmpty() && r.value(veza) == id)
            return odbij("Konto ispravka mora biti različit od tekućeg konta.", veza);

    // Both loops below follow this order, which settles the mark reported first. A new mark has to
    // be added here as well as to the groups above, or its range and sum rows go unchecked.
    const Oznaka* const sve[] = {&kTsiPod, &kGfiPod, &kTsiN, &kGiN, &kPrRasNpf, &kBilNpf, &kPrIzNpf};
    for (const Oznaka* o : sve) {
        const QString v = r.value(o->polje);
        if (!v.isEmpty() && (brojOznake(v) < 1 || brojOznake(v) > o->zadnji))
            return odbij(o->porukaRaspona, o->polje);
    }
    // A pass of its own, so every range is checked before any sum row: with "07" for TSI-POD and
    // "158" for PR-RAS-NPF, the range of the second is reported, not the sum row of the first.
    for (const Oznaka* o : sve) {
        const int n = brojOznake(r.value(o->polje));
        if (std::find(o->zbrojevi.begin(), o->zbrojevi.end(), n) != o->zbrojevi.end())
            return odbij(o->porukaZbroja, o->polje);
    }
    return {};
}

// An empty :K becomes NULL, which equals no KontoID, so the result is empty instead of a failed
// cast to uuid.
QString UpitiKontnogPlana::SqlIspravke() {
    return QStringLiteral("SELECT ID, KontoID, KontoIspravkaID, KontoIspravkaNID, "
                          "KontoIspravkaObrazacPrRasNpfID, KontoIspravkaObrazacBilNpfID, "
                          "KontoIspravkaObrazacPrIzNpfID FROM NeprofitnoKontniPlanKontaIspravka "
                          "WHERE KontoID = CAST(NULLIF(:K, '') AS uuid)");
}

QString UpitiKontnogPlana::SqlKontaPoNazivu() {
    return QStringLiteral("SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Naziv");
}

// Column names cannot be bound as parameters, so they are put into the text through Identifikator;
// the user and the entity stay bound values.
QString UpitiKontnogPlana::SqlPregleda(const QString& dugovni, const QString& potrazni, const QString& saldo,
                                       const QString& aop, const QString& veza) {
    using framework::Identifikator;
    // The items are summed per account before the join, so accounts without items still appear,
    // with empty sums and zero balances. Only one balance can be above zero: debit 100 and credit
    // 30 give DugovniSaldo 70 and PotrazniSaldo 0. The year runs from 1 January up to, but not
    // including, the next 1 January, so times on the last day count. If the user has no settings
    // row, the join with pg yields nothing and every account shows without sums.
    return QStringLiteral(
               "SELECT kp.ID, kp.Konto, kp.Naziv, kp.%1, kp.%2, kp.%3, kp.%4, ki.Konto AS Ispravak, "
               "s.Dugovni, s.Potrazni, GREATEST(COALESCE(s.Dugovni, 0) - COALESCE(s.Potrazni, 0), 0) AS "
               "DugovniSaldo, GREATEST(COALESCE(s.Potrazni, 0) - COALESCE(s.Dugovni, 0), 0) AS PotrazniSaldo "
               "FROM NeprofitnoKontniPlan kp LEFT JOIN NeprofitnoKontniPlanKontaIspravka i ON i.KontoID = "
               "kp.ID LEFT JOIN NeprofitnoKontniPlan ki ON ki.ID = i.%5 LEFT JOIN (SELECT st.KontoID, "
               "sum(st.Dugovni) AS Dugovni, sum(st.Potrazni) AS Potrazni FROM NeprofitnoStavke st JOIN "
               "NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID, (SELECT KnjizenjeGodina AS g FROM "
               "NeprofitnoPostavke WHERE UserID = :U LIMIT 1) pg WHERE z.RadnaOrganizacijaID = "
               "CAST(NULLIF(:RO, '') AS uuid) AND z.Datum >= make_date(pg.g, 1, 1) AND z.Datum < "
               "make_date(pg.g + 1, 1, 1) GROUP BY st.KontoID) s ON s.KontoID = kp.ID ORDER BY kp.Konto")
        .arg(Identifikator(dugovni), Identifikator(potrazni), Identifikator(saldo), Identifikator(aop),
             Identifikator(veza));
}

} // namespace ledger::neprofitno
