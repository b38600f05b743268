#include "einvoice/razmjena/ERacunPretinac.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PretinacERacuna.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace einvoice::razmjena {

namespace {

QString isoVrijemePretinca(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
           t.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

TfrmERacunPretinac::TfrmERacunPretinac(QWidget* owner, ado::TADOQuery* filter, const QString& akcija)
    : TModalDialog(owner), akcija_(akcija) {
    setObjectName(QStringLiteral("TfrmERacunPretinac"));
    setWindowTitle(QStringLiteral("eRačun pretinac"));
    auto* glavni = new QVBoxLayout(this);
    tsOsnovno = new QTabWidget(this);
    auto* stranica = new QWidget(tsOsnovno);
    auto* sadrzaj = new QVBoxLayout(stranica);
    grdERacuni = new framework::TDBGrid(stranica);
    btnAzurirajERacun = new QPushButton(QStringLiteral("Ažuriraj račun"), stranica);
    sadrzaj->addWidget(grdERacuni);
    sadrzaj->addWidget(btnAzurirajERacun, 0, Qt::AlignLeft);
    tsOsnovno->addTab(stranica, QStringLiteral("&Osnovno"));
    glavni->addWidget(tsOsnovno);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    resize(720, 420);

    qTemp = std::make_unique<ado::TADOQuery>();
    qTemp->SetConnection(&posrednici::vezaPosrednika());
    dsTemp = std::make_unique<ado::TDataSource>(qTemp.get());
    grdERacuni->SetDataSource(dsTemp.get());
    grdERacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(grdERacuni, &QAbstractItemView::doubleClicked, this, [this] { grdERacuniDblClick(); });
    connect(btnAzurirajERacun, &QPushButton::clicked, this, [this] { btnAzurirajERacunClick(); });
    connect(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });

    if (filter) {
        qTempFilter = filter;
        try {
            if (!qTempFilter->Active())
                qTempFilter->Open();
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("[eRačun pretinac] Greška filtera.\r\n") +
                                   QString::fromUtf8(e.what()));
        }
    }
}

TfrmERacunPretinac::~TfrmERacunPretinac() {
    grdERacuni->SetDataSource(nullptr);
}

void TfrmERacunPretinac::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    FormShow();
}

void TfrmERacunPretinac::FormShow() {
    auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
    zauzeto->setWindowTitle(QStringLiteral("eRačun"));
    zauzeto->labPoruka->setText(QStringLiteral("Priprema pretinca..."));
    QCoreApplication::processEvents();
    if (!posrednici::KreirajTablicuPretinca(posrednici::vezaPosrednika()))
        return;
    if (qTempFilter && qTempFilter->Active()) {
        zauzeto->labPoruka->setText(QStringLiteral("Preuzimanje podataka..."));
        // The texts of the listing are not shown: the grid shows what the work table holds.
        if (posrednici::UcitajPostavkePosrednika().trimmed().isEmpty()) {
            posrednici::TeRacunPoljaFilterRec f;
            f.FApiAction = akcija_;
            const QDate danas = QDate::currentDate();
            f.FFrom = isoVrijemePretinca(QDateTime(danas, QTime(0, 0)));
            f.FTo = isoVrijemePretinca(QDateTime(danas.addDays(1), QTime(0, 0)));
            if (ado::TField* od = qTempFilter->FindField(QStringLiteral("FFrom")))
                f.FFrom = isoVrijemePretinca(od->AsDateTime());
            if (ado::TField* doV = qTempFilter->FindField(QStringLiteral("FTo")))
                f.FTo = isoVrijemePretinca(doV->AsDateTime());
            posrednici::PosaljiNaredbuPosredniku(f);
        }
        posrednici::OslobodiPostavkePosrednika();
    }
    zauzeto->labPoruka->setText(QStringLiteral("Obrada podataka..."));
    qTemp->Close();
    qTemp->SQL.SetText(
        QStringLiteral("SELECT * FROM _tempERacunPretinacZaglavlja ORDER BY DatumVrijemeSlanja DESC"));
    qTemp->Open();
    qTemp->SetReadOnly(true);
    struct Stupac {
        const char* ime;
        const char* naslov;
        int sirina;
        bool vidljiv;
    };
    static const Stupac stupci[] = {
        {"ElectronicId", "ElectronicId", 75, true},
        {"Dohvacen", "Dohvati", 45, false},
        {"NazivDokumenta", "Naziv dokumenta", 120, true},
        {"StatusNaziv", "Status", 75, true},
        {"NazivPosiljatelja", "Poslao", 120, false},
        {"DatumVrijemeSlanja", "Vrijeme slanja", 120, true},
        {"DatumVrijemeDostave", "Vrijeme dostave", 120, true},
    };
    QList<framework::TColumn> kolone;
    for (const auto& s : stupci)
        if (s.vidljiv)
            kolone.append(
                {QString::fromLatin1(s.ime), QString::fromUtf8(s.naslov), false, Qt::black, s.sirina});
    grdERacuni->SetColumns(kolone);
    FiltrirajTempPodatke();
}

void TfrmERacunPretinac::FiltrirajTempPodatke() {
    qTemp->SetFiltered(false);
    if (akcija_ == QLatin1String("DodatnaProvjeraERacuna")) {
        const QString naziv =
            qTempFilter && qTempFilter->FindField(QStringLiteral("ERacunNazivDokumenta"))
                ? qTempFilter->FieldByName(QStringLiteral("ERacunNazivDokumenta")).AsString()
                : QString();
        qTemp->SetFilter(QStringLiteral("NazivDokumenta LIKE ") +
                         ado::QuotedFilterStr(naziv + QStringLiteral("%")) + QStringLiteral(" "));
    }
    qTemp->SetFiltered(true);
}

void TfrmERacunPretinac::grdERacuniDblClick() {
    AzurirajPodatkeERacuna();
}

void TfrmERacunPretinac::btnAzurirajERacunClick() {
    AzurirajPodatkeERacuna();
}

void TfrmERacunPretinac::btnPrikaziClick() {
    done(framework::mrOk);
}

void TfrmERacunPretinac::btnZatvoriClick() {
    done(framework::mrCancel);
}

void TfrmERacunPretinac::AzurirajPodatkeERacuna() {
    if (!qTemp->Active() || qTemp->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoji zapis za ažuriranje. "));
        return;
    }
    if (framework::AskYesNo(QStringLiteral("Ažuriraj ") +
                            qTemp->FieldByName(QStringLiteral("NazivDokumenta")).AsString() +
                            QStringLiteral(" račun sa statusom: ") +
                            qTemp->FieldByName(QStringLiteral("StatusNaziv")).AsString()) != QMessageBox::Yes)
        return;
    if (!qTempFilter || !qTempFilter->FindField(QStringLiteral("ERacunNazivDokumenta"))) {
        framework::ShowMessage(QStringLiteral("Nije pronađen eRačun naziv dokumenta. "));
        return;
    }
    AzurirajERacunUZaglavlju(qTempFilter->FieldByName(QStringLiteral("ERacunNazivDokumenta")).AsString(),
                             *qTemp);
}

bool AzurirajERacunUZaglavlju(const QString& nazivDokumenta, ado::TDataSet& popis) {
    const int kosa = nazivDokumenta.indexOf(QLatin1Char('/'));
    const QString godina = kosa < 0 ? QString() : nazivDokumenta.mid(kosa + 1, 4);
    const QString prije = kosa < 0 ? nazivDokumenta : nazivDokumenta.left(kosa);
    const QString broj = prije.section(QLatin1Char('-'), 0, 0);
    const QString pj = prije.section(QLatin1Char('-'), 1, 1);
    const QString blagajna = prije.section(QLatin1Char('-'), 2);
    try {
        const QString status = posrednici::DohvatiOpisStatusaERacuna(
            popis.FieldByName(QStringLiteral("Status")).AsString(), QString(), QStringLiteral("ID"));
        ado::TADOQuery u;
        u.SetConnection(&posrednici::vezaPosrednika());
        u.SQL.SetText(QStringLiteral(
            "UPDATE FakturiranjeZaglavlja fz SET ElectronicID = :e, eStatusiID = :s, eRacunSentTime = :t "
            "FROM FakturiranjePoslovneJedinice pj, FakturiranjeDokumenti d "
            "WHERE pj.ID = fz.PoslovnaJedinicaID AND d.ID = fz.DokumentFakturiranjaID "
            "AND fz.RadnaOrganizacijaID = :ro AND CAST(fz.Broj AS text) = :b AND pj.FiskalnaOznakaPJ = :pj "
            "AND d.FiskalnaOznakaBlagajne = :bl AND CAST(fz.Godina AS text) = :g"));
        u.Parameters.ParamByName(QStringLiteral("e"))
            .SetValue(popis.FieldByName(QStringLiteral("ElectronicId")).AsString());
        u.Parameters.ParamByName(QStringLiteral("s"))
            .SetValue(status.isEmpty() ? QVariant() : QVariant(status));
        u.Parameters.ParamByName(QStringLiteral("t"))
            .SetValue(popis.FieldByName(QStringLiteral("DatumVrijemeSlanja")).Value());
        u.Parameters.ParamByName(QStringLiteral("ro")).SetValue(posrednici::radnaOrganizacijaPosrednika());
        u.Parameters.ParamByName(QStringLiteral("b")).SetValue(broj);
        u.Parameters.ParamByName(QStringLiteral("pj")).SetValue(pj);
        u.Parameters.ParamByName(QStringLiteral("bl")).SetValue(blagajna);
        u.Parameters.ParamByName(QStringLiteral("g")).SetValue(godina);
        u.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo ažuriranje eRačuna.\r\n") +
                               QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace einvoice::razmjena
