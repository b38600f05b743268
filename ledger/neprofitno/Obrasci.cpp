/*
 * Computes the columns of the non-profit statements from the ledger's postings. PopuniIzKnjiga
 * drives it: grouped queries give sums per mapping code, each position takes its value by its kind
 * of filling, and then the checks, the totals and the indices follow in that order. Amounts are
 * kept as texts keyed by row number, so each stage parses them with Vrijednost and formats them
 * again. The statement description supplies the column names, rows, formulas and switches, and its
 * Sql() turns the queries to another ledger's tables.
 */
#include "ledger/neprofitno/Obrasci.h"

#include "framework/Upit.h"
#include "ledger/gfipod/Pozicije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ledger::neprofitno {

using gfipod::OpciFormat;
using gfipod::Vrijednost;

namespace {

// A single space marks a calculated row as blank. It is a different text from the empty string
// that the check of entered amounts writes for zero.
const QString kPrazno = QStringLiteral(" ");

// The terms of a sum: (sign, row); a range "a..b" adds every row of the form between them.
std::vector<std::pair<int, int>> clanovi(const OpisObrasca& o, const QString& izraz) {
    std::vector<std::pair<int, int>> r;
    static const QRegularExpression raspon(QStringLiteral("^(\\d+)\\.\\.(\\d+)$"));
    if (const auto m = raspon.match(izraz); m.hasMatch()) {
        // Walking the positions instead of counting from a to b skips row numbers that the form
        // does not have. Total rows inside the range are added as well.
        for (const PozicijaObrasca& p : o.pozicije)
            if (p.red >= m.captured(1).toInt() && p.red <= m.captured(2).toInt())
                r.emplace_back(1, p.red);
        return r;
    }
    static const QRegularExpression clan(QStringLiteral("([+-]?)(\\d+)"));
    for (auto it = clan.globalMatch(izraz); it.hasNext();) {
        const auto m = it.next();
        r.emplace_back(m.captured(1) == QLatin1String("-") ? -1 : 1, m.captured(2).toInt());
    }
    return r;
}

// One column's texts by row: 4 (a), 5 (b), 7 (c).
QHash<int, QString>& stupac(IznosiObrasca& i, int s) {
    // Returns a reference into the form's data, so callers write through it. A number other than 4
    // or 7 lands in the current column.
    return s == 4 ? i.pre : s == 7 ? i.net : i.tek;
}

// The contribution of an item by its account's method, the first matching rule winning.
QString doprinos(const QString& kp, const OpisObrasca& o) {
    // kp is the chart's table alias with its dot, and the items must be aliased st. For debit 500
    // and credit 200 the debit flag alone gives 500 and the credit flag alone 200; with the
    // balance flag they give 300 and -300. When debit and credit are both set, debit wins because
    // its branch comes first. An account with neither gives 0.
    const QString d = kp + QString::fromLatin1(o.dugovni), p = kp + QString::fromLatin1(o.potrazni),
                  s = kp + QString::fromLatin1(o.saldo);
    return "CASE WHEN coalesce(" + d + ", 0) = 1 AND coalesce(" + s +
           ", 0) = 0 THEN coalesce(st.Dugovni, 0) WHEN coalesce(" + p + ", 0) = 1 AND coalesce(" + s +
           ", 0) = 0 THEN coalesce(st.Potrazni, 0) WHEN coalesce(" + d +
           ", 0) = 1 THEN coalesce(st.Dugovni, 0) - coalesce(st.Potrazni, 0) WHEN coalesce(" + p +
           ", 0) = 1 THEN coalesce(st.Potrazni, 0) - coalesce(st.Dugovni, 0) ELSE 0 END";
}

// Codes are stored as text but compared as numbers, so "006" becomes 6 and "06" would be added to
// the same key. A code that is not a number is skipped. A missing code later reads as 0 through
// QHash::value.
QHash<int, double> poKodu(ado::TADOQuery& q) {
    QHash<int, double> r;
    for (; !q.Eof(); q.Next()) {
        bool ok = false;
        const int kod = q.FieldByName("Kod").AsString().trimmed().toInt(&ok);
        if (ok)
            r[kod] += q.FieldByName("Iznos").AsFloat();
    }
    return r;
}

// The value adjustment of a period per mapping code: the balance of each adjustment account linked
// to a mapped account of the code, by the adjustment account's own method, counted once per code
// however many of the code's accounts name it.
QHash<int, double> ispravci(ado::TADOConnection& conn, const QString& ro, const OpisObrasca& o,
                            const QDate& od, const QDate& doDatuma) {
    const QString aop = QString::fromLatin1(o.stupacAop);
    ado::TADOQuery q(nullptr, QStringLiteral("qIspravci"));
    q.SetConnection(&conn);
    // DISTINCT on the pair of code and adjustment account keeps a shared adjustment account from
    // being summed once per linked account. Linked from two different codes, it still counts in
    // both. The method flags are read from the adjustment account (ki), not from the account it
    // adjusts.
    q.SQL.SetText(o.Sql("SELECT u.Kod, sum(" + doprinos(QStringLiteral("ki."), o) +
                        ") AS Iznos FROM (SELECT DISTINCT kp." + aop + " AS Kod, l." +
                        QString::fromLatin1(o.stupacIspravka) +
                        " AS IspravakID FROM NeprofitnoKontniPlan kp "
                        "JOIN NeprofitnoKontniPlanKontaIspravka l ON l.KontoID = kp.ID WHERE kp." +
                        aop +
                        " <> '') u JOIN NeprofitnoKontniPlan ki ON ki.ID = u.IspravakID "
                        "JOIN NeprofitnoStavke st ON st.KontoID = ki.ID "
                        "JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID "
                        "WHERE z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND z.Datum >= :Od AND z.Datum <= "
                        ":Do GROUP BY u.Kod"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    q.Parameters.ParamByName("Do").SetValue(doDatuma);
    q.Open();
    return poKodu(q);
}

// The mapping rule over one period: per mapping code, the sum of each item's debit, credit or
// balance by its account's method; one statement for all positions. samoPocetno: only the
// vouchers whose posting document is the opening state ("PST").
QHash<int, double> poKodovima(ado::TADOConnection& conn, const QString& ro, const OpisObrasca& o,
                              const QDate& od, const QDate& doDatuma, bool samoPocetno = false) {
    const QString aop = QString::fromLatin1(o.stupacAop);
    // The comparison with '' also drops accounts whose position is NULL, so unmapped accounts
    // never form a group. Both ends of the period are included.
    const QString sql =
        "SELECT kp." + aop + " AS Kod, sum(" + doprinos(QStringLiteral("kp."), o) +
        ") AS Iznos FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID "
        "JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID " +
        (samoPocetno
             ? QStringLiteral("JOIN NeprofitnoDokumentiKnjizenja dk ON dk.ID = z.DokumentKnjizenjaID "
                              "JOIN OpisiDokumenataKnjizenja od ON od.ID = dk.OpisDokumentaKnjizenjaID "
                              "AND od.Naziv = 'PST' ")
             : QString()) +
        "WHERE z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND z.Datum >= :Od AND z.Datum <= :Do AND kp." +
        aop + " <> '' GROUP BY kp." + aop;
    ado::TADOQuery q(nullptr, QStringLiteral("qPozicije"));
    q.SetConnection(&conn);
    q.SQL.SetText(o.Sql(sql));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    q.Parameters.ParamByName("Do").SetValue(doDatuma);
    q.Open();
    return poKodu(q);
}

double skalar(ado::TADOConnection& conn, const QString& sql, const QString& ro, const QDate& od,
              const QDate& doD) {
    return framework::Skalar(conn, sql, {{"RO", ro}, {"Od", od}, {"Do", doD}}).toDouble();
}

// The cash accounts are those mapped to the opening state's code.
struct Novac {
    // priljevi holds the debits of the whole period, the first day's among them; odljevi already
    // leaves out the credits of the first day.
    double pocetno = 0, priljevi = 0, odljevi = 0;
};

Novac novac(ado::TADOConnection& conn, const QString& ro, const OpisObrasca& o, const QString& kod,
            const QDate& od, const QDate& doD) {
    ado::TADOQuery q(nullptr, QStringLiteral("qNovac"));
    q.SetConnection(&conn);
    // An aggregate without GROUP BY returns exactly one row, so the fields are read below without
    // an Eof test, and coalesce covers a period without items. Example: debits of 1000 on the
    // first day and 400 later, credits of 50 and 300, give an opening state of 1000, inflows of
    // 1400 and outflows of 300.
    q.SQL.SetText(o.Sql(
        "SELECT coalesce(sum(st.Dugovni) FILTER (WHERE z.Datum = :Prvi), 0) AS Pocetno, "
        "coalesce(sum(st.Dugovni), 0) AS Dugovni, coalesce(sum(st.Potrazni), 0) AS Potrazni, "
        "coalesce(sum(st.Potrazni) FILTER (WHERE z.Datum = :PrviPotrazni), 0) AS PotrazniPrvog "
        "FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID "
        "JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID "
        "WHERE z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND kp." +
        QString::fromLatin1(o.stupacAop) + " = CAST(:Kod AS text) AND z.Datum >= :Od AND z.Datum <= :Do"));
    // Prvi, PrviPotrazni and Od carry the same date; changing the start of the period means
    // changing all three.
    q.Parameters.ParamByName("Prvi").SetValue(od);
    q.Parameters.ParamByName("PrviPotrazni").SetValue(od);
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Kod").SetValue(kod);
    q.Parameters.ParamByName("Od").SetValue(od);
    q.Parameters.ParamByName("Do").SetValue(doD);
    q.Open();
    Novac n;
    n.pocetno = q.FieldByName("Pocetno").AsFloat();
    n.priljevi = q.FieldByName("Dugovni").AsFloat();
    n.odljevi = q.FieldByName("Potrazni").AsFloat() - q.FieldByName("PotrazniPrvog").AsFloat();
    return n;
}

// The average head count of a period from the entity's payroll: the hours of regular work and
// annual leave over the monthly hours of its runs, the whole part; empty without runs.
QString brojRadnika(ado::TADOConnection& conn, const QString& ro, const QDate& od, const QDate& doD) {
    const double sati =
        skalar(conn,
               "SELECT coalesce(sum(ps.BrojSati), 0) FROM PlacaObracunParametri op "
               "JOIN PlacaZaglavlja pz ON pz.ObracunID = op.ID JOIN PlacaStavke ps ON ps.ZaglavljeID = pz.ID "
               "JOIN PlacaVrsteZarada vz ON vz.ID = ps.VrstaZaradeID "
               "WHERE op.RadnaOrganizacijaID = CAST(:RO AS uuid) AND op.DatumIsplate::date >= :Od "
               "AND op.DatumIsplate::date <= :Do AND (vz.RedovanRad = 1 OR vz.GodisnjiOdmor = 1)",
               ro, od, doD);
    // The monthly hours are summed in their own query because joining the runs to their items
    // would repeat them for each item. Example: 1000 hours worked over two runs of 176 and 168
    // monthly hours is 1000 / 344 = 2.9, written as 2.
    const double mjesecni =
        skalar(conn,
               "SELECT coalesce(sum(MjesecnaSatnica), 0) FROM PlacaObracunParametri "
               "WHERE RadnaOrganizacijaID = CAST(:RO AS uuid) AND DatumIsplate::date >= :Od "
               "AND DatumIsplate::date <= :Do",
               ro, od, doD);
    // Also guards the division: without runs in the period the divisor is 0.
    if (mjesecni <= 0)
        return {};
    return QString::number(static_cast<long long>(std::trunc(sati / mjesecni)));
}

// Turns a numeric code back into its stored form, 6 into "006", because novac compares the
// position column as text.
QString trocifreno(int n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

} // namespace

QString OpisObrasca::Sql(QString sql) const {
    // The ledger is recognised by the address of its record, not by its content. A description
    // without a ledger counts as non-profit.
    if (knjiga == nullptr || knjiga == &Neprofitno())
        return sql;
    // The chart's name must be replaced first. The general prefix replacement would otherwise
    // rewrite it too, and a ledger whose chart is not named by prefix plus "KontniPlan" would get
    // a wrong table.
    return sql.replace(QStringLiteral("NeprofitnoKontniPlan"), QString::fromLatin1(knjiga->kontniPlan))
        .replace(QStringLiteral("Neprofitno"), QString::fromLatin1(knjiga->prefiks));
}

// Returns nullptr for a row the form does not have. The pointer leads into pozicije and is valid
// as long as that list is unchanged.
const PozicijaObrasca* OpisObrasca::Pozicija(int red) const {
    const auto it = std::find_if(pozicije.begin(), pozicije.end(),
                                 [red](const PozicijaObrasca& p) { return p.red == red; });
    return it == pozicije.end() ? nullptr : &*it;
}

// Pads without cutting: with three digits row 6 becomes "006", while a longer number stays whole.
QString OpisObrasca::Broj(int red) const {
    return QString::number(red).rightJustified(znamenki, QLatin1Char('0'));
}

// Mapped rows are checked on all forms; other rows just when the form lists them in
// provjeraUpisanih.
bool OpisObrasca::Provjerava(const PozicijaObrasca& p) const {
    return p.vrsta == VrstaPozicije::Mapirana ||
           std::find(provjeraUpisanih.begin(), provjeraUpisanih.end(), p.red) != provjeraUpisanih.end();
}

// Rows are listed by exception, so a new position gets an index unless it is added to bezIndeksa.
// ObrisiPodatke uses the same test to choose the rows it clears.
bool OpisObrasca::ImaIndeks(int red) const {
    return std::find(bezIndeksa.begin(), bezIndeksa.end(), red) == bezIndeksa.end();
}

QString OblikujBroj(const QString& podatak, int ukupnoZnakova, QChar vodeciZnak) {
    QString t = podatak;
    // The decimals are cut, not rounded, and before the thousands dots go: "1.234,56" becomes
    // "1234", padded on the left to the full width.
    if (const qsizetype zarez = t.indexOf(QLatin1Char(',')); zarez >= 0)
        t.truncate(zarez);
    t.remove(QLatin1Char('.'));
    // A number too long for its field is replaced entirely by the fill character instead of being
    // shortened, since cut digits would read as another amount. A minus sign counts towards the
    // length.
    if (t.length() > ukupnoZnakova)
        return QString(ukupnoZnakova, vodeciZnak);
    return t.rightJustified(ukupnoZnakova, vodeciZnak);
}

QString OblikujBroj(const QString& podatak) {
    QString t = podatak;
    if (const qsizetype zarez = t.indexOf(QLatin1Char(',')); zarez >= 0)
        t.truncate(zarez);
    t.remove(QLatin1Char('.'));
    const double v = Vrijednost(t.trimmed());
    // Unlike the padded overload, this one gives an empty text for zero and has no width limit.
    return v == 0 ? QString() : OpciFormat(v);
}

void ProvjeriUpisaneIznose(const OpisObrasca& o, IznosiObrasca& iznosi, bool stupac4) {
    // Brings an amount to whole digits without padding. Zero becomes empty, and so does an amount
    // longer than 12 characters, because the fill spaces it turns into are trimmed away.
    const auto oblikuj = [](const QString& t) {
        const QString r = OblikujBroj(t, 12, QLatin1Char(' ')).trimmed();
        return Vrijednost(r) == 0 ? QString() : r;
    };
    for (const PozicijaObrasca& p : o.pozicije) {
        if (!o.Provjerava(p))
            continue;
        // If the form has racunajStupac4 set and the caller did not ask for column 4, the column
        // is emptied in the checked rows; otherwise its text is normalised like the current
        // year's.
        iznosi.pre[p.red] = o.racunajStupac4 && !stupac4 ? QString() : oblikuj(iznosi.pre.value(p.red));
        iznosi.tek[p.red] = oblikuj(iznosi.tek.value(p.red));
    }
}

void DajZbrojeve(const OpisObrasca& o, IznosiObrasca& iznosi) {
    // The totals are computed in the order of the list and written straight into the column, so a
    // total that uses another total must come after it.
    for (const ZbrojObrasca& z : o.zbrojevi) {
        const auto c = clanovi(o, QString::fromLatin1(z.izraz));
        for (const int s : {4, 5, 7}) {
            // The third column exists just up to row zadnjiSTrecim, so totals beyond it leave net
            // untouched.
            if (s == 7 && z.cilj > o.zadnjiSTrecim)
                continue;
            QHash<int, QString>& k = stupac(iznosi, s);
            if (z.kopija) {
                const QString t = k.value(z.kopija);
                // A copy takes over the source's text unchanged; kopijaNulaPrazna turns a zero
                // into the blank mark.
                k[z.cilj] = z.kopijaNulaPrazna && Vrijednost(t) == 0 ? kPrazno : t;
                continue;
            }
            double v = 0;
            for (const auto& [znak, red] : c)
                v += znak * Vrijednost(k.value(red));
            const QString t = OpciFormat(v);
            // Forms with decimals write the number as it is, zero and negative included. The
            // others blank a zero, and with samoPozitivno a negative as well: for rows of 120 and
            // 150, "1-2" is -30 and stays blank while "2-1" shows 30.
            k[z.cilj] = o.decimale ? t : Vrijednost(t) == 0 || (z.samoPozitivno && v <= 0) ? kPrazno : t;
        }
    }
}

void IzracunajIndekse(const OpisObrasca& o, IznosiObrasca& iznosi) {
    for (const PozicijaObrasca& p : o.pozicije) {
        if (!o.ImaIndeks(p.red))
            continue;
        // 200 before and 250 now give 125. A previous amount of zero or less gives index 0 instead
        // of a division. The field is three characters wide, so 10 against 150 (1500) comes out as
        // three spaces.
        const double pre = Vrijednost(iznosi.pre.value(p.red)), tek = Vrijednost(iznosi.tek.value(p.red));
        iznosi.ind[p.red] = OblikujBroj(OpciFormat(pre > 0 ? tek / pre * 100 : 0), 3, QLatin1Char(' '));
    }
}

void ObrisiPodatke(const OpisObrasca& o, IznosiObrasca& iznosi) {
    for (const PozicijaObrasca& p : o.pozicije) {
        // Rows without an index keep their values when the form is cleared.
        if (!o.ImaIndeks(p.red))
            continue;
        iznosi.pre.remove(p.red);
        iznosi.tek.remove(p.red);
        iznosi.ind.remove(p.red);
    }
}

RasponiObrasca Rasponi(const OpisObrasca& o, int godina, int razdoblje) {
    int mjesec = 12, dan = 31;
    // An index outside the form's list of periods, such as -1, means the whole year up to 31
    // December.
    if (razdoblje >= 0 && razdoblje < int(o.razdoblja.size())) {
        mjesec = o.razdoblja[size_t(razdoblje)].mjesec;
        dan = o.razdoblja[size_t(razdoblje)].dan;
    }
    RasponiObrasca r;
    r.od5 = QDate(godina, 1, 1);
    r.do5 = QDate(godina, mjesec, dan);
    if (o.prethodni == PrethodniStupac::PrviDanGodine) {
        // For these forms the first column is the state on 1 January of the same year, a period of
        // one day. For the others it is the same span a year earlier: January to June 2024 is set
        // against January to June 2023.
        r.od4 = r.do4 = r.od5;
    } else {
        r.od4 = QDate(godina - 1, 1, 1);
        r.do4 = QDate(godina - 1, mjesec, dan);
    }
    return r;
}

QString OznakaRazdoblja(const OpisObrasca& o, int godina, int razdoblje) {
    // The sixth month of 2024 gives "2024-06"; a period outside the list gives month 12, matching
    // Rasponi.
    const int mjesec =
        razdoblje >= 0 && razdoblje < int(o.razdoblja.size()) ? o.razdoblja[size_t(razdoblje)].mjesec : 12;
    return QString::number(godina) + QLatin1Char('-') +
           QString::number(mjesec).rightJustified(2, QLatin1Char('0'));
}

void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& ro, const OpisObrasca& o,
                    const RasponiObrasca& r, IznosiObrasca& iznosi, bool stupac4) {
    // The entity's data on the form survive the load.
    IznosiObrasca ostaje;
    for (const PozicijaObrasca& p : o.pozicije)
        if (p.posebno == PosebnoPunjenje::PodatakSubjekta)
            for (const int s : {4, 5})
                if (stupac(iznosi, s).contains(p.red))
                    stupac(ostaje, s)[p.red] = stupac(iznosi, s).value(p.red);
    // Replacing the whole structure also drops the old net amounts and indices, so nothing from an
    // earlier load mixes with the new one.
    iznosi = ostaje;
    const bool odDrugog = std::any_of(o.pozicije.begin(), o.pozicije.end(), [](const PozicijaObrasca& p) {
        return p.posebno == PosebnoPunjenje::OdDrugogSijecnja ||
               p.posebno == PosebnoPunjenje::PribrojiPoziciju;
    });
    const PozicijaObrasca* pocetno = nullptr;
    for (const PozicijaObrasca& p : o.pozicije)
        if (p.posebno == PosebnoPunjenje::PocetnoStanjeNovca)
            pocetno = &p;
    // GFI-POD writes the amount with its decimals, TSI-POD its whole part, the NPF forms the whole
    // part padded (their check trims it); the whole part is cut toward zero on the number, so a
    // balance between -1 and 0 is 0, not "-0".
    const auto zapisi = [&o](double v) {
        if (o.decimale)
            return OpciFormat(v);
        const double cijeli = std::trunc(v);
        const QString t = OblikujBroj(OpciFormat(cijeli == 0 ? 0.0 : cijeli), 12, QLatin1Char(' '));
        return o.slovniStupci ? t.trimmed() : t;
    };
    const bool pocetnoStanje =
        std::any_of(o.pozicije.begin(), o.pozicije.end(),
                    [](const PozicijaObrasca& p) { return p.posebno == PosebnoPunjenje::PocetnoStanje; });
    // Read once, before the loop, over the dates of the current column: the opening vouchers of
    // this year supply the first column.
    const QHash<int, double> otvaranje =
        pocetnoStanje ? poKodovima(conn, ro, o, r.od5, r.do5, true) : QHash<int, double>{};
    // Both columns run through the same steps with their own dates. The third column has no
    // queries of its own and is filled during the pass for column 5.
    for (const int s : {4, 5}) {
        const QDate od = s == 4 ? r.od4 : r.od5, doD = s == 4 ? r.do4 : r.do5;
        QHash<int, QString>& k = stupac(iznosi, s);
        const QHash<int, double> knjige = poKodovima(conn, ro, o, od, doD);
        const QHash<int, double> ispravak =
            o.stupacIspravka ? ispravci(conn, ro, o, od, doD) : QHash<int, double>{};
        // Postings dated on the first day of the period are left out. When the first column covers
        // 1 January alone, the range starts after it ends, matches nothing and gives 0.
        const QHash<int, double> drugog =
            odDrugog ? poKodovima(conn, ro, o, od.addDays(1), doD) : QHash<int, double>{};
        const Novac n = pocetno ? novac(conn, ro, o, trocifreno(pocetno->KodMapiranja()), od, doD) : Novac{};
        QString radnici;
        bool radniciProcitani = false;
        for (const PozicijaObrasca& p : o.pozicije) {
            switch (p.posebno) {
            case PosebnoPunjenje::PocetnoStanjeNovca:
                k[p.red] = zapisi(n.pocetno);
                break;
            case PosebnoPunjenje::PriljeviNovca:
                // Subtracts the opening state as already written in this pass, so its position
                // must stand before this one in pozicije; otherwise it is still missing and
                // nothing is subtracted. With debits of 1400 and an opening state of 1000 the
                // inflows are 400.
                k[p.red] = zapisi(n.priljevi - Vrijednost(k.value(pocetno ? pocetno->red : 0).trimmed()));
                break;
            case PosebnoPunjenje::OdljeviNovca:
                k[p.red] = zapisi(n.odljevi);
                break;
            case PosebnoPunjenje::BrojRadnika:
                // A separate flag is needed because an empty text is a valid result when there are
                // no runs; testing the text would repeat the queries.
                if (!radniciProcitani) {
                    radnici = brojRadnika(conn, ro, od, doD);
                    radniciProcitani = true;
                }
                k[p.red] = radnici;
                break;
            case PosebnoPunjenje::OdDrugogSijecnja:
            case PosebnoPunjenje::PribrojiPoziciju:
                k[p.red] = zapisi(drugog.value(p.KodMapiranja()));
                break;
            case PosebnoPunjenje::PocetnoStanje:
                // The first column takes just the opening vouchers, the second all postings of the
                // period, the opening ones included.
                k[p.red] =
                    zapisi(s == 4 ? otvaranje.value(p.KodMapiranja()) : knjige.value(p.KodMapiranja()));
                break;
            case PosebnoPunjenje::BrojMjeseci:
                // Periods start in January, so the last month is also the number of months. Both
                // columns get the current period's figure.
                k[p.red] = QString::number(r.do5.month());
                break;
            case PosebnoPunjenje::PodatakSubjekta:
                break;
            case PosebnoPunjenje::KopijaPozicije:
            case PosebnoPunjenje::Nema:
                // Positions that are not mapped are left alone here; the totals further on may
                // fill them.
                if (p.vrsta != VrstaPozicije::Mapirana)
                    break;
                if (p.red <= o.zadnjiSTrecim) {
                    // The assets: a = net of the year before, b = gross, c = net of the year.
                    const double g = knjige.value(p.KodMapiranja()), a = ispravak.value(p.KodMapiranja());
                    // With 1000 gross and 300 of adjustments, column 4 shows 700, column 5 shows
                    // 1000 and net 700. On a form without an adjustment column the hash is empty,
                    // so net equals gross.
                    k[p.red] = zapisi(s == 4 ? g - a : g);
                    if (s == 5)
                        iznosi.net[p.red] = zapisi(g - a);
                } else {
                    k[p.red] = zapisi(knjige.value(p.KodMapiranja()));
                }
                break;
            }
        }
        // A second pass, because the source row may stand later in the list than the row that uses
        // it. Totals do not exist yet at this point, so a source has to be a row filled above.
        // Among these rows the list order counts: a copy of a copy must follow it.
        for (const PozicijaObrasca& p : o.pozicije) {
            if (p.posebno == PosebnoPunjenje::KopijaPozicije)
                k[p.red] = k.value(p.izvor);
            else if (p.posebno == PosebnoPunjenje::PribrojiPoziciju)
                k[p.red] = OpciFormat(Vrijednost(k.value(p.red)) + Vrijednost(k.value(p.izvor)));
        }
    }
    // The check comes first so that the totals add the cleaned amounts.
    if (o.provjeraIIndeksi)
        ProvjeriUpisaneIznose(o, iznosi, stupac4);
    DajZbrojeve(o, iznosi);
    // The indices come last because they compare the totals too.
    if (o.provjeraIIndeksi)
        IzracunajIndekse(o, iznosi);
}

const std::vector<const OpisObrasca*>& ObrasciNeprofitnih() {
    static const std::vector<const OpisObrasca*> svi{&ObrazacPRRASNPF(), &ObrazacSPRRASNPF(),
                                                     &ObrazacBILNPF(), &ObrazacGFIPOD(), &ObrazacTSIPOD()};
    return svi;
}

} // namespace ledger::neprofitno
