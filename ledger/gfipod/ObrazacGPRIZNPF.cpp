/*
 * Fills, checks and prints the 40-position statement of receipts and expenses of a non-profit
 * entity. PopuniIzKnjiga takes the amounts from one ledger query over two years and from payroll,
 * cuts them to whole numbers in ProvjeriUpisaneIznose and then has DajZbrojeve add them up. The
 * general data travel beside them as a map of texts: OpciPodaciNeprofitne builds it,
 * ProvjeriOpcePodatke tests it and pads the codes, and UpisiHtml prints it together with the
 * amounts. The position number ties the parts together, as the index into the table of texts and
 * into both amount columns.
 */
#include "ledger/gfipod/ObrazacGPRIZNPF.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/gfipod/Punjenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QRegularExpression>

#include <cmath>

namespace ledger::gfipod::npf {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The entry at n - 1 belongs to position n, so the order is part of the data: an inserted row
// shifts the texts away from the numbers fixed in JeZbroj, IzKnjiga, DajZbrojeve and UpisiHtml.
// The printed row numbers are no key, since they repeat between the sections; "1." stands at
// positions 1, 16 and 31.
const char* const kPozicije[kBrojPozicija][2] = {
    {"1.", "Primici od prodaje roba i pružanja usluga"},
    {"2.", "Primici od članarina i članskih doprinosa"},
    {"3.", "Primici iz javnih izvora na temelju posebnih zakona"},
    {"4.", "Primici od donacija (od 4.1. do 4.6.)"},
    {"4.1.", "iz državnog proračuna"},
    {"4.2.", "iz proračuna jedinice lokalne i područne (regionalne) samouprave"},
    {"4.3.", "od inozemnih vlada i međunarodnih organizacija"},
    {"4.4.", "od trgovačkih društava i ostalih pravnih osoba"},
    {"4.5.", "od građana i kućanstava"},
    {"4.6.", "iz ostalih izvora"},
    {"5.", "Primici od kamata i ostale financijske imovine"},
    {"6.", "Primici od zakupa, iznajmljivanja i ostale nefinancijske imovine"},
    {"7.", "Primici od prodaje dugotrajne imovine"},
    {"8.", "Ostali primici (od naknade štete, refundacija i sl.)"},
    {"", "PRIMICI UKUPNO"},
    {"1.", "Izdaci za radnike (1.1. + 1.2.)"},
    {"1.1.", "plaće (bruto)"},
    {"1.2.", "doprinosi na plaću"},
    {"2.", "Izdaci za naknade troškova radnicima (službena putovanja, prijevoz, stručno usavršavanje)"},
    {"3.", "Izdaci za naknade volonterima"},
    {"4.", "Izdaci za naknade ostalim osobama izvan radnog odnosa (službeni put i ostalo)"},
    {"5.", "Izdaci za usluge (pošta, telefon, najamnina, komunalne, računalne, intelektualne usluge i sl.)"},
    {"6.",
     "Izdaci za materijal i energiju (uredski materijal, sirovine, energija, sitni inventar i auto gume)"},
    {"7.", "Izdaci za kamate i usluge platnog prometa"},
    {"8.", "Izdaci za dane donacije"},
    {"9.", "Izdaci za nabavu dugotrajne imovine"},
    {"10.", "Ostali izdaci (reprezentacija, članarina, kotizacija, premije osiguranja i sl.)"},
    {"", "IZDACI UKUPNO"},
    {"III.", "VIŠAK/MANJAK PRIMITAKA TEKUĆE POSLOVNE GODINE"},
    {"IV.", "VIŠAK/MANJAK PRIMITAKA - PRENESEN IZ PRETHODNE POSLOVNE GODINE"},
    {"1.", "Stanje novčanih sredstava na računu"},
    {"2.", "Stanje novčanih sredstava u blagajni"},
    {"3.", "Stanje oročenih sredstava"},
    {"4.", "Obveze po neplaćenim računima"},
    {"5.", "Potraživanje za nenaplaćene račune"},
    {"6.", "Primitak ostvaren iz sredstava Europske unije"},
    {"7.", "Prosječan broj zaposlenih"},
    {"8.", "Broj volontera"},
    {"9.", "Broj sati volontiranja"},
    {"", "KONTROLNI ZBROJ"},
};

// A value written as the form writes it: its text, cut to a whole number of 12 places; zero a
// single blank.
QString upis(double v) {
    return v == 0 ? QStringLiteral(" ") : OblikujBroj(OpciFormat(v), 12, QLatin1Char(' '));
}

// The literals hold letters such as č and ž, two bytes each in UTF-8; a Latin-1 conversion would
// make two wrong characters of each.
QString t(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

QString RedniBroj(int n) {
    return n >= 1 && n <= kBrojPozicija ? t(kPozicije[n - 1][0]) : QString();
}

QString OpisPozicije(int n) {
    return n >= 1 && n <= kBrojPozicija ? t(kPozicije[n - 1][1]) : QString();
}

// Has to name the same positions that DajZbrojeve writes. Position 29 is a difference, 15 less 28,
// but counts as a sum here.
bool JeZbroj(int n) {
    return n == 4 || n == 15 || n == 16 || n == 28 || n == 29;
}

// The bound 36 leaves out the staff figures, which PopuniIzKnjiga takes from payroll. Position 30,
// the result carried over, is read like an ordinary position and is not derived from the previous
// year's column.
bool IzKnjiga(int n) {
    return n >= 1 && n <= 36 && !JeZbroj(n);
}

// The fraction is cut off, not rounded, and the text is not tested for being a number: "1.234,56"
// at width 8 becomes "1234" behind four blanks. A minus sign takes one place of the width. Text
// already of the full width, without comma or dot, comes back unchanged, so a repeated call does
// no harm.
QString OblikujBroj(const QString& tekst, int sirina, QChar znak) {
    QString s = tekst;
    const int zarez = int(s.indexOf(QLatin1Char(',')));
    if (zarez >= 0)
        s = s.left(zarez);
    s.remove(QLatin1Char('.'));
    // A number that does not fit is replaced as a whole, because a shortened one would read as a
    // different amount. This also keeps the count of fill characters below from going negative.
    if (s.length() > sirina)
        return QString(sirina, znak);
    return QString(sirina - s.length(), znak) + s;
}

// Has to run before DajZbrojeve, so that the sums agree with the amounts shown: two receipts of
// 10,60 become 10 and 10 and add up to 20, where the uncut ones would give 21,20. Position 4 is
// normalised although it is a sum; DajZbrojeve overwrites it afterwards.
void ProvjeriUpisaneIznose(IznosiNpf& iznosi, bool stupac4) {
    const auto oblikuj = [](const QString& s) {
        // The padding is trimmed off again here. An amount of more than 12 places comes back from
        // OblikujBroj as blanks and so ends up empty, like a zero.
        const QString r = OblikujBroj(s, 12, QLatin1Char(' ')).trimmed();
        return Vrijednost(r) == 0 ? QString() : r;
    };
    for (int n = 1; n <= kBrojPozicija; ++n) {
        if (n == 15 || n == 16 || n == 28 || n == 29 || n == 40)
            continue;
        // With stupac4 off the previous year's texts are dropped, not hidden, and have to be
        // filled again when the column is wanted.
        iznosi.pre[size_t(n)] = stupac4 ? oblikuj(iznosi.pre[size_t(n)]) : QString();
        iznosi.tek[size_t(n)] = oblikuj(iznosi.tek[size_t(n)]);
    }
}

// The order of the steps matters, because v reads the stored text at each call: 4 has to be
// written before 15, and both 15 and 28 before 29. It can be repeated after an edit, since old
// sums are overwritten before they are read.
void DajZbrojeve(IznosiNpf& iznosi) {
    for (auto* s : {&iznosi.pre, &iznosi.tek}) {
        auto& c = *s;
        const auto v = [&](int n) { return Vrijednost(c[size_t(n)]); };
        const auto pisi = [&](int n, double x) { c[size_t(n)] = x == 0 ? QString() : OpciFormat(x); };
        double z = 0;
        for (int n = 5; n <= 10; ++n)
            z += v(n);
        pisi(4, z);
        // Position 4 already contains 5 to 10; adding those here would count the donations twice.
        z = v(1) + v(2) + v(3) + v(4);
        for (int n = 11; n <= 14; ++n)
            z += v(n);
        pisi(15, z);
        pisi(16, v(17) + v(18));
        z = 0;
        // Starts at 17 because 16 is itself 17 plus 18. With wages of 100, contributions of 20 and
        // services of 30, 16 becomes 120 and 28 becomes 150, not 270.
        for (int n = 17; n <= 27; ++n)
            z += v(n);
        pisi(28, z);
        pisi(29, v(15) - v(28));
    }
}

// The three figures are separate subqueries, so one row comes back even for a period without
// payroll, with zeros from coalesce. The fund is summed over the runs alone; joined to the items,
// it would be counted once per item. DatumIsplate decides the period, so hours worked in December
// and paid in January fall into the next year.
OsobljeIzPlaca ProcitajOsoblje(ado::TADOConnection& conn, const QString& ro, const QDate& od,
                               const QDate& doDatuma) {
    ado::TADOQuery q(nullptr, QStringLiteral("qOsoblje"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT (SELECT coalesce(sum(s.BrojSati), 0)::float8 FROM PlacaStavke s "
        "JOIN PlacaZaglavlja z ON z.ID = s.ZaglavljeID JOIN PlacaObracunParametri p ON p.ID = z.ObracunID "
        "JOIN PlacaVrsteZarada vz ON vz.ID = s.VrstaZaradeID WHERE p.RadnaOrganizacijaID = :RO "
        "AND p.DatumIsplate >= :Od AND p.DatumIsplate < :Do "
        "AND (coalesce(vz.RedovanRad, 0) = 1 OR coalesce(vz.GodisnjiOdmor, 0) = 1)) AS sati, "
        "(SELECT coalesce(sum(s.BrojSati), 0)::float8 FROM PlacaStavke s "
        "JOIN PlacaZaglavlja z ON z.ID = s.ZaglavljeID JOIN PlacaObracunParametri p ON p.ID = z.ObracunID "
        "JOIN PlacaVrsteZarada vz ON vz.ID = s.VrstaZaradeID WHERE p.RadnaOrganizacijaID = :RO "
        "AND p.DatumIsplate >= :Od AND p.DatumIsplate < :Do AND coalesce(vz.Volonter, 0) = 1) AS volonteri, "
        "(SELECT coalesce(sum(MjesecnaSatnica), 0)::float8 FROM PlacaObracunParametri WHERE "
        "RadnaOrganizacijaID = :RO AND DatumIsplate >= :Od AND DatumIsplate < :Do) AS fond"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    // The query compares with < :Do, so the following day is passed; a payment on the last day
    // counts whatever its time of day.
    q.Parameters.ParamByName("Do").SetValue(doDatuma.addDays(1));
    q.Open();
    // The order has to follow the members of OsobljeIzPlaca; all three are doubles, so a swap
    // would compile unnoticed.
    return {q.FieldByName("sati").AsFloat(), q.FieldByName("volonteri").AsFloat(),
            q.FieldByName("fond").AsFloat()};
}

// Replaces everything in iznosi, amounts typed by hand included. Both years are read even when
// stupac4 is off; ProvjeriUpisaneIznose then empties the previous one.
void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& ro, int godina, bool stupac4,
                    IznosiNpf& iznosi) {
    iznosi = IznosiNpf{};
    // Every mapped account's items of the two years, summed per position code and year by the
    // statement's own method of the account.
    ado::TADOQuery q(nullptr, QStringLiteral("qGPRIZNPF"));
    q.SetConnection(&conn);
    // DoprinosPoNacinu supplies a piece of SQL, so it is spliced into the text and not bound as a
    // parameter. Items on accounts without a position code are left out.
    q.SQL.SetText(
        "SELECT k.AopOznakaObrazacPRIZNPF::text AS oznaka, extract(year FROM z.Datum)::int AS godina, "
        "sum(" +
        DoprinosPoNacinu(QStringLiteral("k"), QStringLiteral("ObrazacPRIZNPF"),
                         QStringLiteral("coalesce(s.Dugovni, 0)"),
                         QStringLiteral("coalesce(s.Potrazni, 0)")) +
        ")::float8 AS iznos FROM NeprofitnoStavke s JOIN NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE z.RadnaOrganizacijaID = :RO "
        "AND z.Datum >= :Od AND z.Datum < :Do AND coalesce(k.AopOznakaObrazacPRIZNPF, '') <> '' "
        "GROUP BY 1, 2");
    q.Parameters.ParamByName("RO").SetValue(ro);
    // For 2017 the range runs from 1 January 2016 up to, but not including, 1 January 2018.
    q.Parameters.ParamByName("Od").SetValue(QDate(godina - 1, 1, 1));
    q.Parameters.ParamByName("Do").SetValue(QDate(godina + 1, 1, 1));
    q.Open();
    // The key is the code and the year joined by a bar, one row of the grouped query each. A
    // missing key reads as 0 and becomes a blank amount, so a code in the chart that is spelled
    // differently from what Oznaka gives is not found and raises no error.
    QHash<QString, double> iznos;
    for (q.First(); !q.Eof(); q.Next())
        iznos.insert(q.FieldByName("oznaka").AsString() + '|' + q.FieldByName("godina").AsString(),
                     q.FieldByName("iznos").AsFloat());
    for (int n = 1; n <= kBrojPozicija; ++n) {
        // Amounts mapped to a sum or staff position stay in the hash unused and cannot get in the
        // way of a computed figure.
        if (!IzKnjiga(n))
            continue;
        iznosi.pre[size_t(n)] = upis(iznos.value(Oznaka(n) + '|' + QString::number(godina - 1)));
        iznosi.tek[size_t(n)] = upis(iznos.value(Oznaka(n) + '|' + QString::number(godina)));
    }
    for (auto* s : {&iznosi.pre, &iznosi.tek}) {
        const int g = s == &iznosi.pre ? godina - 1 : godina;
        const OsobljeIzPlaca o = ProcitajOsoblje(conn, ro, QDate(g, 1, 1), QDate(g, 12, 31));
        // Without a fund there is nothing to divide by, and 37 to 39 stay empty from the reset
        // above. The quotient is cut down: 3900 hours over a fund of 2000 are 1,95 and show as 1,
        // and less than one whole person shows as blank.
        if (o.fond > 0) {
            (*s)[37] = upis(std::trunc(o.sati / o.fond));
            (*s)[38] = upis(std::trunc(o.satiVolontera / o.fond));
            (*s)[39] = upis(o.satiVolontera);
        }
    }
    ProvjeriUpisaneIznose(iznosi, stupac4);
    DajZbrojeve(iznosi);
}

// The length test refuses numbers that toInt accepts, such as 201 or 20170.
std::optional<int> GodinaRazdoblja(const QString& tekst) {
    bool ok = false;
    const int g = tekst.toInt(&ok);
    if (!ok || g <= 0 || tekst.length() != 4)
        return std::nullopt;
    return g;
}

// The outer joins keep the entity when its post office, municipality or county is not set; those
// texts are then empty. The keys are what the checks and prints look up, so a key renamed here
// prints as empty without an error. UpisiHtml also prints cbRazdoblje, edtGodina and
// edtAopRazdoblja, which are not set here and have to be added before the print.
OpciPodaci OpciPodaciNeprofitne(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q(nullptr, QStringLiteral("qOpciPodaciNpf"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT RO.PorezniBroj, RO.MaticniBroj, RO.BrojRegistraNeprofitneOrganizacije, RO.SifraDjelatnosti, "
        "RO.Naziv, RO.Adresa, RO.Adresa_KucniBroj, RO.Adresa_DodatakKucnomBroju, RO.Mjesto, RO.Email, "
        "RO.ImeKontaktOsobeKnjigovodstvo, RO.PrezimeKontaktOsobeKnjigovodstvo, "
        "RO.TelefonKontaktOsobeKnjigovodstvo, RO.Telefax, RO.ImeOdgovorneOsobe, P.Broj AS PostaBroj, "
        "P.Naziv AS PostaNaziv, left(O.SifraOpcineREGOS::text, 3) AS Opcina, Z.Sifra AS Zupanija, "
        "(SELECT R.Broj FROM Racuni R WHERE R.RadnaOrganizacijaID = RO.ID AND coalesce(R.Glavni, 0) = 1 "
        "LIMIT 1) AS Racun FROM RadneOrganizacije RO LEFT JOIN Poste P ON P.ID = RO.PostaID "
        "LEFT JOIN Opcine O ON O.ID = RO.OpcinaID LEFT JOIN Zupanije Z ON Z.ID = RO.ZupanijaID WHERE RO.ID = "
        ":RO"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Open();
    // An unknown entity still gets the full set of keys, without a field being read from an empty
    // result.
    const auto v = [&](const char* polje) {
        return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(polje)).AsString();
    };
    const auto bez = [](QString s, const QString& znakovi) {
        for (const QChar c : znakovi)
            s.remove(c);
        return s;
    };
    // The suffix follows the house number directly and the place comes after a comma: Lipova, 12,
    // a and Split give "Lipova 12a, Split".
    QString adresa = v("Adresa");
    if (!v("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + v("Adresa_KucniBroj");
    adresa += v("Adresa_DodatakKucnomBroju");
    if (!v("Mjesto").isEmpty())
        adresa += ", " + v("Mjesto");
    // edtMjesto is the name of the post office, to go with edtBrojPoste, while RO.Mjesto goes into
    // the address. The activity code keeps its last four digits, so "S94.99" becomes 9499. With
    // both names missing the contact is a single blank, which ProvjeriOpcePodatke trims and
    // reports as empty.
    return {{"edtOIB", v("PorezniBroj")},
            {"edtZiroRacun", bez(v("Racun"), QStringLiteral("-"))},
            {"edtMaticniBroj", v("MaticniBroj")},
            {"edtBrojRegistraNeprofitneOrganizacije", v("BrojRegistraNeprofitneOrganizacije")},
            {"edtSifraDjelatnosti",
             v("SifraDjelatnosti").remove(QRegularExpression(QStringLiteral("[^0-9]"))).right(4)},
            {"edtOznakaZupanije", v("Zupanija")},
            {"edtOznakaOpcine", v("Opcina")},
            {"edtNaziv", v("Naziv")},
            {"edtAdresa", adresa},
            {"edtMjesto", v("PostaNaziv")},
            {"edtBrojPoste", v("PostaBroj")},
            {"edtOsobaZaKontakt",
             v("ImeKontaktOsobeKnjigovodstvo") + ' ' + v("PrezimeKontaktOsobeKnjigovodstvo")},
            {"edtTelefonZaKontakt", bez(v("TelefonKontaktOsobeKnjigovodstvo"), QStringLiteral(" -/"))},
            {"edtTelefax", bez(v("Telefax"), QStringLiteral(" -/"))},
            {"edtZakonskiPredstavnik", v("ImeOdgovorneOsobe")},
            {"edtEmail", v("Email")}};
}

// Gathers the failures instead of stopping at the first; an empty result means that none was
// found. The codes are written back even when they fail, and a second run gives the same result.
QString ProvjeriOpcePodatke(OpciPodaci& p, bool ziroRacun) {
    QString poruka;
    const auto dodaj = [&](const char* s) { poruka += t(s) + QStringLiteral("\r\n"); };
    if (ziroRacun && p.value(QStringLiteral("edtZiroRacun")).trimmed().length() < 17)
        dodaj("- Neispravan Žiro-račun");
    // Seven digits get a leading zero: 1234567 becomes 01234567. With fewer, the leading blank
    // stays and is reported. More than eight come back from OblikujBroj as eight blanks, which are
    // reported too and replace the entered text.
    QString mb = OblikujBroj(p.value(QStringLiteral("edtMaticniBroj")), 8, QLatin1Char(' '));
    if (mb.trimmed().length() == 7)
        mb = QLatin1Char('0') + mb.trimmed();
    p[QStringLiteral("edtMaticniBroj")] = mb;
    if (mb.startsWith(QLatin1Char(' ')))
        dodaj("- Neispravan Matični broj");
    // The number is the width of the code. Unlike the registration number, a short code gets no
    // zero: county "1" becomes " 1" and is reported, while "01" passes.
    const std::tuple<const char*, int, const char*> kodovi[] = {
        {"edtSifraDjelatnosti", 4, "- Neispravna Šifra djelatnosti"},
        {"edtOznakaZupanije", 2, "- Neispravna Oznaka županije"},
        {"edtOznakaOpcine", 3, "- Neispravna Oznaka općine"}};
    for (const auto& [k, sirina, s] : kodovi) {
        const QString kod = OblikujBroj(p.value(QString::fromLatin1(k)), sirina, QLatin1Char(' '));
        p[QString::fromLatin1(k)] = kod;
        if (kod.startsWith(QLatin1Char(' ')))
            dodaj(s);
    }
    const std::pair<const char*, const char*> prazna[] = {
        {"edtNaziv", "- Neupisan Naziv poduzetnika"},
        {"edtMjesto", "- Neupisano Mjesto"},
        {"edtBrojPoste", "- Neupisan Broj pošte"},
        {"edtAdresa", "- Neupisana Adresa poduzetnika"},
        {"edtZakonskiPredstavnik", "- Neupisan Zakonski predstavnik"},
        {"edtOsobaZaKontakt", "- Neupisana Osoba za kontakt"},
        {"edtTelefonZaKontakt", "- Neupisan Telefon za kontakt"},
        {"edtTelefax", "- Neupisan Telefax za kontakt"},
        {"edtEmail", "- Neupisan E-mail za kontakt"}};
    for (const auto& [k, s] : prazna)
        if (p.value(QString::fromLatin1(k)).trimmed().isEmpty())
            dodaj(s);
    return poruka;
}

// Writes a complete table of its own, so the caller has to close the previous one first. The date
// is left as an empty box.
void UpisiPotpisIKontakt(const OpciPodaci& p) {
    const auto v = [&](const char* k) { return HtmlTekst(p.value(QString::fromLatin1(k))); };
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\">"));
    RepWrite("<tr><td>Osoba za kontakt:</td><td class=\"okvirLTRB\">&nbsp;" + v("edtOsobaZaKontakt") +
             "</td><td width=\"10%\"></td><td align=\"center\">Potpis zakonskog zastupnika</td></tr>");
    RepWrite("<tr><td>Telefon za kontakt:</td><td class=\"okvirLTRB\">&nbsp;" + v("edtTelefonZaKontakt") +
             "</td><td></td><td>Zakonski zastupnik: " + v("edtZakonskiPredstavnik") + "</td></tr>");
    RepWrite("<tr><td>Telefax:</td><td class=\"okvirLTRB\">&nbsp;" + v("edtTelefax") +
             "</td><td></td><td>Datum: <span "
             "class=\"okvirLTRB\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span></td></tr>");
    RepWrite(t("<tr><td>Adresa e-pošte:</td><td class=\"okvirLTRB\">&nbsp;") + v("edtEmail") +
             "</td><td></td><td align=\"center\">M.P.</td></tr></table>");
}

// Prints the texts as they stand and computes nothing, so the sums and the padding of the codes
// have to be done before.
void UpisiHtml(const OpciPodaci& p, const IznosiNpf& iznosi) {
    const auto v = [&](const char* k) { return HtmlTekst(p.value(QString::fromLatin1(k))); };
    const auto polje = [&](const char* natpis, const char* k, const char* sirina = "") {
        return "<td align=\"right\" nowrap>" + HtmlTekst(t(natpis)) + "</td><td class=\"okvirLTRB\"" +
               (*sirina ? QString(" width=\"%1\"").arg(QString::fromLatin1(sirina)) : QString()) + ">&nbsp;" +
               v(k) + "</td>";
    };
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    RepWrite(QStringLiteral("<html><head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite("<title>NEPROFITNO KNJIGOVODSTVO - OBRAZAC G-PR-IZ-NPF " + kVerzijaGPRIZNPF + "</title>");
    RepWrite(QStringLiteral("<style type=\"text/css\">td { padding: 1mm }</style>"));
    RepWrite(QStringLiteral("</head><body>"));
    RepWrite(
        t("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"70%\" "
          "class=\"fontVeliki\" align=\"center\"><b>GODIŠNJI FINANCIJSKI IZVJEŠTAJ O PRIMICIMA I "
          "IZDACIMA</b></td><td width=\"30%\" class=\"okvirLTRB fontVeliki\" align=\"center\"><b>Obrazac "
          "G-PR-IZ-NPF</b></td></tr>"));
    RepWrite("<tr><td colspan=\"2\" class=\"fontSrednji\" align=\"center\">za razdoblje " + v("cbRazdoblje") +
             v("edtGodina") + ".</td></tr></table>");
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\">"));
    RepWrite("<tr>" + polje("Naziv obveznika:", "edtNaziv") + "</tr>");
    RepWrite("<tr>" + polje("Poštanski broj:", "edtBrojPoste") + polje("Mjesto:", "edtMjesto") + "</tr>");
    RepWrite("<tr>" + polje("Adresa sjedišta:", "edtAdresa") + "</tr>");
    RepWrite("<tr>" + polje("RNO broj:", "edtBrojRegistraNeprofitneOrganizacije") +
             polje("Matični broj:", "edtMaticniBroj") + polje("OIB:", "edtOIB") + "</tr>");
    RepWrite("<tr>" + polje("Žiro-račun:", "edtZiroRacun") + polje("Oznaka razdoblja:", "edtAopRazdoblja") +
             "</tr>");
    RepWrite("<tr>" + polje("Šifra djelatnosti:", "edtSifraDjelatnosti") +
             polje("Šifra općine:", "edtOznakaOpcine") + polje("Šifra županije:", "edtOznakaZupanije") +
             "</tr></table>");
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" class=\"fontSrednji\">"));
    RepWrite(t("<tr><td colspan=\"5\" align=\"right\" class=\"fontNajmanji\">(u valuti obračuna, iznos "
               "bez decimala)</td></tr>"));
    RepWrite(
        t("<tr class=\"bojaSiva\"><td width=\"10%\" class=\"okvirLTRB\" align=\"center\">RED. BR.</td><td "
          "width=\"60%\" class=\"okvirTRB\" align=\"center\">O P I S</td><td width=\"5%\" class=\"okvirTRB\" "
          "align=\"center\">AOP</td><td width=\"10%\" class=\"okvirTRB\" align=\"center\">Ostvareno u "
          "prethodnoj<br>poslovnoj godini</td><td width=\"10%\" class=\"okvirTRB\" "
          "align=\"center\">Ostvareno u tekućoj<br>poslovnoj godini</td></tr>"));
    QString brojevi = QStringLiteral("<tr>");
    for (int k = 1; k <= 5; ++k)
        brojevi += "<td class=\"" + QString(k == 1 ? "okvirLRB" : "okvirRB") +
                   " fontNajmanji\" align=\"center\">" + QString::number(k) + "</td>";
    RepWrite(brojevi + "</tr>");
    // The positions run through one table, and a heading row goes out before the first position of
    // a part: 1 for receipts, 16 for expenses and 31 for the additional data, which gets its own
    // column titles.
    for (int n = 1; n <= kBrojPozicija; ++n) {
        if (n == 1 || n == 16)
            RepWrite("<tr class=\"bojaSiva\"><td class=\"okvirLRB\" align=\"center\"><b>" +
                     QString(n == 1 ? "I." : "II.") + "</b></td><td colspan=\"4\" class=\"okvirRB\"><b>" +
                     QString(n == 1 ? "P R I M I C I" : "I Z D A C I") + "</b></td></tr>");
        if (n == 31)
            RepWrite(t("<tr class=\"bojaSiva\"><td class=\"okvirLRB\" align=\"center\">RED. BR.</td><td "
                       "class=\"okvirRB\" align=\"center\">DODATNI PODACI</td><td class=\"okvirRB\" "
                       "align=\"center\">AOP</td><td class=\"okvirRB\" align=\"center\">Stanje na kraju "
                       "prethodne godine</td><td class=\"okvirRB\" align=\"center\">Stanje na kraju "
                       "izvještajnog razdoblja</td></tr>"));
        const char* redPoravnanje = (n >= 5 && n <= 10) || n == 17 || n == 18 ? "right"
                                    : n == 29 || n == 30                      ? "center"
                                                                              : "left";
        // Does not follow JeZbroj: 4 and 16 are sums with a description on the left, and 30 is
        // centred though it is read from the ledger.
        const char* opisPoravnanje = n == 15 || n == 28 || n == 29 || n == 30 ? "center" : "left";
        RepWrite("<tr><td class=\"okvirLRB\" align=\"" + QString::fromLatin1(redPoravnanje) + "\">" +
                 HtmlTekst(RedniBroj(n)) + "</td><td class=\"okvirRB\" align=\"" +
                 QString::fromLatin1(opisPoravnanje) + "\">" + HtmlTekst(OpisPozicije(n)) +
                 "</td><td class=\"okvirRB\" align=\"center\">" + Oznaka(n) +
                 "</td><td class=\"okvirRB\" align=\"right\">" + HtmlTekst(iznosi.pre[size_t(n)]) +
                 "&nbsp;</td><td class=\"okvirRB\" align=\"right\">" + HtmlTekst(iznosi.tek[size_t(n)]) +
                 "&nbsp;</td></tr>");
    }
    RepWrite(QStringLiteral("</table><div>&nbsp;</div>"));
    UpisiPotpisIKontakt(p);
    RepWrite(QStringLiteral("</body></html>"));
}

} // namespace ledger::gfipod::npf
