/*
 * Builds and prints an analysis of production, orders, deliveries and returns per item, grouped by
 * customer when single customers are asked for. The parameters drive three things that must agree:
 * the SQL from UpitAnalizeNarudzbi, the column groups from grupeStupacaN and the header lines from
 * parametriN. IspisiAnalizuNarudzbi runs the query, procitajN turns each record into a map of
 * named numbers and adds the computed ones, and TablicaN looks those names up to print cells and
 * gather totals. The names are plain strings, so an alias changed in one place has to change in
 * the others. Simuliraj is pure arithmetic and touches neither the database nor the report.
 */
#include "sales/analize/AnalizaNarudzbiOtpremnicaPovratnica.h"

#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/CommonSql.h"

#include <QHash>
#include <QProgressBar>
#include <memory>
#include <vector>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepAppend;
using framework::izvjestaj::RepWrite;

namespace {

// The isnull wrappers matter once the values are multiplied or divided: a single NULL would make
// the whole expression NULL and SUM would drop the line. With a NULL tax rate, an amount of 50
// still counts as 100 * 50 / (100 + 0) = 50.
const QString kKolicinaUlaz = QStringLiteral("isnull(FakturiranjeStavke.UlaznaKolicina, 0)");
const QString kKolicinaIzlaz = QStringLiteral("isnull(FakturiranjeStavke.IzlaznaKolicina, 0)");
// Multiplies a quantity into kg. An item without a coefficient gives 0 kg, while its quantity
// still counts.
const QString kKoeficijent = QStringLiteral("isnull(FakturiranjeRoba.KoeficijentGrupeProizvoda, 0)");
const QString kIznos = QStringLiteral("isnull(FakturiranjeStavke.IzlazniIznos, 0)");
// A percentage, such as 25, not a fraction; the formulas divide by 100 or by 100 + rate
// accordingly.
const QString kPDV = QStringLiteral("isnull(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0)");
const QString kNabavni = QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijenaIznos, 0)");

// One family of columns: the kind condition, the quantity and kg taken with their names, and
// the amounts where the family has them (absolute for the returns).
// A family counts only when its kind is chosen: its documents may be selected through another
// kind (the orders of the order period, a kind carrying two flags), and must then feed neither
// the stock nor the percentages.
struct ObiteljN {
    bool izabrana;
    // Goes verbatim into CASE WHEN, so it may hold several tests joined by AND. It decides which
    // lines feed this family's columns; the WHERE clause separately decides which documents are
    // read at all.
    QString uvjet;
    QString kolicina, kg;
    // Result column aliases, and later the keys of the row map. The pointers refer to string
    // literals and own nothing.
    const char *imeKolicine, *imeKG;
    // Nema means no sales amounts; the other two differ in that KaoPovratnice wraps each amount in
    // ABS. The three names below are read only when this is not Nema.
    enum Iznosi { Nema, KaoOtpremnice, KaoPovratnice } iznosi = Nema;
    const char *imeBezPDV = nullptr, *imePDV = nullptr, *imeSPDV = nullptr;
};

// Writes one aggregate column with a trailing comma, so another column must always follow it in
// the SELECT list. A family that is not chosen still gets its alias with a constant 0, which keeps
// the set of result columns the same for all options and lets it contribute nothing to later sums.
void zbrojN(reports::SqlIzvjestaja& s, const ObiteljN& o, const QString& vrijednost, const QString& alias) {
    if (!o.izabrana) {
        s << QStringLiteral("0 AS ") + alias + ',';
        return;
    }
    s << QStringLiteral("SUM(CASE WHEN ") + o.uvjet + QStringLiteral(" THEN ") + vrijednost +
             QStringLiteral(" ELSE 0 END) AS ") + alias + ',';
}

// Extra tests for the orders of the order period, each starting with AND because they are appended
// to the kind test of that family. They sit inside its CASE, so they narrow two columns and leave
// the rest of the statement alone.
QString uvjetiPeriodaN(const ParametriAnalizeNarudzbi& p) {
    QString u;
    // The upper bound is the day after the last one, compared with <, so documents with a time of
    // day on the last day are included: up to 31 March becomes < 1 April.
    if (p.uPeriodu)
        u += QStringLiteral(" AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.odNarudzbe) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") +
             reports::DatumSql(p.doNarudzbe.addDays(1));
    if (!p.ZaKupcaID.isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovniPartnerID = ") +
             reports::KljucSql(p.ZaKupcaID);
    if (!p.NarudzbaDokumentID.isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.DokumentFakturiranjaID = ") +
             reports::KljucSql(p.NarudzbaDokumentID);
    if (p.brojevi)
        u += QStringLiteral(" AND FakturiranjeZaglavlja.Broj >= ") + QString::number(p.odBroja) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Broj <= ") + QString::number(p.doBroja);
    return u;
}

// The table of all column families, from which the SELECT list is generated. Deliveries take only
// positive quantities and returns only negative ones, so a document kind carrying both flags is
// split by sign: lines of 10 and -3 give 10 delivered and 3 returned.
std::vector<ObiteljN> obiteljiN(const ParametriAnalizeNarudzbi& p) {
    const QString kgUlaz = kKolicinaUlaz + QStringLiteral(" * ") + kKoeficijent;
    const QString kgIzlaz = kKolicinaIzlaz + QStringLiteral(" * ") + kKoeficijent;
    // ABS is applied to each line before summing, not to the sum, so lines of -5 and 5 add up to
    // 10 where the family has no sign test.
    const QString absIzlaz = QStringLiteral("ABS(") + kKolicinaIzlaz + ')';
    const QString absKg = absIzlaz + QStringLiteral(" * ") + kKoeficijent;
    const QString narudzbe = QStringLiteral("FakturiranjeDokumenti.NarudzbeniceProizvodnje = 1");
    return {
        {p.proizvodnja, QStringLiteral("FakturiranjeDokumenti.ZapisnikOProizvodnji = 1"), kKolicinaUlaz,
         kgUlaz, "ProizvodnjaKolicina", "ProizvodnjaKG"},
        {p.pocetnoStanje, QStringLiteral("FakturiranjeDokumenti.Naziv = 'Temeljnica početnog stanja'"),
         kKolicinaUlaz, kgUlaz, "PocetnoStanjeKolicina", "PocetnoStanjeKG"},
        {p.narudzbenice, narudzbe, kKolicinaIzlaz, kgIzlaz, "NarudzbeniceKolicina", "NarudzbeniceKG"},
        {p.uPeriodu, narudzbe + uvjetiPeriodaN(p), kKolicinaIzlaz, kgIzlaz, "NarudzbeniceUPerioduKolicina",
         "NarudzbeniceUPerioduKG"},
        {p.internaZaduzenja, QStringLiteral("FakturiranjeDokumenti.InternoZaduzenje = 1"), kKolicinaUlaz,
         kgUlaz, "InternoZaduzenjeKolicina", "InternoZaduzenjeKG"},
        {p.realizacija, QStringLiteral("FakturiranjeDokumenti.StornoNarudzbeniceProizvodnje = 1"), absIzlaz,
         QStringLiteral("ABS(") + kgIzlaz + ')', "RealizacijaKolicina", "RealizacijaKG"},
        {p.otpremnice,
         QStringLiteral("FakturiranjeDokumenti.IzdatnicaOtpremnica = 1 AND ") + kKolicinaIzlaz +
             QStringLiteral(" > 0"),
         kKolicinaIzlaz, kgIzlaz, "OtpremniceKolicina", "OtpremniceKG", ObiteljN::KaoOtpremnice,
         "OtpremniceIznosBezPDV", "OtpremniceIznosPDV", "OtpremniceIznosSPDV"},
        {p.povratnice,
         QStringLiteral("FakturiranjeDokumenti.PovratnicaOdKupaca = 1 AND ") + kKolicinaIzlaz +
             QStringLiteral(" < 0"),
         absIzlaz, absKg, "PovratniceKolicina", "PovratniceKG", ObiteljN::KaoPovratnice,
         "PovratniceIznosBezPDV", "PovratniceIznosPDV", "PovratniceIznosSPDV"},
        {p.dozvoljeniPovrat, QStringLiteral("FakturiranjeDokumenti.DozvoljeniPovrat = 1"), absIzlaz, absKg,
         "DozvoljeniPovratKolicina", "DozvoljeniPovratKG", ObiteljN::KaoPovratnice,
         "DozvoljeniPovratIznosBezPDV", "DozvoljeniPovratIznosPDV", "DozvoljeniPovratIznosSPDV"},
        {p.izdatnice, QStringLiteral("FakturiranjeDokumenti.Izdatnica = 1"), kKolicinaIzlaz, kgIzlaz,
         "IzdatniceKolicina", "IzdatniceKG", ObiteljN::KaoOtpremnice, "IzdatniceIznosBezPDV",
         "IzdatniceIznosPDV", "IzdatniceIznosSPDV"},
    };
}

} // namespace

// Tells whether at least one of these seven kinds is chosen. The stock and the simulations are not
// tested because they are computed from the kinds; realizacija, internaZaduzenja and izdatnice do
// not satisfy the check by themselves.
bool ImaVrstuAnalize(const ParametriAnalizeNarudzbi& p) {
    return p.pocetnoStanje || p.proizvodnja || p.narudzbenice || p.uPeriodu || p.otpremnice || p.povratnice ||
           p.dozvoljeniPovrat;
}

// Splits returns into an allowed part and an excess. With deliveries of 1000 and returns of 80 in
// amounts with tax the actual rate is 8 %; an allowance of 5 % caps it at 5. For 200 delivered, 10
// are allowed; of 16 returned, 6 are excess, which is 3 % of the deliveries, and a coefficient of
// 0.5 makes that 3 kg.
SimulacijaReda Simuliraj(const UlazSimulacije& u) {
    SimulacijaReda r;
    // The rate is measured on amounts with tax but applied to quantities below, so the excess is
    // not necessarily zero when the rate lies within the allowance. Without delivered amounts the
    // rate is 0 instead of a division by zero.
    const long double stvarna =
        u.otpremniceIznosSPDV != 0 ? u.povratniceIznosSPDV * 100 / u.otpremniceIznosSPDV : 0;
    // Equal to the allowance counts as within it.
    const long double dozvoljena = stvarna > u.kaloPovratPosto ? u.kaloPovratPosto : stvarna;
    r.dozvoljeniManjakKolicina = u.otpremniceKolicina / 100 * dozvoljena;
    r.dozvoljeniManjakKG = dozvoljena * (u.otpremniceKG / 100);
    r.prekomjerniKolicina = u.povratniceKolicina - r.dozvoljeniManjakKolicina;
    r.prekomjerniPosto = u.otpremniceKolicina != 0 ? r.prekomjerniKolicina / u.otpremniceKolicina * 100 : 0;
    // The excess in kg is derived from the excess quantity and the item's coefficient, unlike the
    // allowed kg, which is a share of the delivered kg.
    r.prekomjerniKG = u.koeficijent * r.prekomjerniKolicina;
    // The preparation allowance has no actual rate to be capped by: it applies whole once
    // production has a value, and not at all otherwise. With 400 produced and 2 %, the result is
    // 8.
    const long double priprema = u.proizvodnjaIznosSPDV != 0 ? u.kaloPripremaPosto : 0;
    r.pripremaKolicina = u.proizvodnjaKolicina / 100 * priprema;
    r.pripremaKG = priprema * (u.proizvodnjaKG / 100);
    return r;
}

// Produces one row per item within a classifier and business unit, and per partner too when single
// customers are asked for. The WHERE clause picks the documents of the chosen kinds, and the CASE
// sums then distribute their lines over the families.
QString UpitAnalizeNarudzbi(const ParametriAnalizeNarudzbi& p) {
    reports::SqlIzvjestaja s;
    // Without single customers a constant stands in for the partner's name: the column still
    // exists for the reader of the rows, and being a constant it need not appear in GROUP BY.
    s << QStringLiteral("SELECT FakturiranjePoslovneJedinice.Naziv AS PoslovnaJedinica,")
      << (p.pojedinacni ? QStringLiteral("PoslovniPartneri.Naziv1 AS PoslovniPartner,")
                        : QStringLiteral("CAST('' AS text) AS PoslovniPartner,"))
      << QStringLiteral("FakturiranjeKlasifikatori.Oznaka AS Klasifikator,")
      << QStringLiteral("FakturiranjeRoba.Naziv AS Roba,");
    for (const ObiteljN& o : obiteljiN(p)) {
        zbrojN(s, o, o.kolicina, QLatin1String(o.imeKolicine));
        zbrojN(s, o, o.kg, QLatin1String(o.imeKG));
        // Production is recognised by the text of its condition, so rewording that condition in
        // obiteljiN would drop these three columns. Its amounts start from the purchase value
        // without tax and add the tax on top: 200 at 25 % gives 200, 50 and 250.
        if (o.uvjet.contains(QLatin1String("ZapisnikOProizvodnji"))) {
            zbrojN(s, o, kNabavni, QStringLiteral("ProizvodnjaIznosBezPDV"));
            zbrojN(s, o, kNabavni + QStringLiteral(" * ") + kPDV + QStringLiteral(" / 100"),
                   QStringLiteral("ProizvodnjaIznosPDV"));
            zbrojN(s, o, kNabavni + QStringLiteral(" * (1 + ") + kPDV + QStringLiteral(" / 100)"),
                   QStringLiteral("ProizvodnjaIznosSPDV"));
        }
        if (o.iznosi == ObiteljN::Nema)
            continue;
        const bool abs = o.iznosi == ObiteljN::KaoPovratnice;
        const auto a = [abs](const QString& x) { return abs ? QStringLiteral("ABS(") + x + ')' : x; };
        // Sales amounts already contain the tax, so it is taken out here, the reverse of
        // production: 125 at 25 % gives 100 * 125 / 125 = 100 without tax and 25 * 125 / 125 = 25
        // of tax.
        zbrojN(s, o, a(QStringLiteral("(100 * ") + kIznos + QStringLiteral(") / (100 + ") + kPDV + ')'),
               QLatin1String(o.imeBezPDV));
        zbrojN(s, o,
               a('(' + kPDV + QStringLiteral(" * ") + kIznos + QStringLiteral(") / (100 + ") + kPDV + ')'),
               QLatin1String(o.imePDV));
        zbrojN(s, o, a(kIznos), QLatin1String(o.imeSPDV));
    }
    // These are properties of the item, repeated on each joined line. AVG gives the property back,
    // where SUM would multiply it by the number of lines. The last of them carries no comma
    // because it ends the SELECT list.
    s << QStringLiteral(
             "AVG(isnull(FakturiranjeRoba.KaloKodPovrata, 0)) AS SimDozvoljenogManjkaKodPovrataPosto,")
      << QStringLiteral(
             "AVG(isnull(FakturiranjeRoba.KaloKodPripreme, 0)) AS SimDozvoljenogManjkaKodPripremePosto,")
      << QStringLiteral("AVG(") + kKoeficijent + QStringLiteral(") AS KoeficijentGrupeProizvoda")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID")
      << QStringLiteral("LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    // Joined only for a group, because a partner belonging to several groups would otherwise
    // repeat each document line and inflate the sums. The matching test on ZaglavljeID further
    // down narrows the join to the chosen group.
    if (p.partneri == PartneriAnalize::Grupa)
        s << QStringLiteral("LEFT JOIN GrupePoslovnihPartneraStavke ON PoslovniPartneri.ID = "
                            "GrupePoslovnihPartneraStavke.PoslovniPartnerID");
    // The main period uses the same half-open form as the order period, so the whole last day
    // counts. It applies to all families, including the orders of the order period.
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // Starting from a false test lets each chosen kind add itself as OR without checking whether
    // it is the first. With no kind chosen the condition stays false and no rows come back. The
    // parentheses keep the ORs from loosening the conditions around them.
    QString vrste = QStringLiteral("AND ( 1 = 0");
    const auto ili = [&vrste](bool da, const char* uvjet) {
        if (da)
            vrste += QStringLiteral(" OR ") + QString::fromUtf8(uvjet);
    };
    // Both order families read the same kind, so this test admits the documents if either is
    // chosen. Choosing only the period orders therefore also brings in orders outside that period,
    // which the CASE conditions leave out. The kind tests here must stay in step with those in
    // obiteljiN.
    ili(p.narudzbenice || p.uPeriodu, "FakturiranjeDokumenti.NarudzbeniceProizvodnje = 1");
    ili(p.internaZaduzenja, "FakturiranjeDokumenti.InternoZaduzenje = 1");
    ili(p.realizacija, "FakturiranjeDokumenti.StornoNarudzbeniceProizvodnje = 1");
    ili(p.proizvodnja, "FakturiranjeDokumenti.ZapisnikOProizvodnji = 1");
    ili(p.pocetnoStanje, "FakturiranjeDokumenti.Naziv = 'Temeljnica početnog stanja'");
    ili(p.otpremnice, "FakturiranjeDokumenti.IzdatnicaOtpremnica = 1");
    ili(p.povratnice, "FakturiranjeDokumenti.PovratnicaOdKupaca = 1");
    ili(p.dozvoljeniPovrat, "FakturiranjeDokumenti.DozvoljeniPovrat = 1");
    ili(p.izdatnice, "FakturiranjeDokumenti.Izdatnica = 1");
    s << vrste + QStringLiteral(" )");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // For external partners NULL needs its own test, since NULL <> 1 is not true in SQL. It also
    // admits documents without a partner, because the partner table is joined with LEFT JOIN; the
    // other choices leave such documents out.
    if (p.partneri == PartneriAnalize::Interni)
        s << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.partneri == PartneriAnalize::Vanjski)
        s << QStringLiteral("AND (PoslovniPartneri.InternaOrganizacijskaJedinica <> 1 OR "
                            "PoslovniPartneri.InternaOrganizacijskaJedinica IS NULL)");
    else if (p.partneri == PartneriAnalize::Grupa)
        s << QStringLiteral("AND GrupePoslovnihPartneraStavke.ZaglavljeID = ") + reports::KljucSql(p.GrupaID);
    else if (p.partneri == PartneriAnalize::OdDo)
        s << QStringLiteral("AND PoslovniPartneri.Naziv1 >= ") + reports::TekstSql(p.odKupca) +
                 QStringLiteral(" AND PoslovniPartneri.Naziv1 <= ") + reports::TekstSql(p.doKupca);
    // The upper code counts only when the lower one is set. The codes are compared as text and
    // both ends are included: an upper bound of 12 takes in 12 but not 125.
    if (!p.odKlasifikatora.isEmpty())
        s << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") +
                 reports::TekstSql(p.odKlasifikatora) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") +
                 reports::TekstSql(p.doKlasifikatora);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.PorezNaDodanuVrijednostID"), p.PDVID);
    const QString grupe = p.pojedinacni
                              ? QStringLiteral("FakturiranjePoslovneJedinice.Naziv, PoslovniPartneri.Naziv1, "
                                               "FakturiranjeKlasifikatori.Oznaka, FakturiranjeRoba.Naziv")
                              : QStringLiteral("FakturiranjePoslovneJedinice.Naziv, "
                                               "FakturiranjeKlasifikatori.Oznaka, FakturiranjeRoba.Naziv");
    // The sort order is needed by the printing loop, which starts a new customer block whenever
    // unit or partner changes. Rows sorted otherwise would break one customer into several blocks.
    s << QStringLiteral("GROUP BY ") + grupe << QStringLiteral("ORDER BY ") + grupe;
    return s.tekst();
}

namespace {

// Decides the number of decimals and the formatter used for a cell.
enum class VrstaN { Kolicina, Iznos, Postotak };

struct StupacN {
    QString naslov;
    VrstaN vrsta;
    QString polje; // the row value's name
    // False for percentages, since the rows' percentages do not add up to the percentage of the
    // total. Such columns are left out of both totals and stay blank in the total rows.
    bool zbrojN = true;
};

// One heading over its sub-columns. It always holds at least the quantity column, so the colspan
// taken from its size is never 0.
struct GrupaN {
    QString naslov;
    std::vector<StupacN> stupci;
};

using RedN = QHash<QString, long double>;

// A zero base gives 0, which prints blank. Otherwise 30 of 120 is 30 / 1.2 = 25.
long double postotakN(long double dio, long double cijelo) {
    return cijelo != 0 ? dio / (cijelo / 100) : 0;
}

// The groups shown, in order, each with the sub-columns its options give it.
std::vector<GrupaN> grupeStupacaN(const ParametriAnalizeNarudzbi& p) {
    std::vector<GrupaN> g;
    // Builds field names from a prefix and a suffix, so Otpremnice becomes OtpremniceKolicina and
    // OtpremniceKG. They must match the aliases in obiteljiN or the keys inserted by procitajN: a
    // name absent from the row map raises no error and reads as 0, leaving the column blank.
    const auto kolicine = [&p](const QString& ime) {
        std::vector<StupacN> s{
            {QStringLiteral("Količina"), VrstaN::Kolicina, ime + QStringLiteral("Kolicina")}};
        if (p.kilogrami)
            s.push_back({QStringLiteral("kg"), VrstaN::Kolicina, ime + QStringLiteral("KG")});
        return s;
    };
    const auto iznosi = [&p](std::vector<StupacN>& s, const QString& ime) {
        if (p.iznosBezPDV)
            s.push_back(
                {QStringLiteral("Iznos<br>bez PDV-a"), VrstaN::Iznos, ime + QStringLiteral("IznosBezPDV")});
        if (p.iznosPDV)
            s.push_back({QStringLiteral("Iznos<br>PDV-a"), VrstaN::Iznos, ime + QStringLiteral("IznosPDV")});
        if (p.iznosSPDV)
            s.push_back(
                {QStringLiteral("Iznos<br>s PDV-om"), VrstaN::Iznos, ime + QStringLiteral("IznosSPDV")});
    };
    // Adds one group: quantity, optional kg, amounts if the family has them, and a percentage when
    // a field name for it is given; nullptr means none. The order of the calls below is the order
    // on the page.
    const auto tok = [&](const char* naslov, const char* ime, bool sIznosima, const char* posto) {
        std::vector<StupacN> s = kolicine(QLatin1String(ime));
        if (sIznosima)
            iznosi(s, QLatin1String(ime));
        if (posto)
            s.push_back({QStringLiteral("%"), VrstaN::Postotak, QLatin1String(posto), false});
        g.push_back({QString::fromUtf8(naslov), s});
    };
    if (p.pocetnoStanje)
        tok("POČETNO", "PocetnoStanje", false, nullptr);
    if (p.proizvodnja)
        tok("PROIZVODNJA", "Proizvodnja", true, nullptr);
    if (p.narudzbenice)
        tok("NARUDŽBENICE", "Narudzbenice", false, nullptr);
    if (p.uPeriodu)
        tok("U PERIODU", "NarudzbeniceUPeriodu", false, nullptr);
    if (p.realizacija)
        tok("REALIZACIJA", "Realizacija", false, "RealizacijaPosto");
    if (p.otpremnice)
        tok("OTPREMNICE", "Otpremnice", true, "OtpremnicePosto");
    if (p.povratnice)
        tok("POVRATNICE", "Povratnice", true, "PovratnicePosto");
    if (p.dozvoljeniPovrat)
        tok("DOZVOLJENI POVRAT", "DozvoljeniPovrat", true, "DozvoljeniPovratPosto");
    if (p.izdatnice)
        tok("IZDATNICE", "Izdatnice", true, nullptr);
    // The stock has no column in the statement; procitajN computes it. Internal charges enter that
    // stock but have no group of their own here.
    if (p.stanje)
        tok("STANJE", "Stanje", false, nullptr);
    // Puts the percentage first. For the two allowances it is the item's own percentage from the
    // statement, not the capped rate Simuliraj applies; for the excess return it is computed.
    const auto simulacija = [&](const char* naslov, const char* posto, const char* ime) {
        std::vector<StupacN> s{{QStringLiteral("%"), VrstaN::Postotak, QLatin1String(posto), false}};
        std::vector<StupacN> k = kolicine(QLatin1String(ime));
        s.insert(s.end(), k.begin(), k.end());
        g.push_back({QString::fromUtf8(naslov), s});
    };
    if (p.simPovrat)
        simulacija("SIM. DOZV. MANJKA KOD POVRATA", "SimDozvoljenogManjkaKodPovrataPosto",
                   "SimManjakPovrata");
    if (p.simPrekomjerni)
        simulacija("SIM. PREKOMJERNOG POVRATA", "SimPrekomjernogPovrataPosto", "SimPrekomjernogPovrata");
    if (p.simPriprema)
        simulacija("SIM. DOZV. MANJKA KOD PRIPREME", "SimDozvoljenogManjkaKodPripremePosto",
                   "SimManjakPripreme");
    return g;
}

// The row's values: the statement's columns and what the program computes from them.
RedN procitajN(ado::TADOQuery& q) {
    RedN r;
    for (int i = 0; i < q.FieldCount(); ++i) {
        ado::TField& f = q.Fields(i);
        const QString ime = f.FieldName();
        // The text columns are skipped by name and read directly by the printing loop. A new text
        // column in the statement has to be added here, because everything else is read as a
        // number.
        if (ime == QLatin1String("PoslovnaJedinica") || ime == QLatin1String("PoslovniPartner") ||
            ime == QLatin1String("Klasifikator") || ime == QLatin1String("Roba"))
            continue;
        // The currency value is an integer scaled by 10000, so a raw 125000 becomes 12.5. Values
        // therefore arrive with four decimals, and a zero is exactly 0, which the later
        // comparisons with 0 depend on.
        r.insert(ime, static_cast<long double>(f.AsCurrency().raw()) / 10000.0L);
    }
    // Captures the map by reference, so it also sees values inserted after this point. A missing
    // name reads as 0.
    const auto v = [&r](const char* ime) { return r.value(QLatin1String(ime)); };
    // Realised and delivered quantities are measured against the orders, returns and allowed
    // returns against the deliveries. If the base family is not chosen its column is 0, and so is
    // the percentage.
    r.insert(QStringLiteral("RealizacijaPosto"),
             postotakN(v("RealizacijaKolicina"), v("NarudzbeniceKolicina")));
    r.insert(QStringLiteral("OtpremnicePosto"),
             postotakN(v("OtpremniceKolicina"), v("NarudzbeniceKolicina")));
    r.insert(QStringLiteral("PovratnicePosto"), postotakN(v("PovratniceKolicina"), v("OtpremniceKolicina")));
    r.insert(QStringLiteral("DozvoljeniPovratPosto"),
             postotakN(v("DozvoljeniPovratKolicina"), v("OtpremniceKolicina")));
    // The stock is built once for quantities and once for kg. Opening 10, production 100,
    // deliveries 60, orders 80, realised 50, returns 5, allowed returns 2 and issues 3 give 10 +
    // 100 - 60 - 80 + 50 + 5 - 2 - 3 = 20. Realised orders are added because they cancel part of
    // the orders subtracted. Families not chosen contribute 0, and the orders of the order period
    // do not take part.
    for (const char* k : {"Kolicina", "KG"}) {
        const auto x = [&](const char* obitelj) {
            return r.value(QLatin1String(obitelj) + QLatin1String(k));
        };
        r.insert(QStringLiteral("Stanje") + QLatin1String(k),
                 x("PocetnoStanje") + x("Proizvodnja") - x("Otpremnice") - x("Narudzbenice") +
                     x("InternoZaduzenje") + x("Realizacija") + x("Povratnice") - x("DozvoljeniPovrat") -
                     x("Izdatnice"));
    }
    // The simulation works on the chosen families only: without deliveries or returns among them,
    // their inputs are 0.
    UlazSimulacije u;
    u.otpremniceKolicina = v("OtpremniceKolicina");
    u.otpremniceKG = v("OtpremniceKG");
    u.otpremniceIznosSPDV = v("OtpremniceIznosSPDV");
    u.povratniceKolicina = v("PovratniceKolicina");
    u.povratniceIznosSPDV = v("PovratniceIznosSPDV");
    u.proizvodnjaKolicina = v("ProizvodnjaKolicina");
    u.proizvodnjaKG = v("ProizvodnjaKG");
    u.proizvodnjaIznosSPDV = v("ProizvodnjaIznosSPDV");
    u.kaloPovratPosto = v("SimDozvoljenogManjkaKodPovrataPosto");
    u.kaloPripremaPosto = v("SimDozvoljenogManjkaKodPripremePosto");
    u.koeficijent = v("KoeficijentGrupeProizvoda");
    const SimulacijaReda s = Simuliraj(u);
    r.insert(QStringLiteral("SimManjakPovrataKolicina"), s.dozvoljeniManjakKolicina);
    r.insert(QStringLiteral("SimManjakPovrataKG"), s.dozvoljeniManjakKG);
    r.insert(QStringLiteral("SimPrekomjernogPovrataPosto"), s.prekomjerniPosto);
    r.insert(QStringLiteral("SimPrekomjernogPovrataKolicina"), s.prekomjerniKolicina);
    r.insert(QStringLiteral("SimPrekomjernogPovrataKG"), s.prekomjerniKG);
    r.insert(QStringLiteral("SimManjakPripremeKolicina"), s.pripremaKolicina);
    r.insert(QStringLiteral("SimManjakPripremeKG"), s.pripremaKG);
    return r;
}

// Writes the table and keeps the running totals. The calls must come in order: glava first, then
// kupac, red and zbrojKupca as the rows require, and kraj last, because it closes the element
// glava opened.
class TablicaN {
public:
    // Flattens the groups into one list in heading order, so cells line up with the headings and
    // one index serves a column, its customer total and its grand total. The resized vectors start
    // at zero.
    TablicaN(const ParametriAnalizeNarudzbi& p) : p_(p), grupe_(grupeStupacaN(p)) {
        for (const GrupaN& g : grupe_)
            for (const StupacN& s : g.stupci)
                stupci_.push_back(s);
        kupac_.resize(stupci_.size());
        ukupno_.resize(stupci_.size());
    }

    // The extra column is the item name; rows that span the table use this width.
    int sirina() const { return int(stupci_.size()) + 1; }

    void glava() const {
        RepWrite(QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">"));
        // The table-header-group display makes the heading repeat on each page when printed.
        RepWrite(QStringLiteral(" <thead style=\"display: table-header-group\">"));
        QString prvi = QStringLiteral(
            "  <tr><td class=\"okvirTRB bojaSiva\" style=\"text-align: left\" rowspan=\"2\">PROIZVOD</td>");
        QString drugi = QStringLiteral("  <tr>");
        for (const GrupaN& g : grupe_) {
            prvi +=
                QStringLiteral("<td class=\"okvirTRB bojaSiva\" style=\"text-align: center\" colspan=\"%1\">")
                    .arg(g.stupci.size()) +
                g.naslov + QStringLiteral("</td>");
            // The titles go out without HtmlTekst because some contain a line break tag; names
            // coming from the data are escaped.
            for (const StupacN& s : g.stupci)
                drugi += QStringLiteral("<td class=\"okvirRB bojaSiva\" style=\"text-align: right\">") +
                         s.naslov + QStringLiteral("</td>");
        }
        RepWrite(prvi + QStringLiteral("</tr>"));
        RepWrite(drugi + QStringLiteral("</tr>"));
        RepWrite(QStringLiteral(" </thead>"));
    }

    void red(const QString& roba, const RedN& r) {
        QString t = QStringLiteral("  <tr><td class=\"okvirRB\" style=\"text-align: left\">") +
                    HtmlTekst(roba) + QStringLiteral("</td>");
        // Totals take the unrounded value, so they can differ from the sum of the printed cells:
        // at zero decimals two rows of 0.4 print blank while their total prints 1.
        for (size_t i = 0; i < stupci_.size(); ++i) {
            const long double v = r.value(stupci_[i].polje);
            t += celija(stupci_[i], v, QStringLiteral("okvirRB"));
            if (stupci_[i].zbrojN) {
                kupac_[i] += v;
                ukupno_[i] += v;
            }
        }
        RepWrite(t + QStringLiteral("</tr>"));
    }

    void kupac(const QString& naziv) const {
        RepWrite(
            QStringLiteral("  <tr><td class=\"okvirB\" style=\"text-align: left\" colspan=\"%1\"><b>KUPAC: ")
                .arg(sirina()) +
            HtmlTekst(naziv) + QStringLiteral("</b></td></tr>"));
    }

    // Clears only the customer's totals after printing them; the grand total keeps running. Left
    // uncleared, the next customer would start with this one's sums.
    void zbrojKupca() {
        zbrojevi(QStringLiteral("UKUPNO ZA KUPCA:"), QStringLiteral("okvirRB"), kupac_);
        razmak();
        std::fill(kupac_.begin(), kupac_.end(), 0.0L);
    }

    void razmak() const {
        RepWrite(QStringLiteral("  <tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(sirina()));
    }

    void kraj() const {
        razmak();
        zbrojevi(QStringLiteral("UKUPNO:"), QStringLiteral("okvirTRB"), ukupno_);
        RepWrite(QStringLiteral("</table>"));
    }

private:
    // A value that rounds to zero at the column's decimals prints blank, as zero does.
    QString celija(const StupacN& s, long double v, const QString& klasa) const {
        // Quantity and kg columns share one setting, all amounts another, and percentages the
        // third.
        const int decimala = s.vrsta == VrstaN::Kolicina ? p_.decKolicine
                             : s.vrsta == VrstaN::Iznos  ? p_.decIznosi
                                                         : p_.decPostotci;
        // Note the argument order: decimals come first here but last in the two formatters.
        v = shell::ZaokruziNa(decimala, v);
        const QString t = s.vrsta == VrstaN::Kolicina ? shell::FormatirajIznosNbsp2(v, decimala)
                                                      : shell::FormatirajIznosNbsp(v, decimala);
        return QStringLiteral("<td class=\"") + klasa + QStringLiteral("\" style=\"text-align: right\">") +
               t + QStringLiteral("</td>");
    }

    void zbrojevi(const QString& naslov, const QString& klasa, const std::vector<long double>& z) const {
        QString t = QStringLiteral("  <tr><td class=\"") + klasa +
                    QStringLiteral("\" style=\"text-align: right\">") + naslov + QStringLiteral("</td>");
        for (size_t i = 0; i < stupci_.size(); ++i)
            t += stupci_[i].zbrojN
                     ? celija(stupci_[i], z[i], klasa)
                     : QStringLiteral("<td class=\"") + klasa + QStringLiteral("\">&nbsp;</td>");
        RepWrite(t + QStringLiteral("</tr>"));
    }

    // A reference, not a copy: the parameters must outlive the table, and celija reads the
    // decimals from it at each cell.
    const ParametriAnalizeNarudzbi& p_;
    std::vector<GrupaN> grupe_;
    std::vector<StupacN> stupci_;
    std::vector<long double> kupac_, ukupno_;
};

// Prints the chosen filters as label and value pairs, then closes the table they stand in. It
// repeats the choices of UpitAnalizeNarudzbi in words, so a new filter there needs a line here.
void parametriN(const ParametriAnalizeNarudzbi& p) {
    reports::Parametar(QStringLiteral("Za datum:"),
                       reports::DatumTekst(p.od) + QStringLiteral(" - ") + reports::DatumTekst(p.do_));
    if (p.uPeriodu) {
        reports::Parametar(QStringLiteral("Narudžbenice u periodu:"), reports::DatumTekst(p.odNarudzbe) +
                                                                          QStringLiteral(" - ") +
                                                                          reports::DatumTekst(p.doNarudzbe));
        if (!p.ZaKupcaID.isEmpty())
            reports::Parametar(QStringLiteral("Narudžbenice za kupca:"), HtmlTekst(p.ZaKupca));
    }
    if (!p.PoslovnaJedinicaID.isEmpty())
        reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
    if (!p.odKlasifikatora.isEmpty()) {
        // Equal bounds mean one classifier, shown on one line instead of a from and to pair.
        if (p.odKlasifikatora == p.doKlasifikatora) {
            reports::Parametar(QStringLiteral("Za klasifikator:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
        } else {
            reports::Parametar(QStringLiteral("Od klasifikatora:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
            reports::Parametar(QStringLiteral("Do klasifikatora:"),
                               HtmlTekst(p.doKlasifikatora + ' ' + p.doNazivaKlasifikatora));
        }
    }
    const QString interni = QStringLiteral("Za interne poslovne jedinice");
    const QString vanjski = QStringLiteral("Za vanjske poslovne partnere");
    const QString svi = QStringLiteral("Za sve kupce");
    if (!p.pojedinacni) {
        QString v = svi;
        if (p.partneri == PartneriAnalize::Interni)
            v = interni;
        else if (p.partneri == PartneriAnalize::Vanjski)
            v = vanjski;
        else if (p.partneri == PartneriAnalize::Grupa)
            v = QStringLiteral("Za grupu ") + p.Grupa;
        reports::Parametar(QStringLiteral("Ukupni pregled:"), HtmlTekst(v));
    } else if (p.partneri == PartneriAnalize::OdDo) {
        if (p.odKupca == p.doKupca) {
            reports::Parametar(QStringLiteral("Pojedinačni pregled:"),
                               QStringLiteral("Za kupca: ") + HtmlTekst(p.odKupca));
        } else {
            reports::Parametar(QStringLiteral("Pojedinačni pregled:"),
                               QStringLiteral("Od kupca: ") + HtmlTekst(p.odKupca));
            reports::Parametar(QString(), QStringLiteral("Do kupca: ") + HtmlTekst(p.doKupca));
        }
    } else {
        reports::Parametar(QStringLiteral("Pojedinačni pregled:"),
                           HtmlTekst(p.partneri == PartneriAnalize::Interni   ? interni
                                     : p.partneri == PartneriAnalize::Vanjski ? vanjski
                                                                              : svi));
    }
    // The list contains its own &nbsp; separators, so it is passed on without HtmlTekst, which
    // would turn them into visible text.
    QString analiza;
    const auto dodaj = [&analiza](bool da, const char* tekst) {
        if (da)
            analiza += QString::fromUtf8(tekst) + QStringLiteral(" &nbsp;");
    };
    dodaj(p.pocetnoStanje, "Početno stanje");
    dodaj(p.proizvodnja, "Proizvodnju");
    dodaj(p.narudzbenice, "Narudžbenice");
    dodaj(p.realizacija, "Realizirano");
    dodaj(p.uPeriodu, "Naručeno u periodu");
    dodaj(p.otpremnice, "Otpremnice");
    dodaj(p.povratnice, "Povratnice");
    dodaj(p.dozvoljeniPovrat, "Dozvoljeni povrat");
    dodaj(p.izdatnice, "Izdatnice");
    dodaj(p.internaZaduzenja, "Interna zaduženja");
    reports::Parametar(QStringLiteral("Analiza za:"), analiza);
    RepAppend(QStringLiteral("</table>"));
}

} // namespace

// Writes the page head and parameters, runs the query and prints one table row per record kept.
// The connection is borrowed from the caller, and the query object lives only within this call.
void IspisiAnalizuNarudzbi(ado::TADOConnection& conn, QWidget* forma, const ParametriAnalizeNarudzbi& p) {
    const QString naziv = QStringLiteral("Analiza proizvodnje, narudžbenica, otpremnica i povratnica");
    framework::izvjestaj::RepBegin(0, false);
    reports::GlavaStranice(QStringLiteral("Prodaja - ") + naziv);
    parametriN(p);
    framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), naziv);
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    auto q = std::make_unique<ado::TADOQuery>();
    try {
        q->SetConnection(&conn);
        // In seconds, so the statement may run for five minutes before the provider gives up.
        q->CommandTimeout = 300;
        q->SQL.SetText(UpitAnalizeNarudzbi(p));
        q->Open();
        // The progress form may be absent, hence the test. RepStep is called before any row can be
        // skipped, so it runs once per record, in line with this maximum.
        if (framework::frmProgress)
            framework::frmProgress->Progress->setMaximum(q->RecordCount());
        TablicaN t(p);
        t.glava();
        bool prvi = true;
        QString partner;
        for (q->First(); !q->Eof(); q->Next()) {
            framework::izvjestaj::RepStep();
            const RedN r = procitajN(*q);
            // An item without orders in the order period is dropped before it can open a customer
            // block or reach a total. A customer whose items are all dropped therefore gets no
            // heading. Quantities that cancel out, such as 5 and -5, also count as none.
            if (p.uPeriodu && p.samoTeProizvode &&
                r.value(QStringLiteral("NarudzbeniceUPerioduKolicina")) == 0 &&
                r.value(QStringLiteral("NarudzbeniceUPerioduKG")) == 0)
                continue;
            // A customer's block is one business unit's: the same customer in the next unit opens
            // a block of its own.
            const QString ovaj = q->FieldByName(QStringLiteral("PoslovniPartner")).AsString();
            // The separator keeps the two names apart in the key: without it, unit A with partner
            // BC and unit AB with partner C would look the same.
            const QString kljuc =
                q->FieldByName(QStringLiteral("PoslovnaJedinica")).AsString() + QChar(0x1f) + ovaj;
            if (p.pojedinacni && (prvi || kljuc != partner)) {
                // The previous block's totals must be printed before the new heading, and prvi
                // prevents a total row ahead of the first block.
                if (!prvi)
                    t.zbrojKupca();
                t.kupac(ovaj);
                partner = kljuc;
                prvi = false;
            }
            t.red(q->FieldByName(QStringLiteral("Roba")).AsString(), r);
        }
        // The loop prints a block's totals only when the next block begins, so the last one is
        // closed here, before the grand total.
        if (p.pojedinacni)
            t.zbrojKupca();
        t.kraj();
    } catch (const ado::EDatabaseError& e) {
        // Only database errors are caught, and control then goes on below, so the page is ended
        // and RepEnd is called after a failed query too.
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + e.message());
    }
    // Releases the query and its records before the report is finished, not at the end of the
    // function.
    q.reset();
    reports::KrajStranice();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
