/*
 * Decides whether an account may be saved or deleted, and words the refusal. The row checks are
 * plain functions over the column texts: ProvjeriKonto runs the VAT positions first and then its
 * own rules, and stops at the first refusal. PravilaKonta holds the two rules that need the
 * database, a number already taken and items that use the account. An empty message means the
 * account passes, so a caller has to test the message and not the column.
 */
#include "ledger/PravilaKonta.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace ledger {

namespace {

// Text that is not a whole number becomes 0, which lies outside the ranges used here, so letters
// are refused by the range checks without a test of their own. The base is 10, so "021" gives 21.
int kaoBroj(const QString& s) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Splits on runs of commas and white space and drops empty parts: "101, 205" gives "101" and
// "205", and a blank text gives an empty list.
QStringList elementi(const QString& s) {
    static const QRegularExpression razdvajac(QStringLiteral("[,\\s]+"));
    return s.split(razdvajac, Qt::SkipEmptyParts);
}

// Both ends of a range belong to it.
bool uRasponima(int n, std::initializer_list<std::pair<int, int>> rasponi) {
    return std::any_of(rasponi.begin(), rasponi.end(),
                       [n](const auto& r) { return n >= r.first && n <= r.second; });
}

bool je(const RedakKonta& r, const char* polje) {
    return r.value(QString::fromLatin1(polje)) == QLatin1String("1");
}

// One AOP column with its rules: the exact text length, the inclusive range od to doBroja, and in
// zbrojevi the rows inside that range that are totals and cannot take an account.
struct Aop {
    const char* polje;
    int duljina;
    const char* porukaDuljine;
    int od, doBroja;
    const char* porukaRaspona;
    std::initializer_list<int> zbrojevi;
    const char* porukaZbroja;
};

} // namespace

// The trimmed text goes back into the row before it is checked, so the caller's row is changed
// even when the result is a refusal.
OdbijanjeKonta ProvjeriPDVPozicije(RedakKonta& r) {
    const QString pdv14 = r.value("PDVPozicija_v201401").trimmed();
    r["PDVPozicija_v201401"] = pdv14;
    if (!pdv14.isEmpty()) {
        const QStringList e = elementi(pdv14);
        for (const QString& x : e)
            if (!uRasponima(kaoBroj(x), {{101, 110}, {201, 215}, {301, 315}}))
                return {"Neispravno upisana PDV pozicija (v.2014.01)", "PDVPozicija_v201401"};
        // The merged positions are looked up when the column holds a single position. "202" passes
        // the range 201 to 215 and is then refused with the hint to use 201, while "201" passes
        // both steps.
        if (e.size() == 1) {
            const int n = kaoBroj(e.first());
            const struct {
                std::initializer_list<int> stare;
                const char* poruka;
            } zamjene[] = {
                {{202, 203},
                 "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 202, 203 je 201."},
                {{306, 307, 308, 309, 310},
                 "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 306, 307, 308, 309, 310 je "
                 "305."},
                {{302, 303},
                 "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 302, 303 je 301."},
                {{109, 110, 111},
                 "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 109, 110, 111 je 108."},
                {{312, 313},
                 "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 312, 313 je 311."}};
            for (const auto& z : zamjene)
                if (std::find(z.stare.begin(), z.stare.end(), n) != z.stare.end())
                    return {QString::fromUtf8(z.poruka), "PDVPozicija_v201401"};
        }
    }
    const QString pdv13 = r.value("PDVPozicija_v201307").trimmed();
    r["PDVPozicija_v201307"] = pdv13;
    for (const QString& x : elementi(pdv13))
        if (!uRasponima(kaoBroj(x), {{101, 110}, {201, 214}, {301, 307}}))
            return {"Neispravno upisana PDV pozicija (v.2013.07)", "PDVPozicija_v201307"};
    return {};
}

OdbijanjeKonta ProvjeriKonto(RedakKonta& r) {
    if (OdbijanjeKonta o = ProvjeriPDVPozicije(r); !o.poruka.isEmpty())
        return o;
    // The balance flag only qualifies a side: debit with balance or credit with balance passes,
    // debit with credit does not, and balance alone does not.
    const bool dug = je(r, "KontoDugovni"), pot = je(r, "KontoPotrazni"), saldo = je(r, "KontoSaldo");
    if (dug && pot)
        return {
            QString::fromUtf8("U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni."),
            "KontoDugovni"};
    if (saldo && !dug && !pot)
        return {QString::fromUtf8("U načinu obračuna ne može biti označen samo Saldo."), "KontoSaldo"};

    // The initializer_list members stay valid because the table is initialised directly from
    // nested braces, which gives their arrays the table's lifetime. An Aop built elsewhere and
    // copied in would point to an array that is gone.
    static const Aop aop[] = {
        {"AopOznakaTromjesecna",
         2,
         "Neispravno upisana tromjesečna AOP oznaka.",
         1,
         45,
         "Neispravna Tromjesečna AOP oznaka (može biti 01 do 45).",
         {7, 11, 18, 21, 29, 30, 31, 32, 33, 38},
         "Neispravna Tromjesečna AOP oznaka (ne može biti redak za zbroj)."},
        {"AopOznakaGfiPodBil",
         3,
         "Neispravno upisana AOP oznaka GFI-POD-BIL (mora imati 3 znamenke, npr. 021).",
         1,
         124,
         "Neispravna AOP oznaka GFI-POD-BIL (može biti 001 do 124).",
         {2, 3, 10, 20, 31, 37, 38, 46, 53, 65, 67, 70, 77, 81, 84, 88, 95, 107, 123},
         "Neispravna AOP oznaka GFI-POD-BIL (ne može biti redak za zbroj)."},
        {"AopOznakaGfiPodRdg",
         3,
         "Neispravno upisana AOP oznaka GFI-POD-RDG (mora imati 3 znamenke).",
         125,
         217,
         "Neispravna AOP oznaka GFI-POD-RDG (može biti 125 do 217).",
         {125, 131, 133, 137, 143, 146, 154, 165, 177, 178, 179, 180, 181, 183, 184, 185},
         "Neispravna AOP oznaka GFI-POD-RDG (ne može biti redak za zbroj)."},
        {"AopOznakaGfiPodDop",
         3,
         "Neispravno upisana AOP oznaka GFI-POD-DOP (mora imati 3 znamenke).",
         218,
         287,
         "Neispravna AOP oznaka GFI-POD-DOP (može biti 218 do 287).",
         {278},
         "Neispravna AOP oznaka GFI-POD-DOP (ne može biti redak za zbroj)."}};
    // Lengths are checked for the whole table before any range, so the missing calculation method
    // is reported ahead of a wrong number. imaAop gathers whether at least one mark is filled in.
    bool imaAop = false;
    for (const Aop& a : aop) {
        const QString v = r.value(a.polje);
        imaAop = imaAop || !v.isEmpty();
        if (!v.isEmpty() && v.length() != a.duljina)
            return {QString::fromUtf8(a.porukaDuljine), a.polje};
    }
    if (imaAop && !dug && !pot && !saldo)
        return {QString::fromUtf8("Za svaku AOP oznaku morate definirati Način obračuna."), "KontoSaldo"};
    // A new account without an ID and without a correction account has two equal empty texts, so
    // the empty case is excluded first.
    if (!r.value("KontoIspravkaID").isEmpty() && r.value("KontoIspravkaID") == r.value("ID"))
        return {QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta."), "KontoIspravkaID"};
    for (const Aop& a : aop) {
        const QString v = r.value(a.polje);
        if (v.isEmpty())
            continue;
        // For the quarterly mark, "7" has already failed on its length, "46" fails here on the
        // range 1 to 45, "07" gives 7 and fails below as a total, and "08" passes.
        const int n = kaoBroj(v);
        if (n < a.od || n > a.doBroja)
            return {QString::fromUtf8(a.porukaRaspona), a.polje};
        if (std::find(a.zbrojevi.begin(), a.zbrojevi.end(), n) != a.zbrojevi.end())
            return {QString::fromUtf8(a.porukaZbroja), a.polje};
    }
    return {};
}

QString PravilaKonta::ProvjeriBroj(const QString& konto, const QString& id) {
    const QString broj = konto.trimmed();
    if (broj.isEmpty())
        return QString::fromUtf8("Niste upisali konto.");
    // The lock comes before the lookup, so that a number being saved by another workstation is
    // seen once the wait is over. Its name is the chart's table in lower case plus ".konto", for
    // example "kontniplan.konto" for KontniPlan.
    if (conn_.InTransaction())
        framework::Zakljucaj(conn_, QString::fromLatin1(knjiga_.kontniPlan).toLower() + ".konto");
    // A new account has an empty id, which NULLIF turns into NULL. IS DISTINCT FROM then still
    // holds for the existing rows, where a plain <> would give NULL and find no duplicate.
    const QVariant postoji = framework::Skalar(
        conn_,
        "SELECT Naziv FROM " + QString::fromLatin1(knjiga_.kontniPlan) +
            " WHERE Konto = CAST(:K AS citext) AND ID IS DISTINCT FROM CAST(NULLIF(:ID, '') AS uuid)",
        {{"K", broj}, {"ID", id}});
    if (postoji.isNull())
        return {};
    // The two-argument arg() fills both places in one pass, so a "%2" typed into the number is not
    // replaced by the name.
    return QString::fromUtf8("Konto %1 već postoji u kontnom planu (%2). Upišite drugi broj konta.")
        .arg(broj, postoji.toString());
}

QString PravilaKonta::ProvjeriBrisanje(const QString& id) {
    // LIMIT 1 inside the count makes the result 0 or 1, so the database can stop at the first item
    // and need not count an account with many.
    const QVariant broj =
        framework::Skalar(conn_,
                          "SELECT count(*) FROM (SELECT 1 FROM " + knjiga_.Tablica("Stavke") +
                              " WHERE KontoID = CAST(:ID AS uuid) LIMIT 1) s",
                          {{"ID", id}});
    if (broj.toInt() == 0)
        return {};
    return QString::fromUtf8("Konto ima stavke knjiženja i ne može se obrisati.");
}

} // namespace ledger
