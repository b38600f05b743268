/*
 * Builds the yearly IP report of employees and turns it into printed pages, cover lists and an
 * e-filing document. Poslodavac reads the employer, and Djelatnici reads the chosen runs of each
 * employee and lets MjeseciIP fold them into twelve months and a yearly total. The caller hands
 * those two results on to Html, Xml and the cover lists, which compute no amounts of their own.
 * Checks gather readable message lines instead of stopping, so a report is still produced beside
 * its list of problems. The phone number takes one path through TelefonIP, so the check, the cover
 * list and the XML see the same text.
 */
#include "payroll/obrasci/ObrazacIP.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/JoppdXml.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <utility>

namespace payroll::obrasci {

namespace {

// Values from the database pass through here before they enter HTML; fixed texts that carry their
// own tags do not, or their tags would show as text.
QString HtmlIP(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// The letters are the columns of the form, as Html prints them: Y pay, X contributions, V
// premiums, U income, R allowance, Q tax base, P tax with surtax, O special tax, N net. Month
// number and municipality of the total are left alone, as they mean nothing for a year.
void DodajIP(MjesecIP& u, const MjesecIP& m) {
    u.Y += m.Y;
    u.X += m.X;
    u.V += m.V;
    u.P += m.P;
    u.R += m.R;
    u.O += m.O;
    u.N += m.N;
    // Income and base are derived again from the sums rather than added, so U = Y - X - V and Q =
    // U - R hold in the total as they do in a month. U must come first because Q uses it.
    u.U = u.Y - u.X - u.V;
    u.Q = u.U - u.R;
}

} // namespace

// Folds the runs into one row per month in a single pass. Runs of the same year and month must
// stand next to each other, which Djelatnici ensures by sorting on the payout date. Months without
// a run keep their number from the first loop and zero amounts, so the result has twelve rows in
// calendar order. Any earlier content of *ukupno is discarded.
std::array<MjesecIP, 12> MjeseciIP(const std::vector<ObracunIP>& obracuni, MjesecIP* ukupno) {
    std::array<MjesecIP, 12> r;
    for (int i = 0; i < 12; ++i)
        r[static_cast<size_t>(i)].mjesec = i + 1;
    *ukupno = MjesecIP();
    // Accumulator of the month being read; it lives across iterations and is emptied when the last
    // run of the month has been stored.
    MjesecIP m;
    for (size_t i = 0; i < obracuni.size(); ++i) {
        const ObracunIP& o = obracuni[i];
        // True when the run before this one was paid in the same month. That earlier run may have
        // had no header or been unpaid, in which case m still holds zeros and adding to it is
        // correct.
        const bool isti = i > 0 && obracuni[i - 1].GodinaIsplate == o.GodinaIsplate &&
                          obracuni[i - 1].MjesecIsplate == o.MjesecIsplate;
        if (o.zaglavlje) {
            const ZaglavljeIP& z = *o.zaglavlje;
            if (isti) {
                // An unpaid run adds nothing, but the figures already gathered from paid runs of
                // the month stay.
                if (!o.NijeIsplacena) {
                    m.Y += z.b;
                    m.X += z.d;
                    m.V += z.v;
                    m.U = m.Y - m.X - m.V;
                    m.P += z.t + z.s;
                    // While the month has no tax, the allowance is the whole income; once there is
                    // tax, this run's own allowance is added to what was used so far. Example: a
                    // first run with pay 400 and contributions 80 gives R = 320. A second with pay
                    // 1000, contributions 200, allowance 500 and tax 60 gives U = 1120, R = 820, Q
                    // = 300 and N = 1060.
                    m.R = m.P == Currency() ? m.U : m.R + z.a;
                    m.Q = m.U - m.R;
                    m.O += z.k;
                    m.N = m.U - m.P - m.O;
                }
            } else if (o.NijeIsplacena) {
                m = MjesecIP();
            } else {
                // First run of the month: the values are assigned, not added. The order matters,
                // since U feeds R, R feeds Q, and N needs U, P and O.
                m.Y = z.b;
                m.X = z.d;
                m.V = z.v;
                m.U = m.Y - m.X - m.V;
                m.P = z.t + z.s;
                // Without tax the allowance is cut to the income, so the base is zero and not
                // negative: pay 400, contributions 80 and allowance 500 give U = 320, R = 320, Q =
                // 0 instead of -180.
                m.R = m.P == Currency() ? m.U : z.a;
                m.Q = m.U - m.R;
                m.O = z.k;
                m.N = m.U - m.P - m.O;
            }
            // Taken from unpaid runs too, and a later run overwrites an earlier one, so the month
            // shows the municipality of its last run that has a header.
            m.sifraOpcine = z.opcina;
        }
        // Looks ahead for another run of the same month. Storing only at the last one means a
        // month enters the yearly total once, with all its runs included.
        const bool dalje = i + 1 < obracuni.size() && obracuni[i + 1].GodinaIsplate == o.GodinaIsplate &&
                           obracuni[i + 1].MjesecIsplate == o.MjesecIsplate;
        if (dalje)
            continue;
        // Djelatnici delivers a missing payout date as month 0, which would give the array index
        // -1; the range test keeps such a run out of the rows.
        if (o.MjesecIsplate >= 1 && o.MjesecIsplate <= 12) {
            m.mjesec = o.MjesecIsplate;
            r[static_cast<size_t>(o.MjesecIsplate - 1)] = m;
        }
        DodajIP(*ukupno, m);
        m = MjesecIP();
        // A blank code marks a month in which no header supplied a municipality; the readers trim
        // it, so it counts as empty.
        m.sifraOpcine = QStringLiteral(" ");
    }
    return r;
}

// Brings a phone number typed in local form, area code with leading zero, slash, number, into the
// form +385(area)number. Example: "01/2345-678" loses its dash, the zero before the area code is
// dropped, and the result is "+385(1)2345678".
QString TelefonIP(const QString& telefon) {
    QString t = telefon;
    t.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    t = t.trimmed();
    // Empty stays empty, without the country prefix, so that ProvjeriTelefonIP can tell a missing
    // number from a malformed one.
    if (t.isEmpty())
        return t;
    // Without a slash the area code cannot be told from the number. The brackets are then left
    // empty, and ProvjeriTelefonIP reports the number.
    const qsizetype kosa = t.indexOf(QLatin1Char('/'));
    if (kosa < 0)
        return QStringLiteral("+385()") + t.left(7);
    return QStringLiteral("+385(") + t.mid(1, kosa - 1) + QStringLiteral(")") + t.mid(kosa + 1, 7);
}

// Checks the converted number, not the typed one, because the converted one is what gets filed.
// Returns the first problem found, or an empty string when there is none.
QString ProvjeriTelefonIP(const QString& telefon) {
    const QString t = TelefonIP(telefon);
    if (t.isEmpty())
        return QStringLiteral(
            "- Nije upisan TELEFON kontakt osobe [Administriranje -> Poslovni subjekti]\r\n");
    const qsizetype o = t.indexOf(QLatin1Char('(')), z = t.indexOf(QLatin1Char(')'));
    // A number that passes the later tests has 13 to 15 characters, such as "+385(1)234567" and
    // "+385(91)2345678". The lower limit of 11 lets slightly short ones through to the more
    // precise messages below.
    if (t.size() < 11 || t.size() > 15 || !t.startsWith(QLatin1Char('+')) || o < 0 || z < 0)
        return QStringLiteral("- Neispravno upisan TELEFON kontakt osobe [%1]\r\n").arg(t);
    const QString drzava = t.mid(1, o - 1), grad = t.mid(o + 1, z - o - 1), broj = t.mid(z + 1);
    if (drzava.isEmpty() || drzava.size() > 3 || drzava.startsWith(QLatin1Char('0')))
        return QStringLiteral("- Neispravno upisan TELEFON kontakt osobe (pozivni broj države) [%1]\r\n")
            .arg(t);
    // Catches numbers typed without a slash: "1234567" becomes "+385()1234567", which is long
    // enough but has an empty area code. A leading zero here means that the area code was typed
    // with two.
    if (grad.isEmpty() || grad.size() > 2 || grad.startsWith(QLatin1Char('0')))
        return QStringLiteral("- Neispravno upisan TELEFON kontakt osobe (pozivni broj grada) [%1]\r\n")
            .arg(t);
    if (broj.size() < 6 || broj.size() > 7 || broj.startsWith(QLatin1Char('0')))
        return QStringLiteral("- Neispravno upisan TELEFON kontakt osobe (broj telefona) [%1]\r\n").arg(t);
    return {};
}

// Collects the problems of all fields in one text, one line each, so the user can correct them in
// one go. An empty result means nothing was found. The OIB is tested for its length of 11 only,
// not for its check digit.
QString ProvjeriPoslodavcaIP(const PoslodavacIP& p, int godina) {
    QString r;
    if (godina < 1991 || godina > 2099)
        r += QStringLiteral("- Neispravna GODINA ISPLATE [%1]\r\n").arg(godina);
    if (p.PorezniBroj.trimmed().size() != 11)
        r += QStringLiteral("- Neispravan OIB obveznika [%1]\r\n").arg(p.PorezniBroj.trimmed());
    // Trimmed and put in capitals exactly as Xml writes them, so the lengths tested are those of
    // the filed values.
    const QString ime = shell::VelikaSlova(p.Ime.trimmed()),
                  prezime = shell::VelikaSlova(p.Prezime.trimmed());
    if (ime.isEmpty())
        r += QStringLiteral("- Nije upisano IME kontakt osobe [Administriranje -> Poslovni subjekti]\r\n");
    else if (ime.size() < 2 || ime.size() > 51)
        r += QStringLiteral("- Neispravna duljina IMENA kontakt osobe (max. 51) [%1]\r\n").arg(ime);
    if (prezime.isEmpty())
        r +=
            QStringLiteral("- Nije upisano PREZIME kontakt osobe [Administriranje -> Poslovni subjekti]\r\n");
    else if (prezime.size() < 2 || prezime.size() > 51)
        r += QStringLiteral("- Neispravna duljina PREZIMENA kontakt osobe (max. 51) [%1]\r\n").arg(prezime);
    r += ProvjeriTelefonIP(p.Telefon);
    const QString e = p.Email.trimmed();
    if (e.isEmpty())
        r += QStringLiteral("- Nije upisana E-MAIL kontakt osobe [Administriranje -> Poslovni subjekti]\r\n");
    else if (e.size() < 6 || e.size() > 100)
        r += QStringLiteral("- Neispravna duljina E-MAILA kontakt osobe (6-100 zn.) [%1]\r\n").arg(e);
    else if (!e.contains(QLatin1Char('@')) || e.contains(QLatin1Char('/')) || e.contains(QLatin1Char('\\')) ||
             e.contains(QLatin1Char('*')) || e.contains(QLatin1Char(',')))
        r += QStringLiteral("- Neispravno upisana E-MAIL kontakt osobe [%1]\r\n").arg(e);
    return r;
}

// The namespace carries the version of the schema. The element names in Xml belong to it, so the
// two have to change together.
QString ImenskiProstorIP() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/obrasci/ip/v4-0");
}

// The module name is kept because Djelatnici compares it with "Plaće" to choose which identifier
// of the employee applies.
ObrazacIP::ObrazacIP(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), modul_(modul),
      vrstaDohotkaID_(VrstaDohotkaModula(conn, modul)) {}

PoslodavacIP ObrazacIP::Poslodavac() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qRadnaOrganizacija"));
    q.SetConnection(&conn_);
    // Left joins keep the employer's row when no tax office is entered, and coalesce turns nulls
    // into empty strings. The space before the house number is inside its coalesce: text joined
    // with null is null in SQL, so a missing number leaves no stray space. Street, "10" and "a"
    // give "Street 10a".
    q.SQL.SetText(
        "SELECT coalesce(R.Naziv, '') AS Naziv, coalesce(R.Mjesto, '') AS Mjesto, coalesce(R.Adresa, '') || "
        "coalesce(' ' || R.Adresa_KucniBroj, '') || coalesce(R.Adresa_DodatakKucnomBroju, '') AS Adresa, "
        "coalesce(R.PorezniBroj, '') AS PorezniBroj, coalesce(R.ImeKontaktOsobePlace, '') AS Ime, "
        "coalesce(R.PrezimeKontaktOsobePlace, '') AS Prezime, coalesce(R.TelefonKontaktOsobePlace, '') AS "
        "Telefon, coalesce(R.EmailKontaktOsobePlace, '') AS Email, coalesce(U.Naziv, '') AS PoreznaUprava "
        "FROM RadneOrganizacije R LEFT JOIN PorezneUpraveIspostave I ON I.ID = R.PoreznaUpravaIspostavaID "
        "LEFT JOIN PorezneUprave U ON U.ID = I.PoreznaUpravaID WHERE R.ID = " +
        funkcije::GuidLiteral(ro_));
    q.Open();
    // The values fill PoslodavacIP by position. They are all strings, so a swapped pair would
    // compile and only show up as wrong text on the form.
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    return {t("Naziv"),   t("Mjesto"),  t("Adresa"), t("PorezniBroj"),  t("Ime"),
            t("Prezime"), t("Telefon"), t("Email"),  t("PoreznaUprava")};
}

// Runs two queries per employee, first the runs and then the personal data, on one query object.
// Employees with nothing to report are left out, so the result can be shorter than the list passed
// in. Messages are appended to *provjere, which must therefore be a valid pointer.
std::vector<DjelatnikIP> ObrazacIP::Djelatnici(const QStringList& djelatnici, const QStringList& obracuni,
                                               const QString& identifikatorIzListe, QString* provjere) const {
    std::vector<DjelatnikIP> r;
    ado::TADOQuery q(nullptr, QStringLiteral("qStavke"));
    q.SetConnection(&conn_);
    // The run list is the same for all employees, so it is built once. It must hold at least one
    // run, because PostgreSQL rejects an empty IN ().
    QStringList runovi;
    for (const QString& o : obracuni)
        runovi << funkcije::GuidLiteral(o);
    for (const QString& d : djelatnici) {
        q.Close();
        // Gives one row per chosen run even when the employee has no header in it; the lateral
        // join takes at most one header. A missing date becomes year 0 and month 0. Yearly
        // corrections are added to allowance, tax and surtax, so they land in the month of the run
        // that carries them. Amounts are rounded to two decimals before they are summed, which
        // makes the printed months add up to the total. The sort order is what MjeseciIP relies
        // on.
        q.SQL.SetText(
            "SELECT O.ID::text AS ID, coalesce(EXTRACT(YEAR FROM O.DatumIsplate)::int, 0) AS Godina, "
            "coalesce(EXTRACT(MONTH FROM O.DatumIsplate)::int, 0) AS Mjesec, coalesce(O.PlacaNijeIsplacena, "
            "0) AS "
            "NijeIsplacena, Z.ID IS NOT NULL AS Ima, coalesce(St.Naziv IN ('Volonter', 'Nema iznosa za "
            "isplatu'), "
            "false) AS BezIsplate, round(coalesce(Z.BrutoUkupno, 0), 2) AS b, round(coalesce((SELECT "
            "sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P JOIN PlacaOsnovniDoprinosiStavke S ON S.ID "
            "= "
            "P.OsnovniDoprinosiStavkeID JOIN PlacaZaglavlja Z2 ON Z2.ID = P.ZaglavljeID WHERE Z2.ObracunID = "
            "O.ID "
            "AND Z2.DjelatnikID = Z.DjelatnikID AND S.DoprinosIzPlace = 1), 0), 2) AS d, "
            "round(coalesce(Z.IskoristenePremijeIznos, 0), 2) AS v, "
            "round(coalesce(Z.IskoristenoOslobodjenjeIznos, 0) "
            "+ coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0), 2) AS a, round(coalesce(Z.PorezIznos, "
            "0) + "
            "coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) AS t, round(coalesce(Z.PrirezIznos, 0) + "
            "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) AS s, round(coalesce(Z.KrizniPorezIznos, 0), 2) "
            "AS k, "
            "trim(left(coalesce(Op.SifraOpcineREGOS, ' '), 3)) AS Opcina FROM PlacaObracunParametri O LEFT "
            "JOIN "
            "LATERAL (SELECT * FROM PlacaZaglavlja Z WHERE Z.ObracunID = O.ID AND Z.DjelatnikID = " +
            funkcije::GuidLiteral(d) +
            " ORDER BY Z.ID LIMIT 1) Z ON true LEFT JOIN KadrovskaStatusiDjelatnika St ON St.ID = "
            "Z.StatusDjelatnikaID "
            "LEFT JOIN Opcine Op ON Op.ID = Z.OpcinaID WHERE O.ID IN (" +
            runovi.join(", ") + ") ORDER BY O.DatumIsplate, O.ID");
        q.Open();
        std::vector<ObracunIP> o;
        bool placen = false;
        for (q.First(); !q.Eof(); q.Next()) {
            ObracunIP x;
            x.ID = q.FieldByName("ID").AsString();
            x.GodinaIsplate = q.FieldByName("Godina").AsInteger();
            x.MjesecIsplate = q.FieldByName("Mjesec").AsInteger();
            x.NijeIsplacena = q.FieldByName("NijeIsplacena").AsInteger() == 1;
            // Without a header the run is still kept, with an empty zaglavlje, and MjeseciIP then
            // takes no amounts from it.
            if (q.FieldByName("Ima").AsBoolean()) {
                const auto c = [&q](const char* n) {
                    return q.FieldByName(QString::fromLatin1(n)).AsCurrency();
                };
                x.zaglavlje = ZaglavljeIP{c("b"), c("d"), c("v"), c("a"),
                                          c("t"), c("s"), c("k"), q.FieldByName("Opcina").AsString()};
                // One header whose status is neither of the two named in the query is enough to
                // bring the employee into the report.
                placen = placen || !q.FieldByName("BezIsplate").AsBoolean();
            }
            o.push_back(x);
        }
        // Covers both employees without any header in the chosen runs and those who only had the
        // statuses without payment.
        if (!placen)
            continue;
        q.Close();
        // The runs are already copied into o, so the query can be reused. Of several residences
        // the one with the latest start date is taken. Wages and other income keep separate
        // identifiers on the employee, and the module decides which of them is joined.
        q.SQL.SetText(
            "SELECT D.ID::text AS ID, coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime, "
            "trim(coalesce(D.OIB, '')) AS OIB, coalesce(P.Adresa, '') AS Adresa, coalesce(P.Mjesto, '') AS "
            "Mjesto, coalesce(I.Sifra, '') AS Identifikator FROM KadrovskaDjelatnici D LEFT JOIN LATERAL "
            "(SELECT * FROM KadrovskaDjelatniciPrebivalista P WHERE P.DjelatnikID = D.ID ORDER BY P.OdDatuma "
            "DESC LIMIT 1) P ON true LEFT JOIN PlacaIdentifikatorObrazacIp I ON I.ID = " +
            (modul_ == QStringLiteral("Plaće") ? QStringLiteral("D.PlacaIdentifikatorObrazacIpID")
                                               : QStringLiteral("D.DrugiDohociIdentifikatorObrazacIpID")) +
            " WHERE D.ID = " + funkcije::GuidLiteral(d));
        q.Open();
        DjelatnikIP e;
        e.ID = d;
        e.Ime = q.FieldByName("Ime").AsString();
        e.Prezime = q.FieldByName("Prezime").AsString();
        e.OIB = q.FieldByName("OIB").AsString();
        e.Adresa = q.FieldByName("Adresa").AsString();
        e.Mjesto = q.FieldByName("Mjesto").AsString();
        if (e.OIB.size() != 11)
            *provjere += QStringLiteral("- Neispravan OIB djelatnika [%1]\r\n").arg(e.OIB);
        // An identifier picked from the list applies to all employees and overrides their own.
        // Only its first character counts, so an entry such as "2 - other" gives "2".
        if (!identifikatorIzListe.isEmpty()) {
            e.identifikator = identifikatorIzListe.left(1);
        } else {
            // Going through a number normalises the stored code, so "01" becomes "1". An empty,
            // non-numeric or zero code falls back to 1, and the user is told.
            bool ok = false;
            const int n = q.FieldByName("Identifikator").AsString().toInt(&ok);
            e.identifikator = ok && n != 0 ? QString::number(n) : QStringLiteral("1");
            if (!ok || n == 0)
                *provjere += QStringLiteral("- Neupisan IDENTIFIKATOR za OIB: %1 [pa je postavljen na 1]\r\n")
                                 .arg(e.OIB);
        }
        e.mjeseci = MjeseciIP(o, &e.ukupno);
        // Only months with positive pay or net are checked, by the same condition Xml uses to
        // write a month, so an empty month does not raise a message about its municipality.
        for (const MjesecIP& m : e.mjeseci)
            if (m.Y > Currency() || m.N > Currency()) {
                if (m.mjesec < 1 || m.mjesec > 12)
                    *provjere += QStringLiteral(
                        "- Neispravno upisan MJESEC ISPLATE [Provjerite parametre obračuna]\r\n");
                if (m.sifraOpcine.trimmed().isEmpty())
                    *provjere += QStringLiteral("- Nije upisana ŠIFRA OPĆINE za OIB: %1 i mjesec: %2\r\n")
                                     .arg(e.OIB)
                                     .arg(m.mjesec);
                else if (m.sifraOpcine.size() != 3)
                    *provjere += QStringLiteral("- Neispravna ŠIFRA OPĆINE [%1] za OIB: %2 i mjesec: %3\r\n")
                                     .arg(m.sifraOpcine, e.OIB)
                                     .arg(m.mjesec);
            }
        r.push_back(e);
    }
    return r;
}

// Prints one form per employee in a single document, each starting a new page. The nine-column
// layout leaves out premiums and special tax, but U and N still have them deducted, so its printed
// formulas 3-4 and 5-8 fit when both amounts are zero.
QString ObrazacIP::Html(const QString& modul, int godina, bool devetStupaca, const PoslodavacIP& p,
                        const std::vector<DjelatnikIP>& djelatnici, const QString& datum,
                        QString* upozorenja) const {
    QString h = HtmlGlava(modul + QStringLiteral(" - OBRAZAC IP"));
    bool prvi = true;
    for (const DjelatnikIP& d : djelatnici) {
        // The break goes before each form except the first, which avoids a blank page at the start
        // or the end.
        if (!prvi)
            h += QStringLiteral("<p style=\"page-break-before: always\"></p>\r\n");
        prvi = false;
        const QString ime = shell::VelikaSlova(d.Ime + " " + d.Prezime);
        h += QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"85%\">&nbsp;</td><td "
            "class=\"okvirLTRB\" width=\"15%\" align=\"center\"><b>Obrazac IP</b></td></tr></table>\r\n");
        // All six values go in through one arg call. Chained calls would search text already
        // inserted, and a name containing a percent sign and a digit would be taken for a
        // placeholder.
        h +=
            QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB bojaSiva\" colspan=\"2\" "
                "width=\"50%\">I. PODACI O POSLODAVCU - ISPLATITELJU PLAĆE/MIROVINE</td><td class=\"okvirTRB "
                "bojaSiva\" colspan=\"2\" width=\"50%\">II. PODACI O RADNIKU, "
                "UMIROVLJENIKU,<br>&nbsp;&nbsp;&nbsp;&nbsp; "
                "OSOBI KOJA OSTVARUJE PLAĆU</td></tr>\r\n<tr><td width=\"15%\">1. Naziv:</td><td "
                "width=\"35%\"><b>%1</b></td><td width=\"15%\">1. Ime i prezime:</td><td "
                "width=\"35%\"><b>%2</b></td>"
                "</tr>\r\n<tr><td>2. Adresa:</td><td><b>%3</b></td><td>2. "
                "Adresa:</td><td><b>%4</b></td></tr>\r\n<tr><td>"
                "3. OIB:</td><td><b>%5</b></td><td>3. OIB:</td><td><b>%6</b></td></tr>\r\n</table>\r\n")
                .arg(HtmlIP(p.Naziv), HtmlIP(ime), HtmlIP(p.Adresa + " - " + p.Mjesto),
                     HtmlIP(d.Adresa + " - " + d.Mjesto), HtmlIP(p.PorezniBroj), HtmlIP(d.OIB));
        // The heading row spans the whole table: the title takes all columns but three, the
        // identifier label two and its value one. For nine columns that is 6 + 2 + 1, for eleven 8
        // + 2 + 1.
        const int stupaca = devetStupaca ? 9 : 11;
        h += QStringLiteral(
                 "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"okvirLTRB bojaSiva\" "
                 "colspan=\"%1\">III. PODACI O PLAĆI, MIROVINI, DOPRINOSIMA, POREZU I PRIREZU U %2. "
                 "GODINI</td><td class=\"okvirTRB bojaSiva\" colspan=\"2\">IDENTIFIKATOR <sup>(1)</sup></td>"
                 "<td class=\"okvirTRB\" align=\"center\">%3</td></tr>\r\n<tr>")
                 .arg(stupaca - 3)
                 .arg(godina)
                 .arg(HtmlIP(d.identifikator));
        // Headings, column numbers and the amounts in iznosi are three parallel lists. A column
        // added to or moved in one of them must change in the others, for both layouts.
        const QStringList glave = devetStupaca ? QStringList{"Mjesec<br>isplate",
                                                             "Šifra<br>općine<br>grada",
                                                             "Isplaćena<br>plaća<br>i mirovina",
                                                             "Uplaćeni<br>doprinosi<br>iz plaće",
                                                             "Dohodak",
                                                             "Osobni<br>odbitak",
                                                             "Porezna<br>osnovica",
                                                             "Uplaćeni<br>porez i<br>prirez",
                                                             "Neto<br>isplata"}
                                               : QStringList{"Mjesec<br>isplate",
                                                             "Šifra<br>općine<br>grada",
                                                             "Isplaćena<br>plaća<br>i mirovina",
                                                             "Uplaćeni<br>doprinosi<br>iz plaće",
                                                             "Uplaćene<br>premije<br>osiguranja",
                                                             "Dohodak",
                                                             "Osobni<br>odbitak",
                                                             "Porezna<br>osnovica",
                                                             "Uplaćeni<br>porez i<br>prirez",
                                                             "Uplaćeni<br>poseban<br>porez",
                                                             "Neto<br>isplata"};
        const QStringList brojevi =
            devetStupaca
                ? QStringList{"1", "2", "3", "4", "5 (3-4)", "6", "7 (5-6)", "8", "9 (5-8)"}
                : QStringList{"1", "2", "3", "4", "5", "6 (3-4-5)", "7", "8 (6-7)", "9", "10", "11 (6-9-10)"};
        // The headings contain line break tags, so they are inserted without HtmlIP.
        for (const QString& g : glave)
            h += QStringLiteral("<td class=\"okvirLRB bojaSiva\" align=\"center\">%1</td>").arg(g);
        h += QStringLiteral("</tr>\r\n<tr>");
        for (const QString& b : brojevi)
            h += QStringLiteral("<td class=\"okvirLRB fontNajmanji\" align=\"center\">%1</td>").arg(b);
        h += QStringLiteral("</tr>\r\n");
        // Shared by the month rows and the total row, so both keep the same column order. Month
        // and municipality are written by the caller, which leaves seven or nine amounts.
        const auto iznosi = [devetStupaca](const MjesecIP& m) {
            const std::vector<Currency> v =
                devetStupaca ? std::vector<Currency>{m.Y, m.X, m.U, m.R, m.Q, m.P, m.N}
                             : std::vector<Currency>{m.Y, m.X, m.V, m.U, m.R, m.Q, m.P, m.O, m.N};
            QString r;
            for (const Currency& c : v)
                r += QStringLiteral("<td class=\"okvirRB\" align=\"right\">%1</td>").arg(IznosIspisa(c));
            return r;
        };
        // All twelve months are printed, including empty ones, unlike in Xml.
        for (const MjesecIP& m : d.mjeseci)
            h += QStringLiteral(
                     "<tr><td class=\"okvirLRB\" align=\"center\">%1./%2.</td><td class=\"okvirRB\" "
                     "align=\"center\">%3&nbsp;</td>")
                     .arg(m.mjesec)
                     .arg(godina)
                     .arg(HtmlIP(m.sifraOpcine.trimmed())) +
                 iznosi(m) + QStringLiteral("</tr>\r\n");
        h += QStringLiteral("<tr><td class=\"okvirLRB\" colspan=\"2\"><b>UKUPNO</b></td>") +
             iznosi(d.ukupno) + QStringLiteral("</tr>\r\n</table>\r\n");
        // Negative yearly totals are reported for the nine-column form only. The form itself is
        // not changed; the employee's name and the amounts concerned are appended to *upozorenja.
        if (devetStupaca) {
            QString t;
            const std::pair<const char*, Currency> minus[] = {{"   - Dohodak (", d.ukupno.U},
                                                              {"   - Osobni odbitak (", d.ukupno.R},
                                                              {"   - Porezna osnovica (", d.ukupno.Q},
                                                              {"   - Uplaćeni porez i prirez (", d.ukupno.P}};
            // Compared after rounding to two decimals, so a remainder such as -0.004, which would
            // print as zero, raises no warning.
            for (const auto& [naziv, c] : minus)
                if (shell::ZaokruziNa(2, c) < Currency())
                    t += QString::fromUtf8(naziv) + IznosIspisa(c) + QStringLiteral(")\r\n");
            if (!t.isEmpty())
                *upozorenja += ime + QStringLiteral("\r\n") + t + QStringLiteral("\r\n");
        }
        h +=
            QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"5%\">&nbsp;</td><td "
                "class=\"okvirB\" width=\"20%\" align=\"center\">%1</td><td width=\"50%\">&nbsp;</td><td "
                "class=\"okvirB\" width=\"20%\">&nbsp;</td><td width=\"5%\">&nbsp;</td></tr>\r\n<tr><td></td>"
                "<td align=\"center\">(datum sastavljanja)</td><td align=\"center\">M.P.</td><td "
                "align=\"center\">(potpis ovlaštene osobe)</td><td></td></tr>\r\n</table>\r\n<p "
                "class=\"fontNajmanji\"><sup>(1)</sup> <b>1</b> - za poslodavce kod kojih je obrazac PK<br>"
                "<b>2</b> - za druge poslodavce (ne popunjavaju stupac 6)<br><b>3</b> - za poslodavce koji "
                "isplaćuju plaće i mirovine za prethodna porezna razdoblja/godine (članak 45. stavak 3. "
                "Zakona i članak 61. stavak 10. Pravilnika)</p>\r\n")
                .arg(datum.isEmpty() ? QStringLiteral("&nbsp;") : HtmlIP(datum));
    }
    h += QStringLiteral("</body>\r\n</html>\r\n");
    return h;
}

namespace {

// Returns ready HTML entities, so it must be inserted as it is; escaping would print the entity
// text instead of an indent.
QString UvlakaIP() {
    QString t;
    for (int i = 0; i < 20; ++i)
        t += QStringLiteral("&nbsp;");
    return t;
}

// Starts a new page and leaves its table open; PotpisIP writes the signature rows and closes it.
// The two have to be used as a pair.
const QString kPopratniIP =
    QStringLiteral("<p style=\"page-break-before: always\"></p>\r\n<table width=\"100%\" cellspacing=\"0\" "
                   "style=\"font-family: Verdana; font-size: 3.5mm\">\r\n");

QString PotpisIP() {
    return QStringLiteral(
        "<tr><td colspan=\"2\">&nbsp;</td></tr>\r\n<tr><td colspan=\"2\" align=\"right\">POTPIS I "
        "PEČAT ODGOVORNE OSOBE<br><br>______________________________</td></tr>\r\n</table>\r\n");
}

} // namespace

// General cover list of titled blocks with label and value rows, printed primjeraka times; zero
// copies give an empty string. The result is a fragment without html and body tags, so it has to
// be placed inside a document.
QString PopratniListMedija(const QString& naslov, const std::vector<BlokPopratnogLista>& blokovi,
                           int primjeraka, const QString& pismo) {
    const QString u = UvlakaIP();
    QString h;
    for (int i = 0; i < primjeraka; ++i) {
        // A given pismo replaces the whole default style of the table, font family and size
        // included, and is inserted as CSS without escaping.
        h += (pismo.isEmpty() ? kPopratniIP
                              : QStringLiteral("<p style=\"page-break-before: always\"></p>\r\n<table "
                                               "width=\"100%\" cellspacing=\"0\" style=\"%1\">\r\n")
                                    .arg(pismo)) +
             QStringLiteral("<tr><td class=\"okvirTB fontVeliki\" colspan=\"2\" "
                            "align=\"center\"><b>%1</b></td></tr>\r\n<tr><td colspan=\"2\" "
                            "align=\"right\">POPRATNI LIST&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td></tr>\r\n")
                 .arg(HtmlIP(naslov));
        for (const BlokPopratnogLista& b : blokovi) {
            h += QStringLiteral("<tr><td colspan=\"2\"><br><b>%1</b></td></tr>\r\n")
                     .arg(QString::fromUtf8(b.naslov));
            // The indent goes in raw while label and value are escaped, all in one arg call so
            // that a value cannot be mistaken for a placeholder.
            for (const auto& [naziv, v] : b.redovi)
                h += QStringLiteral("<tr><td width=\"40%\">%1%2</td><td>%3</td></tr>\r\n")
                         .arg(u, HtmlIP(QString::fromUtf8(naziv)), HtmlIP(v));
        }
        h += PotpisIP();
    }
    return h;
}

// Cover list for the e-filing document. Names, phone and e-mail are prepared the same way as in
// Xml, so paper and file agree. The number of files is fixed at one because Xml puts all employees
// into a single document; obrazaca is the number of forms in it.
QString ObrazacIP::PopratniListMedij(const PoslodavacIP& p, int godina, int obrazaca, const QString& datum,
                                     int primjeraka) {
    return PopratniListMedija(QStringLiteral("OBRAZAC IP ZA %1. GODINU").arg(godina),
                              {{"POSLODAVAC",
                                {{"- OIB:", p.PorezniBroj.trimmed()},
                                 {"- Naziv / Ime:", p.Naziv},
                                 {"- Adresa:", p.Adresa + " " + p.Mjesto},
                                 {"- Nadležna ispostava PU:", p.PoreznaUprava}}},
                               {"ODGOVORNA OSOBA",
                                {{"- Prezime:", shell::VelikaSlova(p.Prezime.trimmed())},
                                 {"- Ime:", shell::VelikaSlova(p.Ime.trimmed())},
                                 {"- Telefon 1:", TelefonIP(p.Telefon)},
                                 {"- Telefon 2:", QString()},
                                 {"- E-mail:", p.Email.trimmed()}}},
                               {"MEDIJ ZA DOSTAVU",
                                {{"- Broj datoteka:", QStringLiteral("1")},
                                 {"- Broj IP obrazaca:", QString::number(obrazaca)},
                                 {"- Datum dostave:", datum}}}},
                              primjeraka);
}

// Cover list for forms handed in on paper, which names each employee in the order given. Like the
// other cover list it returns a fragment, one page break and one table per copy.
QString ObrazacIP::PopratniListPapir(const PoslodavacIP& p, int godina, const std::vector<DjelatnikIP>& d,
                                     const QString& danas, int primjeraka) {
    QString h;
    for (int i = 0; i < primjeraka; ++i) {
        h += kPopratniIP +
             QStringLiteral(
                 "<tr><td colspan=\"2\">Naziv poslodavca:&nbsp;&nbsp;%1<br>Adresa poslodavca: %2<br>OIB "
                 "poslodavca:&nbsp;&nbsp;&nbsp;&nbsp;%3<br>Nadležna ispostava PU: %4</td></tr>\r\n<tr><td "
                 "colspan=\"2\"><br><b>Popis djelatnika za koje se predaju IP obrasci za %5. "
                 "godinu</b></td></tr>\r\n<tr><td colspan=\"2\"><table width=\"100%\" cellspacing=\"0\">"
                 "<tr><td class=\"okvirB\">R.br.</td><td class=\"okvirB\">PREZIME I IME</td><td "
                 "class=\"okvirB\">OIB</td></tr>\r\n")
                 .arg(HtmlIP(p.Naziv), HtmlIP(p.Adresa + " " + p.Mjesto), HtmlIP(p.PorezniBroj.trimmed()),
                      HtmlIP(p.PoreznaUprava))
                 .arg(godina);
        // Declared inside the copy loop, so the numbering starts again at 1 in each copy.
        int n = 0;
        for (const DjelatnikIP& e : d)
            h += QStringLiteral("<tr><td>%1.</td><td>%2</td><td>%3</td></tr>\r\n")
                     .arg(++n)
                     .arg(HtmlIP(e.Prezime + ", " + e.Ime), HtmlIP(e.OIB));
        // Closes the inner table of employees first; PotpisIP then closes the outer one.
        h += QStringLiteral("</table></td></tr>\r\n<tr><td colspan=\"2\"><br>%1</td></tr>\r\n")
                 .arg(HtmlIP(p.PoreznaUprava + ", " + danas)) +
             PotpisIP();
    }
    return h;
}

// Writes one document for all employees. The first argument of each call is the indent in spaces,
// and each Otvori needs its Zatvori with the same indent and name, or the nesting breaks. It
// checks nothing itself, so the messages of ProvjeriPoslodavcaIP and Djelatnici should be looked
// at first.
tax::XmlRedovi ObrazacIP::Xml(const PoslodavacIP& p, int godina, bool storno,
                              const std::vector<DjelatnikIP>& d) {
    tax::XmlRedovi x;
    // The root is written as a raw line with its attributes, and the Zatvori with indent 0 at the
    // end closes it. The storno flag applies to the whole document, not to single employees.
    x.Redak(QStringLiteral("<Ip storno=\"%1\" xmlns=\"%2\" >")
                .arg(storno ? QStringLiteral("true") : QStringLiteral("false"), ImenskiProstorIP()));
    x.Element(2, QStringLiteral("IsplataUGodini"), QString::number(godina));
    x.Otvori(2, QStringLiteral("Poslodavac"), {{QStringLiteral("oib"), p.PorezniBroj.trimmed()}});
    x.Otvori(4, QStringLiteral("KontaktOsoba"));
    x.Element(6, QStringLiteral("Ime"), shell::VelikaSlova(p.Ime.trimmed()));
    x.Element(6, QStringLiteral("Prezime"), shell::VelikaSlova(p.Prezime.trimmed()));
    x.Otvori(6, QStringLiteral("Telefoni"));
    x.Element(8, QStringLiteral("Telefon"), TelefonIP(p.Telefon));
    x.Zatvori(6, QStringLiteral("Telefoni"));
    x.Element(6, QStringLiteral("Email"), p.Email.trimmed());
    x.Zatvori(4, QStringLiteral("KontaktOsoba"));
    x.Zatvori(2, QStringLiteral("Poslodavac"));
    x.Otvori(2, QStringLiteral("IpObrasci"));
    // Writes all nine amounts, zeros included, for a month as well as for the total; the
    // nine-column choice of Html has no effect here.
    const auto iznosi = [&x](int u, const MjesecIP& m) {
        const std::pair<const char*, Currency> v[] = {
            {"IsplPlMir", m.Y}, {"UplDopr", m.X},    {"UplPremOsig", m.V}, {"Dohodak", m.U}, {"OsobOdb", m.R},
            {"PorOsn", m.Q},    {"UplPorPrir", m.P}, {"PosPorez", m.O},    {"NetoIspl", m.N}};
        for (const auto& [n, c] : v)
            x.Element(u, QString::fromLatin1(n), IznosXml(c));
    };
    for (const DjelatnikIP& e : d) {
        x.Otvori(4, QStringLiteral("IpObrazac"),
                 {{QStringLiteral("identifikator"), e.identifikator},
                  {QStringLiteral("isplataZaGodinu"), QString::number(godina)}});
        x.Otvori(6, QStringLiteral("Obveznik"));
        x.Otvori(8, QStringLiteral("Radnik"), {{QStringLiteral("oib"), e.OIB}});
        x.Element(10, QStringLiteral("VrPrimanja"), QStringLiteral("PL"));
        x.Zatvori(8, QStringLiteral("Radnik"));
        x.Zatvori(6, QStringLiteral("Obveznik"));
        x.Otvori(6, QStringLiteral("Mjeseci"));
        for (const MjesecIP& m : e.mjeseci) {
            // Skips months where neither pay nor net is positive. Net is tested too because a
            // yearly tax refund can come without pay: with pay 0 and tax -100 the net is 100, and
            // the month must be written.
            if (!(m.Y > Currency()) && !(m.N > Currency()))
                continue;
            x.Otvori(8, QStringLiteral("Mjesec"),
                     {{QStringLiteral("mjIspl"), QString::number(m.mjesec)},
                      {QStringLiteral("sifGrOp"), m.sifraOpcine.trimmed()}});
            iznosi(10, m);
            x.Zatvori(8, QStringLiteral("Mjesec"));
        }
        x.Zatvori(6, QStringLiteral("Mjeseci"));
        x.Otvori(6, QStringLiteral("Ukupno"));
        iznosi(8, e.ukupno);
        x.Zatvori(6, QStringLiteral("Ukupno"));
        x.Zatvori(4, QStringLiteral("IpObrazac"));
    }
    x.Zatvori(2, QStringLiteral("IpObrasci"));
    x.Zatvori(0, QStringLiteral("Ip"));
    return x;
}

} // namespace payroll::obrasci
