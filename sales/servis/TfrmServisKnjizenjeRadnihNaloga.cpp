/*
 * Turns the sales document form into the entry form for service work orders. The constructor takes
 * the controls and queries the base has built, rewrites their SQL, relabels or hides rows and adds
 * the work order's own fields and commands. After that the header data set's events lead: an
 * insert fills defaults and a number, a save is checked by PravilaRadnogNaloga, and open, scroll
 * and save refresh the unbound labels through osvjeziOpise. The status letter of the current order
 * steers the commands: empty is an open order, "Z" a closed one, "G" warranty, "X" not worth
 * repairing, and "F" is set when a sales document already exists. Several handlers call
 * TfrmInheritZaglavljaStavke directly and so pass over the sales form's version of the same step.
 */
#include "sales/servis/TfrmServisKnjizenjeRadnihNaloga.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "fiskalmodul/StatusKupca.h"
#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/ProvjeraStanjaStavke.h"
#include "sales/servis/IspisServisnePrijemnice.h"
#include "sales/servis/PravilaRadnogNaloga.h"
#include "sales/servis/PreracunZbogNamjene.h"
#include "sales/servis/TfrmServisKnjizenjeFiltriraj.h"
#include "sales/servis/TfrmServisPredmetiRadnihNalogaDodaj.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <stdexcept>
#include <utility>

namespace sales::servis {

using framework::Abort;
using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// The label of a control in its panel's form layout.
QLabel* natpis(QWidget* kontrola) {
    // Gives null for a null control, a control without a parent, or a parent laid out by something
    // other than a form layout, so callers have to test the result.
    auto* f = kontrola && kontrola->parentWidget()
                  ? qobject_cast<QFormLayout*>(kontrola->parentWidget()->layout())
                  : nullptr;
    return f ? qobject_cast<QLabel*>(f->labelForField(kontrola)) : nullptr;
}

// Hides or shows the whole row, label included. The control must have a parent, since that pointer
// is used without a test; a parent without a form layout leaves everything as it was.
void prikaziRedak(QWidget* kontrola, bool vidljiv) {
    if (auto* f = qobject_cast<QFormLayout*>(kontrola->parentWidget()->layout()))
        f->setRowVisible(kontrola, vidljiv);
}

// A control that has no label of its own is passed over silently, so a renamed row that keeps its
// old text points to a control outside a form layout.
void preimenuj(QWidget* kontrola, const QString& tekst) {
    if (QLabel* l = natpis(kontrola))
        l->setText(tekst);
}

QString korisnik() {
    return dokumentServisi().Korisnik();
}

} // namespace

// Derives the work-order kind query from the sales one: the select list is kept and extended, the
// FROM part with its joins is kept, and the WHERE with all that follows is replaced. The new
// condition uses the aliases d and k, so the joins of the sales query must define both.
QString TfrmServisKnjizenjeRadnihNaloga::SqlVrstaNaloga(const QString& sqlProdaje) {
    // The searched text begins and ends with a space, so a FROM that starts a new line in the
    // sales query would not be found and the method would throw.
    const int od =
        sqlProdaje.indexOf(QStringLiteral(" FROM FakturiranjeDokumenti d "), 0, Qt::CaseInsensitive);
    // The search starts at the FROM found above, so a WHERE inside a subselect of the column list
    // is not taken for the main one.
    const int uvjet = od < 0 ? -1 : sqlProdaje.indexOf(QStringLiteral(" WHERE "), od, Qt::CaseInsensitive);
    // A changed base query stops the form at construction with a clear message instead of sending
    // broken SQL to the server later.
    if (uvjet < 0)
        throw std::logic_error(
            "SqlVrstaNaloga: the sales form's kind query has no FROM FakturiranjeDokumenti d "
            "... WHERE");
    // Ends just before " FROM", so further columns can be appended with a leading comma.
    QString stupci = sqlProdaje.left(od);
    // The work-order columns the sales list does not read already.
    static const std::pair<const char*, const char*> naloga[] = {
        {"IspisGrupiranjePoStavkamaICijeni", "ISNULL(d.IspisGrupiranjePoStavkamaICijeni, 0)"},
        {"InterniRadniNalog", "ISNULL(d.InterniRadniNalog, 0)"},
        {"GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID",
         "d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID"},
        {"GeneriranjeDokumentaProdajeDefDokumentID", "d.GeneriranjeDokumentaProdajeDefDokumentID"},
        {"InitStatusPoslovnogPartnera", "ISNULL(d.InitStatusPoslovnogPartnera, '0')"},
    };
    // A column that the sales list already names must not be added again, or the result would hold
    // two fields of one name. For example, a list without InterniRadniNalog gains ",
    // ISNULL(d.InterniRadniNalog, 0) AS InterniRadniNalog".
    for (const auto& [ime, izraz] : naloga) {
        // Word boundaries make the test match whole names: a longer column name that merely
        // contains the searched one does not count as present.
        const QRegularExpression vec(QStringLiteral("\\b%1\\b").arg(QLatin1String(ime)),
                                     QRegularExpression::CaseInsensitiveOption);
        if (!vec.match(stupci).hasMatch())
            stupci += QStringLiteral(", %1 AS %2").arg(QLatin1String(izraz), QLatin1String(ime));
    }
    // Both classes, also the kinds sold on a transaction account, which the sales form leaves out.
    return stupci + sqlProdaje.mid(od, uvjet - od) +
           QStringLiteral(" WHERE k.Naziv IN ('Prodaja', 'Računi') ORDER BY d.Naziv");
}

// The base constructor has to finish first, because the body changes controls, menus and queries
// that it creates. Rows are appended in the order of the calls below, so moving a call moves the
// field on the panel.
TfrmServisKnjizenjeRadnihNaloga::TfrmServisKnjizenjeRadnihNaloga(QWidget* owner, const QString& modul,
                                                                 const QString& vrijednostFiltera)
    : dokumenti::TfrmFakturiranjeKnjizenje(owner, modul, vrijednostFiltera) {
    setObjectName(QStringLiteral("frmServisKnjizenjeRadnihNaloga"));
    SetCaption(modul + QStringLiteral(" - Knjiženje radnih naloga"));
    // The kinds: sales and invoice classes; the opening command keeps the work-order ones.
    qFilter->SQL.SetText(SqlVrstaNaloga(qFilter->SQL.Text()));
    // Keeps the rewritten text, read back from the query, so that sqlVrsta_ and qFilter start out
    // with the same statement.
    sqlVrsta_ = qFilter->SQL.Text();
    // Grid columns in the order the list shows them, the rest hidden.
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT s.Oznaka AS StatusKnjizenja, z.RedniBrojDostave, z.PredmetUGaranciji, z.Datum, z.Broj, "
        "dj.Ime AS DjelatnikNaziv, z.PoslovniPartner, kk.OrganizacijskaJedinica, z.NaTemelju, "
        "pr.Naziv AS PredmetRadnogNaloga, z.DatumDopreme, sv.Ime AS ServiserNaziv, z.Valuta, "
        "z.IznosUkupnoPotrazuje, z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, "
        "z.DokumentFakturiranjaID, "
        "z.StatusKnjizenjaID, z.RezerviraoKorisnik, z.Godina, z.PoslovniPartnerID, "
        "z.PoslovniPartnerKontaktID, "
        "z.FakturiraID, z.PoNaloguID, z.VrstaPoslaID, z.PredmetRadnogNalogaID, z.SerijskiBroj, "
        "z.UlazniDokumentBroj, z.DostavnicaBroj, z.Opis, z.PeriodDostaveID, z.DostavnoVrijeme, z.Napomena, "
        "z.NacinPlacanja, z.NacinPlacanjaID, z.Popust1, z.Popust2, z.Provizija, z.FakturiranjeObracunPDVaID, "
        "z.DatumIzdavanja, z.FiskalniBroj, z.Zakljucen, z.FisDatumVrijemeIzdavanja, z.URUkupniIznosValutaID, "
        "z.URUkupniIznosUStranojValuti, z.URUkupniIznosTecaj, z.URUkupniIznos, z.MjestoTroskaID, "
        "z.FrekvencijaFakturiranjaID, z.PoslovniProcesID, z.eRacunVrstaDokumentaID, pj.Oznaka AS "
        "PoslovnaJedinicaOznaka, pj.Naziv AS PoslovnaJedinicaNaziv, z.InsertUser, z.InsertTime, "
        "z.UpdateUser, "
        "z.UpdateTime FROM FakturiranjeZaglavlja z "
        "LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
        "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
        "LEFT JOIN FakturiranjeDjelatnici sv ON sv.ID = z.PoNaloguID "
        "LEFT JOIN PoslovniPartneriKontakti kk ON kk.ID = z.PoslovniPartnerKontaktID "
        "LEFT JOIN ServisPredmetiRadnihNaloga pr ON pr.ID = z.PredmetRadnogNalogaID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok "
        "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = :pj) AND z.Datum BETWEEN :od AND :do "
        "ORDER BY year(z.Datum), z.Broj"));

    // Header panel: the sales rows that a work order uses, under its own labels.
    preimenuj(meDatum, QStringLiteral("Datum prijema:"));
    preimenuj(dbeBroj, QStringLiteral("Broj naloga:"));
    preimenuj(lePoslovniPartner, QStringLiteral("Stranka/Kupac:"));
    preimenuj(leFakturira, QStringLiteral("Nalog otvorio:"));
    preimenuj(meValuta, QStringLiteral("Datum završetka:"));
    // Both names point to one widget: the completion date is stored in the column Valuta. Code
    // that tests whether an order is finished therefore reads the field "Valuta".
    meDatumZavrsetka = meValuta;
    // The rows are hidden, not deleted, so base code that touches these controls still finds them.
    for (QWidget* w : {static_cast<QWidget*>(edtValuta), static_cast<QWidget*>(leNacinPlacanja),
                       static_cast<QWidget*>(dbeFiskalniBroj), static_cast<QWidget*>(dbeDatumIzdavanja),
                       static_cast<QWidget*>(labPeriod_Vrijedi)})
        prikaziRedak(w, false);
    // The sales header's own rows; the work order has its rows for the same columns.
    for (QWidget* w : poljaZaglavljaProdaje)
        prikaziRedak(w, false);
    lblPoslovniPartnerPodaci = Row(pnlZaglavljaUnos, new QLabel(pnlZaglavljaUnos));
    lblPoslovniPartnerPodaci->setObjectName(QStringLiteral("lblPoslovniPartnerPodaci"));
    // Offers units flagged for service. cmbFilterChange disables this control when the chosen kind
    // is bound to a unit.
    lePoslovnaJedinica =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
               {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE ISNULL(Servis, 0) = 1 "
                "ORDER BY Naziv",
                "Naziv"});
    leVrstaPosla =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaPoslaID", "Vrsta posla: ",
               {"SELECT ID, Naziv, PutanjaDoSlike FROM FakturiranjeVrstePoslaZaglavlja ORDER BY Naziv"});
    dbeNaTemelju = Edit(pnlZaglavljaUnos, dsZaglavlja, "NaTemelju", "Na temelju:");
    // The two extra columns help to tell subjects of the same name apart. TRIM removes the gap
    // when one part is missing: no kind and the model "X200" gives "X200", not " X200".
    lePredmetRadnogNaloga = Lookup(
        pnlZaglavljaUnos, dsZaglavlja, "PredmetRadnogNalogaID", "Predmet naloga:",
        {"SELECT p.ID, p.Naziv, k.Naziv AS PredmetRadnogNaloga1, "
         "TRIM(ISNULL(v.Naziv, '') || ' ' || ISNULL(p.Model, '')) AS PredmetRadnogNaloga2 "
         "FROM ServisPredmetiRadnihNaloga p LEFT JOIN ServisKlasifikatoriPredmetaRadnihNaloga k ON k.ID = "
         "p.KlasifikatorPredmetaRadnihNalogaID LEFT JOIN ServisVrstePredmetaRadnihNaloga v ON v.ID = "
         "p.VrstaPredmetaRadnihNalogaID ORDER BY p.Naziv"});
    btnNoviPredmet = Row(pnlZaglavljaUnos, new QPushButton(QStringLiteral("+"), pnlZaglavljaUnos));
    btnNoviPredmet->setMaximumWidth(28);
    btnNoviPredmet->setToolTip(QStringLiteral("Dodavanje novog predmeta"));
    On(btnNoviPredmet, &QPushButton::clicked, this, [this] { btnNoviPredmetClick(); });
    lblPredmetRadnogNalogaOpis = Row(pnlZaglavljaUnos, new QLabel(pnlZaglavljaUnos));
    lblPredmetRadnogNalogaOpis->setObjectName(QStringLiteral("lblPredmetRadnogNalogaOpis"));
    dbeSerijskiBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "SerijskiBroj", "Serijski broj:");
    dbeUlazniDokumentBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "UlazniDokumentBroj", "Ulazni račun:");
    dbeDostavnicaBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "DostavnicaBroj", "Račun izdao:");
    dbeOpis = Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis radnog naloga:");
    btnOpisiRadnihNalogaUpitnik =
        Row(pnlZaglavljaUnos, new QPushButton(QStringLiteral("?"), pnlZaglavljaUnos));
    btnOpisiRadnihNalogaUpitnik->setMaximumWidth(28);
    On(btnOpisiRadnihNalogaUpitnik, &QPushButton::clicked, this,
       [this] { btnOpisiRadnihNalogaUpitnikClick(); });
    // The handler of the "?" button closes and opens this query at each click, so descriptions
    // added in the meantime are offered too.
    qOpisiRadnihNaloga =
        Query(QStringLiteral("qOpisiRadnihNaloga"),
              QStringLiteral("SELECT ID, Oznaka, Opis FROM ServisOpisiRadnihNaloga ORDER BY Oznaka"));
    chkPredmetUGaranciji =
        CheckBox(pnlZaglavljaUnos, dsZaglavlja, "PredmetUGaranciji", "Predmet u garanciji:");
    meDatumDopreme = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "DatumDopreme", "Popravak do datuma:");
    dbePrioritet = Edit(pnlZaglavljaUnos, dsZaglavlja, "RedniBrojDostave", "Prioritet rješavanja:");
    // Employees marked as inactive are left out of the choice; an empty mark counts as active.
    lePoNalogu = Lookup(
        pnlZaglavljaUnos, dsZaglavlja, "PoNaloguID", "Radove izvršio:",
        {"SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime", "Ime"});
    lePeriodDostave =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PeriodDostaveID",
               "Način dostave:", {"SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Naziv"});
    // The completion time, typed as "hh:mm"; a complete or cleared time goes into the row.
    {
        // Label and field share one inner widget so that they take a single row; the stretch at
        // the end keeps the field from filling the width.
        auto* red = new QWidget(pnlZaglavljaUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Vrijeme završetka:"), red));
        meVrijemeZavrsetka = new QLineEdit(red);
        meVrijemeZavrsetka->setObjectName(QStringLiteral("meVrijemeZavrsetka"));
        // The mask supplies the colon and shows free positions as underscores, so the handler
        // below also sees half-typed times.
        meVrijemeZavrsetka->setInputMask(QStringLiteral("90:00;_"));
        l->addWidget(meVrijemeZavrsetka);
        l->addStretch();
        Row(pnlZaglavljaUnos, red);
    }
    // The signal textEdited comes from typing and not from setText. That is why osvjeziOpise can
    // write the stored time into this field while scrolling without putting the order into edit
    // mode.
    On(meVrijemeZavrsetka, &QLineEdit::textEdited, this, [this] {
        // The order's own date goes along with the typed text; with the data set closed an invalid
        // date is passed, and the test below then ends the handler.
        const std::optional<QVariant> v = PravilaRadnogNaloga::VrijemeZavrsetka(
            meVrijemeZavrsetka->text(),
            qZaglavlja->Active() ? qZaglavlja->FieldByName("Datum").AsDate() : QDate());
        // No value means that the time is still incomplete, so the row keeps its old time until
        // the last digit is typed.
        if (!v || !qZaglavlja->Active())
            return;
        // A row already being edited or inserted is written to directly. Otherwise an edit has to
        // be opened first, and an empty list has no row to open.
        if (!ado::InEditModes(qZaglavlja->State())) {
            if (qZaglavlja->IsEmpty())
                return;
            qZaglavlja->Edit();
        }
        // The value itself may be a null variant, which is how a cleared time differs from an
        // incomplete one.
        qZaglavlja->FieldByName("DostavnoVrijeme").SetValue(*v);
    });
    // The day buttons of the two dates: today, a day on, a day back.
    auto gumbi = [this](const char* polje, QPushButton*& danas, QPushButton*& plus, QPushButton*& minus) {
        // Builds one row of three buttons and hands them back through the reference parameters, so
        // the caller's members point to them; the panel owns the widgets.
        auto* red = new QWidget(pnlZaglavljaUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        danas = new QPushButton(QStringLiteral("D"), red);
        plus = new QPushButton(QStringLiteral("+"), red);
        minus = new QPushButton(QStringLiteral("-"), red);
        for (QPushButton* b : {danas, plus, minus}) {
            b->setMaximumWidth(28);
            l->addWidget(b);
        }
        l->addStretch();
        // The handlers keep the field name as a bare pointer. This holds because the callers pass
        // string literals, which live as long as the program; a temporary string would dangle by
        // the time of the click.
        On(danas, &QPushButton::clicked, this, [this, polje] { PomakniDatum(polje, 0); });
        On(plus, &QPushButton::clicked, this, [this, polje] { PomakniDatum(polje, 1); });
        On(minus, &QPushButton::clicked, this, [this, polje] { PomakniDatum(polje, -1); });
        return red;
    };
    // The buttons go right under their date field: if the field is in row 12, they are inserted as
    // row 13. Button1 and Button2 receive the minus buttons of the two dates.
    if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())) {
        int redak = -1;
        QFormLayout::ItemRole uloga;
        f->getWidgetPosition(meDatumDopreme, &redak, &uloga);
        f->insertRow(redak + 1, QString(),
                     gumbi("DatumDopreme", btnDatumDopremeDanas, btnDatumDopremePlus, Button1));
        // The position is asked for again because the row inserted above may have shifted the rows
        // after it.
        f->getWidgetPosition(meDatumZavrsetka, &redak, &uloga);
        f->insertRow(redak + 1, QString(),
                     gumbi("Valuta", btnDatumZavrsetkaDanas, btnDatumZavrsetkaPlus, Button2));
    }

    // The items: no discounts 1 and 2 and no grain drying on a work order.
    prikaziRedak(btnUnosRabataUzStavke, false);
    prikaziRedak(btnVlagaZita, false);

    // Commands of the headers page.
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), pnlZaglavljaCommand);
    pnlZaglavljaCommand->layout()->addWidget(btnFiltriraj);
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    btnKnjizi->setText(QStringLiteral("&Račun"));
    mnuPostaviStatusNaUGaranciji = mnuKnjizi->addAction(QStringLiteral("Postavi status na u garanciji"));
    On(mnuPostaviStatusNaUGaranciji, &QAction::triggered, this,
       [this] { mnuPostaviStatusNaUGarancijiClick(); });
    mnuPostaviStatusNaNeisplativo = mnuKnjizi->addAction(QStringLiteral("Postavi status na neisplativo"));
    On(mnuPostaviStatusNaNeisplativo, &QAction::triggered, this,
       [this] { mnuPostaviStatusNaNeisplativoClick(); });
    // A work order generates its documents as a work order: the sales form's generators of a
    // sales document give way to its own two.
    for (const char* dijalog : {"GeneriranjeDokumentaZaduzenja", "GeneriranjeDokumentaProdaje"})
        naredbaDijaloga(QString::fromLatin1(dijalog))->setVisible(false);
    mnuGenerirajDokumentZaduzenja = mnuKnjizi->addAction(QStringLiteral("Generiraj dokument zaduženja"));
    On(mnuGenerirajDokumentZaduzenja, &QAction::triggered, this,
       [this] { mnuGenerirajDokumentZaduzenjaClick(); });
    mnuGenerirajDokumentProdaje = mnuKnjizi->addAction(QStringLiteral("Generiraj dokument prodaje"));
    On(mnuGenerirajDokumentProdaje, &QAction::triggered, this,
       [this] { mnuGenerirajDokumentProdajeClick(); });
    mnuGenerirajFisBrojDatumIzdavanja->setVisible(false);

    // Previews: "Pregled" and the menu beside it.
    btnPregled->setText(QStringLiteral("Pregled"));
    mnuPregled = new QMenu(this);
    PregledServisnePrijemnice = mnuPregled->addAction(QStringLiteral("Pregled prijemnice u servis"));
    mnuPregled->addSeparator();
    PregledDokumenta = mnuPregled->addAction(QStringLiteral("Pregled radnog naloga"));
    PregledradnognalogacijenebezPDVa =
        mnuPregled->addAction(QStringLiteral("Pregled radnog naloga - cijene bez PDV-a"));
    mnuPregled->addSeparator();
    PregledRadnogNalogaUValuti = mnuPregled->addAction(QStringLiteral("Pregled radnog naloga u valuti"));
    PregledRadnogNalogaUValutiCijeneBezPDVa =
        mnuPregled->addAction(QStringLiteral("Pregled radnog naloga u valuti - cijene bez PDV-a"));
    On(PregledServisnePrijemnice, &QAction::triggered, this, [this] { IspisiServisnuPrijemnicu(); });
    // In this and the next three previews the first flag asks for prices with PDV and the second
    // for amounts in currency.
    On(PregledDokumenta, &QAction::triggered, this, [this] { PregledDokumentaClick(true, false); });
    On(PregledradnognalogacijenebezPDVa, &QAction::triggered, this,
       [this] { PregledDokumentaClick(false, false); });
    On(PregledRadnogNalogaUValuti, &QAction::triggered, this, [this] { PregledDokumentaClick(true, true); });
    On(PregledRadnogNalogaUValutiCijeneBezPDVa, &QAction::triggered, this,
       [this] { PregledDokumentaClick(false, true); });
    btnZaglavljaPregledMenu = new QPushButton(QStringLiteral("▾"), pnlZaglavljaCommand);
    btnZaglavljaPregledMenu->setMaximumWidth(24);
    pnlZaglavljaCommand->layout()->addWidget(btnZaglavljaPregledMenu);
    On(btnZaglavljaPregledMenu, &QPushButton::clicked, this, [this] {
        // A popup menu is placed in screen coordinates, hence the mapping; it opens from the
        // middle of the button's upper edge.
        mnuPregled->popup(
            btnZaglavljaPregledMenu->mapToGlobal(QPoint(btnZaglavljaPregledMenu->width() / 2, 0)));
    });

    // Items page: close and return to the headers.
    btnStavkeZakljuci = new QPushButton(QStringLiteral("Zaklj&uči"), pnlStavkeCommand);
    pnlStavkeCommand->layout()->addWidget(btnStavkeZakljuci);
    On(btnStavkeZakljuci, &QPushButton::clicked, this, [this] { btnStavkeZakljuciClick(); });
}

// The base goes first so that the flag set here is the one that remains.
void TfrmServisKnjizenjeRadnihNaloga::FormCreate() {
    dokumenti::TfrmFakturiranjeKnjizenje::FormCreate();
    // None of the goods-document change-time rules apply to work orders.
    RobnoKnjizenjeFakturiranjeZaglavljaStavke = false;
}

// Runs the sales form's start and then replaces what differs: the list of units, the default unit
// and the two labels. The unit is chosen and the lookups are opened before cmbFilterChange, so
// that call finds them ready.
void TfrmServisKnjizenjeRadnihNaloga::FormShow() {
    dokumenti::TfrmFakturiranjeKnjizenje::FormShow();
    // Service units (production units in module "Proizvodnja") and the entity's service default.
    const bool proizvodnja = FModul == QStringLiteral("Proizvodnja");
    QString sql = qFilterPoslovneJedinice->SQL.Text();
    // In module "Proizvodnja" a condition on Prodaja becomes one on Proizvodnja; in the others it
    // becomes one on Servis.
    sql.replace(QStringLiteral("AND Prodaja = 1"),
                proizvodnja ? QStringLiteral("AND Proizvodnja = 1") : QStringLiteral("AND Servis = 1"));
    // Catches a base query that already asks for production units: outside "Proizvodnja" these
    // turn into service units as well. When the form is shown again and the text is already
    // rewritten, both replacements leave it unchanged.
    sql.replace(QStringLiteral("AND Proizvodnja = 1"),
                proizvodnja ? QStringLiteral("AND Proizvodnja = 1") : QStringLiteral("AND Servis = 1"));
    // The query is closed while its text changes, and its parameter is set after the new text is
    // in place and before the query opens.
    qFilterPoslovneJedinice->Close();
    qFilterPoslovneJedinice->SQL.SetText(sql);
    qFilterPoslovneJedinice->Parameters.ParamByName("ro").SetValue(
        documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
    qFilterPoslovneJedinice->Open();
    cmbPoslovnaJedinica->clear();
    // Entry 0 is blank and stands for no particular unit. qZaglavljaAfterInsert depends on this
    // and takes a unit from the list when the index is above 0.
    cmbPoslovnaJedinica->addItem(QString(), QString());
    for (qFilterPoslovneJedinice->First(); !qFilterPoslovneJedinice->Eof(); qFilterPoslovneJedinice->Next())
        cmbPoslovnaJedinica->addItem(qFilterPoslovneJedinice->FieldByName("Naziv").AsString(),
                                     qFilterPoslovneJedinice->FieldByName("ID").AsString());
    const QString zadana = dokumentServisi().PodatakRadneOrganizacije(
        proizvodnja ? QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")
                    : QStringLiteral("ServisDefaultPoslovnaJedinicaID"));
    // A default that is missing from the list and one that matches the blank entry both end at
    // entry 0; for example, an index of -1 becomes 0 and an index of 3 stays 3.
    const int i = framework::IndeksKljuca(cmbPoslovnaJedinica, zadana);
    cmbPoslovnaJedinica->setCurrentIndex(i > 0 ? i : 0);
    // These lookups belong to this form, so they are opened here; one that is already open keeps
    // its data and position.
    for (framework::TKWLookupEdit* l :
         {lePoslovnaJedinica, leVrstaPosla, lePredmetRadnogNaloga, lePoNalogu, lePeriodDostave})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();
    // Calls this form's own version, which runs the sales form's handling and then hides the
    // fiscal fields again.
    cmbFilterChange();
    // The two labels were already set in the constructor. They are set again after the base steps
    // above, so the work-order wording is what stands when the form appears.
    preimenuj(meDatum, QStringLiteral("Datum prijema:"));
    preimenuj(dbeBroj, QStringLiteral("Broj naloga:"));
    // The starting value; qZaglavljaBeforePost works it out again for each order from its
    // completion date.
    NePrelaziNaUnosStavaka = true;
}

// The fiscal fields are hidden after the base call, since the base handling of a new kind would
// otherwise have the last word on them.
void TfrmServisKnjizenjeRadnihNaloga::cmbFilterChange() {
    dokumenti::TfrmFakturiranjeKnjizenje::cmbFilterChange();
    PrikaziFiskalnaPolja(false);
    // A kind bound to a unit locks the unit on the header panel too.
    const bool vezana = qFilter->Active() && !qFilter->IsEmpty() &&
                        !qFilter->FieldByName("PoslovnaJedinicaID").AsString().isEmpty();
    // Also unlocks the field again when the user moves from a bound kind to a free one.
    lePoslovnaJedinica->setEnabled(!vezana);
}

// Calls the framework form's handler and not the sales form's, so one key press cannot start a
// sales command and a work-order command together.
void TfrmServisKnjizenjeRadnihNaloga::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    framework::TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
    // Keeps just Shift, Ctrl and Alt. Other modifier bits, such as the one for the numeric keypad,
    // would make the exact comparisons below fail.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool zaglavlja = pcZaglavljaStavke->currentWidget() == tsZaglavlja;
    // Handled first and left with a return, so Ctrl+Shift+B and Ctrl+Shift+F do not also run as
    // Ctrl+B and Ctrl+F.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_B)
            PrenumerirajNaloge();
        else if (key == Qt::Key_F)
            PostaviStatusKnjizenja(QStringLiteral("F"));
        return;
    }
    if (mods != Qt::ControlModifier)
        return;
    // From here the modifier is exactly Ctrl. K, G, P and R work on both pages, F needs the
    // headers page, and B, Z and D need the items page because they act on an item.
    if (key == Qt::Key_K)
        mnuKnjiziUFinancijskoClick();
    else if (key == Qt::Key_G)
        mnuGenerirajDokumentZaduzenjaClick();
    else if (key == Qt::Key_P)
        IspisiServisnuPrijemnicu();
    else if (key == Qt::Key_R)
        PregledDokumentaClick(true, false);
    else if (key == Qt::Key_F && zaglavlja)
        mnuGenerirajDokumentProdajeClick();
    else if (key == Qt::Key_B && !zaglavlja)
        UnosUzSpremljenuStavku(QStringLiteral("UnosSerijskihBrojeva"));
    else if (key == Qt::Key_Z && !zaglavlja)
        UnosUzSpremljenuStavku(QStringLiteral("PozicijeStavke"));
    else if (key == Qt::Key_D && !zaglavlja)
        UnosUzSpremljenuStavku(QStringLiteral("UnosDatumaIRokaUpotrebe"));
}

// Visibility is set on the field, which can be reached only while the data set is open, so a
// closed one is left alone.
void TfrmServisKnjizenjeRadnihNaloga::PrikaziStupacIsporukaDo() {
    if (qZaglavlja->Active())
        qZaglavlja->FieldByName("DatumDopreme").SetVisible(true);
}

// The names must match columns of the SELECT given in the constructor, so a column renamed or
// dropped there has to change here too. The captions are set after the base handler so that they
// replace its captions.
void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaAfterOpen(ado::TDataSet& d) {
    dokumenti::TfrmFakturiranjeKnjizenje::qZaglavljaAfterOpen(d);
    Columns(&d, {{"StatusKnjizenja", "SN"},
                 {"RedniBrojDostave", "Pr"},
                 {"PredmetUGaranciji", "Gar"},
                 {"Datum", "Datum"},
                 {"Broj", "Broj"},
                 {"DjelatnikNaziv", "Nalog otvorio"},
                 {"PoslovniPartner", "Stranka/Kupac"},
                 {"OrganizacijskaJedinica", "Poslovna jedinica"},
                 {"NaTemelju", "Na temelju"},
                 {"PredmetRadnogNaloga", "Predmet radnog naloga"},
                 {"DatumDopreme", "Predviđeno"},
                 {"ServiserNaziv", "Radove izvršio"},
                 {"Valuta", "Završeno"},
                 {"IznosUkupnoPotrazuje", "Iznos"},
                 {"Godina", ""},
                 {"PoslovniPartnerKontaktID", ""},
                 {"PoNaloguID", ""},
                 {"VrstaPoslaID", ""},
                 {"PredmetRadnogNalogaID", ""},
                 {"SerijskiBroj", ""},
                 {"UlazniDokumentBroj", ""},
                 {"DostavnicaBroj", ""},
                 {"Opis", ""},
                 {"PeriodDostaveID", ""},
                 {"DostavnoVrijeme", ""},
                 {"NacinPlacanja", ""},
                 {"PoslovnaJedinicaOznaka", ""},
                 {"PoslovnaJedinicaNaziv", ""},
                 {"DatumIzdavanja", ""},
                 {"FiskalniBroj", ""}});
    // Needed here as well for a list without rows, where the labels of the order shown before have
    // to be cleared.
    osvjeziOpise();
}

// An empty result has two meanings: an open order without a status, or no current order. Callers
// that need an order must test for one themselves.
QString TfrmServisKnjizenjeRadnihNaloga::statusNaloga() const {
    return qZaglavlja->Active() && !qZaglavlja->IsEmpty()
               ? qZaglavlja->FieldByName("StatusKnjizenja").AsString()
               : QString();
}

// Refreshes the controls that are not bound to the data set: the completion time and the two
// description labels. Whatever moves to another row or changes its customer or subject has to call
// it, or the labels go on describing the previous order. With a customer and a subject set, each
// call costs two queries.
void TfrmServisKnjizenjeRadnihNaloga::osvjeziOpise() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
    // Empty keys stand for a missing order as well as for an order without customer or subject;
    // both cases clear the label without a query.
    const QString partner = ima ? qZaglavlja->FieldByName("PoslovniPartnerID").AsString() : QString();
    const QString predmet = ima ? qZaglavlja->FieldByName("PredmetRadnogNalogaID").AsString() : QString();
    auto& conn = *qZaglavlja->Connection();
    meVrijemeZavrsetka->setText(PravilaRadnogNaloga::TekstVremenaZavrsetka(
        ima ? qZaglavlja->FieldByName("DostavnoVrijeme").Value() : QVariant()));
    // Empty address parts become NULL, which CONCAT_WS skips, so no stray separator is left.
    // Address "Glavna 5" with post office "10000 Zagreb" gives "Glavna 5; 10000 Zagreb"; without
    // an address the line is just "10000 Zagreb". The second line holds telephone and contact.
    lblPoslovniPartnerPodaci->setText(
        partner.isEmpty()
            ? QString()
            : framework::Skalar(
                  conn,
                  "SELECT CONCAT_WS('; ', NULLIF(p.Adresa, ''), NULLIF(TRIM(ISNULL(po.Broj, '') || ' ' "
                  "|| ISNULL(po.Naziv, '')), '')) || E'\\n' || ISNULL(p.Telefon, '') || ' ;  ' || "
                  "ISNULL(p.KontaktOsoba, '') FROM PoslovniPartneri p LEFT JOIN Poste po ON po.ID = "
                  "p.PostaID WHERE p.ID = :id",
                  {{"id", partner}})
                  .toString());
    // The first line is the classifier, the second the kind and model joined by a space; the left
    // joins keep the label working for a subject that lacks either.
    lblPredmetRadnogNalogaOpis->setText(
        predmet.isEmpty()
            ? QString()
            : framework::Skalar(
                  conn,
                  "SELECT ISNULL(k.Naziv, '') || E'\\n' || TRIM(ISNULL(v.Naziv, '') || ' ' || "
                  "ISNULL(p.Model, '')) FROM ServisPredmetiRadnihNaloga p LEFT JOIN "
                  "ServisKlasifikatoriPredmetaRadnihNaloga k ON k.ID = "
                  "p.KlasifikatorPredmetaRadnihNalogaID LEFT JOIN ServisVrstePredmetaRadnihNaloga v "
                  "ON v.ID = p.VrstaPredmetaRadnihNalogaID WHERE p.ID = :id",
                  {{"id", predmet}})
                  .toString());
}

// Decides whether a new order may be started at all. The checks rely on odbij leaving the method,
// because the lines after the first one read the current kind.
void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    if (!qFilter->Active() || qFilter->IsEmpty() || cmbFilter->currentIndex() < 0)
        odbij(QStringLiteral("Prvo izaberite dokument."), cmbFilter);
    // This kind, recognised by its name, must have its payment entered before another document is
    // begun.
    if (qFilter->FieldByName("Naziv").AsString() == QStringLiteral("Računi krajnja potrošnja")) {
        // Finds the lowest numbered document of this kind and entity in which all five payment
        // columns are NULL. An amount of 0 counts as entered, because the test is for NULL.
        const QVariant broj = framework::Skalar(
            *qZaglavlja->Connection(),
            "SELECT Broj FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = :dok AND "
            "RadnaOrganizacijaID = :ro AND Gotovina IS NULL AND Cekovi IS NULL AND Kredit IS NULL AND "
            "Kartice IS NULL AND Ostalo IS NULL ORDER BY Broj LIMIT 1",
            {{"dok", qFilter->FieldByName("ID").AsString()},
             {"ro", documents::GuidParametar(radnaOrganizacija())}});
        // With document 17 lacking all five payments, the insert is refused with a message naming
        // 17; no such document gives a null value and the insert goes on.
        if (!broj.isNull())
            odbij(QStringLiteral("Za račun broj ") + broj.toString() +
                      QStringLiteral(" nste izabrali način plaćanja."),
                  nullptr);
    }
    // A filter of the filter dialog is dropped for the new order.
    qZaglavlja->SetFiltered(false);
    // The framework version is called directly, so the sales form's own checks before an insert do
    // not apply here.
    framework::TfrmInheritZaglavljaStavke::qZaglavljaBeforeInsert(d);
    vrstaPosla.clear();
}

void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaAfterInsert(ado::TDataSet& d) {
    framework::TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    // The fields are filled with the handlers detached, so that the assignments below do not set
    // off reactions meant for the user's typing. Each way out of the method has to attach them
    // again.
    ZaglavljaMakniEventHandlere();
    try {
        d.FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacija());
        d.FieldByName("DokumentFakturiranjaID").SetValue(qFilter->FieldByName("ID").Value());
        // The date comes from today and the posting period's limits and is stored at midnight.
        d.FieldByName("Datum").SetAsDateTime(
            QDateTime(documents::PravilaZaglavljaProdaje::PocetniDatum(QDate::currentDate(), PeriodOdDatuma,
                                                                       PeriodDoDatuma),
                      QTime(0, 0)));
        // The blank entry of the unit list leaves the field as it is, and the user chooses the
        // unit on the panel.
        if (cmbPoslovnaJedinica->currentIndex() > 0)
            d.FieldByName("PoslovnaJedinicaID").SetAsString(cmbPoslovnaJedinica->currentData().toString());
        auto& conn = *qZaglavlja->Connection();
        const int uid = framework::UidKorisnika(conn);
        // A template for reading one column of the user's settings; %1 takes the column name,
        // while the user goes in as a parameter.
        const QString postavke =
            QStringLiteral("SELECT %1 FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1");
        const QVariant nacin = framework::Skalar(conn, postavke.arg("DefNacinPlacanja"), {{"uid", uid}});
        if (!nacin.isNull())
            d.FieldByName("NacinPlacanja").SetValue(nacin);
        // The user's default employee, when it still exists.
        const QVariant fakturira = framework::Skalar(
            conn,
            "SELECT p.DefFakturiraID FROM FakturiranjePostavke p WHERE p.UserID = :uid AND EXISTS (SELECT 1 "
            "FROM FakturiranjeDjelatnici d WHERE d.ID = p.DefFakturiraID) LIMIT 1",
            {{"uid", uid}});
        // A user without a default, or whose default employee has been deleted, starts with the
        // field empty instead of a dangling key.
        if (!fakturira.isNull())
            d.FieldByName("FakturiraID").SetValue(fakturira);
        d.FieldByName("Popust1").SetAsFloat(0);
        d.FieldByName("Popust2").SetAsFloat(0);
        d.FieldByName("Provizija").SetAsFloat(0);
        // Comes last because kind, entity, unit and date must be in the row by now; these four
        // also form the key under which qZaglavljaBeforePost checks the number.
        PostaviIduciBroj();
    } catch (...) {
        // Attaches the handlers before the exception leaves; otherwise the form would stay without
        // them for the rest of its life.
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
    osvjeziOpise();
    leFakturira->setFocus();
}

void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaPoslovniPartnerIDChange() {
    // A change of value outside an edit or insert does not come from the user, so the stored
    // discounts must stay.
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    // The customer's discounts and commission; nothing else follows from the customer here.
    ZaglavljaMakniEventHandlere();
    framework::Guard([this] {
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        // Looks for the terms in force on the order's date: the latest agreement covering that day
        // and, in its discount group, the latest line not after it. For an order of 15 March with
        // lines from 1 January, 1 March and 1 April, the line of 1 March is taken.
        ado::TADOQuery q;
        q.SetConnection(qZaglavlja->Connection());
        q.SQL.SetText(QStringLiteral(
            "SELECT ISNULL(r.Rabat1, 0) AS Rabat1, ISNULL(r.Rabat2, 0) AS Rabat2, ISNULL(r.Provizija, 0) AS "
            "Provizija FROM PoslovniPartneriUvjetiProdaje u JOIN FakturiranjeRabatneSkupineStavke r ON "
            "r.ZaglavljeID = u.RabatnaSkupinaID AND r.OdDatuma <= :d WHERE u.PoslovniPartnerID = :p AND "
            "u.OdDatuma <= :d AND (u.DoDatuma >= :d OR u.DoDatuma IS NULL) ORDER BY u.OdDatuma DESC, "
            "r.OdDatuma DESC LIMIT 1"));
        q.Parameters.ParamByName("p").SetValue(documents::GuidParametar(partner), ado::ftGuid);
        // The order's date counts and not today's, so changing the customer of an older order
        // brings the discounts of that time.
        q.Parameters.ParamByName("d").SetValue(
            QDateTime(qZaglavlja->FieldByName("Datum").AsDate(), QTime(0, 0)));
        q.Open();
        // A customer without valid terms gets 0 in all three fields, which also removes the values
        // left by the customer chosen before.
        for (const char* f : {"Rabat1", "Rabat2", "Provizija"}) {
            const double v = q.IsEmpty() ? 0 : q.FieldByName(QLatin1String(f)).AsFloat();
            // Two of the names differ between the tables: Rabat1 goes to Popust1 and Rabat2 to
            // Popust2, while Provizija is called the same in both.
            const char* polje = QLatin1String(f) == QLatin1String("Rabat1")   ? "Popust1"
                                : QLatin1String(f) == QLatin1String("Rabat2") ? "Popust2"
                                                                              : "Provizija";
            qZaglavlja->FieldByName(QLatin1String(polje)).SetAsFloat(v);
        }
    });
    ZaglavljaVratiEventHandlere();
    // Shows the address and contact of the customer just chosen, before the order is saved.
    osvjeziOpise();
}

// Collects the order's data, has PravilaRadnogNaloga judge them, and only then completes the row.
// It calls the framework version, so the sales form's own checks before saving do not run.
void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaBeforePost(ado::TDataSet& d) {
    framework::TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    NalogZaProvjeru n;
    n.id = d.FieldByName("ID").AsString();
    // Kind, entity, unit and date together say which series the number belongs to;
    // PrenumerirajNaloge passes the same four.
    n.kljuc = {d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
               d.FieldByName("PoslovnaJedinicaID").AsString(), d.FieldByName("Datum").AsDate()};
    n.broj = d.FieldByName("Broj").AsInteger();
    n.nazivDokumenta = qFilter->FieldByName("Naziv").AsString();
    n.poslovniPartnerID = d.FieldByName("PoslovniPartnerID").AsString();
    n.knjizenjeOd = PeriodOdDatuma;
    n.knjizenjeDo = PeriodDoDatuma;
    const documents::Odbijanje o = PravilaRadnogNaloga(*qZaglavlja->Connection()).ProvjeriSpremanje(n);
    if (o) {
        // The rules name the offending field and this turns it into a control to focus. Anything
        // other than "Broj" or "Datum" leads to the customer, so a rule on a new field needs its
        // own branch here.
        QWidget* fokus = o.polje == QLatin1String("Broj")    ? static_cast<QWidget*>(dbeBroj)
                         : o.polje == QLatin1String("Datum") ? static_cast<QWidget*>(meDatum)
                                                             : static_cast<QWidget*>(lePoslovniPartner);
        odbij(o.poruka, fokus);
    }
    // The name is stored in the order beside the key and read afresh at each save; an order
    // without a customer gets NULL, which removes an old name.
    d.FieldByName("PoslovniPartner")
        .SetValue(n.poslovniPartnerID.isEmpty()
                      ? QVariant()
                      : framework::Skalar(*qZaglavlja->Connection(),
                                          "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :id",
                                          {{"id", n.poslovniPartnerID}}));
    // Only an order with a completion date goes on to its items when first saved.
    NePrelaziNaUnosStavaka = d.FieldByName("Valuta").IsNull();
}

void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaAfterPost(ado::TDataSet& d) {
    // An open order saved with its subject under warranty takes status "G"; the row is read
    // again once the base handling is done.
    const QString status = d.FieldByName("StatusKnjizenja").AsString();
    // The status is worked out from the values as saved, before the base handling can move the
    // data set or change its state.
    const QString novi =
        PravilaRadnogNaloga::StatusNakonSpremanja(status, d.FieldByName("PredmetUGaranciji").AsBoolean());
    // Writes to the table directly and not through the data set, which would start another save
    // from inside this event.
    if (novi != status)
        framework::StatusiKnjizenja(*qZaglavlja->Connection())
            .PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), d.FieldByName("ID").AsString(), novi);
    dokumenti::TfrmFakturiranjeKnjizenje::qZaglavljaAfterPost(d);
    // The row in memory still shows the old status after the direct write. It is read again only
    // in browse state, so an edit begun by the base handling is not disturbed.
    if (novi != status && qZaglavlja->State() == ado::dsBrowse)
        qZaglavlja->RefreshRecord();
    osvjeziOpise();
}

void TfrmServisKnjizenjeRadnihNaloga::qZaglavljaAfterScroll(ado::TDataSet& d) {
    dokumenti::TfrmFakturiranjeKnjizenje::qZaglavljaAfterScroll(d);
    // The label is more than text, since btnKnjiziClick picks its command by it. A closed order
    // offers the invoice; for other statuses the label set by the base stays.
    if (statusNaloga() == QLatin1String("Z"))
        btnKnjizi->setText(QStringLiteral("Račun"));
    osvjeziOpise();
}

void TfrmServisKnjizenjeRadnihNaloga::qStavkeBeforePost(ado::TDataSet& d) {
    // A work-order item is never refused for stock: a new one below zero only warns. Its goods
    // name is kept with it.
    framework::TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    // Done for new and changed items alike, so this column follows the outgoing quantity at each
    // save.
    d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("IzlaznaKolicina").Value());
    const QString roba = d.FieldByName("RobaID").AsString();
    // The stock is looked at for new items of outgoing kinds; an item changed later is saved
    // without a warning.
    if (d.State() == ado::dsInsert && PreracunUkljucen && !roba.isEmpty() &&
        qFilter->FieldByName("Izlazni").AsBoolean()) {
        auto& conn = *qStavke->Connection();
        ado::TADOQuery r;
        r.SetConnection(&conn);
        // One query brings the names for the message, the unit of measure, the service mark and
        // the user's own setting that turns the warning off.
        r.SQL.SetText(QStringLiteral(
            "SELECT g.Naziv, g.Oznaka, g.KataloskaOznaka, ISNULL(g.Usluga, 0) AS Usluga, j.Oznaka AS JM, "
            "(SELECT ISNULL(p.RobnoNeUpozoriNaMinus, 0) FROM Postavke p WHERE p.UserID = :uid LIMIT 1) AS "
            "NeUpozori FROM FakturiranjeRoba g "
            "LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = g.JedinicaMjereID WHERE g.ID = :id"));
        r.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
        r.Parameters.ParamByName("id").SetValue(roba, ado::ftGuid);
        r.Open();
        // A service has no stock to fall short, and a user who switched the warning off is not
        // asked; both skip the stock calculation.
        if (!r.IsEmpty() && r.FieldByName("Usluga").AsInteger() != 1 &&
            r.FieldByName("NeUpozori").AsInteger() != 1) {
            // The stock is taken for the year of the order's date, not the current year. The
            // entity's setting for including the previous year is accepted as "True" or as "1".
            const double stanje = dokumenti::StanjeRobe(
                conn, radnaOrganizacija(), roba, qZaglavlja->FieldByName("Datum").AsDate().year(),
                QStringList{QStringLiteral("True"), QStringLiteral("1")}.contains(
                    dokumentServisi().PodatakRadneOrganizacije(
                        QStringLiteral("RobnoStanjeIZaPrethodnuGodinu"))));
            const QString poruka = PravilaRadnogNaloga::UpozorenjeStanja(
                r.FieldByName("Naziv").AsString(), r.FieldByName("Oznaka").AsString(),
                r.FieldByName("KataloskaOznaka").AsString(), r.FieldByName("JM").AsString(), stanje,
                d.FieldByName("IzlaznaKolicina").AsFloat());
            // An empty text means that there is nothing to warn about. After the box is closed,
            // the save goes on.
            if (!poruka.isEmpty())
                framework::WarningBox(poruka);
        }
    }
    // An item without a goods key keeps the name it has; with a key the name is overwritten from
    // the goods list at each save.
    if (!d.FieldByName("RobaID").IsNull())
        d.FieldByName("RobaNaziv")
            .SetValue(framework::Skalar(*qStavke->Connection(),
                                        "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id",
                                        {{"id", d.FieldByName("RobaID").AsString()}}));
}

// Gives the item calculation the work order's rules in place of the sales ones: the caller gets an
// ObracunStavkeNaloga through the base type and owns it.
std::unique_ptr<dokumenti::ObracunStavke>
TfrmServisKnjizenjeRadnihNaloga::NoviObracun(dokumenti::NacinObracunaStavke nacin,
                                             const dokumenti::VrijednostiStavke& v) const {
    return std::make_unique<ObracunStavkeNaloga>(nacin, v);
}

// --- commands ------------------------------------------------------------------------------

void TfrmServisKnjizenjeRadnihNaloga::btnKnjiziClick() {
    // The button's label decides what a click does. Its wording is also set in
    // qZaglavljaAfterScroll and btnStavkeZakljuciClick, so all these places must change together.
    if (btnKnjizi->text() == QStringLiteral("Račun"))
        mnuGenerirajDokumentProdajeClick();
    if (btnKnjizi->text() == QStringLiteral("Zaključi")) {
        // The completion date decides whether the order can be closed; with no current order an
        // invalid date goes to the check.
        const QDate zavrsetak = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                                    ? qZaglavlja->FieldByName("Valuta").AsDate()
                                    : QDate();
        const QString poruka = PravilaRadnogNaloga::ProvjeriZakljucivanje(zavrsetak);
        if (!poruka.isEmpty()) {
            ShowMessage(poruka);
            return;
        }
        // The status is tested before it is written. After closing, the label changes at once, so
        // the next click makes the invoice.
        if (framework::StatusiKnjizenja::MozeZakljuciti(statusNaloga())) {
            PostaviStatusKnjizenja(QStringLiteral("Z"));
            btnKnjizi->setText(QStringLiteral("Račun"));
        }
    }
}

void TfrmServisKnjizenjeRadnihNaloga::btnStavkeZakljuciClick() {
    // Saves the open item and goes back to the headers first, because closing acts on the header
    // row.
    btnZaglavljaClick();
    // If the headers page was not reached, the order stays open and the user remains with the
    // items.
    if (pcZaglavljaStavke->currentWidget() != tsZaglavlja)
        return;
    mnuZakljuciDokumentClick();
    btnKnjizi->setText(QStringLiteral("Račun"));
}

void TfrmServisKnjizenjeRadnihNaloga::btnZaglavljaClick() {
    // The open item is saved before the headers are read again. If the save is refused with an
    // exception, nothing after it runs and the page does not change.
    if (ado::InEditModes(qStavke->State()))
        qStavke->Post();
    // Changed items can change the order's amounts, so the list is read again; without changes
    // this query is spared.
    if (StavkePromijenjene)
        osvjeziZaglavlja();
    dokumenti::TfrmFakturiranjeKnjizenje::btnZaglavljaClick();
}

// Reads the list again and returns to the same order by its ID, since the position is not kept by
// itself. The data set must be open, because the ID is read before anything is tested.
void TfrmServisKnjizenjeRadnihNaloga::osvjeziZaglavlja() {
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    qZaglavlja->Requery();
    // An order that the new reading no longer contains is simply not found, and another row stays
    // current.
    if (!id.isEmpty())
        qZaglavlja->Locate(QStringLiteral("ID"), id);
}

// Needs an order with an ID and a status that may be changed by hand; otherwise the click does
// nothing and shows no message.
void TfrmServisKnjizenjeRadnihNaloga::mnuPostaviStatusNaUGarancijiClick() {
    if (qZaglavlja->Active() && !qZaglavlja->FieldByName("ID").AsString().isEmpty() &&
        PravilaRadnogNaloga::MozeRucniStatus(statusNaloga()))
        PostaviStatusKnjizenja(QStringLiteral("G"));
}

// The same conditions as for the warranty status, but with "X" for a repair that does not pay off.
void TfrmServisKnjizenjeRadnihNaloga::mnuPostaviStatusNaNeisplativoClick() {
    if (qZaglavlja->Active() && !qZaglavlja->FieldByName("ID").AsString().isEmpty() &&
        PravilaRadnogNaloga::MozeRucniStatus(statusNaloga()))
        PostaviStatusKnjizenja(QStringLiteral("X"));
}

void TfrmServisKnjizenjeRadnihNaloga::mnuGenerirajDokumentProdajeClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    // The check returns a text when a sales document already exists for the order. The text is
    // shown and the status is brought to "F", so no second document is made.
    const QString postojeci = fiskal::ProvjeriGeneriraniDokument(conn, id);
    if (!postojeci.trimmed().isEmpty()) {
        ShowMessage(postojeci.trimmed());
        PostaviStatusKnjizenja(QStringLiteral("F"));
        return;
    }
    const QString zadano = fiskalmodul::DohvatiDokumentZaStatusKupca(conn);
    try {
        const fiskal::OdabirKupca odabir = fiskalmodul::OdaberiStatusKupca(conn, false, zadano, id);
        // An empty kind means that no choice was made, and the command ends without a message.
        if (odabir.vrsta.trimmed().isEmpty())
            return;
        PozoviFakturiranjeGeneriranjeDokumentaProdaje(odabir.gradanin, odabir.vrsta);
    } catch (const framework::EAbort&) {
        // The silent abort has to pass through unchanged; the general handler below would show it
        // to the user as an error.
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("[Način plaćanja] Greška: ") + QString::fromUtf8(e.what()));
    }
}

// Makes the sales document for the current order: it settles the document kind, lets
// PravilaRadnogNaloga create the document, and reports the result. The payment name matters when
// the order's kind names no document of its own.
void TfrmServisKnjizenjeRadnihNaloga::PozoviFakturiranjeGeneriranjeDokumentaProdaje(
    bool, const QString& NacinPlacanja) {
    auto& conn = *qZaglavlja->Connection();
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    // The kind and unit the work order's kind names for its sales documents; else an invoice
    // kind for the payment chosen.
    ZahtjevRacuna z;
    z.nalogID = id;
    // The sales document carries today's date, whatever the date of the work order.
    z.datum = QDate::currentDate();
    z.korisnik = korisnik();
    z.dokumentID = qFilter->FieldByName("GeneriranjeDokumentaProdajeDefDokumentID").AsString();
    z.poslovnaJedinicaID =
        qFilter->FieldByName("GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID").AsString();
    // "Gotovinski račun" takes the first kind by name in the cash class that is not meant for a
    // transaction account. Any other payment takes a kind of class "Računi" that is not an
    // internal work order. There the kind named exactly "Računi" comes first, because true sorts
    // before false in descending order.
    if (z.dokumentID.isEmpty()) {
        const bool gotovinski = NacinPlacanja == QStringLiteral("Gotovinski račun");
        z.dokumentID =
            framework::Skalar(
                conn, gotovinski
                          ? "SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
                            "ON k.ID = d.KlasaID WHERE k.Naziv = 'Gotovinski računi' AND "
                            "ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) = 0 ORDER BY d.Naziv LIMIT 1"
                          : "SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
                            "ON k.ID = d.KlasaID WHERE k.Naziv = 'Računi' AND "
                            "ISNULL(d.InterniRadniNalog, 0) = 0 ORDER BY (d.Naziv = 'Računi') DESC, "
                            "d.Naziv LIMIT 1")
                .toString();
    }
    // Reached when the order's kind names no document and the fallback query finds none either.
    if (z.dokumentID.isEmpty()) {
        ShowMessage(QStringLiteral("Nije definiran dokument prodaje za radni nalog."));
        return;
    }
    const NapravljeniRacun r = PravilaRadnogNaloga(conn).NapraviRacun(z);
    // A refusal ends here without reading the list again.
    if (!r.odbijanje.isEmpty()) {
        ShowMessage(r.odbijanje);
        return;
    }
    // Read again before the messages, so the list behind them already shows the order as the rules
    // left it.
    osvjeziZaglavlja();
    // A document that was already there is reported as such, and the message about a new one is
    // not shown.
    if (!r.postojeci.isEmpty()) {
        ShowMessage(r.postojeci);
        return;
    }
    const QString naziv = framework::Skalar(conn, "SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = :id",
                                            {{"id", z.dokumentID}})
                              .toString();
    // With kind "Računi" and number 25 the text ends in "dokument Računi broj 25."
    ShowMessage(QStringLiteral("Iz radnog naloga napravljen je dokument %1 broj %2.").arg(naziv).arg(r.broj));
}

// Works for outgoing kinds with a current order; in other cases the menu entry and Ctrl+G do
// nothing.
void TfrmServisKnjizenjeRadnihNaloga::mnuGenerirajDokumentZaduzenjaClick() {
    if (!qFilter->Active() || qFilter->IsEmpty() || !qFilter->FieldByName("Izlazni").AsBoolean() ||
        !qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& registar = framework::FormRegistry::instance();
    // The dialog is looked up by name at run time, so this form does not depend on its class; if
    // none is registered, the user gets a message instead.
    if (registar.hasDocumentDialog(QStringLiteral("GeneriranjeDokumentaZaduzenja"))) {
        registar.runDocumentDialog(QStringLiteral("GeneriranjeDokumentaZaduzenja"), *this, 0);
        return;
    }
    ShowMessage(QStringLiteral("Generiranje dokumenta zaduženja još nije ugrađeno u program."));
}

void TfrmServisKnjizenjeRadnihNaloga::mnuKnjiziUFinancijskoClick() {
    // The document class is checked first because it gives a reason to show; an order with an
    // unsuitable status is passed over silently below.
    const QString poruka = PravilaRadnogNaloga::ProvjeriKnjizenje(klasa());
    if (!poruka.isEmpty()) {
        ShowMessage(poruka);
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->FieldByName("ID").AsString().isEmpty() ||
        !PravilaRadnogNaloga::MozeKnjiziti(statusNaloga()))
        return;
    // Posting writes into another module, so the user needs the right to add there and not just
    // the rights of this form.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        Abort();
    auto& knjizenje = funkcije::knjizenjeUFinancijskoUsluge();
    // The posting function is supplied from outside and may be absent, so it is tested before the
    // call and the reason is shown.
    if (!knjizenje.KnjiziIzlazneRacune.isSet()) {
        ShowMessage(RazlogNedostupnostiKnjizenja());
        return;
    }
    // ID and date are read before the posting, since the list is read again afterwards and the ID
    // is needed to find the order.
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    // The same date serves as both ends of the range, which limits the posting to the day of this
    // order. A result below 1 is reported as not posted.
    const int n = knjizenje.KnjiziIzlazneRacune(
        id, qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), true, datum, datum, true);
    ShowMessage(n < 1 ? QStringLiteral("Račun nije proknjižen.") : QStringLiteral("Račun je proknjižen."));
    framework::Guard([&] {
        qZaglavlja->Requery();
        qZaglavlja->Locate(QStringLiteral("ID"), id);
    });
}

// Without a current order the status is empty too, so that case goes to the receipt with an empty
// ID.
void TfrmServisKnjizenjeRadnihNaloga::btnPregledClick() {
    // An order that has a status prints as a work order; an open one as its receipt.
    if (statusNaloga().isEmpty())
        IspisiServisnuPrijemnicu();
    else
        PregledDokumentaClick(true, false);
}

void TfrmServisKnjizenjeRadnihNaloga::IspisiServisnuPrijemnicu() {
    const QString id =
        qZaglavlja->Active() && !qZaglavlja->IsEmpty() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    // The namespace is needed: inside the class the bare name means this method, which hides the
    // free function of the same name.
    servis::IspisiServisnuPrijemnicu(this, *qZaglavlja->Connection(), id);
}

// Shared by the four previews, the Pregled button and Ctrl+R. An empty ID is passed on when there
// is no current order.
void TfrmServisKnjizenjeRadnihNaloga::PregledDokumentaClick(bool cijeneSPDV, bool uValuti) {
    const QString id =
        qZaglavlja->Active() && !qZaglavlja->IsEmpty() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    PregledRadnogNaloga(this, *qZaglavlja->Connection(), id, cijeneSPDV, uValuti);
}

void TfrmServisKnjizenjeRadnihNaloga::PrenumerirajNaloge() {
    // An order still being edited blocks the command, since reading the list again at the end
    // would collide with unsaved changes.
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->State() != ado::dsBrowse)
        return;
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (framework::AskYesNo(QStringLiteral("Želite ponovno generiranje brojeva dokumenata za %1. godinu?")
                                .arg(datum.year())) != QMessageBox::Yes)
        return;
    // The current order supplies the key, so the renumbering concerns its kind, entity and unit
    // and the year named in the question.
    PravilaRadnogNaloga(*qZaglavlja->Connection())
        .Prenumeriraj({qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), datum});
    osvjeziZaglavlja();
}

// Moves the date by the given number of days, where 0 means today whatever was there. From 10 May,
// +1 gives 11 May and -1 gives 9 May; an empty date counts from today, so +1 gives tomorrow.
void TfrmServisKnjizenjeRadnihNaloga::PomakniDatum(const char* polje, int dana) {
    if (!qZaglavlja->Active())
        return;
    // A row being edited or inserted is used as it is, so repeated clicks gather in one edit that
    // the user still has to save.
    if (!ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->Edit();
    ado::TField& f = qZaglavlja->FieldByName(QLatin1String(polje));
    const QDate danas = QDate::currentDate();
    const QDate od = dana == 0 || f.IsNull() ? danas : f.AsDate();
    f.SetAsDateTime(QDateTime(od.addDays(dana), QTime(0, 0)));
}

void TfrmServisKnjizenjeRadnihNaloga::btnNoviPredmetClick() {
    if (!qZaglavlja->Active())
        return;
    TfrmServisPredmetiRadnihNalogaDodaj dijalog(
        this, *qZaglavlja->Connection(), dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
    // A cancelled dialog, or one that returns no key, leaves the order and the lookup untouched.
    if (framework::ShowModal(dijalog) != QDialog::Accepted || dijalog.predmetID.isEmpty())
        return;
    // The lookup is read again before the key is written, so that the new subject is already in
    // its list and can be shown by name.
    if (ado::TDataSet* predmeti = lePredmetRadnogNaloga->LookupDataSet) {
        predmeti->Close();
        predmeti->Open();
    }
    if (!ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->Edit();
    qZaglavlja->FieldByName("PredmetRadnogNalogaID").SetAsString(dijalog.predmetID);
    // The description label is not bound to the field, so it has to be refreshed after the key is
    // set in code.
    osvjeziOpise();
    lePoslovniPartner->setFocus();
}

void TfrmServisKnjizenjeRadnihNaloga::btnOpisiRadnihNalogaUpitnikClick() {
    if (!qZaglavlja->Active())
        return;
    // Read afresh for each click, and without a filter that an earlier search in the dialog may
    // have left on the query.
    qOpisiRadnihNaloga->Close();
    qOpisiRadnihNaloga->Open();
    qOpisiRadnihNaloga->SetFiltered(false);
    framework::LookupModul.clear();
    framework::TfrmLookup dijalog(this);
    dijalog.setWindowTitle(QStringLiteral("Opisi radnih naloga"));
    // The dialog works on this very query, so the row the user picks is simply the query's current
    // row afterwards.
    dijalog.SetLookupDataSet(qOpisiRadnihNaloga);
    // An empty result, for example after a search without matches, has no row to read and is
    // treated like a cancel.
    if (framework::ShowModal(dijalog) != QDialog::Accepted || qOpisiRadnihNaloga->IsEmpty())
        return;
    const QString izbor = qOpisiRadnihNaloga->FieldByName("Opis").AsString();
    if (!ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->Edit();
    ado::TField& opis = qZaglavlja->FieldByName("Opis");
    // The chosen text is added and nothing typed before is lost: "Ne radi" followed by the choice
    // "Zamjena" becomes two lines, while an empty description takes the choice alone.
    opis.SetAsString(opis.AsString().isEmpty() ? izbor : opis.AsString() + QStringLiteral("\r\n") + izbor);
}

void TfrmServisKnjizenjeRadnihNaloga::btnFiltrirajClick() {
    // The dialog gets this form as its owner and narrows the list itself, so its result is not
    // needed here. The filter stays until it is switched off, for instance by the next new order
    // in qZaglavljaBeforeInsert.
    TfrmServisKnjizenjeFiltriraj dijalog(this);
    framework::ShowModal(dijalog);
}

} // namespace sales::servis
