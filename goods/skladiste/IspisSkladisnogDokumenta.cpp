/*
 * Prints one stock document, either as HTML for the report or as fixed-width text with printer
 * control codes. Both ways start from procitaj, which loads the header and its items with one
 * query into a Dokument. SkladisniDokumentHTML and SkladisniDokumentTekst turn that into strings
 * and send nothing; the two Ispisi functions look up the user's right to see purchase prices and
 * write the result to the report. ulazni and izlazni choose the quantity columns, while
 * vidiNabavne decides whether the price columns of a receipt are shown or filled. The HTML comes
 * in two parts, because the caller places the parameter block and the body separately.
 */
#include "goods/skladiste/IspisSkladisnogDokumenta.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QDateTime>
#include <QList>

namespace goods::skladiste {

namespace {

// One item row as it is read. The ul fields hold the incoming side and the iz fields the outgoing
// one; both are loaded for each item, and the builders pick what to print. Numbers are long double
// so that the totals and divisions run in that type, although they arrive from the query as
// double.
struct Stavka {
    QString naziv, jm, opis, napomena, datumUsluge, lot, oznaka, barKod, kataloska;
    long double ulKol = 0, ulCijena = 0, ulRabat = 0, ulNabavna = 0, ulNabavniIznos = 0, ulCijenaSPDV = 0;
    long double izKol = 0, ulKomada = 0, izKomada = 0;
};

// The header with its items. Left at its defaults it means that nothing was found: empty texts, an
// invalid datumVrijeme and no items. datum is the text to print, while datumVrijeme keeps the same
// date as a value for looking up the currency.
struct Dokument {
    QString pjOznaka, pjNaziv, broj, datum, opis, napomena, partner;
    QString udNaziv, udBroj, udDatum;
    long double udIznos = 0;
    QDateTime datumVrijeme;
    bool ispisOznake = false, ispisBarKoda = false, ispisKataloske = false;
    QList<Stavka> stavke;
};

// A null date becomes an empty text, which lets the builders leave out the date line with a plain
// isEmpty test.
QString datumTekst(const ado::TField& f) {
    return f.IsNull() ? QString() : funkcije::KratkiDatum(f.AsDateTime().date());
}

// Header and items come from one joined query. The items, their goods and the document kind are
// inner joins, so a document without items gives no rows and comes back as an empty Dokument,
// header included. Partner, unit, measure and kind of incoming document are left joins, so a
// missing one only leaves its text blank and doesn't lose the item.
Dokument procitaj(ado::TADOConnection& conn, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT pj.Oznaka AS PoslovnaJedinicaOznaka, pj.Naziv AS PoslovnaJedinicaNaziv, z.Broj, z.Datum, "
        "z.Godina, "
        "z.Opis, z.Napomena, pp.Naziv1 AS PP, s.RobaNaziv, jm.Oznaka AS JedinicaMjere, s.UlaznaKolicina, "
        "s.UlaznaCijena, s.UlazniRabatPosto, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, "
        "s.UlaznaCijenaSPDVom, s.IzlaznaNabavnaCijena, s.IzlaznaNabavnaCijenaIznos, s.IzlaznaKolicina, "
        "s.Opis AS SOpis, s.Napomena AS SNapomena, s.DatumUsluge, z.UlazniDokumentBroj, "
        "z.UlazniDokumentDatum, "
        "z.URUkupniIznos AS UlazniDokumentIznos, ud.Naziv AS UlazniDokumentNaziv, ISNULL(s.UlazKomada, 0) AS "
        "UlazKomada, ISNULL(s.IzlazKomada, 0) AS IzlazKomada, s.LOTBroj, ISNULL(r.Oznaka, '') AS RobaOznaka, "
        "ISNULL(r.BarCode, '') AS RobaBarCode, ISNULL(r.KataloskaOznaka, '') AS RobaKataloskaOznaka, "
        "ISNULL(d.IspisRobaOznaka, 0) AS IspisRobaOznaka, ISNULL(d.IspisRobaBarCode, 0) AS IspisRobaBarCode, "
        "ISNULL(d.IspisRobaKataloskaOznaka, 0) AS IspisRobaKataloskaOznaka "
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
        "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN FakturiranjeUlazniDokumenti ud ON ud.ID = z.UlazniDokumentID "
        "WHERE z.ID = :id ORDER BY s.RedniBroj"));
    // An empty id is bound as null; a comparison with null is true for no row, so the result is an
    // empty Dokument.
    q.Parameters.ParamByName("id").SetValue(id.isEmpty() ? QVariant() : QVariant(id), ado::ftGuid);
    q.Open();
    Dokument d;
    const auto t = [&](const char* f) { return q.FieldByName(QLatin1String(f)).AsString(); };
    const auto b = [&](const char* f) {
        return static_cast<long double>(q.FieldByName(QLatin1String(f)).AsFloat());
    };
    // The header columns repeat on each row, so the first one is enough. The three print flags
    // belong to the document kind and therefore hold for all items of the document.
    if (!q.IsEmpty()) {
        d.pjOznaka = t("PoslovnaJedinicaOznaka");
        d.pjNaziv = t("PoslovnaJedinicaNaziv");
        d.broj = t("Broj");
        d.datumVrijeme = q.FieldByName("Datum").AsDateTime();
        d.datum = datumTekst(q.FieldByName("Datum"));
        d.opis = t("Opis");
        d.napomena = t("Napomena");
        d.partner = t("PP");
        d.udNaziv = t("UlazniDokumentNaziv");
        d.udBroj = t("UlazniDokumentBroj");
        d.udDatum = t("UlazniDokumentDatum");
        d.udIznos = b("UlazniDokumentIznos");
        d.ispisOznake = q.FieldByName("IspisRobaOznaka").AsInteger() == 1;
        d.ispisBarKoda = q.FieldByName("IspisRobaBarCode").AsInteger() == 1;
        d.ispisKataloske = q.FieldByName("IspisRobaKataloskaOznaka").AsInteger() == 1;
    }
    // The rows come sorted by RedniBroj, but that number itself isn't read: the builders count the
    // items anew, so stored numbers 1, 2, 5 are printed as 1, 2, 3.
    for (q.First(); !q.Eof(); q.Next()) {
        Stavka s;
        s.naziv = t("RobaNaziv");
        s.jm = t("JedinicaMjere");
        s.opis = t("SOpis");
        s.napomena = t("SNapomena");
        s.datumUsluge = datumTekst(q.FieldByName("DatumUsluge"));
        s.lot = t("LOTBroj");
        s.oznaka = t("RobaOznaka");
        s.barKod = t("RobaBarCode");
        s.kataloska = t("RobaKataloskaOznaka");
        s.ulKol = b("UlaznaKolicina");
        s.ulCijena = b("UlaznaCijena");
        s.ulRabat = b("UlazniRabatPosto");
        s.ulNabavna = b("UlaznaNabavnaCijena");
        s.ulNabavniIznos = b("UlaznaNabavnaCijenaIznos");
        s.ulCijenaSPDV = b("UlaznaCijenaSPDVom");
        s.izKol = b("IzlaznaKolicina");
        s.ulKomada = b("UlazKomada");
        s.izKomada = b("IzlazKomada");
        d.stavke << s;
    }
    return d;
}

QString h(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// A text of the data in a block: escaped, its line breaks as "<br>".
QString hBr(const QString& t) {
    return shell::ZamijeniNoveRedoveSBr(framework::izvjestaj::HtmlTekst(t));
}

QString iznos(long double x, int n) {
    return shell::FormatirajIznos(x, n);
}

QString kolicina(long double x, int n) {
    return shell::FormatirajIznos2(x, n);
}

// A whole count is printed without decimals and any other with four: 12 gives "12" and 2.5 gives
// "2.5000".
QString komada(long double x) {
    return QString::number(static_cast<double>(x), 'f', x == static_cast<long long>(x) ? 0 : 4);
}

} // namespace

// Builds kopija copies one after the other into the same two strings, so a caller that needs
// something between the copies has to ask for one at a time. A kopija of zero gives two empty
// strings. Unlike the text form, a document without items still yields the frame, with an empty
// table and the signature block. Price columns need both ulazni and vidiNabavne; an issue shows
// quantities alone.
IspisSkladisnogHTML SkladisniDokumentHTML(ado::TADOConnection& conn, const QString& zaglavljeID,
                                          const QString& nazivDokumenta, int kopija, bool ulazni,
                                          bool izlazni, bool vidiNabavne) {
    const Dokument d = procitaj(conn, zaglavljeID);
    const bool cijene = ulazni && vidiNabavne;
    // The domestic currency is the one of the document's date, not of today. When no document was
    // found the date is invalid and the lookup is skipped.
    const QString valuta =
        d.datumVrijeme.isValid() ? funkcije::OznakaDomaceValute(conn, d.datumVrijeme) : QString();
    IspisSkladisnogHTML r;
    for (int k = 0; k < kopija; ++k) {
        QString p = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">\n");
        // Adds one row of label and value to the parameter table. The value goes in as HTML, so
        // texts from the data must be passed through h() by the caller. klasa, when given, is set
        // on both cells.
        const auto red = [&](const QString& natpis, const QString& vrijednost, const QString& klasa = {}) {
            const QString c =
                klasa.isEmpty() ? QString() : QStringLiteral(" class=\"") + klasa + QStringLiteral("\"");
            p += QStringLiteral("<tr><td") + c + QStringLiteral("><b>") + natpis +
                 QStringLiteral("</b></td><td") + c + QStringLiteral(">") + vrijednost +
                 QStringLiteral("</td></tr>\n");
        };
        red(QStringLiteral("Poslovna jedinica:"), h(d.pjOznaka + QLatin1Char(' ') + d.pjNaziv));
        red(QStringLiteral("Datum i broj:"), h(d.datum + QStringLiteral(". br. ") + d.broj));
        red(QStringLiteral("Valuta:"), h(valuta));
        red(QStringLiteral("Poslovni partner:"), h(d.partner));
        // The space entity is added after the escaping, since h() would turn it into visible text.
        // It keeps the cell from being empty when the document has no kind of incoming document.
        red(QStringLiteral("Ulazni dokument:"), h(d.udNaziv) + QStringLiteral("&nbsp;"),
            QStringLiteral("okvirT"));
        red(QStringLiteral("Ul. dok. datum i broj:"), h(d.udDatum + QStringLiteral(". br. ") + d.udBroj));
        red(QStringLiteral("Ul. dok. iznos:"), iznos(d.udIznos, 2));
        p += QStringLiteral("</table>\n");
        r.parametri += p;

        QString t = QStringLiteral("<div><br><br></div>\n");
        if (!d.opis.isEmpty())
            t += QStringLiteral(
                     "<div style=\"text-align: justify; border: 1px solid black; font-weight: bold; "
                     "padding: 3mm;\">Opis: ") +
                 hBr(d.opis) + QStringLiteral("</div>\n<div><br></div>\n");
        // With both sides printed there are two quantity cells per item, so the one heading has to
        // span two columns.
        const int kolicine = (ulazni ? 1 : 0) + (izlazni ? 1 : 0);
        t += QStringLiteral(
                 "<table width=\"100%\">\n<tr><th align=\"right\">Rbr.</th><th align=\"left\">Naziv "
                 "artikla / usluge</th><th align=\"left\">JM</th><th align=\"right\"") +
             (kolicine > 1 ? QStringLiteral(" colspan=\"2\"") : QString()) + QStringLiteral(">Količina</th>");
        // These five headings stand for the five price cells each item writes below; a column
        // added or dropped here has to change there, and in the colspans of the code row and the
        // total row.
        if (cijene)
            t += QStringLiteral(
                "<th align=\"right\">Cijena</th><th align=\"right\">Rabat %</th><th align=\"right\">"
                "Cijena s PDV-om</th><th align=\"right\">Nabavna cijena</th><th align=\"right\">"
                "Nabavni iznos</th>");
        t += QStringLiteral("</tr>\n");
        long double ukupnoKolicina = 0, ukupnoNabavno = 0;
        int rb = 0;
        for (const Stavka& s : d.stavke) {
            ++rb;
            // The opening tag is kept apart because the item's extra rows (codes, pieces, lot,
            // notes) reuse it and so carry the same shade as the item. Odd items get the lighter
            // one.
            const QString tr = QStringLiteral("<tr style=\"background: ") +
                               (rb % 2 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0")) +
                               QStringLiteral("\">");
            const auto broj = [](const QString& v) {
                return QStringLiteral("<td align=\"right\" nowrap>") + v + QStringLiteral("</td>");
            };
            t += tr + QStringLiteral("<td align=\"right\">") + QString::number(rb) +
                 QStringLiteral("</td><td>") + h(s.naziv) + QStringLiteral("</td><td>") + h(s.jm) +
                 QStringLiteral("</td>");
            if (ulazni) {
                t += broj(kolicina(s.ulKol, 3));
                ukupnoKolicina += s.ulKol;
                if (cijene) {
                    // The unit purchase price is worked out from the amount instead of taken from
                    // ulNabavna: an amount of 100 for a quantity of 3 is passed on as 33.333...
                    // with six decimals. A quantity of zero gives 0, which avoids the division.
                    t += broj(iznos(s.ulCijena, 4)) + broj(iznos(s.ulRabat, 2)) +
                         broj(iznos(s.ulCijenaSPDV, 2)) +
                         broj(iznos(s.ulKol != 0 ? s.ulNabavniIznos / s.ulKol : 0, 6)) +
                         broj(iznos(s.ulNabavniIznos, 2));
                    ukupnoNabavno += s.ulNabavniIznos;
                }
            }
            if (izlazni) {
                t += broj(kolicina(s.izKol, 3));
                ukupnoKolicina += s.izKol;
            }
            t += QStringLiteral("</tr>\n");
            // The codes the document kind asks for share one extra row. Each already ends in "; ",
            // which is why they are joined with an empty string, and when none is both wanted and
            // filled in, no row is written.
            QStringList kodovi;
            if (d.ispisOznake && !s.oznaka.isEmpty())
                kodovi << h(s.oznaka) + QStringLiteral("; ");
            if (d.ispisBarKoda && !s.barKod.isEmpty())
                kodovi << h(s.barKod) + QStringLiteral("; ");
            if (d.ispisKataloske && !s.kataloska.isEmpty())
                kodovi << h(s.kataloska) + QStringLiteral("; ");
            if (!kodovi.isEmpty()) {
                t += tr + QStringLiteral("<td></td><td>") + kodovi.join(QString()) +
                     QStringLiteral("</td><td></td>");
                // With prices the empty cell covers the quantity and the five price columns, hence
                // 6.
                if (ulazni)
                    t += QStringLiteral("<td colspan=\"") +
                         (cijene ? QStringLiteral("6") : QStringLiteral("2")) + QStringLiteral("\"></td>");
                if (izlazni)
                    t += QStringLiteral("<td></td>");
                t += QStringLiteral("</tr>\n");
            }
            // The weight per piece is the quantity divided by the pieces: 25 in 10 pieces gives
            // 2.5, followed by the item's unit of measure. The test for zero leaves out the row
            // and guards the division as well.
            if (s.ulKomada != 0)
                t += tr + QStringLiteral("<td></td><td colspan=\"7\">Komada: ") + komada(s.ulKomada) +
                     QStringLiteral(" - Težina po komadu: ") + kolicina(s.ulKol / s.ulKomada, 3) +
                     QLatin1Char(' ') + h(s.jm) + QStringLiteral("<br></td><td></td></tr>\n");
            if (s.izKomada != 0)
                t += tr + QStringLiteral("<td></td><td colspan=\"2\">Komada: ") + komada(s.izKomada) +
                     QStringLiteral(" - Težina po komadu: ") + kolicina(s.izKol / s.izKomada, 3) +
                     QLatin1Char(' ') + h(s.jm) + QStringLiteral("<br></td><td></td></tr>\n");
            if (!s.lot.isEmpty())
                t += tr + QStringLiteral("<td></td><td colspan=\"2\">Serija: ") + h(s.lot) +
                     QStringLiteral("<br></td><td></td></tr>\n");
            // Description, note and service date share one row, written as soon as one of them is
            // filled. The first two may hold several lines and go through hBr, while the date is a
            // single line and needs only h().
            if (!s.opis.isEmpty() || !s.napomena.isEmpty() || !s.datumUsluge.isEmpty()) {
                t += tr + QStringLiteral("<td></td><td colspan=\"") +
                     (cijene ? QStringLiteral("7") : QStringLiteral("2")) + QStringLiteral("\">");
                if (!s.opis.isEmpty())
                    t += hBr(s.opis) + QStringLiteral("<br>");
                if (!s.napomena.isEmpty())
                    t += hBr(s.napomena) + QStringLiteral("<br>");
                if (!s.datumUsluge.isEmpty())
                    t += QStringLiteral("Datum: ") + h(s.datumUsluge);
                t += QStringLiteral("</td><td></td></tr>\n");
            }
        }
        // The first cell spans number, name and unit, so the quantity total falls under the
        // quantity column. On a receipt with prices four more columns are skipped to bring the
        // amount total under the last one.
        t += QStringLiteral("<tr><td class=\"sum\" colspan=\"3\"></td><td class=\"sum\" align=\"right\">") +
             kolicina(ukupnoKolicina, 3) + QStringLiteral("</td>");
        if (ulazni)
            t += cijene ? QStringLiteral(
                              "<td class=\"sum\" colspan=\"4\"></td><td class=\"sum\" align=\"right\">") +
                              iznos(ukupnoNabavno, 2) + QStringLiteral("</td>")
                        : QStringLiteral("<td class=\"sum\" colspan=\"5\"></td>");
        t += QStringLiteral("</tr>\n</table>\n");
        // The document's note goes below the table, while its description stands above it; each
        // box is left out when its text is empty.
        if (!d.napomena.isEmpty())
            t += QStringLiteral(
                     "<div><br></div>\n<div style=\"text-align: justify; border: 1px solid black; padding: "
                     "3mm;\"><b>Napomena:</b> ") +
                 hBr(d.napomena) + QStringLiteral("</div>\n");
        t += QStringLiteral(
            "<div><br><br><br><br><br></div>\n<table width=\"100%\">\n<tr><td></td><td "
            "align=\"center\">Primio:</td><td></td><td align=\"center\">M.P.</td><td></td><td "
            "align=\"center\">Izdao:</td><td></td></tr>\n<tr><td></td><td style=\"width: 35mm; "
            "border-bottom: 1px solid black;\">&nbsp;</td><td></td><td style=\"width: "
            "35mm;\">&nbsp;</td><td></td><td style=\"width: 35mm; border-bottom: 1px solid "
            "black;\">&nbsp;</td><td></td></tr>\n</table>\n");
        r.tijelo += t;
    }
    return r;
}

// Builds the whole print as one string of fixed-width lines, all copies included. Here izlazni
// alone picks the layout: when it is set the narrow table with the outgoing quantity is used, even
// if ulazni is set too. Otherwise the wide table is drawn, and without vidiNabavne its price cells
// stay blank so that the frame keeps its shape.
QString SkladisniDokumentTekst(ado::TADOConnection& conn, const QString& zaglavljeID,
                               const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni,
                               bool vidiNabavne, int oznakaPrintera) {
    const Dokument d = procitaj(conn, zaglavljeID);
    // A document that wasn't found or has no items gives an empty string, without control codes or
    // a page feed. It also means that the id is known to exist in the query below.
    if (d.stavke.isEmpty())
        return {};
    const QString nl = QStringLiteral("\r\n");
    // Texts from the data are converted for the printer before they are padded, so that the width
    // is counted on the characters that go out.
    const auto pos = [&](const QString& t) { return shell::PretvoriZaPOSPrinter(conn, t, oznakaPrintera); };
    const auto L = [](const QString& t, int n) { return shell::PoravnajTekst(t, n, QStringLiteral("L")); };
    const auto R = [](const QString& t, int n) { return shell::PoravnajTekst(t, n, QStringLiteral("R")); };
    // Turns a list of character codes into a string. Each code is appended as a QChar, so a 0
    // inside a sequence is kept and doesn't end the text.
    const auto esc = [](std::initializer_list<int> kodovi) {
        QString s;
        for (int k : kodovi)
            s += QChar(k);
        return s;
    };

    // The entity's name and address for the page header.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    ro.SQL.SetText(
        QStringLiteral("SELECT o.Naziv, p.Broj AS BrojPoste, p.Naziv AS Mjesto, o.Adresa FROM "
                       "FakturiranjeZaglavlja z JOIN RadneOrganizacije o ON o.ID = z.RadnaOrganizacijaID "
                       "LEFT JOIN Poste p ON p.ID = o.PostaID WHERE z.ID = :id"));
    ro.Parameters.ParamByName("id").SetValue(zaglavljeID, ado::ftGuid);
    ro.Open();
    const QString naziv = ro.IsEmpty() ? QString() : ro.FieldByName("Naziv").AsString();
    const QString mjesto = ro.IsEmpty()
                               ? QString()
                               : ro.FieldByName("BrojPoste").AsString().trimmed() + QLatin1Char(' ') +
                                     ro.FieldByName("Mjesto").AsString().trimmed() + QStringLiteral(", ") +
                                     ro.FieldByName("Adresa").AsString().trimmed();

    // Pushes the page number towards the right edge of the table in use: 60 + 10 + 3 = 73
    // characters for the narrow table of 76, and 110 + 10 + 3 = 123 for the wide one of 126.
    const QString razmak = QString(izlazni ? 60 : 110, QLatin1Char(' '));
    // The column widths are fixed here and repeated in the headings and the item lines: 5 for the
    // number, 51 for the name, 5 for the unit and 10 for the quantity. The wide table adds 10, 5,
    // 10, 10 and 10. Changing one width means changing all three places.
    const QString crta =
        izlazni ? QStringLiteral("!-----!---------------------------------------------------!-----!"
                                 "----------!")
                : QStringLiteral("!-----!---------------------------------------------------!-----!"
                                 "----------!----------!-----!----------!----------!----------!");
    // Kept as one block because it is printed again at the top of each new page.
    const QString zaglavljeTablice =
        izlazni
            ? QStringLiteral(" --------------------------------------------------------------------------") +
                  nl +
                  QStringLiteral(
                      "! Rbr.! Naziv artikla                                     ! JM  ! Kolicina !") +
                  nl + crta + nl
            : QStringLiteral(" ") + QString(124, QLatin1Char('-')) + nl +
                  QStringLiteral("!     !                                                   !     !          "
                                 "!          !Rabat! Cijena s ! Nabavna  ! Nabavni  !") +
                  nl +
                  QStringLiteral("! Rbr.! Naziv artikla                                     ! JM  ! Kolicina "
                                 "!  Cijena  !  %  ! PDV-om   ! cijena   ! iznos    !") +
                  nl + crta + nl;
    const auto stranica = [&](int broj) {
        return razmak + QStringLiteral("Stranica: ") + R(QString::number(broj), 3) + nl;
    };

    // The set-up codes go out once, ahead of the first copy, and stay in force for the rest of the
    // string.
    QString t = esc({27, 64, 27, 67, 0, 6, 27, 48, 27, 15}) + nl;
    for (int k = 0; k < kopija; ++k) {
        // Page number, line count, item number and total start anew for each copy, so each reads
        // as a document of its own.
        int str = 1;
        t += L(pos(naziv), 50) + nl;
        t += L(pos(mjesto), 52) + nl;
        t += QStringLiteral("PJ: ") + L(pos(d.pjOznaka), 5) + QLatin1Char(' ') + L(pos(d.pjNaziv), 40) + nl;
        t += stranica(str) + nl;
        // The two sequences around the title are a pair that differs only in its last code, 49
        // before and 48 after; one must not be moved or dropped without the other.
        t += esc({27, 119, 49}) + QString(14, QLatin1Char(' ')) + pos(nazivDokumenta) +
             QStringLiteral(" br. ") + d.broj + QStringLiteral(" od ") + d.datum + esc({27, 119, 48}) + nl +
             nl;
        t += QStringLiteral(" Ulazni dokument: ") + pos(d.udNaziv) + nl;
        t +=
            QStringLiteral(" Ul. dok. datum i broj: ") + d.udDatum + QStringLiteral(". br. ") + d.udBroj + nl;
        t += QStringLiteral(" Ul. dok. iznos: ") + iznos(d.udIznos, 2) + nl;
        t += zaglavljeTablice;
        // Counts the lines used on the page, starting at 12 for the heading printed so far. It
        // isn't derived from the text, so a line added to the heading has to be added here as
        // well.
        int redak = 12;
        long double ukupno = 0;
        int rb = 0;
        for (const Stavka& s : d.stavke) {
            // An item takes two lines, its own and the rule below it. From 12 the count reaches 88
            // with item 38; item 39 would make it 90, above the limit of 89, so it opens page 2.
            // The check comes before the item is written, which keeps an item and its rule
            // together.
            redak += 2;
            if (redak > 89) {
                ++str;
                redak = 5;
                // Character 12 is the form feed. The new page gets only its number and the table
                // heading; names and title stand on the first page alone.
                t += QChar(12) + stranica(str) + zaglavljeTablice;
            }
            ++rb;
            t += QStringLiteral("!") + R(QString::number(rb), 4) + QStringLiteral(".! ") +
                 L(pos(s.naziv), 50) + QStringLiteral("! ") + R(pos(s.jm), 3) + QStringLiteral(" !");
            if (izlazni) {
                t += R(kolicina(s.izKol, 3), 10) + QStringLiteral("!");
            } else {
                t += R(kolicina(s.ulKol, 3), 10) + QStringLiteral("!");
                if (vidiNabavne)
                    t += R(iznos(s.ulCijena, 2), 10) + QStringLiteral("! ") + iznos(s.ulRabat, 2).left(3) +
                         QStringLiteral(" !") + R(iznos(s.ulCijenaSPDV, 2), 10) + QStringLiteral("!") +
                         R(iznos(s.ulNabavna, 2), 10) + QStringLiteral("!") +
                         R(iznos(s.ulNabavniIznos, 2), 10) + QStringLiteral("!");
                else
                    t += QString(10, QLatin1Char(' ')) + QStringLiteral("!     !") +
                         QString(10, QLatin1Char(' ')) + QStringLiteral("!") + QString(10, QLatin1Char(' ')) +
                         QStringLiteral("!") + QString(10, QLatin1Char(' ')) + QStringLiteral("!");
                // Summed even when prices are hidden; the condition at the total line decides
                // whether a plain receipt shows it.
                ukupno += s.ulNabavniIznos;
            }
            t += nl + crta + nl;
        }
        // The total, note and signatures need room at the foot, so they move to a new page earlier
        // than an item would. With 31 items the count is 74 and they stay on the page; with 32 it
        // is 76 and they move, under a repeated table heading.
        if (redak > 74) {
            ++str;
            redak = 4;
            t += QChar(12) + stranica(str) + zaglavljeTablice;
        }
        // On the wide table 113 spaces and 12 characters end at column 125, so the total is flush
        // with the right edge of the last amount column.
        if (ulazni && (izlazni || vidiNabavne))
            t += QString(113, QLatin1Char(' ')) + R(iznos(izlazni ? 0 : ukupno, 2), 12) + nl;
        if (!d.napomena.isEmpty())
            t += nl + QStringLiteral("Napomena: ") + shell::ZamijeniNoveRedoveSBr(pos(d.napomena)) + nl;
        t += nl + nl;
        if (izlazni)
            t += QStringLiteral("     PRIMIO:                                        IZDAO:") + nl +
                 QStringLiteral("                                      M.P.") + nl +
                 QStringLiteral(
                     "     ________________________                       ________________________") +
                 nl;
        else
            t += QStringLiteral(
                     "     PRIMIO:                                                                         "
                     "      IZDAO:") +
                 nl + QStringLiteral("                                                      M.P.") + nl +
                 QStringLiteral(
                     "     ________________________                                                       "
                     "       ________________________") +
                 nl;
        // Each copy ends with a form feed, so the next one, or the next print, starts on a fresh
        // page.
        t += QChar(12);
    }
    return t;
}

// Writes each copy to the report as header and body. The right to purchase prices is read once and
// is expressed as a prohibition: a user without "NeUvidNabavneCijene" sees them.
void IspisiSkladisniDokumentHTML(ado::TADOConnection& conn, const QString& zaglavljeID,
                                 const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni) {
    const bool vidiNabavne = !masterdata::ImaZabranu(conn, QStringLiteral("NeUvidNabavneCijene"));
    // A header text made only of blanks counts as no template, because it is trimmed before the
    // test.
    const bool predlozak =
        !conn.ExecuteScalar(QStringLiteral("SELECT ISNULL(IzvjestajZaglavlje, '') FROM PostavkeOpce LIMIT 1"))
             .toString()
             .trimmed()
             .isEmpty();
    // The builder is asked for a single copy each time, since its parameter block and body would
    // otherwise run together for all copies and no header could stand between them. The document
    // is therefore read again for each copy.
    for (int k = 0; k < kopija; ++k) {
        const IspisSkladisnogHTML r =
            SkladisniDokumentHTML(conn, zaglavljeID, nazivDokumenta, 1, ulazni, izlazni, vidiNabavne);
        if (predlozak) {
            framework::izvjestaj::RepAppend(r.parametri);
            framework::izvjestaj::RepHeader(QStringLiteral("Skladišno poslovanje"),
                                            framework::izvjestaj::HtmlTekst(nazivDokumenta));
        } else {
            // An installation without a report header template would print no document data: the
            // kind and the parameter block stand at the top of the page instead.
            framework::izvjestaj::RepWrite(QStringLiteral("<h3>Skladišno poslovanje</h3>\n<h2>") +
                                           framework::izvjestaj::HtmlTekst(nazivDokumenta) +
                                           QStringLiteral("</h2>\n") + r.parametri);
        }
        framework::izvjestaj::RepWrite(r.tijelo);
    }
}

// The copies are made inside the builder, so the whole print goes out in one write. For a document
// without items that write carries an empty text.
void IspisiSkladisniDokumentTekst(ado::TADOConnection& conn, const QString& zaglavljeID,
                                  const QString& nazivDokumenta, int kopija, bool ulazni, bool izlazni) {
    framework::izvjestaj::RepWrite(
        SkladisniDokumentTekst(conn, zaglavljeID, nazivDokumenta, kopija, ulazni, izlazni,
                               !masterdata::ImaZabranu(conn, QStringLiteral("NeUvidNabavneCijene")),
                               framework::izvjestaj::reportEnvironment().oznakaPosPrintera),
        false);
}

} // namespace goods::skladiste
