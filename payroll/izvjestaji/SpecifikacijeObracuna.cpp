/*
 * Lets the user set the conditions of two payroll lists in dialogs and writes each list as an HTML
 * page from SQL over the chosen run. Both dialogs work alike: the constructor builds the option
 * groups, FormShow fills the lookup list, and btnPrikaziClick checks the choices, queries, gathers
 * the page in h and hands it over for display. The tax list first sums per municipality and then
 * queries the employees of each one, while the list by wage kind makes one sorted pass and breaks
 * its groups as names change. An incomplete choice ends the click silently; an empty result ends
 * it with a message.
 */
#include "payroll/izvjestaji/SpecifikacijeObracuna.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// An empty paragraph that starts a new sheet when printed. It is written between tables, never
// inside one, as each block closes its table before the next begins.
const QString kPrijelom = QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>");
const QString kTroRazmak = QStringLiteral("&nbsp;&nbsp;&nbsp;");

// The run's two dates already turned into text, so the page code only inserts them.
struct DatumiObracuna {
    QString DatumObracuna, DatumIsplate;
};

// Reads the dates by the run's key alone. Both callers have first checked that TekuciObracun() is
// not empty, and that must stay so, since the key goes straight into the statement.
DatumiObracuna ProcitajDatume(const QString& obracunID) {
    ado::TADOQuery q;
    Otvori(q, Veza(),
           "SELECT DatumObracuna, DatumIsplate FROM PlacaObracunParametri WHERE ID = " + Kljuc(obracunID));
    return {DatumTekst(q.FieldByName("DatumObracuna").AsDateTime()),
            DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())};
}

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisSpecifikacijaPoreza::TfrmPlaceIspisSpecifikacijaPoreza(QWidget* owner, const QString& modul,
                                                                     const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Specifikacija poreza i prireza"), ro,
                            {false, true, false, false}) {
    // The widget pointers have no value until this body sets them, so nothing that runs while the
    // base class is being built may touch them. A virtual call made from there still reaches the
    // base version, not the overrides below.
    setObjectName(QStringLiteral("frmPlaceIspisSpecifikacijaPoreza"));
    const Izbor o =
        grupaIzbora(QStringLiteral("Općina:"), QStringLiteral("rbOpcinaSve"), QStringLiteral("Sve"),
                    QStringLiteral("rbOpcinaJedna"), QStringLiteral("leOpcina"));
    rbOpcinaSve = o.sve;
    rbOpcinaJedna = o.jedna;
    leOpcina = o.popis;
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    rbSortPrezime = radio(p, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime"));
    rbSortPrezime->setChecked(true);
    rbSortIme = radio(p, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime"));
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    // Off by default, so employees without tax are left out. The caption is provisional:
    // natpisNule rewrites it with the run's currency.
    cbIspisIznosNula = kvacica(m, QStringLiteral("cbIspisIznosNula"),
                               QStringLiteral("Ispis djelatnika s 0,00 poreza i prireza"), false);
    cbIspisRekapitulacije = kvacica(m, QStringLiteral("cbIspisRekapitulacije"),
                                    QStringLiteral("Ispis rekapitulacije po općinama na kraju"), true);
    cbNoviListOpcina = kvacica(m, QStringLiteral("cbNoviListOpcina"),
                               QStringLiteral("Svaku općinu ispiši na novom listu"), true);
    dodajGumbe();
}

// The currency belongs to the run, so the caption must be rebuilt whenever another run is chosen.
// The base handler goes first, so that the caption is built after it has done its part.
void TfrmPlaceIspisSpecifikacijaPoreza::obracunPromijenjen() {
    TfrmPlaceIspisDijalog::obracunPromijenjen();
    natpisNule();
}

// Builds the whole caption anew instead of appending to it, so it can be called any number of
// times.
void TfrmPlaceIspisSpecifikacijaPoreza::natpisNule() {
    cbIspisIznosNula->setText("Ispis djelatnika s 0,00" + ValutaTekucegObracuna() + " poreza i prireza");
}

void TfrmPlaceIspisSpecifikacijaPoreza::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    natpisNule();
    // The key is read as text because btnPrikaziClick takes it back as a string from
    // currentData().
    NapuniPopis(leOpcina, QStringLiteral("qOpcina"),
                QStringLiteral("SELECT ID::text AS ID, Naziv FROM Opcine ORDER BY Naziv"));
}

void TfrmPlaceIspisSpecifikacijaPoreza::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    // An unpicked list gives empty currentData(), and an empty key below means no filter. Without
    // this check a choice of one municipality with none picked would print them all.
    if (rbOpcinaJedna->isChecked() && leOpcina->currentIndex() < 0)
        return;
    if (TekuciObracun().isEmpty())
        return;
    const QString jedinica = Jedinica();
    const QString opcina = rbOpcinaJedna->isChecked() ? leOpcina->currentData().toString() : QString();
    // The same condition serves the grouping query and the query of each municipality's employees,
    // so both cover the same headers. It names the table only as Z, so every statement that uses
    // it must give PlacaZaglavlja that alias.
    QString f = "Z.ObracunID = " + Kljuc(TekuciObracun()) +
                " AND Z.RadnaOrganizacijaID = " + Kljuc(RadnaOrganizacijaID);
    if (!jedinica.isEmpty())
        f += " AND Z.OrganizacijskaJedinicaID = " + Kljuc(jedinica);
    if (!opcina.isEmpty())
        f += " AND Z.OpcinaID = " + Kljuc(opcina);
    // The detail totals and the recapitulation both print from these sums, so the two agree
    // without adding up the employee rows again.
    struct Opcina {
        QString ID, Naziv;
        int broj;
        double porez, prirez;
    };
    QList<Opcina> opcine;
    {
        ado::TADOQuery q;
        // Tax and its annual correction are added and rounded to two decimals for each header
        // before summing, just as the employee query rounds its rows. Two headers of 10.004 give
        // 10.00 + 10.00 = 20.00, where rounding only the sum would give 20.01. A missing amount or
        // correction counts as 0. Headers without a municipality are not read.
        Otvori(q, Veza(),
               "SELECT coalesce(O.ID, '00000000-0000-0000-0000-000000000000')::text AS ID, coalesce(O.Naziv, "
               "'NEDEFINIRANA OPĆINA') AS Naziv, count(*) AS UkupnoOpcina, sum(round(coalesce(Z.PorezIznos, "
               "0) + "
               "coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2))::float8 AS OpcinaPorez, "
               "sum(round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), "
               "2))::float8 AS "
               "OpcinaPrirez FROM PlacaZaglavlja Z LEFT JOIN Opcine O ON O.ID = Z.OpcinaID WHERE " +
                   f + " AND Z.OpcinaID IS NOT NULL GROUP BY O.ID, O.Naziv ORDER BY O.Naziv");
        for (; !q.Eof(); q.Next())
            opcine << Opcina{q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString(),
                             q.FieldByName("UkupnoOpcina").AsInteger(),
                             q.FieldByName("OpcinaPorez").AsFloat(), q.FieldByName("OpcinaPrirez").AsFloat()};
    }
    // Decided before any HTML is built, so that a page with nothing but a head is never shown.
    if (opcine.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral("Ne postoje evidentirane isplate za općine pod zadanim uvjetima."));
        return;
    }
    // Read once before the loop, since the entity block may be repeated for each municipality.
    const PodaciSubjekta s = ProcitajSubjekt(Veza(), RadnaOrganizacijaID);
    const DatumiObracuna o = ProcitajDatume(TekuciObracun());
    const QString nazivJedinice = jedinica.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    const bool noviList = cbNoviListOpcina->isChecked(), poImenu = rbSortIme->isChecked();
    QStringList h;
    GlavaStranice(h, FModul + " - SPECIFIKACIJA POREZA", QStringLiteral("td { padding: 1mm }"));
    const QString naslovTablice = "<table width=\"95%\" border=\"0\">";
    // Closes the table that naslovTablice opened. The two must stay paired, with the entity block
    // between them when it is printed.
    const auto naslov = [&](const QString& tekst) {
        return "<tr><td colspan=\"3\" class=\"fontSrednji bojaSiva\"><b>" + tekst +
               "</b></td></tr></table><br>";
    };
    int ispisanih = 0;
    for (const Opcina& op : opcine) {
        // A municipality is skipped only when neither amount is above zero; one with tax 0.00 and
        // surtax 12.50 is still printed. The skipped ones stay in opcine and so appear in the
        // recapitulation.
        if (op.porez <= 0 && op.prirez <= 0)
            continue;
        ++ispisanih;
        // Counts the printed municipalities, not the positions in the list. If the first one is
        // skipped, the second gets ispisanih 1, and so has the entity block and no empty sheet
        // before it.
        if (ispisanih > 1 && noviList)
            h << kPrijelom;
        h << naslovTablice;
        // The entity block heads each sheet when every municipality starts a new one. When they
        // follow one another, it is needed only once, at the top.
        if (noviList || ispisanih == 1)
            h << BlokSubjekta(s, FModul, nazivJedinice, o.DatumObracuna, o.DatumIsplate);
        h << naslov("SPECIFIKACIJA POREZA I PRIREZA" + kTroRazmak + "-" + kTroRazmak + HtmlTekst(op.Naziv));
        h << "<table width=\"95%\"><thead style=\"display: table-header-group\"><tr class=\"bojaSiva\">" +
                 TdD(QStringLiteral("Rbr."), "width=\"5%\"") +
                 Td(QStringLiteral("DJELATNIK"), "width=\"45%\"") +
                 TdD(QStringLiteral("1.POREZNA<br>STOPA"), "width=\"10%\"") +
                 TdD(QStringLiteral("2.POREZNA<br>STOPA"), "width=\"10%\"") +
                 TdD(QStringLiteral("POREZ"), "width=\"10%\"") +
                 TdD(QStringLiteral("PRIREZ"), "width=\"10%\"") +
                 TdD(QStringLiteral("UKUPNO"), "width=\"10%\"") + "</tr></thead>";
        ado::TADOQuery q;
        // The left join keeps a header whose employee record is missing and prints it with empty
        // names. The sort order follows poImenu, as does the way the name is written below.
        Otvori(
            q, Veza(),
            "SELECT coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, "
            "round(coalesce(Z.PorezIznos, "
            "0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2)::float8 AS PorezIznos, "
            "round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2)::float8 AS "
            "PrirezIznos, coalesce(Z.PZ_PrvaPoreznaStopa, 0)::float8 AS PrvaPoreznaStopa, "
            "coalesce(Z.PZ_DrugaPoreznaStopa, 0)::float8 AS DrugaPoreznaStopa FROM PlacaZaglavlja Z LEFT "
            "JOIN "
            "KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE " +
                f + " AND Z.OpcinaID = " + Kljuc(op.ID) +
                (poImenu ? QStringLiteral(" ORDER BY D.Ime, D.Prezime")
                         : QStringLiteral(" ORDER BY D.Prezime, D.Ime")));
        int rbr = 0;
        for (; !q.Eof(); q.Next()) {
            const double porez = q.FieldByName("PorezIznos").AsFloat(),
                         prirez = q.FieldByName("PrirezIznos").AsFloat();
            // Hidden rows are dropped before rbr is raised, so the printed numbers have no gaps:
            // with the second of three employees hidden, the other two are 1 and 2.
            if (!cbIspisIznosNula->isChecked() && porez <= 0)
                continue;
            const QString ime = q.FieldByName("Ime").AsString(),
                          prezime = q.FieldByName("Prezime").AsString();
            h << "<tr>" + TdD(QString::number(++rbr) + ".") +
                     Td(HtmlTekst(poImenu ? ime + " " + prezime : prezime + ", " + ime)) +
                     TdD(Iznos(q.FieldByName("PrvaPoreznaStopa").AsFloat())) +
                     TdD(Iznos(q.FieldByName("DrugaPoreznaStopa").AsFloat())) + TdD(Iznos(porez)) +
                     TdD(Iznos(prirez)) + TdD(Iznos(porez + prirez)) + "</tr>";
        }
        // The totals are taken from op, not from the rows above, so hiding employees does not
        // change them. The cells fill the table's seven columns: one empty, the label, two blank
        // under the tax rates and three amounts.
        h << "<tr style=\"border-top: 1px solid\"><td></td>" +
                 TdD("U K U P N O :" + kTroRazmak, "class=\"bojaSiva\"") +
                 "<td class=\"bojaSiva\"></td><td "
                 "class=\"bojaSiva\"></td>" +
                 TdD(Iznos(op.porez), "class=\"bojaSiva\"") + TdD(Iznos(op.prirez), "class=\"bojaSiva\"") +
                 TdD(Iznos(op.porez + op.prirez), "class=\"bojaSiva\"") + "</tr></table>";
    }
    if (cbIspisRekapitulacije->isChecked()) {
        // The recapitulation starts on a new sheet with its own entity block, whatever
        // cbNoviListOpcina says.
        h << kPrijelom << naslovTablice
          << BlokSubjekta(s, FModul, nazivJedinice, o.DatumObracuna, o.DatumIsplate)
          << naslov(QStringLiteral("SPECIFIKACIJA POREZA I PRIREZA PO OPĆINAMA"));
        h << "<table width=\"95%\"><thead style=\"display: table-header-group\"><tr class=\"bojaSiva\">" +
                 TdD(QStringLiteral("Rbr."), "width=\"10%\"") +
                 Td(QStringLiteral("OPĆINA / GRAD"), "width=\"45%\"") +
                 TdD(QStringLiteral("POREZ"), "width=\"15%\"") +
                 TdD(QStringLiteral("PRIREZ"), "width=\"15%\"") +
                 TdD(QStringLiteral("UKUPNO"), "width=\"15%\"") + "</tr></thead>";
        double porez = 0, prirez = 0;
        // Runs over all of opcine, so numbering can differ from the detail. With one of three
        // municipalities skipped there, the detail has two tables and this one three rows.
        for (int i = 0; i < opcine.size(); ++i) {
            const Opcina& op = opcine[i];
            porez += op.porez;
            prirez += op.prirez;
            h << "<tr>" + TdD(QString::number(i + 1) + ".") + Td(HtmlTekst(op.Naziv)) + TdD(Iznos(op.porez)) +
                     TdD(Iznos(op.prirez)) + TdD(Iznos(op.porez + op.prirez)) + "</tr>";
        }
        h << "<tr style=\"border-top: 1px solid\"><td></td>" + TdD("U K U P N O :" + kTroRazmak) +
                 TdD(Iznos(porez)) + TdD(Iznos(prirez)) + TdD(Iznos(porez + prirez)) + "</tr></table>";
    }
    h << "</body></html>";
    Prikazi(h, static_cast<int>(opcine.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima::TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima(
    QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Specifikacija po vrsti zarade i djelatnicima"), ro,
                            {false, true, false, false}) {
    // Sorting and the way a name is written are two separate choices here, unlike in the tax list.
    // The defaults sort by surname and still write the first name first.
    setObjectName(QStringLiteral("frmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima"));
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    rbSortPrezime = radio(p, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime"));
    rbSortPrezime->setChecked(true);
    rbSortIme = radio(p, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime"));
    QGroupBox* n = grupa(QStringLiteral("Način ispisa imena i prezimena:"));
    rbPrezimeIme = radio(n, QStringLiteral("rbPrezimeIme"), QStringLiteral("Prezime, ime"));
    rbImePrezime = radio(n, QStringLiteral("rbImePrezime"), QStringLiteral("Ime Prezime"));
    rbImePrezime->setChecked(true);
    const Izbor v = grupaIzbora(QStringLiteral("Vrsta zarade:"), QStringLiteral("rbVrsteZaradaSve"),
                                QStringLiteral("Sve"), QStringLiteral("rbVrsteZaradaJedna"),
                                QStringLiteral("leVrsteZarada"));
    rbVrsteZaradaSve = v.sve;
    rbVrsteZaradaJedna = v.jedna;
    leVrsteZarada = v.popis;
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti ispisa:"));
    cbRazdvojiOrgJedinice = kvacica(m, QStringLiteral("cbRazdvojiOrgJedinice"),
                                    QStringLiteral("Razdvoji po organizacijskim jedinicama"), false);
    dodajGumbe();
}

void TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    NapuniPopis(leVrsteZarada, QStringLiteral("qVrsteZarada"),
                QStringLiteral("SELECT ID::text AS ID, Naziv FROM PlacaVrsteZarada ORDER BY Naziv"));
}

void TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima::btnPrikaziClick() {
    if (rbVrsteZaradaJedna->isChecked() && leVrsteZarada->currentIndex() < 0)
        return;
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    if (TekuciObracun().isEmpty())
        return;
    const bool sveVrste = rbVrsteZaradaSve->isChecked(), poJedinicama = cbRazdvojiOrgJedinice->isChecked();
    const QString jedinica = Jedinica();
    // Empty when all kinds are wanted. The same emptiness later decides whether the filter and the
    // title line with the kind are added.
    const QString vrsta = sveVrste ? QString() : leVrsteZarada->currentData().toString();
    // Wage items are summed by the names of unit, kind and employee, so two items of 100 and 60
    // hours in one kind show as one row of 160. Items with no positive gross, net, hours or days
    // are left out; a null does not count as positive, because comparing with null is not true.
    // The unit and the kind may be missing and then get a fixed text, while the employee record is
    // required by the inner join.
    QString sql =
        "SELECT " +
        QString(rbPrezimeIme->isChecked() ? "D.Prezime || '. ' || D.Ime" : "D.Ime || ' ' || D.Prezime") +
        " AS Djelatnik, coalesce(J.Naziv, 'Nedefinirana org. jedinica') AS OrgJedinica, coalesce(V.Naziv, "
        "'Nedefinirana vrsta zarada') AS VrstaZarade, sum(coalesce(S.StimulacijaPostotak, 0))::float8 AS "
        "StimulacijaPostotak, sum(coalesce(S.Koeficijent, 0))::float8 AS Koeficijent, "
        "sum(coalesce(S.BrojSati, "
        "0))::float8 AS BrojSati, sum(coalesce(S.BrojDana, 0))::float8 AS BrojDana, "
        "sum(coalesce(S.NetoPlaca, "
        "0))::float8 AS NetoPlaca, sum(coalesce(S.BrutoOsnovica, 0))::float8 AS BrutoOsnovica, "
        "sum(coalesce(S.BrutoPlaca, 0))::float8 AS BrutoPlaca FROM PlacaStavke S JOIN PlacaZaglavlja Z ON "
        "Z.ID = "
        "S.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID LEFT JOIN PlacaVrsteZarada V ON "
        "V.ID = "
        "S.VrstaZaradeID LEFT JOIN OrganizacijskeJedinice J ON J.ID = Z.OrganizacijskaJedinicaID WHERE "
        "Z.ObracunID = " +
        Kljuc(TekuciObracun()) +
        " AND (S.BrutoPlaca > 0 OR S.NetoPlaca > 0 OR S.BrojSati > 0 OR S.BrojDana > 0)";
    if (!vrsta.isEmpty())
        sql += " AND S.VrstaZaradeID = " + Kljuc(vrsta);
    if (!jedinica.isEmpty())
        sql += " AND Z.OrganizacijskaJedinicaID = " + Kljuc(jedinica);
    // The group breaks in the loop depend on this order: rows of one kind must lie together, and
    // when units are separated the unit sorts before the kind. The first conditional is wrapped in
    // QString because two plain string literals cannot be joined with a plus sign.
    sql += " GROUP BY J.Naziv, V.Naziv, D.Prezime, D.Ime ORDER BY " +
           QString(poJedinicama ? "J.Naziv, " : "") + "V.Naziv, " +
           (rbSortIme->isChecked() ? "D.Ime, D.Prezime" : "D.Prezime, D.Ime");
    ado::TADOQuery q;
    Otvori(q, Veza(), sql);
    // Tested before the page is begun. Past this point the loop runs at least once, which the
    // closing totals rely on.
    if (q.Eof()) {
        framework::ShowMessage(QStringLiteral("Ne postoje isplate za tražene uvjete."));
        return;
    }
    const DatumiObracuna o = ProcitajDatume(TekuciObracun());
    const QString naziv = ProcitajSubjekt(Veza(), RadnaOrganizacijaID).Naziv;
    const QString nazivJedinice = jedinica.isEmpty() ? QString() : leOrganizacijskaJedinica->currentText();
    QStringList h;
    GlavaStranice(h, FModul + " - Specifikacija po vrsti zarade i djelatnicima",
                  QStringLiteral(
                      "td { padding-left: 2mm; padding-top: 1px; padding-right: 1mm; padding-bottom: 1px }"));
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"70%\"><b>" + HtmlTekst(naziv) +
             "&nbsp;</b></td><td width=\"15%\">Vrsta dohotka:</td><td width=\"15%\">" + HtmlTekst(FModul) +
             "&nbsp;</td></tr><tr><td>" + (nazivJedinice.isEmpty() ? QString() : HtmlTekst(nazivJedinice)) +
             "&nbsp;</td><td>Datum obračuna:</td><td>" + o.DatumObracuna +
             "&nbsp;</td></tr><tr><td>&nbsp;</td><td>Datum "
             "isplate:</td><td>" +
             o.DatumIsplate +
             "&nbsp;</td></tr><tr><td colspan=\"3\">&nbsp;</td></tr><tr><td colspan=\"3\" "
             "class=\"fontSrednji "
             "bojaSiva\"><b>SPECIFIKACIJA PO VRSTI ZARADE I DJELATNICIMA</b></td></tr>";
    if (!vrsta.isEmpty())
        h << "<tr><td colspan=\"3\" class=\"fontSrednji bojaSiva\">Vrsta zarade: " +
                 HtmlTekst(leVrsteZarada->currentText()) + "</td></tr>";
    if (!nazivJedinice.isEmpty())
        h << "<tr><td colspan=\"3\" class=\"fontSrednji bojaSiva\">Poslovna jedinica: " +
                 HtmlTekst(nazivJedinice) + "</td></tr>";
    h << "</table><div>&nbsp;</div>";
    h << "<table width=\"100%\"><thead style=\"display: table-header-group\"><tr>" +
             TdD(QStringLiteral("Rbr."), "class=\"okvirB\"") +
             Td(QStringLiteral("DJELATNIK"), "class=\"okvirB\"") +
             TdD(QStringLiteral("Stimu-<br>lacija %"), "class=\"okvirB\"") +
             TdD(QStringLiteral("Koefi-<br>cijent"), "class=\"okvirB\"") +
             TdD(QStringLiteral("SATI"), "class=\"okvirB\"") +
             TdD(QStringLiteral("DANI"), "class=\"okvirB\"") +
             TdD(QStringLiteral("NETO"), "class=\"okvirB\"") +
             TdD(QStringLiteral("BRUTO<br>OSNOVICA"), "class=\"okvirB\"") +
             TdD(QStringLiteral("BRUTO"), "class=\"okvirB\"") + "</tr></thead>";
    // Only hours, net and gross are totalled. The three sums cover the current kind, the current
    // unit and the whole list.
    struct Zbroj {
        double sati = 0, neto = 0, bruto = 0;
    } vrste, jedinice, ukupno;
    // A total row must fill the table's nine columns: the label spans 2, then come two blanks,
    // hours, a blank for days, net, a blank for the gross base, and gross, so 2 + 2 + 1 + 1 + 1 +
    // 1 + 1 = 9.
    const auto ukupnoRed = [](const QString& natpis, const Zbroj& z) {
        const QString prazno = TdD(QStringLiteral(" &nbsp; "), "class=\"okvirT\"");
        return "<tr>" + TdD(natpis, "class=\"okvirT\" colspan=\"2\"") + prazno + prazno +
               TdD(Iznos(z.sati), "class=\"okvirT\"") + prazno + TdD(Iznos(z.neto), "class=\"okvirT\"") +
               prazno + TdD(Iznos(z.bruto), "class=\"okvirT\"") + "</tr>";
    };
    const QString prazanRed = QStringLiteral("<tr><td colspan=\"9\"> &nbsp;</td></tr>");
    // The marker means that no row has been seen yet, so no total is written before the first
    // group.
    QString prethodnaJedinica = QStringLiteral("_*_"), prethodnaVrsta = QStringLiteral("_*_");
    int rbr = 0;
    for (; !q.Eof(); q.Next()) {
        const QString jed = q.FieldByName("OrgJedinica").AsString(),
                      vz = q.FieldByName("VrstaZarade").AsString();
        // When the kind changes, the finished kind gets its total before the new heading, and its
        // sums and the row number start over. With a single chosen kind this break is not used.
        if (sveVrste && prethodnaVrsta != QLatin1String("_*_") && prethodnaVrsta != vz) {
            h << ukupnoRed("Ukupno za " + HtmlTekst(prethodnaVrsta), vrste);
            vrste = {};
            rbr = 0;
        }
        // Stands after the kind's total, because kinds lie within a unit.
        if (poJedinicama && prethodnaJedinica != QLatin1String("_*_") && prethodnaJedinica != jed) {
            h << ukupnoRed("Ukupno za " + HtmlTekst(prethodnaJedinica), jedinice);
            jedinice = {};
            rbr = 0;
        }
        // The unit's heading comes before the kind's. No test for the marker is needed here: the
        // first row differs from it and so gets its headings.
        if (poJedinicama && jed != prethodnaJedinica)
            h << prazanRed
              << "<tr><td class=\"okvirB\" align=\"left\" colspan=\"9\"><b>" +
                     HtmlTekst(shell::VelikaSlova(jed)) + "</b></td></tr>";
        if (sveVrste && vz != prethodnaVrsta)
            h << prazanRed
              << "<tr><td class=\"okvirB\" align=\"left\" colspan=\"9\">" + HtmlTekst(vz) +
                     "&nbsp;</td></tr>";
        const double sati = q.FieldByName("BrojSati").AsFloat(), neto = q.FieldByName("NetoPlaca").AsFloat(),
                     bruto = q.FieldByName("BrutoPlaca").AsFloat();
        h << "<tr>" + TdD(QString::number(++rbr) + ".", "class=\"cell\"") +
                 Td(HtmlTekst(q.FieldByName("Djelatnik").AsString()), "class=\"cell\"") +
                 TdD(Iznos(q.FieldByName("StimulacijaPostotak").AsFloat()), "class=\"cell\"") +
                 TdD(Iznos(q.FieldByName("Koeficijent").AsFloat()), "class=\"cell\"") +
                 TdD(Iznos(sati), "class=\"cell\"") +
                 TdD(Iznos(q.FieldByName("BrojDana").AsFloat()), "class=\"cell\"") +
                 TdD(Iznos(neto), "class=\"cell\"") +
                 TdD(Iznos(q.FieldByName("BrutoOsnovica").AsFloat()), "class=\"cell\"") +
                 TdD(Iznos(bruto), "class=\"cell\"") + "</tr>";
        // Must come after the breaks above, or the row would land in the previous group's total.
        // Only the group sums are ever reset: 100 hours of one kind and 60 of the next give totals
        // of 100 and 60, and 160 in ukupno.
        for (Zbroj* z : {&vrste, &jedinice, &ukupno}) {
            z->sati += sati;
            z->neto += neto;
            z->bruto += bruto;
        }
        // Remembered last, once the row has been compared with the one before it.
        prethodnaJedinica = jed;
        prethodnaVrsta = vz;
    }
    // The last group has no following row to trigger its total, so it is closed here. The
    // remembered names are real ones by now, as an empty result has already returned.
    if (sveVrste)
        h << ukupnoRed("Ukupno za " + HtmlTekst(prethodnaVrsta), vrste) << prazanRed;
    if (poJedinicama)
        h << ukupnoRed("Ukupno za " + HtmlTekst(prethodnaJedinica), jedinice) << prazanRed;
    h << ukupnoRed(QStringLiteral("UKUPNO:"), ukupno) << "</table></body></html>";
    // The page goes to the report writer line by line between RepBegin and RepEnd, while the tax
    // list hands its lines to Prikazi.
    framework::izvjestaj::RepBegin(1, false);
    for (const QString& red : h)
        framework::izvjestaj::RepWrite(red);
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace payroll::izvjestaji
