/*
 * Builds the text of a receipt for an ESC/POS printer in three pieces: header, items and footer.
 * Each piece takes the printer's template for its column, adjusts the captions in a local copy,
 * gathers values by placeholder name and has PredlozakRacuna fill them in. The table prefix in the
 * options decides whether the sales tables or the till's tables are read, and several values exist
 * for the till alone. FormirajTekstRacuna returns the pieces as one text, IspisiTekstRacuna writes
 * them to the report, and smaller functions print refused card payments and the frames of the till
 * balance. The printer's start sequence has to go ahead of the first piece.
 */
#include "funkcije/TekstRacuna.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/IspisRacuna.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/KodoviSlike.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PrelomTeksta.h"
#include "funkcije/RasterSlike.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/CodePage.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <stdexcept>

namespace funkcije {

namespace {

using V = VrijednostPredloska;

const QString CRLF = QStringLiteral("\r\n");

// Data (a partner's name or address, a typed line, a clerk's note) keeps to its line of the
// program's lines: its own line ends print as blanks, so that it cannot forge a receipt line.
QString uRedu(QString t) {
    // The pair goes first so that one line end becomes one blank: "A", CR LF, "B" gives "A B",
    // where replacing the single characters first would leave two blanks.
    t.replace(CRLF, QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString lijevo(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("L"));
}
QString desno(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("R"));
}
QString iznosTekst(long double x, int n = 2) {
    return shell::FormatirajIznos(x, n);
}
// An amount with 2 decimals aligned right to 10: the column of every receipt amount.
QString iznos10(long double x) {
    return desno(iznosTekst(x), 10);
}
long double zaokruziNa2(long double x) {
    return shell::ZaokruziNa(2, x);
}
// Printer bytes as the characters Windows-1250 writes as them.
QString bajtovi(std::initializer_list<int> b) {
    QByteArray a;
    for (int x : b)
        a.append(static_cast<char>(x));
    return rtl::fromWindows1250(a);
}

// Decides between the two table families. Order numbers, typed buyer lines, item attributes and
// net prices hang on it, because the matching columns and tables are read for the till alone.
bool tillRacun(const QString& prefiks) {
    return prefiks == QLatin1String("POSBlagajna");
}

// The header and item tables of a table family; only the two families exist.
QString tablica(const QString& prefiks, const char* vrsta) {
    // The prefix becomes part of a table name inside the SQL text, where a query parameter cannot
    // stand. For that reason a prefix other than the two known ones ends in an exception before a
    // query is built from it.
    if (prefiks != QLatin1String("Fakturiranje") && prefiks != QLatin1String("POSBlagajna"))
        throw std::invalid_argument("receipt text: unknown table family " + prefiks.toStdString());
    return prefiks + QString::fromLatin1(vrsta);
}

// An empty id is handed on as an empty QVariant and not as empty text, since empty text is no
// GUID.
QVariant guid(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// A query opened; when it fails, the routine's message, the error and the query text are shown
// and the error ends the print.
void otvori(ado::TADOQuery& q, const char* poruka) {
    try {
        q.Open();
    } catch (const std::exception& e) {
        // Without a message the error passes on silently. That suits a caller with its own
        // handler, such as the first read in IspisiPOSRacunStavke, which would otherwise show two
        // messages for one failure.
        if (poruka)
            PorukaGreske(QString::fromUtf8(poruka) + QStringLiteral("\r\n\r\n") + TekstGreske(e) +
                         QStringLiteral("\r\n\r\n") + q.SQL.Text());
        throw;
    }
}

// One row of a query with one ":id" parameter; an empty map when there is none.
std::map<QString, QVariant> redak(ado::TADOConnection& conn, const QString& sql, const QString& id,
                                  const QString& ime, const char* poruka = nullptr) {
    ado::TADOQuery q(nullptr, ime);
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("id").SetValue(guid(id), ado::ftGuid);
    otvori(q, poruka);
    std::map<QString, QVariant> r;
    // The fields are taken from the row the query stands on after opening. Further rows are
    // ignored, so a query that can match several has to order and limit them itself, as
    // BlokKarticneTransakcije does.
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) {
            // Money arrives as the fixed-point type: kept as a plain number here.
            QVariant v = q.Fields(i).Value();
            if (!v.isNull() && v.metaType().id() >= QMetaType::User)
                v = q.Fields(i).AsFloat();
            // Keys are kept in lower case and Redak lowers the requested name too, so the spelling
            // in the SELECT list and in the code may differ in case. Two columns with the same
            // name would share one key, and the later one would win.
            r[q.Fields(i).FieldName().toLower()] = v;
        }
    return r;
}

// One row read by column name, with a default in place of a missing column or a null: empty text,
// 0, false or an invalid date. The code relies on this when it asks a sales document for columns
// that only the till's query selects, for example Odgoda or Sirina. A misspelt name therefore
// gives no error, just the default.
struct Redak {
    std::map<QString, QVariant> v;
    QString s(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? QString() : it->second.toString();
    }
    long double n(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? 0 : static_cast<long double>(it->second.toDouble());
    }
    // Accepts a switch as a number or as text. The word "true" converts to the number 0, so it
    // needs the comparison of its own.
    bool b(const char* ime) const {
        return n(ime) != 0 || s(ime).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    QDateTime d(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() ? QDateTime() : it->second.toDateTime();
    }
};

// The shortest decimal text of a rate ("5", "13", "5,5").
QString stopa(long double x) {
    // Format 'g' drops trailing zeros, and 15 digits keep binary rounding noise out: 25.0 gives
    // "25" and 5.5 gives "5,5". The calculator link in the footer uses the same text and turns the
    // comma back into a point.
    return QString::number(static_cast<double>(x), 'g', 15).replace('.', ',');
}

// Braces, hyphens and zeros are taken out, and an id with nothing left counts as no partner. Both
// an empty text and a GUID made of zeros give true; a single other character is enough for false.
bool prazanGuid(const QString& id) {
    QString t = id;
    t.remove('{').remove('}').remove('-').remove('0');
    return t.trimmed().isEmpty();
}

// The template is looked up by printer, so the same receipt can have a different layout on another
// printer.
QString predlozak(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& kolona) {
    return DohvatiPostavkuPOSPrintera(conn, kolona, o.OznakaPosPrintera);
}

QString kodnaStranica(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o) {
    // PocetakIspisaPisaca chooses the printer's character table by this same value, and the
    // filling step gets it too. Both have to come from the same printer row, or letters would be
    // encoded for one table and printed with another.
    return conn
        .ExecuteScalar(QStringLiteral("SELECT KodnaStranica FROM POSPrinteri WHERE Oznaka = %1 LIMIT 1")
                           .arg(o.OznakaPosPrintera))
        .toString();
}

// The template read for its column and filled: the last steps of every piece.
QString ispuni(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& stupac,
               const QString& tekst, const VrijednostiPredloska& v, bool rezanje, bool ladica = true) {
    // The text may already differ from the stored template, because callers strip and rename
    // captions first. The column name must still be the one the template came from, since it also
    // selects the constants that Procitaj looks for.
    return PredlozakRacuna::Procitaj(stupac, tekst, KonstantePredloska(stupac))
        .Ispuni(v, {kodnaStranica(conn, o), rezanje, ladica});
}

// "(Kn)" of the column captions as the home currency of the document's date.
void oznakaValute(ado::TADOConnection& conn, QString& t, const QDateTime& datum) {
    // The parentheses disappear and a blank takes their place: "Iznos(Kn)" becomes "Iznos EUR"
    // when the home currency of that date is "€", and "Iznos HRK" for any other. Code that wants
    // the caption gone altogether has to remove "(Kn)" before this runs.
    t.replace(QStringLiteral("(Kn)"), KraticaDomaceValute(conn, datum) == QStringLiteral("€")
                                          ? QStringLiteral(" EUR")
                                          : QStringLiteral(" HRK"));
}

// A BMP file under the program folder rastered for the receipt, followed by one blank; empty when
// the file does not exist or gives a blank raster.
QString raster(const OkruzenjeTekstaRacuna& o, const QString& mapa, const QString& ime) {
    const QString put = QDir(o.PutanjaPrograma).filePath(mapa + QLatin1Char('/') + ime);
    // The name is tested as well as the path, because an empty name would leave the path of the
    // folder itself, and that can exist without there being a picture.
    if (ime.trimmed().isEmpty() || !QFileInfo::exists(put))
        return QString();
    const QString r = rtl::fromWindows1250(TssESCPosPrintBitmap().RenderBitmap(put));
    return r.trimmed().isEmpty() ? QString() : r + QLatin1Char(' ');
}

QString imeLoga(const QString& logo) {
    // Everything from the first dot on is replaced, so "znak.png" leads to "znak.bmp" and
    // "znak.v2.png" leads to "znak.bmp" as well. A stored name without an extension works too.
    return logo.trimmed().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".bmp");
}

} // namespace

// --- company and business unit -------------------------------------------------------------

VrijednostiPredloska POSRacunPopuniFirmu(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                         const QString& zaglavljeID, const QString& prefiksTablice,
                                         bool ispisSlika) {
    // The subselect picks at most one account: the company's main one, with no partner attached.
    // Both joins are outer joins, so a company without such an account still returns its row, with
    // the account number and the bank empty.
    const Redak ro{redak(
        conn,
        QStringLiteral("SELECT ro.Naziv, ro.Naziv1, ro.Naziv2, ro.Adresa, ro.Adresa_KucniBroj, "
                       "ro.Adresa_DodatakKucnomBroju, ro.Mjesto, ro.Telefon, ro.Telefax, ro.EMail, "
                       "ro.PorezniBroj, ro.MaticniBroj, ro.Logo, rn.Broj AS RacunBroj, b.Naziv AS Banka "
                       "FROM RadneOrganizacije ro LEFT JOIN Racuni rn ON rn.ID = (SELECT r.ID FROM Racuni r "
                       "WHERE r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1 AND r.PoslovniPartnerID IS NULL "
                       "LIMIT 1) LEFT JOIN Banke b ON b.ID = rn.BankaID WHERE ro.ID = :id"),
        o.RadnaOrganizacijaID, QStringLiteral("qPOSRacunPopuniFirmu"),
        "Neuspio dohvat podataka o poslovnom subjektu [POSRacunPopuniFirmu].")};
    QString adresa = ro.s("Adresa");
    if (!ro.s("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + ro.s("Adresa_KucniBroj");
    // The addition to the house number follows without a blank, so number 12 with the addition "a"
    // prints as "12a".
    adresa += ro.s("Adresa_DodatakKucnomBroju");
    VrijednostiPredloska v = {
        {"RO_Naziv", V::Rasponom(ro.s("Naziv"), 35)},   {"RO_Naziv1", V::Rasponom(ro.s("Naziv1"), 35)},
        {"RO_Naziv2", V::Rasponom(ro.s("Naziv2"), 35)}, {"RO_Adresa", V::Rasponom(adresa, 35)},
        {"RO_Mjesto", V::Rasponom(ro.s("Mjesto"), 35)}, {"RO_Telefon", V::Lijevo(ro.s("Telefon"), 15)},
        {"RO_Telefax", V::Lijevo(ro.s("Telefax"), 15)}, {"RO_Email", V::Lijevo(ro.s("EMail"), 40)},
        {"RO_MB", V::Lijevo(ro.s("MaticniBroj"), 13)},  {"RO_Banka", V::Lijevo(ro.s("Banka"), 15)},
    };
    long double cekovi = 0;
    // FormirajOkvirIzvjestaja calls this with an empty document id and an empty prefix. The check
    // skips the lookup then, which also keeps the empty prefix away from tablica, where it would
    // throw.
    if (!zaglavljeID.trimmed().isEmpty() && !prefiksTablice.trimmed().isEmpty()) {
        QString c = DohvatiPodatakKolone(conn, tablica(prefiksTablice, "Zaglavlja"), QStringLiteral("Cekovi"),
                                         QStringLiteral("ID"), zaglavljeID);
        bool ok = false;
        // A value that cannot be read as a number counts as 0, which means the receipt is treated
        // as not paid by bank transfer and the account prints in its usual place.
        cekovi = c.replace(',', '.').toDouble(&ok);
        if (!ok)
            cekovi = 0;
    }
    if (cekovi != 0) {
        // Paid by bank transfer: the account goes under the OIB as an IBAN line, and not again.
        v["RO_OIB"] = V::Redovi(lijevo(uRedu(ro.s("PorezniBroj")), 11) + CRLF +
                                lijevo(QStringLiteral("IBAN: ") + uRedu(ro.s("RacunBroj")), 30) + CRLF);
        v["RO_Racun"] = V::Lijevo(QString());
    } else {
        v["RO_Racun"] = V::Lijevo(ro.s("RacunBroj"), 20);
        v["RO_OIB"] = V::Lijevo(ro.s("PorezniBroj"), 11);
    }
    // The logo gets a value only when a raster came out of it. A missing file or a blank picture
    // leaves the key RO_Logo out of the map.
    if (ispisSlika && !ro.s("Logo").trimmed().isEmpty()) {
        const QString r = raster(o, QStringLiteral("logo"), imeLoga(ro.s("Logo")));
        if (!r.isEmpty())
            v["RO_Logo"] = V::Bajtovi(r);
    }
    return v;
}

// Finds the business unit through the document's header row. With an empty document id no query
// runs, and the five values still come back, as empty texts, so the callers can merge them without
// a test.
VrijednostiPredloska POSRacunPopuniPoslovnuJedinicu(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                    const QString& prefiksTablice) {
    Redak pj;
    if (!zaglavljeID.trimmed().isEmpty())
        pj.v = redak(
            conn,
            QStringLiteral("SELECT pj.Naziv, pj.UlicaIBroj, pj.Mjesto, pj.Telefon, pj.KontaktOsoba "
                           "FROM FakturiranjePoslovneJedinice pj INNER JOIN %1 z ON z.PoslovnaJedinicaID = "
                           "pj.ID WHERE z.ID = :id")
                .arg(tablica(prefiksTablice, "Zaglavlja")),
            zaglavljeID, QStringLiteral("qPOSRacunPopuniPoslovnuJedinicu"),
            "Neuspio dohvat podataka o poslovnoj jedinici [POSRacunPopuniPoslovnuJedinicu].");
    return {{"PJ_Naziv", V::Rasponom(pj.s("Naziv"), 35)},
            {"PJ_Adresa", V::Rasponom(pj.s("UlicaIBroj"), 35)},
            {"PJ_Mjesto", V::Rasponom(pj.s("Mjesto"), 35)},
            {"PJ_Telefon", V::Lijevo(pj.s("Telefon"), 15)},
            {"PJ_Kontakt", V::Lijevo(pj.s("KontaktOsoba"), 20)}};
}

// --- header -------------------------------------------------------------------------------

namespace {

// The title of the receipt: a cash receipt without credit by its register mark, any other
// document by the short form of its kind's name.
QString nazivRacuna(const QString& klasa, long double kredit, const QString& oznakaBlagajne,
                    const QString& dokument) {
    // The credit part has to be 0 here. A cash receipt that is partly on credit falls through and
    // gets its title from the name of the document kind.
    if (klasa == QStringLiteral("Gotovinski računi") && kredit == 0)
        return oznakaBlagajne.isEmpty() ? QStringLiteral("UKUPNO GOTOVINSKI RN")
                                        : QStringLiteral("RAČUN BR.");
    static const std::map<QString, QString> kratko = {
        {QStringLiteral("Računi"), QStringLiteral("Račun")},
        {QStringLiteral("Ponude"), QStringLiteral("Ponuda")},
        {QStringLiteral("Izdatnice"), QStringLiteral("Izdatnica")},
        {QStringLiteral("Otpremnice"), QStringLiteral("Otpremnica")},
        {QStringLiteral("Računi-otpremnice"), QStringLiteral("Račun-otpremnica")}};
    // A listed plural turns into its singular, so "Ponude" gives "PONUDA BR.". Another name longer
    // than 16 characters is cut to 15 and a dot: one of 20 characters keeps 16 columns before "
    // BR.".
    QString n = dokument;
    const auto it = kratko.find(dokument);
    if (it != kratko.end())
        n = it->second;
    else if (n.size() > 16)
        n = n.left(15) + QLatin1Char('.');
    return shell::VelikaSlova(n) + QStringLiteral(" BR.");
}

// The buyer block, line by line: the first line continues "Kupac: ", every later one starts on
// a new line indented by seven blanks.

struct BlokKupca {
    // The label is seven characters long, the same as the blanks put before later lines, so the
    // values stand under each other.
    QString tekst = QStringLiteral("Kupac: ");
    bool prvi = true;
    // Each line passes through uRedu, and the line end is added outside of it. A line end inside
    // the data turns into a blank and cannot start a line of its own.
    void dodaj(const QString& r) {
        tekst += prvi ? uRedu(r) : CRLF + QString(7, u' ') + uRedu(r);
        prvi = false;
    }
};

// The third buyer line of a till receipt in at most two lines of 30: split after a comma among
// the first 30 characters, else at 30.
QStringList adresaUDvaReda(const QString& a) {
    if (a.size() <= 30)
        return {a};
    // The first comma counts, and it stays on the first line. "Dugačka ulica 12, 10000 Zagreb
    // Centar" has 37 characters and splits into "Dugačka ulica 12," and "10000 Zagreb Centar". The
    // second part takes at most 30 characters, and what lies beyond them is dropped.
    const int zarez = static_cast<int>(a.left(30).indexOf(','));
    const QString prvi = zarez >= 0 ? a.left(zarez + 1) : a.left(30);
    const QString drugi = a.mid(prvi.size(), 30).trimmed();
    return drugi.isEmpty() ? QStringList{prvi.trimmed()} : QStringList{prvi.trimmed(), drugi};
}

} // namespace

QString IspisiPOSRacunZaglavlje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                const QString& zaglavljeID, const OpcijeTekstaRacuna& op) {
    const QString stupac = QStringLiteral("POSRacunZaglavlje");
    // This is a local copy. Captions are removed from it or renamed further down, and the stored
    // template stays as it is.
    QString t = predlozak(conn, o, stupac);
    const bool till = tillRacun(op.prefiksTablice);
    VrijednostiPredloska v = POSRacunPopuniFirmu(conn, o, zaglavljeID, op.prefiksTablice, op.ispisSlika);
    v.merge(POSRacunPopuniPoslovnuJedinicu(conn, zaglavljeID, op.prefiksTablice));
    const QString vrstaRacuna = POSRacunDajVrstuRacuna(conn, o.RadnaOrganizacijaID);
    // The till's query adds the typed buyer lines, the order number and the due date. The due date
    // is the document date plus the company's payment term, or plus 15 days when no term is set: 1
    // March gives 16 March. The sales query lacks these columns, and Redak then returns its
    // defaults.
    const QString sql =
        till ? QStringLiteral(
                   "SELECT z.Broj, z.Broj AS FiskalniBroj, z.FisDatumVrijemeIzdavanja, z.Datum, "
                   "z.BrojPratecegDokumenta, z.Opis, z.Napomena, z.Kredit, z.PoslovniPartnerID, z.Pozicija, "
                   "z.BrojNarudzbe, z.IznosNaDokument, z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, "
                   "d.Naziv AS Dokument, k.Naziv AS Klasa, b.FiskalnaOznakaBlagajne, pj.FiskalnaOznakaPJ, "
                   "ISNULL(pj.BrojeviNarudzbeAktivni, 0) AS BrojeviNarudzbeAktivni, np.Naziv AS "
                   "NacinPlacanja, "
                   "z.Datum + make_interval(days => ISNULL(ro.ProdajaRokPlacanjaDana, 15)::int) AS Dospijece "
                   "FROM POSBlagajnaZaglavlja z "
                   "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                   "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                   "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                   "LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
                   "LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = b.DefNaDokumentNacinPlacanjaID "
                   "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID WHERE z.ID = :id")
             : QStringLiteral(
                   "SELECT z.Broj, z.FiskalniBroj, z.FisDatumVrijemeIzdavanja, z.Datum, "
                   "z.BrojPratecegDokumenta, z.Opis, z.Napomena, z.Kredit, z.PoslovniPartnerID, "
                   "d.Naziv AS Dokument, k.Naziv AS Klasa, d.FiskalnaOznakaBlagajne, pj.FiskalnaOznakaPJ "
                   "FROM FakturiranjeZaglavlja z "
                   "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                   "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                   "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = "
                   ":id");
    const Redak z{redak(conn, sql, zaglavljeID, QStringLiteral("qIspisiPOSRacunZaglavlje"),
                        "Neuspio dohvat podataka iz zaglavlja računa [IspisiPOSRacunZaglavlje].")};
    const QString klasa = z.s("Klasa");
    // Sales invoices and cash invoices print their fiscal number, while other sales documents and
    // the till's receipts print the plain number.
    const QString broj =
        !till && (klasa == QStringLiteral("Računi") || klasa == QStringLiteral("Gotovinski računi"))
            ? z.s("FiskalniBroj")
            : z.s("Broj");
    const QString oznakaBlagajne = z.s("FiskalnaOznakaBlagajne");
    // The marks follow the number after hyphens: number 15 in unit P1 at register 2 prints
    // "15-P1-2", and "15-P1" when there is no register mark.
    QString oznake = QLatin1Char('-') + z.s("FiskalnaOznakaPJ");
    if (!oznakaBlagajne.isEmpty())
        oznake += QLatin1Char('-') + oznakaBlagajne;
    const QDateTime izdan = z.d("FisDatumVrijemeIzdavanja");
    const QDateTime datum = z.d("Datum");

    v["Dokument"] = V::Rasponom(z.s("Dokument"), 10);
    const QString prateci = z.s("BrojPratecegDokumenta");
    // With an accompanying document the placeholder takes two lines. The second one repeats the
    // same unit and register marks after the other document's number.
    v["Broj"] = prateci.isEmpty() ? V::Lijevo(broj + oznake, 17)
                                  : V::Lijevo(lijevo(broj + oznake, 17) + CRLF +
                                                  QStringLiteral("PRATEĆI DOK.: ") + prateci + oznake,
                                              31);
    // The fiscal time of issue goes before the document date. The time of day has no such
    // fallback: without a fiscal time it prints empty, and the time part of the document date is
    // not used.
    v["Datum"] = V::Lijevo((izdan.isValid() ? izdan : datum).toString(QStringLiteral("dd.MM.yyyy")), 10);
    v["Vrijeme"] = V::Lijevo(izdan.isValid() ? izdan.toString(QStringLiteral("HH:mm:ss")) : QString(), 8);
    if (till && z.b("BrojeviNarudzbeAktivni") && !z.s("BrojNarudzbe").trimmed().isEmpty())
        v["BrojNarudzbe"] = V::Lijevo(z.s("BrojNarudzbe"), 4);
    v["NazivRacuna"] = V::Lijevo(nazivRacuna(klasa, z.n("Kredit"), oznakaBlagajne, z.s("Dokument")));
    if (!z.s("Opis").isEmpty())
        v["Opis"] = V::Lijevo(QStringLiteral("Opis: ") + z.s("Opis"));
    if (!z.s("Napomena").isEmpty())
        v["Napomena"] = V::Lijevo(QStringLiteral("Napomena: ") + z.s("Napomena"));
    // A position of "0" is treated like an empty one; the footer applies the same test.
    if (till && !z.s("Pozicija").trimmed().isEmpty() && z.s("Pozicija") != QLatin1String("0"))
        v["Pozicija"] = V::Lijevo(z.s("Pozicija"), 3);

    // The buyer block: the partner's row for a sales document, the typed lines of a till receipt.
    const QString partnerID = z.s("PoslovniPartnerID");
    Redak pp;
    // An absent partner leaves pp empty without a query. The sales branch below uses exactly that
    // emptiness as its sign that there is no buyer to print.
    if (!partnerID.isEmpty() && !prazanGuid(partnerID))
        pp.v = redak(conn,
                     QStringLiteral("SELECT p.Naziv1, p.Naziv2, p.Adresa, p.Mjesto, p.PorezniBroj, "
                                    "p.PoslovniPartnerOznakaDokumenta, p.PoslovniPartnerNazivDokumenta, "
                                    "po.Broj AS PostaBroj, po.Naziv AS PostaNaziv FROM PoslovniPartneri p "
                                    "LEFT JOIN Poste po ON po.ID = p.PostaID WHERE p.ID = :id"),
                     partnerID, QStringLiteral("qIspisiPOSRacunZaglavljePartner"),
                     "Neuspio dohvat podataka o poslovnom partneru [IspisiPOSRacunZaglavlje].");
    // Writes straight to the text and not through dodaj, so the document mark starts at the left
    // margin without the seven blanks. The document name then follows on the same line. The row is
    // captured by reference, so it has to be filled before the lambda is called.
    const auto oznakaDokumentaPartnera = [&pp](BlokKupca& b) {
        if (!pp.s("PoslovniPartnerOznakaDokumenta").isEmpty())
            b.tekst += CRLF + uRedu(pp.s("PoslovniPartnerOznakaDokumenta").trimmed());
        if (!pp.s("PoslovniPartnerNazivDokumenta").isEmpty())
            b.tekst += QLatin1Char(' ') + uRedu(pp.s("PoslovniPartnerNazivDokumenta").trimmed());
    };
    // Asked of the template once. When the placeholder is absent the buyer block is not put
    // together, but VrstaRacuna is still set, because it has its own place in the layout.
    const bool kupacUPredlosku = t.contains(QStringLiteral("#Kupac#"));
    if (!till) {
        if (!pp.v.empty()) {
            v["VrstaRacuna"] = V::Redovi(lijevo(uRedu(vrstaRacuna), 3) + CRLF);
            if (kupacUPredlosku) {
                BlokKupca b;
                if (!pp.s("Naziv1").trimmed().isEmpty())
                    b.dodaj(lijevo(pp.s("Naziv1"), 30));
                if (!pp.s("Naziv2").isEmpty())
                    b.dodaj(lijevo(pp.s("Naziv2"), 30));
                // Postcode and town share one line; a missing one takes no columns, so a town
                // without a postcode starts right at the indent.
                if (!pp.s("PostaBroj").isEmpty() || !pp.s("PostaNaziv").isEmpty())
                    b.dodaj((pp.s("PostaBroj").isEmpty() ? QString() : lijevo(pp.s("PostaBroj"), 6)) +
                            (pp.s("PostaNaziv").isEmpty() ? QString() : lijevo(pp.s("PostaNaziv"), 25)));
                if (!pp.s("Mjesto").isEmpty())
                    b.dodaj(lijevo(pp.s("Mjesto"), 30));
                if (!pp.s("Adresa").isEmpty())
                    b.dodaj(lijevo(pp.s("Adresa"), 30));
                // This line has no condition, unlike the ones above it. A partner without a tax
                // number prints the bare label.
                b.dodaj(QStringLiteral("OIB: ") + lijevo(pp.s("PorezniBroj"), 11));
                oznakaDokumentaPartnera(b);
                v["Kupac"] = V::Redovi(b.tekst + CRLF);
            }
        }
    } else {
        // Index 0 holds Opis1 and index 5 holds Opis6. They do not print in that order: the sixth
        // line comes right after the third, ahead of the fourth and fifth.
        QStringList opisi;
        for (const char* k : {"Opis1", "Opis2", "Opis3", "Opis4", "Opis5", "Opis6"})
            opisi << z.s(k);
        // Six blank lines mean that no buyer was typed in, and then neither VrstaRacuna nor Kupac
        // gets a value.
        if (!opisi.join(QString()).trimmed().isEmpty()) {
            if (!vrstaRacuna.trimmed().isEmpty())
                v["VrstaRacuna"] = V::Redovi(lijevo(uRedu(vrstaRacuna), 3) + CRLF);
            if (kupacUPredlosku) {
                BlokKupca b;
                for (int i : {0, 1})
                    if (!opisi[i].isEmpty())
                        b.dodaj(lijevo(opisi[i], 30));
                if (!opisi[2].isEmpty()) {
                    const QStringList a = adresaUDvaReda(opisi[2]);
                    b.dodaj(lijevo(a[0], 30));
                    if (a.size() > 1) {
                        b.tekst += CRLF + QString(7, u' ') + lijevo(uRedu(a[1]), 30);
                    }
                }
                if (!opisi[5].isEmpty())
                    b.dodaj(lijevo(opisi[5].left(30).trimmed(), 30));
                if (!opisi[3].isEmpty()) {
                    // A line whose first 11 characters form a number gets the label in front:
                    // 12345678901 prints as "OIB: 12345678901". A line that starts with "OIB"
                    // already, or that is not numeric there, prints as it was typed.
                    bool broj = false;
                    opisi[3].left(11).toLongLong(&broj);
                    b.dodaj(lijevo(!opisi[3].startsWith(QLatin1String("OIB")) && broj
                                       ? QStringLiteral("OIB: ") + opisi[3]
                                       : opisi[3],
                                   30));
                }
                if (!opisi[4].isEmpty())
                    b.dodaj(lijevo(opisi[4], 30));
                oznakaDokumentaPartnera(b);
                // A till invoice with an amount on account adds the payment data the buyer needs
                // for paying later: method, due date and account.
                if (z.n("IznosNaDokument") != 0 && klasa == QStringLiteral("Računi")) {
                    // This account comes from the company row's own ZiroRacun column. The company
                    // block in POSRacunPopuniFirmu reads the main account from the table Racuni,
                    // so the two are maintained in different places.
                    const QString iban = DohvatiPodatakKolone(conn, QStringLiteral("RadneOrganizacije"),
                                                              QStringLiteral("ZiroRacun"),
                                                              QStringLiteral("ID"), o.RadnaOrganizacijaID);
                    b.dodaj(lijevo(QStringLiteral("Način plaćanja: ") + z.s("NacinPlacanja"), 30));
                    b.dodaj(lijevo(QStringLiteral("Datum dospijeća: ") +
                                       z.d("Dospijece").toString(QStringLiteral("dd.MM.yyyy")),
                                   30));
                    b.dodaj(lijevo(QStringLiteral("IBAN: ") + iban, 30));
                }
                v["Kupac"] = V::Redovi(b.tekst + CRLF);
            }
        }
    }
    // What stayed unfilled: the buyer lines and the texts with their line ends, the rest bare.
    for (const char* k : {"Pozicija", "BrojNarudzbe"})
        if (!v.count(QString::fromLatin1(k)))
            v[QString::fromLatin1(k)] = V::Lijevo(QString());
    // The captions have to go before oznakaValute runs. Afterwards "(Kn)" would already read "
    // EUR" or " HRK", this removal would not find it, and a currency would print with no amount
    // beside it.
    if (op.bezIznosa)
        for (const char* k : {" PDV posto", " Cijena", " Iznos", "(Kn)", " x", " ="})
            t.remove(QString::fromLatin1(k));
    oznakaValute(conn, t, datum);
    return ispuni(conn, o, stupac, t, v, true, op.ladica);
}

// --- items --------------------------------------------------------------------------------

QStringList IspisiPOSRacunStavke(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                 const QString& zaglavljeID, const OpcijeTekstaRacuna& op) {
    // Returns one filled block per item in the order of RedniBroj, and an empty list for a
    // document without items. The blocks get no line end after them here; FormirajTekstRacuna adds
    // one to each.
    const QString stupac = QStringLiteral("POSRacunStavke");
    const QString sablon = predlozak(conn, o, stupac);
    const bool till = tillRacun(op.prefiksTablice);
    const QString zaglavlja = tablica(op.prefiksTablice, "Zaglavlja");
    const QString stavke = tablica(op.prefiksTablice, "Stavke");
    Redak vrsta;
    try {
        vrsta.v = redak(
            conn,
            QStringLiteral("SELECT ISNULL(d.IspisStavkeValutaKonverzija, 0) AS Konverzija, "
                           "ISNULL(d.IspisCijeneBezPDVa, 0) AS BezPdva, %2 AS IznosNaDokument "
                           "FROM %1 z INNER JOIN FakturiranjeDokumenti d ON d.ID = "
                           "z.DokumentFakturiranjaID WHERE z.ID = :id")
                .arg(zaglavlja, till ? QStringLiteral("ISNULL(z.IznosNaDokument, 0)") : QStringLiteral("0")),
            zaglavljeID, QStringLiteral("qTemp"));
    } catch (const std::exception& e) {
        // Both switches count as off and the items print.
        PorukaGreske(QStringLiteral(
                         "Neuspio dohvat podataka iz stavki računa [IspisiPOSRacunStavke - qTemp].\r\n\r\n") +
                     TekstGreske(e));
    }
    // Net prices need the switch on the document kind and an amount on account at the same time.
    // The query yields 0 for that amount in the sales tables, so the result is false for them.
    const bool bezPdva = till && vrsta.b("BezPdva") && vrsta.n("IznosNaDokument") != 0;
    ado::TADOQuery q(nullptr, QStringLiteral("qIspisiPOSRacunStavke"));
    q.SetConnection(&conn);
    // The header is joined to put the document date on each row. The goods, unit and purpose
    // tables are outer joins, so an item whose goods are not found still prints, with those
    // columns empty or 0.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT s.ID, s.RedniBroj, s.RobaNaziv, ISNULL(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, "
            "ISNULL(s.IzlaznaCijena, 0) AS IzlaznaCijena, ISNULL(s.IzlazniIznos, 0) AS IzlazniIznos, "
            "ISNULL(s.IzlazniRabatPosto, 0) AS IzlazniRabatPosto, "
            "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS PorezNaDodanuVrijednostPosto, "
            "ISNULL(s.PorezNaPotrosnjuPosto, 0) AS PorezNaPotrosnjuPosto, "
            "ISNULL(s.PovratnaNaknadaCijena, 0) AS PovratnaNaknadaCijena, "
            "ROUND(ISNULL(s.IzlaznaOsnovnaCijenaSPDVom, 0), 2) AS IzlaznaOsnovnaCijenaSPDVom, s.Opis, "
            "r.Oznaka, ISNULL(r.Masa, 0) AS Masa, ISNULL(kl.KlasifikatorCijena, 0) AS KlasifikatorCijena, "
            "jm.Oznaka AS Mjera, jm2.Oznaka AS MjeraMase, ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, z.Datum "
            "FROM %2 s INNER JOIN %1 z ON z.ID = s.ZaglavljeID "
            "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
            "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
            "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
            "LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = r.MedjuodnosJedinicaMjereID "
            "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
            "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj")
            .arg(zaglavlja, stavke));
    q.Parameters.ParamByName("id").SetValue(guid(zaglavljeID), ado::ftGuid);
    otvori(q, "Neuspio dohvat stavki računa [IspisiPOSRacunStavke].");
    // The rows belong to one document, so the first one's date serves for the currency questions.
    // Without items the date stays invalid, and the checks below avoid asking about a currency for
    // it.
    const QDateTime datum = q.IsEmpty() ? QDateTime() : q.FieldByName("Datum").AsDateTime();
    // The second currency needs three things: the switch on the document kind, amounts that are
    // shown at all, and a date for which a second currency applies.
    const bool drugaValuta =
        !q.IsEmpty() && vrsta.b("Konverzija") && !op.bezIznosa && IskazUDrugojValuti(conn, false, datum);
    const QString kratica = q.IsEmpty() ? QString() : KraticaDomaceValute(conn, datum);
    // The second currency changes the template text itself, so this has to happen before Procitaj
    // takes the template apart.
    const QString sablonStavke =
        drugaValuta ? FormirajRedakIznosaDV(sablon, OznakaValuteIskaza(conn, false, datum)) : sablon;
    QString t = sablonStavke;
    if (op.bezIznosa)
        for (const char* k : {" %", " x ", " = "})
            t.remove(QString::fromLatin1(k));
    // The template is read once; every item fills it afresh.
    const PredlozakRacuna p = PredlozakRacuna::Procitaj(stupac, t, KonstantePredloska(stupac));
    const IzlazPisaca izlaz{kodnaStranica(conn, o), true, op.ladica};
    // Ten blanks replace a hidden price or amount. That is the width iznos10 aligns to, so the
    // columns to the right stay in place.
    const QString prazno10(10, u' ');
    QStringList blokovi;
    for (q.First(); !q.Eof(); q.Next()) {
        // Both lambdas read the row on which the query currently stands, so their results belong
        // to this pass of the loop.
        auto n = [&q](const char* f) { return static_cast<long double>(q.FieldByName(f).AsFloat()); };
        auto s = [&q](const char* f) { return q.FieldByName(f).AsString(); };
        const long double kolicina = n("IzlaznaKolicina");
        const long double pdv = n("PorezNaDodanuVrijednostPosto");
        const bool porezUCijeni = n("PorezUCijeni") == 1;
        // The price is worked back from the item's amount, so it already contains the discount: an
        // amount of 10.00 for a quantity of 3 gives 3.33. A quantity of 0 gives the price 0
        // instead of a division by zero.
        long double cijena = kolicina == 0 ? 0 : zaokruziNa2(n("IzlazniIznos") / kolicina);
        // The return fee carries no tax and is set aside before the tax is taken out. A price of
        // 2.57 with a fee of 0.07 and 25 percent VAT gives 0.07 + 2.50 / 1.25 = 2.07. VAT and
        // consumption tax are added together in the divisor, because both are charged on the same
        // base.
        if (bezPdva && porezUCijeni && kolicina != 0) {
            const long double naknada = n("PovratnaNaknadaCijena");
            cijena = naknada + (cijena - naknada) / (1 + pdv / 100 + n("PorezNaPotrosnjuPosto") / 100);
        }
        // The price before the discount is shown with VAT in either case. Where the tax is not in
        // the price it is added: 10.00 at 25 percent gives 12.50.
        const long double osnovaPopusta = porezUCijeni ? zaokruziNa2(n("IzlaznaCijena"))
                                                       : zaokruziNa2(n("IzlaznaCijena") * (1 + pdv / 100));
        // With net prices the stored amount would not match the price beside it, so the amount is
        // the quantity times the net price: 3 pieces at 2.07 give 6.21.
        const long double iznosStavke = bezPdva ? kolicina * cijena : n("IzlazniIznos");
        const QString naziv = s("RobaNaziv");

        VrijednostiPredloska v = {
            {"Roba", V::Rasponom(naziv, 30)},
            {"Rbr", V::Desno(s("RedniBroj"), 3)},
            {"Mjera", V::Lijevo(s("Mjera"), 3)},
            {"Oznaka", V::Lijevo(s("Oznaka"), 5)},
            {"PDVPosto", op.bezIznosa ? V::Lijevo(QString(5, u' ')) : V::Desno(iznosTekst(pdv, 0), 5)},
            {"IzlaznaOsnovnaCijena", op.bezIznosa
                                         ? V::Lijevo(prazno10)
                                         : V::Desno(iznosTekst(n("IzlaznaOsnovnaCijenaSPDVom"), 3), 10)},
            {"IzlaznaKolicina", V::Desno(iznosTekst(kolicina, 3), 10)},
            {"IzlaznaCijena", V::Lijevo(op.bezIznosa ? prazno10 : iznos10(cijena))},
            {"IzlazniIznos", V::Lijevo(op.bezIznosa ? prazno10 : iznos10(iznosStavke))},
        };
        // The continuation of the name only when its range starts further on and takes something.
        {
            // The start counts from 1, hence the minus 1 in the cut. With a start at 31 and a
            // length of 30, a name of 42 characters leaves 12 for the second part. A name of 25
            // characters leaves none, and Roba2 then gets no value.
            const recPOSRacuniParsirajKonstantu k =
                POSRacuniParsirajKonstantu(t, QStringLiteral("#Roba2#"), 30);
            if (k.Pocetak > 1 && !naziv.mid(k.Pocetak - 1, qMax(0, k.Duljina)).trimmed().isEmpty())
                v["Roba2"] = V::Rasponom(naziv, 30);
        }
        // The optional lines are put together only when the template has a place for them and
        // there is something to say. For the serial numbers and the attributes further down this
        // also saves a query per item.
        if (p.Sadrzi(QStringLiteral("POPUST")) && n("IzlazniRabatPosto") != 0 && !op.bezIznosa)
            v["POPUST"] =
                V::Lijevo(QStringLiteral("Cijena: ") + iznos10(osnovaPopusta) + QStringLiteral(" Popust: ") +
                          desno(iznosTekst(n("IzlazniRabatPosto")), 5) + QLatin1Char('%'));
        if (p.Sadrzi(QStringLiteral("POVRATNA_NAKNADA")) && n("PovratnaNaknadaCijena") != 0 && !op.bezIznosa)
            v["POVRATNA_NAKNADA"] =
                V::Lijevo(QStringLiteral("U cijeni je povratna naknada ") + kratica + QStringLiteral(": ") +
                          desno(iznosTekst(n("PovratnaNaknadaCijena")), 6));
        // The weight prints even when amounts are hidden; the price after it is what depends on
        // that option.
        if (p.Sadrzi(QStringLiteral("Masa")) && n("Masa") != 0) {
            QString masa = lijevo(iznosTekst(n("Masa"), 3) + QLatin1Char(' ') + s("MjeraMase"), 38);
            if (n("KlasifikatorCijena") != 0 && !op.bezIznosa)
                masa +=
                    QStringLiteral(" * ") + iznosTekst(n("KlasifikatorCijena")) + QLatin1Char(' ') + kratica;
            v["Masa"] = V::Lijevo(QStringLiteral("Masa: ") + masa);
        }
        // Converts the price and the amount that were just printed, not the stored ones, so the
        // second currency is net whenever the first one is.
        if (drugaValuta) {
            v["IzlaznaCijenaDV"] = V::Lijevo(
                iznos10(PretvoriIznosUValutuIskaza(conn, false, static_cast<double>(cijena), datum)));
            v["IzlazniIznosDV"] = V::Lijevo(
                iznos10(PretvoriIznosUValutuIskaza(conn, false, static_cast<double>(iznosStavke), datum)));
        }
        if (p.Sadrzi(QStringLiteral("SerijskiBrojevi"))) {
            ado::TADOQuery sb(nullptr, QStringLiteral("qSerijskiBrojevi"));
            sb.SetConnection(&conn);
            // The table name grows out of the item table, for example
            // POSBlagajnaStavkeSerijskiBrojevi, so one query text serves both families.
            sb.SQL.SetText(QStringLiteral("SELECT SerijskiBroj, Kolicina, Opis FROM %1SerijskiBrojevi "
                                          "WHERE StavkaID = :id ORDER BY SerijskiBroj")
                               .arg(stavke));
            sb.Parameters.ParamByName("id").SetValue(guid(s("ID")), ado::ftGuid);
            sb.Open();
            QStringList redovi;
            for (sb.First(); !sb.Eof(); sb.Next()) {
                // A row without a serial number is passed over, its note included.
                if (sb.FieldByName("SerijskiBroj").AsString().isEmpty())
                    continue;
                QString r =
                    lijevo(uRedu(QStringLiteral("- SN: ") + sb.FieldByName("SerijskiBroj").AsString() +
                                 QStringLiteral(", Kol: ") + sb.FieldByName("Kolicina").AsString()),
                           39);
                // The note starts a line of its own and is not brought to the 39 columns of the
                // line before it.
                if (!sb.FieldByName("Opis").AsString().isEmpty())
                    r += CRLF + uRedu(sb.FieldByName("Opis").AsString());
                redovi << r;
            }
            if (!redovi.isEmpty())
                v["SerijskiBrojevi"] = V::Redovi(redovi.join(CRLF));
        }
        // The attributes are kept in a table of the till, so a sales document does not run this
        // query even if its template has the placeholder.
        if (till && p.Sadrzi(QStringLiteral("AtributiRobe"))) {
            ado::TADOQuery at(nullptr, QStringLiteral("qAtributiRobe"));
            at.SetConnection(&conn);
            at.SQL.SetText(QStringLiteral(
                "SELECT a.Naziv, st.Vrijednost, sa.Kolicina, sa.Opis FROM POSBlagajnaStavkeAtributi sa "
                "LEFT JOIN FakturiranjeAtributi a ON a.ID = sa.AtributID "
                "LEFT JOIN FakturiranjeAtributiStavke st ON st.ID = sa.AtributStavkaID "
                "WHERE sa.StavkaID = :id ORDER BY a.Naziv, st.Vrijednost, sa.Kolicina"));
            at.Parameters.ParamByName("id").SetValue(guid(s("ID")), ado::ftGuid);
            at.Open();
            QStringList redovi;
            for (at.First(); !at.Eof(); at.Next()) {
                // The attribute is joined by an outer join. A row whose attribute is not found has
                // no name and is left out.
                if (at.FieldByName("Naziv").AsString().isEmpty())
                    continue;
                QString r = lijevo(uRedu(QStringLiteral("- ") + at.FieldByName("Naziv").AsString() +
                                         QStringLiteral(": ") + at.FieldByName("Vrijednost").AsString() +
                                         QStringLiteral(", Kol: ") + at.FieldByName("Kolicina").AsString()),
                                   39);
                if (!at.FieldByName("Opis").AsString().isEmpty())
                    r += CRLF + uRedu(at.FieldByName("Opis").AsString());
                redovi << r;
            }
            if (!redovi.isEmpty())
                v["AtributiRobe"] = V::Redovi(redovi.join(CRLF));
        }
        if (p.Sadrzi(QStringLiteral("stOpis")) && !s("Opis").isEmpty())
            v["stOpis"] = V::Lijevo(QStringLiteral("Opis: ") + s("Opis"));
        blokovi << p.Ispuni(v, izlaz);
    }
    return blokovi;
}

QString DohvatiKeksPaySliku(ado::TADOConnection& conn) {
    // Takes the first card by name that has a picture, whichever card the receipt was paid with.
    // An empty result means no picture, and raster returns nothing for an empty name.
    return conn
        .ExecuteScalar(
            QStringLiteral("SELECT KeksPaySlika FROM FakturiranjeKartice WHERE ISNULL(KeksPaySlika, '') "
                           "<> '' ORDER BY Naziv LIMIT 1"))
        .toString();
}

// --- card terminal ------------------------------------------------------------------------

namespace {

// A label of 13 and its value of 20 (left, or right for the amount); the first line of a pair
// ends with two more blanks.
QString redTerminala(const QString& oznaka, const QString& vrijednost, bool prvi,
                     bool desnoPoravnato = false) {
    // With labels of 13 characters a line comes to 13 + 2 + 20 = 35 columns, or 37 with the two
    // closing blanks. The labels bring their own padding, so a new one has to be written 13
    // characters wide.
    return oznaka + QStringLiteral("  ") +
           (desnoPoravnato ? desno(vrijednost.trimmed(), 20) : lijevo(vrijednost.trimmed(), 20)) +
           (prvi ? QStringLiteral("  ") : QString()) + CRLF;
}

// The card number with no more than its first six and last four digits showing.
QString maskirajPAN(const QString& pan) {
    const QString p = pan.trimmed();
    // The digits are counted first, because the last four can be told only when the total is
    // known. Separators are kept and not counted: "1234 5678 9012 3456" becomes "1234 56** ****
    // 3456".
    int znamenke = 0;
    for (const QChar c : p)
        znamenke += c.isDigit() ? 1 : 0;
    QString out;
    int i = 0;
    for (const QChar c : p) {
        if (!c.isDigit()) {
            out += c;
            continue;
        }
        out += i < 6 || i >= znamenke - 4 ? c : QChar(u'*');
        // The index moves on for digits alone, so blanks and hyphens do not shift the border
        // between shown and hidden digits.
        ++i;
    }
    return out;
}

// Without a valid time of the transaction both lines are left out, instead of printing labels with
// nothing behind them.
QString redoviDatuma(const Redak& r) {
    const QDateTime d = r.d("DatumVrijemeTransakcije");
    if (!d.isValid())
        return QString();
    return redTerminala(QStringLiteral("DATUM:       "), d.toString(QStringLiteral("dd.MM.yyyy")), true) +
           redTerminala(QStringLiteral("VRIJEME:     "), d.toString(QStringLiteral("HH:mm:ss")), false);
}

// The text ends with a blank on purpose, since both callers append their WHERE directly to it. One
// looks for the receipt's transaction, the other for a single transaction by its own id.
const char* const kStupciTerminala =
    "SELECT DatumVrijemeTransakcije, NazivTerminala, TrgovacMID, PAN, IznosTransakcije, EMVAIdentifikator, "
    "EMVCVM, EMVANaziv, EMVTRezultatVertifikacije, BrojSerije, BrojPotvrde, PovratniKodAutorizacije "
    "FROM POSBlagajnaZaglavljaPaymentPOS ";

} // namespace

// A receipt may have several transactions recorded; the one changed last is printed. When there is
// none the text is empty, and the footer simply has no card block.
QString BlokKarticneTransakcije(ado::TADOConnection& conn, const QString& zaglavljeID) {
    const Redak r{
        redak(conn,
              QString::fromLatin1(kStupciTerminala) +
                  QStringLiteral("WHERE POSBlagajnaZaglavljaID = :id ORDER BY UpdateTime DESC LIMIT 1"),
              zaglavljeID, QStringLiteral("qPaymentPOS"))};
    if (r.v.empty())
        return QString();
    return CRLF + CRLF + QStringLiteral("KARTIČNA TRANSAKCIJA ") + CRLF + redoviDatuma(r) +
           redTerminala(QStringLiteral("TERMINAL ID: "), r.s("NazivTerminala"), true) +
           redTerminala(QStringLiteral("MID:         "), r.s("TrgovacMID"), false) +
           redTerminala(QStringLiteral("KART:        "), maskirajPAN(r.s("PAN")), true) +
           redTerminala(QStringLiteral("IZNOS:       "),
                        iznosTekst(r.n("IznosTransakcije")) + QStringLiteral(" EUR"), false, true) +
           redTerminala(QStringLiteral("AID:         "), r.s("EMVAIdentifikator"), true) +
           redTerminala(QStringLiteral("CVMR:        "), r.s("EMVCVM"), false) +
           redTerminala(QStringLiteral("APN:         "), r.s("EMVANaziv"), true) +
           redTerminala(QStringLiteral("TVR:         "), r.s("EMVTRezultatVertifikacije"), false) +
           redTerminala(QStringLiteral("BR.PROMETA:  "), r.s("BrojSerije"), true) +
           redTerminala(QStringLiteral("BR.POTVRDE:  "), r.s("BrojPotvrde"), false) +
           redTerminala(QStringLiteral("ŠIFRA AUT:   "), r.s("PovratniKodAutorizacije"), true);
}

// Looks the transaction up by its own id, not by a receipt. It does not go through a template, so
// the line ends and the closing printer bytes are written here. A transaction that is not found
// gives an empty text.
QString TekstOdbijeneTransakcije(ado::TADOConnection& conn, const QString& paymentPOSID,
                                 const QString& razlog) {
    const Redak r{redak(conn, QString::fromLatin1(kStupciTerminala) + QStringLiteral("WHERE ID = :id"),
                        paymentPOSID, QStringLiteral("qPaymentPOS"))};
    if (r.v.empty())
        return QString();
    return CRLF + CRLF + QStringLiteral("ODBIJENA TRANSAKCIJA ") + CRLF + razlog + CRLF + redoviDatuma(r) +
           redTerminala(QStringLiteral("TERMINAL ID: "), r.s("NazivTerminala"), true) + CRLF + CRLF + CRLF +
           CRLF + CRLF + bajtovi({0x1B, 0x69});
}

// --- footer -------------------------------------------------------------------------------

namespace {

// The item sums of a receipt's footer (its lines by the document amounts rule).
struct IznosiPodnozja {
    // The discount is kept with VAT included, so that ukupno + popust gives the total before the
    // discount. The sums start at 0, and a document without items therefore prints zeros.
    long double popust = 0, ukupno = 0, neoporezivo = 0, povratna = 0;
    IznosiDokumenta iznosi;
};

IznosiPodnozja iznosiPodnozja(ado::TADOConnection& conn, const QString& zaglavljeID,
                              const OpcijeTekstaRacuna& op) {
    IznosiPodnozja r;
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkePodnozja"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Pdv, ISNULL(s.PorezNaPotrosnjuPosto, 0) "
            "AS "
            "Pnp, ISNULL(s.IzlazniIznos, 0) AS IzlazniIznos, ISNULL(s.IzlazniRabatIznos, 0) AS "
            "IzlazniRabatIznos, "
            "ISNULL(s.PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos, ISNULL(n.Oporezivo, 0) AS "
            "Oporezivo, "
            "ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, StavkaBezPdvaPoPravilu(n.PorezUCijeni, "
            "pj.PorezNaPotrosnju, pj.PoCijeniSaPDVom, pj.OsnovnaCijenaNaDvijeDecimale, r.Predujam)::int "
            "AS Neto "
            "FROM %2 s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
            "JOIN %1 zs ON zs.ID = s.ZaglavljeID "
            "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = zs.PoslovnaJedinicaID "
            "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = :id ORDER BY "
            "s.RedniBroj")
            .arg(tablica(op.prefiksTablice, "Zaglavlja"), tablica(op.prefiksTablice, "Stavke")));
    // The id is bound the same way as in the item query, so both walk over the same rows in the
    // same order.
    q.Parameters.ParamByName("id").SetValue(guid(zaglavljeID), ado::ftGuid);
    otvori(q, "Neuspio dohvat stavki računa [IspisiPOSRacunPodnozje].");
    for (q.First(); !q.Eof(); q.Next()) {
        auto n = [&q](const char* f) { return static_cast<long double>(q.FieldByName(f).AsFloat()); };
        const long double pdv = n("Pdv"), pnp = n("Pnp"), iznosStavke = n("IzlazniIznos");
        // Where the tax is not in the price the stored discount is net, and VAT is added to it:
        // 10.00 at 25 percent counts as 12.50.
        r.popust +=
            n("PorezUCijeni") == 1 ? n("IzlazniRabatIznos") : n("IzlazniRabatIznos") * (1 + pdv / 100);
        r.ukupno += iznosStavke;
        // Each item goes into exactly one of three places: the untaxed sum, the plain VAT lines or
        // the lines with consumption tax. For the taxed ones the return fee is deducted first, as
        // it is no part of the tax base: 2.57 with a fee of 0.07 enters as 2.50.
        if (n("Oporezivo") != 1)
            r.neoporezivo += iznosStavke;
        else if (pnp == 0)
            r.iznosi.DodajSpremljenu(n("Neto") != 1, pdv, iznosStavke - n("PovratnaNaknadaIznos"));
        else
            r.iznosi.DodajSPorezomNaPotrosnju(pdv, pnp, iznosStavke - n("PovratnaNaknadaIznos"));
        r.povratna += n("PovratnaNaknadaIznos");
    }
    return r;
}

// What the VAT recapitulation block reads of the receipt besides its row and sums.
struct OkolnostiPodnozja {
    // The footer fills this structure by position, not by name. Five neighbouring members are of
    // type bool, so swapping two of them here would still compile and would silently exchange
    // their meaning there.
    int sirina = 40;
    bool bezIznosa = false, bezPotpisa = false, nijeFiskalni = false, bezPdva = false, potpis = false;
};

// The block at #PDV_rekapitulacija#: data, the printer's own bytes and the till's text.
V rekapitulacijaPDV(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& zaglavljeID,
                    const OpcijeTekstaRacuna& op, const Redak& z, const IznosiPodnozja& zbroj,
                    const OkolnostiPodnozja& k) {
    const QDateTime datum = z.d("Datum");
    const long double gotovina = z.n("Gotovina"), kartice = z.n("Kartice");
    const long double neoporezivo = zbroj.neoporezivo, povratna = zbroj.povratna;
    const IznosiDokumenta& iznosi = zbroj.iznosi;
    const long double pnpOsnovica = iznosi.OsnovicaPnp(), pnpIznos = iznosi.Pnp();
    const int sirina = k.sirina;
    const bool bezIznosa = k.bezIznosa, bezPotpisa = k.bezPotpisa, nijeFiskalni = k.nijeFiskalni,
               bezPdva = k.bezPdva, potpis = k.potpis;
    // The block grows as a sequence of parts. Plain text gathers in r and has to be pushed onto
    // the block before printer bytes are added, or it would print after them.
    V blok = V::Niz({});
    // A tip is present when it has its own time of issue. Each part of the tip that is not 0
    // prints a separate heading. ESC ! sets the print mode and stays in force, so each of these
    // blocks ends by setting it back to 0.
    const bool nagrada = z.d("FisNagradaDatumVrijemeIzdavanja").isValid();
    if (nagrada) {
        const std::pair<const char*, long double> nagrade[] = {{"Gotovina: ", z.n("NagradaGotovina")},
                                                               {"Kartica:  ", z.n("NagradaKartice")},
                                                               {"Ostalo:   ", z.n("NagradaOstalo")}};
        for (const auto& [oznaka, x] : nagrade)
            if (x != 0)
                blok << V::Bajtovi(bajtovi({0x1B, 0x21, 0x20}))
                     << (QStringLiteral("NAGRADA") + CRLF + QString::fromLatin1(oznaka) + iznos10(x) + CRLF)
                     << V::Bajtovi(bajtovi({0x1B, 0x21, 0x00}));
    }
    QString r;
    if (!bezIznosa) {
        // The wide layout is made for a width of exactly 40: 2 for the rate, 6 for its sign and
        // blanks, then three amounts of 10 with a blank between them. Any other width gets the
        // narrow layout, where the VAT column is 8 wide.
        const bool siroko = sirina == 40;
        if (nagrada && siroko)
            r += CRLF;
        r += siroko ? QStringLiteral("POREZ     Osnovica        PDV     Ukupno")
                    : QStringLiteral("POREZ Osnovica     PDV   Ukupno");
        if (neoporezivo != 0)
            r += CRLF + (siroko ? QStringLiteral("Neopor: ") : QStringLiteral("Neop")) + iznos10(neoporezivo);
        for (const IznosStope& s : iznosi.Stope()) {
            // A rate whose base came out as 0, for instance because items cancel each other, gets
            // no line.
            if (s.osnovica == 0)
                continue;
            const QString st = stopa(s.stopa);
            // A one-character rate gets a blank in front, so that "5" lines up with "13".
            r += CRLF + (st.size() == 1 ? QStringLiteral(" ") : QString()) + st;
            r += siroko ? QStringLiteral("%:    ") + iznos10(s.osnovica) + QLatin1Char(' ') + iznos10(s.pdv) +
                              QLatin1Char(' ') + iznos10(s.osnovica + s.pdv)
                        : QStringLiteral("%:") + iznos10(s.osnovica) + desno(iznosTekst(s.pdv), 8) +
                              iznos10(s.osnovica + s.pdv);
        }
        if (povratna != 0)
            r += CRLF +
                 (siroko ? QStringLiteral("Povratna naknada:             ")
                         : QStringLiteral("Povratna naknada:     ")) +
                 iznos10(povratna);
        // The blanks stand where the VAT column would be, and the consumption tax ends at the
        // right edge: 8 + 10 + 12 + 10 = 40 in the wide layout and 4 + 10 + 10 + 8 = 32 in the
        // narrow one.
        if (pnpIznos != 0)
            r += CRLF + (siroko ? QStringLiteral("PNP:    ") + iznos10(pnpOsnovica) + QString(12, u' ') +
                                      iznos10(pnpIznos)
                                : QStringLiteral("PNP:") + iznos10(pnpOsnovica) + QString(10, u' ') +
                                      desno(iznosTekst(pnpIznos), 8));
        r += CRLF + CRLF + QStringLiteral("Datum knjiženja: ") +
             lijevo(datum.toString(QStringLiteral("dd.MM.yyyy")), 10);
        if (!z.s("Operater").isEmpty())
            r += CRLF + QStringLiteral("Operater: ") + lijevo(uRedu(z.s("Operater")), 25);
        if (!z.s("DjelatnikOznakaDokumenta").isEmpty())
            r += CRLF + uRedu(z.s("DjelatnikOznakaDokumenta").trimmed());
        if (!z.s("DjelatnikBrojDokumenta").isEmpty())
            r += QLatin1Char(' ') + uRedu(z.s("DjelatnikBrojDokumenta").trimmed());
        if (bezPdva)
            r += CRLF + CRLF + QStringLiteral("Ispisuju se cijene bez PDV-a!");
        // This replacement text is not empty, so a code made without the certificate still takes
        // the branch with ZKI and JIR, and the notice of a receipt that is not fiscalised follows
        // below them.
        const QString zki = bezPotpisa ? QStringLiteral("nije izračunat (bez certifikata)")
                                       : z.s("FisZastitniKodIzdavatelja");
        QString jir = z.s("FisJIR");
        while (jir.endsWith(u' '))
            jir.chop(1);
        // A null and an empty text look the same through Redak, so the map is asked directly,
        // under the lower-case key. The message appears for a null, while an empty value prints
        // just the label.
        if (z.v.count(QStringLiteral("fisjir")) && z.v.at(QStringLiteral("fisjir")).isNull())
            jir = QStringLiteral("Račun nije fiskaliziran.");
        if (!zki.trimmed().isEmpty()) {
            // The label "JIR:" has no blank after it, because 4 + 36 characters fill a line of 40
            // exactly.
            r += CRLF + QStringLiteral("ZKI: ") + lijevo(zki.trimmed(), 32) + CRLF + QStringLiteral("JIR:") +
                 lijevo(jir, 36);
            if (nijeFiskalni) {
                r += CRLF + CRLF + QStringLiteral("OVO NIJE FISKALIZIRANI RAČUN");
            } else {
                const QDateTime pocetak = z.d("PocetakQr");
                // The code prints when its starting date is set and not later than the receipt's
                // date, and when the register or the document kind has not switched it off.
                if (pocetak.isValid() && pocetak <= datum && !z.b("BezQr")) {
                    const QString adresa =
                        FormirajHtmlFiskalniQRKod(conn, UcitajPostavkeKodova(conn, o.PutanjaPrograma),
                                                  zaglavljeID, op.prefiksTablice, true, false);
                    if (!adresa.isEmpty()) {
                        // The text gathered so far goes out before the code. Then r starts again
                        // with the caption, which for that reason prints under the code and not
                        // above it.
                        blok << (r + CRLF) << V::Bajtovi(shell::FormirajESCPosQRKod(adresa));
                        r = QStringLiteral("Fiskalna provjera računa") + CRLF;
                    }
                }
            }
        } else {
            r += CRLF + CRLF + QStringLiteral("OVO NIJE FISKALIZIRANI RAČUN");
        }
    }
    // The signature line is meant for a receipt with a named buyer and without a cash or card
    // part. It stands outside the test for hidden amounts, so it prints in both cases.
    if (potpis && gotovina == 0 && kartice == 0)
        r += CRLF + CRLF + CRLF + CRLF + QStringLiteral("Potpis: ______________________________");
    if (!bezIznosa) {
        const QString izjava = DohvatiIzjavuOPDVu(conn, o.RadnaOrganizacijaID, datum);
        if (!izjava.isEmpty()) {
            r += CRLF;
            for (const QString& red : PrelomiTekst(izjava, sirina))
                r += CRLF + red;
            r += CRLF;
        }
        blok << r;
        // What was gathered has just been pushed, so the push at the end adds nothing more. With
        // hidden amounts this part is skipped, and that last push carries the signature line if
        // there is one.
        r.clear();
        if (!z.s("TekstNaRacunu").isEmpty()) {
            // The till's own text is the administrator's: its tags and company placeholders work.
            blok << CRLF;
            // The lines are broken before the placeholders are filled, so a placeholder counts
            // with the length of its name and not of its value.
            for (const QString& red : PrelomiTekst(z.s("TekstNaRacunu"), sirina))
                blok << CRLF << V::KaoPredlozak(red);
            blok << CRLF;
        }
        if (!z.s("QrCodePodnozjePosRnData").isEmpty())
            blok << CRLF << V::Bajtovi(shell::FormirajESCPosQRKod(z.s("QrCodePodnozjePosRnData")))
                 << z.s("QrCodePodnozjePosRnTekst");
        if (z.b("Kalkulator") && !z.s("QrCodePodnozjePosKalkulatorRnData").trimmed().isEmpty()) {
            // The cash part is appended with a decimal point and without trailing zeros: 12.50
            // gives "?price=12.5". The comma from stopa is turned back, because this is a number
            // in a link and not printed text.
            const QString podatak = z.s("QrCodePodnozjePosKalkulatorRnData").trimmed() +
                                    QStringLiteral("?price=") + stopa(gotovina).replace(',', '.');
            blok << CRLF << V::Bajtovi(shell::FormirajESCPosQRKod(podatak))
                 << z.s("QrCodePodnozjePosKalkulatorRnTekst");
        }
        // The card block can come back empty when no terminal transaction was recorded; then only
        // the line end is added.
        if (kartice != 0)
            blok << CRLF << BlokKarticneTransakcije(conn, zaglavljeID);
    }
    blok << r;
    // The parts that hold printer bytes are left alone, since a byte pair taken out of a command
    // would change what the printer does.
    if (bezIznosa) // every ": " of the text goes, the block's too
        for (V& d : blok.dijelovi)
            if (d.vrsta == V::Vrsta::Tekst)
                d.tekst.remove(QStringLiteral(": "));
    return blok;
}

} // namespace

// Works on the template and the values side by side: captions are renamed or removed in the text
// according to how the receipt was paid, amounts go into the map, and the template is filled at
// the very end. Searches for captions and placeholders depend on the unfilled text, so they have
// to stay ahead of that last step.
QString IspisiPOSRacunPodnozje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                               const QString& zaglavljeID, const OpcijeTekstaRacuna& op) {
    const QString stupac = QStringLiteral("POSRacunPodnozje");
    QString t = predlozak(conn, o, stupac);
    const bool till = tillRacun(op.prefiksTablice);
    const bool bezIznosa = op.bezIznosa;
    // Holds the columns that both header tables have. The two queries append their own and
    // therefore rely on the comma at the end of this text.
    const QString zajednicko = QStringLiteral(
        "z.Datum, z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, z.Ostalo, z.Uplata, z.KarticaID, "
        "ka.Naziv AS KarticaNaziv, ISNULL(ka.IspisiKeksPayQRCode, 0) AS IspisiKeksPayQRCode, "
        "ka.KeksPayTekst, "
        "z.NagradaGotovina, z.NagradaKartice, z.NagradaOstalo, z.FisNagradaDatumVrijemeIzdavanja, "
        "z.IznosUkupnoPotrazuje, z.FisZastitniKodIzdavatelja, ISNULL(z.FisZastitniKodJeBezPotpisa, 0) AS "
        "ZkiBezPotpisa, z.FisJIR, z.Opis, z.Napomena, dj.Oznaka AS Operater, dj.DjelatnikOznakaDokumenta, "
        "dj.DjelatnikBrojDokumenta, z.PoslovniPartnerID, ISNULL(d.IspisCijeneBezPDVa, 0) AS BezPdva, "
        "(SELECT DatumPocetkaIspisaFiskalnogQrKoda FROM PostavkeOpce LIMIT 1) AS PocetakQr, ");
    // The till takes its line width, printed text and code settings from the register, the sales
    // side takes its own from the document kind. Columns missing on the sales side, such as Odgoda
    // and IznosNaDokument, read as 0 later on.
    const QString sql =
        till
            ? QStringLiteral("SELECT ") + zajednicko +
                  QStringLiteral(
                      "z.Odgoda, z.IznosNaDokument, ISNULL(z.StatusPlaceno, 0) AS StatusPlaceno, z.Pozicija, "
                      "poz.Naziv AS PozicijaNaziv, z.BrojPratecegDokumenta AS OznakaPratecegDokumenta, "
                      "b.TekstNaRacunu, b.SirinaRedaZaIspisTXTRacuna AS Sirina, "
                      "ISNULL(b.NeIspisujFiskalniQrKodNaPosPrinteru, 0) AS BezQr, b.QrCodePodnozjePosRnData, "
                      "b.QrCodePodnozjePosRnTekst, b.QrCodePodnozjePosKalkulatorRnData, "
                      "b.QrCodePodnozjePosKalkulatorRnTekst, ISNULL(b.IspisQrCodeKalkulatorPovrataNovca, 0) "
                      "AS "
                      "Kalkulator, ISNULL(b.IspisTecajaManjimSlovima, 0) AS MalaSlova, "
                      "ISNULL(pj.KeksPayNaGotovinskiRacun, 0) AS KeksPayNaGotovinskiRacun "
                      "FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = "
                      "z.FakturiraID "
                      "LEFT JOIN FakturiranjeKartice ka ON ka.ID = z.KarticaID "
                      "LEFT JOIN POSBlagajnaPozicije poz ON poz.stOznaka::text = z.Pozicija::text "
                      "LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
                      "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                      "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = :id")
            : QStringLiteral("SELECT ") + zajednicko +
                  QStringLiteral(
                      "z.OznakaPratecegDokumenta, ISNULL(d.NeIspisujFiskalniQrKodNaPosPrinteru, 0) AS BezQr, "
                      "d.QrCodePodnozjePosRnData, d.QrCodePodnozjePosRnTekst, "
                      "d.QrCodePodnozjePosKalkulatorRnData, "
                      "d.QrCodePodnozjePosKalkulatorRnTekst, ISNULL(d.IspisQrCodeKalkulatorPovrataNovca, 0) "
                      "AS "
                      "Kalkulator FROM FakturiranjeZaglavlja z "
                      "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
                      "LEFT JOIN FakturiranjeKartice ka ON ka.ID = z.KarticaID "
                      "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = "
                      ":id");
    const Redak z{redak(conn, sql, zaglavljeID, QStringLiteral("qIspisiPOSRacunPodnozje"),
                        "Neuspio dohvat zaglavlja računa [IspisiPOSRacunPodnozje].")};
    const QDateTime datum = z.d("Datum");
    const long double gotovina = z.n("Gotovina"), cekovi = z.n("Cekovi"), kartice = z.n("Kartice"),
                      kredit = z.n("Kredit"), ostalo = z.n("Ostalo"), uplata = z.n("Uplata"),
                      odgoda = z.n("Odgoda"), naDokument = z.n("IznosNaDokument");
    // The change is what was handed over less the cash part: 20.00 for 12.50 gives 7.50. Without a
    // cash part it is 0, because the whole sum handed over would otherwise look like change.
    const long double vratiti = gotovina == 0 ? 0 : uplata - gotovina;
    const bool keksPay = shell::VelikaSlova(z.s("KarticaNaziv")) == QStringLiteral("KEKSPAY");
    // The recapitulation uses the wide layout for exactly 40, so a missing setting leads to the
    // wide one.
    const int sirina = till && !z.s("Sirina").isEmpty() ? static_cast<int>(z.n("Sirina")) : 40;
    // A protective code made without the certificate's signature is no valid code.
    const bool bezPotpisa = z.b("ZkiBezPotpisa");
    const bool nijeFiskalni = !z.s("OznakaPratecegDokumenta").isEmpty() || bezPotpisa;
    const bool bezPdva = till && z.b("BezPdva") && naDokument != 0;
    // The buyer prints in the header, so it is the header's template that has to be asked here. A
    // signature line makes sense only when a buyer is named and really appears on the receipt.
    const bool potpis =
        predlozak(conn, o, QStringLiteral("POSRacunZaglavlje")).contains(QStringLiteral("#Kupac#")) &&
        !z.s("PoslovniPartnerID").isEmpty() && !prazanGuid(z.s("PoslovniPartnerID"));
    // Stands for a receipt with nothing on account or on credit whose amounts are shown. In the
    // other cases the payment captions are taken out further down.
    const bool placen = naDokument == 0 && kredit == 0 && !bezIznosa;
    // The position in this list ties three lists together: the amounts and the captions below
    // follow the same order. A new kind of payment has to enter all three at the same place.
    const QStringList placanja = {QStringLiteral("ukPlaGotovina"), QStringLiteral("ukPlaCekovi"),
                                  QStringLiteral("ukPlaKartice"),  QStringLiteral("ukPlaKredit"),
                                  QStringLiteral("ukPlaOdgoda"),   QStringLiteral("ukPlaOstalo"),
                                  QStringLiteral("ukPlaUplata"),   QStringLiteral("ukPlaVratiti")};
    VrijednostiPredloska v;

    // Cash alone or a card alone print one line; a payment split between kinds prints every part
    // (the cash handed over then equals the cash part, not the receipt's total).
    const bool samoGotovina = cekovi == 0 && kartice == 0 && ostalo == 0 && odgoda == 0;
    // The credit part is not tested in these two conditions, since placen already requires it to
    // be 0.
    const bool samoKartice = gotovina == 0 && cekovi == 0 && ostalo == 0 && odgoda == 0;
    if (placen) {
        // A receipt of 12.50 paid with exactly 12.50 in cash prints one line. Paid with 20.00 it
        // reaches the last branch, which also shows the 20.00 handed over and the 7.50 of change.
        if (gotovina != 0 && gotovina == uplata && samoGotovina) {
            v["ukPlaGotovina"] = V::Lijevo(iznos10(gotovina));
            for (const char* k : {"Kartice:", "Uplata:", "Vratiti:"})
                t.remove(QString::fromUtf8(k));
        } else if (kartice != 0 && kartice == uplata && samoKartice) {
            t.remove(QStringLiteral("Gotovina:"));
            if (keksPay)
                t.replace(QStringLiteral("Kartice:"), QStringLiteral("KEKSPay - Ostalo:"));
            v["ukPlaKartice"] = V::Lijevo(iznos10(kartice));
            t.remove(QStringLiteral("Uplata:"));
            t.remove(QStringLiteral("Vratiti:"));
        } else {
            if (kartice != 0 && keksPay)
                t.replace(QStringLiteral("Kartice:"), QStringLiteral("KEKSPay - Ostalo:"));
            // Keeps the order of placanja; the loop pairs the two by index.
            const long double vrijednosti[] = {gotovina, cekovi, kartice, kredit,
                                               odgoda,   ostalo, uplata,  vratiti};
            for (int i = 0; i < placanja.size(); ++i)
                v[placanja[i]] = V::Lijevo(iznos10(vrijednosti[i]));
        }
    } else {
        const QString kart =
            kartice != 0 && keksPay ? QStringLiteral("KEKS Pay:") : QStringLiteral("Kartice:");
        const QStringList oznake = {
            QStringLiteral("Gotovina:"), QStringLiteral("Transakcijski:"), kart,
            QStringLiteral("Kredit:"),   QStringLiteral("Odgoda:"),        QStringLiteral("Ostalo:"),
            QStringLiteral("Uplata:"),   QStringLiteral("Vratiti:")};
        for (int i = 0; i < placanja.size(); ++i) {
            const QString k = QLatin1Char('#') + placanja[i] + QLatin1Char('#');
            // Cuts from the caption up to its placeholder and leaves the placeholder itself:
            // "Gotovina:   #ukPlaGotovina#" becomes "#ukPlaGotovina#". The placeholders are dealt
            // with further down. A caption that is missing or stands behind its placeholder is
            // left as it is.
            const int a = static_cast<int>(t.indexOf(oznake[i]));
            const int b = static_cast<int>(t.indexOf(k));
            if (a >= 0 && b > a)
                t.remove(t.mid(a, b - a));
        }
    }
    if (!bezIznosa) {
        // The template text is extended first, and the rate and the converted total are set beside
        // it. The rate is shown with 5 decimals, because 2 would be too coarse to check the
        // conversion by.
        if (IskazUDrugojValuti(conn, false, datum)) {
            t = FormirajUkupnoDV(t, OznakaValuteIskaza(conn, false, datum), sirina, till && z.b("MalaSlova"));
            v["TecajDV"] =
                V::Lijevo(QStringLiteral("1 EUR=") +
                              shell::FormatirajIznos(
                                  static_cast<long double>(TecajValuteIskaza(conn, false, datum)), 5) +
                              QStringLiteral(" HRK"),
                          19);
            v["ukIzlazniIznosDV"] = V::Lijevo(iznos10(PretvoriIznosUValutuIskaza(
                conn, false, static_cast<double>(z.n("IznosUkupnoPotrazuje")), datum)));
        }
        v["ukIzlazniIznos"] = V::Lijevo(iznos10(z.n("IznosUkupnoPotrazuje")));
    }
    if (!z.s("Opis").isEmpty())
        v["Opis"] = V::Lijevo(QStringLiteral("Opis: ") + z.s("Opis"));
    if (!z.s("Napomena").isEmpty())
        v["Napomena"] = V::Lijevo(QStringLiteral("Napomena: ") + z.s("Napomena"));
    if (!z.s("Pozicija").trimmed().isEmpty() && z.s("Pozicija") != QLatin1String("0"))
        v["Pozicija"] = V::Lijevo(z.s("Pozicija"), 3);
    if (!z.s("PozicijaNaziv").isEmpty())
        v["PozicijaNaziv"] = V::Lijevo(z.s("PozicijaNaziv"), 35);

    // Item totals and the recapitulation by VAT rate, by the document amounts rule as the header
    // total and the fiscal recapitulation sum them (StavkaBezPdvaPoPravilu says which lines are
    // net): lines with a consumption tax split their gross into base, VAT and the tax per pair of
    // rates.
    const IznosiPodnozja zbroj = iznosiPodnozja(conn, zaglavljeID, op);
    const long double popust = zbroj.popust, ukupno = zbroj.ukupno;
    const bool keksPayNaGotovinskiRacun = till && z.b("KeksPayNaGotovinskiRacun");
    // The total before the discount is not stored but added up again from the items: 90.00 paid
    // and 10.00 of discount give 100.00.
    if (!bezIznosa)
        v["ukIzlazniIznosBezPopusta"] = V::Lijevo(iznos10(ukupno + popust));
    if (popust != 0 && !bezIznosa)
        v["ukPOPUST"] =
            V::Lijevo(QString(8, u' ') + QStringLiteral("Ukupan iznos popusta: ") + iznos10(popust));

    // The recapitulation can run further queries and form codes, so it is left out when the
    // template has no place for it. The item sums above are needed either way.
    if (t.contains(QStringLiteral("#PDV_rekapitulacija#")))
        v["PDV_rekapitulacija"] =
            rekapitulacijaPDV(conn, o, zaglavljeID, op, z, zbroj,
                              {sirina, bezIznosa, bezPotpisa, nijeFiskalni, bezPdva, potpis});

    // KEKS Pay: a paid notice, or the picture and the payment QR code.
    if (till && op.ispisSlika && t.contains(QStringLiteral("#KeksPay#"))) {
        // The payment code belongs to a receipt with a card part whose card is marked for it in
        // its own settings.
        const bool karticaKeks = kartice != 0 && !z.s("KarticaID").isEmpty() && z.b("IspisiKeksPayQRCode");
        V keks = V::Niz({});
        // Adds the picture, the code and the caption. The picture and the code are independent: a
        // missing picture does not stop the code, and without an address the caption is left out
        // together with the code. The parameter adds line ends around the caption.
        const auto slikaIKod = [&](bool sRedovima) {
            const QString slika = DohvatiKeksPaySliku(conn);
            const QString r = raster(o, QStringLiteral("Ikone"), slika.trimmed());
            if (!r.isEmpty())
                keks << CRLF + CRLF << V::Bajtovi(r);
            const QString adresa =
                FormirajURLZaKeksPayQRKod(conn, UcitajPostavkeKodova(conn, o.PutanjaPrograma), zaglavljeID,
                                          op.prefiksTablice, true, false);
            if (!adresa.isEmpty()) {
                keks << V::Bajtovi(rtl::fromWindows1250(shell::FormirajESCPosQRKodSlika(adresa)));
                if (sRedovima)
                    keks << CRLF;
                // The mode is set for the caption alone and put back to 0 right after it, or the
                // rest of the footer would print in it.
                keks << V::Bajtovi(bajtovi({0x1B, 0x21, 0x10})) << z.s("KeksPayTekst")
                     << V::Bajtovi(bajtovi({0x1B, 0x21, 0x00}));
                if (sRedovima)
                    keks << CRLF;
            }
        };
        // The order of the tests matters. A paid receipt never gets a code, and prints a notice if
        // it went through such a card. Among the unpaid ones the setting of the business unit wins
        // over the card.
        if (z.b("StatusPlaceno")) {
            if (karticaKeks)
                keks << CRLF + CRLF + QStringLiteral("Račun je plaćen KEKS Pay aplikacijom.");
        } else if (keksPayNaGotovinskiRacun)
            slikaIKod(false);
        else if (karticaKeks)
            slikaIKod(true);
        // When nothing was added the key is left out of the map instead of holding an empty
        // sequence.
        if (!keks.dijelovi.empty())
            v["KeksPay"] = keks;
    }
    if (op.ispisSlika && t.contains(QStringLiteral("#Logo_DnoPOS#"))) {
        const QString logo =
            DohvatiPodatakKolone(conn, QStringLiteral("RadneOrganizacije"), QStringLiteral("LogoDnoPOS"),
                                 QStringLiteral("ID"), o.RadnaOrganizacijaID);
        // The same rules as for the logo in the header apply: the extension gives way to ".bmp",
        // and a missing or blank picture sets no value.
        const QString r =
            logo.trimmed().isEmpty() ? QString() : raster(o, QStringLiteral("logo"), imeLoga(logo));
        if (!r.isEmpty())
            v["Logo_DnoPOS"] = V::Bajtovi(r);
    }
    // Payments of a document on account or on credit go with the blank after them.
    if (naDokument != 0 || kredit != 0)
        for (const QString& k : placanja) {
            // Each placeholder goes together with the line end or the blank behind it, so that no
            // empty lines are left where the payments stood. This has to precede the filling with
            // empty values below, which would leave those characters in place.
            const QString p = QLatin1Char('#') + k + QLatin1Char('#');
            t.remove(p + CRLF);
            t.remove(p + QLatin1Char(' '));
        }
    // Bare removal (the rest of the line stays) of what has no value.
    for (const QString& k :
         placanja + QStringList{"ukIzlazniIznos", "ukIzlazniIznosDV", "TecajDV", "ukIzlazniIznosBezPopusta",
                                "Opis", "Napomena", "Pozicija", "PozicijaNaziv"})
        if (!v.count(k))
            v[k] = V::Lijevo(QString());
    // The captions go before oznakaValute, for otherwise "(Kn)" would already have turned into a
    // currency. The third removal reaches the template's own text alone. Values such as the note
    // keep their ": ", and the recapitulation has dropped its own already.
    if (bezIznosa) {
        t.remove(QStringLiteral(" UKUPNO"));
        t.remove(QStringLiteral("(Kn)"));
        t.remove(QStringLiteral(": "));
    }
    oznakaValute(conn, t, datum);
    // merge leaves keys that are already present untouched, so a value set above would win over
    // the one from the company block.
    v.merge(POSRacunPopuniFirmu(conn, o, zaglavljeID, op.prefiksTablice, op.ispisSlika));
    v.merge(POSRacunPopuniPoslovnuJedinicu(conn, zaglavljeID, op.prefiksTablice));
    if (!op.ispisSlika)
        v.erase(QStringLiteral("RO_Logo"));
    // The option for cutting the paper is passed on here alone; the header and the items hand over
    // a fixed true.
    return ispuni(conn, o, stupac, t, v, op.rezanjePapira, op.ladica);
}

// --- the whole receipt --------------------------------------------------------------------

QString PocetakIspisaPisaca(const QString& kodnaStranica) {
    // ESC t n with the code page numbers of the ESC/POS character code tables. Code page 437
    // carries the Croatian letters in the 7-bit national set (Ž as @, Š as [ ...), which the
    // printer prints only with the international set Slovenia/Croatia (ESC R 14); the reset
    // before it takes the printer back to its power-on set.
    static const struct {
        // The name is compared with the printer's KodnaStranica after trimming, so it has to be
        // written the way that column holds it.
        const char* naziv;
        int tablica;
        int nacionalniSkup; // ESC R n, or -1
    } tablice[] = {{"1250", 45, -1}, {"852", 18, -1}, {"437", 0, 14}};
    const QChar esc(0x1B);
    // The reset has to be first, because it would also undo a character table or national set
    // chosen before it.
    QString t = QString(esc) + QLatin1Char('@');
    // A code page that is not in the table adds nothing, and the printer stays with its power-on
    // character set after the reset.
    for (const auto& k : tablice)
        if (kodnaStranica.trimmed() == QLatin1String(k.naziv)) {
            // The table number is sent as a character with that code and not as digits. Code page
            // 852 gives ESC @ and ESC t 18, and 437 gives ESC @, ESC t 0 and ESC R 14. The
            // character with code 0 is an ordinary part of a QString and does not end it.
            t += QString(esc) + QLatin1Char('t') + QChar(k.tablica);
            if (k.nacionalniSkup >= 0)
                t += QString(esc) + QLatin1Char('R') + QChar(k.nacionalniSkup);
        }
    return t;
}

// For callers that know only the printer's number. The other fields of the environment stay at
// their defaults, as kodnaStranica reads none of them.
QString PocetakIspisaPisaca(ado::TADOConnection& conn, int oznakaPosPrintera) {
    OkruzenjeTekstaRacuna o;
    o.OznakaPosPrintera = oznakaPosPrintera;
    return PocetakIspisaPisaca(kodnaStranica(conn, o));
}

// Gives the whole receipt as one text, with the start sequence in front and a line end after the
// header, each item and the footer. Nothing is sent to the report here.
QString FormirajTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                            const QString& zaglavljeID, const OpcijeTekstaRacuna& op) {
    QString t = PocetakIspisaPisaca(kodnaStranica(conn, o)) +
                IspisiPOSRacunZaglavlje(conn, o, zaglavljeID, op) + CRLF;
    for (const QString& s : IspisiPOSRacunStavke(conn, o, zaglavljeID, op))
        t += s + CRLF;
    return t + IspisiPOSRacunPodnozje(conn, o, zaglavljeID, op) + CRLF;
}

void IspisiTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& zaglavljeID,
                       const OpcijeTekstaRacuna& op) {
    // The three pieces are finished before the first one is written. If a query fails and throws,
    // nothing has been printed yet and no half receipt comes out. Building and writing in turn
    // would lose that.
    const QString zaglavlje = IspisiPOSRacunZaglavlje(conn, o, zaglavljeID, op);
    const QStringList stavke = IspisiPOSRacunStavke(conn, o, zaglavljeID, op);
    const QString podnozje = IspisiPOSRacunPodnozje(conn, o, zaglavljeID, op);
    // The start sequence goes out in the same write as the header, so no other text can get
    // between them.
    framework::izvjestaj::RepWrite(PocetakIspisaPisaca(kodnaStranica(conn, o)) + zaglavlje);
    for (const QString& s : stavke)
        framework::izvjestaj::RepWrite(s);
    framework::izvjestaj::RepWrite(podnozje);
}

QString FormirajOkvirIzvjestaja(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                const QString& stupac) {
    // A report frame has no document, so the document id and the prefix are empty, and the company
    // block then takes its simple form with the account in its usual place. The pictures are
    // switched on regardless of any receipt option.
    return ispuni(conn, o, stupac, predlozak(conn, o, stupac),
                  POSRacunPopuniFirmu(conn, o, QString(), QString(), true), true);
}

void IspisiOdbijenuTransakciju(ado::TADOConnection& conn, const QString& paymentPOSID,
                               const QString& razlog) {
    // An unknown transaction gives an empty text, and that is still handed to the report.
    framework::izvjestaj::RepWrite(TekstOdbijeneTransakcije(conn, paymentPOSID, razlog));
}

void IspisiZaglavljeSaldaBlagajne(ado::TADOConnection& conn, bool pocetakPisaca) {
    // The environment is read once and used for both the frame and the start sequence, so the
    // layout and the character table belong to the same printer.
    const OkruzenjeTekstaRacuna o = OkruzenjeTekstaRacunaPrograma();
    const QString zaglavlje = FormirajOkvirIzvjestaja(conn, o, QStringLiteral("POSSaldoZakljucakZaglavlje"));
    // Without pocetakPisaca no reset is sent, and the header prints with whatever character table
    // and mode the printer has at that moment.
    framework::izvjestaj::RepWrite(pocetakPisaca ? PocetakIspisaPisaca(kodnaStranica(conn, o)) + zaglavlje
                                                 : zaglavlje);
}

void IspisiPodnozjeSaldaBlagajne(ado::TADOConnection& conn) {
    // The start sequence is not repeated here, so the lower frame relies on the character table
    // that was set earlier.
    framework::izvjestaj::RepWrite(FormirajOkvirIzvjestaja(conn, OkruzenjeTekstaRacunaPrograma(),
                                                           QStringLiteral("POSSaldoZakljucakPodnozje")));
}

// Collects printer, company and program folder from the running program's report environment. The
// receipt functions take these as a parameter and do not ask the environment for them, so a caller
// can also print for another printer or company.
OkruzenjeTekstaRacuna OkruzenjeTekstaRacunaPrograma() {
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    OkruzenjeTekstaRacuna o;
    o.OznakaPosPrintera = env.oznakaPosPrintera;
    o.RadnaOrganizacijaID = framework::izvjestaj::reportEntityId();
    o.PutanjaPrograma = env.programFolder;
    return o;
}

} // namespace funkcije
