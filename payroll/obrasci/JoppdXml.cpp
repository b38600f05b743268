/*
 * Writes finished page data as the lines of one XML document. XmlObrascaJOPPD goes through it once
 * from top to bottom: metadata, page A with its header and sums, then page B, and the order of the
 * calls is the order of the elements. No sum or count is formed here, so the header counts, the
 * sums and the lines must already agree when they are passed in. Amounts go through IznosXml,
 * hours through Sati and dates through Datum, which keeps the text independent of the user's
 * locale.
 */
#include "payroll/obrasci/JoppdXml.h"

#include <QUuid>

namespace payroll::obrasci {

QString ImenskiProstorJOPPD() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacJOPPD/v1-1");
}

tax::Metapodaci MetapodaciJOPPD(const QString& identifikator) {
    // NoviMetapodaci supplies a complete block, and only its identifier is replaced below, so with
    // an empty argument the block keeps the one it came with.
    tax::Metapodaci m = tax::NoviMetapodaci(
        QStringLiteral(
            "Izvješće o primicima, porezu na dohodak i prirezu te doprinosima za obvezna osiguranja"),
        QStringLiteral("Dravik d.o.o. Zagreb"), QStringLiteral("ObrazacJOPPD-v1-1"));
    // The text is parsed as a GUID and printed again, so braces and upper case are normalised.
    // Text that does not parse becomes the null GUID, not a new one.
    if (!identifikator.isEmpty())
        m.identifikator = QUuid::fromString(identifikator).toString(QUuid::WithoutBraces).toLower();
    return m;
}

// Works in integers from the raw value, which has four decimals, so no floating point enters. The
// sign is set apart because the whole part alone would lose it: -0.05 has the raw value -500,
// gives -5 hundredths, then "-", 0 and 05, thus "-0.05". The padding to two digits keeps 5
// hundredths from reading as ".5".
QString IznosXml(const Currency& c) {
    const Currency r = c.roundedTo(2);
    const qint64 stotinke = r.raw() / 100;
    const qint64 a = stotinke < 0 ? -stotinke : stotinke;
    return QStringLiteral("%1%2.%3")
        .arg(stotinke < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// Hours are written whole and the fraction is dropped, not rounded: 7.5 becomes "7".
QString Sati(const Currency& c) {
    return QString::number(c.truncated());
}

// An invalid date gives an empty string.
QString Datum(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

void Adresa(tax::XmlRedovi& x, const QString& mjesto, const QString& ulica, const QString& broj) {
    x.Otvori(4, QStringLiteral("Adresa"));
    x.Element(6, QStringLiteral("Mjesto"), mjesto);
    x.Element(6, QStringLiteral("Ulica"), ulica);
    x.Element(6, QStringLiteral("Broj"), broj);
    x.Zatvori(4, QStringLiteral("Adresa"));
}

// N comes from the array itself, so the number of elements follows the array sizes in SumeStraneA:
// the twelve sums of VI3 give P1 to P12. Resizing such an array changes the file. Zero sums are
// written too, as "0.00".
template <size_t N> void Skupina(tax::XmlRedovi& x, const QString& naziv, const Currency (&p)[N]) {
    x.Otvori(4, naziv);
    for (size_t i = 0; i < N; ++i)
        x.Element(6, QStringLiteral("P%1").arg(i + 1), IznosXml(p[i]));
    x.Zatvori(4, naziv);
}

} // namespace

tax::XmlRedovi XmlObrascaJOPPD(const StranaA& a, const SumeStraneA& s, const std::vector<LinijaB>& linije,
                               const tax::Metapodaci& m) {
    tax::XmlRedovi x;
    x.Otvori(0, QStringLiteral("ObrazacJOPPD"),
             {{QStringLiteral("verzijaSheme"), QStringLiteral("1.1")},
              {QStringLiteral("xmlns"), ImenskiProstorJOPPD()}});
    tax::UpisiMetapodatke(x, m, 1);
    x.Otvori(1, QStringLiteral("StranaA"));
    x.Element(2, QStringLiteral("DatumIzvjesca"), Datum(a.DatumIzvjesca));
    x.Element(2, QStringLiteral("OznakaIzvjesca"), a.OznakaIzvjesca);
    x.Element(2, QStringLiteral("VrstaIzvjesca"), a.VrstaIzvjesca);
    x.Otvori(2, QStringLiteral("PodnositeljIzvjesca"));
    x.Element(4, QStringLiteral("Naziv"), a.PodnositeljNaziv);
    Adresa(x, a.PodnositeljMjesto, a.PodnositeljUlica, a.PodnositeljBroj);
    x.Element(4, QStringLiteral("Email"), a.PodnositeljEmail);
    x.Element(4, QStringLiteral("OIB"), a.PodnositeljOIB);
    x.Element(4, QStringLiteral("Oznaka"), a.PodnositeljOznaka);
    x.Zatvori(2, QStringLiteral("PodnositeljIzvjesca"));
    // The name alone decides whether the payer's block appears; with an empty name the other payer
    // fields are left out even when filled.
    if (!a.ObveznikNaziv.isEmpty()) {
        x.Otvori(2, QStringLiteral("ObveznikPlacanja"));
        x.Element(4, QStringLiteral("Naziv"), a.ObveznikNaziv);
        Adresa(x, a.ObveznikMjesto, a.ObveznikUlica, a.ObveznikBroj);
        x.Element(4, QStringLiteral("Email"), a.ObveznikEmail);
        x.Element(4, QStringLiteral("OIB"), a.ObveznikOIB);
        x.Zatvori(2, QStringLiteral("ObveznikPlacanja"));
    }
    // Both counts come from the header and are not taken from the lines, so whoever changes the
    // lines must set them again.
    x.Element(2, QStringLiteral("BrojOsoba"), QString::number(a.BrojOsoba));
    x.Element(2, QStringLiteral("BrojRedaka"), QString::number(a.BrojRedaka));
    x.Otvori(2, QStringLiteral("PredujamPoreza"));
    // These names do not run in sequence (P11 and P12 stand between P1 and P2), so they are paired
    // by hand instead of going through Skupina.
    const std::pair<const char*, Currency> v[] = {{"P1", s.V1}, {"P11", s.V11}, {"P12", s.V12}, {"P2", s.V2},
                                                  {"P3", s.V3}, {"P4", s.V4},   {"P5", s.V5},   {"P6", s.V6}};
    for (const auto& [naziv, iznos] : v)
        x.Element(4, QString::fromLatin1(naziv), IznosXml(iznos));
    x.Zatvori(2, QStringLiteral("PredujamPoreza"));
    x.Otvori(2, QStringLiteral("Doprinosi"));
    Skupina(x, QStringLiteral("GeneracijskaSolidarnost"), s.VI1);
    Skupina(x, QStringLiteral("KapitaliziranaStednja"), s.VI2);
    Skupina(x, QStringLiteral("ZdravstvenoOsiguranje"), s.VI3);
    Skupina(x, QStringLiteral("Zaposljavanje"), s.VI4);
    x.Zatvori(2, QStringLiteral("Doprinosi"));
    x.Element(2, QStringLiteral("IsplaceniNeoporeziviPrimici"), IznosXml(s.VII));
    x.Element(2, QStringLiteral("KamataMO2"), IznosXml(s.VIII));
    x.Element(2, QStringLiteral("UkupniNeoporeziviPrimici"), IznosXml(s.IX));
    x.Otvori(2, QStringLiteral("NaknadaZaposljavanjeInvalida"));
    // X1 is a count and is written without decimals, unlike the amount X2 beside it.
    x.Element(4, QStringLiteral("P1"), QString::number(s.X1));
    x.Element(4, QStringLiteral("P2"), IznosXml(s.X2));
    x.Zatvori(2, QStringLiteral("NaknadaZaposljavanjeInvalida"));
    x.Otvori(2, QStringLiteral("IzvjesceSastavio"));
    x.Element(4, QStringLiteral("Ime"), a.SastavioIme);
    x.Element(4, QStringLiteral("Prezime"), a.SastavioPrezime);
    x.Zatvori(2, QStringLiteral("IzvjesceSastavio"));
    x.Zatvori(1, QStringLiteral("StranaA"));
    x.Otvori(1, QStringLiteral("StranaB"));
    // For this report kind page B holds just an empty element, and any lines passed in are
    // ignored.
    if (a.VrstaIzvjesca == kNaknadaZaInvalide) {
        x.Prazan(2, QStringLiteral("Primatelji"));
    } else {
        x.Otvori(2, QStringLiteral("Primatelji"));
        for (const LinijaB& l : linije) {
            x.Otvori(3, QStringLiteral("P"));
            // Two short writers for the columns: t takes text as it stands, i formats an amount.
            // The element name is "P" and the column number, and the p0_ fields of a line are not
            // written.
            const auto t = [&x](const char* n, const QString& v) { x.Element(5, QString::fromLatin1(n), v); };
            const auto i = [&x](const char* n, const Currency& v) {
                x.Element(5, QString::fromLatin1(n), IznosXml(v));
            };
            // The stored number is written, not the position in the loop, because a supplement's
            // lines keep the last numbers of the full list: 2 lines kept out of 10 go out as 9 and
            // 10.
            t("P1", QString::number(l.p1));
            t("P2", l.p2);
            t("P3", l.p3);
            t("P4", l.p4);
            t("P5", l.p5);
            t("P61", l.p61);
            t("P62", l.p62);
            t("P71", l.p71);
            t("P72", l.p72);
            t("P8", l.p8);
            t("P9", l.p9);
            t("P10", Sati(l.p10));
            t("P100", Sati(l.p100));
            t("P101", Datum(l.p101));
            t("P102", Datum(l.p102));
            i("P11", l.p11);
            i("P12", l.p12);
            i("P121", l.p121);
            i("P122", l.p122);
            i("P123", l.p123);
            i("P124", l.p124);
            i("P125", l.p125);
            i("P126", l.p126);
            i("P127", l.p127);
            i("P128", l.p128);
            i("P129", l.p129);
            i("P131", l.p131);
            i("P132", l.p132);
            i("P133", l.p133);
            i("P134", l.p134);
            i("P135", l.p135);
            i("P141", l.p141);
            i("P142", l.p142);
            t("P151", l.p151);
            i("P152", l.p152);
            t("P161", l.p161);
            i("P162", l.p162);
            i("P17", l.p17);
            x.Zatvori(3, QStringLiteral("P"));
        }
        x.Zatvori(2, QStringLiteral("Primatelji"));
    }
    x.Zatvori(1, QStringLiteral("StranaB"));
    x.Zatvori(0, QStringLiteral("ObrazacJOPPD"));
    return x;
}

} // namespace payroll::obrasci
