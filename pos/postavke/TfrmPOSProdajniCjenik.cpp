/*
 * Runs the screen where a user browses and edits the price rows of a business unit's sales lists,
 * resets chosen prices to zero and starts a new list from a copy of an old one. Picking a unit or
 * a list leads to OdaberiCjenik, which stores the ID in cjenikID_, reloads the goods for that
 * list's date, clears the filters and calls OpenSQlStavke to build and open the row query.
 * Handlers on qStavke then recalculate, stamp and re-read an edited row. Lookup fields hold just
 * text, so idIzbora turns that text back into an ID whenever one is needed.
 */
#include "pos/postavke/TfrmPOSProdajniCjenik.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "pos/postavke/NatpisPomoci.h"
#include "pos/postavke/ProdajniCjenikPOS.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <tuple>

namespace pos::postavke {

namespace {

const QString kModulCjenika = QStringLiteral("POS blagajna");
const QString kFormaCjenika = QStringLiteral("Prodajni cjenik");

// The reset choices: caption, column, its line in the question and its note in the log.
struct PonistavanjeCijene {
    // The texts are UTF-8 literals and are read with fromUtf8, while the column name is plain
    // ASCII and goes straight into SQL and field lookups.
    const char* natpis;
    const char* stupac;
    const char* upit;
    const char* zapis;
    // Initial state of the check box; the user can change it before the reset.
    bool ukljuceno;
};
// The position in this table is the link to the check boxes: chkPonisti[i] belongs to entry i
// here. PonistiCijene also tests entries 0 and 1 by number, so a new entry belongs at the end, not
// in front of those two.
const PonistavanjeCijene kPonistavanjaCijena[] = {
    {"Poništi akcijske cijene: ", "CijenaSPDVParty", "- akcijske cijene ", " (CijenaPDVParty), ", true},
    {"Poništi extra cijene: ", "CijenaSPDVExtra", "- extra cijene ", " (CijenaSPDVExtra), ", true},
    {"Poništi cijene 3: ", "CijenaSPDV3", "- cijene 3", " (CijenaSPDV3), ", false},
    {"Poništi cijene 4: ", "CijenaSPDV4", "- cijene 4", " (CijenaSPDV4), ", false},
    {"Poništi cijene 5: ", "CijenaSPDV5", "- cijene 5", " (CijenaSPDV5), ", false},
    {"Poništi cijene 6: ", "CijenaSPDV6", "- cijene 6", " (CijenaSPDV6), ", false},
    {"Poništi cijene 7: ", "CijenaSPDV7", "- cijene 7", " (CijenaSPDV7), ", false},
};

// Gives a result with the ID column alone and no rows. While this query is in use the price and
// header fields do not exist, which is why other methods test FindField before reading them.
const QString kNistaStavki = QStringLiteral(" SELECT ID FROM FakturiranjeProdajniCjenikStavke WHERE 1=0  ");
const QColor kSivaIzmijenjenog(0xE2, 0xE2, 0xE2);
// The price columns that get the two-decimal masks in OpenSQlStavke. A name listed here must also
// be in that method's SELECT, because its field is looked up by name there.
const char* const kCijene[] = {"CijenaSPDV",  "CijenaSPDVExtra", "CijenaSPDVParty", "CijenaSPDV3",
                               "CijenaSPDV4", "CijenaSPDV5",     "CijenaSPDV6",     "CijenaSPDV7"};

// The ID of the row of a lookup's list whose field reads as the text: the row the list stands
// on first (a name may repeat), else the first such row; empty for no text or no such row.
QString idIzbora(ado::TDataSet* skup, const QString& polje, const QString& tekst) {
    // No text means no choice, so neither the data set nor its current row is touched.
    if (tekst.isEmpty())
        return {};
    if (!skup->Active())
        skup->Open();
    // Compares the current row without regard to case or outer spaces, so " Euro" in the table
    // matches "euro" typed by the user. The empty check comes first because an empty set has no
    // row to read.
    const auto jednako = [&] {
        return !skup->IsEmpty() &&
               skup->FieldByName(polje).AsString().trimmed().compare(tekst, Qt::CaseInsensitive) == 0;
    };
    // The current row is tested before Locate, since Locate would jump to the first of several
    // equal names and lose the one the user picked. A match leaves the data set on that row, so a
    // repeated call with the same text gives the same ID.
    if (jednako() || skup->Locate(polje, tekst, ado::loCaseInsensitive))
        return skup->FieldByName("ID").AsString();
    return {};
}

// A lookup edit showing the row of that ID (empty when there is none).
void postaviIzbor(framework::TKWLookupEdit* edit, ado::TDataSet* skup, const QString& id) {
    if (!skup->Active())
        skup->Open();
    // The text is trimmed because idIzbora later compares it with the trimmed field to find the ID
    // again.
    if (!id.isEmpty() && skup->Locate("ID", id))
        edit->setText(skup->FieldByName(edit->LookupResultField).AsString().trimmed());
    else
        edit->clear();
}

// The entry of a GUID, whatever its braces and case; the empty first entry when there is none.
int indeksGUID(const QComboBox* cb, const QString& id) {
    // Works on a copy, because remove() changes the string in place. "{AB-12}" and "ab-12" both
    // become "ab-12", so IDs match whether they came from a cast to text or from a field.
    const auto cist = [](QString g) { return g.remove('{').remove('}').toLower(); };
    const QString trazeni = cist(id);
    // An empty ID is never matched in the loop and falls through to index 0, the blank entry
    // FormShow adds first.
    for (int i = 0; i < cb->count(); ++i)
        if (!trazeni.isEmpty() && cist(cb->itemData(i).toString()) == trazeni)
            return i;
    return 0;
}

} // namespace

TfrmPOSProdajniCjenik::TfrmPOSProdajniCjenik(QWidget* owner, const QString& radnaOrganizacijaID,
                                             bool smijeNoviCjenik)
    : TfrmInheritForm(owner), RadnaOrganizacijaID(radnaOrganizacijaID) {
    setObjectName("frmPOSProdajniCjenik");
    SetCaption(QStringLiteral("POS Prodajni cjenik"));
    const QString ro = funkcije::GuidLiteral(radnaOrganizacijaID);
    // The grid needs a data source from the start, but no unit is known yet, so the query begins
    // without rows and gets its real text in OpenSQlStavke.
    qStavke = Query("qStavke", kNistaStavki);
    dsStavke = AddDataSource(qStavke);
    qJedinice = Query("qJedinice",
                      "SELECT ID, Oznaka, Naziv, coalesce(PoCijeniSaPDVom, 0) AS PoCijeniSaPDVom, "
                      "RobnoPlanskiCjenikID FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                          ro + " AND Prodaja = 1 ORDER BY Naziv");
    qCjenici =
        Query("qCjenici", "SELECT z.ID, trim(coalesce(z.Naziv, '')) AS Naziv, z.Oznaka, pj.Naziv AS "
                          "PJNaziv, z.Datum, z.Vazeci, z.PoslovnaJedinicaID, z.ValutaID FROM "
                          "FakturiranjeProdajniCjenikZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice "
                          "pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.RadnaOrganizacijaID = " +
                              ro + " ORDER BY pj.Naziv, z.Datum");
    qKlasifikatori =
        Query("qKlasifikatori", "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka");
    qValute = Query("qValute", "SELECT ID, Oznaka, TroslovnaOznaka, Naziv FROM Valute ORDER BY Naziv");
    // Today's date is just the starting value; OdaberiCjenik rebuilds this query with the date of
    // the chosen list.
    qRoba = Query("qRoba", UpitRobeProdajnihCjenika(QDate::currentDate()));
    auto* l = new QVBoxLayout(this);

    auto* vrh = new QHBoxLayout;
    cbPJ = new QComboBox;
    cbPJ->setObjectName("cbPJ");
    edtCjenik = lookup(qCjenici, "Naziv", "edtCjenik");
    btnCjenik = gumbLookupa(edtCjenik, qCjenici, "Naziv", "btnCjenik");
    edtVazeci = new QLineEdit;
    edtVazeci->setReadOnly(true);
    edtDatumCjenika = new QLineEdit;
    edtDatumCjenika->setReadOnly(true);
    edtCijenaIskaz = new QLineEdit;
    edtCijenaIskaz->setObjectName("edtCijenaIskaz");
    edtCijenaIskaz->setReadOnly(true);
    edtCijenaIskaz->setFocusPolicy(Qt::NoFocus);
    edtCijenaIskaz->setAlignment(Qt::AlignRight);
    edtCijenaIskaz->setToolTip(QStringLiteral("Cijena s PDV-om u valuti iskaza"));
    lblValutaIskaza = new QLabel;
    lblValutaIskaza->setObjectName("lblValutaIskaza");
    vrh->addWidget(new QLabel(QStringLiteral("PJ:")));
    vrh->addWidget(cbPJ, 1);
    vrh->addWidget(edtCjenik, 2);
    vrh->addWidget(btnCjenik);
    vrh->addWidget(new QLabel(QStringLiteral("Važeći:")));
    vrh->addWidget(edtVazeci);
    vrh->addWidget(new QLabel(QStringLiteral("Datum cjenika")));
    vrh->addWidget(edtDatumCjenika);
    vrh->addWidget(edtCijenaIskaz);
    vrh->addWidget(lblValutaIskaza);
    l->addLayout(vrh);

    auto* trazi = new QHBoxLayout;
    edtKlasifikator = lookup(qKlasifikatori, "Oznaka", "edtKlasifikator");
    edtKlasifikatorNaziv = new QLineEdit;
    edtKlasifikatorNaziv->setReadOnly(true);
    edtKlasifikatorNaziv->setFocusPolicy(Qt::NoFocus);
    edtKlasifikator->Pair = edtKlasifikatorNaziv;
    edtKlasifikator->LookupResultField2 = "Naziv";
    btnKlasifikator = gumbLookupa(edtKlasifikator, qKlasifikatori, "Oznaka", "btnKlasifikator");
    btnKlasifikator->Edit2 = edtKlasifikatorNaziv;
    btnKlasifikator->LookupResultField2 = "Naziv";
    edtRoba = new QLineEdit;
    edtRoba->setObjectName("edtRoba");
    auto* natpisRobe =
        new NatpisPomoci(QStringLiteral("&Roba/usluga:"), funkcije::DohvatiUputeZaPretraguRobe());
    natpisRobe->setObjectName("lblRoba");
    natpisRobe->setBuddy(edtRoba);
    btnRoba = new QPushButton(QStringLiteral("..."));
    btnRoba->setObjectName("btnRoba");
    btnRoba->setFixedWidth(24);
    // In a Qt dialog an auto-default button can be triggered by Enter pressed in another field.
    // Enter in edtRoba has to move the focus on and start the search, not open the selection
    // dialog.
    btnRoba->setAutoDefault(false);
    auto* natpisKlasifikatora = new QLabel(QStringLiteral("Klasifikator:"));
    natpisKlasifikatora->setBuddy(edtKlasifikator);
    trazi->addWidget(natpisKlasifikatora);
    trazi->addWidget(edtKlasifikator);
    trazi->addWidget(edtKlasifikatorNaziv, 1);
    trazi->addWidget(btnKlasifikator);
    trazi->addSpacing(12);
    trazi->addWidget(natpisRobe);
    trazi->addWidget(edtRoba, 1);
    trazi->addWidget(btnRoba);
    l->addLayout(trazi);

    auto* sredina = new QWidget;
    grdStavke = Grid(sredina, dsStavke, "grdStavke");
    grdStavke->SetEditing(true);
    // A row changed since it was written is painted light grey.
    grdStavke->OnDrawColumnCell = [](framework::TDBGridCell& c) {
        // The two times differ once BeforePost or PonistiCijene has written a new UpdateTime. A
        // selected cell keeps its highlight, so the current row stays visible among grey ones.
        if (!c.Selected && c.Value(QStringLiteral("InsertTime")) != c.Value(QStringLiteral("UpdateTime")))
            c.Option.backgroundBrush = kSivaIzmijenjenog;
    };
    l->addWidget(sredina, 1);

    // The bottom bar: filters, resets and the new list; a double click on it toggles the
    // query diagnostic.
    pnlDno = new QWidget;
    pnlDno->setObjectName("pnlDno");
    auto* dno = new QVBoxLayout(pnlDno);
    dno->setContentsMargins(0, 0, 0, 0);
    auto* filtri = new QHBoxLayout;
    chkAkcijska = new QCheckBox(QStringLiteral("Akcijska cijena: "));
    chkExtra = new QCheckBox(QStringLiteral("Extra cijena: "));
    chkPrikazUPOS = new QCheckBox(QStringLiteral("Prikaz u POS blagajni: "));
    btnFiltriraj = new QPushButton(QStringLiteral("Filtriraj"));
    btnPrikaziSve = new QPushButton(QStringLiteral("Prikaži sve"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkAkcijska, chkExtra, chkPrikazUPOS, btnFiltriraj, btnPrikaziSve})
        filtri->addWidget(w);
    filtri->addStretch();
    dno->addLayout(filtri);

    auto* ponisti = new QHBoxLayout;
    // Builds the boxes in table order, which is what lets PonistiCijene use one index for both the
    // box and its column.
    for (const PonistavanjeCijene& p : kPonistavanjaCijena) {
        auto* chk = new QCheckBox(QString::fromUtf8(p.natpis));
        chk->setChecked(p.ukljuceno);
        chkPonisti << chk;
        ponisti->addWidget(chk);
    }
    btnPonistiCijene = new QPushButton(QStringLiteral("Poništi cijene"));
    btnNoviCjenik = new QPushButton(QStringLiteral("Novi cjenik"));
    // The panel for a new list is shown by this button's handler alone. When the button starts
    // disabled, the handlers that enable it again, Potvrdi and Odustani, sit in a panel that stays
    // hidden.
    btnNoviCjenik->setEnabled(smijeNoviCjenik);
    ponisti->addWidget(btnPonistiCijene);
    ponisti->addWidget(btnNoviCjenik);
    dno->addLayout(ponisti);
    l->addWidget(pnlDno);

    pnlNoviCjenik = new QWidget;
    auto* fl = new QFormLayout(pnlNoviCjenik);
    edtNoviDatum = new QDateEdit;
    edtNoviDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    edtNoviNaziv = new QLineEdit;
    edtNoviOznaka = new QLineEdit;
    edtNovaPJ = lookup(qJedinice, "Naziv", "edtNovaPJ");
    edtNovaValuta = lookup(qValute, "Naziv", "edtNovaValuta");
    fl->addRow(QStringLiteral("Datum:"), edtNoviDatum);
    fl->addRow(QStringLiteral("Naziv:"), edtNoviNaziv);
    fl->addRow(QStringLiteral("Oznaka:"), edtNoviOznaka);
    // Field and button of one row share the same data set, so a choice made through the button
    // leaves that set on the chosen row, where idIzbora looks first.
    for (const auto& [natpis, edit, skup, ime] :
         {std::tuple{"Poslovna jedinica:", edtNovaPJ, qJedinice, "btnNovaPJ"},
          std::tuple{"Valuta:", edtNovaValuta, qValute, "btnNovaValuta"}}) {
        auto* red = new QHBoxLayout;
        red->addWidget(edit, 1);
        red->addWidget(gumbLookupa(edit, skup, "Naziv", ime));
        auto* natpisReda = new QLabel(QString::fromUtf8(natpis));
        natpisReda->setBuddy(edit);
        fl->addRow(natpisReda, red);
    }
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("Odustani"));
    auto* gumbi = new QHBoxLayout;
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    gumbi->addStretch();
    fl->addRow(QString(), gumbi);
    pnlNoviCjenik->hide();
    l->addWidget(pnlNoviCjenik);

    // The activated signal comes from a user's choice and not from setCurrentIndex or clear, so
    // filling the combo in FormShow does not load lists; FormShow calls OdaberiCjenik itself.
    framework::On(cbPJ, &QComboBox::activated, this,
                  [this] { OdaberiCjenik(InicFilterCjenikID(cbPJ->currentData().toString())); });
    // editingFinished can come twice for one entry, on Enter and again when the focus leaves.
    // edtCjenikExit compares the result with cjenikID_, so the second call reloads nothing.
    framework::On(edtCjenik, &QLineEdit::editingFinished, this, [this] { edtCjenikExit(); });
    framework::On(btnCjenik, &QPushButton::clicked, this, [this] { edtCjenikExit(); });
    framework::On(edtKlasifikator, &QLineEdit::editingFinished, this, [this] { edtKlasifikatorExit(); });
    framework::On(btnKlasifikator, &QPushButton::clicked, this, [this] { edtKlasifikatorExit(); });
    // Enter in the search field acts as Tab: leaving it searches.
    framework::On(edtRoba, &QLineEdit::returnPressed, this, [] { framework::PosaljiTipku(Qt::Key_Tab); });
    framework::On(edtRoba, &QLineEdit::editingFinished, this, [this] { edtRobaExit(); });
    framework::On(btnRoba, &QPushButton::clicked, this, [this] { btnRobaClick(); });
    // Shared by both view buttons; the flag decides whether the classifier and the check boxes
    // narrow the rows. Without a unit it neither queries nor logs a view.
    const auto pregled = [this](bool filtar) {
        if (cbPJ->currentData().toString().isEmpty())
            return;
        OpenSQlStavke(filtar);
        framework::UpisiAktivnost(kModulCjenika, kFormaCjenika, QStringLiteral("Pregled"), {});
    };
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [pregled] { pregled(true); });
    framework::On(btnPrikaziSve, &QPushButton::clicked, this, [pregled] { pregled(false); });
    framework::On(btnPonistiCijene, &QPushButton::clicked, this, [this] { PonistiCijene(); });
    framework::On(btnNoviCjenik, &QPushButton::clicked, this, [this] {
        // A new list is proposed for tomorrow. The date has to be set before InicNoviCjenik, which
        // derives the name, label and currency from it.
        edtNoviDatum->setDate(QDate::currentDate().addDays(1));
        InicNoviCjenik();
        pnlNoviCjenik->show();
        btnNoviCjenik->setEnabled(false);
    });
    framework::On(edtNoviDatum, &QDateEdit::editingFinished, this, [this] { InicNoviCjenik(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] {
        pnlNoviCjenik->hide();
        btnNoviCjenik->setEnabled(true);
    });

    // Every row move shows the row's price in the display currency at today's rate; a typed
    // price with VAT sets the price without VAT and the margin, and shows the price at the
    // list's date. A posted row is read again.
    qStavke->AfterScroll = [this](ado::TDataSet&) {
        // PonistiCijene raises setnja_ while it walks through the rows; without this test each
        // step would look up the currency and convert a price just to overwrite it at the next
        // row.
        if (!setnja_)
            prikaziCijenuIskaza(QDate::currentDate());
    };
    // Stamps the row as part of the same save, which later makes it differ from InsertTime and
    // turns it grey in the grid.
    qStavke->BeforePost = [](ado::TDataSet& d) {
        d.FieldByName("UpdateTime").SetAsDateTime(QDateTime::currentDateTime());
    };
    qStavke->AfterPost = [this](ado::TDataSet&) { osvjeziRedak(); };
}

framework::TKWLookupEdit* TfrmPOSProdajniCjenik::lookup(ado::TADOQuery* skup, const QString& polje,
                                                        const QString& ime) {
    // Created without a parent: the layout it is added to hands it to the form's widget, which
    // then deletes it. A field made here and not placed in a layout would have no owner.
    auto* e = new framework::TKWLookupEdit;
    e->setObjectName(ime);
    e->LookupDataSet = skup;
    e->LookupResultField = polje;
    return e;
}

framework::TKWLookupButton* TfrmPOSProdajniCjenik::gumbLookupa(framework::TKWLookupEdit* edit,
                                                               ado::TADOQuery* skup, const QString& polje,
                                                               const QString& ime) {
    auto* b = new framework::TKWLookupButton;
    b->setObjectName(ime);
    b->LookupDataSet = skup;
    b->LookupResultField = polje;
    b->Edit1 = edit;
    return b;
}

ado::TADOConnection& TfrmPOSProdajniCjenik::veza() const {
    // Direct statements use the connection of qStavke. InicijalizirajNoviProdajniCjenik takes this
    // one reference for BeginTrans, the inserts and CommitTrans, which must share a connection to
    // belong to one transaction.
    return *qStavke->Connection();
}

void TfrmPOSProdajniCjenik::FormShow() {
    framework::TfrmProgress napredak(this);
    napredak.setWindowTitle(QStringLiteral("Prodajni cjenik"));
    napredak.Label1->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    // The duration of the load is not known, so the bar is hidden and just the text is shown.
    napredak.Progress->hide();
    napredak.show();
    TfrmInheritForm::FormShow();
    for (ado::TADOQuery* q : {qJedinice, qKlasifikatori, qCjenici, qRoba, qValute})
        q->Open();
    edtVazeci->clear();
    edtDatumCjenika->clear();
    cbPJ->clear();
    // The blank entry stands for no unit. It must stay first, because indeksGUID returns 0 when it
    // finds no match.
    cbPJ->addItem(QString(), QString());
    const QString pj =
        veza()
            .ExecuteScalar("SELECT ProdajaDefaultPoslovnaJedinicaID::text FROM RadneOrganizacije "
                           "WHERE ID = " +
                           funkcije::GuidLiteral(RadnaOrganizacijaID))
            .toString();
    // Without a default sales unit for the organisation the combo keeps just its blank entry and
    // no list is opened.
    if (!pj.isEmpty()) {
        for (qJedinice->First(); !qJedinice->Eof(); qJedinice->Next())
            cbPJ->addItem(qJedinice->FieldByName("Naziv").AsString(),
                          qJedinice->FieldByName("ID").AsString());
        // The two IDs may be written differently, one cast to text by the database and the other
        // read from a field, so the entry is found by indeksGUID and not by a plain comparison.
        cbPJ->setCurrentIndex(indeksGUID(cbPJ, pj));
        if (qJedinice->IsEmpty()) {
            qStavke->Close();
            qStavke->SQL.SetText(kNistaStavki);
            qStavke->Open();
        } else {
            cbPJ->setFocus();
        }
        OdaberiCjenik(InicFilterCjenikID(pj));
    }
    napredak.close();
    framework::UpisiAktivnost(kModulCjenika, kFormaCjenika, QStringLiteral("Pristup"), {});
}

// The base form filters the application's events; the bottom bar's double click is one of them.
bool TfrmPOSProdajniCjenik::eventFilter(QObject* watched, QEvent* e) {
    // PrikaziUpit works once: the next OpenSQlStavke copies its SQL to the clipboard and clears
    // the flag. A second double click before that switches it off again. Returning true ends the
    // handling of the event here.
    if (watched == pnlDno && e->type() == QEvent::MouseButtonDblClick) {
        PrikaziUpit = !PrikaziUpit;
        framework::Guard([this] {
            framework::ShowMessage(PrikaziUpit ? QStringLiteral("Prikaz upita aktiviran.")
                                               : QStringLiteral("Prikaz upita deaktiviran."));
        });
        return true;
    }
    return TfrmInheritForm::eventFilter(watched, e);
}

QString TfrmPOSProdajniCjenik::InicFilterCjenikID(const QString& jedinicaID) {
    // The proposed list must be in the currency that is domestic today; if that currency can't be
    // determined, no list is proposed.
    const QString domaca = funkcije::IDDomaceValute(veza(), QDateTime::currentDateTime());
    if (domaca.isEmpty())
        return {};
    QString sql = "SELECT ID::text FROM FakturiranjeProdajniCjenikZaglavlja WHERE ValutaID = " +
                  funkcije::GuidLiteral(domaca) + " AND Vazeci = 1";
    // With no unit the condition is dropped and the list may come from any unit. The grid still
    // stays empty then, as OpenSQlStavke adds a false condition when the combo has no unit.
    if (!jedinicaID.isEmpty())
        sql += " AND PoslovnaJedinicaID = " + funkcije::GuidLiteral(jedinicaID);
    try {
        // Several lists can be marked valid, and the one with the latest date wins. No match and a
        // failed query both end as an empty ID, which OdaberiCjenik treats as no list chosen.
        return veza().ExecuteScalar(sql + " ORDER BY Datum DESC LIMIT 1").toString();
    } catch (const std::exception&) {
        return {};
    }
}

void TfrmPOSProdajniCjenik::AzurirajProdajniCjenik(const QString& id) {
    try {
        // Touches a list only while its name is blank. A blank name with the label "A1" gets a
        // name made from the date and keeps "A1"; a list that has a name is left alone even if its
        // label is blank. Repeated calls therefore change nothing more.
        veza().Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Naziv = 'Prodajni cjenik ' || "
                       "to_char(Datum, 'DD.MM.YYYY.'), Oznaka = CASE WHEN coalesce(trim(Oznaka), '') = '' "
                       "THEN 'PC ' || to_char(Datum, 'DD.MM.YYYY.') ELSE Oznaka END WHERE ID = " +
                       funkcije::GuidLiteral(id) + " AND coalesce(trim(Naziv), '') = ''");
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspjelo ažuriranje naziva i oznake u prodajnom cjeniku.\r\n" +
                               QString::fromUtf8(e.what()));
    }
}

void TfrmPOSProdajniCjenik::OdaberiCjenik(const QString& id) {
    // Set first, because OpenSQlStavke at the end reads cjenikID_ to limit the rows.
    cjenikID_ = id;
    QDate datum = QDate::currentDate();
    if (id.isEmpty()) {
        edtCjenik->clear();
        edtVazeci->clear();
        edtDatumCjenika->clear();
    } else {
        // The name is filled in before Requery so that qCjenici already holds it when the field is
        // set below. Requery also loses the position, so the list is located again by ID, and
        // idIzbora relies on that position when names repeat.
        AzurirajProdajniCjenik(id);
        qCjenici->Requery();
        if (qCjenici->Locate("ID", id)) {
            edtCjenik->setText(qCjenici->FieldByName("Naziv").AsString().trimmed());
            edtVazeci->setText(qCjenici->FieldByName("Vazeci").AsBoolean() ? QStringLiteral("Da")
                                                                           : QStringLiteral("Ne"));
            datum = qCjenici->FieldByName("Datum").AsDateTime().date();
            edtDatumCjenika->setText(datum.toString(QStringLiteral("dd.MM.yyyy.")));
        }
    }
    // The goods' VAT rates are those of the list's date.
    qRoba->Close();
    qRoba->SQL.SetText(UpitRobeProdajnihCjenika(datum));
    qRoba->Open();
    edtKlasifikator->clear();
    edtKlasifikatorNaziv->clear();
    // Cleared together with the field; a leftover ID would make edtKlasifikatorExit think the same
    // classifier was still applied and skip the reload.
    klasifikatorFiltra_.clear();
    chkAkcijska->setChecked(false);
    chkExtra->setChecked(false);
    chkPrikazUPOS->setChecked(false);
    OpenSQlStavke(false);
}

void TfrmPOSProdajniCjenik::edtCjenikExit() {
    const QString tekst = edtCjenik->text().trimmed();
    QString id;
    if (!tekst.isEmpty()) {
        // Left unchanged, the field gives back the list already shown even if another has the same
        // name, since OdaberiCjenik put qCjenici on that row. An empty field keeps the ID empty,
        // which shows the rows of all lists of the unit.
        id = idIzbora(qCjenici, "Naziv", tekst);
        if (id.isEmpty()) {
            // Not a list's name: the list shown stays.
            if (qCjenici->Locate("ID", cjenikID_))
                edtCjenik->setText(qCjenici->FieldByName("Naziv").AsString());
            else
                edtCjenik->clear();
            return;
        }
    }
    if (id != cjenikID_)
        OdaberiCjenik(id);
}

QString TfrmPOSProdajniCjenik::KlasifikatorID() const {
    return idIzbora(qKlasifikatori, "Oznaka", edtKlasifikator->text().trimmed());
}

void TfrmPOSProdajniCjenik::edtKlasifikatorExit() {
    const QString id = KlasifikatorID();
    if (id.isEmpty())
        edtKlasifikatorNaziv->clear();
    // Reloads just on a real change. Going from a known classifier to unknown or empty text counts
    // as one, since the ID becomes empty, and removes that filter; going from empty to unknown
    // text does not.
    if (id == klasifikatorFiltra_)
        return;
    klasifikatorFiltra_ = id;
    if (!cbPJ->currentData().toString().isEmpty())
        OpenSQlStavke(true);
}

void TfrmPOSProdajniCjenik::OpenSQlStavke(bool filtar) {
    const QString pj = cbPJ->currentData().toString();
    // A list may hold several rows for the same goods, and the subquery keeps the one with the
    // highest RedniBroj: of rows 1, 4 and 7 just 7 is shown. The comparison is made within each
    // list, so goods found in two lists appear once for each when no list is chosen.
    QString sql =
        "SELECT s.ID, s.ZaglavljeID, s.RobaID, s.RedniBroj, z.Datum AS DatumCjenika, z.PoslovnaJedinicaID, "
        "r.Naziv AS Roba, r.Oznaka AS RobaOznaka, jm.Naziv AS JedinicaMjere, r.KlasifikatorID, "
        "r.PrikazUPosBlagajni AS RobaPrikazUPosBlagajni, s.NabavnaCijena, s.Cijena, s.RUC, s.CijenaSPDV, "
        "s.CijenaSPDVExtra, s.CijenaSPDVParty, s.CijenaSPDV3, s.CijenaSPDV4, s.CijenaSPDV5, s.CijenaSPDV6, "
        "s.CijenaSPDV7, s.InsertTime, s.UpdateTime "
        "FROM FakturiranjeProdajniCjenikStavke s "
        "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE z.PoslovnaJedinicaID = " +
        funkcije::GuidLiteral(pj) +
        " AND s.RedniBroj = (SELECT max(s2.RedniBroj) FROM FakturiranjeProdajniCjenikStavke s2 "
        "WHERE s2.ZaglavljeID = s.ZaglavljeID AND s2.RobaID = s.RobaID)";
    // Yields no rows but still the full set of columns, so the field set-up below works without a
    // unit too.
    if (pj.isEmpty())
        sql += " AND 1=0";
    if (!cjenikID_.isEmpty() && !edtCjenik->text().trimmed().isEmpty())
        sql += " AND s.ZaglavljeID = " + funkcije::GuidLiteral(cjenikID_);
    if (filtar) {
        if (const QString k = KlasifikatorID(); !k.isEmpty())
            sql += " AND r.KlasifikatorID = " + funkcije::GuidLiteral(k);
        // Conditions add up: with both price boxes ticked, a row needs both prices. Coalesce makes
        // a missing price count the same as 0, so a price reset by PonistiCijene also drops out.
        if (chkAkcijska->isChecked())
            sql += " AND coalesce(s.CijenaSPDVParty, 0) <> 0";
        if (chkExtra->isChecked())
            sql += " AND coalesce(s.CijenaSPDVExtra, 0) <> 0";
        if (chkPrikazUPOS->isChecked())
            sql += " AND coalesce(r.PrikazUPosBlagajni, 0) <> 1";
    }
    sql += " ORDER BY r.Naziv, s.RedniBroj DESC";
    // The flag is cleared first, so the text is copied for this one query only. It is taken before
    // the query is opened and so is available even when opening fails.
    if (PrikaziUpit) {
        PrikaziUpit = false;
        QGuiApplication::clipboard()->setText(sql);
        framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    }
    try {
        qStavke->Close();
        qStavke->SQL.SetText(sql);
        qStavke->Open();
        // Fields with an empty caption must stay in the SELECT as well: RobaID, NabavnaCijena and
        // DatumCjenika feed the price calculation, ID and ZaglavljeID identify the row and its
        // list, and the two times decide the grey colour.
        Columns(qStavke, {{"ID", ""},
                          {"ZaglavljeID", ""},
                          {"RobaID", ""},
                          {"RedniBroj", ""},
                          {"DatumCjenika", ""},
                          {"PoslovnaJedinicaID", ""},
                          {"Roba", "Roba"},
                          {"RobaOznaka", "Oznaka"},
                          {"JedinicaMjere", "JM"},
                          {"KlasifikatorID", ""},
                          {"RobaPrikazUPosBlagajni", ""},
                          {"NabavnaCijena", ""},
                          {"Cijena", ""},
                          {"RUC", ""},
                          {"CijenaSPDV", "Cijena s PDV-om"},
                          {"CijenaSPDVExtra", "Extra cijena"},
                          {"CijenaSPDVParty", "Akcijska cijena"},
                          {"CijenaSPDV3", "Cijena 3"},
                          {"CijenaSPDV4", "Cijena 4"},
                          {"CijenaSPDV5", "Cijena 5"},
                          {"CijenaSPDV6", "Cijena 6"},
                          {"CijenaSPDV7", "Cijena 7"},
                          {"InsertTime", ""},
                          {"UpdateTime", ""}});
        // These values come from the joined goods and unit of measure tables, not from the price
        // row being edited.
        for (const char* f : {"Roba", "RobaOznaka", "JedinicaMjere"})
            qStavke->FieldByName(f).SetReadOnly(true);
        // Thousands are grouped for display but not in the editor, where the user types a plain
        // number with two decimals.
        for (const char* f : kCijene) {
            qStavke->FieldByName(f).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
            qStavke->FieldByName(f).SetEditFormat(QStringLiteral("##0.00"));
        }
        // Attached after Open, when the field exists. The handler writes Cijena and RUC, which get
        // no handler of their own here, so it does not call itself again.
        qStavke->FieldByName("CijenaSPDV").OnChange = [this](ado::TField&) { cijenaSPDVPromijenjena(); };
        prikaziCijenuIskaza(QDate::currentDate());
    } catch (const std::exception&) {
        // A query that fails leaves the grid empty.
        edtCijenaIskaz->clear();
    }
}

QDate TfrmPOSProdajniCjenik::datumCjenikaRetka() const {
    // The date is read from the row and not from the chosen list, because rows of lists with
    // different dates are shown together when no list is chosen.
    return qStavke->FieldByName("DatumCjenika").AsDateTime().date();
}

void TfrmPOSProdajniCjenik::cijenaSPDVPromijenjena() {
    const QDate datum = datumCjenikaRetka();
    // The price without VAT depends on the goods and on the date of the list, so a later list may
    // give another result for the same price with VAT. The purchase price is passed in for the
    // margin.
    const CijenaBezPDV c = CijenaBezPDVRobe(veza(), qStavke->FieldByName("RobaID").AsString(), datum,
                                            qStavke->FieldByName("CijenaSPDV").AsFloat(),
                                            qStavke->FieldByName("NabavnaCijena").AsFloat());
    qStavke->FieldByName("Cijena").SetAsFloat(static_cast<double>(c.Cijena));
    qStavke->FieldByName("RUC").SetAsFloat(static_cast<double>(c.RUC));
    prikaziCijenuIskaza(datum);
}

void TfrmPOSProdajniCjenik::prikaziCijenuIskaza(const QDate& datum) {
    // Covers a closed query, one without rows and the starting query that has just an ID column.
    // The label is cleared with the price so that no currency stands beside an empty field.
    if (!qStavke->Active() || qStavke->IsEmpty() || !qStavke->FindField("CijenaSPDV")) {
        edtCijenaIskaz->clear();
        lblValutaIskaza->clear();
        return;
    }
    lblValutaIskaza->setText(funkcije::KraticaValuteIskaza(veza(), true, QDateTime(datum, QTime(0, 0))));
    edtCijenaIskaz->setText(ado::text::formatFloatMask(
        QStringLiteral("###,###,###,##0.00"),
        CijenaUValutiIskaza(veza(), qStavke->FieldByName("CijenaSPDV").AsFloat(), datum)));
}

void TfrmPOSProdajniCjenik::osvjeziRedak() {
    // The ID is kept before the refresh, because Requery in the fallback reads all rows again and
    // loses the position.
    const QString id = qStavke->FieldByName("ID").AsString();
    try {
        qStavke->RefreshRecord();
    } catch (const std::exception&) {
        qStavke->Requery();
        qStavke->Locate("ID", id);
    }
}

void TfrmPOSProdajniCjenik::naRobu(const QString& robaID) {
    // If the goods are not among the rows shown, for example because of a filter, Locate finds
    // nothing and the grid stays where it was.
    qStavke->Locate("RobaID", robaID);
}

void TfrmPOSProdajniCjenik::edtRobaExit() {
    const QString tekst = edtRoba->text();
    if (tekst.isEmpty() || !qStavke->Active() || qStavke->IsEmpty())
        return;
    // The text is already copied and the field is emptied at once. Enter and the loss of focus can
    // both end the editing, and the second call then finds no text and returns without searching
    // again.
    edtRoba->clear();
    funkcije::PostavkePretrageRobe postavke;
    // A user without a row in Postavke gives an empty value, which converts to 0 and leaves the
    // catalogue search off.
    postavke.InicijalnoTraziPoKataloskojOznaci =
        framework::Skalar(
            veza(),
            "SELECT coalesce(p.InicijalnoTraziPoKataloskojOznaci, 0) FROM Postavke p WHERE p.UserID = :uid "
            "LIMIT 1",
            {{QStringLiteral("uid"), framework::UidKorisnika(veza())}})
            .toInt() == 1;
    const funkcije::PretragaRobe p = funkcije::ProtumaciPretraguRobe(tekst, postavke);
    // A direct search goes straight to the goods found. The other kinds first narrow qRoba and
    // then let the user pick from what is left.
    if (p.nacin == funkcije::PretragaRobe::Trazi) {
        if (funkcije::PronadjiRobu(*qRoba, p)) {
            naRobu(qRoba->FieldByName("ID").AsString());
        } else {
            framework::ShowMessage(p.Poruka);
            edtRoba->setFocus();
        }
        return;
    }
    QString odabrana;
    if (!funkcije::PronadjiRobu(*qRoba, p)) {
        framework::ShowMessage(p.Poruka);
        edtRoba->setFocus();
    } else {
        odabrana = izborRobe();
    }
    // Lifted after a failed search and a cancelled dialog too, since qRoba is shared with
    // btnRobaClick and the next search. The chosen ID was copied before this, so a change of the
    // current row does no harm.
    qRoba->SetFiltered(false);
    if (!odabrana.isEmpty())
        naRobu(odabrana);
    else
        edtRoba->setFocus();
}

void TfrmPOSProdajniCjenik::btnRobaClick() {
    if (!qStavke->Active() || qStavke->IsEmpty())
        return;
    qRoba->SetFiltered(false);
    const QString odabrana = izborRobe();
    if (!odabrana.isEmpty())
        naRobu(odabrana);
    else
        edtRoba->setFocus();
}

QString TfrmPOSProdajniCjenik::izborRobe() {
    framework::LookupModul = "FakturiranjeRobaUsluge";
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("Izbor artikla - robe/usluge"));
    dlg.BitBtn1->setText(QStringLiteral("F6 &Daj sve"));
    dlg.SetLookupDataSet(qRoba);
    // The choice is whatever row qRoba stands on when the dialog is accepted. An accepted dialog
    // over an empty set has no such row and counts as no choice.
    if (framework::ShowModal(dlg) == QDialog::Accepted && !qRoba->IsEmpty())
        return qRoba->FieldByName("ID").AsString();
    return {};
}

void TfrmPOSProdajniCjenik::ObrisiStavku() {
    if (!qStavke->Active() || qStavke->IsEmpty())
        return;
    if (framework::AskYesNo(QStringLiteral("Želite obrisati stavku?")) == QMessageBox::Yes)
        qStavke->Delete();
}

void TfrmPOSProdajniCjenik::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    // "-" on the grid (main keyboard or numeric pad) deletes the row; typed into a price (the
    // cell's editor has the focus then) it stays a sign.
    if (key == Qt::Key_Minus && focusWidget() == grdStavke) {
        // Zero marks the key as handled for the caller, which passed it by reference. It is set
        // before the question appears.
        key = 0;
        ObrisiStavku();
    }
}

void TfrmPOSProdajniCjenik::InicNoviCjenik() {
    // Runs when the panel opens and again after the date is edited, and each time replaces the
    // name, label, unit and currency, including what was typed there.
    const QDate d = edtNoviDatum->date();
    edtNoviNaziv->setText(NazivNovogCjenika(d));
    edtNoviOznaka->setText(OznakaNovogCjenika(d));
    postaviIzbor(edtNovaPJ, qJedinice, cbPJ->currentData().toString());
    // Asks for the domestic currency on the new list's date, so the proposal follows the date and
    // not today.
    postaviIzbor(edtNovaValuta, qValute, funkcije::IDDomaceValute(veza(), QDateTime(d, QTime(0, 0))));
}

void TfrmPOSProdajniCjenik::btnPotvrdiClick() {
    const QString valutaID = idIzbora(qValute, "Naziv", edtNovaValuta->text().trimmed());
    const QString valuta = funkcije::TroslovnaOznakaValute(veza(), valutaID).trimmed();
    // The check gets three different values for the currency: empty when none was chosen, "?" when
    // one was chosen but has no three-letter code, otherwise the code. An empty answer means there
    // are no errors.
    const QString greske =
        ProvjeriNoviCjenik(edtNoviDatum->date(), edtNoviNaziv->text(), edtNoviOznaka->text(),
                           idIzbora(qJedinice, "Naziv", edtNovaPJ->text().trimmed()),
                           valutaID.isEmpty() ? QString() : (valuta.isEmpty() ? "?" : valuta));
    if (!greske.isEmpty()) {
        framework::ShowMessage(greske);
        // The panel stays open with its values so that the user can correct them.
        return;
    }
    if (framework::AskYesNo(QStringLiteral("Želite li inicijalizirati novi prodajni cjenik?")) ==
        QMessageBox::Yes)
        InicijalizirajNoviProdajniCjenik();
    pnlNoviCjenik->hide();
    btnNoviCjenik->setEnabled(true);
}

void TfrmPOSProdajniCjenik::InicijalizirajNoviProdajniCjenik() {
    ado::TADOConnection& c = veza();
    const QString valutaID = idIzbora(qValute, "Naziv", edtNovaValuta->text().trimmed());
    const QString stari =
        ProvjeriNeaktivniPOSProdajniCjenik(c, RadnaOrganizacijaID, valutaID, cbPJ->currentData().toString());
    if (!stari.isEmpty()) {
        // Answering no ends the whole operation: a new list is not started while the old inactive
        // one is kept.
        if (framework::AskYesNo(
                QStringLiteral("Postoji stari neaktivni prodajni cjenik. Želite li obrisati taj cjenik?")) !=
            QMessageBox::Yes)
            return;
        try {
            ObrisiPostojeciNeaktivniPOSProdajniCjenik(c, stari);
        } catch (const std::exception& e) {
            framework::ShowMessage("Greška u DELETE FROM FakturiranjeProdajniCjenikZaglavlja...\r\n" +
                                   QString::fromUtf8(e.what()));
            return;
        }
        framework::UpisiAktivnost(kModulCjenika, kFormaCjenika,
                                  QStringLiteral("Brisanje postojećeg neaktivnog prodajnog cjenika"), {});
    }
    // The source is the list of the grid's current row.
    const QString izvor = qStavke->Active() && !qStavke->IsEmpty() && qStavke->FindField("ZaglavljeID")
                              ? qStavke->FieldByName("ZaglavljeID").AsString()
                              : QString();
    QString novi;
    // The message is kept until the transaction has been rolled back, so it is not left open while
    // the user reads a dialog.
    QString greska;
    // The header and its rows are written together: a list is never left without its rows.
    try {
        c.BeginTrans();
        novi = NovoZaglavljeProdajnogCjenika(
            c, {RadnaOrganizacijaID, edtNoviOznaka->text(), edtNoviNaziv->text(),
                idIzbora(qJedinice, "Naziv", edtNovaPJ->text().trimmed()), valutaID, edtNoviDatum->date()});
        // With no rows in the grid there is nothing to copy, and the new list consists of its
        // header.
        if (!izvor.isEmpty()) {
            framework::TfrmProgress napredak(this);
            napredak.setWindowTitle(QStringLiteral("Kopiranje u novi cjenik"));
            napredak.Label1->setText(QStringLiteral("Kopiranje cjenika u tijeku..."));
            napredak.btnOdustani->hide();
            // A range of 0 to 0 makes Qt show a busy bar; the number of rows is known only after
            // the copying returns.
            napredak.Progress->setRange(0, 0);
            napredak.show();
            const int n = KlonirajUNoviPOSProdajniCjenik(
                c, izvor, novi, funkcije::TroslovnaOznakaValute(c, valutaID).trimmed());
            // At least 1 is used because a range ending at 0 would switch the bar back to busy.
            // For n = 0 the range is 0 to 1 with the value 1, which shows as full.
            napredak.Progress->setRange(0, qMax(n, 1));
            napredak.Progress->setValue(qMax(n, 1));
            napredak.close();
        }
        c.CommitTrans();
    } catch (const std::exception& e) {
        c.RollbackTrans();
        greska = QString::fromUtf8(e.what());
    }
    if (!greska.isEmpty()) {
        framework::ShowMessage("Dodavanje stavki u novi cjenik nije uspjelo!\r\n\r\n" + greska);
        return;
    }
    qCjenici->Requery();
    OdaberiCjenik(novi);
}

void TfrmPOSProdajniCjenik::PonistiCijene() {
    if (!chkPonisti[0]->isChecked() && !chkPonisti[1]->isChecked()) {
        framework::ShowMessage(QStringLiteral("Odaberite koje cijene želite poništiti (akcijske/extra). "));
        return;
    }
    QString pitanje = QStringLiteral("Želite li poništiti sve: ");
    for (int i = 0; i < chkPonisti.size(); ++i)
        if (chkPonisti[i]->isChecked())
            pitanje += "\r\n" + QString::fromUtf8(kPonistavanjaCijena[i].upit);
    if (framework::AskYesNo(pitanje) != QMessageBox::Yes || !qStavke->Active())
        return;
    // The rows now shown (the filters limit the reset), in one transaction.
    QStringList idovi;
    QString zapis;
    {
        // Keeps AfterScroll quiet during the walk and restores the old value when the block ends,
        // also if reading a row throws.
        const QScopedValueRollback<bool> setnja(setnja_, true);
        for (qStavke->First(); !qStavke->Eof(); qStavke->Next()) {
            idovi << funkcije::GuidLiteral(qStavke->FieldByName("ID").AsString());
            // The log names just the prices that exist: a row with an action price and no extra
            // price is noted once, even if both boxes are ticked.
            for (int i = 0; i < chkPonisti.size(); ++i)
                if (chkPonisti[i]->isChecked() &&
                    !qStavke->FieldByName(kPonistavanjaCijena[i].stupac).IsNull())
                    zapis += qStavke->FieldByName("Roba").AsString() +
                             QString::fromUtf8(kPonistavanjaCijena[i].zapis) + "\r\n";
        }
    }
    // An empty list would give "IN ()", which is not valid SQL.
    if (idovi.isEmpty())
        return;
    QStringList postavi;
    for (int i = 0; i < chkPonisti.size(); ++i)
        if (chkPonisti[i]->isChecked()) {
            const QString s = QString::fromLatin1(kPonistavanjaCijena[i].stupac);
            // A price that was never set stays NULL and an existing one becomes 0: 12.50 turns
            // into 0, NULL remains NULL. The filters in OpenSQlStavke treat both as no price.
            postavi << s + " = CASE WHEN " + s + " IS NULL THEN NULL ELSE 0 END";
        }
    // A single statement changes the rows together or not at all. It bypasses the data set and its
    // BeforePost, so UpdateTime has to be set here for the rows to turn grey.
    veza().Execute("UPDATE FakturiranjeProdajniCjenikStavke SET " + postavi.join(", ") +
                   ", UpdateTime = now() WHERE ID IN (" + idovi.join(", ") + ")");
    framework::UpisiAktivnost(kModulCjenika, kFormaCjenika, QStringLiteral("Poništavanje cijena"),
                              "Za robu:\r\n" + zapis);
    // The update went directly to the database, so the grid must be read again to show the new
    // prices.
    OpenSQlStavke(false);
}

} // namespace pos::postavke
