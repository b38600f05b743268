/*
 * Drives the sending of one invoice as an e-invoice: it works out which norm applies, checks that
 * the data are complete, asks for confirmation and hands the collected options to the sending
 * routine. The dialog reads a header query when first shown, and that query supplies the question,
 * the defaults and the input for sending. A second path takes a ready XML file, checks its form
 * and schema and passes it to the intermediary directly. A small attachment dialog supplies file
 * paths, which are gathered until sending. Checks report through text, where an empty string means
 * that nothing is wrong.
 */
#include "einvoice/razmjena/TfrmSlanjeERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/TeRacunFis2.h"
#include "einvoice/zapis/IzvorERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace einvoice::razmjena {

namespace {

// A column that is not in the result gives an empty string instead of an error.
QString tekst(const ado::TADOQuery& q, const char* polje) {
    const ado::TField* f = q.FindField(QString::fromLatin1(polje));
    return f ? f->AsString() : QString();
}

// A missing column, a NULL and a stored false all give false.
bool daLi(const ado::TADOQuery& q, const char* polje) {
    const ado::TField* f = q.FindField(QString::fromLatin1(polje));
    return f && !f->IsNull() && f->AsBoolean();
}

// The document's XML from its root element on, when it is well-formed; empty otherwise.
QString xmlOdKorijena(const QByteArray& sadrzaj) {
    // Documents that declare a DTD or entities are turned down before parsing, so no entity
    // definition reaches the reader.
    if (sadrzaj.contains("<!DOCTYPE") || sadrzaj.contains("<!ENTITY"))
        return {};
    QXmlStreamReader r(sadrzaj);
    bool korijen = false;
    // The whole document is read, not just its start, because an error such as an unclosed tag may
    // show up only at the end.
    while (!r.atEnd()) {
        r.readNext();
        korijen = korijen || r.isStartElement();
    }
    if (r.hasError() || !korijen)
        return {};
    // The root's start tag: the first tag past the declaration, the instructions and comments
    // (the reader's offsets run ahead of the token it reports, so they cannot say where it is).
    const QString t = QString::fromUtf8(sadrzaj);
    // For "<?xml ...?><!-- a --><Invoice>" the loop stops first at "<?", skips to "?>", then stops
    // at "<!--", skips to "-->", and returns the text from "<Invoice" on.
    for (qsizetype i = t.indexOf(QLatin1Char('<')); i >= 0; i = t.indexOf(QLatin1Char('<'), i)) {
        const bool komentar = t.mid(i, 4) == QLatin1String("<!--");
        const bool uputa = t.mid(i, 2) == QLatin1String("<?");
        if (!komentar && !uputa)
            return t.mid(i).trimmed();
        // Jumps to the end of the comment or instruction, since a "<" inside it would otherwise be
        // taken for the root tag.
        i = t.indexOf(komentar ? QLatin1String("-->") : QLatin1String("?>"), i);
        if (i < 0)
            return {};
    }
    return {};
}

} // namespace

// Gives the starting state of the norm options for a date and an intermediary. Before
// kDatumFiskalnogBrojenja the HR norm is forced for one intermediary only, and the AMS check is
// off. From that date on, the day itself included, the HR norm is forced for all and the AMS check
// is on.
NormaSlanja PocetnaNormaSlanja(const QDate& danas, const QString& posrednik) {
    NormaSlanja n;
    if (posrednik == QLatin1String("ePoslovanje")) {
        n.hrInvoice = true;
        n.euDopusten = false;
    }
    if (danas < fiskal::kDatumFiskalnogBrojenja) {
        n.provjeraAMS = n.provjeraAMSDopustena = false;
    } else {
        n.hrInvoice = true;
        n.euDopusten = false;
        n.provjeraAMS = n.provjeraAMSDopustena = true;
    }
    if (!n.hrInvoice)
        n.provjeraAMS = n.provjeraAMSDopustena = false;
    return n;
}

// Applies the user's choice of norm to a copy of n. The AMS check needs both the HR norm and a
// date on or after kDatumFiskalnogBrojenja; euDopusten passes through unchanged.
NormaSlanja NormaPoIzboru(NormaSlanja n, bool hrInvoice, const QDate& danas) {
    n.hrInvoice = hrInvoice;
    n.provjeraAMS = n.provjeraAMSDopustena = hrInvoice && danas >= fiskal::kDatumFiskalnogBrojenja;
    return n;
}

// Builds the confirmation question. Missing data only add a warning and do not prevent sending: if
// just the e-mail is blank, the question is followed by a list with the single line "- email
// adresa".
QString PitanjeSlanjaERacuna(const QString& naTemelju, const QString& kontaktOsoba,
                             const QString& kontaktEmail) {
    QString pitanje = posrednici::kCRLF + QStringLiteral("Želite li poslati označeni eRačun?");
    QString nedostaje;
    if (naTemelju.trimmed().isEmpty())
        nedostaje += posrednici::kCRLF + QStringLiteral("- broj narudžbenice");
    if (kontaktOsoba.trimmed().isEmpty())
        nedostaje += posrednici::kCRLF + QStringLiteral("- kontakt osoba");
    if (kontaktEmail.trimmed().isEmpty())
        nedostaje += posrednici::kCRLF + QStringLiteral("- email adresa");
    if (!nedostaje.isEmpty())
        pitanje += posrednici::kCRLF + posrednici::kCRLF +
                   QStringLiteral("Upozoravamo Vas da nisu uneseni svi podaci: ") + nedostaje;
    return pitanje;
}

// Returns an empty string when the invoice is ready, otherwise lines naming what is missing. The
// steps go from cheap to costly: ID present, ID well-formed, record loaded, content complete.
QString ProvjeriPodatkeZaSlanjeERacuna(ado::TADOConnection& veza, const QString& zaglavljeID) {
    if (zaglavljeID.trimmed().isEmpty())
        return QStringLiteral("- Nije pronađeno zaglavlje računa.");
    // The writer's header query finds no row (an ID that is no key at all finds none either).
    if (QUuid::fromString(zaglavljeID.trimmed()).isNull())
        return QStringLiteral("- Nije pronađen zapis zaglavlja računa.");
    const zapis::IzvorERacuna izvor = zapis::UcitajERacun(veza, zaglavljeID.trimmed());
    // The user gets a fixed sentence; the detailed text in izvor.greska is not shown.
    if (!izvor.greska.trimmed().isEmpty())
        return QStringLiteral("- Nije pronađen zapis zaglavlja računa.");
    return zapis::NedostajuciPodaciERacuna(izvor.racun).trimmed();
}

// --- attachments

TfrmERacunPrivitci::TfrmERacunPrivitci(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Dodaj privitke za eRačun"));
    auto* glavni = new QVBoxLayout(this);
    grdMain = new QTableWidget(0, 3, this);
    grdMain->setHorizontalHeaderLabels(
        {QStringLiteral("Broj"), QStringLiteral("Naziv"), QStringLiteral("Lokacija")});
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->verticalHeader()->hide();
    grdMain->setColumnWidth(0, 45);
    grdMain->setColumnWidth(1, 180);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    glavni->addWidget(grdMain, 1);
    auto* gumbi = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("+"), this);
    btnObrisi = new QPushButton(QStringLiteral("-"), this);
    btnE = new QPushButton(QStringLiteral("E"), this);
    btnE->setEnabled(false);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    for (QPushButton* b : {btnDodaj, btnObrisi, btnE})
        gumbi->addWidget(b);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    connect(btnDodaj, &QPushButton::clicked, this, [this] { DodajPrivitak(); });
    connect(btnObrisi, &QPushButton::clicked, this, [this] { ObrisiPrivitak(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { done(framework::mrOk); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    connect(grdMain, &QTableWidget::currentCellChanged, this,
            [this] { btnObrisi->setEnabled(!lokacije_.isEmpty()); });
    resize(560, 320);
    // Sets the empty state: no rows, no selection and the remove button disabled.
    prikazi(-1);
}

// Rebuilds the grid from lokacije_, so that row i is element i and the number shown is i + 1. An
// index outside the list, such as -1, leaves the selection alone.
void TfrmERacunPrivitci::prikazi(int trenutni) {
    grdMain->setRowCount(static_cast<int>(lokacije_.size()));
    for (int i = 0; i < lokacije_.size(); ++i) {
        auto* broj = new QTableWidgetItem(QString::number(i + 1));
        broj->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdMain->setItem(i, 0, broj);
        grdMain->setItem(i, 1, new QTableWidgetItem(QFileInfo(lokacije_[i]).fileName()));
        grdMain->setItem(i, 2, new QTableWidgetItem(QDir::toNativeSeparators(lokacije_[i])));
    }
    if (trenutni >= 0 && trenutni < grdMain->rowCount())
        grdMain->setCurrentCell(trenutni, 0);
    btnObrisi->setEnabled(!lokacije_.isEmpty());
}

void TfrmERacunPrivitci::DodajPrivitak() {
    // The file dialog goes through dialogSeam instead of being run directly, like the other
    // dialogs opened here.
    QFileDialog d(this, QStringLiteral("Izbor datoteke za privitak eRačuna"), shell::PutanjaPodataka());
    d.setFileMode(QFileDialog::ExistingFile);
    if (framework::dialogSeam().showModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const QFileInfo datoteka(d.selectedFiles().constFirst());
    // The name is checked again because the dialog's answer need not be an existing plain file.
    if (!datoteka.isFile()) {
        framework::ShowMessage(QStringLiteral("Izbor datoteke nije uspio!\r\n\r\n") +
                               QStringLiteral("Datoteka ne postoji: ") + datoteka.filePath());
        return;
    }
    // The absolute path stays valid if the working directory changes before sending. A file picked
    // twice is listed twice.
    lokacije_ << datoteka.absoluteFilePath();
    prikazi(static_cast<int>(lokacije_.size()) - 1);
}

void TfrmERacunPrivitci::ObrisiPrivitak() {
    const int red = grdMain->currentRow();
    if (red < 0 || red >= lokacije_.size()) {
        framework::ShowMessage(QStringLiteral("Neuspjelo brisanje zapisa u popisu privitaka.\r\n") +
                               QStringLiteral("Nije odabran niti jedan privitak."));
        return;
    }
    lokacije_.removeAt(red);
    // After a removal the last row becomes current. With three files, removing one selects row
    // index 1; removing the only one gives -1, which selects nothing.
    prikazi(static_cast<int>(lokacije_.size()) - 1);
}

// --- the sending dialog

TfrmSlanjeERacuna::TfrmSlanjeERacuna(ado::TADOConnection& veza, const QString& zaglavljeID, QWidget* owner)
    : TModalDialog(owner), Danas(QDate::currentDate()), Posalji(&NapraviIPosaljiERacun), veza_(veza),
      id_(zaglavljeID), qTempERacun(std::make_unique<ado::TADOQuery>(this, QStringLiteral("qTempERacun"))) {
    setWindowTitle(QStringLiteral("Slanje eRačuna"));
    auto* glavni = new QVBoxLayout(this);
    auto* poruka = new QHBoxLayout;
    labIkona = new QLabel(this);
    labPoruka = new QLabel(this);
    labPoruka->setWordWrap(true);
    labinfoGreske = new QLabel(QStringLiteral("<a href=\"#\">Podaci o greškama</a>"), this);
    labinfoGreske->setVisible(false);
    poruka->addWidget(labIkona, 0, Qt::AlignTop);
    auto* tekstovi = new QVBoxLayout;
    tekstovi->addWidget(labPoruka);
    tekstovi->addWidget(labinfoGreske);
    poruka->addLayout(tekstovi, 1);
    glavni->addLayout(poruka);

    auto* norma = new QGroupBox(this);
    auto* normaRaspored = new QHBoxLayout(norma);
    rbEUNorma = new QRadioButton(QStringLiteral("EU norma"), norma);
    rbHRInvoice = new QRadioButton(QStringLiteral("HR invoice"), norma);
    rbEUNorma->setChecked(true);
    normaRaspored->addWidget(rbEUNorma);
    normaRaspored->addWidget(rbHRInvoice);
    glavni->addWidget(norma);
    auto* opcije = new QGridLayout;
    cbPDFPrilog = new QCheckBox(QStringLiteral("Slanje PDF priloga:"), this);
    cbValidacija = new QCheckBox(QStringLiteral("Validacija XMLa:"), this);
    cbValidacija->setChecked(true);
    cbProvjeraAMS = new QCheckBox(QStringLiteral("Provjera kupca u AMS-u:"), this);
    cbProvjeraAMS->setChecked(true);
    opcije->addWidget(cbPDFPrilog, 0, 0);
    opcije->addWidget(cbValidacija, 1, 0);
    opcije->addWidget(cbProvjeraAMS, 2, 0);
    glavni->addLayout(opcije);

    auto* gumbi = new QHBoxLayout;
    btnSlanje = new QPushButton(QStringLiteral("Slanje"), this);
    btnUveziERacunZaSlanje = new QPushButton(QStringLiteral("Uvezi eRačun"), this);
    btnDodajPrivitak = new QPushButton(QStringLiteral("Dodaj privitak"), this);
    btnAzurirajPostavke = new QPushButton(QStringLiteral("Ažuriraj postavke"), this);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    for (QPushButton* b :
         {btnSlanje, btnUveziERacunZaSlanje, btnDodajPrivitak, btnAzurirajPostavke, btnOdustani})
        gumbi->addWidget(b);
    glavni->addLayout(gumbi);

    connect(labinfoGreske, &QLabel::linkActivated, this, [this] { OsvjeziPrikaz(true); });
    // clicked reacts to the user alone, so setting the radio buttons from FormShow does not run
    // NormaPromijenjena.
    connect(rbEUNorma, &QRadioButton::clicked, this, [this] { NormaPromijenjena(); });
    connect(rbHRInvoice, &QRadioButton::clicked, this, [this] { NormaPromijenjena(); });
    connect(btnSlanje, &QPushButton::clicked, this, [this] {
        PosaljiERacun();
        done(framework::mrOk);
    });
    connect(btnUveziERacunZaSlanje, &QPushButton::clicked, this, [this] { UveziERacunZaSlanje(); });
    connect(btnDodajPrivitak, &QPushButton::clicked, this, [this] { DodajPrivitkeZaERacun(); });
    connect(btnAzurirajPostavke, &QPushButton::clicked, this, [this] { AzurirajPodatkeZaERacun(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });

    qTempERacun->SetConnection(&veza_);
    // The basic header query becomes the derived table s, which must supply an ID column and the
    // id parameter set in FormShow. LEFT JOINs keep the row when the document type or the partner
    // is missing, and ISNULL turns missing settings into 0.
    qTempERacun->SQL.SetText(
        QStringLiteral("SELECT s.*, z.NaTemelju, z.Datum, d.Naziv AS FDNaziv,"
                       " ISNULL(d.SlanjePDFPriloga, 0) AS SlanjePDFPriloga,"
                       " ISNULL(d.IspisGrupiranjePoStavkamaICijeni, 0) AS IspisGrupiranjePoStavkamaICijeni,"
                       " p.eRacunKontaktOsoba, p.eRacunKontaktEmail"
                       " FROM (") +
        UpitZaglavljaSlanja() +
        QStringLiteral(") s JOIN FakturiranjeZaglavlja z ON z.ID = s.ID"
                       " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                       " LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID"));
    resize(520, 260);
}

// Defined here, where TADOQuery is a complete type, as destroying the unique_ptr requires.
TfrmSlanjeERacuna::~TfrmSlanjeERacuna() = default;

// Loads once, on the first show; later show events must not clear the attachments or reset the
// chosen options.
void TfrmSlanjeERacuna::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        FormShow();
    }
}

// Sets the options to their defaults, opens the header query and refreshes the readiness message.
// Last, it tells the user about any advance payments for the partner.
void TfrmSlanjeERacuna::FormShow() {
    PrikaziJsonText = false;
    // The extra data of an e-invoice have their own dialog; until it is there the button says why.
    const bool dodatniPodaci =
        framework::FormRegistry::instance().hasDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna"));
    btnAzurirajPostavke->setEnabled(dodatniPodaci);
    btnAzurirajPostavke->setToolTip(
        dodatniPodaci ? QString()
                      : QStringLiteral("Ažuriranje dodatnih podataka eRačuna još nije ugrađeno u program."));
    const NormaSlanja n = PocetnaNormaSlanja(Danas, posrednici::DohvatiNazivPosrednika());
    (n.hrInvoice ? rbHRInvoice : rbEUNorma)->setChecked(true);
    rbEUNorma->setEnabled(n.euDopusten);
    // Set explicitly, since checking a radio button from code does not run NormaPromijenjena.
    cbProvjeraAMS->setChecked(n.provjeraAMS);
    cbProvjeraAMS->setEnabled(n.provjeraAMSDopustena);
    prilozeneDatoteke.clear();
    try {
        // Closed first so that the query runs again with the ID given below.
        qTempERacun->Close();
        qTempERacun->Parameters.ParamByName(QStringLiteral("id")).SetValue(id_);
        qTempERacun->Open();
        cbPDFPrilog->setChecked(daLi(*qTempERacun, "SlanjePDFPriloga"));
        OsvjeziPrikaz(false);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška u dohvatu podataka. \r\n") +
                               QString::fromUtf8(e.what()));
        // Without an open query there is no partner to ask about, so the advance payment step is
        // skipped.
        return;
    }
    // The advance total comes from a replaceable service; when none is registered, the notice is
    // left out.
    if (!uslugeSlanjaERacuna().UkupniPredujam.isSet())
        return;
    const double predujam = uslugeSlanjaERacuna().UkupniPredujam(posrednici::radnaOrganizacijaPosrednika(),
                                                                 tekst(*qTempERacun, "PoslovniPartnerID"));
    if (predujam != 0)
        framework::ShowMessage(QStringLiteral("Za račun postoje predujmovi u iznosu ") +
                               QLocale(QLocale::Croatian).toString(predujam, 'f', 2) + QStringLiteral(". "));
}

// Resets the AMS box after a change of norm, so a manual untick is lost. On or after the fiscal
// date, HR gives ticked and enabled, while EU gives unticked and disabled.
void TfrmSlanjeERacuna::NormaPromijenjena() {
    NormaSlanja n;
    n = NormaPoIzboru(n, rbHRInvoice->isChecked(), Danas);
    cbProvjeraAMS->setChecked(n.provjeraAMS);
    cbProvjeraAMS->setEnabled(n.provjeraAMSDopustena);
}

// Repeats the completeness check and shows its outcome as icon, text and focus. The details of a
// failure open only when prikazDodInfoPoruke is true, which is what the error link passes.
void TfrmSlanjeERacuna::OsvjeziPrikaz(bool prikazDodInfoPoruke) {
    labinfoGreske->setVisible(false);
    const QString nedostaje = ProvjeriPodatkeZaSlanjeERacuna(veza_, id_);
    const QStyle::StandardPixmap ikona =
        nedostaje.isEmpty() ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning;
    labIkona->setPixmap(style()->standardIcon(ikona).pixmap(32, 32));
    if (nedostaje.isEmpty()) {
        labPoruka->setText(QStringLiteral("eRačun je spreman za slanje."));
        btnSlanje->setFocus();
    } else {
        labPoruka->setText(QStringLiteral("eRačun je neispravan! \r\n\r\n"));
        labinfoGreske->setVisible(true);
        btnAzurirajPostavke->setFocus();
        if (prikazDodInfoPoruke)
            framework::ShowMessage(nedostaje);
    }
}

// Collects the options and header data into one input record and calls Posalji. The header query
// must be open, as its fields feed both the question and the input.
void TfrmSlanjeERacuna::PosaljiERacun() {
    UlazSlanjaERacuna u;
    u.norma = rbEUNorma->isChecked() ? QStringLiteral("EU") : QStringLiteral("HR");
    const QString pitanje =
        PitanjeSlanjaERacuna(tekst(*qTempERacun, "NaTemelju"), tekst(*qTempERacun, "eRacunKontaktOsoba"),
                             tekst(*qTempERacun, "eRacunKontaktEmail"));
    // The answer does not end the method. A "No" goes on as slanje = false, and Posalji is called
    // either way.
    u.slanje = framework::AskYesNo(pitanje, framework::MessageKind::Warning) == QMessageBox::Yes;
    u.validacija = cbValidacija->isChecked() ? QStringLiteral("DA") : QStringLiteral("NE");
    u.nazivVrsteDokumenta = tekst(*qTempERacun, "FDNaziv");
    u.grupiraniIspis = daLi(*qTempERacun, "IspisGrupiranjePoStavkamaICijeni");
    u.provjeriAMS = cbProvjeraAMS->isChecked();
    u.pdfKopija = cbPDFPrilog->isChecked();
    u.prikaziJson = PrikaziJsonText;
    // A plain pointer to the dialog's own query: ownership stays here, and the pointer is good
    // only as long as the dialog lives.
    u.zaglavlje = qTempERacun.get();
    u.prilozi = prilozeneDatoteke;
    const QString poruka = Posalji(u);
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
}

// Sends an XML file chosen by the user instead of one made from the invoice. greske collects what
// prevents sending and rezultat what came back from the intermediary; both are shown at the end,
// and the dialog closes only if greske is empty.
void TfrmSlanjeERacuna::UveziERacunZaSlanje() {
    QString greske, rezultat, datoteka;
    {
        QFileDialog d(this, QStringLiteral("Izbor datoteke"),
                      shell::PutanjaPodataka() + QStringLiteral("izvjestaji/"));
        d.setFileMode(QFileDialog::ExistingFile);
        if (framework::dialogSeam().showModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        datoteka = d.selectedFiles().constFirst();
    }
    // The extension is compared without regard to case, so "racun.XML" passes.
    if (QFileInfo(datoteka).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        greske += posrednici::kCRLF + QStringLiteral("- Odabrana datoteka mora biti u xml formatu.");
    if (greske.isEmpty()) {
        // Lives until the end of this block, so the progress window is gone before the messages
        // below appear.
        framework::TfrmProgressKruzni zauzeto;
        zauzeto.setWindowTitle(QStringLiteral("eRačun"));
        zauzeto.labPoruka->setText(QStringLiteral("Slanje eRačuna..."));
        zauzeto.show();
        zauzeto.labPoruka2->setText(QStringLiteral("Uvoz iz datoteke..."));
        // Lets the progress window paint itself, because the work that follows blocks the event
        // loop.
        QApplication::processEvents();
        QString greskaCitanja;
        const QByteArray sadrzaj = UcitajDokumentERacuna(veza_, {}, {}, {}, datoteka, greskaCitanja);
        zauzeto.labPoruka2->setText(QStringLiteral("Obrada eRačuna..."));
        QApplication::processEvents();
        // A read error or a file over the size limit leaves xml empty without parsing. The chain
        // below tests for the read error first, so that its own text is shown and not the general
        // one.
        const QString xml = greskaCitanja.isEmpty() && sadrzaj.size() <= kNajvecaVelicinaERacuna
                                ? xmlOdKorijena(sadrzaj)
                                : QString();
        if (!greskaCitanja.isEmpty())
            greske += posrednici::kCRLF + greskaCitanja;
        else if (xml.isEmpty())
            greske += posrednici::kCRLF + QStringLiteral("- Datoteka nije ispravan XML dokument eRačuna.");
        else if (const QString shema = ProvjeriShemuERacuna(xml.toUtf8()); !shema.isEmpty())
            greske += posrednici::kCRLF + shema;
        else {
            // Returns a problem as text. The document is sent only if that text is blank, and the
            // settings are released below in either case.
            rezultat = posrednici::UcitajPostavkePosrednika();
            if (rezultat.trimmed().isEmpty()) {
                posrednici::TeRacunPoljaFilterRec f;
                f.FApiAction = posrednici::akcija::SlanjeDokumenta;
                // Ties the imported document to the invoice this dialog was opened for.
                f.FFakturiranjeZaglavljeID = id_;
                f.FxmlDokument = xml;
                rezultat = QStringLiteral("[") + QFileInfo(datoteka).fileName() + QStringLiteral("] ") +
                           posrednici::PosaljiNaredbuPosredniku(f);
            }
            posrednici::OslobodiPostavkePosrednika();
        }
    }
    if (!greske.trimmed().isEmpty())
        framework::ShowMessage(greske);
    if (!rezultat.trimmed().isEmpty())
        framework::ShowMessage(rezultat);
    if (greske.trimmed().isEmpty())
        done(framework::mrOk);
}

// Each visit starts with an empty list, and its files are added to those from earlier visits. A
// cancel adds nothing.
void TfrmSlanjeERacuna::DodajPrivitkeZaERacun() {
    try {
        TfrmERacunPrivitci d(this);
        if (framework::dialogSeam().showModal(d) == framework::mrOk)
            prilozeneDatoteke << d.Lokacije();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri dodavanju privitaka.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    OsvjeziPrikaz(false);
}

void TfrmSlanjeERacuna::AzurirajPodatkeZaERacun() {
    try {
        auto& registar = framework::FormRegistry::instance();
        if (registar.hasDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna"))) {
            // The ID travels as a property of this dialog, because runDocumentDialog is given only
            // a name, the owner and a number. It therefore has to be set before the call.
            setProperty("eRacunZaglavljeID", id_);
            if (registar.runDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna"), *this, 0)) {
                // Reopened so that a changed order number or contact reaches the question and the
                // input in PosaljiERacun. The id parameter keeps its value from FormShow.
                qTempERacun->Close();
                qTempERacun->Open();
            }
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri ažuriranju podataka za eRačun.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    // The check is repeated even after a cancel or an error, so the message matches what is stored
    // now.
    OsvjeziPrikaz(false);
}

} // namespace einvoice::razmjena
