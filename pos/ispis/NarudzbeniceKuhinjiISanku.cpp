/*
 * Builds two order slips, one for the kitchen and one for the bar, from a working header table and
 * its items table, as printer text or as an HTML page. Each public routine checks the table name,
 * reads the header row, collects the pieces of output in a string list and hands them to the
 * report in one pass at the end, so a query or template that throws leaves the report without a
 * partial slip. Pisac ties templates and code page to one printer row. The kitchen slip sends its
 * rows through one loop that decides the headings, and two output classes turn them into text or
 * HTML. The bar slip formats its rows directly. The report must already be open when either
 * routine is called.
 */
#include "pos/ispis/NarudzbeniceKuhinjiISanku.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/JezikPredloska.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace pos::ispis {

namespace {

using funkcije::PredlozakRacuna;
using V = funkcije::VrijednostPredloska;

const QString CRLF = QStringLiteral("\r\n");

// The working table's name goes into SQL as it stands: only a plain identifier of a header table.
QString provjerenaTablica(const QString& ime) {
    // The anchored pattern admits letters, digits and underscores and no digit in first place, so
    // quotes, spaces, dots and semicolons are refused. The name must also contain "Zaglavlja",
    // because stavkeTablica derives the items table by replacing that word.
    static const QRegularExpression r(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A receipt resumed after a restart has its tables named as the catalogue keeps them, in
    // lower case.
    if (!r.match(ime).hasMatch() || !ime.contains(QLatin1String("Zaglavlja"), Qt::CaseInsensitive))
        throw std::invalid_argument("Neispravan naziv tablice zaglavlja računa: " + ime.toStdString());
    return ime;
}

// Opens a query whose SQL is already set. On failure it shows the caller's message, the error text
// and the full SQL, then rethrows, so the calling routine stops before it writes anything.
void otvori(ado::TADOQuery& q, const QString& poruka) {
    try {
        q.Open();
    } catch (const std::exception& e) {
        funkcije::PorukaGreske(poruka + CRLF + CRLF + funkcije::TekstGreske(e) + CRLF + CRLF + q.SQL.Text());
        throw;
    }
}

// Everything that depends on the chosen printer row: its templates and its code page. It keeps a
// reference to the connection, which must outlive it. The code page is read once in the
// constructor; without a matching row the scalar is turned into a string as it comes.
struct Pisac {
    ado::TADOConnection& conn;
    int oznaka;
    QString kodnaStranica;

    Pisac(ado::TADOConnection& c, int o) : conn(c), oznaka(o) {
        kodnaStranica =
            c.ExecuteScalar(
                 QStringLiteral("SELECT KodnaStranica FROM POSPrinteri WHERE Oznaka = %1 LIMIT 1").arg(o))
                .toString();
    }
    QString predlozak(const QString& stupac) const {
        return funkcije::DohvatiPostavkuPOSPrintera(conn, stupac, oznaka);
    }
    // The column name serves both as the template's name and as the key to its set of allowed
    // constants, so text from one column must not be parsed under the name of another.
    PredlozakRacuna procitaj(const QString& stupac, const QString& tekst) const {
        return PredlozakRacuna::Procitaj(stupac, tekst, funkcije::KonstantePredloska(stupac));
    }
    // Fills a parsed template for this printer's code page. Literal text that does not come from a
    // template goes through tekst instead, which does the conversion itself.
    QString ispuni(const PredlozakRacuna& p, const funkcije::VrijednostiPredloska& v) const {
        return p.Ispuni(v, {kodnaStranica, true});
    }
    // Text of the routine itself: converted for the printer, its tags as bytes.
    QString tekst(const QString& t) const {
        return funkcije::JezikPredloska::ZamijeniOznakePisaca(
            shell::PretvoriZaKodnuStranicu(t, kodnaStranica), true);
    }
};

// The header row: the slip's number, date, clerk, position and order number.
struct Zaglavlje {
    QString broj, pozicija, pozicijaNaziv, datum, vrijeme, operater, brojNarudzbe;
    // Chooses the form of the kitchen slip: set, items come one by one in receipt order; clear,
    // equal items are summed and grouped under classifiers. It stays false when no header row is
    // found, so the grouped form is the default.
    bool slijedno = false;
    bool napomene = false; // notes of the items on the HTML kitchen slip
};

// Reads one header row; a position of 0 or more picks the row of that table position, a negative
// one takes whichever row the query returns first. The date and time are the database's clock at
// the moment of printing, not those stored with the receipt. The inner joins mean that a header
// without its document kind, business unit or till yields no row, and then a Zaglavlje with empty
// fields is returned rather than an error.
Zaglavlje procitajZaglavlje(ado::TADOConnection& conn, const QString& tablica, int pozicija,
                            const QString& poruka) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT z.Broj, z.Pozicija, ISNULL(poz.Naziv, '') AS PozicijaNaziv, "
            "to_char(localtimestamp, 'DD.MM.YYYY') AS Datum, to_char(localtimestamp, 'HH24:MI:SS') AS "
            "Vrijeme, "
            "ISNULL(dj.Oznaka, '') AS Operater, ISNULL(pj.BrojeviNarudzbeAktivni, 0) AS "
            "BrojeviNarudzbeAktivni, "
            "ISNULL(pj.BrojNarudzbe, 0) AS BrojNarudzbe, ISNULL(b.POSNarudzbenicuKuhinjiIspisiSlijedno, 0) "
            "AS "
            "Slijedno, ISNULL(b.FiskalnaOznakaBlagajne, '') AS OznakaBlagajne, ISNULL(pj.FiskalnaOznakaPJ, "
            "'') AS "
            "OznakaPJ, ISNULL(b.IspisNapomeneNaNarudzbu, 0) AS Napomene FROM %1 z INNER JOIN "
            "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
            "INNER JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
            "LEFT JOIN POSBlagajnaPozicije poz ON poz.stOznaka::text = z.Pozicija::text "
            "INNER JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID%2 LIMIT 1")
            .arg(tablica,
                 pozicija >= 0 ? QStringLiteral(" WHERE z.Pozicija::text = '%1'").arg(pozicija) : QString()));
    otvori(q, poruka);
    Zaglavlje z;
    if (q.IsEmpty())
        return z;
    auto s = [&q](const char* f) { return q.FieldByName(f).AsString(); };
    // The printed number joins the receipt number, the unit's mark and the till's mark: Broj 12,
    // unit "PJ1" and till "2" give "12-PJ1-2". A missing mark is read as empty text, so both
    // dashes remain: "12--2".
    z.broj = s("Broj") + QLatin1Char('-') + s("OznakaPJ") + QLatin1Char('-') + s("OznakaBlagajne");
    z.pozicija = s("Pozicija");
    z.pozicijaNaziv = s("PozicijaNaziv");
    z.datum = s("Datum");
    z.vrijeme = s("Vrijeme");
    z.operater = s("Operater");
    // The order number is kept only when the unit uses order numbers and the number is not 0.
    // Otherwise brojNarudzbe stays empty, and vrijednostiZaglavlja leaves its key out of the
    // values.
    if (q.FieldByName("BrojeviNarudzbeAktivni").AsInteger() == 1 &&
        s("BrojNarudzbe").trimmed() != QLatin1String("0"))
        z.brojNarudzbe = s("BrojNarudzbe");
    z.slijedno = q.FieldByName("Slijedno").AsInteger() == 1;
    z.napomene = q.FieldByName("Napomene").AsInteger() == 1;
    return z;
}

// Turns the header into template values, each with its own width. Both slips use it for text
// output, so a key or width changed here affects the header templates of the kitchen and of the
// bar.
funkcije::VrijednostiPredloska vrijednostiZaglavlja(const Zaglavlje& z) {
    funkcije::VrijednostiPredloska v = {
        {"Broj", V::Lijevo(z.broj, 17)},        {"Datum", V::Lijevo(z.datum, 10)},
        {"Vrijeme", V::Lijevo(z.vrijeme, 8)},   {"Operater", V::Lijevo(z.operater, 25)},
        {"Pozicija", V::Lijevo(z.pozicija, 3)}, {"PozicijaNaziv", V::Lijevo(z.pozicijaNaziv, 35)},
    };
    if (!z.brojNarudzbe.isEmpty())
        v["BrojNarudzbe"] = V::Lijevo(z.brojNarudzbe, 4);
    return v;
}

// One row of a slip.
struct Red {
    // procitajRedove fills these fields by position, so a field that is moved or inserted here
    // must be moved there too. Five of the strings are of one type in a row, and the compiler
    // would accept a wrong order.
    QString naziv, oznaka, mjera, napomena, slijed, klasifikator, klasifikatorOznaka;
    long double kolicina = 0, iznos = 0;
};

// Runs a slip's item query and copies its rows in the order of the query. Each query must supply
// Naziv, Oznaka, Mjera, Napomena, Slijed, Kolicina and Iznos, if need be as constants. The flag
// grupe has to match the SQL: only the grouped kitchen query selects the two classifier columns,
// and they are read only when it is true.
std::vector<Red> procitajRedove(ado::TADOConnection& conn, const QString& sql, const QString& poruka,
                                bool grupe) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    otvori(q, poruka);
    std::vector<Red> redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        auto s = [&q](const char* f) { return q.FieldByName(f).AsString(); };
        Red r{s("Naziv"), s("Oznaka"), s("Mjera"), s("Napomena"), s("Slijed"), {}, {}, 0, 0};
        if (grupe) {
            r.klasifikator = s("Klasifikator");
            r.klasifikatorOznaka = s("KlasifikatorOznaka");
        }
        r.kolicina = static_cast<long double>(q.FieldByName("Kolicina").AsFloat());
        r.iznos = static_cast<long double>(q.FieldByName("Iznos").AsFloat());
        redovi.push_back(r);
    }
    return redovi;
}

// The item values every slip fills; the name continues in #Roba2# only from a later character.
funkcije::VrijednostiPredloska vrijednostiStavke(const QString& predlozak, const Red& r, int rbr,
                                                 int sirinaNapomene) {
    funkcije::VrijednostiPredloska v = {
        {"Rbr", V::Desno(QString::number(rbr), 3)},
        {"Roba", V::Rasponom(r.naziv, 30)},
        {"Mjera", V::Lijevo(r.mjera, 3)},
        {"Oznaka", V::Lijevo(r.oznaka, 5)},
        {"IzlaznaKolicina", V::Desno(shell::FormatirajIznos2(r.kolicina, 3), 10)},
    };
    // Finds where the template's #Roba2# starts and how long it is, counting characters from 1.
    // With start 31 and length 30, a name of 40 characters has 10 left for the second part and the
    // key is set; a name of 25 characters has nothing there, and the key is left out. The value is
    // given the whole name, not the cut piece, since the range belongs to the placeholder.
    const funkcije::recPOSRacuniParsirajKonstantu k =
        funkcije::POSRacuniParsirajKonstantu(predlozak, QStringLiteral("#Roba2#"), 30);
    if (k.Pocetak > 1 && !r.naziv.mid(k.Pocetak - 1, qMax(0, k.Duljina)).trimmed().isEmpty())
        v["Roba2"] = V::Rasponom(r.naziv, 30);
    // The label "Opis: " is part of the text handed over with the width. The kitchen slip passes 0
    // as the width and the bar slip 30. An empty note sets no key.
    if (!r.napomena.isEmpty())
        v["stNapomena"] = V::Lijevo(QStringLiteral("Opis: ") + r.napomena, sirinaNapomene);
    return v;
}

// Items tables are named after their header table: "tmpZaglavlja7" gives "tmpStavke7". The match
// ignores case, as in provjerenaTablica, so a lower-case name is converted as well. Call it with a
// checked name, since the result goes into SQL unquoted.
QString stavkeTablica(const QString& zaglavlja) {
    return QString(zaglavlja).replace(QStringLiteral("Zaglavlja"), QStringLiteral("Stavke"),
                                      Qt::CaseInsensitive);
}

// Begins with " AND", so the SQL before it must already hold a condition after WHERE. A negative
// position adds nothing and lets the items of all positions through, in line with
// procitajZaglavlje.
QString uvjetPozicije(int pozicija) {
    return pozicija >= 0 ? QStringLiteral(" AND s.Pozicija::text = '%1'").arg(pozicija) : QString();
}

// The single place where the slips reach the report. Call it last, when the list is complete.
void zapisi(const QStringList& dijelovi) {
    for (const QString& d : dijelovi)
        framework::izvjestaj::RepWrite(d);
}

QString esc(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// The text is put in as it stands, so callers escape data with esc first and may pass ready
// markup. It is joined after arg() has run, so a "%1" inside a name is not taken for a
// placeholder.
QString htmlBlok(const QString& velicina, bool podebljano, const QString& tekst) {
    return QStringLiteral("<div style=\"font: %1 Arial;%2\">")
               .arg(velicina, podebljano ? QStringLiteral(" font-weight: bold;") : QString()) +
           tekst + QStringLiteral("</div>");
}

const QString kPrazanRedakHtml = QStringLiteral("<div>&nbsp;</div>");

// Page head with the logo script, the entity's name block and the receipt's date, number and clerk.
QStringList htmlZaglavlje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& naslov, const Zaglavlje& z, bool valuta) {
    // Returns the start of a page with html and body still open. The caller has to open a table
    // after it, because kKrajStraniceHtml closes the table together with the body and the page.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(Naziv, '') AS Naziv, ISNULL(Naziv1, '') AS Naziv1, ISNULL(Naziv2, '') AS Naziv2, "
        "ISNULL(Adresa, '') AS Adresa, ISNULL(Mjesto, '') AS Mjesto, ISNULL(PorezniBroj, '') AS OIB, "
        "ISNULL(LogoWidth::text, '') AS LogoWidth, ISNULL(LogoHeight::text, '') AS LogoHeight "
        "FROM RadneOrganizacije WHERE ID = :ro"));
    // An empty organisation ID is bound as null. No row equals null, so the query comes back
    // empty, and the helper s below then gives empty strings: the page is still built, with blank
    // name and address lines.
    q.Parameters.ParamByName("ro").SetValue(
        radnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(radnaOrganizacijaID), ado::ftGuid);
    q.Open();
    auto s = [&q](const char* f) { return q.IsEmpty() ? QString() : q.FieldByName(f).AsString(); };
    QStringList o{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"),
        QStringLiteral("<title>") + esc(naslov) + QStringLiteral("</title>"),
        QStringLiteral("<script type=\"text/javascript\">"),
        funkcije::FormirajSkriptuZaLogotip(s("LogoWidth"), s("LogoHeight")),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=\"resizeAllLogo()\">"),
        htmlBlok(QStringLiteral("4mm"), true, esc(s("Naziv"))),
    };
    // The second name is skipped when it is empty or merely repeats the first, so the same line is
    // not printed twice. The third is tested only for being empty.
    if (!s("Naziv1").isEmpty() && s("Naziv1") != s("Naziv"))
        o << htmlBlok(QStringLiteral("3mm"), true, esc(s("Naziv1")));
    if (!s("Naziv2").isEmpty())
        o << htmlBlok(QStringLiteral("3mm"), true, esc(s("Naziv2")));
    o << htmlBlok(QStringLiteral("3mm"), false, esc(s("Adresa") + QStringLiteral(", ") + s("Mjesto")))
      << htmlBlok(QStringLiteral("3mm"), false, QStringLiteral("OIB: ") + esc(s("OIB"))) << kPrazanRedakHtml
      << htmlBlok(QStringLiteral("3mm"), false,
                  QStringLiteral("Datum: ") + esc(z.datum + QLatin1Char(' ') + z.vrijeme));
    // The currency mark is looked up for the date of printing. The parse pattern dd.MM.yyyy must
    // agree with the DD.MM.YYYY that procitajZaglavlje asks the database for; if one changes
    // alone, the date becomes invalid.
    if (valuta)
        o << htmlBlok(
            QStringLiteral("3mm"), false,
            QStringLiteral("Valuta: ") +
                esc(funkcije::OznakaDomaceValute(
                    conn, QDateTime(QDate::fromString(z.datum, QStringLiteral("dd.MM.yyyy")), QTime(0, 0)))));
    o << htmlBlok(QStringLiteral("3mm"), false, QStringLiteral("Račun br.: ") + esc(z.broj))
      << htmlBlok(QStringLiteral("3mm"), false, QStringLiteral("Fakturirao: ") + esc(z.operater))
      << kPrazanRedakHtml;
    return o;
}

// One row across both columns of the kitchen table, for headings and notes. The colspan of 2 goes
// with the two cells of htmlRedStavke. The text is not escaped here, so callers do that.
QString htmlRedPreko(const QString& stil, const QString& tekst, bool okvir) {
    return QStringLiteral("<tr><td colspan=\"2\"%1 style=\"font: %2 Arial; font-weight: bold;\">")
               .arg(okvir ? QStringLiteral(" class=\"okvirB\"") : QString(), stil) +
           tekst + QStringLiteral("</td></tr>");
}

QString htmlRedStavke(const Red& r) {
    return QStringLiteral("<tr><td style=\"font: 4mm Arial; font-weight: bold; text-align: left;\">") +
           esc(r.naziv) + QStringLiteral("</td><td style=\"font: 4mm Arial; text-align: right;\">") +
           esc(shell::FormatirajIznos2(r.kolicina, 3)) + QStringLiteral("</td></tr>");
}

const QString kKrajStraniceHtml = QStringLiteral("</table>\r\n</body>\r\n</html>");

// What the kitchen slip writes for its rows, as printer text or as HTML rows.
class IzlazKuhinje {
public:
    virtual ~IzlazKuhinje() = default;
    // The loop in ispisiRedoveKuhinje decides when a heading is due and passes that as the two
    // flags; an implementation only writes it, ahead of the item itself.
    virtual void stavka(const Red& r, int rbr, bool naslovSlijeda, bool naslovKlasifikatora) = 0;
    virtual void naslovDodatno() = 0;
    virtual void dodatno(const Red& r) = 0;
    virtual void podnozje(long double ukupno) = 0;
};

// The kitchen rows in their order: course headings where the course changes, classifier
// headings (grouped form only) where it or the course changes, "DODATNO:" rows apart from the
// row number and the total. Nothing but the header when the printer has no items.
void ispisiRedoveKuhinje(IzlazKuhinje& izlaz, const std::vector<Red>& redovi, const std::vector<Red>& dodatno,
                         bool grupirano) {
    // Rows from other printers do not justify a slip of their own: when the first list is empty,
    // the extra rows and the footer are dropped too. In HTML the footer is what closes the page,
    // so the caller has to close it in this case.
    if (redovi.empty())
        return;
    QString slijed, klasifikator;
    bool prvi = true;
    long double ukupno = 0;
    int rbr = 0;
    for (const Red& r : redovi) {
        // The prvi flag is needed because slijed starts empty: a first row without a course would
        // otherwise look unchanged and get no heading. Courses 1, 1, 2, all with classifier A,
        // give both headings on row 1, none on row 2 and both again on row 3, as a new course
        // repeats its classifier. In receipt order a course can return, so 1, 2, 1 gives three
        // course headings.
        const bool noviSlijed = prvi || r.slijed != slijed;
        izlaz.stavka(r, ++rbr, noviSlijed, grupirano && (noviSlijed || r.klasifikatorOznaka != klasifikator));
        prvi = false;
        slijed = r.slijed;
        klasifikator = r.klasifikatorOznaka;
        ukupno += r.iznos;
    }
    // Written after the main rows and without a row number. Their amounts are not added to ukupno,
    // so the footer total covers this printer's own items.
    if (!dodatno.empty()) {
        izlaz.naslovDodatno();
        for (const Red& r : dodatno)
            izlaz.dodatno(r);
    }
    izlaz.podnozje(ukupno);
}

// Writes the kitchen rows as printer text. It holds references to the printer, the company values
// and the output list, which must live as long as it does. Members are initialised in the order of
// their declaration, and both ps_ and kk_ are made from sablon_, so sablon_ must stay declared
// before them. The item template is thus read and parsed once for all rows.
class TekstKuhinje : public IzlazKuhinje {
public:
    TekstKuhinje(const Pisac& p, const funkcije::VrijednostiPredloska& firma, QStringList& ispis)
        : p_(p), firma_(firma), ispis_(ispis),
          sablon_(p.predlozak(QStringLiteral("POSNarudzbenicaKuhinjiStavke"))),
          ps_(p.procitaj(QStringLiteral("POSNarudzbenicaKuhinjiStavke"), sablon_)),
          kk_(funkcije::POSRacuniParsirajKonstantu(sablon_, QStringLiteral("#Klasifikator#"), 30)) {}
    void stavka(const Red& r, int rbr, bool naslovSlijeda, bool naslovKlasifikatora) override {
        funkcije::VrijednostiPredloska v = vrijednostiStavke(sablon_, r, rbr, 0);
        if (naslovSlijeda)
            v["Slijed"] = V::Lijevo(QStringLiteral("Slijed: ") +
                                    shell::PoravnajTekst(r.slijed, 3, QStringLiteral("L")));
        // The heading is cut to the part of the name that the placeholder asks for, then aligned
        // to its length: start 1 and length 20 take the first 20 characters. The line below it has
        // as many dashes as kk_.Naziv has characters, whatever the length of the heading.
        if (naslovKlasifikatora) {
            const QString dio = r.klasifikator.mid(kk_.Pocetak - 1, qMax(0, kk_.Duljina)).trimmed();
            v["Klasifikator"] =
                V::Niz({V::Lijevo(shell::PoravnajTekst(dio, kk_.Duljina, QStringLiteral("L"))),
                        V::Redovi(CRLF + QString(kk_.Naziv.size(), QLatin1Char('-')))});
        }
        ispis_ << p_.ispuni(ps_, v);
    }
    void naslovDodatno() override { ispis_ << p_.tekst(QStringLiteral("DODATNO:")); }
    // An extra item takes two entries, the name and then unit and quantity in fixed widths of 3
    // and 10. It does not use the item template, so its text goes through tekst for the code page.
    void dodatno(const Red& r) override {
        ispis_ << p_.tekst(r.naziv.trimmed());
        ispis_ << p_.tekst(
            shell::PoravnajTekst(r.mjera, 3, QStringLiteral("L")) +
            shell::PoravnajTekst(shell::FormatirajIznos2(r.kolicina, 3), 10, QStringLiteral("R")));
    }
    void podnozje(long double ukupno) override {
        // Works on a copy, because firma_ is a shared constant reference and the total belongs to
        // this footer alone.
        funkcije::VrijednostiPredloska vp = firma_;
        vp["ukIzlazniIznos"] = V::Desno(shell::FormatirajIznos(ukupno, 2), 10);
        ispis_ << p_.ispuni(p_.procitaj(QStringLiteral("POSNarudzbenicaKuhinjiPodnozje"),
                                        p_.predlozak(QStringLiteral("POSNarudzbenicaKuhinjiPodnozje"))),
                            vp)
               << QString();
    }

private:
    const Pisac& p_;
    const funkcije::VrijednostiPredloska& firma_;
    QStringList& ispis_;
    QString sablon_;
    PredlozakRacuna ps_;
    funkcije::recPOSRacuniParsirajKonstantu kk_;
};

// Writes the kitchen rows as table rows for the page opened by the caller. Row numbers and the
// total are ignored: the HTML slip shows neither. Its footer closes the page, so nothing may be
// added to the table after it.
class HtmlKuhinje : public IzlazKuhinje {
public:
    HtmlKuhinje(QStringList& ispis, bool napomene) : ispis_(ispis), napomene_(napomene) {}
    void stavka(const Red& r, int, bool naslovSlijeda, bool naslovKlasifikatora) override {
        if (naslovSlijeda)
            ispis_ << htmlRedPreko(QStringLiteral("3mm"), QStringLiteral("SLIJED ") + esc(r.slijed), true);
        // The loop detects a change by the classifier's mark, while the heading shows its name.
        // Items without a name there still get a heading of their own.
        if (naslovKlasifikatora)
            ispis_ << htmlRedPreko(
                QStringLiteral("3mm"),
                r.klasifikator.isEmpty() ? QStringLiteral("BEZ KLASIFIKATORA") : esc(r.klasifikator), true);
        ispis_ << htmlRedStavke(r);
        // The note is escaped before its line breaks are replaced; the other way round, the
        // inserted tags would be escaped and shown as text.
        if (napomene_ && !r.napomena.isEmpty())
            ispis_ << htmlRedPreko(QStringLiteral("4mm"), shell::ZamijeniNoveRedoveSBr(esc(r.napomena)),
                                   false);
    }
    void naslovDodatno() override {
        ispis_ << htmlRedPreko(QStringLiteral("3mm"), QStringLiteral("DODATNO:"), true);
    }
    void dodatno(const Red& r) override { ispis_ << htmlRedStavke(r); }
    void podnozje(long double) override { ispis_ << kKrajStraniceHtml << QString(); }

private:
    QStringList& ispis_;
    bool napomene_;
};

} // namespace

// Prints the kitchen slip for one named printer. The name plays two parts: it selects the printer
// row whose templates and code page are used, and it filters the items by the printer assigned to
// their goods. Both item lists are read before any row is formatted.
void IspisiPOSNarudzbenicaKuhinji(ado::TADOConnection& conn, const OkruzenjeNarudzbenica& o,
                                  const QString& tablicaZaglavlja, const QString& nazivPrintera, int pozicija,
                                  bool kaoTekst) {
    const QString zaglavlja = provjerenaTablica(tablicaZaglavlja);
    const QString stavke = stavkeTablica(zaglavlja);
    // The printer row of that name, else the workstation's kitchen printer.
    int oznaka = o.OznakaPosPrinteraKuhinje;
    // An unknown name, or a row without a mark, keeps the workstation's kitchen printer for
    // templates and code page. The item filter further down still uses the name as it was passed
    // in.
    if (!nazivPrintera.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT Oznaka FROM POSPrinteri WHERE NazivPrintera = :n LIMIT 1"));
        q.Parameters.ParamByName("n").SetValue(nazivPrintera);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName("Oznaka").IsNull())
            oznaka = q.FieldByName("Oznaka").AsInteger();
    }
    const Pisac p(conn, oznaka);
    funkcije::OkruzenjeTekstaRacuna ot;
    ot.OznakaPosPrintera = oznaka;
    ot.RadnaOrganizacijaID = o.RadnaOrganizacijaID;
    ot.PutanjaPrograma = o.PutanjaPrograma;
    const funkcije::VrijednostiPredloska firma =
        funkcije::POSRacunPopuniFirmu(conn, ot, QString(), QString(), true);

    const Zaglavlje z = procitajZaglavlje(
        conn, zaglavlja, pozicija,
        QStringLiteral("Neuspio dohvat podataka iz zaglavlja računa [IspisiPOSNarudzbenicaKuhinji]."));
    QStringList ispis;
    if (kaoTekst) {
        funkcije::VrijednostiPredloska vz = vrijednostiZaglavlja(z);
        // Inserting a range does not replace existing keys, so if both sets hold the same key, the
        // header's value stays.
        vz.insert(firma.begin(), firma.end());
        ispis << funkcije::PocetakIspisaPisaca(p.kodnaStranica) +
                     p.ispuni(p.procitaj(QStringLiteral("POSNarudzbenicaKuhinjiZaglavlje"),
                                         p.predlozak(QStringLiteral("POSNarudzbenicaKuhinjiZaglavlje"))),
                              vz);
    } else {
        ispis << htmlZaglavlje(conn, o.RadnaOrganizacijaID, QStringLiteral("NARUDŽBENICA KUHINJI"), z, true)
              << htmlBlok(QStringLiteral("4mm"), true, QStringLiteral("NARUDŽBENICA KUHINJI"));
        if (!z.pozicija.isEmpty())
            ispis << htmlBlok(QStringLiteral("4mm"), true,
                              QStringLiteral("(pozicija-stol: ") + esc(z.pozicija) + QStringLiteral(")"));
        ispis << kPrazanRedakHtml << QStringLiteral("<table style=\"width: 100%\">");
    }

    // Goods without an assigned printer count as having the empty name. With an empty
    // nazivPrintera the main list therefore holds exactly the goods whose printer name is empty,
    // and goods of named printers can appear only among the extra rows.
    const QString printer = QStringLiteral("ISNULL(pp.NazivPrintera, '')");
    // Takes kitchen goods (NarudzbaProizvodnji is 1) whose item is not yet flagged in
    // NarudzbaKuhinji. This routine reads that flag but does not set it, so a second call on
    // unchanged rows prints them again.
    const QString iz = QStringLiteral(" FROM %1 s INNER JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                                      "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
                                      "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
                                      "LEFT JOIN POSPrinteri pp ON pp.ID = r.POSPrinterNarudzbeKuhinjiID "
                                      "WHERE ISNULL(s.NarudzbaKuhinji, 0) = 0 AND r.NarudzbaProizvodnji = 1")
                           .arg(stavke) +
                       uvjetPozicije(pozicija);
    const QString naziv = rtl::QuotedStr(nazivPrintera);
    const QString stupci = QStringLiteral("r.Naziv, ISNULL(r.Oznaka, '') AS Oznaka, ISNULL(jm.Oznaka, '') AS "
                                          "Mjera, ISNULL(s.Napomena, '') AS Napomena, "
                                          "ISNULL(s.Slijed::text, '') AS Slijed");
    // Builds either form of the item query around the same joins and filter. The grouped form sums
    // rows that agree in goods, classifier, note and course: quantities 1 and 2 of one dish become
    // a single row of 3, but a different note keeps them apart. Its order by course and then
    // classifier mark is what keeps equal headings together in ispisiRedoveKuhinje. The sequential
    // form has no classifier columns, hence the !z.slijedno passed with both reads.
    const auto upit = [&](const QString& uvjet) {
        return z.slijedno
                   ? QStringLiteral("SELECT ") + stupci +
                         QStringLiteral(
                             ", ISNULL(s.IzlaznaKolicina, 0) AS Kolicina, ISNULL(s.IzlazniIznos, 0) AS "
                             "Iznos") +
                         iz + uvjet + QStringLiteral(" ORDER BY s.RedniBroj")
                   : QStringLiteral("SELECT ") + stupci +
                         QStringLiteral(", ISNULL(kl.Naziv, '') AS Klasifikator, ISNULL(kl.Oznaka, '') AS "
                                        "KlasifikatorOznaka, "
                                        "SUM(ISNULL(s.IzlaznaKolicina, 0)) AS Kolicina, "
                                        "SUM(ISNULL(s.IzlazniIznos, 0)) AS Iznos") +
                         iz + uvjet +
                         QStringLiteral(
                             " GROUP BY r.Naziv, r.Oznaka, jm.Oznaka, kl.Naziv, kl.Oznaka, s.Napomena, "
                             "s.Slijed ORDER BY ISNULL(s.Slijed::text, ''), ISNULL(kl.Oznaka, ''), r.Naziv");
    };
    const std::vector<Red> redovi = procitajRedove(
        conn, upit(QStringLiteral(" AND ") + printer + QStringLiteral(" = ") + naziv),
        QStringLiteral("Neuspio dohvat stavki računa [IspisiPOSNarudzbenicaKuhinji]."), !z.slijedno);
    // Items that belong to a different printer but carry the
    // ProizvodnjaAutomatskoZaduzenjeSklRepro mark. On a slip for printer A, a marked item of
    // printer B is listed under "DODATNO:"; on the slip for B it is an ordinary row.
    const std::vector<Red> dodatno = procitajRedove(
        conn,
        upit(QStringLiteral(" AND r.ProizvodnjaAutomatskoZaduzenjeSklRepro = 1 AND ") + printer +
             QStringLiteral(" <> ") + naziv),
        QStringLiteral("Neuspio dohvat dodatnih stavki računa [IspisiPOSNarudzbenicaKuhinji]."), !z.slijedno);
    if (kaoTekst) {
        TekstKuhinje t(p, firma, ispis);
        ispisiRedoveKuhinje(t, redovi, dodatno, !z.slijedno);
    } else {
        HtmlKuhinje t(ispis, z.napomene);
        ispisiRedoveKuhinje(t, redovi, dodatno, !z.slijedno);
        // The page is closed even when the printer has no items.
        if (redovi.empty())
            ispis << kKrajStraniceHtml << QString();
    }
    zapisi(ispis);
}

// Prints the bar slip, or with rekapitulacija a summary of a table position. The order slip takes
// unflagged items that are not kitchen goods, the counterpart of the kitchen filter. The summary
// takes every item whose goods exist, kitchen goods and flagged items included, and shows neither
// notes nor a total.
void IspisiPOSNarudzbenicaSanku(ado::TADOConnection& conn, const OkruzenjeNarudzbenica& o,
                                const QString& tablicaZaglavlja, int pozicija, bool rekapitulacija,
                                bool kaoTekst) {
    const QString zaglavlja = provjerenaTablica(tablicaZaglavlja);
    const Pisac p(conn, o.OznakaPosPrinteraSanka);
    const Zaglavlje z = procitajZaglavlje(
        conn, zaglavlja, pozicija,
        QStringLiteral("Neuspio dohvat podataka iz zaglavlja računa [IspisiPOSNarudzbenicaSanku]."));
    QString sablonZaglavlja = p.predlozak(QStringLiteral("POSNarudzbenicaSankuZaglavlje"));
    // The title is swapped in the raw template text, before it is parsed. It depends on the
    // template holding exactly this wording; a template with another title keeps its own.
    if (rekapitulacija)
        sablonZaglavlja.replace(QStringLiteral("NARUDŽBENICA ŠANKU"),
                                QStringLiteral("REKAPITULACIJA POZICIJE"));
    QStringList ispis;
    if (kaoTekst) {
        ispis << funkcije::PocetakIspisaPisaca(p.kodnaStranica) +
                     p.ispuni(p.procitaj(QStringLiteral("POSNarudzbenicaSankuZaglavlje"), sablonZaglavlja),
                              vrijednostiZaglavlja(z));
    } else {
        const QString rekap = QStringLiteral("REKAPITULACIJA POZICIJE ") + z.pozicija;
        ispis << htmlZaglavlje(conn, o.RadnaOrganizacijaID,
                               rekapitulacija ? rekap : QStringLiteral("NARUDŽBENICA ŠANKU"), z, false);
        if (rekapitulacija) {
            ispis << htmlBlok(QStringLiteral("3mm"), true, esc(rekap));
        } else {
            ispis << htmlBlok(QStringLiteral("3mm"), true, QStringLiteral("NARUDŽBENICA ŠANKU"));
            if (!z.pozicija.isEmpty())
                ispis << htmlBlok(QStringLiteral("3mm"), true,
                                  QStringLiteral("(pozicija: ") + esc(z.pozicija) + QStringLiteral(")"));
        }
    }

    // The constant columns are there because procitajRedove expects the same names from each
    // query: Slijed is always empty here, and the summary also fixes the note to '' and the amount
    // to 0. TRUE gives the summary a condition for uvjetPozicije to follow. Without notes in the
    // grouping, 2 pieces with a note and 1 without become one row of 3, where the order slip has
    // two rows.
    const QString sql =
        QStringLiteral(
            "SELECT r.Naziv, ISNULL(r.Oznaka, '') AS Oznaka, ISNULL(jm.Oznaka, '') AS Mjera, %2 AS "
            "Napomena, '' AS Slijed, SUM(ISNULL(s.IzlaznaKolicina, 0)) AS Kolicina, %3 AS Iznos "
            "FROM %1 s INNER JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
            "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID WHERE %4")
            .arg(stavkeTablica(zaglavlja),
                 rekapitulacija ? QStringLiteral("''") : QStringLiteral("ISNULL(s.Napomena, '')"),
                 rekapitulacija ? QStringLiteral("0") : QStringLiteral("SUM(ISNULL(s.IzlazniIznos, 0))"),
                 rekapitulacija
                     ? QStringLiteral("TRUE")
                     : QStringLiteral("ISNULL(s.NarudzbaKuhinji, 0) = 0 AND ISNULL(r.NarudzbaProizvodnji, "
                                      "0) <> 1")) +
        uvjetPozicije(pozicija) +
        QStringLiteral(" GROUP BY r.Naziv, r.Oznaka, jm.Oznaka%1 ORDER BY r.Naziv")
            .arg(rekapitulacija ? QString() : QStringLiteral(", s.Napomena"));
    const std::vector<Red> redovi = procitajRedove(
        conn, sql, QStringLiteral("Neuspio dohvat stavki računa [IspisiPOSNarudzbenicaSanku]."), false);
    if (!kaoTekst) {
        const QString th = QStringLiteral("<th class=\"okvirB\" style=\"font-weight: bold;%1\">%2</th>");
        const QString desno = QStringLiteral(" text-align: right;");
        ispis << QStringLiteral("<table style=\"width: 100%\">")
              << QStringLiteral("<tr>") + th.arg(desno, QStringLiteral("Rbr.")) +
                     th.arg(QString(), QStringLiteral("Oznaka")) + th.arg(QString(), QStringLiteral("Roba")) +
                     th.arg(QString(), QStringLiteral("Mjera")) + th.arg(desno, QStringLiteral("Količina")) +
                     QStringLiteral("</tr>");
        int rbr = 0;
        // The row number fills %1 first, then one arg() call fills %2 to %5 together. Because the
        // four texts go in at once, a name that contains something like "%4" is printed as it is
        // and does not swallow the next value.
        for (const Red& r : redovi)
            ispis << QStringLiteral(
                         "<tr><td style=\"text-align: right;\">%1.</td><td>%2</td><td>%3</td><td>%4</td>"
                         "<td style=\"text-align: right;\">%5</td></tr>")
                         .arg(++rbr)
                         .arg(esc(r.oznaka), esc(r.naziv), esc(r.mjera),
                              esc(shell::FormatirajIznos2(r.kolicina, 3)));
        // Closes the page with or without rows, so an empty order still gives a complete document
        // with the table head. The HTML branch ends here; the text below is for the printer.
        ispis << kKrajStraniceHtml;
        zapisi(ispis);
        return;
    }
    // The raw text is kept beside the parsed template, because vrijednostiStavke looks up the
    // position of #Roba2# in it for each row.
    const QString sablon = p.predlozak(QStringLiteral("POSNarudzbenicaSankuStavke"));
    const PredlozakRacuna ps = p.procitaj(QStringLiteral("POSNarudzbenicaSankuStavke"), sablon);
    long double ukupno = 0;
    int rbr = 0;
    for (const Red& r : redovi) {
        ukupno += r.iznos;
        ispis << p.ispuni(ps, vrijednostiStavke(sablon, r, ++rbr, 30));
    }
    // The summary's amounts are all 0, so the total is left out instead of printing a zero. The
    // company values that the kitchen footer carries are not supplied here. This footer is also
    // printed when there are no rows, with a total of 0 on the order slip.
    funkcije::VrijednostiPredloska vp;
    if (!rekapitulacija)
        vp["ukIzlazniIznos"] = V::Desno(shell::FormatirajIznos(ukupno, 2), 10);
    ispis << p.ispuni(p.procitaj(QStringLiteral("POSNarudzbenicaSankuPodnozje"),
                                 p.predlozak(QStringLiteral("POSNarudzbenicaSankuPodnozje"))),
                      vp)
          << QString();
    zapisi(ispis);
}

} // namespace pos::ispis
