/*
 * Builds and runs two modal Qt dialogs: one edits the e-invoice data of a single invoice, the
 * other picks an earlier document to add as a reference. The editor loads a record into p_ when
 * first shown, copies it into widgets, and on confirmation builds a new record from the widgets
 * and passes it to the save routine. References take a separate path: saving, deleting or picking
 * one writes at once, and the list is then read again from the database. Shared helpers turn
 * dates, amounts and combo choices into text and back, so loading and saving must use matching
 * pairs.
 */
#include "einvoice/razmjena/TfrmERacunIzmjenaPodataka.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace einvoice::razmjena {

namespace {

// Used for both reading and showing dates. It has to agree with the input mask in datumEdit,
// otherwise a typed date would not parse.
const char kFormatDatuma[] = "dd.MM.yyyy";

QLineEdit* datumEdit(QWidget* o) {
    auto* e = new QLineEdit(o);
    // The mask accepts digits only, and the part after the semicolon makes a space the blank
    // character. text() leaves blanks out, so an untouched field reads as two dots rather than as
    // an empty string.
    e->setInputMask(QStringLiteral("99.99.9999; "));
    return e;
}
// Returns an invalid QDate, without an error, when the text is not a complete existing date. An
// untouched field gives "..", which does not parse, so a blank field means no date.
QDate procitajDatum(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QLatin1String(kFormatDatuma));
}
// Mirror of procitajDatum: an invalid date becomes empty text, which the mask shows as blank, so a
// missing date survives loading and saving.
QString prikaziDatum(const QDate& d) {
    return d.isValid() ? d.toString(QLatin1String(kFormatDatuma)) : QString();
}
// An amount as typed, with a decimal comma or point; refused when it is not a number.
double procitajIznos(const QLineEdit* e, const char* naziv) {
    QString s = e->text().trimmed();
    // A blank field counts as zero and not as an error.
    if (s.isEmpty())
        return 0;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    // The message is stored as UTF-8 by toStdString, which is why the handlers that show it decode
    // what() with fromUtf8.
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("Neispravan iznos u polju \"%1\".").arg(QString::fromUtf8(naziv)).toStdString());
    return v;
}
// Two decimals, a comma and no grouping: 1234.5 gives "1234,50". Leaving out thousands separators
// matters, since procitajIznos must be able to read this text back.
QString prikaziIznos(double v) {
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}
// Refills a combo box and selects the entry whose id is odabrani. Clearing and filling change the
// current index, so a slot connected to currentIndexChanged can run several times during one call.
void napuni(QComboBox* c, const QList<StavkaIzbora>& stavke, const QString& odabrani) {
    c->clear();
    // The blank entry with an empty id stands for "nothing chosen" and must stay first, because
    // the fallback below selects index 0.
    c->addItem(QString(), QString());
    for (const StavkaIzbora& s : stavke)
        c->addItem(s.tekst, s.id);
    // findData returns -1 for an id that is not in the list, and max turns that into 0, the blank
    // entry. A stored id that is no longer offered is therefore shown as no choice.
    c->setCurrentIndex(std::max(0, c->findData(odabrani)));
}
// Gives the id stored with the selected entry. The blank entry and a combo box with no entries
// both give an empty string.
QString odabrano(const QComboBox* c) {
    return c->currentData().toString();
}

} // namespace

// Builds the picker and loads its rows at once, so the list is already filled when the dialog is
// shown. The connection is kept by reference and used again in Potvrdi.
TfrmIzborReferenci::TfrmIzborReferenci(ado::TADOConnection& veza, const QString& zaglavljeID,
                                       const QString& radnaOrganizacijaID, const QString& poslovniPartnerID,
                                       QWidget* owner)
    : TModalDialog(owner), veza_(veza), zaglavljeID_(zaglavljeID) {
    setWindowTitle(QStringLiteral("Odabir reference"));
    auto* glavni = new QVBoxLayout(this);
    grdMain = new QTableWidget(0, 3, this);
    grdMain->setHorizontalHeaderLabels(
        {QStringLiteral("Broj računa"), QStringLiteral("Datum"), QStringLiteral("Iznos")});
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int k = 0; k < 3; ++k)
        grdMain->setColumnWidth(k, 120);
    glavni->addWidget(grdMain);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    // A failed load is reported here and does not leave the constructor. dokumenti_ then stays
    // empty, the grid has no rows, and confirming ends as a cancel.
    try {
        dokumenti_ = DokumentiZaReferencu(veza_, radnaOrganizacijaID, poslovniPartnerID);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Odabir referenci] Greška: ") + QString::fromUtf8(e.what()));
    }
    // Row i shows dokumenti_[i], and Potvrdi relies on that to find the id. Sorting the grid would
    // break the link unless the id were kept in the row.
    grdMain->setRowCount(int(dokumenti_.size()));
    for (int i = 0; i < dokumenti_.size(); ++i) {
        const DokumentZaReferencu& d = dokumenti_.at(i);
        auto* broj = new QTableWidgetItem(d.broj);
        broj->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* datum = new QTableWidgetItem(prikaziDatum(d.datum));
        datum->setTextAlignment(Qt::AlignCenter);
        auto* iznos = new QTableWidgetItem(prikaziIznos(d.iznos));
        iznos->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the items, so they are not deleted here.
        grdMain->setItem(i, 0, broj);
        grdMain->setItem(i, 1, datum);
        grdMain->setItem(i, 2, iznos);
    }
    // The first document is preselected, so confirming straight away picks it.
    if (!dokumenti_.isEmpty())
        grdMain->selectRow(0);
}

// Adds the selected document as a reference to the invoice and closes. The result tells the caller
// whether to reload: mrOk comes back only after the write went through.
void TfrmIzborReferenci::Potvrdi() {
    const int red = grdMain->currentRow();
    // With no invoice ID or no valid row there is nothing to write, so the dialog closes as
    // cancelled without a message.
    if (zaglavljeID_.isEmpty() || red < 0 || red >= dokumenti_.size()) {
        done(framework::mrCancel);
        return;
    }
    try {
        DodajReferencuNaDokument(veza_, zaglavljeID_, dokumenti_.at(red).id);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Odabir referenci] Greška: ") + QString::fromUtf8(e.what()));
        done(framework::mrCancel);
        return;
    }
    done(framework::mrOk);
}

// Creates the widgets, arranges them on five tabs and wires the buttons; no invoice data are read
// until FormShow. Many widgets start with the dialog as parent and move to their tab page when a
// layout takes them in.
TfrmERacunIzmjenaPodataka::TfrmERacunIzmjenaPodataka(ado::TADOConnection& veza, const QString& FZaglavljeID,
                                                     QWidget* owner)
    : TModalDialog(owner), veza_(veza), id_(FZaglavljeID) {
    setWindowTitle(QStringLiteral("Ažuriraj podatke za eRačun"));
    auto* glavni = new QVBoxLayout(this);
    tabovi = new QTabWidget(this);
    glavni->addWidget(tabovi);
    // Tabs appear in the order of these calls. The first one, "Osnovno", is index 0, which
    // FormShow selects.
    const auto tab = [this](const char* naziv) {
        auto* w = new QWidget(tabovi);
        tabovi->addTab(w, QString::fromUtf8(naziv));
        return w;
    };
    // Adds a captioned row and returns the label, so that a caller can keep it and later turn it
    // into a help link. The optional pojam, a business term id such as BT-13, becomes the tooltip
    // of the caption.
    const auto red = [](QFormLayout* f, const char* oznaka, QWidget* w, const char* pojam = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(oznaka));
        if (pojam)
            l->setToolTip(QString::fromUtf8(pojam));
        f->addRow(l, w);
        return l;
    };
    // Puts a field and its small button side by side in one form row. The wrapper has no parent at
    // first; it gets one when red adds it to the form.
    const auto uz = [](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // Stretch 1 gives the spare width to the field, while the buttons keep their natural size.
        h->addWidget(a, 1);
        h->addWidget(b);
        if (c)
            h->addWidget(c);
        return w;
    };

    auto* osnovno = new QFormLayout(tab("Osnovno"));
    edBrojNarudzbenice = new QLineEdit(this);
    red(osnovno, "Broj narudžbenice:", edBrojNarudzbenice, "BT-13");
    cbJavniNarucitelj = new QCheckBox(QStringLiteral("Poslovni partner je javni naručitelj"), this);
    osnovno->addRow(QString(), cbJavniNarucitelj);
    edKontaktOsoba = new QLineEdit(this);
    btnKontaktOsoba = new QToolButton(this);
    btnKontaktOsoba->setText(QStringLiteral("<"));
    red(osnovno, "Kontakt osoba:", uz(edKontaktOsoba, btnKontaktOsoba));
    edEmail = new QLineEdit(this);
    btnEmail = new QToolButton(this);
    btnEmail->setText(QStringLiteral("<"));
    red(osnovno, "Email:", uz(edEmail, btnEmail));
    edBrojKopije = new QLineEdit(this);
    edBrojKopije->setMaxLength(1);
    // The mark can't be typed, only advanced by the "+" button through SljedecaKopija. Setting the
    // text from code still works on a read-only field.
    edBrojKopije->setReadOnly(true);
    btnBrojKopije = new QToolButton(this);
    btnBrojKopije->setText(QStringLiteral("+"));
    labBrojKopije = red(osnovno, "Dodaj broj kopije:", uz(edBrojKopije, btnBrojKopije), "HR-BT-1");
    cbPoslovniProces = new QComboBox(this);
    red(osnovno, "Poslovni proces:", cbPoslovniProces, "BT-23");
    cbTipRacuna = new QComboBox(this);
    red(osnovno, "Tip računa:", cbTipRacuna, "BT-3");

    auto* dodatno = new QFormLayout(tab("Dodatno"));
    // Creates the line edit and stores it through the reference to the member pointer, so the
    // member is unusable before its linija call. It captures red by reference, which is fine
    // because it is used only inside this constructor.
    const auto linija = [this, &red](QFormLayout* f, QLineEdit*& e, const char* oznaka, const char* pojam) {
        e = new QLineEdit(this);
        e->setMaxLength(250);
        return red(f, oznaka, e, pojam);
    };
    // The captions that continue a heading ("Identifikator" fakturiranog objekta, "Referenca"
    // projekta ...) stand in a frame of that heading.
    const auto skupina = [this, dodatno](const char* naslov) {
        auto* okvir = new QGroupBox(QString::fromUtf8(naslov), this);
        // The object name is built from the heading, for example "gbReferenca", so changing a
        // heading also changes the name under which the frame can be found.
        okvir->setObjectName(QStringLiteral("gb") + QString::fromUtf8(naslov));
        dodatno->addRow(okvir);
        return new QFormLayout(okvir);
    };
    linija(dodatno, edInterniIdentifikator, "Interni ident. kupca", "BT-10");
    QFormLayout* identifikator = skupina("Identifikator");
    linija(identifikator, edFakturiraniObjekt, "Fakturiranog objekta:", "BT-18");
    linija(identifikator, edShemaFO, "Sheme FO:", "BT-18-1");
    labMjestoTroska = linija(dodatno, edMjestoTroska, "Mjesto troška:", "BT-19");
    edUvjetiPlacanja = new QPlainTextEdit(this);
    red(dodatno, "Uvjeti plaćanja:", edUvjetiPlacanja, "BT-20");
    edPlacenoUnaprijed = new QLineEdit(this);
    red(dodatno, "Plaćeno unaprijed:", edPlacenoUnaprijed, "BT-113");
    QFormLayout* referenca = skupina("Referenca");
    linija(referenca, edProjekt, "Projekta:", "BT-11");
    linija(referenca, edUgovor, "Ugovora:", "BT-12");
    linija(referenca, edNalogZaIsporuku, "Naloga za isporuku:", "BT-14");
    linija(referenca, edPrimka, "Primke:", "BT-15");
    linija(referenca, edOtpremnica, "Otpremnice:", "BT-16");
    linija(referenca, edJavnoNadmetanje, "JN grupe lota:", "BT-17");
    edDatumPorezneObaveze = datumEdit(this);
    red(dodatno, "Datum porezne obaveze:", edDatumPorezneObaveze);

    auto* refTab = tab("Reference");
    auto* refRaspored = new QVBoxLayout(refTab);
    // Filled in FormShow with the text from NapomenaStornoReferenci.
    labStorno = new QLabel(refTab);
    labStorno->setWordWrap(true);
    refRaspored->addWidget(labStorno);
    grdReference = new QTableWidget(0, 4, refTab);
    grdReference->setHorizontalHeaderLabels({QStringLiteral("Identifikator"), QStringLiteral("Datum"),
                                             QStringLiteral("Iznos"), QStringLiteral("Povrat")});
    grdReference->setColumnWidth(0, 120);
    // Cells are display only. A reference is changed in the entry panel below the grid, which
    // panelReference locks and unlocks.
    grdReference->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdReference->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdReference->setSelectionMode(QAbstractItemView::SingleSelection);
    refRaspored->addWidget(grdReference);
    auto* navigator = new QHBoxLayout;
    btnNovaReferenca = new QPushButton(QStringLiteral("+"), refTab);
    btnObrisiReferencu = new QPushButton(QStringLiteral("-"), refTab);
    btnUrediReferencu = new QPushButton(QStringLiteral("Uredi"), refTab);
    btnSpremiReferencu = new QPushButton(QStringLiteral("Spremi"), refTab);
    btnOdustaniReferencu = new QPushButton(QStringLiteral("Odustani"), refTab);
    btnInicijalizirajReferencu = new QPushButton(QStringLiteral("Inicijaliziraj referencu"), refTab);
    for (QPushButton* b :
         {btnNovaReferenca, btnObrisiReferencu, btnUrediReferencu, btnSpremiReferencu, btnOdustaniReferencu})
        navigator->addWidget(b);
    navigator->addStretch();
    navigator->addWidget(btnInicijalizirajReferencu);
    refRaspored->addLayout(navigator);
    auto* panel = new QFormLayout;
    edRefDatum = datumEdit(refTab);
    edRefIdentifikator = new QLineEdit(refTab);
    edRefIdentifikator->setMaxLength(120);
    edRefOpis = new QPlainTextEdit(refTab);
    edRefIznos = new QLineEdit(refTab);
    cbRefPovrat = new QCheckBox(refTab);
    red(panel, "Datum:", edRefDatum);
    red(panel, "Identifikator:", edRefIdentifikator);
    red(panel, "Opis:", edRefOpis);
    red(panel, "Iznos", edRefIznos);
    red(panel, "Povrat:", cbRefPovrat);
    // The captions made by red have no parent until this point. Adding the finished form to the
    // tab's layout hands them to the tab page.
    refRaspored->addLayout(panel);

    auto* opis = new QFormLayout(tab("Opis/Napomena"));
    edOpis = new QPlainTextEdit(this);
    edNapomena = new QPlainTextEdit(this);
    red(opis, "Opis:", edOpis);
    red(opis, "Napomena:", edNapomena);

    auto* ostalo = new QFormLayout(tab("Ostalo"));
    cbPoslovniPartner = new QComboBox(this);
    red(ostalo, "Poslovni partner:", cbPoslovniPartner);
    edDatumIsporuke = datumEdit(this);
    red(ostalo, "Datum isporuke:", edDatumIsporuke);
    edDatumDospijeca = datumEdit(this);
    red(ostalo, "Datum dospijeća:", edDatumDospijeca);
    edBroj = new QLineEdit(this);
    red(ostalo, "Broj:", edBroj);
    cbZakljucen = new QCheckBox(this);
    red(ostalo, "Zaključen:", cbZakljucen);
    cbJedinica = new QComboBox(this);
    red(ostalo, "PJ / Naziv:", cbJedinica);
    cbFakturira = new QComboBox(this);
    red(ostalo, "Fakturira:", cbFakturira);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);

    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    // clicked fires on user action and not on setChecked, so filling the form from code does not
    // overwrite the contact fields. The same holds for cbZakljucen below.
    connect(cbJavniNarucitelj, &QCheckBox::clicked, this, [this] { JavniNaruciteljKliknut(); });
    connect(btnKontaktOsoba, &QToolButton::clicked, this,
            [this] { edKontaktOsoba->setText(KontaktOsobaJavnogNarucitelja()); });
    connect(btnEmail, &QToolButton::clicked, this, [this] { edEmail->setText(EmailJavnogNarucitelja()); });
    connect(btnBrojKopije, &QToolButton::clicked, this, [this] { SljedecaKopija(); });
    // The units offered are those of the partner chosen.
    connect(cbPoslovniPartner, &QComboBox::currentIndexChanged, this, [this] {
        try {
            // The current unit is read as an argument before napuni clears the list. It stays
            // selected if the new partner also has it, otherwise the blank entry is chosen. If
            // loading fails, napuni isn't reached and the old units remain.
            napuni(cbJedinica, JediniceKupca(veza_, odabrano(cbPoslovniPartner)), odabrano(cbJedinica));
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(e.what()));
        }
    });
    connect(cbZakljucen, &QCheckBox::clicked, this, [this] { ZakljucenKliknut(); });
    connect(btnNovaReferenca, &QPushButton::clicked, this, [this] { NovaReferenca(); });
    connect(btnUrediReferencu, &QPushButton::clicked, this, [this] { UrediReferencu(); });
    connect(btnSpremiReferencu, &QPushButton::clicked, this, [this] { SpremiReferencu(); });
    connect(btnOdustaniReferencu, &QPushButton::clicked, this, [this] { OdustaniReferencu(); });
    connect(btnObrisiReferencu, &QPushButton::clicked, this, [this] { ObrisiReferencu(); });
    connect(btnInicijalizirajReferencu, &QPushButton::clicked, this, [this] { InicijalizirajReferencu(); });
    // Moving through the grid shows the new row in the panel. The flag suppresses this while
    // procitajReference refills the grid or a reference is being edited, when a refresh would
    // replace the typed text.
    connect(grdReference, &QTableWidget::currentCellChanged, this, [this] {
        if (!urediSe_)
            panelReference(false);
    });
    // Turns a caption into a link that opens a help text. The caption is escaped first because the
    // label now renders it as HTML. The lambda keeps just the pointer, so tekst has to be a string
    // literal or something else that outlives the dialog.
    const auto pomoc = [this](QLabel* l, const char* tekst) {
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
        l->setText(QStringLiteral("<a href=\"#\">") + l->text().toHtmlEscaped() + QStringLiteral("</a>"));
        connect(l, &QLabel::linkActivated, this,
                [tekst] { framework::ShowMessage(QString::fromUtf8(tekst)); });
    };
    pomoc(
        labBrojKopije,
        "Indikator kopije računa\r\n---------------------------------------------------------\r\nOvo je "
        "interni "
        "identifikator, označava broj kopije.\r\nKroz XML shemu eRačuna u slučaju kopije uvijek se šalje\r\n"
        "podatak CopyIndicator = true");
    pomoc(labMjestoTroska,
          "Mjesto troška BT-19\r\n---------------------------------------------------------\r\n"
          "Mjesto troška = Računovodstvena oznaka kupca");
}

// A window can be shown more than once, for instance after being hidden, and loading again would
// throw away what the user typed. The flag is set before FormShow, because a message shown there
// lets further events in.
void TfrmERacunIzmjenaPodataka::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        FormShow();
    }
}

// Loads the record and fills the tabs. A missing ID or an exception is reported with a message,
// and filling stops at the point where it happened.
void TfrmERacunIzmjenaPodataka::FormShow() {
    if (id_.trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nedostaje zaglavlje računa (ID)."));
        return;
    }
    try {
        // p_ is loaded first since the lines below read from it. It also holds values with no
        // widget, such as fiskalniBroj, which Potvrdi carries over.
        p_ = UcitajPodatkeIzmjene(veza_, id_);
        edBrojNarudzbenice->setText(p_.brojNarudzbenice);
        edKontaktOsoba->setText(p_.kontaktOsoba);
        edEmail->setText(p_.kontaktEmail);
        edBrojKopije->setText(p_.oznakaKopije);
        napuni(cbPoslovniProces, PoslovniProcesiERacuna(veza_), p_.poslovniProcesID);
        napuni(cbTipRacuna, VrsteERacuna(veza_), p_.vrstaRacunaID);
        edInterniIdentifikator->setText(p_.interniIdentifikatorKupca);
        edFakturiraniObjekt->setText(p_.fakturiraniObjekt);
        edShemaFO->setText(p_.shemaFakturiranogObjekta);
        edMjestoTroska->setText(p_.mjestoTroska);
        edUvjetiPlacanja->setPlainText(p_.uvjetiPlacanja);
        edPlacenoUnaprijed->setText(prikaziIznos(p_.placenoUnaprijed));
        edProjekt->setText(p_.projekt);
        edUgovor->setText(p_.ugovor);
        edNalogZaIsporuku->setText(p_.nalogZaIsporuku);
        edPrimka->setText(p_.primka);
        edOtpremnica->setText(p_.otpremnica);
        edJavnoNadmetanje->setText(p_.javnoNadmetanje);
        edDatumPorezneObaveze->setText(prikaziDatum(p_.datumPorezneObaveze));
        edOpis->setPlainText(p_.opis);
        edNapomena->setPlainText(p_.napomena);
        // Filling this combo box fires its change handler, which loads units with no stored
        // choice. The jedinicaKupcaID selection therefore has to come later, as it does below.
        napuni(cbPoslovniPartner, AktivniPartneri(veza_), p_.poslovniPartnerID);
        edDatumIsporuke->setText(prikaziDatum(p_.datum));
        edDatumDospijeca->setText(prikaziDatum(p_.valuta));
        edBroj->setText(QString::number(p_.broj));
        cbZakljucen->setChecked(p_.zakljucen);
        // A rule outside this class decides from the loaded record whether the closed mark may be
        // changed.
        cbZakljucen->setEnabled(ZakljucenSeMozeMijenjati(p_));
        // Sets the final list of units together with the stored unit, replacing what the partner
        // handler put there.
        napuni(cbJedinica, JediniceKupca(veza_, p_.poslovniPartnerID), p_.jedinicaKupcaID);
        napuni(cbFakturira, AktivniDjelatnici(veza_), p_.fakturiraID);
        labStorno->setText(NapomenaStornoReferenci(veza_, id_));
        procitajReference();
        tabovi->setCurrentIndex(0);
        edBrojNarudzbenice->setFocus();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Greška] Nije moguće dohvatiti podatke za izmjenu. \r\n") +
                               QString::fromUtf8(e.what()));
    }
}

// Ticking the box fills in the fixed contact person and e-mail for public buyers. Unticking leaves
// both fields as they are, so earlier values do not come back.
void TfrmERacunIzmjenaPodataka::JavniNaruciteljKliknut() {
    if (!cbJavniNarucitelj->isChecked())
        return;
    edKontaktOsoba->setText(KontaktOsobaJavnogNarucitelja());
    edEmail->setText(EmailJavnogNarucitelja());
}

// Derives the next mark from the one shown. It stays in the field until Potvrdi saves the form.
void TfrmERacunIzmjenaPodataka::SljedecaKopija() {
    edBrojKopije->setText(SljedecaOznakaKopije(edBrojKopije->text()));
}

// Works out the fiscal number that goes with the new state of the check box. No widget holds it,
// so it goes directly into p_, from which Potvrdi takes its copy.
void TfrmERacunIzmjenaPodataka::ZakljucenKliknut() {
    try {
        p_.fiskalniBroj = FiskalniBrojZaZakljucen(veza_, p_, cbZakljucen->isChecked());
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Reads the references again and rebuilds the grid so that row i matches reference_[i]. Called
// after each change, it also ends any edit in progress.
void TfrmERacunIzmjenaPodataka::procitajReference() {
    // Comes before the flag is touched: if the query throws, the list, the grid and the edit state
    // stay as they were.
    reference_ = ReferenceERacuna(veza_, id_);
    // Borrowed here as a guard, so that cell changes caused by the refill do not refresh the panel
    // from a half-built grid.
    urediSe_ = true;
    grdReference->setRowCount(int(reference_.size()));
    for (int i = 0; i < reference_.size(); ++i) {
        const ReferencaERacuna& r = reference_.at(i);
        grdReference->setItem(i, 0, new QTableWidgetItem(r.identifikator));
        grdReference->setItem(i, 1, new QTableWidgetItem(prikaziDatum(r.datum)));
        auto* iznos = new QTableWidgetItem(prikaziIznos(r.iznos));
        iznos->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdReference->setItem(i, 2, iznos);
        grdReference->setItem(i, 3, new QTableWidgetItem(r.povrat ? QStringLiteral("DA") : QString()));
    }
    if (!reference_.isEmpty())
        grdReference->setCurrentCell(0, 0);
    urediSe_ = false;
    uredjivanaReferenca_.clear();
    // Refreshes the panel explicitly, since the change signal was ignored during the refill and
    // does not fire when the current cell stays the same.
    panelReference(false);
}

// The entry panel shows the current row; it is editable only while a row is inserted or edited.
void TfrmERacunIzmjenaPodataka::panelReference(bool uredjivanje) {
    // Entering edit mode leaves the fields alone: UrediReferencu wants the values of the row
    // already shown, and NovaReferenca has just cleared them. Leaving it reloads the current row
    // and so drops unsaved text.
    if (!uredjivanje) {
        const int red = grdReference->currentRow();
        const ReferencaERacuna r =
            red >= 0 && red < reference_.size() ? reference_.at(red) : ReferencaERacuna{};
        edRefDatum->setText(prikaziDatum(r.datum));
        edRefIdentifikator->setText(r.identifikator);
        edRefOpis->setPlainText(r.opis);
        // Without a row the amount is left blank; formatting the default record would give an
        // amount that belongs to no reference.
        edRefIznos->setText(red >= 0 && red < reference_.size() ? prikaziIznos(r.iznos) : QString());
        cbRefPovrat->setChecked(r.povrat);
    }
    urediSe_ = uredjivanje;
    for (QLineEdit* e : {edRefDatum, edRefIdentifikator, edRefIznos})
        e->setReadOnly(!uredjivanje);
    edRefOpis->setReadOnly(!uredjivanje);
    cbRefPovrat->setEnabled(uredjivanje);
    const bool imaRed = grdReference->currentRow() >= 0;
    btnNovaReferenca->setEnabled(!uredjivanje);
    btnObrisiReferencu->setEnabled(!uredjivanje && imaRed);
    btnUrediReferencu->setEnabled(!uredjivanje && imaRed);
    btnSpremiReferencu->setEnabled(uredjivanje);
    btnOdustaniReferencu->setEnabled(uredjivanje);
    btnInicijalizirajReferencu->setEnabled(!uredjivanje);
    // The grid is locked during an edit so that the user can't move to another row while the panel
    // holds unsaved values.
    grdReference->setEnabled(!uredjivanje);
}

void TfrmERacunIzmjenaPodataka::NovaReferenca() {
    // An empty id marks the entry as new when SpremiReferencu builds the record.
    uredjivanaReferenca_.clear();
    edRefDatum->clear();
    edRefIdentifikator->clear();
    edRefOpis->clear();
    edRefIznos->clear();
    cbRefPovrat->setChecked(false);
    panelReference(true);
    edRefIdentifikator->setFocus();
}

void TfrmERacunIzmjenaPodataka::UrediReferencu() {
    const int red = grdReference->currentRow();
    if (red < 0 || red >= reference_.size())
        return;
    // Keeping the id rather than the row number ties the save to this record.
    uredjivanaReferenca_ = reference_.at(red).id;
    panelReference(true);
    edRefIdentifikator->setFocus();
}

// Writes the panel as a new or changed reference, then reloads the list and selects the saved row.
// If reading the amount or writing fails, the reload is skipped and the panel stays editable with
// the typed text.
void TfrmERacunIzmjenaPodataka::SpremiReferencu() {
    try {
        ReferencaERacuna r;
        r.id = uredjivanaReferenca_;
        r.datum = procitajDatum(edRefDatum);
        r.identifikator = edRefIdentifikator->text();
        r.opis = edRefOpis->toPlainText();
        r.iznos = procitajIznos(edRefIznos, "Iznos");
        r.povrat = cbRefPovrat->isChecked();
        // The qualified name is required: the member function of the same name would otherwise
        // hide the free function that does the writing.
        const QString id = einvoice::razmjena::SpremiReferencu(veza_, id_, r);
        procitajReference();
        // The row is looked up by the returned id, since the reload selects the first row and the
        // record may stand anywhere. Selecting it also refreshes the panel, because the edit flag
        // is already down.
        for (int i = 0; i < reference_.size(); ++i)
            if (reference_.at(i).id == id)
                grdReference->setCurrentCell(i, 0);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Drops the edit and lets the panel show the current grid row again, which did not change while
// the grid was locked.
void TfrmERacunIzmjenaPodataka::OdustaniReferencu() {
    uredjivanaReferenca_.clear();
    panelReference(false);
}

void TfrmERacunIzmjenaPodataka::ObrisiReferencu() {
    const int red = grdReference->currentRow();
    if (red < 0 || red >= reference_.size())
        return;
    try {
        // Deletes straight in the database, independently of Potvrdi, so closing the form with
        // "Zatvori" does not bring the reference back.
        einvoice::razmjena::ObrisiReferencu(veza_, id_, reference_.at(red).id);
        procitajReference();
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TfrmERacunIzmjenaPodataka::InicijalizirajReferencu() {
    // The partner comes from p_, meaning the loaded or last saved one, and not from a choice just
    // made in cbPoslovniPartner.
    TfrmIzborReferenci d(veza_, id_, p_.radnaOrganizacijaID, p_.poslovniPartnerID, this);
    // The picker has written the reference itself by the time it returns mrOk, so a reload is
    // enough here.
    if (framework::dialogSeam().showModal(d) == framework::mrOk) {
        try {
            procitajReference();
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
}

// Gathers the widgets into one record and saves it in a single call. Reading an amount or the
// number can throw, and that happens before anything is written.
void TfrmERacunIzmjenaPodataka::Potvrdi() {
    try {
        // Starting from a copy of p_ keeps the fields that have no widget, such as
        // radnaOrganizacijaID and the fiskalniBroj set by ZakljucenKliknut. It also leaves p_
        // untouched if a later step throws.
        PodaciIzmjeneERacuna p = p_;
        p.brojNarudzbenice = edBrojNarudzbenice->text();
        p.kontaktOsoba = edKontaktOsoba->text();
        p.kontaktEmail = edEmail->text();
        p.oznakaKopije = edBrojKopije->text();
        p.poslovniProcesID = odabrano(cbPoslovniProces);
        p.vrstaRacunaID = odabrano(cbTipRacuna);
        p.interniIdentifikatorKupca = edInterniIdentifikator->text();
        p.fakturiraniObjekt = edFakturiraniObjekt->text();
        p.shemaFakturiranogObjekta = edShemaFO->text();
        p.mjestoTroska = edMjestoTroska->text();
        p.uvjetiPlacanja = edUvjetiPlacanja->toPlainText();
        p.placenoUnaprijed = procitajIznos(edPlacenoUnaprijed, "Plaćeno unaprijed:");
        p.projekt = edProjekt->text();
        p.ugovor = edUgovor->text();
        p.nalogZaIsporuku = edNalogZaIsporuku->text();
        p.primka = edPrimka->text();
        p.otpremnica = edOtpremnica->text();
        p.javnoNadmetanje = edJavnoNadmetanje->text();
        p.datumPorezneObaveze = procitajDatum(edDatumPorezneObaveze);
        p.opis = edOpis->toPlainText();
        p.napomena = edNapomena->toPlainText();
        p.poslovniPartnerID = odabrano(cbPoslovniPartner);
        p.datum = procitajDatum(edDatumIsporuke);
        p.valuta = procitajDatum(edDatumDospijeca);
        bool ok = false;
        // toInt reports failure for blank text, for decimals such as "12,5" and for values beyond
        // the int range, and the save is then refused.
        p.broj = edBroj->text().trimmed().toInt(&ok);
        if (!ok)
            throw std::runtime_error("Broj računa mora biti cijeli broj.");
        p.zakljucen = cbZakljucen->isChecked();
        p.jedinicaKupcaID = odabrano(cbJedinica);
        p.fakturiraID = odabrano(cbFakturira);
        SpremiPodatkeIzmjene(veza_, id_, p);
        // Taken over only after a successful save, so that Podaci() does not return values the
        // save refused.
        p_ = p;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Greška] Nije moguće spremiti izmijenjene podatke. \r\n") +
                               QString::fromUtf8(e.what()));
    }
    done(framework::mrOk);
}

} // namespace einvoice::razmjena
