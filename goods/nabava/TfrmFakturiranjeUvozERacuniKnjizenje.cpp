/*
 * Takes a list of incoming e-invoices one at a time and writes each as a goods receipt. One button
 * drives two passes: while Potvrdi is false, a click reads the invoice at ids_[Tekuci] into
 * eracun_ and draws its lines; the next click takes the user's choices back from the drawn widgets
 * and posts them. After a posting, or after a failed reading, sljedeci moves on to the next
 * invoice, so a failed one is not offered again here. Row widgets are found by object name, a
 * prefix plus the line number, so names given and names looked up must agree. FormShow has to run
 * first, as it opens the lists and rebuilds ids_ in grid order.
 */
#include "goods/nabava/TfrmFakturiranjeUvozERacuniKnjizenje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/nabava/KnjizenjeUlaznihERacuna.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeDodaj.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/MdiRegistry.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace goods::nabava {

namespace {

// Pads a line number with zeros to three digits: 7 gives "007", while 1234 stays "1234". Naming
// and finding the row widgets both go through here, which keeps the two in step.
QString nnn(int rb) {
    return QStringLiteral("%1").arg(rb, 3, 10, QLatin1Char('0'));
}

// The busy window of a pass: "eRačun", twelve steps, the step's text.
class Zauzeto {
public:
    explicit Zauzeto(QWidget* owner, const QString& tekst) : w_(new framework::TfrmProgressKruzni(owner)) {
        w_->setWindowTitle(QStringLiteral("eRačun"));
        korak(tekst, 0);
    }
    // Closing in the destructor takes the window down on every way out of the scope, an exception
    // included.
    ~Zauzeto() {
        if (w_)
            w_->close();
    }
    // A copy would hold the same window and close it at its own end, while the first object still
    // needs it.
    Zauzeto(const Zauzeto&) = delete;
    Zauzeto& operator=(const Zauzeto&) = delete;
    void korak(const QString& tekst, int pozicija) {
        w_->labPoruka->setText(tekst);
        w_->Indikator->setPosition(pozicija);
        // Lets the new text and position be painted now, because the work that follows blocks the
        // event loop. User input stays queued, so a second click cannot start another pass inside
        // this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    // Turns null by itself when the window is deleted first, for example together with its owner;
    // the destructor tests for that.
    QPointer<framework::TfrmProgressKruzni> w_;
};

// Reads the text with a dot as the decimal mark and writes it in the Croatian form: "1234.5" with
// predznak 1 gives "1.234,50". Text that is not a number, the empty one included, gives an empty
// string and not a zero.
QString dvijeDecimale(const QString& broj, int predznak) {
    bool ok = false;
    const double v = broj.trimmed().toDouble(&ok);
    return ok ? QLocale(QLocale::Croatian).toString(v * predznak, 'f', 2) : QString();
}

} // namespace

// Sets up widgets, queries and handlers only. Opening the lists and filling the grid is left to
// FormShow, where the unit query also gets its parameter.
TfrmFakturiranjeUvozERacuniKnjizenje::TfrmFakturiranjeUvozERacuniKnjizenje(QWidget* owner,
                                                                           ado::TADOConnection& conn,
                                                                           const QString& radnaOrganizacijaID,
                                                                           const QStringList& FInicERacuniID)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(radnaOrganizacijaID), ids_(FInicERacuniID) {
    SetCaption(QStringLiteral("Uvoz eRačuna - Knjiženje primke"));
    auto* l = new QVBoxLayout(this);
    grdMain = new QTableWidget(this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setColumnCount(5);
    grdMain->setHorizontalHeaderLabels({QStringLiteral("Rbr"), QStringLiteral("Datum"),
                                        QStringLiteral("Poslovni partner"), QStringLiteral("Broj računa"),
                                        QStringLiteral("Iznos")});
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid only shows how far the work has come. Disabled, it takes no clicks, so the user
    // cannot select a row other than the one Tekuci stands for.
    grdMain->setEnabled(false);
    grdMain->setMaximumHeight(140);
    l->addWidget(grdMain);

    qPoslovneJediniceZ = Query(QStringLiteral("qPoslovneJediniceZ"), KnjizenjeUlaznihERacuna::SqlJedinica());
    qDokumentiFakturiranjaZ =
        Query(QStringLiteral("qDokumentiFakturiranjaZ"), KnjizenjeUlaznihERacuna::SqlDokumenata());
    qBarCodes = Query(QStringLiteral("qBarCodes"), KnjizenjeUlaznihERacuna::SqlRobe());
    for (ado::TADOQuery* q : {qPoslovneJediniceZ, qDokumentiFakturiranjaZ, qBarCodes})
        q->SetConnection(&conn);

    gbZaglavlje = new QGroupBox(QStringLiteral("Ulazni računi - inicijalno:"), this);
    auto* f = new QFormLayout(gbZaglavlje);
    PoslovnaJedinicaZ = documents::NapraviIzbor(gbZaglavlje, qPoslovneJediniceZ, QStringLiteral("Oznaka"),
                                                QStringLiteral("Naziv"));
    PoslovnaJedinicaZ.oznaka->setObjectName(QStringLiteral("lePoslovnaJedinicaOznakaZ"));
    PoslovnaJedinicaZ.naziv->setObjectName(QStringLiteral("lePoslovnaJedinicaNazivZ"));
    DokumentZ = documents::NapraviIzbor(gbZaglavlje, qDokumentiFakturiranjaZ, QStringLiteral("Oznaka"),
                                        QStringLiteral("Naziv"));
    DokumentZ.oznaka->setObjectName(QStringLiteral("leDokumentOznakaZ"));
    DokumentZ.naziv->setObjectName(QStringLiteral("leDokumentNazivZ"));
    dtpDatumZ = new framework::TKWDateEdit(gbZaglavlje);
    dtpDatumZ->setObjectName(QStringLiteral("dtpDatumZ"));
    edtBrojZ = new QLineEdit(gbZaglavlje);
    edtBrojZ->setObjectName(QStringLiteral("edtBrojZ"));
    f->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinicaZ.red);
    f->addRow(QStringLiteral("Dokument:"), DokumentZ.red);
    f->addRow(QStringLiteral("Datum:"), dtpDatumZ);
    f->addRow(QStringLiteral("Broj:"), edtBrojZ);
    l->addWidget(gbZaglavlje);

    gbStavke = new QGroupBox(QStringLiteral("Stavke eRačuna"), this);
    auto* s = new QVBoxLayout(gbStavke);
    auto* naslovi = new QHBoxLayout;
    // Headings that begin with "Naziv" get stretch 3 and the others 1, the same factors
    // PrikaziERacunStavke gives the row widgets below them. Change both together or the columns
    // drift apart.
    for (const char* n : {"Rbr.", "Naziv artikla dobavljača", "eRačun-BarCode", "Naziv artikla/robe",
                          "Nabavni iznos", "Količina", "Kom"})
        naslovi->addWidget(new QLabel(QString::fromUtf8(n), gbStavke),
                           QString::fromUtf8(n).startsWith("Naziv") ? 3 : 1);
    s->addLayout(naslovi);
    sbStavke = new QScrollArea(gbStavke);
    sbStavke->setWidgetResizable(true);
    sadrzaj_ = new QWidget(sbStavke);
    retci_ = new QVBoxLayout(sadrzaj_);
    retci_->setSpacing(3);
    // This stretch stays the last item of the layout and pushes the rows to the top; new rows are
    // inserted ahead of it.
    retci_->addStretch();
    sbStavke->setWidget(sadrzaj_);
    s->addWidget(sbStavke, 1);
    l->addWidget(gbStavke, 1);

    auto* gumbi = new QHBoxLayout;
    btnSljedeci = new QPushButton(QStringLiteral("&Učitaj podatke"), this);
    btnSljedeci->setObjectName(QStringLiteral("btnSljedeci"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnSljedeci);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(btnSljedeci, &QPushButton::clicked, this, [this] { btnSljedeciClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    // The number depends on both the document and the unit, so a move to another row in either
    // list asks for it again.
    const auto broj = [this](ado::TDataSet&) { framework::Guard([this] { InicijalizirajBrojZ(); }); };
    qDokumentiFakturiranjaZ->AfterScroll = broj;
    qPoslovneJediniceZ->AfterScroll = broj;
    // A half-typed date is not valid, so the number is fetched only once the date is complete.
    // textEdited reports typing and not text set by code, which is why FormShow asks for the
    // number itself after setting the date.
    framework::On(dtpDatumZ, &QLineEdit::textEdited, this, [this] {
        if (dtpDatumZ->DateValid())
            InicijalizirajBrojZ();
    });
}

// Fills the grid first, then opens the lists, and only then sets the default unit, document and
// date. The number comes last because it is worked out from those three.
void TfrmFakturiranjeUvozERacuniKnjizenje::FormShow() {
    framework::TfrmInheritForm::FormShow();
    resize(1024, 700);
    // The list: the marked e-invoices in the order of their import.
    ado::TADOQuery q(nullptr, QStringLiteral("qTempUlazniERacuni"));
    q.SetConnection(&conn_);
    KnjizenjeUlaznihERacuna::PripremiOznaceneRacune(q, ids_, ro_);
    q.Open();
    // The ids are gathered again from the query, so that ids_[n] and grid row n are the same
    // invoice whatever order the caller passed. An id the query does not return drops out. The old
    // list was needed for the preparation above and may be emptied only after it.
    ids_.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grdMain->rowCount();
        grdMain->insertRow(r);
        ids_ << q.FieldByName(QStringLiteral("ID")).AsString();
        const QString iznos = QLocale(QLocale::Croatian)
                                  .toString(q.FieldByName(QStringLiteral("IznosRacuna")).AsFloat(), 'f', 2);
        const QStringList v{
            q.FieldByName(QStringLiteral("Rbr")).AsString(),
            q.FieldByName(QStringLiteral("Datum")).AsDateTime().toString(QStringLiteral("dd.MM.yyyy.")),
            q.FieldByName(QStringLiteral("PoslovniPartnerNaziv")).AsString(),
            q.FieldByName(QStringLiteral("BrojRacuna")).AsString(), iznos};
        for (int c = 0; c < v.size(); ++c)
            grdMain->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    // The parameter must have its value before the loop below opens the query.
    qPoslovneJediniceZ->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    for (ado::TADOQuery* u : {qPoslovneJediniceZ, qDokumentiFakturiranjaZ, qBarCodes})
        u->Open();
    const KnjizenjeUlaznihERacuna knjizenje(conn_);
    PoslovnaJedinicaZ.Postavi(knjizenje.ZadanaJedinica(ro_));
    DokumentZ.Postavi(knjizenje.ZadaniDokument());
    dtpDatumZ->SetDate(QDate::currentDate());
    InicijalizirajBrojZ();
    // With no invoices there is no row to select. Tekuci then already equals the size of the list,
    // which ProvjeriPodatke reports through imaRacuna.
    if (!ids_.isEmpty())
        grdMain->selectRow(0);
}

// Ctrl with Enter, on the main block or the keypad, presses the main button in whichever pass the
// form is. Returning at once keeps the key from the base class.
void TfrmFakturiranjeUvozERacuniKnjizenje::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (shift & Qt::ControlModifier)) {
        btnSljedeci->click();
        return;
    }
    framework::TfrmInheritForm::FormKeyDown(key, shift);
}

// Asks for the next number for the chosen document, unit and date and overwrites whatever stands
// in edtBrojZ. Without a document or a valid date the field is left as it is.
void TfrmFakturiranjeUvozERacuniKnjizenje::InicijalizirajBrojZ() {
    if (DokumentZ.Prazan() || !dtpDatumZ->DateValid())
        return;
    edtBrojZ->setText(QString::number(documents::PravilaZaglavljaProdaje(conn_).IduciBroj(
        {DokumentZ.ID(), ro_, PoslovnaJedinicaZ.ID(), dtpDatumZ->Date().toDate()})));
}

// Gathers the header into one structure and lets ProvjeriZaglavlje judge it; the field named in
// the refusal decides which edit gets the focus. It is more than a check: a refused number is
// replaced in the edit, so pressing the button again goes on with the new one.
QString TfrmFakturiranjeUvozERacuniKnjizenje::ProvjeriPodatke() {
    ZaglavljePrimkeERacuna z;
    // Tekuci counts from zero: with three invoices 0 to 2 pass, and 3 means the list is used up.
    z.imaRacuna = Tekuci < ids_.size();
    z.broj = edtBrojZ->text();
    z.datumIspravan = dtpDatumZ->DateValid();
    z.datum = dtpDatumZ->Date().toDate();
    // ID() is asked only when something is chosen. An empty choice goes in as an empty id, while
    // the code edit's text is passed as it stands.
    z.dokumentID = DokumentZ.Prazan() ? QString() : DokumentZ.ID();
    z.dokumentOznaka = DokumentZ.oznaka->text();
    z.jedinicaID = PoslovnaJedinicaZ.Prazan() ? QString() : PoslovnaJedinicaZ.ID();
    z.jedinicaOznaka = PoslovnaJedinicaZ.oznaka->text();
    z.radnaOrganizacijaID = ro_;
    framework::Odbijanje o = KnjizenjeUlaznihERacuna(conn_).ProvjeriZaglavlje(z);
    // A missing or wrong number is replaced by the next one.
    if (o.polje == QLatin1String("Broj")) {
        // A failure to fetch the new number is added to the refusal and not thrown, so the user
        // still learns why the old number was refused.
        try {
            InicijalizirajBrojZ();
        } catch (const std::exception& e) {
            o.poruka += QStringLiteral("\r\nGreška kod provjere: ") + ado::messageOf(e);
        }
        edtBrojZ->setFocus();
    } else if (o.polje == QLatin1String("Datum"))
        dtpDatumZ->setFocus();
    else if (o.polje == QLatin1String("DokumentID"))
        DokumentZ.oznaka->setFocus();
    else if (o.polje == QLatin1String("PoslovnaJedinicaID"))
        PoslovnaJedinicaZ.oznaka->setFocus();
    return o.poruka;
}

// Gives null when no line with that number is drawn; both callers test for it.
QWidget* TfrmFakturiranjeUvozERacuniKnjizenje::redak(int rb) const {
    return sadrzaj_->findChild<QWidget*>(QStringLiteral("pnlStavke") + nnn(rb));
}

// Draws one row for each line of eracun_, named by the line's own number and not by its position,
// so gaps in the numbering do no harm.
void TfrmFakturiranjeUvozERacuniKnjizenje::PrikaziERacunStavke() {
    // Only the direct children are deleted, as each panel takes its own widgets with it. They go
    // at once and not through deleteLater, because a leftover panel with the same name could be
    // found by redak in place of the new one.
    for (QWidget* w : sadrzaj_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    // With odobrenje set, amounts and quantities are shown with the opposite sign, so 10 appears
    // as minus 10. Only the display turns; eracun_ keeps the values as read, and it is what gets
    // posted.
    const int predznak = eracun_.odobrenje ? -1 : 1;
    for (const StavkaERacuna& s : eracun_.stavke) {
        auto* pnl = new QWidget(sadrzaj_);
        pnl->setObjectName(QStringLiteral("pnlStavke") + nnn(s.redniBroj));
        pnl->setFixedHeight(40);
        auto* h = new QHBoxLayout(pnl);
        h->setContentsMargins(0, 0, 0, 0);
        // Inserts just before the closing stretch: with two rows drawn the count is 3, so the new
        // row goes to index 2.
        retci_->insertWidget(retci_->count() - 1, pnl);
        // A line without a name gets a panel with a notice and no edits. On confirming,
        // btnSljedeciClick finds no goods edit there and skips the line, so its robaID and kom
        // stay as read.
        if (s.naziv.isEmpty()) {
            h->addWidget(new QLabel(QStringLiteral("Nije pronađena stavka. "), pnl));
            continue;
        }
        auto oznaka = [&](const QString& ime, const QString& tekst, int rastezanje) {
            auto* lab = new QLabel(tekst, pnl);
            lab->setObjectName(ime + nnn(s.redniBroj));
            h->addWidget(lab, rastezanje);
            return lab;
        };
        oznaka(QStringLiteral("labRbr"), QString::number(s.redniBroj) + QStringLiteral(". "), 1);
        oznaka(QStringLiteral("labNazivArtikla"), s.naziv, 3)->setToolTip(s.naziv);
        oznaka(QStringLiteral("labXmlBarCode"), s.barCode, 1);
        auto* le = new framework::TKWLookupEdit(pnl);
        le->setObjectName(QStringLiteral("leArtiklBarCode") + nnn(s.redniBroj));
        le->LookupDataSet = qBarCodes;
        le->LookupResultField = QStringLiteral("Naziv");
        // If the proposed id is not in qBarCodes the edit stays empty, and confirming it that way
        // clears the line's robaID.
        if (!s.robaID.isEmpty() && qBarCodes->Locate(QStringLiteral("ID"), s.robaID))
            le->setText(qBarCodes->FieldByName(QStringLiteral("Naziv")).AsString());
        h->addWidget(le, 3);
        auto* lb = new framework::TKWLookupButton(pnl);
        lb->setObjectName(QStringLiteral("lbArtiklBarCode") + nnn(s.redniBroj));
        lb->setText(QStringLiteral("..."));
        lb->LookupDataSet = qBarCodes;
        lb->LookupResultField = QStringLiteral("Naziv");
        lb->Edit1 = le;
        h->addWidget(lb);
        auto* plus = new QPushButton(QStringLiteral("+"), pnl);
        plus->setObjectName(QStringLiteral("btnDodajArtiklBarCode") + nnn(s.redniBroj));
        plus->setToolTip(QString::number(s.redniBroj));
        // The number is copied for the handler because s refers into eracun_, which sljedeci
        // replaces.
        const int rb = s.redniBroj;
        framework::On(plus, &QPushButton::clicked, this, [this, rb] { btnDodajArtiklBarCodeClick(rb); });
        h->addWidget(plus);
        oznaka(QStringLiteral("labXmlNabavnaCijena"), dvijeDecimale(s.iznos, predznak), 1)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        oznaka(QStringLiteral("labXmlKolicina"), dvijeDecimale(s.kolicina, predznak), 1)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* kom = new QLineEdit(s.kom.isEmpty() ? QStringLiteral("0") : s.kom, pnl);
        kom->setObjectName(QStringLiteral("dbeVeznaKolicina") + nnn(s.redniBroj));
        kom->setAlignment(Qt::AlignRight);
        // The pattern limits the characters, not their order: "1-2" can be typed here and becomes
        // 0 on confirming.
        kom->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+,\\-]*")), kom));
        h->addWidget(kom, 1);
    }
}

// Opens the entry form for new goods, filled with the line's bar code and name, and puts the new
// item's name into the line's edit. eracun_ is not touched; the item's id is worked out from the
// edit on confirming.
void TfrmFakturiranjeUvozERacuniKnjizenje::btnDodajArtiklBarCodeClick(int redniBroj) {
    QWidget* pnl = redak(redniBroj);
    if (!pnl)
        return;
    auto* le = pnl->findChild<framework::TKWLookupEdit*>(QStringLiteral("leArtiklBarCode") + nnn(redniBroj));
    const auto* naziv = pnl->findChild<QLabel*>(QStringLiteral("labNazivArtikla") + nnn(redniBroj));
    const auto* kod = pnl->findChild<QLabel*>(QStringLiteral("labXmlBarCode") + nnn(redniBroj));
    QString id;
    try {
        masterdata::TfrmFakturiranjeRobaUslugeDodaj d(this);
        d.FInicInicijalizacijaPodatakaIzDrugeForme = true;
        d.FInicBarCode = kod ? kod->text() : QString();
        d.FInicNazivArtikla = naziv ? naziv->text() : QString();
        if (framework::ShowModal(d) != framework::mrOk)
            return;
        id = d.robaID;
    } catch (const ado::EAbort&) {
        // Caught ahead of the general handler so that an abort does not bring up the error message
        // below.
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Greška pri otvaranju forme za unos nove robe/usluge!\r\n\r\n") +
            ado::messageOf(e));
        return;
    }
    // The list was read before the new item existed, so it has to be read again for Locate to find
    // it.
    qBarCodes->Requery();
    if (le && qBarCodes->Locate(QStringLiteral("ID"), id))
        le->setText(qBarCodes->FieldByName(QStringLiteral("Naziv")).AsString());
}

// Ends the work on the current invoice and prepares the next, or closes the form after the last.
// greska is empty after a successful posting.
void TfrmFakturiranjeUvozERacuniKnjizenje::sljedeci(const QString& greska) {
    ++Tekuci;
    Potvrdi = false;
    btnSljedeci->setText(QStringLiteral("&Učitaj podatke"));
    for (QWidget* w : sadrzaj_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    eracun_ = {};
    // A receipt may just have been written under the number shown, so the next one is fetched
    // before the user goes on.
    InicijalizirajBrojZ();
    // The posting errors begin with a line break, as in "\r\nGreška u bazi", which trimming
    // removes.
    if (!greska.trimmed().isEmpty())
        framework::ShowMessage(greska.trimmed());
    if (Tekuci < ids_.size()) {
        grdMain->selectRow(Tekuci);
        return;
    }
    btnSljedeci->hide();
    // Reached once the list is used up, also when no invoice could be posted. The follow-up form
    // gets the name of the chosen document as its filter and is left out when it is not
    // registered.
    framework::FormArgs args;
    args.Modul = QStringLiteral("Nabava");
    args.VrijednostFiltera = DokumentZ.Prazan() ? QString() : DokumentZ.naziv->text().trimmed();
    if (framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmNabavaKnjizenje")))
        if (QWidget* w = framework::FormRegistry::instance().create(
                QStringLiteral("TfrmNabavaKnjizenje"), framework::izvjestaj::reportEnvironment().mainWindow,
                args))
            shell::OtvoriMDIFormu(w);
    // The result is mrCancel here just as with btnZatvori; what was written can be read from
    // Primke.
    done(framework::mrCancel);
}

// The header is checked before both passes, since the user can change it between reading and
// confirming.
void TfrmFakturiranjeUvozERacuniKnjizenje::btnSljedeciClick() {
    const QString poruke = ProvjeriPodatke();
    if (!poruke.isEmpty()) {
        framework::ShowMessage(poruke);
        return;
    }
    if (!Potvrdi) {
        {
            // The busy window lives in this inner block so that it is closed before sljedeci shows
            // an error message.
            Zauzeto z(this, QStringLiteral("Učitavanje podataka eRačun-a..."));
            z.korak(QStringLiteral("Obrada podataka eRačun-a..."), 4);
            try {
                eracun_ =
                    UcitajERacunZaPrimku(conn_, ro_, ids_[Tekuci], QCoreApplication::applicationDirPath());
            } catch (const std::exception& e) {
                // A thrown error and one reported in greska end in the same field, so one test
                // below serves both. When the call throws, the assignment does not happen and
                // eracun_ is still the empty one from before.
                eracun_.greska = ado::messageOf(e);
            }
            if (eracun_.greska.isEmpty()) {
                z.korak(QStringLiteral("Prikaz stavki eRačun-a..."), 8);
                PrikaziERacunStavke();
            }
        }
        if (!eracun_.greska.isEmpty()) {
            sljedeci(eracun_.greska);
            return;
        }
        // Set only after the rows are drawn, so that the next click confirms lines the user has
        // seen.
        Potvrdi = true;
        btnSljedeci->setText(QStringLiteral("&Potvrdi"));
        return;
    }
    // The user's choices: the goods named in each line's edit, the factor of "Kom".
    for (StavkaERacuna& s : eracun_.stavke) {
        QWidget* pnl = redak(s.redniBroj);
        const auto* le =
            pnl ? pnl->findChild<QLineEdit*>(QStringLiteral("leArtiklBarCode") + nnn(s.redniBroj)) : nullptr;
        if (!le)
            continue;
        // The goods named in the edit: the proposed item while its name stands there (names may repeat),
        // else the first item of that name.
        const QString g = le->text().trimmed();
        const KnjizenjeUlaznihERacuna knjizenje(conn_);
        const QString predlozeni = s.robaID.isEmpty() ? QString() : knjizenje.NazivRobe(s.robaID);
        if (g.isEmpty())
            s.robaID.clear();
        else if (g != predlozeni.trimmed())
            s.robaID = knjizenje.RobaPoNazivu(g);
        const auto* kom = pnl->findChild<QLineEdit*>(QStringLiteral("dbeVeznaKolicina") + nnn(s.redniBroj));
        bool ok = false;
        const double k = kom ? kom->text().trimmed().replace(',', '.').toDouble(&ok) : 0;
        s.kom = ok ? QString::number(k, 'f', 4) : QStringLiteral("0");
    }
    PodaciPrimke p;
    p.radnaOrganizacijaID = ro_;
    p.poslovnaJedinicaID = PoslovnaJedinicaZ.ID();
    p.dokumentID = DokumentZ.ID();
    p.datum = dtpDatumZ->Date().toDate();
    p.broj = edtBrojZ->text().trimmed().toInt();
    p.korisnik = conn_.Params().User;
    QString greska;
    {
        Zauzeto z(this, QStringLiteral("Ažuriranje stavki eRačun-a..."));
        z.korak(QStringLiteral("Knjiženje primke..."), 6);
        try {
            // The id is added only when the call returns; a receipt that failed throws first and
            // leaves Primke as it was.
            Primke << KnjiziPrimkuIzERacuna(conn_, eracun_, p).id;
        } catch (const EPrimkaOdbijena& e) {
            greska = QStringLiteral("\r\n") + e.poruka;
        } catch (const ado::EDatabaseError& e) {
            // A broken unique key gets a text of its own that sends the user back to the entered
            // values; other database errors show the database's message.
            greska =
                e.category() == ado::ErrorCategory::UniqueViolation
                    ? QStringLiteral("\r\n[Violation of UNIQUE KEY] Nije moguće uvesti dokument sa unesenim "
                                     "parametrima. Provjerite vrijednosti. ")
                    : QStringLiteral("\r\nGreška u bazi. \r\n\r\n") + e.message();
        } catch (const std::exception& e) {
            greska = QStringLiteral("\r\nNije moguće uvesti XML dokument. \r\n\r\n") + ado::messageOf(e);
        }
    }
    // Runs after success and failure alike, with the busy window already closed.
    sljedeci(greska);
}

} // namespace goods::nabava
