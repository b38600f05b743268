/*
 * Lets the user type counted quantities into an existing stock-taking document and see surplus and
 * shortage against the book stock at once. btnPrikaziClick finds the document by unit, kind and
 * day and keeps its ID in ZaglavljeID, on which the line list, the classifier lists and the search
 * depend. An edited quantity cell goes through UnesiKolicinu to the database, after which the row
 * is read back and redrawn. The flag punjenje_ separates the form's own writes to the grid from
 * the user's edits. The search and the goods list both end in naPrvuStavku, which moves to the
 * line to be counted.
 */
#include "goods/inventura/TfrmNabavaInteraktivniUnosInventurnogStanja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/PretragaRobe.h"
#include "goods/alati/OsnovaAlata.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/StavkeInventure.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatFloat.h"
#include "reports/UpitIzvjestaja.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace goods::inventura {

namespace {

// Zero gives an empty cell. This matters for amounts: a surplus of 3 at a price of 0 shows the 3
// but no amount.
QString prazno(const rtl::Currency& x) {
    return x == rtl::Currency() ? QString() : reports::Iznos(x, 4);
}

// Fills a list from a query that must return ID and Naziv. The empty entry put in first makes
// index 0 mean "nothing chosen", which is why the form tests for an index above 0. Refilling drops
// the earlier selection.
void napuni(QComboBox* c, ado::TADOConnection& conn, const QString& sql, const QString& ro) {
    c->clear();
    c->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // The parameter is bound only if the statement has it; the query for the document kinds has
    // none.
    if (sql.contains(QLatin1String(":ro")))
        q.Parameters.ParamByName("ro").SetValue(Kljuc(ro), ado::ftGuid);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
}

} // namespace

// Builds the controls and connects them; no data is read here, as the lists are filled in
// FormShow.
TfrmNabavaInteraktivniUnosInventurnogStanja::TfrmNabavaInteraktivniUnosInventurnogStanja(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNabavaInteraktivniUnosInventurnogStanja"));
    SetCaption(QStringLiteral("Nabava - Interaktivni unos inventurnog stanja"));
    auto* glavni = new QVBoxLayout(this);
    auto* gore = new QHBoxLayout;
    auto* g = new QGroupBox(QStringLiteral("Inventurni dokument: "), this);
    auto* f = new QFormLayout(g);
    lePoslovnaJedinica = new QComboBox(g);
    lePoslovnaJedinica->setObjectName(QStringLiteral("lePoslovnaJedinica"));
    leDokument = new QComboBox(g);
    leDokument->setObjectName(QStringLiteral("leDokument"));
    dtpDatum = new framework::TKWDateEdit(g);
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dbeBroj = new QLabel(g);
    dbeBroj->setObjectName(QStringLiteral("dbeBroj"));
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), g);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    f->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    f->addRow(QStringLiteral("Dokument:"), leDokument);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Broj:"), dbeBroj);
    f->addRow(btnPrikazi);
    gore->addWidget(g);
    auto* t = new QGroupBox(QStringLiteral("Izaberi artikal: "), this);
    auto* tf = new QHBoxLayout(t);
    // Alt+R goes to the search field; a click on the caption explains the search.
    labRobaUsluga = new QLabel(QStringLiteral("&Roba/usluga:"), t);
    labRobaUsluga->setObjectName(QStringLiteral("labRobaUsluga"));
    // A QLabel has no signal for a plain click, so the click is caught in eventFilter.
    labRobaUsluga->installEventFilter(this);
    edtRoba = new QLineEdit(t);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    labRobaUsluga->setBuddy(edtRoba);
    btnRobaTrazi = new QPushButton(QStringLiteral("..."), t);
    btnRobaTrazi->setObjectName(QStringLiteral("btnRobaTrazi"));
    btnTrazi = new QPushButton(QStringLiteral("&Traži"), t);
    btnTrazi->setObjectName(QStringLiteral("btnTrazi"));
    tf->addWidget(labRobaUsluga);
    tf->addWidget(edtRoba);
    tf->addWidget(btnRobaTrazi);
    tf->addWidget(btnTrazi);
    gore->addWidget(t, 1);
    auto* k = new QGroupBox(QStringLiteral("Uvjet klasifikatora: "), this);
    auto* kf = new QFormLayout(k);
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), k);
    rbSviKlasifikatori->setObjectName(QStringLiteral("rbSviKlasifikatori"));
    rbSviKlasifikatori->setChecked(true);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od - do:"), k);
    rbOdDoKlasifikatora->setObjectName(QStringLiteral("rbOdDoKlasifikatora"));
    leOdKlasifikatora = new QComboBox(k);
    leOdKlasifikatora->setObjectName(QStringLiteral("leOdKlasifikatora"));
    leDoKlasifikatora = new QComboBox(k);
    leDoKlasifikatora->setObjectName(QStringLiteral("leDoKlasifikatora"));
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), k);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    kf->addRow(rbSviKlasifikatori, rbOdDoKlasifikatora);
    kf->addRow(QStringLiteral("Od:"), leOdKlasifikatora);
    kf->addRow(QStringLiteral("Do:"), leDoKlasifikatora);
    kf->addRow(btnFiltriraj);
    gore->addWidget(k);
    glavni->addLayout(gore);
    // The twelve headings, the column names used as indexes (Rbr, Naziv, Cijena, Kolicina) and the
    // list v in popuniRed must keep the same order.
    grdStavke = new QTableWidget(0, 12, this);
    grdStavke->setObjectName(QStringLiteral("grdStavke"));
    grdStavke->setHorizontalHeaderLabels(
        {QStringLiteral("Rbr."), QStringLiteral("Naziv"), QStringLiteral("Oznaka"), QStringLiteral("Bar kod"),
         QStringLiteral("Mjera"), QStringLiteral("Cijena"), QStringLiteral("Stanje"),
         QStringLiteral("Količina"), QStringLiteral("Višak"), QStringLiteral("Dugovni"),
         QStringLiteral("Manjak"), QStringLiteral("Potražni")});
    grdStavke->setColumnWidth(Naziv, 220);
    glavni->addWidget(grdStavke, 1);
    auto* dolje = new QHBoxLayout;
    cbEnterZaNoviRed = new QCheckBox(QStringLiteral("Enter nakon unosa = novi red"), this);
    cbEnterZaNoviRed->setObjectName(QStringLiteral("cbEnterZaNoviRed"));
    cbEnterZaNoviRed->setChecked(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dolje->addWidget(cbEnterZaNoviRed);
    dolje->addStretch();
    dolje->addWidget(btnZatvori);
    glavni->addLayout(dolje);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnTrazi, &QPushButton::clicked, this, [this] { edtRoba->clear(); });
    framework::On(btnRobaTrazi, &QPushButton::clicked, this, [this] { btnRobaTraziClick(); });
    // The text is taken and the field emptied before the search, because Trazi may open a message
    // or a list and wait there; the field is then ready for the next entry.
    framework::On(edtRoba, &QLineEdit::returnPressed, this, [this] {
        const QString tekst = edtRoba->text();
        edtRoba->clear();
        Trazi(tekst);
    });
    // A change of unit only proposes a new date. The lines on the screen stay those of the
    // document in ZaglavljeID until btnPrikaziClick runs.
    framework::On(lePoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] { InicirajDatum(); });
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    framework::On(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] { ponistiFilter(); });
    // Choosing a start sets the end to the same entry, so a single classifier needs one choice.
    // The same index means the same code because both lists are filled by the same query. The test
    // for an index above 0 ignores the signals sent while ucitajStavke empties and refills the
    // list.
    framework::On(leOdKlasifikatora, &QComboBox::currentIndexChanged, this, [this] {
        if (leOdKlasifikatora->currentIndex() > 0) {
            leDoKlasifikatora->setCurrentIndex(leOdKlasifikatora->currentIndex());
            rbOdDoKlasifikatora->setChecked(true);
        }
    });
    grdStavke->installEventFilter(this);
    // itemChanged is sent for changes made by code as well as by the user. Without the test of
    // punjenje_, filling the grid would save each quantity back as if it had been typed.
    connect(grdStavke, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!punjenje_ && i->column() == Kolicina)
            framework::Guard([&] { UnesiKolicinu(i->row(), i->text()); });
    });
}

// The form's queries run over the shell's main connection. The pointer is followed without a test,
// so it must be set before the form is shown.
ado::TADOConnection& TfrmNabavaInteraktivniUnosInventurnogStanja::veza() const {
    return *framework::shellHooks().connMain;
}

// Fills the lists, selects the default unit, proposes the date and, if both a unit and a kind are
// selected, opens the document at once. The date needs both selections, so it comes after them.
void TfrmNabavaInteraktivniUnosInventurnogStanja::FormShow() {
    TfrmInheritForm::FormShow();
    alati::NapredakAlata napredak(QStringLiteral("Nabava - Unos inventurnog stanja"),
                                  QStringLiteral("Dohvat podataka u tijeku..."));
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // With signals on, filling the list and selecting the default unit would each run
    // InicirajDatum, the first time before the document kinds are loaded. It is called once below
    // instead.
    const bool b = lePoslovnaJedinica->blockSignals(true);
    napuni(lePoslovnaJedinica, veza(),
           QStringLiteral(
               "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro ORDER BY "
               "Naziv"),
           ro);
    napuni(leDokument, veza(),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Naziv = 'Inventura'"), ro);
    if (leDokument->count() > 1)
        leDokument->setCurrentIndex(1);
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(ro)}});
    // IDs are compared as QUuid, so a difference in letter case or braces does not matter. A
    // missing default ends the loop before its first step.
    for (int i = 1; i < lePoslovnaJedinica->count() && !pj.isNull(); ++i)
        if (QUuid(lePoslovnaJedinica->itemData(i).toString()) == QUuid(pj.toString()))
            lePoslovnaJedinica->setCurrentIndex(i);
    // Puts back the state found before rather than simply unblocking.
    lePoslovnaJedinica->blockSignals(b);
    InicirajDatum();
    if (lePoslovnaJedinica->currentIndex() > 0 && leDokument->currentIndex() > 0)
        btnPrikaziClick();
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Unos inventurnog stanja"),
                              QStringLiteral("Pristup"), QString());
}

// Proposes the date of the latest document of the selected unit and kind. If either is not
// selected, or max finds no document and gives NULL, the date is today.
void TfrmNabavaInteraktivniUnosInventurnogStanja::InicirajDatum() {
    QDate dan = QDate::currentDate();
    if (lePoslovnaJedinica->currentIndex() > 0 && leDokument->currentIndex() > 0) {
        const QVariant v = framework::Skalar(
            veza(),
            QStringLiteral("SELECT max(Datum) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj AND "
                           "DokumentFakturiranjaID = :dok"),
            {{"pj", Kljuc(lePoslovnaJedinica->currentData().toString())},
             {"dok", Kljuc(leDokument->currentData().toString())}});
        if (!v.isNull())
            dan = v.toDateTime().date();
    }
    dtpDatum->SetDate(Ponoc(dan));
}

// Opens the document for the selected unit, kind and day. True means that a document was found and
// its lines loaded; its grid may still be empty.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::btnPrikaziClick() {
    if (leDokument->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Morate izabrati dokument."));
        return false;
    }
    if (lePoslovnaJedinica->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Morate izabrati poslovnu jedinicu."));
        return false;
    }
    const QDate dan = dtpDatum->Date().toDate();
    if (!dan.isValid()) {
        framework::WarningBox(QStringLiteral("Morate upisati datum."));
        return false;
    }
    ado::TADOQuery q;
    q.SetConnection(&veza());
    // The day is a half-open range, so documents whose Datum carries a time are found too. For 31
    // December 2023 it runs from that midnight up to, but not including, midnight of 1 January
    // 2024.
    q.SQL.SetText(QStringLiteral(
        "SELECT ID, Broj FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj AND "
        "DokumentFakturiranjaID = :dok AND Datum >= :dan AND Datum < :sljedeci ORDER BY Broj"));
    q.Parameters.ParamByName("pj").SetValue(Kljuc(lePoslovnaJedinica->currentData().toString()), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(Kljuc(leDokument->currentData().toString()), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(Ponoc(dan));
    q.Parameters.ParamByName("sljedeci").SetValue(Ponoc(dan.addDays(1)));
    q.Open();
    // The old document is let go before the result is known. If nothing is found, ucitajStavke
    // runs with an empty ID and empties the grid and the classifier lists, so no edit can reach
    // lines of the previous document.
    ZaglavljeID.clear();
    dbeBroj->clear();
    if (q.IsEmpty()) {
        ucitajStavke();
        framework::ShowMessage(QStringLiteral("Nema dokumenta pod zadanim uvjetima!"));
        return false;
    }
    // With several documents on the day this is the one with the lowest Broj, by the query's
    // order; the message below tells the user which one was taken.
    ZaglavljeID = q.FieldByName("ID").AsString();
    dbeBroj->setText(q.FieldByName("Broj").AsString());
    ucitajStavke();
    if (q.RecordCount() > 1)
        framework::ShowMessage(
            QStringLiteral("Postoje %1 dokumenta pod izabranim uvjetima!\r\nTrenutno je izabran "
                           "dokument pod brojem %2.")
                .arg(q.RecordCount())
                .arg(dbeBroj->text()));
    grdStavke->setFocus();
    // Puts the user on the first quantity, ready to type. An empty document has no cell to go to.
    if (grdStavke->rowCount() > 0)
        grdStavke->setCurrentCell(0, Kolicina);
    return true;
}

// Rebuilds the grid and both classifier lists for ZaglavljeID; an empty ID leaves all of them
// without data. punjenje_ stays on throughout, so that no cell written here counts as an entry.
void TfrmNabavaInteraktivniUnosInventurnogStanja::ucitajStavke() {
    punjenje_ = true;
    grdStavke->setRowCount(0);
    // The rows are already gone, so this only resets the filter flag, the button's caption and the
    // radio buttons for the new document.
    ponistiFilter();
    // The classifiers of the document's goods, by code.
    for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora}) {
        c->clear();
        c->addItem(QString());
        if (ZaglavljeID.isEmpty())
            continue;
        ado::TADOQuery k;
        k.SetConnection(&veza());
        k.SQL.SetText(QStringLiteral(
            "SELECT DISTINCT kl.Oznaka, kl.Naziv FROM FakturiranjeStavke s JOIN FakturiranjeRoba "
            "r ON r.ID = s.RobaID JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
            "WHERE s.ZaglavljeID = :z ORDER BY kl.Oznaka"));
        k.Parameters.ParamByName("z").SetValue(Kljuc(ZaglavljeID), ado::ftGuid);
        k.Open();
        // The user sees code and name, but the entry's data is the code alone, which
        // btnFiltrirajClick compares with the code kept in each row.
        for (k.First(); !k.Eof(); k.Next())
            c->addItem(k.FieldByName("Oznaka").AsString() + QStringLiteral(" ") +
                           k.FieldByName("Naziv").AsString(),
                       k.FieldByName("Oznaka").AsString());
    }
    if (!ZaglavljeID.isEmpty()) {
        // Every line with its book stock in one statement.
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(upitRedova(QStringLiteral("x.ZaglavljeID = :z")));
        q.Parameters.ParamByName("z").SetValue(Kljuc(ZaglavljeID), ado::ftGuid);
        q.Open();
        // The row count is fixed before filling, since setItem needs existing rows.
        grdStavke->setRowCount(q.RecordCount());
        int red = 0;
        for (q.First(); !q.Eof(); q.Next(), ++red) {
            auto* rb = new QTableWidgetItem;
            // The first cell of a row carries hidden data: the line's ID under UserRole, which
            // saving, deleting and searching use, and the classifier code under UserRole + 1,
            // which popuniRed sets. The cell must be in the grid before popuniRed is called, as
            // that method writes to it without a test.
            rb->setData(Qt::UserRole, q.FieldByName("ID").AsString());
            grdStavke->setItem(red, Rbr, rb);
            popuniRed(red, q);
        }
    }
    punjenje_ = false;
}

// The lines (by the condition on x) with their book stock: the unit's documents dated up to the
// header's date in its year (and the year before when the entity counts it), inputs less outputs
// by the kinds' flags.
QString TfrmNabavaInteraktivniUnosInventurnogStanja::upitRedova(const QString& uvjet) {
    // uvjet is joined to the statement as text, so callers pass a fixed condition with a parameter
    // and bind the value themselves. For a header of 2024, documents of 2024 count, and those of
    // 2023 only if RobnoStanjeIZaPrethodnuGodinu is 1. An item without any movement gets 0 through
    // coalesce. The left joins keep a line whose item, unit of measure or classifier is missing.
    // IS DISTINCT FROM also gives a plain true or false when one of the times is NULL: two NULLs
    // count as unchanged.
    return QStringLiteral("SELECT x.ID, x.RedniBroj, x.RobaNaziv, r.Oznaka, r.BarCode, jm.Oznaka AS Mjera, "
                          "x.ProdajnaCijenaSPDVom, x.UlaznaKolicina, kl.Oznaka AS Klasifikator, "
                          "x.UpdateTime IS DISTINCT FROM x.InsertTime AS Promijenjena, "
                          "(SELECT coalesce(sum(") +
           KnjiznaKolicina() +
           QStringLiteral(
               "), 0) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
               "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE s.RobaID = x.RobaID AND "
               "z.PoslovnaJedinicaID = h.PoslovnaJedinicaID AND z.Datum <= h.Datum AND (z.Godina = h.Godina "
               "OR (z.Godina = h.Godina - 1 AND coalesce(ro.RobnoStanjeIZaPrethodnuGodinu, 0) = 1))) AS "
               "Stanje FROM FakturiranjeStavke x JOIN FakturiranjeZaglavlja h ON h.ID = x.ZaglavljeID JOIN "
               "RadneOrganizacije ro ON ro.ID = h.RadnaOrganizacijaID LEFT JOIN FakturiranjeRoba r ON r.ID = "
               "x.RobaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID LEFT JOIN "
               "FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE ") +
           uvjet + QStringLiteral(" ORDER BY x.RedniBroj, x.ID");
}

// One line read again (after its count was saved).
void TfrmNabavaInteraktivniUnosInventurnogStanja::prikaziRed(int red) {
    // The ID comes from the row's hidden data, so the row must have been filled once. If the line
    // no longer exists in the database, the row stays as it is.
    const QString id = grdStavke->item(red, Rbr)->data(Qt::UserRole).toString();
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(upitRedova(QStringLiteral("x.ID = :id")));
    q.Parameters.ParamByName("id").SetValue(Kljuc(id), ado::ftGuid);
    q.Open();
    if (!q.IsEmpty())
        popuniRed(red, q);
}

// Writes the current record of q into the row and works out the difference, counted less book.
// With book stock 10, count 12 and price 5, Višak is 2 and Dugovni 10; with count 7, Manjak is 3
// and Potražni 15. Each difference fills only its own pair of columns, always as a positive
// number, and an equal count leaves all four empty.
void TfrmNabavaInteraktivniUnosInventurnogStanja::popuniRed(int red, ado::TADOQuery& q) {
    // The earlier state is put back at the end because there are two kinds of caller. During
    // ucitajStavke the flag is already on and must stay on for the following rows; from prikaziRed
    // it is off and must return to off, or later entries would be ignored.
    const bool staro = punjenje_;
    punjenje_ = true;
    grdStavke->item(red, Rbr)->setData(Qt::UserRole + 1, q.FieldByName("Klasifikator").AsString());
    const bool promijenjena = q.FieldByName("Promijenjena").AsBoolean();
    const rtl::Currency cijena = q.FieldByName("ProdajnaCijenaSPDVom").AsCurrency();
    const rtl::Currency stanje = q.FieldByName("Stanje").AsCurrency();
    const rtl::Currency kolicina = q.FieldByName("UlaznaKolicina").AsCurrency();
    const rtl::Currency razlika = kolicina - stanje;
    const rtl::Currency nula;
    const QStringList v{q.FieldByName("RedniBroj").AsString(),
                        q.FieldByName("RobaNaziv").AsString(),
                        q.FieldByName("Oznaka").AsString(),
                        q.FieldByName("BarCode").AsString(),
                        q.FieldByName("Mjera").AsString(),
                        reports::Iznos(cijena, 2),
                        reports::Iznos(stanje, 4),
                        reports::Iznos(kolicina, 4),
                        razlika > nula ? reports::Iznos(razlika, 4) : QString(),
                        razlika > nula ? prazno(razlika * cijena) : QString(),
                        razlika < nula ? reports::Iznos(nula - razlika, 4) : QString(),
                        razlika < nula ? prazno((nula - razlika) * cijena) : QString()};
    // Cells are created the first time a row is filled and reused afterwards, which keeps the
    // current cell in place when a row is redrawn after an entry.
    for (int c = 0; c < v.size(); ++c) {
        QTableWidgetItem* i = grdStavke->item(red, c);
        if (!i) {
            i = new QTableWidgetItem;
            grdStavke->setItem(red, c, i);
        }
        i->setText(v[c]);
        // Quantity is the one column the user can edit; the others are worked out or come from
        // other tables.
        if (c != Kolicina)
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        if (c >= Cijena)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A line changed since it was written is drawn grey.
        i->setBackground(promijenjena ? QBrush(QColor(0xE2, 0xE2, 0xE2)) : QBrush());
    }
    punjenje_ = staro;
}

// Saves one typed quantity and returns whether it was saved. In either case the row is read again,
// so the cell ends up showing what the database holds and not what was typed.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::UnesiKolicinu(int red, const QString& tekst) {
    // A quantity as the user's number settings read it (decimal comma, no thousands points), so
    // that "4.5" is refused rather than read as 45.
    rtl::Currency kolicina;
    // A refused text, an empty one included if the conversion does not accept it, writes nothing;
    // reading the row again brings back the saved quantity.
    if (!rtl::TryStrToCurr(tekst.trimmed(), kolicina)) {
        framework::WarningBox(QStringLiteral("'%1' nije ispravna količina.").arg(tekst));
        prikaziRed(red);
        return false;
    }
    const QString t = kolicina.toSqlString();
    const QString id = grdStavke->item(red, Rbr)->data(Qt::UserRole).toString();
    // Set only after PromijeniKolicinuStavke has returned, so an exception inside the guarded
    // block leaves it false.
    bool uspjelo = false;
    framework::Guard([&] {
        PromijeniKolicinuStavke(veza(), id, t);
        uspjelo = true;
    });
    // The save may change the price as well as the quantity, so the whole row is read again:
    // price, differences and the grey marking follow from the new state.
    prikaziRed(red);
    edtRoba->clear();
    // Moves down only after a successful save and only if there is a next row; on the last line
    // the current cell stays.
    if (uspjelo && cbEnterZaNoviRed->isChecked() && red + 1 < grdStavke->rowCount())
        grdStavke->setCurrentCell(red + 1, Kolicina);
    return uspjelo;
}

// Finds an item of the open document and moves to its line. Digits alone are matched exactly, as a
// bar code or a code, while any other text opens a choice list. Returns true only when a line was
// reached; an empty text or an empty grid does nothing.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::Trazi(const QString& unos) {
    const QString tekst = unos.trimmed();
    if (tekst.isEmpty() || grdStavke->rowCount() == 0)
        return false;
    static const QRegularExpression brojke(QStringLiteral("^\\d+$"));
    QString uvjet, vrijednost = tekst, poruka;
    // Eight or more digits are taken as a bar code, fewer as an item code: "12345678" looks in
    // BarCode, "1234567" in one of the two code fields.
    if (brojke.match(tekst).hasMatch() && tekst.size() > 7) {
        uvjet = QStringLiteral("r.BarCode = :v");
        poruka = QStringLiteral("Ne postoji roba s Bar kodom: \"%1\"").arg(tekst);
    } else if (brojke.match(tekst).hasMatch()) {
        bool kataloska = false;
        // The user's setting decides which code field a short number means. Any value other than
        // 1, and also a failed query, falls back to r.Oznaka, so the search works without the
        // setting.
        try {
            kataloska =
                framework::Skalar(veza(),
                                  QStringLiteral("SELECT CAST(InicijalnoTraziPoKataloskojOznaci AS int) "
                                                 "FROM Postavke WHERE UserID = :uid LIMIT 1"),
                                  {{"uid", framework::UidKorisnika(veza())}})
                    .toInt() == 1;
        } catch (const std::exception&) {
            kataloska = false;
        }
        uvjet = kataloska ? QStringLiteral("r.KataloskaOznaka = :v") : QStringLiteral("r.Oznaka = :v");
        poruka = kataloska ? QStringLiteral("Ne postoji roba s Kataloškom oznakom: \"%1\"").arg(tekst)
                           : QStringLiteral("Ne postoji roba s Oznakom: \"%1\"").arg(tekst);
    } else {
        // A text narrows the document's goods by name (or, after "#", by catalogue code) and the
        // user picks the item from the choice list.
        const QString polje =
            tekst.startsWith(QLatin1Char('#')) ? QStringLiteral("KataloskaOznaka") : QStringLiteral("Naziv");
        // The "#" only chooses the field and is cut off, so "#AB" looks for catalogue codes that
        // begin with AB.
        if (polje == QLatin1String("KataloskaOznaka"))
            vrijednost = tekst.mid(1);
        QString filter;
        // The search for "%" starts at the second character, so a single leading "%" does not
        // count here and goes to the other branch. "%vij%m8" has a second one and gives the parts
        // "vij" and "m8", joined as Naziv LIKE '%vij%' AND Naziv LIKE '%m8%'.
        if (vrijednost.indexOf(QLatin1Char('%'), 1) > 0) {
            // Every part after the first "%" occurs anywhere in the field.
            QStringList i;
            for (const QString& dio : vrijednost.mid(vrijednost.indexOf(QLatin1Char('%')) + 1)
                                          .split(QLatin1Char('%'), Qt::SkipEmptyParts))
                i << polje + QStringLiteral(" LIKE ") +
                         ado::QuotedFilterStr(QLatin1Char('%') + dio + QLatin1Char('%'));
            filter = i.join(QStringLiteral(" AND "));
        } else {
            // The field begins with the text; a leading "%" stays a wildcard, so "%mat" finds the
            // names that contain "mat".
            filter = polje + QStringLiteral(" LIKE ") + ado::QuotedFilterStr(vrijednost + QLatin1Char('%'));
        }
        ado::TADOQuery roba;
        otvoriRobu(roba);
        // The filter is empty when no text follows the percent sign, as in "mat%"; the choice list
        // then offers all goods of the document.
        if (!filter.isEmpty()) {
            roba.SetFilter(filter);
            roba.SetFiltered(true);
        }
        if (roba.IsEmpty()) {
            framework::ShowMessage(QStringLiteral("Ne postoji roba %1: \"%2\"").arg(polje, vrijednost));
            edtRoba->setFocus();
            return false;
        }
        return izborRobe(roba);
    }
    // A number is one goods item: the first of the document's items with that value.
    ado::TADOQuery q;
    q.SetConnection(&veza());
    // uvjet is one of the three fixed conditions chosen above, and the typed digits go in as the
    // parameter :v. The join to the lines limits the search to goods that this document contains.
    q.SQL.SetText(QStringLiteral("SELECT r.ID FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = "
                                 "s.RobaID WHERE s.ZaglavljeID = :z AND ") +
                  uvjet + QStringLiteral(" ORDER BY r.Naziv, r.ID LIMIT 1"));
    q.Parameters.ParamByName("z").SetValue(Kljuc(ZaglavljeID), ado::ftGuid);
    q.Parameters.ParamByName("v").SetValue(vrijednost);
    q.Open();
    if (q.IsEmpty()) {
        framework::ShowMessage(poruka);
        edtRoba->setFocus();
        return false;
    }
    return naPrvuStavku(q.FieldByName("ID").AsString());
}

// Opens the goods of the document, each item once even when several lines have it, because EXISTS
// does not multiply rows. Naziv and KataloskaOznaka must stay in the select list, as the filter in
// Trazi refers to them. The caller owns the query and keeps it alive while the choice list uses
// it.
void TfrmNabavaInteraktivniUnosInventurnogStanja::otvoriRobu(ado::TADOQuery& roba) {
    roba.SetConnection(&veza());
    roba.SQL.SetText(QStringLiteral(
        "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM FakturiranjeRoba r WHERE EXISTS "
        "(SELECT 1 FROM FakturiranjeStavke s WHERE s.ZaglavljeID = :z AND s.RobaID = r.ID) ORDER BY "
        "r.Naziv, r.ID"));
    roba.Parameters.ParamByName("z").SetValue(Kljuc(ZaglavljeID), ado::ftGuid);
    roba.Open();
}

// Expects an open query, filtered or not. The dialog works on this same data set, so the record
// current when it closes is the user's choice.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::izborRobe(ado::TADOQuery& roba) {
    framework::LookupModul = QStringLiteral("FakturiranjeRobaUsluge");
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("Izbor artikla - robe/usluge"));
    dlg.BitBtn1->setText(QStringLiteral("F6 &Daj sve"));
    dlg.SetLookupDataSet(&roba);
    // Accepting an empty list is not a choice, since there is no record to take the ID from.
    const bool izabrano = framework::ShowModal(dlg) == QDialog::Accepted && !roba.IsEmpty();
    // The ID is read before the filter is switched off, because that can change which record is
    // current.
    const QString id = izabrano ? roba.FieldByName("ID").AsString() : QString();
    roba.SetFiltered(false);
    if (!izabrano) {
        edtRoba->setFocus();
        return false;
    }
    return naPrvuStavku(id);
}

// Offers all goods of the document without a text; with no document or no lines there is nothing
// to choose from.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::btnRobaTraziClick() {
    if (ZaglavljeID.isEmpty() || grdStavke->rowCount() == 0)
        return false;
    ado::TADOQuery roba;
    otvoriRobu(roba);
    return izborRobe(roba);
}

// The item's line of the lowest number becomes current, its quantity ready for the count.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::naPrvuStavku(const QString& robaID) {
    // An item can stand on several lines, so the lowest RedniBroj decides, with ID settling equal
    // numbers. The row is then looked up in the grid by the line's ID.
    const QVariant stavka = framework::Skalar(
        veza(),
        QStringLiteral("SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = :z AND RobaID = :r ORDER BY "
                       "RedniBroj, ID LIMIT 1"),
        {{"z", Kljuc(ZaglavljeID)}, {"r", Kljuc(robaID)}});
    if (stavka.isNull())
        return false;
    // Comparing as QUuid makes the match independent of how the ID is written. A line added to the
    // database after the grid was loaded has no row here, and the result is false.
    const QUuid nadjena(stavka.toString());
    for (int r = 0; r < grdStavke->rowCount(); ++r)
        if (QUuid(grdStavke->item(r, Rbr)->data(Qt::UserRole).toString()) == nadjena) {
            // A line the classifier filter hides is not reached.
            if (grdStavke->isRowHidden(r))
                return false;
            grdStavke->setCurrentCell(r, Kolicina);
            grdStavke->setFocus();
            return true;
        }
    return false;
}

// Handles the click on the search caption and Ctrl+Delete in the grid. Returning true ends the
// event there; everything else, a plain Delete included, goes on to the base class.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::eventFilter(QObject* o, QEvent* e) {
    if (o == labRobaUsluga && e->type() == QEvent::MouseButtonRelease) {
        framework::ShowMessage(funkcije::DohvatiUputeZaPretraguRobe());
        return true;
    }
    if (o == grdStavke && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            framework::Guard([this] { ObrisiStavku(); });
            return true;
        }
    }
    return TfrmInheritForm::eventFilter(o, e);
}

// Deletes the current line after a question. The database comes first: if the DELETE throws, the
// row stays in the grid. The remaining lines keep their numbers.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::ObrisiStavku() {
    const int red = grdStavke->currentRow();
    if (red < 0 || !grdStavke->item(red, Rbr))
        return false;
    if (framework::AskYesNo(QStringLiteral("Obrisati zapis?")) != QMessageBox::Yes)
        return false;
    framework::Izvrsi(veza(), QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ID = :id"),
                      {{"id", Kljuc(grdStavke->item(red, Rbr)->data(Qt::UserRole).toString())}});
    punjenje_ = true;
    grdStavke->removeRow(red);
    punjenje_ = false;
    return true;
}

// Shows all rows and resets the flag, the caption and the radio button together, so they cannot
// disagree about whether a filter is on. The chosen range stays in the two lists.
void TfrmNabavaInteraktivniUnosInventurnogStanja::ponistiFilter() {
    for (int r = 0; r < grdStavke->rowCount(); ++r)
        grdStavke->setRowHidden(r, false);
    filtrirano_ = false;
    btnFiltriraj->setText(QStringLiteral("&Filtriraj"));
    rbSviKlasifikatori->setChecked(true);
}

// The range follows the classifier codes the user sees, as in the other goods dialogs.
bool TfrmNabavaInteraktivniUnosInventurnogStanja::btnFiltrirajClick() {
    // Returns true only when a filter was applied; removing one gives false.
    if (grdStavke->rowCount() == 0)
        return false;
    // The same button sets and removes the filter. If one is on, or "Svi" is selected, the click
    // goes back to all rows.
    if (filtrirano_ || rbSviKlasifikatori->isChecked()) {
        ponistiFilter();
        return false;
    }
    const QString od = leOdKlasifikatora->currentData().toString(),
                  do_ = leDoKlasifikatora->currentData().toString();
    if (od.isEmpty() || do_.isEmpty()) {
        framework::WarningBox(QStringLiteral("Morate izabrati klasifikator."));
        return false;
    }
    // The codes compare in the order the list has them from the database (codes are compared
    // regardless of case there), not by their characters.
    const auto mjesto = [this](const QString& oznaka) {
        for (int i = 1; i < leOdKlasifikatora->count(); ++i)
            if (leOdKlasifikatora->itemData(i).toString().compare(oznaka, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    // Both bounds are looked up in the start list, which serves for the end list too because the
    // two have the same content.
    const int prvo = mjesto(od), zadnje = mjesto(do_);
    for (int r = 0; r < grdStavke->rowCount(); ++r) {
        const int k = mjesto(grdStavke->item(r, Rbr)->data(Qt::UserRole + 1).toString());
        // With bounds at positions 2 and 4, rows at 2, 3 and 4 stay visible, while 1, 5 and a row
        // whose code is not in the list (-1) are hidden. A start placed after the end hides every
        // row.
        grdStavke->setRowHidden(r, k < 0 || k < prvo || k > zadnje);
    }
    filtrirano_ = true;
    btnFiltriraj->setText(QStringLiteral("Poništi &filter"));
    return true;
}

} // namespace goods::inventura
