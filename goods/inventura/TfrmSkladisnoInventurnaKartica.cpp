/*
 * Lists the goods lines of stock-taking documents, filtered by unit, date and goods item, and
 * opens the document behind a chosen line. The filter controls feed SqlKartice, which builds the
 * query or returns an empty string while a choice is incomplete; btnPrikaziClick runs it and fills
 * the grid. The chosen goods item is held as the current row of qRoba, which the lookup fields,
 * the stock labels and the query share, so a move in that dataset changes the item. FormShow must
 * run before the lists are used, because it supplies the connection, the units and the opened
 * goods list.
 */
#include "goods/inventura/TfrmSkladisnoInventurnaKartica.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Roba.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/CommonSql.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace goods::inventura {

using reports::DatumSql;
using reports::KljucSql;

// Builds the controls and connects them, but reads no data: qRoba gets its SQL text here and its
// connection in FormShow. An empty modul falls back to "Skladišno poslovanje" in the caption.
TfrmSkladisnoInventurnaKartica::TfrmSkladisnoInventurnaKartica(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmSkladisnoInventurnaKartica"));
    SetCaption((modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul) +
               QStringLiteral(" - Inventurna kartica"));
    auto* glavni = new QVBoxLayout(this);
    auto* gore = new QHBoxLayout;
    auto* pj = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    auto* pl = new QFormLayout(pj);
    rbSvePoslovneJedinice = new QRadioButton(QStringLiteral("&Sve"), pj);
    rbSvePoslovneJedinice->setChecked(true);
    rbJednaPoslovnaJedinica = new QRadioButton(pj);
    lePoslovnaJedinicaNaziv = new QComboBox(pj);
    lePoslovnaJedinicaNaziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNaziv"));
    pl->addRow(rbSvePoslovneJedinice);
    pl->addRow(rbJednaPoslovnaJedinica, lePoslovnaJedinicaNaziv);
    gore->addWidget(pj);
    auto* per = new QGroupBox(QStringLiteral("Period:"), this);
    auto* perl = new QFormLayout(per);
    rbSviDatumi = new QRadioButton(QStringLiteral("&Svi"), per);
    rbPeriod = new QRadioButton(QStringLiteral("&Na datum:"), per);
    // The starting filter is all units, all goods and one date, which FormShow sets to today.
    rbPeriod->setChecked(true);
    meNaDatum = new framework::TKWDateEdit(per);
    meNaDatum->setObjectName(QStringLiteral("meNaDatum"));
    perl->addRow(rbSviDatumi);
    perl->addRow(rbPeriod, meNaDatum);
    gore->addWidget(per);
    auto* ro = new QGroupBox(QStringLiteral("Roba:"), this);
    auto* rol = new QHBoxLayout(ro);
    auto* izbor = new QVBoxLayout;
    rbRobaSva = new QRadioButton(QStringLiteral("&Sva"), ro);
    rbRobaSva->setChecked(true);
    rbRobaJedna = new QRadioButton(ro);
    izbor->addWidget(rbRobaSva);
    izbor->addWidget(rbRobaJedna);
    izbor->addStretch();
    rol->addLayout(izbor);
    auto* pnlRoba = new QWidget(ro);
    pnlRoba->setObjectName(QStringLiteral("pnlRoba"));
    auto* poljaL = new QFormLayout(pnlRoba);
    poljaL->setContentsMargins(0, 0, 0, 0);
    qRoba = std::make_unique<ado::TADOQuery>(this, QStringLiteral("qRoba"));
    qRoba->SQL.SetText(SqlRobe());
    // The goods fields look items up in qRoba, so the query object has to exist before they are
    // made.
    poljaRobe = DodajPoljaRobe(pnlRoba, poljaL, qRoba.get(), nullptr);
    lbRoba = new QPushButton(QStringLiteral("..."), pnlRoba);
    lbRoba->setObjectName(QStringLiteral("lbRoba"));
    lbRoba->setAutoDefault(false);
    lbRoba->setFixedWidth(28);
    // "..." beside the name.
    QFormLayout::TakeRowResult naziv = poljaL->takeRow(poljaRobe.naziv());
    auto* natpisNaziva = qobject_cast<QLabel*>(naziv.labelItem ? naziv.labelItem->widget() : nullptr);
    // takeRow hands the two layout items to the caller, which must delete them. The label and the
    // field widget themselves survive and go back into the form in the new row.
    delete naziv.labelItem;
    delete naziv.fieldItem;
    auto* nazivRed = new QHBoxLayout;
    nazivRed->addWidget(poljaRobe.naziv());
    nazivRed->addWidget(lbRoba);
    // Index 4 is counted after the name row was taken out, so a change in the order of the goods
    // fields has to be matched here.
    poljaL->insertRow(4, natpisNaziva, nazivRed);
    // The new row's field is a layout, for which QFormLayout sets no buddy, so the label's
    // shortcut is tied to the name field by hand.
    if (natpisNaziva)
        natpisNaziva->setBuddy(poljaRobe.naziv());
    rol->addWidget(pnlRoba, 1);
    auto* desno = new QVBoxLayout;
    imgRobaSlika = SlikaRobe(ro);
    desno->addWidget(imgRobaSlika);
    Button2 = new QPushButton(QStringLiteral("Pregled stanja"), ro);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    desno->addWidget(Button2);
    lblPoslovnaJedinica = new QLabel(ro);
    lblPoslovnaJedinica->setObjectName(QStringLiteral("lblPoslovnaJedinica"));
    lblVeleprodaja = new QLabel(ro);
    lblVeleprodaja->setObjectName(QStringLiteral("lblVeleprodaja"));
    lblStanje = new QLabel(ro);
    lblStanje->setObjectName(QStringLiteral("lblStanje"));
    for (QLabel* l : {lblPoslovnaJedinica, lblVeleprodaja, lblStanje})
        desno->addWidget(l);
    desno->addStretch();
    rol->addLayout(desno);
    gore->addWidget(ro, 1);
    glavni->addLayout(gore);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    glavni->addWidget(btnPrikazi, 0, Qt::AlignRight);
    // The eleven columns have the same order as the value list in btnPrikaziClick, and the right
    // alignment there starts at column 4, "Količina". A column added or moved here must be changed
    // there too.
    grdMain = new QTableWidget(0, 11, this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setHorizontalHeaderLabels(
        {QStringLiteral("Poslovna jedinica"), QStringLiteral("Datum"), QStringLiteral("Broj"),
         QStringLiteral("Roba"), QStringLiteral("Količina"), QStringLiteral("Nabavna cijena"),
         QStringLiteral("Nabavni iznos"), QStringLiteral("Prodajna cijena bez PDV-a"),
         QStringLiteral("Prodajni iznos bez PDV-a"), QStringLiteral("Prodajna cijena s PDV-om"),
         QStringLiteral("Prodajni iznos s PDV-om")});
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    glavni->addWidget(grdMain, 1);
    auto* dolje = new QHBoxLayout;
    dolje->addWidget(new QLabel(QStringLiteral("Ctrl + Klik"), this));
    dolje->addWidget(new QLabel(QStringLiteral("- označuje / odoznačuje"), this));
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), this);
    btnSelecAll->setObjectName(QStringLiteral("btnSelecAll"));
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), this);
    btnUnselectAll->setObjectName(QStringLiteral("btnUnselectAll"));
    for (QPushButton* b : {btnSelecAll, btnUnselectAll}) {
        b->setAutoDefault(false);
        dolje->addWidget(b);
    }
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    btnOtvoriDokument->setObjectName(QStringLiteral("btnOtvoriDokument"));
    // Enter opens the current row's document.
    btnOtvoriDokument->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    // Auto-default is off on the other buttons too, so that focus on one of them does not take the
    // default role, and Enter with it, from btnOtvoriDokument.
    for (QPushButton* b : {btnPrikazi, btnZatvori})
        b->setAutoDefault(false);
    dolje->addStretch();
    dolje->addWidget(btnOtvoriDokument);
    dolje->addWidget(btnZatvori);
    glavni->addLayout(dolje);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // The radio buttons are connected by clicked, which setChecked does not emit. Code that checks
    // a button therefore does not run its click method, which could empty the fields or move the
    // focus.
    framework::On(rbSvePoslovneJedinice, &QRadioButton::clicked, this,
                  [this] { rbSvePoslovneJediniceClick(); });
    framework::On(rbRobaSva, &QRadioButton::clicked, this, [this] { rbRobaSvaClick(); });
    framework::On(rbRobaJedna, &QRadioButton::clicked, this, [this] { rbRobaJednaClick(); });
    framework::On(rbJednaPoslovnaJedinica, &QRadioButton::clicked, this,
                  [this] { rbJednaPoslovnaJedinicaClick(); });
    for (framework::TKWLookupEdit* e : poljaRobe.polja) {
        connect(e, &framework::TKWLookupEdit::keyUp, this, [this, e](int key, Qt::KeyboardModifiers) {
            // A key that edits the text changes the item, and so does F8, whose list has closed by
            // now; Tab and the other keys that only move leave the chosen item as it is.
            const bool mijenja = key == Qt::Key_Backspace || key == Qt::Key_Delete ||
                                 (key >= Qt::Key_Space && key < Qt::Key_Escape) ||
                                 (key == Qt::Key_F8 && !e->text().isEmpty());
            if (mijenja)
                framework::Guard([this, e] { PoljeRobePromijenjeno(e); });
        });
        // The list's arrow: the item chosen there (the list has closed by now).
        connect(e->GumbPopisa(), &QAction::triggered, this, [this, e] {
            // A list closed with the field still empty chose nothing, so the present state is left
            // alone.
            if (!e->text().isEmpty())
                framework::Guard([this, e] { PoljeRobePromijenjeno(e); });
        });
        e->installEventFilter(this);
    }
    // Opens the same list as the name field's own arrow. The trigger also reaches the handler
    // connected above, so a choice made here goes through PoljeRobePromijenjeno like any other.
    framework::On(lbRoba, &QPushButton::clicked, this, [this] {
        poljaRobe.naziv()->setFocus();
        poljaRobe.naziv()->GumbPopisa()->trigger();
    });
    // The stock overview needs a chosen item and does nothing without one. Its year is that of the
    // filter date, or the current year when all dates are chosen or the date is empty.
    framework::On(Button2, &QPushButton::clicked, this, [this] {
        const QString roba = odabranaRoba();
        if (!roba.isEmpty())
            PrikaziPregledStanja(
                veza(), framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")), roba,
                rbPeriod->isChecked() && meNaDatum->Date().toDate().isValid()
                    ? meNaDatum->Date().toDate().year()
                    : QDate::currentDate().year());
    });
    framework::On(btnSelecAll, &QPushButton::clicked, this, [this] { OznaciSve(true); });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { OznaciSve(false); });
    framework::On(lePoslovnaJedinicaNaziv, &QComboBox::currentIndexChanged, this, [this] {
        // Index 0 is the blank entry and -1 means no entry; both stand for no unit, and the date
        // goes back to today.
        if (lePoslovnaJedinicaNaziv->currentIndex() <= 0) {
            meNaDatum->SetDate(Ponoc(QDate::currentDate()));
            return;
        }
        rbJednaPoslovnaJedinica->setChecked(true);
        // Proposes the date of the unit's latest stock-taking. With stock-takings on 31.12.2022
        // and 31.12.2023 the date becomes 31.12.2023, so "&Prikaži" finds lines at once.
        const QVariant v = framework::Skalar(
            veza(),
            QStringLiteral(
                "SELECT max(z.Datum) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID WHERE d.Naziv = 'Inventura' AND z.PoslovnaJedinicaID = :pj"),
            {{"pj", Kljuc(lePoslovnaJedinicaNaziv->currentData().toString())}});
        // max over no rows gives NULL, so a unit without a stock-taking empties the date. While
        // "&Na datum:" is checked, btnPrikaziClick then stops and puts the focus in the date
        // field.
        meNaDatum->SetDate(v.isNull() ? QVariant() : QVariant(Ponoc(v.toDateTime().date())));
        // Has to come after the new date is set, because the stock is read for the year of that
        // date.
        OsvjeziStanje();
    });
}

// Defined where TADOQuery is a complete type, which deleting the query held by qRoba requires.
TfrmSkladisnoInventurnaKartica::~TfrmSkladisnoInventurnaKartica() = default;

// Returns the filter to all units and refreshes the labels, which then show the total stock
// without a unit's figure.
void TfrmSkladisnoInventurnaKartica::rbSvePoslovneJediniceClick() {
    // The unit emptied without its change rule: the date stays as it is.
    const bool b = lePoslovnaJedinicaNaziv->blockSignals(true);
    lePoslovnaJedinicaNaziv->setCurrentIndex(0);
    lePoslovnaJedinicaNaziv->blockSignals(b);
    OsvjeziStanje();
}

// Only moves the focus to the list. Until a unit is picked there, SqlKartice returns an empty
// string and "&Prikaži" leaves the grid as it is.
void TfrmSkladisnoInventurnaKartica::rbJednaPoslovnaJedinicaClick() {
    lePoslovnaJedinicaNaziv->setFocus();
}

// The fields must be emptied as well as the radio button checked, because odabranaRoba looks at
// the name field and not at the radio buttons.
void TfrmSkladisnoInventurnaKartica::rbRobaSvaClick() {
    poljaRobe.Isprazni();
    imgRobaSlika->clear();
    OsvjeziStanje();
}

void TfrmSkladisnoInventurnaKartica::rbRobaJednaClick() {
    poljaRobe.polja[0]->setFocus();
}

// Gives the ID from qRoba's current row, or an empty string when there is no item. An open dataset
// always stands on some row, so the name field's text is what tells a chosen item from a row that
// merely happens to be current.
QString TfrmSkladisnoInventurnaKartica::odabranaRoba() const {
    if (poljaRobe.naziv()->text().isEmpty() || !qRoba->Active() || qRoba->IsEmpty())
        return {};
    return qRoba->FieldByName("ID").AsString();
}

// Brings the whole goods choice in line with the one field that changed: the dataset row, the
// radio button, the other fields, the picture and the stock labels.
void TfrmSkladisnoInventurnaKartica::PoljeRobePromijenjeno(framework::TKWLookupEdit* polje) {
    if (polje->text().isEmpty()) {
        // The field emptied: no item, the fields and the picture are emptied.
        poljaRobe.Isprazni();
        imgRobaSlika->clear();
        // The one-item radio button is not touched here. If it was checked it stays so, and
        // SqlKartice then gives no query until another item is chosen.
        OsvjeziStanje();
        return;
    }
    // The field's row of the goods list (a list left by cancelling may stand elsewhere): the
    // one-item choice, the other fields follow.
    if (polje->LookupDataSet->FieldByName(polje->LookupResultField).AsString() != polje->text())
        polje->LookupDataSet->Locate(polje->LookupResultField, polje->text(),
                                     ado::loCaseInsensitive | ado::loPartialKey);
    // Checked before OsvjeziStanje runs, since that method ignores the item unless the one-item
    // choice is on.
    rbRobaJedna->setChecked(true);
    poljaRobe.Popuni(polje);
    funkcije::UcitajSlikuRobe(qRoba->FieldByName("Slika").AsString(), this);
    OsvjeziStanje();
}

// Works out the unit and stock labels again from the present filter. It keeps no state of its own,
// so whatever changes the unit, the date or the item in code has to call it afterwards.
void TfrmSkladisnoInventurnaKartica::OsvjeziStanje() {
    const QString roba = rbRobaJedna->isChecked() ? odabranaRoba() : QString();
    const QString pj = lePoslovnaJedinicaNaziv->currentIndex() > 0
                           ? lePoslovnaJedinicaNaziv->currentData().toString()
                           : QString();
    lblPoslovnaJedinica->setText(pj.isEmpty() ? QString() : lePoslovnaJedinicaNaziv->currentText());
    // Without an item there is no stock to show; returning here also avoids a needless database
    // read.
    if (roba.isEmpty()) {
        lblVeleprodaja->clear();
        lblStanje->clear();
        return;
    }
    // Stock is read by year: the date 31.12.2023 gives 2023, while "Svi" or an empty date gives
    // the current year.
    const int godina = rbPeriod->isChecked() && meNaDatum->Date().toDate().isValid()
                           ? meNaDatum->Date().toDate().year()
                           : QDate::currentDate().year();
    const StanjeRobe st =
        DohvatiStanjeRobe(veza(), framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
                          pj, roba, godina);
    // The first figure belongs to one unit and stays blank when none is chosen. The total below it
    // is shown in both cases.
    lblVeleprodaja->setText(pj.isEmpty() ? QString() : shell::FormatirajIznos(st.veleprodaja, 4));
    lblStanje->setText(QStringLiteral("Stanje ukupno: ") + shell::FormatirajIznos(st.stanje, 4));
}

// Selects or clears all rows while keeping the current row, which btnOtvoriDokumentClick uses
// instead of the selection.
void TfrmSkladisnoInventurnaKartica::OznaciSve(bool oznaci) {
    if (grdMain->rowCount() == 0)
        return;
    const int red = grdMain->currentRow();
    if (oznaci)
        grdMain->selectAll();
    else
        grdMain->clearSelection();
    // NoUpdate moves the current cell without touching the selection just made. A current column
    // of -1 becomes 0, because a valid cell is needed.
    if (red >= 0)
        grdMain->setCurrentCell(red, grdMain->currentColumn() < 0 ? 0 : grdMain->currentColumn(),
                                QItemSelectionModel::NoUpdate);
}

// Shift+Tab arrives with a different focus reason and an empty field fails the text test, so in
// both cases the normal tab order applies.
bool TfrmSkladisnoInventurnaKartica::eventFilter(QObject* o, QEvent* e) {
    // Leaving a filled goods field forward by Tab goes on to "&Prikaži".
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason)
        for (framework::TKWLookupEdit* p : poljaRobe.polja)
            if (o == p && !p->text().isEmpty()) {
                // The focus change is still under way during FocusOut, so the move is put off
                // until control returns to the event loop; done at once, it would be overridden by
                // Tab's own target. With btnPrikazi as context, the call is dropped if the button
                // is destroyed first.
                QTimer::singleShot(0, btnPrikazi, [this] { btnPrikazi->setFocus(Qt::TabFocusReason); });
                break;
            }
    return TfrmInheritForm::eventFilter(o, e);
}

// Escape runs the query here and does not reach the inherited handling. Setting key to 0 tells the
// caller that the key is used up.
void TfrmSkladisnoInventurnaKartica::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Escape) {
        btnPrikaziClick();
        key = 0;
        return;
    }
    TfrmInheritForm::FormKeyDown(key, shift);
}

// The main connection must be set in the shell hooks before this form is shown, since the pointer
// is dereferenced unchecked.
ado::TADOConnection& TfrmSkladisnoInventurnaKartica::veza() const {
    return *framework::shellHooks().connMain;
}

// Loads what the constructor left out, anew at each call: today's date, the list of units and the
// goods list.
void TfrmSkladisnoInventurnaKartica::FormShow() {
    TfrmInheritForm::FormShow();
    meNaDatum->SetDate(Ponoc(QDate::currentDate()));
    const auto napuni = [this](QComboBox* c, const QString& sql) {
        // Adding the first entry to an empty list moves its index from -1 to 0, which would run
        // the unit's change rule in the middle of filling. The earlier blocking state is put back
        // afterwards.
        const bool b = c->blockSignals(true);
        c->clear();
        // The blank entry has to stay first, because the rest of the form reads an index of 0 or
        // less as no unit.
        c->addItem(QString());
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            c->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
        c->blockSignals(b);
    };
    napuni(lePoslovnaJedinicaNaziv,
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv"));
    // The connection is set before opening, and closing first makes a repeated call read the goods
    // again. Until this has run, odabranaRoba finds the query inactive and returns an empty
    // string.
    qRoba->SetConnection(&veza());
    qRoba->Close();
    qRoba->Open();
}

// Builds the query with one result row for each stock-taking line. An empty string means that one
// unit or one item was asked for but not chosen, and the caller must not run it.
QString TfrmSkladisnoInventurnaKartica::SqlKartice() const {
    if (rbJednaPoslovnaJedinica->isChecked() && lePoslovnaJedinicaNaziv->currentIndex() <= 0)
        return {};
    if (rbRobaJedna->isChecked() && odabranaRoba().isEmpty())
        return {};
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
        "SELECT s.ID, z.ID AS ZaglavljeID, z.DokumentFakturiranjaID, d.Naziv AS Dokument, j.Naziv AS "
        "PoslovnaJedinica, "
        "z.Datum, z.Broj, s.RobaID, s.RobaNaziv, r.Naziv AS Roba, s.UlaznaKolicina, s.UlaznaNabavnaCijena, "
        "s.UlaznaNabavnaCijenaIznos, s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, "
        "s.ProdajnaCijenaSPDVom, "
        "s.ProdajniIznosSPDVom");
    // These are inner joins, so a document without lines gives no row, nor does a line whose goods
    // item is not in FakturiranjeRoba.
    s << QStringLiteral(
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjePoslovneJedinice j ON j.ID = z.PoslovnaJedinicaID JOIN FakturiranjeStavke s ON "
        "s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON r.ID = s.RobaID");
    // A stock-taking is recognised by the document type's name, so the text must match the name
    // stored in the database.
    s << QStringLiteral("WHERE d.Naziv = 'Inventura' AND z.RadnaOrganizacijaID = ") +
             KljucSql(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
    if (rbJednaPoslovnaJedinica->isChecked())
        s << QStringLiteral("AND z.PoslovnaJedinicaID = ") +
                 KljucSql(lePoslovnaJedinicaNaziv->currentData().toString());
    if (rbRobaJedna->isChecked())
        s << QStringLiteral("AND s.RobaID = ") + KljucSql(odabranaRoba());
    if (rbPeriod->isChecked()) {
        const QDate d = meNaDatum->Date().toDate();
        // The half-open range takes in the whole day whatever time is stored: for 31.12.2023 it
        // runs from that midnight up to, but not including, 1.1.2024. The date must be valid,
        // which btnPrikaziClick checks before calling.
        s << QStringLiteral("AND z.Datum >= ") + DatumSql(d) + QStringLiteral(" AND z.Datum < ") +
                 DatumSql(d.addDays(1));
    }
    // The date comes before the document number and the unit is not a sort key, so with all units
    // shown their documents can alternate.
    s << QStringLiteral("ORDER BY d.Naziv, z.Datum, z.Broj, s.RedniBroj");
    return s.tekst();
}

// Returns true when the query ran, even if it found no lines. On false the grid still holds its
// earlier rows, because it is resized only after the query has opened.
bool TfrmSkladisnoInventurnaKartica::btnPrikaziClick() {
    if (rbPeriod->isChecked() && !meNaDatum->Date().toDate().isValid()) {
        meNaDatum->setFocus();
        return false;
    }
    const QString sql = SqlKartice();
    if (sql.isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(sql);
    try {
        q.Open();
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Neuspio dohvat podataka u qMain.\r\n\r\n") +
                            QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + sql);
        return false;
    }
    // The rows must exist before setItem is called, and a smaller count also removes what is left
    // of a longer earlier result.
    grdMain->setRowCount(q.RecordCount());
    int red = 0;
    for (q.First(); !q.Eof(); q.Next(), ++red) {
        // The goods name is the one stored on the line (RobaNaziv), not the present name from the
        // goods table, which the query returns as Roba.
        const QStringList v{q.FieldByName("PoslovnaJedinica").AsString(),
                            reports::DatumTekst(q.FieldByName("Datum").AsDateTime().date()),
                            q.FieldByName("Broj").AsString(),
                            q.FieldByName("RobaNaziv").AsString(),
                            reports::Iznos(q.FieldByName("UlaznaKolicina").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("UlaznaNabavnaCijena").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("UlaznaNabavnaCijenaIznos").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("ProdajnaCijenaBezPDVa").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("ProdajniIznosBezPDVa").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("ProdajnaCijenaSPDVom").AsCurrency(), 4),
                            reports::Iznos(q.FieldByName("ProdajniIznosSPDVom").AsCurrency(), 4)};
        for (int c = 0; c < v.size(); ++c) {
            auto* i = new QTableWidgetItem(v[c]);
            // Column 0 also carries the document's ID out of sight; btnOtvoriDokumentClick reads
            // it from there, so it must stay on this column.
            if (c == 0)
                i->setData(Qt::UserRole, q.FieldByName("ZaglavljeID").AsString());
            if (c >= 4)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that stood in the cell
            // before.
            grdMain->setItem(red, c, i);
        }
    }
    return true;
}

// Shows the current row's document in the stock-taking entry form and returns false when there is
// no current row or no form could be made.
bool TfrmSkladisnoInventurnaKartica::btnOtvoriDokumentClick() {
    const int red = grdMain->currentRow();
    if (red < 0 || !grdMain->item(red, 0))
        return false;
    const QString zaglavlje = grdMain->item(red, 0)->data(Qt::UserRole).toString();
    bool nadjena = false;
    // Entry forms that are already open are reused; a new one is made only when this search finds
    // none.
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it)
        if (auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(*it)) {
            f->raise();
            f->activateWindow();
            f->PrikaziDokument(zaglavlje);
            nadjena = true;
        }
    if (nadjena)
        return true;
    framework::FormArgs a;
    a.Modul = QStringLiteral("Skladišno poslovanje");
    // The registry creates the form by its class name. The cast gives null if nothing was created
    // or the form is of another type, and the method then ends without opening anything.
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(framework::FormRegistry::instance().create(
        QStringLiteral("TfrmSkladisnoUnosInventurnogStanja"), nullptr, a));
    if (!f)
        return false;
    // The new form is opened first and then given the document, so PrikaziDokument works on an
    // open form here just as it does for a reused one.
    framework::izvjestaj::reportEnvironment().openMdiForm(f);
    f->PrikaziDokument(zaglavlje);
    return true;
}

} // namespace goods::inventura
