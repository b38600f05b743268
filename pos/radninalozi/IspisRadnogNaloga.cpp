/*
 * Loads an issued work order from the database, lays it out as text and sends it to a printer. The
 * reading step fills one plain structure, the layout step turns it into lines without touching the
 * database itself, and the printing step joins the two. Without a receipt printer both are
 * bypassed and the till document is rendered as an HTML report instead. Both routes write into one
 * report shared through the framework, so each opening of it must be followed by a close, also
 * when an exception passes through. The currency and the second currency are chosen by the
 * document's date.
 */
#include "pos/radninalozi/IspisRadnogNaloga.h"

#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"
#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace pos::radninalozi {

namespace {

QString lijevoNaloga(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("L"));
}
QString desnoNaloga(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("R"));
}
QString iznosIspisa(double v, int n) {
    return shell::FormatirajIznos(static_cast<long double>(v), n);
}

} // namespace

// Builds the whole slip again for each copy, so the copies share heading, product and items. Both
// converters are passed in because the conversion needs a connection, which this function does not
// have. With `kopija` below 1 the list comes back empty.
QStringList TekstRadnogNaloga(const PodaciIspisaNaloga& p,
                              const std::function<QString(const QString&)>& pretvori,
                              const std::function<QString(const QString&)>& pretvoriNula) {
    QStringList out;
    const QString crte(40, '-');
    // The headings end at columns 18, 29 and 40, and the item lines below are built to the same
    // edges: 3 + 5 + 10 = 18, then twice 1 + 10. A change of one width must be made in both
    // places.
    const QString stupci = pretvori(QString::fromUtf8("Mjera     Količina     Cijena      Iznos"));
    // The product's row is narrower than an item's: 3 + 1 + 10 + 1 + 10 + 1 + 10 = 36 columns. The
    // remaining four take a space and a three-letter currency code, so its figures stand four
    // columns left of the headings.
    auto red = [](const QString& jm, double kol, double cij, double izn) {
        return lijevoNaloga(jm, 3) + " " + desnoNaloga(iznosIspisa(kol, 3), 10) + " " +
               desnoNaloga(iznosIspisa(cij, 2), 10) + " " + desnoNaloga(iznosIspisa(izn, 2), 10);
    };
    for (int kopija = 1; kopija <= p.kopija; ++kopija) {
        out << lijevoNaloga(pretvori(p.Naziv), 40) << lijevoNaloga(pretvori(p.Adresa + ", " + p.Mjesto), 40)
            << lijevoNaloga(pretvori("OIB: " + p.OIB), 40)
            << lijevoNaloga(pretvori(QString::fromUtf8("Žiro-račun: ") + p.ZiroRacun), 40)
            << lijevoNaloga("E-mail: " + p.Email, 40)
            << lijevoNaloga("Tel/Fax: " + p.Telefon + " / " + p.Telefax, 40)
            << lijevoNaloga(pretvoriNula("PJ: " + p.poslovnaJedinica), 40) << QStringLiteral(" ")
            << lijevoNaloga("Radni nalog br.: " + QString::number(p.broj), 30)
            << lijevoNaloga("Datum: " + p.datum, 25)
            << lijevoNaloga("POS blagajna: " + QString::number(p.blagajna) +
                                " Smjena: " + QString::number(p.smjena),
                            40)
            << lijevoNaloga("Djelatnik: " + p.djelatnik, 25);
        if (p.proizvod) {
            out << QString() << lijevoNaloga(QStringLiteral("Proizvod"), 40) << lijevoNaloga(stupci, 40)
                << crte << lijevoNaloga(pretvori(p.RNProizvodNaziv), 40)
                << red(pretvori(p.RNProizvodJedinicaMjere), p.RNKolicina, p.RNCijena, p.RNIznos) + " " +
                       p.valuta;
            // 26 blanks and a field of 10 end at column 36, which puts the converted amount right
            // under the product's amount.
            if (p.drugaValuta)
                out << QString(26, ' ') + desnoNaloga(iznosIspisa(p.drugaValuta->iznos, 2), 10) + " " +
                           p.drugaValuta->oznaka
                    << QString(21, ' ') + "(1 EUR=" + iznosIspisa(p.drugaValuta->tecaj, 5) + " HRK)";
        }
        out << QString() << lijevoNaloga(QStringLiteral("Naziv"), 40) << lijevoNaloga(stupci, 40) << crte;
        // Declared inside the copy loop so that the second copy starts from zero; outside it, the
        // recapitulation would count the purchase value twice.
        double T = 0;
        for (const StavkaIspisaNaloga& s : p.stavke) {
            out << lijevoNaloga(pretvori(s.naziv), 40)
                << lijevoNaloga(pretvori(s.jedinicaMjere), 3) + "     " +
                       desnoNaloga(iznosIspisa(s.kolicina, 3), 10) + " " +
                       desnoNaloga(iznosIspisa(s.cijena, 2), 10) + " " +
                       desnoNaloga(iznosIspisa(s.iznos, 2), 10);
            // Each item is rounded to the cent before it is added. Two items of 2 x 0.333 give
            // 0.67 + 0.67 = 1.34, while rounding only the sum would give 1.33. The purchase price
            // itself is not printed on the item's line.
            T += NabavniIznos(s.kolicina, s.zadnjaNabavnaCijena);
        }
        out << QString();
        // Needs a product as well as the second copy. In charge-only mode with two copies the
        // second one therefore equals the first, and the purchase total is summed but not shown.
        if (p.proizvod && kopija == 2) {
            const RekapitulacijaNaloga r =
                Rekapituliraj(p.RNIznos, p.PovratnaNaknadaIznos, p.pdvPosto, p.pnpPosto, T);
            auto linija = [](const QString& naziv, double v) {
                return lijevoNaloga(naziv, 25) + desnoNaloga(iznosIspisa(v, 2), 10);
            };
            out << crte << linija("Ukupan iznos " + p.valuta + ":", p.RNIznos);
            if (p.drugaValuta)
                out << linija("Ukupan iznos " + p.drugaValuta->oznaka + ":", p.drugaValuta->iznos);
            out << linija(QStringLiteral("Ukupan iznos PDV-a:"), r.pdv)
                << linija(QStringLiteral("Ukupan iznos bez PDV-a:"), r.bezPdva)
                << linija(QStringLiteral("Ukupan nabavni iznos:"), T)
                << linija(QStringLiteral("Ukupna razlika u cijeni:"), r.razlika) << crte << QString();
        }
    }
    return out;
}

// Gathers data from three sources: the till's settings already loaded in `b`, the written document
// found by its ID, and the work order's own two tables. Those tables must still hold the work
// order when this runs. Their names go into the SQL text as they are, so they must be plain table
// names. A query without a row leaves the defaults of the structure in place.
PodaciIspisaNaloga ProcitajPodatkeIspisa(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                         const QString& posZaglavljeID, const QString& tablicaStavki,
                                         const QString& tablicaZaglavlja) {
    PodaciIspisaNaloga p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        // The entity's main account is its giro account.
        "SELECT ro.Naziv, ro.Adresa, ro.Mjesto, ro.PorezniBroj AS OIB, rn.Broj AS ZiroRacun, ro.EMail AS "
        "Email, ro.Telefon, ro.Telefax FROM RadneOrganizacije ro LEFT JOIN Racuni rn ON rn.ID = (SELECT "
        "r.ID FROM Racuni r WHERE r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1 AND r.PoslovniPartnerID "
        "IS NULL LIMIT 1) WHERE ro.ID = " +
        prodaja::KljucIliNull(b.RadnaOrganizacijaID));
    q.Open();
    // The account is left-joined, so an entity without a main account still gives its name and
    // address, and just the giro account has no value.
    if (!q.Eof()) {
        auto s = [&](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsString(); };
        p.Naziv = s("Naziv");
        p.Adresa = s("Adresa");
        p.Mjesto = s("Mjesto");
        p.OIB = s("OIB");
        p.ZiroRacun = s("ZiroRacun");
        p.Email = s("Email");
        p.Telefon = s("Telefon");
        p.Telefax = s("Telefax");
    }
    p.poslovnaJedinica = b.PoslovnaJedinicaNaziv;
    // The number is taken from the written document and not from the work order's table, so the
    // document has to be stored before the print. A null result reads as 0.
    p.broj = conn.ExecuteScalar("SELECT Broj FROM POSBlagajnaZaglavlja WHERE ID = " +
                                prodaja::KljucIliNull(posZaglavljeID))
                 .toInt();
    p.blagajna = b.BlagajnaOznaka;
    p.kopija = b.IspisiKopijuRadnogNalogaSRekapitulacijom ? 2 : 1;
    p.proizvod = b.nacinProizvoda();
    ado::TADOQuery h;
    h.SetConnection(&conn);
    // Product and unit are left-joined because a charge-only work order may have no product; an
    // inner join would then lose the date, shift and employee too. One row is read, as the table
    // describes a single work order.
    h.SQL.SetText(
        "SELECT z.Datum, z.PosBlagajnaSmjenaOZNAKA, z.FakturiraIME, z.RNKolicina, z.RNCijena, z.RNIznos, "
        "z.PovratnaNaknadaIznos, z.RNPorezNaDodanuVrijednostPosto, z.RNPorezNaPotrosnjuPosto, r.Naziv AS "
        "RNProizvodNaziv, j.Oznaka AS RNProizvodJedinicaMjere FROM " +
        tablicaZaglavlja +
        " z LEFT JOIN FakturiranjeRoba r ON r.ID = z.RNProizvodID LEFT JOIN FakturiranjeJediniceMjere j "
        "ON j.ID = r.JedinicaMjereID LIMIT 1");
    h.Open();
    // Kept outside the block because the currency calls below need it. Without a header row it
    // stays an invalid date and is passed on like that.
    QDateTime datum;
    if (!h.Eof()) {
        datum = h.FieldByName("Datum").AsDateTime();
        // Day and month have no leading zero: the fifth of March prints as 5.3. followed by the
        // year and a dot.
        p.datum = datum.date().toString(QStringLiteral("d.M.yyyy."));
        p.smjena = h.FieldByName("PosBlagajnaSmjenaOZNAKA").AsInteger();
        p.djelatnik = h.FieldByName("FakturiraIME").AsString();
        p.RNKolicina = h.FieldByName("RNKolicina").AsFloat();
        p.RNCijena = h.FieldByName("RNCijena").AsFloat();
        p.RNIznos = h.FieldByName("RNIznos").AsFloat();
        p.PovratnaNaknadaIznos = h.FieldByName("PovratnaNaknadaIznos").AsFloat();
        p.pdvPosto = h.FieldByName("RNPorezNaDodanuVrijednostPosto").AsFloat();
        p.pnpPosto = h.FieldByName("RNPorezNaPotrosnjuPosto").AsFloat();
        p.RNProizvodNaziv = h.FieldByName("RNProizvodNaziv").AsString();
        p.RNProizvodJedinicaMjere = h.FieldByName("RNProizvodJedinicaMjere").AsString();
    }
    p.valuta = funkcije::OznakaDomaceValute(conn, datum);
    // Must come after the header is read, since it converts `p.RNIznos` and depends on `datum`.
    // When no second currency is to be shown the optional stays empty, and the layout leaves out
    // its lines.
    if (funkcije::IskazUDrugojValuti(conn, false, datum))
        p.drugaValuta = DrugaValutaIspisa{funkcije::OznakaValuteIskaza(conn, false, datum),
                                          funkcije::PretvoriIznosUValutuIskaza(conn, false, p.RNIznos, datum),
                                          funkcije::TecajValuteIskaza(conn, false, datum)};
    ado::TADOQuery s;
    s.SetConnection(&conn);
    // Nulls in the figures become 0 here, so an item without a purchase price adds nothing to the
    // purchase total. Goods are left-joined, so an item whose goods row is gone still prints its
    // amounts.
    s.SQL.SetText(
        "SELECT r.Naziv, j.Oznaka AS JedinicaMjere, ISNULL(s.IzlaznaKolicina, 0) AS Q, "
        "ISNULL(s.IzlaznaCijena, 0) AS P, ISNULL(s.IzlazniIznos, 0) AS I, "
        "ISNULL(s.ZadnjaUlaznaNabavnaCijena, 0) AS N FROM " +
        tablicaStavki +
        " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere j ON "
        "j.ID = r.JedinicaMjereID ORDER BY s.RedniBroj");
    s.Open();
    // The values are matched to the members of `StavkaIspisaNaloga` by position. The last four are
    // all doubles, so a swapped pair would compile and print the wrong figures.
    for (; !s.Eof(); s.Next())
        p.stavke.append({s.FieldByName("Naziv").AsString(), s.FieldByName("JedinicaMjere").AsString(),
                         s.FieldByName("Q").AsFloat(), s.FieldByName("P").AsFloat(),
                         s.FieldByName("I").AsFloat(), s.FieldByName("N").AsFloat()});
    return p;
}

// The result differs by route. The HTML route ends in true or an exception, while the slip returns
// what the printer call answers. Printer index 0 already counts as a receipt printer.
bool IspisiRadniNalog(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b, const QString& posZaglavljeID,
                      const QString& tablicaStavki, const QString& tablicaZaglavlja, int indexPosPrintera,
                      int oznakaPosPrintera) {
    if (funkcije::KljucLiteral(posZaglavljeID).isEmpty())
        return false;
    if (indexPosPrintera < 0) {
        const QDateTime datum = conn.ExecuteScalar("SELECT Datum FROM POSBlagajnaZaglavlja WHERE ID = " +
                                                   prodaja::KljucIliNull(posZaglavljeID))
                                    .toDateTime();
        // MAX gives one value whatever the number of settings rows, and null when there is none.
        // Null, 0 and negative values all become one copy; 3 stays 3.
        const QVariant primjeraka =
            conn.ExecuteScalar("SELECT MAX(BrojPrimjerakaGotovinskihRacuna) FROM FakturiranjePostavke");
        ispis::ParametriIspisaPOSRacuna r;
        r.posZaglavljeID = posZaglavljeID;
        r.NazivDokumenta = b.DokumentNaziv;
        r.BrojPrimjeraka = primjeraka.isNull() || primjeraka.toInt() < 1 ? 1 : primjeraka.toInt();
        r.Format = QStringLiteral("HTML");
        r.BezIznosa = ispis::BezIznosaZaPonovniIspis(conn, posZaglavljeID);
        r.Valuta = funkcije::OznakaDomaceValute(conn, datum);
        framework::izvjestaj::RepBegin(1, false);
        framework::izvjestaj::RepWrite(
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                           "\"http://www.w3.org/TR/html4/loose.dtd\">"));
        framework::izvjestaj::RepWrite(QStringLiteral("<html><head>"));
        framework::izvjestaj::RepWrite(
            QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
        framework::izvjestaj::RepWrite(
            QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
        framework::izvjestaj::RepWrite(QStringLiteral("<title>POS - Radni nalog</title>"));
        framework::izvjestaj::RepWrite(
            QStringLiteral("<style>th { padding: 0.5mm; background: #E4E4E4; } td { padding: "
                           "0.5mm; } td.sum { padding: 0.5mm; }</style>"));
        framework::izvjestaj::RepWrite(funkcije::FormirajSkriptuZaLogotip());
        framework::izvjestaj::RepWrite(QStringLiteral("</head><body onload=\"resizeAllLogo()\">"));
        // The report is already open and half written. If the document fails, it is closed before
        // the error goes on, so that it is not left open for whoever prints next.
        try {
            ispis::IspisiPOSRacun(conn, r);
        } catch (...) {
            framework::izvjestaj::RepClose(nullptr, false);
            throw;
        }
        framework::izvjestaj::RepWrite(QStringLiteral("</body></html>"));
        framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(nullptr, false);
        // No viewer to work with counts as done, not as a failure.
        if (!v)
            return true;
        v->FDefaultEmail = ispis::ZadnjiEmailKupca();
        // Printing reports failure as a text, empty on success. It is turned into an exception so
        // that the caller does not mistake it for the false of a missing ID.
        if (const QString greska = v->IspisiOdmah(); !greska.isEmpty())
            throw std::runtime_error(greska.toStdString());
        return true;
    }
    // Reading and text conversion, the steps that use the database for the slip's lines, are
    // finished before the report is opened. An error in them needs no clean-up.
    const PodaciIspisaNaloga p =
        ProcitajPodatkeIspisa(conn, b, posZaglavljeID, tablicaStavki, tablicaZaglavlja);
    const QStringList linije = TekstRadnogNaloga(
        p, [&](const QString& t) { return shell::PretvoriZaPOSPrinter(conn, t, oznakaPosPrintera); },
        [&](const QString& t) { return shell::PretvoriZaPOSPrinter(conn, t, 0); });
    framework::izvjestaj::RepBegin(p.stavke.size(), true);
    framework::izvjestaj::RepStep();
    try {
        for (const QString& l : linije)
            framework::izvjestaj::RepWrite(l);
        // Runs once after the lines of all copies, not once per copy, and inside the try block
        // because it uses the connection and can fail with the report open.
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
    } catch (...) {
        framework::izvjestaj::RepClose(nullptr, true);
        throw;
    }
    // The file has to be closed before it is sent, as the printer call gets the file and not the
    // lines. The flag true names the text report and must be the same in the opening, the closing
    // and `reportFile`.
    framework::izvjestaj::RepClose(nullptr, true);
    return shell::IspisiDatotekuNaPrinter(framework::izvjestaj::reportEnvironment().reportFile(true),
                                          indexPosPrintera);
}

} // namespace pos::radninalozi
