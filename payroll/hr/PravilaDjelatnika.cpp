/*
 * Decides whether employee records may be saved and builds the SQL of the employee list. The
 * Provjeri functions save nothing themselves: an empty text lets the save go on, and any other
 * text is the reason for refusing it. ProvjeriDjelatnika and ProvjeriPrebivaliste collect the
 * failed rules line by line, while ProvjeriClanaObitelji stops at the first. Period rules are
 * handed to funkcije::ProvjeriPeriodeDatuma with the table and the employee column to look in.
 * UpozorenjeOIB only words a warning, and no state is kept between calls.
 */
#include "payroll/hr/PravilaDjelatnika.h"

#include "funkcije/PlaceDatumi.h"
#include "funkcije/ProvjeraOIB.h"
#include "masterdata/PravilaPoslovnogPartnera.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QStringList>

namespace payroll::hr {

namespace {

const QString kRed = QStringLiteral("\r\n");

// An empty text passes, so the caller tests the length, as IspravanOIBZapis does. isDigit also
// accepts the digits of other scripts; the limit of 127 leaves only 0 to 9.
bool SamoZnamenke(const QString& s) {
    for (const QChar c : s)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

bool IspravanOIBZapis(const QString& oib) {
    return oib.size() == 11 && SamoZnamenke(oib);
}

// A bank account entered as an IBAN (two letters first) must check.
bool NeispravanIBAN(const QString& racun) {
    // Trimming comes first so that a leading space doesn't hide the two letters, and the size test
    // must stay ahead of at(0) and at(1). An empty account, or one starting with a digit, is not
    // treated as an IBAN and passes.
    const QString r = racun.trimmed();
    return r.size() >= 2 && r.at(0).isLetter() && r.at(1).isLetter() && !masterdata::IspravanIBAN(r);
}

// PostgreSQL writes a uuid as text without braces, so a braced key would never equal ID::text in
// the duplicate check.
QString GoliKljuc(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

QString ModPerioda(bool novi) {
    return novi ? QStringLiteral("insert") : QStringLiteral("edit");
}

} // namespace

// SqlListeDjelatnika compares these exact words, so a changed spelling here would silently drop
// its filter to the one used for "Svi".
QString VrstaDohotkaModula(const QString& modul) {
    if (modul == QStringLiteral("Plaće"))
        return QStringLiteral("Plaća");
    if (modul == QStringLiteral("Drugi dohoci"))
        return QStringLiteral("Drugi dohodak");
    return QStringLiteral("Svi");
}

// An aggregate without GROUP BY yields one row even for no work places; HAVING removes that row,
// and the CROSS JOIN then drops the person. The column list goes in as written, and ro must hold a
// key, because an empty text can't be cast to uuid. For Aktivan, a place ended on 1 March at 00:00
// counts as active up to 31 March at 00:00.
QString SqlListeDjelatnika(const QString& stupci, const QString& ro, const QString& vrsta) {
    // Each person's work places in the entity are looked up by the person: a person is listed
    // when one of them has the income kind (with no kind, when there is one at all), and active
    // when one is open or ended at most 30 days ago. Walked in the order of the surname and name
    // index, the list's first page is read without the whole list being joined and sorted.
    QString clan = QStringLiteral(" HAVING count(*) > 0");
    if (vrsta == QStringLiteral("Plaća"))
        clan = QStringLiteral(" HAVING max(CASE WHEN PrimaPlacu = 1 THEN 1 ELSE 0 END) = 1");
    else if (vrsta == QStringLiteral("Drugi dohodak"))
        clan = QStringLiteral(" HAVING max(CASE WHEN PrimaDrugiDohodak = 1 THEN 1 ELSE 0 END) = 1");
    return "SELECT " + stupci +
           ", A.Aktivan FROM KadrovskaDjelatnici CROSS JOIN LATERAL (SELECT max(CASE WHEN DoDatuma IS NULL "
           "OR DoDatuma + interval '30 days' >= localtimestamp THEN 1 ELSE 0 END) AS Aktivan FROM "
           "KadrovskaDjelatniciRadnaMjesta WHERE RadnaOrganizacijaID = CAST(" +
           rtl::QuotedStr(ro) + " AS uuid) AND DjelatnikID = KadrovskaDjelatnici.ID" + clan +
           ") A ORDER BY KadrovskaDjelatnici.Prezime, KadrovskaDjelatnici.Ime";
}

QString ProvjeriImeIPrezime(const QString& ime, const QString& prezime) {
    QString s;
    if (ime.trimmed().isEmpty())
        s += "- Niste upisali ime djelatnika." + kRed;
    if (prezime.trimmed().isEmpty())
        s += "- Niste upisali prezime djelatnika." + kRed;
    return s;
}

// The names are trimmed in the caller's own record, so the trimmed form is what remains there
// after the check. The checks don't stop at a failure, so the user sees the reasons together.
QString ProvjeriDjelatnika(ado::TADOConnection& conn, PodaciDjelatnika& d, const TekuceRadnoMjesto& rm) {
    d.ime = d.ime.trimmed();
    d.prezime = d.prezime.trimmed();
    QString s = ProvjeriImeIPrezime(d.ime, d.prezime);
    // These details are demanded only of a work place that pays a wage; one with other income
    // passes without them.
    if (rm.postoji && rm.primaPlacu) {
        if (rm.opcinaRadaID.isEmpty())
            s += "- Općinu rada na kartici radna mjesta." + kRed;
        if (rm.radnoMjestoID.isEmpty())
            s += "- Radno mjesto na kartici radna mjesta." + kRed;
        if (rm.radnoVrijemeID.isEmpty())
            s += "- Radno vrijeme na kartici radna mjesta." + kRed;
        if (rm.koeficijentRada.isEmpty())
            s += "- Koeficijent rada na kartici radna mjesta." + kRed;
        if (rm.brojBodova.isEmpty())
            s += "- Broj bodova na kartici radna mjesta." + kRed;
    }
    if (!rm.postoji)
        s += "- Niste upisali radno mjesto djelatnika." + kRed;
    // The entity searched is that of the work place, so without one there is nothing to search in.
    // DISTINCT counts a person with several work places in the entity once, and the FILTER leaves
    // out the employee being saved.
    if (d.oib.size() == 11 && rm.postoji) {
        const QVariant drugi = conn.ExecuteScalar(
            "SELECT count(*) FILTER (WHERE D.ID::text <> lower(" + rtl::QuotedStr(GoliKljuc(d.id)) +
            ")) FROM (SELECT DISTINCT K.ID FROM KadrovskaDjelatnici K JOIN KadrovskaDjelatniciRadnaMjesta R "
            "ON "
            "R.DjelatnikID = K.ID WHERE K.OIB = " +
            rtl::QuotedStr(d.oib) + " AND R.RadnaOrganizacijaID = CAST(" +
            rtl::QuotedStr(rm.radnaOrganizacijaID) + " AS uuid)) D");
        if (drugi.toInt() > 0)
            s += "- Već postoji djelatnik s OIB-om " + d.oib + kRed;
    }
    // The control digit is examined only after the 11 digits are confirmed, so a malformed OIB
    // gives one line and not two.
    if (!d.oib.isEmpty() && !IspravanOIBZapis(d.oib))
        s += "- Neispravno upisan OIB. Predviđeno je 11 znamenki." + kRed;
    else if (!d.oib.isEmpty() && masterdata::PravilaPoslovnogPartnera::HrvatskiPartner(d.drzavaRodenja) &&
             !funkcije::GreskeOIB(d.oib).isEmpty())
        s += "- Neispravna kontrolna znamenka OIB-a " + d.oib + "." + kRed;
    if (NeispravanIBAN(d.racunPlace))
        s += "- Neispravan IBAN računa za isplatu plaće." + kRed;
    if (NeispravanIBAN(d.racunDrugihDohodaka))
        s += "- Neispravan IBAN računa za isplatu drugih dohodaka." + kRed;
    if (NeispravanIBAN(d.zasticeniRacun))
        s += "- Neispravan IBAN zaštićenog računa." + kRed;
    return s;
}

// The heading is added even to an empty text, so call this only when there are reasons.
QString PorukaSpremanja(const QString& razlozi) {
    return "Ne možete spremiti podatke iz ovih razloga:" + kRed + kRed + razlozi;
}

QString UpozorenjeOIB(ado::TADOConnection& conn, const QString& oib, const QString& drzavaRodenja,
                      const QString& ro, const QString& djelatnikID) {
    if (oib.isEmpty())
        return {};
    QString poruka;
    // A missing country of birth is treated like Croatia, so the control digit is checked; any
    // other country skips it, but not the search for duplicates.
    if (drzavaRodenja.isEmpty() || drzavaRodenja.toUpper() == QStringLiteral("HRVATSKA")) {
        const QString greske = funkcije::GreskeOIB(oib);
        if (!greske.isEmpty())
            poruka = "Neispravan OIB:" + kRed + greske;
    }
    if (funkcije::PostojiDjelatnikSOIB(conn, ro, oib, djelatnikID)) {
        // Both findings can stand in one message; the extra line break sets them apart.
        if (!poruka.isEmpty())
            poruka += kRed;
        poruka += QStringLiteral("POZOR!\r\n\r\nVeć postoji djelatnik s tim OIB-om:\r\n") +
                  funkcije::DohvatiDjelatnikeZaOIB(conn, oib, djelatnikID);
    }
    return poruka;
}

// Address and place are trimmed in the caller's variables, but only the address and the post
// office are required; an empty place passes.
QString ProvjeriPrebivaliste(ado::TADOConnection& conn, bool novi, const QString& id,
                             const QString& djelatnikID, QString& adresa, QString& mjesto,
                             const QString& postaID, const QDate& od, const QDate& do_) {
    adresa = adresa.trimmed();
    mjesto = mjesto.trimmed();
    QString s;
    if (adresa.isEmpty())
        s += "- Upišite adresu prebivališta." + kRed;
    if (postaID.isEmpty())
        s += "- Izaberite poštu prebivališta." + kRed;
    s += funkcije::ProvjeriPeriodeDatuma(conn, ModPerioda(novi),
                                         QStringLiteral("KadrovskaDjelatniciPrebivalista"), id, djelatnikID,
                                         QStringLiteral("DjelatnikID"), od, do_);
    return s.isEmpty() ? s : "Ne možete spremiti podatke iz ovih razloga:." + kRed + kRed + s;
}

// Empty dates are not compared. A birth date equal to danas passes, and so does a period that
// starts and ends on the same day.
QString ProvjeriClanaObitelji(const QString& oib, const QDate& datumRodjenja, const QDate& od,
                              const QDate& do_, const QDate& danas) {
    if (!oib.isEmpty() && !IspravanOIBZapis(oib))
        return QStringLiteral("Neispravno upisan OIB člana obitelji.\r\nPredviđeno je 11 znamenki.");
    if (datumRodjenja.isValid() && datumRodjenja > danas)
        return QStringLiteral("Datum rođenja člana obitelji ne može biti nakon današnjeg dana.");
    if (od.isValid() && do_.isValid() && do_ < od)
        return QStringLiteral("\"Do datuma\" člana obitelji ne može biti prije \"Od datuma\".");
    return {};
}

QString ProvjeriZaposlenje(ado::TADOConnection& conn, bool novi, const QString& id,
                           const QString& djelatnikID, const QDate& od, const QDate& do_) {
    const QString s = funkcije::ProvjeriPeriodeDatuma(conn, ModPerioda(novi),
                                                      QStringLiteral("KadrovskaDjelatniciZaposlenja"), id,
                                                      djelatnikID, QStringLiteral("DjelatnikID"), od, do_);
    return s.isEmpty() ? s : "Neispravno upisan datum:" + kRed + kRed + s;
}

// Ordering by ID makes the choice repeatable if several rows share the name.
QString VrstaDohotkaID(ado::TADOConnection& conn, const QString& naziv) {
    return conn
        .ExecuteScalar("SELECT ID FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(naziv) +
                       " ORDER BY ID LIMIT 1")
        .toString();
}

QString IdentifikatorObrascaID(ado::TADOConnection& conn, const QString& identifikator) {
    return conn
        .ExecuteScalar("SELECT ID FROM PlacaIdentifikatoriObrazacId WHERE Identifikator = " +
                       rtl::QuotedStr(identifikator) + " ORDER BY ID LIMIT 1")
        .toString();
}

// Only the comparison uses the trimmed text: " 2 " is accepted but stays untrimmed with the
// caller, while "02" is refused.
QString ProvjeriOznakuUmanjenjaMIO1(const QString& oznaka, bool praznoDopusteno) {
    const QString o = oznaka.trimmed();
    if ((o.isEmpty() && praznoDopusteno) || QStringList{"0", "1", "2", "3"}.contains(o))
        return {};
    return QStringLiteral("Oznaka načina umanjenja MIO1 osnovice mora biti 0, 1, 2 ili 3.");
}

} // namespace payroll::hr
