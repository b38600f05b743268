/*
 * Supplies the common steps of the statutory forms: SQL literals and lookups, printed numbers, the
 * HTML head, length checks, shared XML blocks and the choice of layout by payout year. The
 * functions keep no state between calls; what they need comes in as arguments, and text or XML
 * lines are appended to an object of the caller where one is passed. AtributiUmjestoStilova works
 * on a finished page and therefore comes last in building one.
 */
#include "payroll/obrasci/ObrasciPomocne.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"
#include "tax/XmlEPorezne.h"

#include <QRegularExpression>

namespace payroll::obrasci {

// The comparison with "Plaće" is exact, so other spellings and an empty text lead to "Drugi
// dohodak".
QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul) {
    const QString naziv =
        modul == QStringLiteral("Plaće") ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak");
    return funkcije::TekstIliPrazno(
        conn, "SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(naziv) + " LIMIT 1");
}

// The date must be valid. An invalid QDate formats to an empty text, and the database rejects
// ''::date. 1 March 2011 gives '2011-03-01'::date.
QString DatumSql(const QDate& d) {
    return rtl::QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral("::date");
}

QString IznosIspisa(const Currency& c) {
    return shell::FormatirajIznos(c, 2);
}

QString CijeliIspisa(const Currency& c) {
    return shell::FormatirajCijeliBroj(Currency::fromInt(c.truncated()));
}

// The title is escaped, but padding goes into the style sheet as given. Both are substituted in
// one arg call, so a "%2" inside a title is not taken for a placeholder. Body and html stay open,
// and the caller has to close them.
QString HtmlGlava(const QString& naslov, const QString& padding) {
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
               "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n<meta "
               "http-equiv=\"Content-Type\" "
               "content=\"text/html; charset=windows-1250\">\r\n<link rel=\"stylesheet\" type=\"text/css\" "
               "href=\"print.css\">\r\n<title>%1</title>\r\n<style type=\"text/css\">td { padding: %2 "
               "}</style>\r\n"
               "</head>\r\n<body>\r\n")
        .arg(framework::izvjestaj::HtmlTekst(naslov), padding);
}

// Both bounds are allowed lengths, and blanks count because nothing is trimmed. Lines are
// appended, so several checks can collect in one text that stays empty when they pass.
void ProvjeriDuljinu(QString& provjere, const QString& tekst, int od, int doZnakova, const char* redak) {
    if (tekst.size() < od || tekst.size() > doZnakova)
        provjere += QString::fromUtf8(redak) + QStringLiteral("\r\n");
}

// Grouping is by year and month. Runs paid on 5 and 20 March 2011 yield one entry, 20 March, with
// the count 2. Runs without a payment date are left out.
std::vector<QDate> MjeseciIsplate(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                  const QString& vrstaDohotkaID, std::vector<int>* obracuna) {
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT max(DatumIsplate) AS DatumIsplate, count(*) AS UkupnoObracuna FROM PlacaObracunParametri "
        "WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(radnaOrganizacijaID) +
        " AND VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID) +
        " AND DatumIsplate IS NOT NULL GROUP BY EXTRACT(YEAR FROM DatumIsplate), EXTRACT(MONTH FROM "
        "DatumIsplate) ORDER BY 1 DESC");
    q.Open();
    std::vector<QDate> r;
    if (obracuna)
        obracuna->clear();
    // Both vectors grow in the same pass, so position i describes the same month in each.
    for (q.First(); !q.Eof(); q.Next()) {
        r.push_back(q.FieldByName("DatumIsplate").AsDate());
        if (obracuna)
            obracuna->push_back(q.FieldByName("UkupnoObracuna").AsInteger());
    }
    return r;
}

void UpisiPodnositeljaZahtjeva(tax::XmlRedovi& x, const QString& naziv, const QString& oib,
                               const QString& mjesto, const QString& ulica, const QString& broj) {
    x.Otvori(4, QStringLiteral("PodnositeljZahtjeva"));
    x.Element(6, QStringLiteral("Naziv"), naziv);
    x.Element(6, QStringLiteral("OIB"), oib);
    x.Otvori(6, QStringLiteral("Adresa"));
    x.Element(8, QStringLiteral("Mjesto"), mjesto);
    x.Element(8, QStringLiteral("Ulica"), ulica);
    x.Element(8, QStringLiteral("Broj"), broj);
    x.Zatvori(6, QStringLiteral("Adresa"));
    x.Zatvori(4, QStringLiteral("PodnositeljZahtjeva"));
}

// Any day of the month will do as input: 15 February 2012 gives 2012-02-01 to 2012-02-29, the last
// day being one day before the first of the next month.
void UpisiRazdoblje(tax::XmlRedovi& x, const QDate& isplata) {
    const QDate od(isplata.year(), isplata.month(), 1);
    x.Otvori(4, QStringLiteral("Razdoblje"));
    x.Element(6, QStringLiteral("DatumOd"), od.toString(QStringLiteral("yyyy-MM-dd")));
    x.Element(6, QStringLiteral("DatumDo"),
              od.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd")));
    x.Zatvori(4, QStringLiteral("Razdoblje"));
}

// The table tags are rewritten first. The general pass after it drops properties it does not know,
// so it would lose "border: none" and add no cellpadding.
QString AtributiUmjestoStilova(QString h) {
    static const QRegularExpression tablica(
        QStringLiteral("<table style=\"width: (\\d+%); border: none;?\" cellspacing=\"0\">"));
    h.replace(tablica,
              QStringLiteral("<table width=\"\\1\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"));
    static const QRegularExpression stil(QStringLiteral(" style=\"([^\"]*)\""));
    QString r;
    qsizetype zadnji = 0;
    for (auto it = stil.globalMatch(h); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += h.mid(zadnji, m.capturedStart() - zadnji);
        // For example, style="width: 20%; text-align: right" turns into width="20%" align="right".
        // The value is everything after the first colon, and a property without a branch below
        // disappears.
        for (const QString& d : m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString svojstvo = d.section(QLatin1Char(':'), 0, 0).trimmed();
            const QString vrijednost = d.section(QLatin1Char(':'), 1).trimmed();
            if (svojstvo == QLatin1String("width"))
                r += QStringLiteral(" width=\"%1\"").arg(vrijednost);
            else if (svojstvo == QLatin1String("text-align"))
                r += QStringLiteral(" align=\"%1\"").arg(vrijednost);
            else if (svojstvo == QLatin1String("white-space"))
                r += QStringLiteral(" nowrap");
            else if (svojstvo == QLatin1String("background-color"))
                r += QStringLiteral(" bgcolor=\"%1\"").arg(vrijednost);
            else if (svojstvo == QLatin1String("page-break-before"))
                // No attribute breaks a page: the break keeps its style.
                r += QStringLiteral(" style=\"page-break-before: %1\"").arg(vrijednost);
        }
        zadnji = m.capturedEnd();
    }
    // Adds the text after the last style; without a match this is the whole page.
    return r + h.mid(zadnji);
}

// 2008 gives v200302, 2009 and 2010 give v200902, and 2011 onwards gives v201101.
VerzijaID VerzijaObrascaID(int godinaIsplate) {
    if (godinaIsplate < 2009)
        return VerzijaID::v200302;
    return godinaIsplate < 2011 ? VerzijaID::v200902 : VerzijaID::v201101;
}

// 2008 is the last year of v200302; there is no change in 2011 as there is for the form ID.
VerzijaIDD VerzijaObrascaIDD(int godinaIsplate) {
    return godinaIsplate > 2008 ? VerzijaIDD::v200902 : VerzijaIDD::v200302;
}

bool ZamijenjenJOPPD(int godinaIsplate) {
    return godinaIsplate > 2013;
}

QString PitanjeZamijenjenJOPPD() {
    return QStringLiteral(
        "Ovaj obrazac se više ne podnosi\r\njer je zamijenjen obrascem JOPPD.\r\n\r\nŽelite "
        "nastaviti s generiranjem obrasca?");
}

} // namespace payroll::obrasci
