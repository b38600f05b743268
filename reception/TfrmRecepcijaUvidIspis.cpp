/*
 * Prints reservations as an HTML report in Croatian or English. RedoviIspisaRezervacija runs one
 * query and turns each reservation into a flat list of table rows. The dialog holds the print
 * options, and its button passes the keys given at construction to IspisRezervacije. That method
 * reads the options, fetches the rows once, and writes them through the report writer, which must
 * be begun before the first page and ended after the closing tags.
 */
#include "reception/TfrmRecepcijaUvidIspis.h"

#include "framework/Guard.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reception {

namespace {

// A time of exactly midnight counts as a date without a time: 1 July 2024 00:00 gives
// "01.07.2024.", while 14:30 on that day gives "01.07.2024. 14:30:00". A null field gives empty
// text.
QString datumIspisa(const ado::TField& f) {
    if (f.IsNull())
        return {};
    const QDateTime d = f.AsDateTime();
    return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd.MM.yyyy."))
                                   : d.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
}

// A number as its plain text: no thousands separators, the decimal comma.
QString brojIspisa(const ado::TField& f) {
    if (f.IsNull())
        return {};
    // The 'g' format with 15 significant digits drops trailing zeros, so 1250.50 prints as
    // "1250,5" and 80.00 as "80".
    return QString::number(f.AsFloat(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Both arguments go into the markup unchanged, so the caller must pass finished HTML. This is what
// lets values carry "&nbsp;" and why database text goes through HtmlTekst first.
QString redIspisa(const QString& oznaka, const QString& vrijednost) {
    return QStringLiteral("<tr><td width=\"20%\" style=\"text-align: left\">") + oznaka +
           QStringLiteral("</td><td width=\"80%\" style=\"text-align: left\"> ") + vrijednost +
           QStringLiteral("</td></tr>");
}

} // namespace

// Returns bare table rows without the enclosing table tag, which the caller has to supply. The
// result is empty when the query finds nothing. Rows come in order of arrival date, then room,
// then ID, not in the order of the keys, and a key given twice still prints its reservation once.
QStringList RedoviIspisaRezervacija(ado::TADOConnection& conn, const QStringList& kljucevi, bool engleski) {
    // The LEFT JOINs keep a reservation that has no service, room, country, agency, unit or
    // currency; an inner join would drop it from the print.
    QString sql = QStringLiteral(
        "SELECT k.OrganizacijskaJedinica AS Turist, k.DatumRezervacije, k.Rezervacija, k.SmjestajOdDatuma,"
        " k.SmjestajDoDatuma, k.BrojOsoba, k.AdresaPrebivalista, k.MjestoPrebivalista, "
        "k.PostotakZaCjenuSmjestaja,"
        " k.JedinicnaCijena, k.PopustPosto, k.Cijena, k.IznosPredujma, coalesce(k.SmjestajPlacaAgencija, 0) "
        "AS"
        " SmjestajPlacaAgencija, k.CijenaUValuti, k.CijenaTecajIznos, v.Oznaka AS CijenaValuta,"
        " r.Naziv AS Usluga, r.Naziv2 AS Usluga2, p.Naziv1 AS Soba, d.Naziv AS NazivDrzave,"
        " a.Naziv AS TuristickaAgencijaNaziv, pj.Naziv AS PoslovnaJedinicaNaziv"
        " FROM RecepcijaGosti k LEFT JOIN FakturiranjeRoba r ON r.ID = k.VrstaUslugeID"
        " LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
        " LEFT JOIN Drzave d ON d.ID = k.DrzavaPrebivalistaID"
        " LEFT JOIN TuristickeAgencije a ON a.ID = k.TuristickaAgencijaID"
        " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = k.PoslovnaJedinicaID"
        " LEFT JOIN FakturiranjeValute v ON v.ID = k.CijenaValutaID");
    // An empty key list adds no condition, so every reservation in the table is returned. The keys
    // travel as one comma-separated parameter that the server splits, so a key must not contain a
    // comma.
    if (!kljucevi.isEmpty())
        sql += QStringLiteral(" WHERE CAST(k.ID AS text) = ANY (string_to_array(:kljucevi, ','))");
    sql += QStringLiteral(" ORDER BY k.SmjestajOdDatuma, p.Naziv1, k.ID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // The parameter exists only when the WHERE clause was added above, so both places must test
    // the same condition.
    if (!kljucevi.isEmpty()) {
        QStringList goli;
        // The comparison is on text, so keys are brought to one form: trimmed, without braces and
        // in lower case. "{3F2A}" becomes "3f2a".
        for (const QString& k : kljucevi)
            goli << k.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
        q.Parameters.ParamByName(QStringLiteral("kljucevi")).SetValue(goli.join(QLatin1Char(',')));
    }
    q.Open();
    // The helpers t and f read the row the query currently stands on, so they are of use only
    // inside the loop. Use t for text that goes into the markup, and f where the raw value is
    // tested or formatted.
    const auto t = [&q](const char* ime) {
        return framework::izvjestaj::HtmlTekst(q.FieldByName(QLatin1String(ime)).AsString());
    };
    // The explicit return type keeps this a reference to the query's field; without it the lambda
    // would return a copy.
    const auto f = [&q](const char* ime) -> const ado::TField& { return q.FieldByName(QLatin1String(ime)); };
    // The labels are UTF-8 literals with Croatian letters, hence fromUtf8.
    const auto l = [engleski](const char* hr, const char* en) {
        return QString::fromUtf8(engleski ? en : hr);
    };
    const QString eur = QStringLiteral("&nbsp;EUR");
    QStringList redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        redovi << redIspisa(l("Poslovna jedinica: ", "Business Unit: "), t("PoslovnaJedinicaNaziv"))
               << redIspisa(l("Datum rezervacije: ", "Date of reservation: "),
                            datumIspisa(f("DatumRezervacije")))
               << redIspisa(l("Broj rezervacija: ", "Reservation number: "), t("Rezervacija"))
               << redIspisa(l("Naziv gosta: ", "Guest name: "), t("Turist"));
        // Address, city and country are optional: an empty value drops the whole row rather than
        // leaving a label with nothing beside it.
        if (!f("AdresaPrebivalista").AsString().isEmpty())
            redovi << redIspisa(l("Adresa: ", "Address: "), t("AdresaPrebivalista"));
        if (!f("MjestoPrebivalista").AsString().isEmpty())
            redovi << redIspisa(l("Mjesto: ", "City: "), t("MjestoPrebivalista"));
        if (!f("NazivDrzave").AsString().isEmpty())
            redovi << redIspisa(l("Država: ", "State: "), t("NazivDrzave"));
        redovi << redIspisa(l("Soba / Apartman: ", "Room / Apartment: "), t("Soba"))
               << redIspisa(l("Od - Do datuma: ", "From - To date: "), datumIspisa(f("SmjestajOdDatuma")) +
                                                                           QStringLiteral(" - ") +
                                                                           datumIspisa(f("SmjestajDoDatuma")))
               << redIspisa(l("Broj osoba: ", "Number of persons: "), brojIspisa(f("BrojOsoba")));
        // A share of 100 percent is the normal case and is not mentioned; a share of 50 prints "50
        // %".
        if (f("PostotakZaCjenuSmjestaja").AsFloat() != 100.0)
            redovi << redIspisa(l("Plaća: ", "Payment: "),
                                brojIspisa(f("PostotakZaCjenuSmjestaja")) + QStringLiteral("&nbsp;%"));
        // The English print takes the service's second name. There is no fallback to the first, so
        // an empty second name leaves the value blank.
        redovi << redIspisa(l("Usluga: ", "Service name: "), engleski ? t("Usluga2") : t("Usluga"));
        // Nothing is calculated here; the stored amounts are printed. With a unit price of 100, a
        // discount of 10 and a stored price of 90, three rows show 100, 10 % and 90. Without a
        // discount a single price row is enough.
        if (f("PopustPosto").AsFloat() != 0.0)
            redovi << redIspisa(l("Jedinična cijena: ", "Unit price: "),
                                brojIspisa(f("JedinicnaCijena")) + eur)
                   << redIspisa(l("Popust: ", "Discount: "),
                                brojIspisa(f("PopustPosto")) + QStringLiteral("&nbsp;%"))
                   << redIspisa(l("Cijena s popustom: ", "Discounted price: "),
                                brojIspisa(f("Cijena")) + eur);
        else
            redovi << redIspisa(l("Cijena: ", "Price: "), brojIspisa(f("Cijena")) + eur);
        // The total as it was entered in a foreign currency, with the rate of the currency dialog.
        if (!f("CijenaValuta").AsString().isEmpty() && f("CijenaUValuti").AsFloat() != 0.0)
            redovi << redIspisa(l("Cijena u valuti: ", "Price in currency: "),
                                brojIspisa(f("CijenaUValuti")) + QStringLiteral("&nbsp;") +
                                    t("CijenaValuta") + QStringLiteral(" (") + l("tečaj ", "rate ") +
                                    brojIspisa(f("CijenaTecajIznos")) + QStringLiteral(")"));
        if (f("IznosPredujma").AsFloat() != 0.0)
            redovi << redIspisa(l("Iznos predujma: ", "Advance amount: "),
                                brojIspisa(f("IznosPredujma")) + eur);
        // The tourist tax remark is printed for every reservation. Its second sentence gets its
        // own row with an empty label cell, so it lines up under the first.
        redovi << redIspisa(l("Napomena: ", "Remark: "),
                            l("U cijeni smještaja nije uključena turistička pristojba",
                              "Tourist tax is not included in the accommodation price"))
               << QStringLiteral("<tr><td width=\"20%\" style=\"text-align: left\"> </td><td width=\"80%\" "
                                 "style=\"text-align: left\">") +
                      l("Iznos turističke pristojbe izračunava se po osobi i po danu boravka",
                        "The amount of the tourist tax is calculated per person and per day of stay") +
                      QStringLiteral("</td></tr>");
        if (!f("TuristickaAgencijaNaziv").AsString().isEmpty())
            redovi << redIspisa(l("Turistička agencija: ", "Tourist agency: "), t("TuristickaAgencijaNaziv"));
        if (f("SmjestajPlacaAgencija").AsInteger() == 1)
            redovi << redIspisa(l("Smještaj plaća agencija: ", "Accommodation is paid by the agency: "),
                                QStringLiteral(" Da "));
        // A blank row closes each reservation, since all of them share one table.
        redovi << QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>");
    }
    return redovi;
}

TfrmRecepcijaUvidIspis::TfrmRecepcijaUvidIspis(QWidget* owner, ado::TADOConnection& conn,
                                               const QString& modul, const QStringList& kljucevi)
    : framework::TfrmInheritForm(owner), conn_(conn), kljucevi_(kljucevi) {
    SetCaption(modul + QStringLiteral(" - Recepcija"));
    auto* glavni = new QVBoxLayout(this);
    auto* pregled = new QGroupBox(QStringLiteral("Pregled:"), this);
    auto* pl = new QVBoxLayout(pregled);
    rbPregledRezervacija = new QRadioButton(QStringLiteral("Rezervacija"), pregled);
    rbPregledPotvrdeRezervacije = new QRadioButton(QStringLiteral("Potvrde rezervacije"), pregled);
    rbPregledPonudaNaOsnoviRezervacije =
        new QRadioButton(QStringLiteral("Ponuda na osnovi rezervacije"), pregled);
    // The three buttons share the group box as parent, which makes Qt treat them as mutually
    // exclusive.
    for (QRadioButton* r :
         {rbPregledRezervacija, rbPregledPotvrdeRezervacije, rbPregledPonudaNaOsnoviRezervacije})
        pl->addWidget(r);
    rbPregledRezervacija->setChecked(true);
    glavni->addWidget(pregled);
    auto* dodatno = new QGroupBox(QStringLiteral("Dodatno: "), this);
    auto* dl = new QVBoxLayout(dodatno);
    dl->addWidget(new QLabel(QStringLiteral("Ispiši na kraju izvještaja: "), dodatno));
    memoDodatnoIspisNaKrajuIzvjestaja = new QPlainTextEdit(dodatno);
    dl->addWidget(memoDodatnoIspisNaKrajuIzvjestaja);
    cbIspisNaEngleskom = new QCheckBox(QStringLiteral("Ispiši na engleskom"), dodatno);
    dl->addWidget(cbIspisNaEngleskom);
    glavni->addWidget(dodatno, 1);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    // The keys stay the same for the life of the dialog, so pressing the button again prints the
    // same reservations with the options as they then stand.
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { IspisRezervacije(kljucevi_, 1); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmRecepcijaUvidIspis::IspisRezervacije(const QStringList& kljucevi, int kopija) {
    const bool en = cbIspisNaEngleskom->isChecked();
    QString naziv;
    // The choice of print changes only the heading; the rows are the same for all three. In
    // Croatian the heading is the button's own caption, so rewording a button also rewords the
    // printout.
    if (rbPregledPotvrdeRezervacije->isChecked())
        naziv =
            en ? QStringLiteral("Reservation confirmation") : rbPregledPotvrdeRezervacije->text().trimmed();
    else if (rbPregledPonudaNaOsnoviRezervacije->isChecked())
        naziv = en ? QStringLiteral("Offer based on reservation")
                   : rbPregledPonudaNaOsnoviRezervacije->text().trimmed();
    else
        naziv = en ? QStringLiteral("Booking") : rbPregledRezervacija->text().trimmed();
    const QString vrsta = en ? QStringLiteral("Reception") : QStringLiteral("Recepcija");
    const QString naslov =
        en ? QStringLiteral("Reception . Booking") : QStringLiteral("Recepcija - Rezervacije");
    // Read once before the report is begun and reused for each copy, so all copies show the same
    // data.
    const QStringList redovi = RedoviIspisaRezervacija(conn_, kljucevi, en);
    const QString tablica = QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">");
    QStringList stranica;
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(naslov);
    for (int k = 1; k <= kopija; ++k) {
        framework::izvjestaj::RepClear();
        framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepHeader(vrsta, naziv);
        stranica << QStringLiteral("<div><br><br></div>") << tablica << redovi << QStringLiteral("</table>")
                 << QStringLiteral("<div><br></div>");
        // The free text goes through HtmlTekst before its line breaks become tags, so the inserted
        // "<br>" tags are not converted themselves. Blank text adds no table.
        const QString slobodno = memoDodatnoIspisNaKrajuIzvjestaja->toPlainText().trimmed();
        if (!slobodno.isEmpty())
            stranica << tablica
                     << QStringLiteral(
                            "<tr><td width=\"20%\" style=\"text-align: left\"></td><td width=\"80%\" "
                            "style=\"text-align: left\"> ") +
                            framework::izvjestaj::HtmlTekst(slobodno).replace(QLatin1Char('\n'),
                                                                              QStringLiteral("<br>")) +
                            QStringLiteral("</td></tr>")
                     << QStringLiteral("</table>");
        // The break goes between copies only: with three copies it follows the first and the
        // second, so no empty page comes at the end.
        if (k < kopija)
            stranica << QStringLiteral("<br style=\"page-break-after: always\">");
        for (const QString& s : stranica)
            framework::izvjestaj::RepWrite(s);
        // The buffer holds one copy at a time; without clearing it, the second copy would write
        // the first one again.
        stranica.clear();
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace reception
