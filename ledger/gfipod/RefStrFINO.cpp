/*
 * Sums a handful of totals for a left and a right column from the non-profit ledger and prints
 * them as an HTML page. IzKnjiga runs one grouped query per statement and spreads the rows over
 * two sets of amounts keyed by position number; Izracunaj then turns each set into a Pokazatelji.
 * Retci ties each printed line to one of those figures, and UpisiHtml walks that table and writes
 * both columns through Prikaz. The position filters decide which amounts count, so a position
 * listed as a sum is skipped even when accounts are mapped to it.
 */
#include "ledger/gfipod/RefStrFINO.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/gfipod/ObrazacGPRIZNPF.h"
#include "ledger/gfipod/Punjenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDate>
#include <algorithm>

namespace ledger::gfipod::fino {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Adding these next to their parts would count the same money twice. A change in the numbering of
// the form has to be carried both here and into the ranges of Izracunaj.
const int kBilZbrojevi[] = {1,   2,   3,   4,   8,   18,  19,  23,  31,  34,  39,  42,  47,  48,  51,
                            55,  59,  64,  65,  70,  74,  75,  76,  83,  84,  89,  95,  100, 105, 106,
                            109, 112, 115, 118, 121, 125, 126, 129, 133, 137, 142, 145, 146, 147, 148,
                            156, 164, 170, 174, 175, 178, 182, 183, 186, 190, 192, 195, 196, 202};
// Positions 129 to 131 and 134 to 138 must stay out of this list: Izracunaj acts when its loop
// reaches them, and listing one here would silently drop its step.
const int kPrRasZbrojevi[] = {1,   2,   5,   8,   11,  12,  21,  24,  25,  32,  33,  37,  41,  44,  45,  46,
                              52,  54,  55,  57,  58,  62,  67,  72,  77,  87,  92,  99,  101, 105, 110, 111,
                              115, 116, 121, 126, 132, 133, 139, 140, 144, 146, 147, 148, 149, 156};

// The array length is deduced from the argument, so both tables share this linear search and need
// no particular order.
template <size_t N> bool u(const int (&niz)[N], int n) {
    return std::find(std::begin(niz), std::end(niz), n) != std::end(niz);
}

} // namespace

// Numbers outside the form are refused as well as the sums: 5 gives true, 3 (a sum) and 203 give
// false.
bool BilIzKnjiga(int n) {
    return n >= 1 && n <= 202 && !u(kBilZbrojevi, n);
}

bool PrRasIzKnjiga(int n) {
    return n >= 1 && n <= 157 && !u(kPrRasZbrojevi, n);
}

// All of these lie in the asset range up to 144 and none is in kBilZbrojevi, so Izracunaj meets
// each of them. Their amounts are expected as positive numbers: 1000 in 16 and 200 in 17 leave
// assets of 800.
bool BilIspravak(int n) {
    return n == 17 || n == 46 || n == 54 || n == 104 || n == 124 || n == 132 || n == 141;
}

// The figures are running totals, and some positions use what earlier ones have left, so the
// ascending order is part of the result. A position without an amount reads as 0 from the hash,
// which makes an empty ledger give zeros throughout.
Pokazatelji Izracunaj(const IznosiStupca& i) {
    Pokazatelji p;
    for (int n = 1; n <= 202; ++n) {
        if (!BilIzKnjiga(n))
            continue;
        const double x = i.bil.value(n);
        // Up to 144 everything is an asset. On the other side 165 and 166 pass the filter but are
        // left out, 200 is subtracted, and 201 changes nothing.
        if (n <= 144)
            p.imovina += BilIspravak(n) ? -x : x;
        else if (n >= 146 && n <= 199 && n != 164 && n != 165 && n != 166)
            p.obveze += x;
        else if (n == 200)
            p.obveze -= x;
    }
    // Kept outside the loop because the amounts met at 129 and 130 are needed later, at 131 and
    // beyond.
    double pocetna = 0, zavrsna = 0, promjena = 0;
    for (int n = 1; n <= 157; ++n) {
        if (!PrRasIzKnjiga(n))
            continue;
        const double x = i.prRas.value(n);
        if (n <= 43)
            p.prihodi += x;
        if (n >= 45 && n <= 128) {
            p.rashodi += x;
            p.sRashodi += x;
        }
        if (n >= 2 && n <= 8)
            p.sPrihodi += x;
        if (n == 129)
            pocetna = x;
        if (n == 130)
            zavrsna = x;
        // Derived from the two positions before it: 25 at 129 and 30 at 130 give 5. An amount
        // mapped straight to 131 is not used.
        if (n == 131)
            promjena = zavrsna - pocetna;
        // Recomputed at every position but read only at 134 and 135, when revenue, expenses and
        // the change are complete. Revenue 100, expenses 120 and a change of 5 give 100 - (120 -
        // 5) = -15, a deficit of 15.
        const double r = p.prihodi - (p.rashodi - promjena);
        const double pozitivno = r > 0 ? r : 0, negativno = r < 0 ? -r : 0;
        // Each case moves the two figures by the same amount in opposite directions. 134 and 135
        // take that amount from r and ignore x, while 136 to 138 take the mapped amount.
        switch (n) {
        case 134:
            p.visak += pozitivno;
            p.manjak -= pozitivno;
            break;
        case 135:
            p.visak -= negativno;
            p.manjak += negativno;
            break;
        case 136:
            p.visak += x;
            p.manjak -= x;
            break;
        case 137:
        case 138:
            p.visak -= x;
            p.manjak += x;
            break;
        default:
            break;
        }
        // Cut off at zero after every position, not once at the end. With r = -15, step 135 leaves
        // visak at -15, which becomes 0 here, and manjak at 15. Moving this below the loop can
        // change the result, because the later cases start from the values already cut.
        p.visak = std::max(p.visak, 0.0);
        p.manjak = std::max(p.manjak, 0.0);
    }
    for (int n = 1; n <= npf::kBrojPozicija; ++n) {
        if (!npf::IzKnjiga(n))
            continue;
        const double x = i.gPrIz.value(n);
        if (n <= 14)
            p.primici += x;
        else if (n >= 17 && n <= 27)
            p.izdaci += x;
        // Both totals are complete by 30. The difference is set only if npf::IzKnjiga accepts 30;
        // otherwise it stays 0.
        if (n == 30)
            p.razlika = p.primici - p.izdaci;
    }
    return p;
}

std::pair<Pokazatelji, Pokazatelji> IzKnjiga(ado::TADOConnection& conn, const QString& ro, int godina) {
    // Each statement's amounts per position and column: 0 the left one, 1 the right one.
    const auto stupac = [](const QString& dan) {
        // Gives one column per voucher, testing the right one first. The upper bounds are
        // exclusive: for 2014 the right column runs from 1 January 2014 to before 1 January 2015.
        // A date in neither period gives NULL, which the outer WHERE drops.
        return "CASE WHEN z.Datum >= :G AND z.Datum < :G1 THEN 1 WHEN " + dan + " THEN 0 END";
    };
    // The first two members are pasted into the SQL as column names, so they have to remain fixed
    // literals; dates and the entity travel as parameters.
    const struct {
        const char* oznaka;
        const char* sufiks;
        QString lijevo;
    } obrasci[] = {
        {"AopOznakaObrazacBILNPF", "ObrazacBILNPF", QStringLiteral("z.Datum = :G")},
        {"AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", QStringLiteral("z.Datum >= :P AND z.Datum < :G")},
        {"AopOznakaObrazacPRIZNPF", "ObrazacPRIZNPF", QStringLiteral("z.Datum >= :P AND z.Datum < :G")}};
    IznosiStupca s[2];
    for (int o = 0; o < 3; ++o) {
        ado::TADOQuery q(nullptr, QStringLiteral("qFINO"));
        q.SetConnection(&conn);
        const QString kod = QString::fromLatin1(obrasci[o].oznaka);
        // The balance sheet's left column is 1 January, which the right one holds as well.
        const QString stupci =
            o == 0 ? QStringLiteral("(SELECT 0 AS c WHERE z.Datum = :G UNION ALL SELECT 1 WHERE "
                                    "z.Datum >= :G AND z.Datum < :G1)")
                   : "(SELECT " + stupac(obrasci[o].lijevo) + " AS c)";
        // LATERAL lets the column choice depend on the voucher's date and yield more than one row
        // for an item, so a balance-sheet item of 1 January is summed in both columns. Accounts
        // without a position code are left out, and coalesce keeps an empty debit or credit from
        // turning a difference into NULL.
        q.SQL.SetText(
            "SELECT k." + kod + "::text AS oznaka, x.c, sum(" +
            DoprinosPoNacinu(QStringLiteral("k"), QString::fromLatin1(obrasci[o].sufiks),
                             QStringLiteral("coalesce(s.Dugovni, 0)"),
                             QStringLiteral("coalesce(s.Potrazni, 0)")) +
            ")::float8 AS iznos FROM NeprofitnoStavke s JOIN NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID "
            "JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID CROSS JOIN LATERAL " +
            stupci + " x WHERE z.RadnaOrganizacijaID = :RO AND x.c IS NOT NULL AND coalesce(k." + kod +
            ", '') <> '' GROUP BY 1, 2");
        q.Parameters.ParamByName("RO").SetValue(ro);
        q.Parameters.ParamByName("G").SetValue(QDate(godina, 1, 1));
        q.Parameters.ParamByName("G1").SetValue(QDate(godina + 1, 1, 1));
        // The balance-sheet text contains no :P, so it is bound only for the other two.
        if (o > 0)
            q.Parameters.ParamByName("P").SetValue(QDate(godina - 1, 1, 1));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            IznosiStupca& c = s[q.FieldByName("c").AsInteger()];
            auto& m = o == 0 ? c.bil : o == 1 ? c.prRas : c.gPrIz;
            // Added rather than assigned, since codes that differ as text, such as 1 and 001, are
            // separate groups but the same number. A code that is not a number becomes 0, which
            // the loops starting at 1 never read.
            m[q.FieldByName("oznaka").AsString().toInt()] += q.FieldByName("iznos").AsFloat();
        }
    }
    return {Izracunaj(s[0]), Izracunaj(s[1])};
}

// The member pointer lets one row serve both columns. Rows of the same statement must stay
// together, because UpisiHtml prints a heading whenever the statement changes.
const std::vector<Redak>& Retci() {
    static const std::vector<Redak> r = {
        {"BIL-NPF", "BILNPF", 1, "IMOVINA (AOP 002+074)", &Pokazatelji::imovina},
        {"BIL-NPF", "BILNPF", 145, "OBVEZE I VlASTITI IZVORI (AOP 146+195)", &Pokazatelji::obveze},
        {"PR-RAS-NPF", "PRRASNPF", 1, "PRIHODI (AOP 002+005+008+011+024+032+041)", &Pokazatelji::prihodi},
        {"PR-RAS-NPF", "PRRASNPF", 133, "UKUPNI RASHODI (AOP 044-131 ili 044+132)", &Pokazatelji::rashodi},
        {"PR-RAS-NPF", "PRRASNPF", 139,
         "VIŠAK PRIHODA raspoloživ u sljedećem razdoblju (AOP 134-136+135-137-138)", &Pokazatelji::visak},
        {"PR-RAS-NPF", "PRRASNPF", 140,
         "MANJAK PRIHODA za pokriće u sljedećem razdoblju (AOP 135+137-134-136+138)", &Pokazatelji::manjak},
        {"S-PR-RAS-NPF", "SPRRASNPF", 1, "Prihodi (AOP 002 do 008)", &Pokazatelji::sPrihodi},
        {"S-PR-RAS-NPF", "SPRRASNPF", 9, "Rashodi (AOP 010 do 016)", &Pokazatelji::sRashodi},
        {"G-PR-IZ-NPF", "GPRIZNPF", 15, "PRIMICI UKUPNO (AOP 001 do 004+011 do 014)", &Pokazatelji::primici},
        {"G-PR-IZ-NPF", "GPRIZNPF", 28, "IZDACI UKUPNO (AOP 016+019 do 027)", &Pokazatelji::izdaci},
        {"G-PR-IZ-NPF", "GPRIZNPF", 29, "VIŠAK/MANJAK PRIMITAKA TEKUĆE POSLOVNE GODINE ",
         &Pokazatelji::razlika},
    };
    return r;
}

// Zero is tested on the formatted text, not on v, so an amount that the formatting reduces to zero
// is left blank too.
QString Prikaz(double v) {
    const QString t = npf::OblikujBroj(OpciFormat(v), 12, QLatin1Char(' ')).trimmed();
    return Vrijednost(t) == 0 ? QString() : t;
}

// The page is written in sequence, so the order of the calls is the layout, and each table opened
// in one call is closed in a later one.
void UpisiHtml(const OpciPodaci& p, const Pokazatelji& lijevo, const Pokazatelji& desno) {
    const auto v = [&](const char* k) { return HtmlTekst(p.value(QString::fromLatin1(k))); };
    // One caption and value pair takes two cells, both texts escaped for HTML.
    const auto polje = [&](const char* natpis, const char* k) {
        return "<td align=\"right\" nowrap>" + HtmlTekst(QString::fromUtf8(natpis)) +
               "</td><td class=\"okvirLTRB\">&nbsp;" + v(k) + "</td>";
    };
    // Six columns, as the widest row of the general data holds three pairs.
    const QString razmak =
        QStringLiteral("<tr><td colspan=\"6\" style=\"height: 1mm; padding: 0\"></td></tr>");
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    RepWrite(QStringLiteral("<html><head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite("<title>NEPROFITNO KNJIGOVODSTVO - Referentna stranica " + kVerzijaFINO + "</title>");
    RepWrite(QStringLiteral("<style type=\"text/css\">td { padding: 1mm }</style>"));
    RepWrite(QStringLiteral("</head><body>"));
    RepWrite(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\"><tr><td width=\"15%\" "
        "class=\"okvirLTRB\">Vrsta posla: " +
        v("edtVrstaPosla") +
        "</td><td width=\"70%\" class=\"fontVeliki\" align=\"center\"><b>FINANCIJSKI IZVJEŠTAJI NEPROFITNIH "
        "ORGANIZACIJA</b></td><td width=\"15%\" class=\"okvirLTRB\" align=\"center\">Referentna "
        "stranica</td></tr>");
    RepWrite("<tr><td colspan=\"3\" align=\"center\">za razdoblje " + v("cbRazdoblje") + v("edtGodina") +
             ".</td></tr></table>");
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\">"));
    RepWrite("<tr>" + polje("Naziv obveznika:", "edtNaziv") + "</tr>" + razmak);
    RepWrite("<tr>" + polje("Poštanski broj:", "edtBrojPoste") + polje("Mjesto:", "edtMjesto") + "</tr>" +
             razmak);
    RepWrite("<tr>" + polje("Adresa sjedišta:", "edtAdresa") + "</tr>" + razmak);
    RepWrite("<tr>" + polje("Broj registra (RNO):", "edtBrojRegistraNeprofitneOrganizacije") +
             polje("Matični broj:", "edtMaticniBroj") + polje("OIB:", "edtOIB") + "</tr>" + razmak);
    RepWrite("<tr>" + polje("Račun:", "edtZiroRacun") + polje("Oznaka razdoblja:", "edtAopRazdoblja") +
             "</tr>" + razmak);
    RepWrite("<tr>" + polje("Šifra djelatnosti:", "edtSifraDjelatnosti") +
             polje("Šifra općine:", "edtOznakaOpcine") + polje("Šifra županije:", "edtOznakaZupanije") +
             "</tr></table>");
    RepWrite(QStringLiteral("<div class=\"fontSrednji\">Neki financijski pokazatelji iz obrasca: </div>"));
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\">"));
    // Starts empty, so the first row already differs and gets its heading.
    QString zadnji;
    for (const Redak& r : Retci()) {
        const QString obrazac = QString::fromLatin1(r.obrazac);
        if (obrazac != zadnji) {
            zadnji = obrazac;
            const bool bil = obrazac == QLatin1String("BIL-NPF"), g = obrazac == QLatin1String("G-PR-IZ-NPF");
            const QString l = bil ? QStringLiteral("Stanje 1. siječnja")
                              : g ? QStringLiteral("Ostvareno u prethodnoj poslovnoj godini")
                                  : QStringLiteral("Ostvareno u istom razdoblju prethodne godine");
            const QString d = bil ? QStringLiteral("Stanje 31. prosinca")
                              : g ? QStringLiteral("Ostvareno u tekućoj poslovnoj godini")
                                  : QStringLiteral("Ostvareno u izvještajnom razdoblju");
            RepWrite("<tr class=\"bojaSiva\"><td class=\"okvirLTRB\"><b>" + obrazac +
                     "</b></td><td class=\"okvirTRB\" align=\"center\">AOP</td><td class=\"okvirTRB\" "
                     "align=\"center\">" +
                     l + "</td><td class=\"okvirTRB\" align=\"center\">" + d + "</td></tr>");
        }
        // The same member pointer is applied to both sets, which keeps the two amounts of a row on
        // the same figure.
        RepWrite("<tr><td class=\"okvirLRB\">" + HtmlTekst(QString::fromUtf8(r.opis)) +
                 "&nbsp;</td><td class=\"okvirRB\" align=\"center\">" + Oznaka(r.aop) +
                 "&nbsp;</td><td class=\"okvirRB\" align=\"right\">" + Prikaz(lijevo.*r.vrijednost) +
                 "&nbsp;</td><td class=\"okvirRB\" align=\"right\">" + Prikaz(desno.*r.vrijednost) +
                 "&nbsp;</td></tr>");
    }
    RepWrite(QStringLiteral("</table><div>&nbsp;</div>"));
    npf::UpisiPotpisIKontakt(p);
    RepWrite(QStringLiteral("</body></html>"));
}

} // namespace ledger::gfipod::fino
