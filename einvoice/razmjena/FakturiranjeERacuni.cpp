#include "einvoice/razmjena/FakturiranjeERacuni.h"

#include "einvoice/posrednici/Posrednici.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <QVBoxLayout>

namespace einvoice::razmjena {

namespace {

// The place of a unit in the list by its ID, whatever the ID's spelling; -1 when absent.
int mjestoJedinice(const QComboBox* c, const QString& id) {
    const QUuid trazeni = QUuid::fromString(id.trimmed());
    for (int i = 0; i < c->count(); ++i) {
        const QString podatak = c->itemData(i).toString();
        if (trazeni.isNull() ? podatak.isEmpty() : QUuid::fromString(podatak) == trazeni)
            return i;
    }
    return -1;
}

} // namespace

TfrmFakturiranjeERacuni::TfrmFakturiranjeERacuni(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("TfrmFakturiranjeERacuni"));
    SetCaption(QStringLiteral("e-Računi"));
    auto* glavni = new QVBoxLayout(this);

    gbDatum = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    auto* datumi = new QHBoxLayout(gbDatum);
    dtpOdDatuma = new QDateEdit(gbDatum);
    dtpDoDatuma = new QDateEdit(gbDatum);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        d->setCalendarPopup(true);
        datumi->addWidget(d);
    }
    const struct {
        char slovo;
        const char* opis;
    } gumbi[] = {{'D', "Današnji datum"},         {'J', "Jučerašnji datum"},
                 {'T', "Cijela tekuća godina"},   {'G', "Cijela godina knjiženja"},
                 {'P', "Prošla godina do danas"}, {'M', "Prošli mjesec"}};
    for (const auto& g : gumbi) {
        auto* b = new QPushButton(QString(QLatin1Char(g.slovo)), gbDatum);
        b->setObjectName(QStringLiteral("btnDatum") + QLatin1Char(g.slovo));
        b->setToolTip(QString::fromUtf8(g.opis));
        b->setMaximumWidth(28);
        datumi->addWidget(b);
        const char slovo = g.slovo;
        connect(b, &QPushButton::clicked, this, [this, slovo] { PostaviDatume(slovo); });
    }
    datumi->addStretch();
    glavni->addWidget(gbDatum);

    auto* jedinica = new QFormLayout;
    lePoslovnaJedinica = new QComboBox(this);
    jedinica->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    glavni->addLayout(jedinica);

    qMain = AddQuery(QStringLiteral("qMain"));
    qMain->SetConnection(&posrednici::vezaPosrednika());
    grdMain = new framework::TDBGrid(this);
    grdMain->SetEditing(false);
    grdMain->SetDataSource(AddDataSource(qMain));
    grdMain->SetColumns(
        {{QStringLiteral("Broj"), QStringLiteral("Broj")},
         {QStringLiteral("Datum"), QStringLiteral("Datum")},
         {QStringLiteral("PoslovniPartner"), QStringLiteral("Poslovni partner"), false, Qt::black, 320}});
    glavni->addWidget(grdMain, 1);

    auto* datoteka = new QHBoxLayout;
    datoteka->addWidget(new QLabel(QStringLiteral("Naziv datoteke:"), this));
    edtDatotekaNaziv = new QLineEdit(QStringLiteral("eRacun"), this);
    edtDatotekaEXT = new QLineEdit(QStringLiteral("xml"), this);
    edtDatotekaEXT->setMaxLength(3);
    edtDatotekaEXT->setMaximumWidth(48);
    edtDatotekaEXT->setEnabled(false);
    datoteka->addWidget(edtDatotekaNaziv, 1);
    datoteka->addWidget(new QLabel(QStringLiteral(" . "), this));
    datoteka->addWidget(edtDatotekaEXT);
    glavni->addLayout(datoteka);

    auto* gbPrilog = new QGroupBox(QStringLiteral("Priložena datoteka"), this);
    auto* prilog = new QHBoxLayout(gbPrilog);
    edtPrilozenaDatoteka = new QLineEdit(gbPrilog);
    btnPrilozenaDatoteka = new QPushButton(QStringLiteral("..."), gbPrilog);
    btnPrilozenaDatoteka->setMaximumWidth(28);
    prilog->addWidget(edtPrilozenaDatoteka, 1);
    prilog->addWidget(btnPrilozenaDatoteka);
    glavni->addWidget(gbPrilog);

    auto* gbDodatno = new QGroupBox(QStringLiteral("Dodatno"), this);
    auto* dodatno = new QHBoxLayout(gbDodatno);
    dodatno->addWidget(new QLabel(QStringLiteral("Slanje e-Računa:"), gbDodatno));
    rbApi = new QRadioButton(QStringLiteral("Api"), gbDodatno);
    rbDriver = new QRadioButton(QStringLiteral("Driver"), gbDodatno);
    rbApi->setChecked(true);
    dodatno->addWidget(rbApi);
    dodatno->addWidget(rbDriver);
    dodatno->addStretch();
    glavni->addWidget(gbDodatno);

    auto* dno = new QHBoxLayout;
    btnKopirajDatoteku = new QPushButton(QStringLiteral("Kopiraj datoteku"), this);
    btnKopirajDatoteku->setEnabled(false);
    btnIzvezi = new QPushButton(QStringLiteral("&Izvezi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnKopirajDatoteku);
    dno->addStretch();
    dno->addWidget(btnIzvezi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    connect(dtpOdDatuma, &QDateEdit::editingFinished, this, [this] { dtpOdDatumaExit(); });
    const auto ponovo = [this] {
        if (!skip_)
            framework::Guard([this] { OsvjeziPopis(); });
    };
    connect(dtpOdDatuma, &QDateEdit::dateChanged, this, ponovo);
    connect(dtpDoDatuma, &QDateEdit::dateChanged, this, ponovo);
    connect(lePoslovnaJedinica, &QComboBox::currentIndexChanged, this, ponovo);
    connect(btnPrilozenaDatoteka, &QPushButton::clicked, this, [this] {
        QString mapa = shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
        if (!QDir(mapa).exists())
            mapa = shell::PutanjaPodataka();
        const QString put = QFileDialog::getOpenFileName(this, QStringLiteral("Izbor datoteke"),
                                                         QDir::toNativeSeparators(mapa));
        if (!put.isEmpty())
            edtPrilozenaDatoteka->setText(put);
    });
    connect(btnIzvezi, &QPushButton::clicked, this, [this] {
        btnIzvezi->setEnabled(false);
        framework::Guard([this] { btnIzveziClick(); });
        btnIzvezi->setEnabled(true);
    });
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajDatotekuClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);

    // The period is today until the print hands over its own.
    skip_ = true;
    dtpOdDatuma->setDate(QDate::currentDate());
    dtpDoDatuma->setDate(QDate::currentDate());
    skip_ = false;
    punjenjeVariabli(QDate(), QDate(), false, {}, {}, 0, 0);
}

void TfrmFakturiranjeERacuni::FormShow() {
    TfrmInheritForm::FormShow();
    skip_ = true;
    knjizenje_ = funkcije::RazdobljeKnjizenja(posrednici::vezaPosrednika());
    // The entity's business units that have a premises mark.
    ado::TADOQuery jedinice;
    jedinice.SetConnection(&posrednici::vezaPosrednika());
    jedinice.SQL.SetText(QStringLiteral(
        "SELECT ID, Naziv, FiskalnaOznakaPJ, RobnoRadiExportRacuna, RobnoPutanjaZaExportRacuna, "
        "RobnoRadiExportRacunaUXML FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro "
        "AND coalesce(trim(FiskalnaOznakaPJ), '') <> '' ORDER BY FiskalnaOznakaPJ"));
    jedinice.Parameters.ParamByName(QStringLiteral("ro")).SetValue(posrednici::radnaOrganizacijaPosrednika());
    jedinice.Open();
    lePoslovnaJedinica->clear();
    lePoslovnaJedinica->addItem(QStringLiteral("Sve"), QString());
    for (jedinice.First(); !jedinice.Eof(); jedinice.Next())
        lePoslovnaJedinica->addItem(jedinice.FieldByName(QStringLiteral("FiskalnaOznakaPJ")).AsString() +
                                        QStringLiteral(" - ") +
                                        jedinice.FieldByName(QStringLiteral("Naziv")).AsString(),
                                    jedinice.FieldByName(QStringLiteral("ID")).AsString());
    const int i = mjestoJedinice(lePoslovnaJedinica, FPoslovnaJedinica);
    lePoslovnaJedinica->setCurrentIndex(i > 0 ? i : 0);
    skip_ = false;
    OsvjeziPopis();
    framework::UpisiAktivnost(QStringLiteral("Fakturiranje"), QStringLiteral("e-Računi"),
                              QStringLiteral("Pristup"), QString());
}

void TfrmFakturiranjeERacuni::punjenjeVariabli(const QDate& odDatuma, const QDate& doDatuma,
                                               bool viseDokumenata, const QString& dokumentFakturiranja,
                                               const QString& poslovnaJedinica, int doBrojaDokumenta,
                                               int odBrojaDokumenta) {
    FOdDatuma = odDatuma;
    FDoDatuma = doDatuma;
    FViseDokumenata = viseDokumenata;
    FDokumentFakturiranja = dokumentFakturiranja;
    FPoslovnaJedinica = poslovnaJedinica;
    FDoBrojaDokumenta = doBrojaDokumenta;
    FOdBrojaDokumenta = odBrojaDokumenta;
    grdMain->setEnabled(!FViseDokumenata);
    gbDatum->setEnabled(FViseDokumenata);
    skip_ = true;
    if (FOdDatuma.isValid())
        dtpOdDatuma->setDate(FOdDatuma);
    if (FDoDatuma.isValid())
        dtpDoDatuma->setDate(FDoDatuma);
    const int i = mjestoJedinice(lePoslovnaJedinica, FPoslovnaJedinica);
    if (i >= 0)
        lePoslovnaJedinica->setCurrentIndex(i);
    skip_ = false;
    if (lePoslovnaJedinica->count() > 0)
        framework::Guard([this] { OsvjeziPopis(); });
}

OdabirIzvozaERacuna TfrmFakturiranjeERacuni::odabir() const {
    OdabirIzvozaERacuna o;
    o.odDatuma = dtpOdDatuma->date();
    o.doDatuma = dtpDoDatuma->date();
    o.odBroja = FOdBrojaDokumenta;
    o.doBroja = FDoBrojaDokumenta;
    o.dokumentFakturiranjaID = FDokumentFakturiranja;
    o.poslovnaJedinicaID = lePoslovnaJedinica->currentData().toString();
    return o;
}

void TfrmFakturiranjeERacuni::OsvjeziPopis() {
    PripremiDokumenteIzvoza(*qMain, posrednici::radnaOrganizacijaPosrednika(), odabir());
    qMain->Open();
}

void TfrmFakturiranjeERacuni::PostaviDatume(char gumb, const QDate& danas) {
    QPair<QDate, QDate> d;
    if (gumb == 'P')
        d = {QDate(danas.year() - 1, 1, 1), danas.addYears(-1)};
    else
        d = funkcije::DatumiGumba(gumb, danas, knjizenje_);
    skip_ = true;
    dtpOdDatuma->setDate(d.first);
    dtpDoDatuma->setDate(d.second);
    skip_ = false;
    OsvjeziPopis();
}

void TfrmFakturiranjeERacuni::dtpOdDatumaExit() {
    if (dtpOdDatuma->date() != QDate(QDate::currentDate().year(), 1, 1))
        dtpDoDatuma->setDate(dtpOdDatuma->date());
}

QStringList TfrmFakturiranjeERacuni::DokumentiIzvoza() const {
    QStringList ids;
    if (!qMain->Active() || qMain->IsEmpty())
        return ids;
    if (!FViseDokumenata)
        return {qMain->FieldByName(QStringLiteral("ID")).AsString()};
    const int tekuci = qMain->RecNo();
    qMain->DisableControls();
    for (qMain->First(); !qMain->Eof(); qMain->Next())
        ids << qMain->FieldByName(QStringLiteral("ID")).AsString();
    qMain->SetRecNo(tekuci);
    qMain->EnableControls();
    return ids;
}

QString TfrmFakturiranjeERacuni::MapaIzvoza() {
    return shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
}

void TfrmFakturiranjeERacuni::btnIzveziClick() {
    const QStringList dokumenti = DokumentiIzvoza();
    if (dokumenti.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema dokumenata za izvoz eRačuna."));
        return;
    }
    if (rbDriver->isChecked())
        FormirajXmlDatotekuDriver(dokumenti);
    else
        FormirajXmlDatotekuApi(dokumenti);
}

namespace {

QStringList priloziIzvoza(const QLineEdit* edt) {
    const QString put = edt->text().trimmed();
    return put.isEmpty() ? QStringList() : QStringList{put};
}

} // namespace

void TfrmFakturiranjeERacuni::FormirajXmlDatotekuApi(const QStringList& dokumenti) {
    const IshodIzvozaERacuna ishod =
        PosaljiERacune(posrednici::vezaPosrednika(), dokumenti, priloziIzvoza(edtPrilozenaDatoteka));
    OsvjeziPopis();
    framework::ShowMessage(TekstIshodaIzvoza(ishod, static_cast<int>(dokumenti.size())));
}

void TfrmFakturiranjeERacuni::FormirajXmlDatotekuDriver(const QStringList& dokumenti) {
    QString naziv = edtDatotekaNaziv->text().trimmed();
    if (naziv.isEmpty() || naziv.contains(QLatin1Char('/')) || naziv.contains(QLatin1Char('\\')) ||
        naziv.startsWith(QLatin1Char('.'))) {
        framework::ShowMessage(QStringLiteral("Upišite naziv datoteke (bez mape)."));
        return;
    }
    const IshodIzvozaERacuna ishod = IzveziERacuneUDatoteke(
        posrednici::vezaPosrednika(), dokumenti, MapaIzvoza(), naziv, priloziIzvoza(edtPrilozenaDatoteka));
    ZadnjeDatoteke = ishod.datoteke;
    btnKopirajDatoteku->setEnabled(!ZadnjeDatoteke.isEmpty());
    QString tekst = TekstIshodaIzvoza(ishod, static_cast<int>(dokumenti.size()));
    if (!ishod.datoteke.isEmpty())
        tekst += QStringLiteral("\r\n\r\nSpremljeno: ") + QDir::toNativeSeparators(MapaIzvoza());
    framework::ShowMessage(tekst);
}

void TfrmFakturiranjeERacuni::btnKopirajDatotekuClick() {
    const QString mapa = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Izbor mape"), QDir::toNativeSeparators(shell::PutanjaPodataka()));
    if (mapa.isEmpty())
        return;
    const QStringList greske = KopirajDatotekeERacuna(ZadnjeDatoteke, mapa);
    framework::ShowMessage(greske.isEmpty()
                               ? QStringLiteral("Datoteke su kopirane u: ") + QDir::toNativeSeparators(mapa)
                               : QStringLiteral("Nisu kopirane datoteke:\r\n") +
                                     greske.join(QStringLiteral("\r\n")));
}

TfrmFakturiranjeERacuni* OtvoriFakturiranjeERacuni(const QString& modul, const OdabirIzvozaERacuna& odabir) {
    auto* forma = new TfrmFakturiranjeERacuni(framework::izvjestaj::reportEnvironment().mainWindow, modul);
    forma->RunCreate();
    framework::izvjestaj::reportEnvironment().openMdiForm(forma);
    forma->punjenjeVariabli(odabir.odDatuma, odabir.doDatuma, true, odabir.dokumentFakturiranjaID,
                            odabir.poslovnaJedinicaID, odabir.doBroja, odabir.odBroja);
    return forma;
}

} // namespace einvoice::razmjena
