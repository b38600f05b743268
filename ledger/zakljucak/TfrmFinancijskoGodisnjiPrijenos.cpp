#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "ledger/zakljucak/GodisnjiPrijenos.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::zakljucak {

namespace {

void napuniPopisPrijenosa(QComboBox* c, const QString& sql, bool prazno) {
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(sql);
    q.Open();
    if (prazno)
        c->addItem(QString(), QString());
    for (; !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
}

} // namespace

TfrmFinancijskoGodisnjiPrijenos::TfrmFinancijskoGodisnjiPrijenos(QWidget* owner, const Knjiga& knjiga)
    : TModalDialog(owner), Knjiga_(knjiga) {
    setObjectName(QStringLiteral("frm%1GodisnjiPrijenos").arg(QString::fromLatin1(knjiga.prefiks)));
    setWindowTitle(QString::fromUtf8(knjiga.modul) + QStringLiteral(" - Godišnji prijenos"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtRadnaOrganizacija = new QLineEdit(this);
    edtRadnaOrganizacija->setObjectName(QStringLiteral("edtRadnaOrganizacija"));
    edtRadnaOrganizacija->setEnabled(false);
    f->addRow(QStringLiteral("Radna organizacija:"), edtRadnaOrganizacija);
    edtIzGodine = new QLineEdit(this);
    edtIzGodine->setObjectName(QStringLiteral("edtIzGodine"));
    f->addRow(QStringLiteral("Iz godine:"), edtIzGodine);
    dtpDatumDokumentaPST = new framework::TKWDateEdit(this);
    dtpDatumDokumentaPST->setObjectName(QStringLiteral("dtpDatumDokumentaPST"));
    f->addRow(QStringLiteral("Datum dokumenta početnog stanja:"), dtpDatumDokumentaPST);
    leDokument = new QComboBox(this);
    leDokument->setObjectName(QStringLiteral("leDokument"));
    f->addRow(QStringLiteral("Dokument početnog stanja:"), leDokument);
    l->addLayout(f);

    auto* g = new QGroupBox(QStringLiteral("Konta za prijenos:"), this);
    auto* gl = new QVBoxLayout(g);
    cbKontaAnaliticka = new QCheckBox(QStringLiteral("Analitička konta / Analitička s mjestom troška"), g);
    cbKontaAnaliticka->setObjectName(QStringLiteral("cbKontaAnaliticka"));
    cbKontaAnaliticka->setChecked(true);
    gl->addWidget(cbKontaAnaliticka);
    auto* red = new QHBoxLayout;
    rbKontaSva = new QRadioButton(QStringLiteral("Sva konta"), g);
    rbKontaSva->setObjectName(QStringLiteral("rbKontaSva"));
    rbKontaSva->setChecked(true);
    rbKontaJedan = new QRadioButton(QStringLiteral("Konto:"), g);
    rbKontaJedan->setObjectName(QStringLiteral("rbKontaJedan"));
    leKonto = new QComboBox(g);
    leKonto->setObjectName(QStringLiteral("leKonto"));
    red->addWidget(rbKontaSva);
    red->addWidget(rbKontaJedan);
    red->addWidget(leKonto, 1);
    gl->addLayout(red);
    cbKontaSinteticka = new QCheckBox(QStringLiteral("Sintetička konta"), g);
    cbKontaSinteticka->setObjectName(QStringLiteral("cbKontaSinteticka"));
    cbKontaSinteticka->setChecked(true);
    gl->addWidget(cbKontaSinteticka);
    cbKontaMjestaTroska = new QCheckBox(QStringLiteral("Mjesta troška konta"), g);
    cbKontaMjestaTroska->setObjectName(QStringLiteral("cbKontaMjestaTroska"));
    cbKontaMjestaTroska->setChecked(true);
    gl->addWidget(cbKontaMjestaTroska);
    l->addWidget(g);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->installEventFilter(this);
    auto* gumbi = new QHBoxLayout(Panel1);
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), Panel1);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), Panel1);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addWidget(Panel1);

    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    connect(leKonto, &QComboBox::activated, this, [this] { leNazivKontaChange(); });
    connect(rbKontaSva, &QRadioButton::clicked, this, [this] { rbKontaSvaClick(); });
    connect(rbKontaJedan, &QRadioButton::clicked, this, [this] { rbKontaJedanClick(); });
    if (&knjiga == &Neprofitno()) {
        cbKontaAnaliticka->setText(QStringLiteral("Analitička konta"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{cbKontaMjestaTroska, rbKontaSva, rbKontaJedan, leKonto})
            w->hide();
        cbKontaMjestaTroska->setChecked(false);
    }
    // The craftsmen's books carry their open items only, of all accounts or of one.
    if (&knjiga == &Obrtnici()) {
        for (QCheckBox* c : {cbKontaAnaliticka, cbKontaSinteticka, cbKontaMjestaTroska})
            c->hide();
        cbKontaSinteticka->setChecked(false);
        cbKontaMjestaTroska->setChecked(false);
    }
    FormShow();
}

void TfrmFinancijskoGodisnjiPrijenos::FormShow() {
    edtRadnaOrganizacija->setText(
        framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
    napuniPopisPrijenosa(
        leDokument,
        QStringLiteral("SELECT '{' || upper(d.ID::text) || '}', d.Naziv FROM %1 d ORDER BY d.Naziv")
            .arg(Knjiga_.Tablica("DokumentiKnjizenja")),
        false);
    napuniPopisPrijenosa(
        leKonto,
        QStringLiteral("SELECT '{' || upper(ID::text) || '}', Konto || ' ' || COALESCE(Naziv, '') FROM %1 "
                       "ORDER BY Konto")
            .arg(QString::fromLatin1(Knjiga_.kontniPlan)),
        true);
    edtIzGodine->setText(QString::number(QDate::currentDate().year() - 1));
    dtpDatumDokumentaPST->SetDate(QDate(QDate::currentDate().year(), 1, 1));
    const int i = leDokument->findData(DokumentPocetnogStanja(*framework::shellHooks().connMain, Knjiga_));
    leDokument->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmFinancijskoGodisnjiPrijenos::leNazivKontaChange() {
    Skip = true;
    rbKontaJedan->setChecked(!leKonto->currentData().toString().isEmpty());
    rbKontaSva->setChecked(leKonto->currentData().toString().isEmpty());
    Skip = false;
}

void TfrmFinancijskoGodisnjiPrijenos::rbKontaJedanClick() {
    if (!Skip)
        leKonto->setFocus();
}

void TfrmFinancijskoGodisnjiPrijenos::rbKontaSvaClick() {
    if (Skip)
        return;
    Skip = true;
    leKonto->setCurrentIndex(0);
    rbKontaSva->setChecked(true);
    Skip = false;
}

void TfrmFinancijskoGodisnjiPrijenos::Panel1Click() {
    prikaziSqlText = !prikaziSqlText;
    framework::ShowMessage(prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                          : QStringLiteral("Prikaz upita deaktiviran."));
}

bool TfrmFinancijskoGodisnjiPrijenos::eventFilter(QObject* o, QEvent* e) {
    if (o == Panel1 && e->type() == QEvent::MouseButtonRelease)
        framework::Guard([this] { Panel1Click(); });
    return TModalDialog::eventFilter(o, e);
}

void TfrmFinancijskoGodisnjiPrijenos::btnPrikaziClick() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    QString razlozi, prviRazlog;
    const auto dodaj = [&razlozi, &prviRazlog](const QString& r) {
        if (razlozi.isEmpty())
            prviRazlog = r.startsWith(QStringLiteral("- ")) ? r.mid(2) : r;
        razlozi += QStringLiteral("\r\n") + r;
    };
    // The database lets the general and the non-profit ledger's opening vouchers be written with
    // the module's "Izmjena" beside its "Dodavanje": both are asked before anything is written.
    const QString modul = QString::fromUtf8(Knjiga_.modul);
    if (!framework::ProvjeriPravoModula(modul, QStringLiteral("Dodavanje"), true) ||
        ((&Knjiga_ == &Neprofitno() || &Knjiga_ == &Financijsko()) &&
         !framework::ProvjeriPravoModula(modul, QStringLiteral("Izmjena"), true)))
        dodaj(QStringLiteral("- Nemate potrebna prava."));
    const bool datumIspravan = dtpDatumDokumentaPST->DateValid() && !dtpDatumDokumentaPST->Date().isNull();
    bool godinaIspravna = false;
    const int godina = edtIzGodine->text().trimmed().toInt(&godinaIspravna);
    // The non-profit ledger stops at the first fault: its own message, the cursor in its field.
    if (&Knjiga_ == &Neprofitno()) {
        if (!razlozi.isEmpty())
            return;
        if (!datumIspravan) {
            dtpDatumDokumentaPST->setFocus();
            framework::ShowMessage(QStringLiteral("Datum nije pravilno upisan."));
            return;
        }
        if (!godinaIspravna) {
            edtIzGodine->setFocus();
            framework::ShowMessage(QStringLiteral("Godina nije ispravno upisana."));
            return;
        }
    }
    if (!datumIspravan) {
        dodaj(QStringLiteral("- Neispravno upisan datum."));
        dtpDatumDokumentaPST->setFocus();
    }
    if (!godinaIspravna) {
        dodaj(QStringLiteral("- Neispravno upisana godina."));
        edtIzGodine->setFocus();
    }
    ParametriPrijenosa p;
    p.Knjiga_ = &Knjiga_;
    p.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.DokumentID = leDokument->currentData().toString();
    if (p.DokumentID.isEmpty()) {
        dodaj(QStringLiteral("- Niste izabrali dokument početnog stanja."));
        leDokument->setFocus();
    }
    p.IzGodine = godina;
    p.DatumDokumentaPST = datumIspravan ? dtpDatumDokumentaPST->Date().toDate() : QDate();
    p.KontaAnaliticka = cbKontaAnaliticka->isChecked();
    p.KontaSinteticka = cbKontaSinteticka->isChecked();
    p.KontaMjestaTroska = cbKontaMjestaTroska->isChecked();
    p.KontoID = rbKontaJedan->isChecked() ? leKonto->currentData().toString() : QString();
    if (datumIspravan && godinaIspravna && !p.DokumentID.isEmpty())
        for (const QString& r : RazloziProtivPrijenosa(conn, p))
            dodaj(r);
    if (!razlozi.isEmpty()) {
        // The non-profit ledger names the first reason alone, in its own words.
        if (&Knjiga_ == &Neprofitno()) {
            framework::ShowMessage(prviRazlog);
            return;
        }
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") + razlozi.mid(2));
        return;
    }
    framework::TfrmProgress napredak(this);
    napredak.setWindowTitle(QStringLiteral("Godišnji prijenos"));
    napredak.Label1->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    napredak.Progress->setRange(0, 3);
    napredak.Progress->setValue(0);
    napredak.show();
    // The show-query switch: the analytic read's text goes to the clipboard, once.
    bool upitPredan = false;
    const auto upit = [this, &upitPredan](const QString& t) {
        QGuiApplication::clipboard()->setText(t);
        upitPredan = true;
        prikaziSqlText = false;
    };
    const auto javiUpit = [&upitPredan] {
        if (upitPredan)
            framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    };
    try {
        ObaviPrijenos(
            conn, p,
            [&napredak](const QString& t) {
                napredak.Label1->setText(t);
                napredak.Progress->setValue(napredak.Progress->value() + 1);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            prikaziSqlText ? std::function<void(const QString&)>(upit)
                           : std::function<void(const QString&)>());
    } catch (const ado::EDatabaseError&) {
        javiUpit();
        throw;
    } catch (const std::runtime_error& e) {
        javiUpit();
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    javiUpit();
    if (&Knjiga_ == &Obrtnici() || &Knjiga_ == &Neprofitno())
        framework::UpisiAktivnost(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Godišnji prijenos"),
                                  QStringLiteral("Obavljen godišnji prijenos"), QString());
    framework::ShowMessage(&Knjiga_ == &Neprofitno() ? QStringLiteral("Godišnji prijenos je završen.")
                                                     : QStringLiteral("Godišnji prijenos je obavljen."));
    done(framework::mrOk);
}

} // namespace ledger::zakljucak
