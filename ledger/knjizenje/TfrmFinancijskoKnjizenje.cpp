#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"

#include "einvoice/exchange/UvozERacuna.h"
#include "einvoice/intermediaries/Posrednici.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "framework/DataSetModel.h"
#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ProvjereDokumenata.h"
#include "ledger/knjizenje/IspisTemeljnice.h"
#include "ledger/knjizenje/KarticaPartnera.h"
#include "ledger/knjizenje/KnjigePDV.h"
#include "ledger/knjizenje/Predlosci.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoFiltriraj.h"
#include "ledger/knjizenje/TfrmFinancijskoKopirajDokument.h"
#include "ledger/knjizenje/TfrmFinancijskoStornirajDokument.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/MdiRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ledger::knjizenje {

using framework::AskedYes;
using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {
const QString kModul = QStringLiteral("Financijsko knjigovodstvo");

QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    if (panel->layout())
        panel->layout()->addWidget(b);
    return b;
}

QString bezZagrada(const QString& id) {
    const QUuid u(id);
    return u.isNull() ? id : u.toString(QUuid::WithoutBraces);
}

// An amount field's text: "1.234,56".
QString tekstIznosa(rtl::Currency c) {
    QString t = c.roundedTo(2).toSqlString();
    t.chop(2);
    const bool minus = t.startsWith('-');
    if (minus)
        t.remove(0, 1);
    QString cijeli = t.section('.', 0, 0), dec = t.section('.', 1);
    for (int i = cijeli.size() - 3; i > 0; i -= 3)
        cijeli.insert(i, '.');
    return (minus ? "-" : "") + cijeli + "," + dec;
}

// The open amounts are read-only to the user; the journal itself writes them.
void postaviOtvoreni(ado::TDataSet& d, const char* polje, rtl::Currency c) {
    ado::TField& f = d.FieldByName(QLatin1String(polje));
    const bool samoCitanje = f.ReadOnly();
    f.SetReadOnly(false);
    f.SetAsCurrency(c);
    f.SetReadOnly(samoCitanje);
}

rtl::Currency iznos(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency{} : f.AsCurrency();
}
} // namespace

TfrmFinancijskoKnjizenje::TfrmFinancijskoKnjizenje(QWidget* owner, const QString& modul,
                                                   const QString& filter)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, filter),
      RadnaOrganizacijaID(bezZagrada(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))) {
    setObjectName(QStringLiteral("frmFinancijskoKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    Postavke = UcitajPostavke(*qZaglavlja->Connection());

    qFilter->SQL.SetText(QStringLiteral(
        "SELECT d.ID, d.Naziv, o.Naziv AS OpisDokumentaKnjizenja, t.Naziv AS TipDokumentaKnjizenja, "
        "d.TipDokumentaKnjizenjaID, d.PretpostavljeniKontoID, d.PretpostavljenoMjestoTroskaID, "
        "d.ZatvoriNaIstomDokumentu FROM FinancijskoDokumentiKnjizenja d LEFT JOIN OpisiDokumenataKnjizenja o "
        "ON o.ID "
        "= d.OpisDokumentaKnjizenjaID LEFT JOIN TipoviDokumenataKnjizenja t ON t.ID = "
        "d.TipDokumentaKnjizenjaID ORDER "
        "BY d.Naziv"));
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentKnjizenjaID, z.Broj, z.Datum, z.Godina, "
        "z.PoslovniPartnerID, "
        "z.MjestoTroskaID, z.Opis, z.Dugovni, z.Potrazni, z.StatusID, s.Oznaka AS Status, p.Naziv1 AS "
        "PoslovniPartner, m.Naziv AS MjestoTroska, z.RezerviraoKorisnik, z.PreuzeoPravoVlasnistvaKorisnik, "
        "z.Napomena, dk.Naziv AS DokumentKnjizenja, z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser "
        "FROM "
        "FinancijskoZaglavlja z LEFT JOIN FinancijskoDokumentiKnjizenja dk ON dk.ID = z.DokumentKnjizenjaID "
        "LEFT "
        "JOIN "
        "FinancijskoStatusi s ON s.ID = z.StatusID LEFT JOIN PoslovniPartneri p ON p.ID = "
        "z.PoslovniPartnerID LEFT "
        "JOIN MjestaTroska m ON m.ID = z.MjestoTroskaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
        "z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < "
        "CAST(:do AS "
        "timestamp) + interval '1 day' ORDER BY z.Godina, z.Broj"));
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        ParametriPopisaTemeljnica(
            qZaglavlja->Parameters, RadnaOrganizacijaID,
            qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
            Postavke.PrikazOdDatuma, Postavke.PrikazDoDatuma);
    };
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"DokumentKnjizenjaID", ""},
                     {"Godina", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"StatusID", ""},
                     {"Status", "ST"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Profitni centar / mjesto troška"},
                     {"Potrazni", "Potražni"},
                     {"RezerviraoKorisnik", ""},
                     {"DokumentKnjizenja", ""},
                     {"PreuzeoPravoVlasnistvaKorisnik", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName("Datum").OnChange = [this](ado::TField&) { predloziBrojZaDatum(); };
    };

    qKonta =
        Query(QStringLiteral("qKonta"),
              QStringLiteral(
                  "SELECT k.ID, k.Konto, k.Naziv, k.KnjigaID, v.Naziv AS VrstaKonta, o.Naziv AS "
                  "OpisKonta, t.Naziv AS TipKonta FROM KontniPlan k LEFT JOIN VrsteKonta v ON v.ID = "
                  "k.VrstaKontaID LEFT JOIN OpisiKonta o ON o.ID = k.OpisKontaID LEFT JOIN TipoviKonta "
                  "t ON t.ID = k.TipKontaID WHERE COALESCE(k.NijeOsnovniKonto, 0) = 0 ORDER BY k.Konto"));
    qPoslovniPartneri =
        Query(QStringLiteral("qPoslovniPartneri"),
              QStringLiteral(
                  "SELECT p.ID, p.Naziv1, p.Naziv2, p.PorezniBroj, r.ID AS ZiroRacunID, r.Broj AS "
                  "BrojZiroRacuna FROM PoslovniPartneri p LEFT JOIN LATERAL (SELECT ID, Broj FROM Racuni "
                  "WHERE PoslovniPartnerID = p.ID ORDER BY Glavni DESC NULLS LAST, Broj LIMIT 1) r ON "
                  "true WHERE COALESCE(p.StatusNeaktivno, 0) = 0 ORDER BY p.Naziv1"));
    qMjestaTroska = Query(QStringLiteral("qMjestaTroska"),
                          QStringLiteral("SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = "
                                         "CAST(:ro AS uuid) ORDER BY Naziv"));
    qMjestaTroska->Parameters.ParamByName("ro").SetValue(RadnaOrganizacijaID);
    qProjekti = Query(QStringLiteral("qProjekti"),
                      QStringLiteral("SELECT ID, Oznaka, Naziv FROM FinancijskoProjekti ORDER BY Oznaka"));
    qStavke->SQL.SetText(QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, KontoID, ProjektID, "
                                        "PoslovniPartnerID, MjestoTroskaID, VeznaOznaka, Opis, "
                                        "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, InsertTime, "
                                        "InsertUser, UpdateTime, UpdateUser FROM "
                                        "FinancijskoStavke WHERE ZaglavljeID = :ID ORDER BY RedniBroj"));
    qStavke->AddLookupField("Konto", ado::ftString, "KontoID", qKonta, "ID", "Konto").SetDisplayWidth(10);
    qStavke->AddLookupField("NazivKonta", ado::ftString, "KontoID", qKonta, "ID", "Naziv")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("VrstaKonta", ado::ftString, "KontoID", qKonta, "ID", "VrstaKonta");
    qStavke->AddLookupField("OpisKonta", ado::ftString, "KontoID", qKonta, "ID", "OpisKonta");
    qStavke->AddLookupField("TipKonta", ado::ftString, "KontoID", qKonta, "ID", "TipKonta");
    qStavke
        ->AddLookupField("PoslovniPartner", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                         "Naziv1")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("PPZiroRacunID", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                            "ZiroRacunID");
    qStavke->AddLookupField("PPBrojZiroRacuna", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                            "BrojZiroRacuna");
    qStavke->AddLookupField("MjestoTroska", ado::ftString, "MjestoTroskaID", qMjestaTroska, "ID", "Naziv")
        .SetDisplayWidth(20);
    qStavke->AddLookupField("Projekt", ado::ftString, "ProjektID", qProjekti, "ID", "Oznaka")
        .SetDisplayWidth(12);
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        for (ado::TADOQuery* q : {qKonta, qPoslovniPartneri, qMjestaTroska, qProjekti})
            if (!q->Active())
                q->Open();
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"KontoID", ""},
                     {"ProjektID", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"VrstaKonta", ""},
                     {"OpisKonta", ""},
                     {"NazivKonta", "Naziv konta"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Mjesto troška"},
                     {"VeznaOznaka", "Vezna oznaka"},
                     {"Potrazni", "Potražni"},
                     {"DugovniOtvoren", "Dug. otv."},
                     {"PotrazniOtvoren", "Pot. otv."},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName("DugovniOtvoren").SetReadOnly(true);
        d.FieldByName("PotrazniOtvoren").SetReadOnly(true);
        d.FieldByName("KontoID").OnChange = [this](ado::TField&) {
            PodesiPoljaPoVrstiKonta();
            InicirajMjestoTroska();
        };
    };
    qStavkeSume =
        Query(QStringLiteral("qStavkeSume"),
              QStringLiteral("SELECT COALESCE(SUM(Dugovni), 0) AS Dugovni, COALESCE(SUM(Potrazni), 0) AS "
                             "Potrazni, COALESCE(SUM(Dugovni - Potrazni), 0) AS DugovniMinusPotrazni FROM "
                             "FinancijskoStavke WHERE ZaglavljeID = :ID"),
              dsZaglavlja);
    qOtvoreneStavke = Query(QStringLiteral("qOtvoreneStavke"), QStringLiteral("SELECT 1"));
    // The item being closed as saved; an item without partner or not yet saved gives no row.
    qPregledStavka = AddQuery(QStringLiteral("qPregledStavka"));
    qZatvaranjeStavka =
        Query(QStringLiteral("qZatvaranjeStavka"),
              QStringLiteral(
                  "SELECT s.ID, s.ZaglavljeID, z.Datum, d.Naziv AS Dokument, z.Broj, p.Naziv1 AS "
                  "PoslovniPartner, m.Naziv AS MjestoTroska, s.VeznaOznaka, s.Opis, s.Dugovni, s.Potrazni, "
                  "s.DugovniOtvoren, s.PotrazniOtvoren FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z "
                  "ON z.ID = s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                  "z.DokumentKnjizenjaID JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN "
                  "MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE s.ID = CAST(:id AS uuid)"));
    qPregled = Query(QStringLiteral("qPregled"), QStringLiteral("SELECT 1"));
    // The e-invoice posted to the voucher (bound to its first item), received or sent.
    qFinancijskoUlazniIzlazniERacuni = Query(
        QStringLiteral("qFinancijskoUlazniIzlazniERacuni"),
        QStringLiteral(
            "SELECT COALESCE(u.ID, i.ID) AS ID, left(COALESCE(u.eRacunXML, i.eRacunXML), 10) AS "
            "eRacunXML_10, COALESCE(u.eRacunPosrednikElectronicId, i.eRacunPosrednikElectronicId) AS "
            "eRacunPosrednikElectronicId, COALESCE(u.eRacunDravikElectronicId, "
            "i.eRacunDravikElectronicId) AS eRacunDravikElectronicId, COALESCE(u.BrojRacuna, "
            "i.BrojRacuna) AS BrojRacuna, COALESCE(u.NazivDatoteke, i.NazivDatoteke) AS NazivDatoteke, "
            "COALESCE(u.Datum, i.Datum) AS Datum, u.ID AS FinancijskoUlazniERacuni_ID, i.ID AS "
            "FinancijskoIzlazniERacuni_ID FROM FinancijskoStavke s LEFT JOIN FinancijskoUlazniERacuni u "
            "ON u.FinancijskoStavkaID = s.ID LEFT JOIN FinancijskoIzlazniERacuni i ON "
            "i.FinancijskoStavkaID = s.ID WHERE s.ZaglavljeID = CAST(:ID AS uuid) AND (u.ID IS NOT NULL "
            "OR i.ID IS NOT NULL) ORDER BY s.RedniBroj LIMIT 1"),
        dsZaglavlja);

    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("deDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:")->setObjectName(QStringLiteral("dbeBroj"));

    // Voucher page: the close button and its status menu.
    btnZakljuci = gumb(pnlZaglavljaCommand, "btnZakljuci", QStringLiteral("Zaključi"));
    btnZakljuciMenu = gumb(pnlZaglavljaCommand, "btnZakljuciMenu", QStringLiteral("▾"));
    btnFiltriraj = gumb(pnlZaglavljaCommand, "btnFiltriraj", QStringLiteral("&Filtriraj"));
    btnZaglavljaIspisi = gumb(pnlZaglavljaCommand, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { Ispisi(); });
    btnOtvoriRacun = gumb(pnlZaglavljaCommand, "btnOtvoriRacun", QStringLiteral("&Otvori račun"));
    btnOtvoriRacun->setEnabled(false);
    On(btnOtvoriRacun, &QPushButton::clicked, this, [this] { btnOtvoriRacunClick(); });
    btnERacunMenu = gumb(pnlZaglavljaCommand, "btnERacunMenu", QStringLiteral("eRačun"));
    btnERacunMenu->setToolTip(QStringLiteral("eRačun"));
    mnuERacun = new QMenu(this);
    QAction* pretinac = mnuERacun->addAction(QStringLiteral("Ulazni pretinac"));
    pretinac->setToolTip(QStringLiteral("Dolazni dokumenti"));
    pretinac->setEnabled(false);
    On(btnERacunMenu, &QPushButton::clicked, this,
       [this] { mnuERacun->popup(btnERacunMenu->mapToGlobal(QPoint(0, -mnuERacun->sizeHint().height()))); });
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    mnuZakljuci = new QMenu(this);
    mnuZakljuci->setObjectName(QStringLiteral("mnuZakljuci"));
    const auto stavka = [this](const char* ime, const QString& natpis, const QKeySequence& tipka,
                               auto posao) {
        QAction* a = mnuZakljuci->addAction(natpis);
        a->setObjectName(QString::fromLatin1(ime));
        a->setShortcut(tipka);
        a->setShortcutContext(Qt::WidgetShortcut); // the keys are the voucher page's (FormKeyUp)
        On(a, &QAction::triggered, this, posao);
    };
    stavka("mnuZakljuciTemeljnicu", QStringLiteral("Zaključi temeljnicu"), QKeySequence("Ctrl+Z"),
           [this] { mnuZakljuciTemeljnicuClick(); });
    stavka("mnuRezervirajTemeljnicu", QStringLiteral("Rezerviraj temeljnicu"), QKeySequence("Ctrl+R"),
           [this] { mnuRezervirajTemeljnicuClick(); });
    stavka("mnuStornirajTemeljnicu", QStringLiteral("Storniraj temeljnicu"), QKeySequence("Ctrl+S"),
           [this] { mnuStornirajTemeljnicuClick(); });
    stavka("mnuKopirajTemeljnicu", QStringLiteral("Kopiraj temeljnicu  u novu"), QKeySequence("Ctrl+C"),
           [this] { mnuKopirajTemeljnicuClick(); });
    stavka("mnuPonistiStatusTemeljnice", QStringLiteral("Poništi status temeljnice"), QKeySequence("Ctrl+X"),
           [this] { mnuPonistiStatusTemeljniceClick(false); });
    stavka("Unosnapomene1", QStringLiteral("Unos napomene"), QKeySequence(),
           [this] { Unosnapomene1Click(); });
    stavka("mnuOsvjeziTemeljnicu", QStringLiteral("Osvježi temeljnicu"), QKeySequence("Ctrl+O"),
           [this] { mnuOsvjeziTemeljnicuClick(); });
    On(btnZakljuci, &QPushButton::clicked, this, [this] { mnuZakljuciTemeljnicuClick(); });
    // A right click in the voucher list pops the status menu up where the mouse is.
    grdZaglavlja->OnMouseUp = [this](QMouseEvent* e) {
        if (e->button() == Qt::RightButton && btnZakljuci->isVisible())
            mnuZakljuci->popup(e->globalPosition().toPoint());
    };
    On(btnZakljuciMenu, &QPushButton::clicked, this,
       [this] { mnuZakljuci->popup(btnZakljuciMenu->mapToGlobal(QPoint(btnZakljuciMenu->width() / 2, 0))); });

    pnlSaldo = new QLabel(pnlZaglavljaCommand);
    pnlSaldo->setObjectName(QStringLiteral("pnlSaldo"));
    pnlSaldo->setVisible(false);
    pnlZaglavljaCommand->layout()->addWidget(pnlSaldo);
    On(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this] {
        if (pcZaglavljaStavke->currentWidget() == tsPregled)
            return;
        const int pregled = pcZaglavljaStavke->indexOf(tsPregled);
        if (pregled >= 0 && pcZaglavljaStavke->isTabVisible(pregled))
            pcZaglavljaStavke->setTabVisible(pregled, false);
        if (pcZaglavljaStavke->currentWidget() == tsZaglavlja && ZaglavljaRequery) {
            ZaglavljaRequery = false;
            osvjeziZaglavlja(idZaglavlja());
        }
        PostaviPnlSaldo();
    });
    // The voucher grid's columns in the journal's order.
    QList<framework::TColumn> stupciZaglavlja;
    for (const char* polje :
         {"Status", "Broj", "Datum", "PoslovniPartner", "MjestoTroska", "Opis", "Napomena", "Dugovni",
          "Potrazni", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"}) {
        framework::TColumn k;
        k.FieldName = QString::fromLatin1(polje);
        stupciZaglavlja.append(k);
    }
    grdZaglavlja->SetColumns(stupciZaglavlja);
    // The item grid's columns in the journal's order.
    QList<framework::TColumn> stupci;
    for (const char* polje : {"Konto", "NazivKonta", "PoslovniPartner", "MjestoTroska", "Projekt",
                              "VeznaOznaka", "Opis", "Dugovni", "Potrazni", "DugovniOtvoren",
                              "PotrazniOtvoren", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"}) {
        framework::TColumn k;
        k.FieldName = QString::fromLatin1(polje);
        stupci.append(k);
    }
    grdStavke->SetColumns(stupci);
    grdStavke->OnColEnter = [this] {
        if (ado::TField* f = grdStavke->SelectedField())
            stupac_ = f->FieldName();
    };

    // Items page: matching, review, the VAT books and the sums.
    btnZatvori = gumb(pnlStavkeCommand, "btnZatvori", QStringLiteral("Zatvori"));
    btnPregled = gumb(pnlStavkeCommand, "btnPregled", QStringLiteral("Pregled"));
    btnURA = gumb(pnlStavkeCommand, "btnURA", QStringLiteral("URA"));
    btnIRA = gumb(pnlStavkeCommand, "btnIRA", QStringLiteral("IRA"));
    btnStavkeIspisi = gumb(pnlStavkeCommand, "btnStavkeIspisi", QStringLiteral("Pregled"));
    On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { Ispisi(); });
    btnVizualizacijaMnu =
        gumb(pnlStavkeCommand, "btnVizualizacijaMnu", QStringLiteral("Vizualizacija eRačuna"));
    mnuVizualizacija = new QMenu(this);
    const auto eRacun = [this](const char* ime, const QString& natpis, NacinERacuna nacin) {
        QAction* a = mnuVizualizacija->addAction(natpis);
        a->setObjectName(QString::fromLatin1(ime));
        On(a, &QAction::triggered, this, [this, nacin] { PrikaziERacun(nacin); });
    };
    eRacun("VizualizacijaeRauna1", QStringLiteral("Vizualizacija eRačuna"), NacinERacuna::Vizualizacija);
    eRacun("PrikaiXMLeRauna1", QStringLiteral("Prikaži XML eRačuna"), NacinERacuna::XML);
    eRacun("PrikazPDFpriloga1", QStringLiteral("Prikaz PDF / priloga"), NacinERacuna::Prilog);
    On(btnVizualizacijaMnu, &QPushButton::clicked, this, [this] {
        mnuVizualizacija->popup(btnVizualizacijaMnu->mapToGlobal(
            QPoint(btnVizualizacijaMnu->width() - mnuVizualizacija->sizeHint().width(),
                   -mnuVizualizacija->sizeHint().height())));
    });
    lblRazlika = new QLabel(pnlStavkeCommand);
    lblRazlika->setObjectName(QStringLiteral("lblRazlika"));
    // The sums stand right of the buttons: as wide as the longest sums of a voucher, so that a
    // saved item's new sums never move the buttons from under the bookkeeper's pointer (the next
    // click on "Dodaj" fell on "Obriši").
    lblRazlika->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRazlika->setMinimumWidth(lblRazlika->fontMetrics().horizontalAdvance(
        QStringLiteral("Ukupno: 999.999.999,99  999.999.999,99   Razlika: -999.999.999,99")));
    pnlStavkeCommand->layout()->addWidget(lblRazlika);
    On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    On(btnURA, &QPushButton::clicked, this, [this] { btnURAClick(); });
    On(btnIRA, &QPushButton::clicked, this, [this] { btnIRAClick(); });

    // "Za&tvaranje".
    tsZatvaranje = new QWidget;
    tsZatvaranje->setObjectName(QStringLiteral("tsZatvaranje"));
    auto* lz = new QVBoxLayout(tsZatvaranje);
    pnlZatvaranjeStavka = new framework::TDBGrid(tsZatvaranje);
    pnlZatvaranjeStavka->setObjectName(QStringLiteral("pnlZatvaranjeStavka"));
    pnlZatvaranjeStavka->SetDataSource(AddDataSource(qZatvaranjeStavka));
    pnlZatvaranjeStavka->SetEditing(false);
    pnlZatvaranjeStavka->setMaximumHeight(60);
    lz->addWidget(pnlZatvaranjeStavka);
    auto* gz = new framework::TDBGrid(tsZatvaranje);
    grdOtvoreneStavke = gz;
    gz->setObjectName(QStringLiteral("grdOtvoreneStavke"));
    gz->SetDataSource(AddDataSource(qOtvoreneStavke));
    gz->SetEditing(false);
    lz->addWidget(gz, 1);
    auto* red = new QWidget(tsZatvaranje);
    auto* lr = new QHBoxLayout(red);
    pnlFilter = new QWidget(red);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    auto* lf = new QHBoxLayout(pnlFilter);
    lf->setContentsMargins(0, 0, 0, 0);
    rbJednako = new QRadioButton(QStringLiteral("Jednak"), pnlFilter);
    rbPriblizno = new QRadioButton(QStringLiteral("Približan"), pnlFilter);
    rbSve = new QRadioButton(QStringLiteral("Svi"), pnlFilter);
    rbJednako->setChecked(true);
    lf->addWidget(new QLabel(QStringLiteral("Iznos:"), pnlFilter));
    for (QRadioButton* rb : {rbJednako, rbPriblizno, rbSve}) {
        lf->addWidget(rb);
        On(rb, &QRadioButton::clicked, this, [this] {
            PostaviUvjetZatvaranja();
            PredloziIznoseZatvaranja();
        });
    }
    lr->addWidget(pnlFilter);
    lr->addWidget(new QLabel(QStringLiteral("Opis:"), red));
    edtOpis = new QLineEdit(red);
    edtOpis->setObjectName(QStringLiteral("edtOpis"));
    lr->addWidget(edtOpis);
    btnTrazi = gumb(red, "btnTrazi", QStringLiteral("T&raži"));
    btnTraziSlijedeceg = gumb(red, "btnTraziSlijedeceg", QStringLiteral("Traži &slijedećeg"));
    btnZatvaranjeTrazi = gumb(red, "btnZatvaranjeTrazi", QStringLiteral("&Traži"));
    On(btnTrazi, &QPushButton::clicked, this, [this] { btnTraziClick(); });
    // In the description field Enter searches; elsewhere on the page it confirms.
    edtOpis->installEventFilter(this);
    On(btnTraziSlijedeceg, &QPushButton::clicked, this, [this] { btnTraziSlijedecegClick(); });
    On(btnZatvaranjeTrazi, &QPushButton::clicked, this, [this] {
        framework::TfrmTrazenje dlg(this, QStringLiteral("Opis"));
        dlg.AQuery = qOtvoreneStavke;
        framework::ShowModal(dlg);
    });
    edtDugovni = new QLineEdit(QStringLiteral("0,00"), red);
    edtDugovni->setObjectName(QStringLiteral("edtDugovni"));
    edtPotrazni = new QLineEdit(QStringLiteral("0,00"), red);
    edtPotrazni->setObjectName(QStringLiteral("edtPotrazni"));
    for (QLineEdit* e : {edtDugovni, edtPotrazni})
        e->setAlignment(Qt::AlignRight);
    lr->addWidget(new QLabel(QStringLiteral("Dugovni:"), red));
    lr->addWidget(edtDugovni);
    lr->addWidget(new QLabel(QStringLiteral("Potražni:"), red));
    lr->addWidget(edtPotrazni);
    btnPotvrdi = gumb(red, "btnPotvrdi", QStringLiteral("&Potvrdi"));
    btnPotvrdi->setDefault(true);
    btnOdustani = gumb(red, "btnOdustani", QStringLiteral("&Odustani"));
    lz->addWidget(red);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    qOtvoreneStavke->AfterScroll = [this](ado::TDataSet&) { PredloziIznoseZatvaranja(); };

    // "&Pregled zatvorenosti".
    tsPregled = new QWidget;
    tsPregled->setObjectName(QStringLiteral("tsPregled"));
    auto* lp = new QVBoxLayout(tsPregled);
    auto* gps = new framework::TDBGrid(tsPregled);
    gps->setObjectName(QStringLiteral("grdPregledStavka"));
    gps->SetDataSource(AddDataSource(qPregledStavka));
    gps->SetEditing(false);
    gps->setMaximumHeight(60);
    lp->addWidget(gps);
    auto* gp = new framework::TDBGrid(tsPregled);
    gp->setObjectName(QStringLiteral("grdPregled"));
    gp->SetDataSource(AddDataSource(qPregled));
    gp->SetEditing(false);
    lp->addWidget(gp, 1);
    auto* redP = new QWidget(tsPregled);
    new QHBoxLayout(redP);
    btnOtvoriJednuStavku = gumb(redP, "btnOtvoriJednuStavku", QStringLiteral("&Otvori jednu stavku"));
    btnOtvoriSveStavke = gumb(redP, "btnOtvoriSveStavke", QStringLiteral("&Otvori sve stavke"));
    btnPregledZatvori = gumb(redP, "btnPregledZatvori", QStringLiteral("&Zatvori"));
    lp->addWidget(redP);
    On(btnOtvoriJednuStavku, &QPushButton::clicked, this, [this] { btnOtvoriJednuStavkuClick(); });
    On(btnOtvoriSveStavke, &QPushButton::clicked, this, [this] { btnOtvoriSveStavkeClick(); });
    On(btnPregledZatvori, &QPushButton::clicked, this, [this] {
        idiNaStranicu(tsStavke);
        pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), false);
    });
}

void TfrmFinancijskoKnjizenje::FormShow() {
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    if (pcZaglavljaStavke->indexOf(tsZatvaranje) < 0) {
        pcZaglavljaStavke->addTab(tsZatvaranje, QStringLiteral("Za&tvaranje"));
        pcZaglavljaStavke->addTab(tsPregled, QStringLiteral("&Pregled zatvorenosti"));
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), false);
    if (!qStavkeSume->Active())
        qStavkeSume->Open();
    osvjeziSume();
    PostaviPnlSaldo();
}

void TfrmFinancijskoKnjizenje::FormActivate() {
    TfrmInheritZaglavljaStavkeGrid::FormActivate();
    if (!qZaglavlja->Active() || ado::InEditModes(qZaglavlja->State()) ||
        ado::InEditModes(qStavke->State()) || pcZaglavljaStavke->currentWidget() == tsZatvaranje)
        return;
    const PostavkeKnjizenja prije = Postavke;
    Postavke = UcitajPostavke(*qZaglavlja->Connection());
    const QString id = qZaglavlja->IsEmpty() ? QString() : qZaglavlja->FieldByName("ID").AsString();
    if (Postavke.PrikazOdDatuma != prije.PrikazOdDatuma || Postavke.PrikazDoDatuma != prije.PrikazDoDatuma) {
        qStavke->Close();
        qZaglavlja->Close();
        qZaglavlja->Open();
        qStavke->Open();
        if (id.isEmpty() || !qZaglavlja->Locate("ID", id, {}))
            qZaglavlja->Last();
    } else {
        // The bookkeeper's item stays current: found again by its key, or, when it was deleted
        // meanwhile, the row nearest to where it stood.
        const bool saStavkom = qStavke->Active() && !qStavke->IsEmpty();
        const QString stavka = saStavkom ? qStavke->FieldByName("ID").AsString() : QString();
        const int redak = saStavkom ? qStavke->RecNo() : 0;
        qZaglavlja->Requery();
        const bool istaTemeljnica = !id.isEmpty() && qZaglavlja->Locate("ID", id, {});
        if (qStavke->Active()) {
            qStavke->Requery();
            if (istaTemeljnica && saStavkom && !qStavke->IsEmpty() && !qStavke->Locate("ID", stavka, {}))
                qStavke->SetRecNo(std::min(redak, qStavke->RecordCount()));
        }
    }
    osvjeziSume();
    PostaviPnlSaldo();
}

void TfrmFinancijskoKnjizenje::idiNaStranicu(QWidget* stranica) {
    const bool bilo = sam_;
    sam_ = true;
    pcZaglavljaStavke->setCurrentWidget(stranica);
    sam_ = bilo;
}

bool TfrmFinancijskoKnjizenje::pcZaglavljaStavkeChanging() {
    // The journal's own moves (to and from the matching pages, also with an item in entry).
    if (sam_)
        return true;
    // The matching page is left only by its own buttons; the voucher page not while a header
    // is entered.
    if (pcZaglavljaStavke->currentWidget() == tsZatvaranje)
        return false;
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja)
        return !ado::InEditModes(qZaglavlja->State());
    return TfrmInheritZaglavljaStavkeGrid::pcZaglavljaStavkeChanging();
}

void TfrmFinancijskoKnjizenje::FormClose(framework::TCloseAction& action) {
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty() && !uparena() &&
        !AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?"))) {
        action = framework::caNone;
        return;
    }
    // The payments of e-invoices booked by the bank statements go to the product's own
    // e-invoice service when the entity works with it.
    if (BankovniIzvodi && einvoice::DohvatiNazivPosrednika() == QLatin1String("Dravik")) {
        const QString dnevnik =
            fiskal::OsvjeziPlacanjaERacuna(*qZaglavlja->Connection(), RadnaOrganizacijaID,
                                           QStringLiteral("Financijsko"), QStringLiteral("SVE"), true);
        Q_UNUSED(dnevnik);
    }
    TfrmInheritZaglavljaStavkeGrid::FormClose(action);
}

std::optional<QString> TfrmFinancijskoKnjizenje::DohvatiSaldo() {
    const QString konto = bezZagrada(qFilter->FieldByName("PretpostavljeniKontoID").AsString());
    if (konto.isEmpty())
        return std::nullopt;
    const int godina =
        (Postavke.PrikazOdDatuma.isValid() ? Postavke.PrikazOdDatuma : QDate::currentDate()).year();
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(s.Dugovni) - SUM(s.Potrazni), 0) FROM FinancijskoStavke s JOIN "
                       "FinancijskoZaglavlja z "
                       "ON z.ID = s.ZaglavljeID WHERE s.KontoID = CAST(:konto AS uuid) AND "
                       "z.RadnaOrganizacijaID = CAST(:ro AS "
                       "uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp)");
    QVariant saldo;
    try {
        saldo = framework::Skalar(*qZaglavlja->Connection(), sql,
                                  {{QStringLiteral("konto"), konto},
                                   {QStringLiteral("ro"), RadnaOrganizacijaID},
                                   {QStringLiteral("od"), QDate(godina, 1, 1)},
                                   {QStringLiteral("do"), QDate(godina + 1, 1, 1)}});
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Neuspio dohvat salda.\r\n\r\n") + QString::fromUtf8(e.what()) +
                    QStringLiteral("\r\n\r\n") + sql);
        return std::nullopt;
    }
    const std::optional<rtl::Currency> c = ProcitajIznos(saldo);
    if (!c || c->raw() == 0)
        return std::nullopt;
    QString naziv =
        framework::Skalar(*qZaglavlja->Connection(),
                          QStringLiteral("SELECT Naziv FROM KontniPlan WHERE ID = CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), konto}})
            .toString();
    if (naziv.isEmpty())
        naziv = QStringLiteral("Saldo");
    return naziv + QStringLiteral(": ") + tekstIznosa(*c);
}

void TfrmFinancijskoKnjizenje::PostaviPnlSaldo() {
    std::optional<QString> saldo;
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja && opisDokumenta() == QLatin1String("BI"))
        saldo = DohvatiSaldo();
    pnlSaldo->setText(saldo.value_or(QString()));
    pnlSaldo->setVisible(saldo.has_value());
}

QString TfrmFinancijskoKnjizenje::nazivZadanog(const QString& zadanaPostavka) const {
    const QStringList dijelovi = zadanaPostavka.split('.');
    if (dijelovi.size() != 2)
        return {};
    const QString id =
        framework::Skalar(
            *qFilter->Connection(),
            QStringLiteral("SELECT p.%1::text FROM %2 p JOIN sysusers u ON u.uid = p.UserID WHERE u.login "
                           "= current_user LIMIT 1")
                .arg(framework::Identifikator(dijelovi[1]), framework::Identifikator(dijelovi[0])))
            .toString();
    if (QUuid(id).isNull())
        return {};
    return framework::Skalar(
               *qFilter->Connection(),
               QStringLiteral("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = CAST(:id AS uuid)"),
               {{"id", id}})
        .toString();
}

void TfrmFinancijskoKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                     const QString& zadanaPostavka) {
    QString trazeni = nazivZadanog(zadanaPostavka);
    if (trazeni.isEmpty())
        trazeni = naziv;
    QString sql = qFilter->SQL.Text();
    const int poredak = sql.lastIndexOf(QStringLiteral(" ORDER BY"));
    if (sql.startsWith(QStringLiteral("SELECT * FROM (")))
        sql = sql.section(QStringLiteral(") f WHERE "), 0, 0).mid(15) + QStringLiteral(" ORDER BY d.Naziv");
    // The condition comes from the program's own action table, never from input.
    if (!uvjet.isEmpty())
        sql = QStringLiteral("SELECT * FROM (%1) f WHERE %2 ORDER BY Naziv")
                  .arg(sql.left(sql.lastIndexOf(QStringLiteral(" ORDER BY"))), uvjet);
    Q_UNUSED(poredak);
    qFilter->SQL.SetText(sql);
    qFilter->Close();
    qFilter->Open();
    cmbFilter->blockSignals(true);
    cmbFilter->clear();
    int odabrani = -1;
    for (qFilter->First(); !qFilter->Eof(); qFilter->Next()) {
        cmbFilter->addItem(qFilter->FieldByName("Naziv").AsString(), qFilter->FieldByName("ID").AsString());
        if (qFilter->FieldByName("Naziv").AsString() == trazeni)
            odabrani = cmbFilter->count() - 1;
    }
    cmbFilter->setCurrentIndex(odabrani >= 0 ? odabrani : 0);
    cmbFilter->blockSignals(false);
    cmbFilterChange();
}

void TfrmFinancijskoKnjizenje::cmbFilterChange() {
    TfrmInheritZaglavljaStavkeGrid::cmbFilterChange();
    // Partner and cost centre of the voucher list only for invoices and the cash desk.
    const QString opis = opisDokumenta();
    const bool partner =
        opis == QLatin1String("URA") || opis == QLatin1String("IRA") || opis == QLatin1String("BLA");
    if (qZaglavlja->Active())
        for (const char* polje : {"PoslovniPartner", "MjestoTroska"})
            qZaglavlja->FieldByName(QLatin1String(polje)).SetVisible(partner);
    if (qStavkeSume->Active())
        osvjeziSume();
    PostaviPnlSaldo();
}

QString TfrmFinancijskoKnjizenje::idZaglavlja() const {
    return qZaglavlja->Active() && !qZaglavlja->IsEmpty()
               ? bezZagrada(qZaglavlja->FieldByName("ID").AsString())
               : QString();
}

QString TfrmFinancijskoKnjizenje::idStavke() const {
    return qStavke->Active() && !qStavke->IsEmpty() ? bezZagrada(qStavke->FieldByName("ID").AsString())
                                                    : QString();
}

QString TfrmFinancijskoKnjizenje::opisDokumenta() const {
    return qFilter->Active() && !qFilter->IsEmpty()
               ? qFilter->FieldByName("OpisDokumentaKnjizenja").AsString()
               : QString();
}

void TfrmFinancijskoKnjizenje::osvjeziSume() {
    if (!qStavkeSume->Active())
        return;
    qStavkeSume->Requery();
    const rtl::Currency d = iznos(*qStavkeSume, "Dugovni"), p = iznos(*qStavkeSume, "Potrazni");
    lblRazlika->setText(QStringLiteral("Ukupno: ") + tekstIznosa(d) + QStringLiteral("  ") + tekstIznosa(p) +
                        QStringLiteral("   Razlika: ") + tekstIznosa(d - p));
}

bool TfrmFinancijskoKnjizenje::uparena() {
    osvjeziSume();
    return !qStavkeSume->Active() || iznos(*qStavkeSume, "DugovniMinusPotrazni").raw() == 0;
}

void TfrmFinancijskoKnjizenje::osvjeziZaglavlja(const QString& id) {
    qZaglavlja->Requery();
    if (!id.isEmpty())
        qZaglavlja->Locate("ID", id, {});
    osvjeziSume();
}

void TfrmFinancijskoKnjizenje::btnZaglavljaClick() {
    if (ado::InEditModes(qStavke->State()))
        qStavke->Post();
    if (!uparena() && !AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?")))
        return;
    TfrmInheritZaglavljaStavkeGrid::btnZaglavljaClick();
    osvjeziZaglavlja(idZaglavlja());
}

void TfrmFinancijskoKnjizenje::odbijStatus(bool brisanje) {
    const QString id = idZaglavlja();
    const QString st = StatusTemeljnice(*qZaglavlja->Connection(), id);
    const QString m = brisanje ? ZabranaBrisanja(st) : ZabranaIzmjene(st);
    if (!m.isEmpty()) {
        ShowMessage(m);
        framework::Abort();
    }
    const QString r = ZabranaRezervacije(*qZaglavlja->Connection(), id, dokumentServisi().Korisnik());
    if (!r.isEmpty()) {
        ShowMessage(r);
        framework::Abort();
    }
}

void TfrmFinancijskoKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    const QDate datum = Postavke.DatumNoveTemeljnice(QDate::currentDate());
    const QString dok = bezZagrada(qFilter->FieldByName("ID").AsString());
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("DokumentKnjizenjaID").SetAsString(dok);
    d.FieldByName("Datum").SetAsDate(datum);
    ZaglavljaBroj = SljedeciBroj(*qZaglavlja->Connection(), RadnaOrganizacijaID, dok, datum);
    d.FieldByName("Broj").SetAsInteger(ZaglavljaBroj);
    Opis_.clear();
}

// A new voucher moved into another year (December's vouchers entered in January) takes that
// year's next number, unless the bookkeeper typed a number of his own.
void TfrmFinancijskoKnjizenje::predloziBrojZaDatum() {
    if (qZaglavlja->State() != ado::dsInsert)
        return;
    ado::TField& broj = qZaglavlja->FieldByName("Broj");
    const ado::TField& datum = qZaglavlja->FieldByName("Datum");
    if (broj.IsNull() || datum.IsNull() || broj.AsInteger() != ZaglavljaBroj)
        return;
    ZaglavljaBroj =
        SljedeciBroj(*qZaglavlja->Connection(), RadnaOrganizacijaID,
                     bezZagrada(qZaglavlja->FieldByName("DokumentKnjizenjaID").AsString()), datum.AsDate());
    broj.SetAsInteger(ZaglavljaBroj);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    odbijStatus(false);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeEdit(d);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    if (!Postavke.UPeriodu(d.FieldByName("Datum").AsDate())) {
        if (auto* w = findChild<QWidget*>(QStringLiteral("deDatum")))
            w->setFocus();
        ShowMessage(QStringLiteral("Datum je izvan perioda."));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    const QString id = idZaglavlja();
    const QString m = RazlogZabraneBrisanjaTemeljnice(*qZaglavlja->Connection(), id,
                                                      Postavke.UPeriodu(d.FieldByName("Datum").AsDate()),
                                                      dokumentServisi().Korisnik());
    if (!m.isEmpty()) {
        ShowMessage(m);
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
    QString razlog;
    try {
        razlog = ObrisiTemeljnicu(*qZaglavlja->Connection(), id);
    } catch (const NeuspjeloOslobadanjeERacuna& e) {
        ShowMessage(QStringLiteral("Nije uspjelo brisanje veze u e-računima.\r\n\r\n") +
                    QString::fromUtf8(e.what()));
        framework::Abort();
    }
    if (!razlog.isEmpty()) {
        ShowMessage(razlog);
        framework::Abort();
    }
    osvjeziZaglavlja({});
    framework::Abort();
}

void TfrmFinancijskoKnjizenje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    const QString id = idZaglavlja();
    btnOtvoriRacun->setEnabled(
        opisDokumenta() == QLatin1String("IRA") && !id.isEmpty() &&
        !framework::Skalar(
             *qZaglavlja->Connection(),
             QStringLiteral("SELECT 1 FROM FakturiranjeFinancijsko WHERE FinancijskoZaglavljeID = "
                            "CAST(:id AS uuid) LIMIT 1"),
             {{QStringLiteral("id"), id}})
             .isNull());
    Opis_.clear();
    // The sums are those of the voucher now current: a new one's start at 0,00, not at the sums of
    // the voucher entered before it.
    osvjeziSume();
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    odbijStatus(false);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(d);
    // The project, account and partner of the item under the cursor carry over to the new one.
    const bool uzmi = Postavke.InicijalizacijaStavke && d.Active() && !d.IsEmpty();
    NoviProjektID = uzmi ? bezZagrada(d.FieldByName("ProjektID").AsString()) : QString();
    NoviKontoID = uzmi ? bezZagrada(d.FieldByName("KontoID").AsString()) : QString();
    NoviPoslovniPartnerID = uzmi ? bezZagrada(d.FieldByName("PoslovniPartnerID").AsString()) : QString();
}

void TfrmFinancijskoKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(d);
    d.FieldByName("Opis").SetAsString(Opis_);
    for (const char* f : {"Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"})
        postaviOtvoreni(d, f, {});
    if (Postavke.UnosProjekta && !Postavke.DefProjektID.isEmpty())
        d.FieldByName("ProjektID").SetAsString(Postavke.DefProjektID);
    if (Postavke.InicijalizacijaStavke) {
        if (Postavke.UnosProjekta && !NoviProjektID.isEmpty())
            d.FieldByName("ProjektID").SetAsString(NoviProjektID);
        if (!NoviKontoID.isEmpty())
            d.FieldByName("KontoID").SetAsString(NoviKontoID);
        if (!NoviPoslovniPartnerID.isEmpty() && !d.FieldByName("PoslovniPartnerID").ReadOnly())
            d.FieldByName("PoslovniPartnerID").SetAsString(NoviPoslovniPartnerID);
    }
    const QString konto = qFilter->FieldByName("PretpostavljeniKontoID").AsString();
    if (d.FieldByName("RedniBroj").AsInteger() == 1 && !konto.isEmpty())
        d.FieldByName("KontoID").SetAsString(bezZagrada(konto));
    PodesiPoljaPoVrstiKonta();
}

void TfrmFinancijskoKnjizenje::PrimijeniPredlozak() {
    const QString partner = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    const std::optional<Predlozak> p =
        NadjiPredlozak(*qStavke->Connection(), bezZagrada(qFilter->FieldByName("ID").AsString()),
                       bezZagrada(qStavke->FieldByName("KontoID").AsString()), partner);
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (p) {
        switch (StanjeZaDatum(p->Datum.isValid() ? std::optional<QDate>(p->Datum) : std::nullopt, datum)) {
        case StanjePredloska::Zamijeni:
            ObrisiPredlozak(*qStavke->Connection(), p->ID);
            PamtimPredlozak = PamtimPredlozakPP = true;
            return;
        case StanjePredloska::Zanemari:
            return;
        case StanjePredloska::Vrijedi:
            break;
        }
    }
    if (!p || p->Linije.isEmpty()) {
        PamtimPredlozak = PamtimPredlozakPP = true;
        return;
    }
    if (!AskedYes(QStringLiteral("Želite dodati ostale stavke po predlošku?")))
        return;
    const rtl::Currency prvi = p->Dugovna ? iznos(*qStavke, "Dugovni") : iznos(*qStavke, "Potrazni");
    DodajemPoPredlosku = true;
    try {
        for (const LinijaPredloska& l : p->Linije) {
            qStavke->Last();
            qStavke->Insert();
            qStavke->FieldByName("KontoID").SetAsString(bezZagrada(l.KontoID));
            qStavke->FieldByName("Dugovni").SetAsCurrency(IznosLinije(l.Dugovni, prvi));
            qStavke->FieldByName("Potrazni").SetAsCurrency(IznosLinije(l.Potrazni, prvi));
            qStavke->Post();
        }
    } catch (...) {
        DodajemPoPredlosku = false;
        throw;
    }
    DodajemPoPredlosku = false;
}

void TfrmFinancijskoKnjizenje::OdaberiIzPopisa() {
    ado::TADOQuery* popis = nullptr;
    QString naslov, kljuc;
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    if (stupac_ == QLatin1String("Konto") || stupac_ == QLatin1String("NazivKonta")) {
        popis = qKonta;
        naslov = QStringLiteral("Kontni plan");
        kljuc = QStringLiteral("KontoID");
        framework::LookupModul.clear();
    } else if (stupac_ == QLatin1String("PoslovniPartner") &&
               (vrsta == QStringLiteral("Analitički") ||
                vrsta == QStringLiteral("Analitički s mjestom troška"))) {
        popis = qPoslovniPartneri;
        naslov = QStringLiteral("Poslovni partneri");
        kljuc = QStringLiteral("PoslovniPartnerID");
        framework::LookupModul = QStringLiteral("MaticniPoslovniPartneri");
    } else if (stupac_ == QLatin1String("MjestoTroska") &&
               !qStavke->FieldByName("MjestoTroskaID").ReadOnly()) {
        popis = qMjestaTroska;
        naslov = QStringLiteral("Profitni centri / mjesta troška");
        kljuc = QStringLiteral("MjestoTroskaID");
        framework::LookupModul.clear();
    }
    if (!popis)
        return;
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(naslov);
    dlg.SetLookupDataSet(popis);
    if (framework::ShowModal(dlg) != QDialog::Accepted || popis->IsEmpty())
        return;
    qStavke->FieldByName(kljuc).SetAsString(bezZagrada(popis->FieldByName("ID").AsString()));
    // On to the next column, as a Tab would.
    grdStavke->SetSelectedIndex(grdStavke->SelectedIndex() + 1);
}

void TfrmFinancijskoKnjizenje::TabUStavkama() {
    if (qStavke->FieldByName("KontoID").IsNull())
        return;
    const auto stupacPolja = [this](const QString& polje) {
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == polje)
                return c;
        return -1;
    };
    const QString gdje = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
    if (gdje == QLatin1String("NazivKonta")) {
        // Past the account's name to the first column from the third on that takes input.
        for (int c = 2; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && !grdStavke->ColumnField(c)->ReadOnly()) {
                grdStavke->SetSelectedIndex(c);
                return;
            }
        return;
    }
    const QString tipKonta = qStavke->FieldByName("TipKonta").AsString();
    const QString tipDokumenta = qFilter->FieldByName("TipDokumentaKnjizenja").AsString();
    const QString dug = QStringLiteral("Dugovni"), pot = QStringLiteral("Potražni");
    const bool isti = (tipKonta == dug && tipDokumenta == dug) || (tipKonta == pot && tipDokumenta == pot);
    const bool suprotni =
        (tipKonta == dug && tipDokumenta == pot) || (tipKonta == pot && tipDokumenta == dug);
    if (isti && gdje == QLatin1String("Potrazni")) {
        qStavke->Post();
        qStavke->Last();
        qStavke->Insert();
    } else if (suprotni && gdje == QLatin1String("Dugovni")) {
        grdStavke->SetSelectedIndex(stupacPolja(QStringLiteral("Potrazni")));
    }
}

void TfrmFinancijskoKnjizenje::ProvjeriR2Dobavljaca() {
    const QString partner = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    if (partner.isEmpty() || !qPoslovniPartneri->Locate("ID", partner, {}))
        return;
    ado::TADOConnection& conn = *qStavke->Connection();
    const QString naziv = qPoslovniPartneri->FieldByName("Naziv1").AsString();
    const bool partnerPoNaplati =
        framework::Skalar(conn,
                          QStringLiteral("SELECT COALESCE(ObracunPremaNaplacenimNaknadama, 0) <> 0 FROM "
                                         "PoslovniPartneri WHERE ID = CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), partner}})
            .toBool();
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn, RadnaOrganizacijaID,
                                                       QDateTime(datum, QTime(0, 0))))
        return;
    ado::TADOQuery k(nullptr, QStringLiteral("qR2Konta"));
    k.SetConnection(&conn);
    k.SQL.SetText(
        QStringLiteral("SELECT R2IznosKontoID::text AS R2, R2R2IznosKontoID::text AS R2R2 FROM PostavkeOpce "
                       "LIMIT 1"));
    k.Open();
    if (k.IsEmpty())
        return;
    const QString r2 = k.FieldByName("R2").AsString(), r2r2 = k.FieldByName("R2R2").AsString();
    const QString konto = bezZagrada(qStavke->FieldByName("KontoID").AsString());
    if (partnerPoNaplati && !r2.isEmpty() && konto == r2 && konto != r2r2 && !r2r2.isEmpty()) {
        if (AskedYes(naziv + QStringLiteral(" obračunava PDV prema naplaćenoj naknadi.") +
                     QStringLiteral("\r\n\r\n") +
                     QStringLiteral("Da li želite inicijalizirati konto R2 dobavljača?")))
            qStavke->FieldByName("KontoID").SetAsString(r2r2);
    } else if (!partnerPoNaplati && !r2r2.isEmpty() && konto == r2r2) {
        if (AskedYes(
                QStringLiteral("Za partnera ") + naziv +
                QStringLiteral(" u matičnim podacima nije označeno da se PDV obračunava prema naplaćenim "
                               "naknadama.") +
                QStringLiteral("\r\n\r\n") +
                QStringLiteral(
                    "Da li želite za tog dobavljača označiti obračun PDV-a prema naplaćenim naknadama u "
                    "matičnim podacima?"))) {
            framework::Izvrsi(
                conn,
                QStringLiteral("UPDATE PoslovniPartneri SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = "
                               "CAST(:id AS uuid)"),
                {{QStringLiteral("id"), partner}});
            qPoslovniPartneri->Requery();
        }
    }
}

void TfrmFinancijskoKnjizenje::PodesiPoljaPoVrstiKonta() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const PoljaVrsteKonta polja = PoljaPoVrstiKonta(qStavke->FieldByName("VrstaKonta").AsString());
    const auto polje = [this](const char* kljuc, const char* prikaz, bool dopusteno) {
        ado::TField& f = qStavke->FieldByName(QLatin1String(kljuc));
        f.SetReadOnly(false);
        if (!dopusteno && !f.IsNull())
            f.Clear();
        f.SetReadOnly(!dopusteno);
        if (prikaz)
            qStavke->FieldByName(QLatin1String(prikaz)).SetReadOnly(!dopusteno);
    };
    polje("PoslovniPartnerID", "PoslovniPartner", polja.Partner);
    polje("MjestoTroskaID", "MjestoTroska", polja.MjestoTroska);
    polje("VeznaOznaka", nullptr, polja.VeznaOznaka);
}

void TfrmFinancijskoKnjizenje::InicirajMjestoTroska() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString mt = bezZagrada(qFilter->FieldByName("PretpostavljenoMjestoTroskaID").AsString());
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    if (mt.isEmpty() ||
        (vrsta != QStringLiteral("Mjesto troška") && vrsta != QStringLiteral("Analitički s mjestom troška")))
        return;
    if (qMjestaTroska->Locate("ID", mt, {}))
        qStavke->FieldByName("MjestoTroskaID").SetAsString(mt);
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeEdit(ado::TDataSet& d) {
    odbijStatus(false);
    if (ProvjeraFinancijskoVeze()) {
        ShowMessage(QStringLiteral("Stavka je zatvorena i ne može se mijenjati."));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
}

bool TfrmFinancijskoKnjizenje::ProvjeraFinancijskoVeze() {
    try {
        return StavkaImaVezu(*qStavke->Connection(), idStavke());
    } catch (const std::exception&) {
        return false;
    }
}

void TfrmFinancijskoKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterEdit(d);
    PodesiPoljaPoVrstiKonta();
}

void TfrmFinancijskoKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    odbijStatus(false);
    PodaciStavke s{bezZagrada(d.FieldByName("KontoID").AsString()),
                   bezZagrada(d.FieldByName("PoslovniPartnerID").AsString()),
                   bezZagrada(d.FieldByName("MjestoTroskaID").AsString()),
                   d.FieldByName("VeznaOznaka").AsString(),
                   d.FieldByName("Dugovni").Value(),
                   d.FieldByName("Potrazni").Value()};
    const ProvjerenaStavka r =
        ProvjeriStavku(*qStavke->Connection(), Postavke, qZaglavlja->FieldByName("Datum").AsDate(), s);
    if (r.BezKonta) {
        d.Cancel();
        framework::Abort();
    }
    if (!r.Poruka.isEmpty()) {
        ShowMessage(r.Poruka);
        framework::Abort();
    }
    const QString isti = funkcije::DohvatiDokumenteSIstimOpisom(
        *qStavke->Connection(), RadnaOrganizacijaID, QStringLiteral("Financijsko"),
        bezZagrada(qFilter->FieldByName("ID").AsString()), s.PoslovniPartnerID,
        d.FieldByName("Opis").AsString(), idZaglavlja(), qZaglavlja->FieldByName("Datum").AsDate().year());
    if (!isti.isEmpty() &&
        !AskedYes(QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\n") + isti +
                  QStringLiteral("\r\n") + QStringLiteral("Ipak želite spremiti ovu stavku?")))
        framework::Abort();
    const auto postavi = [&d](const char* polje, const QString& v) {
        ado::TField& f = d.FieldByName(QLatin1String(polje));
        if (v.isEmpty() ? f.IsNull() : bezZagrada(f.AsString()) == v)
            return;
        const bool samoCitanje = f.ReadOnly();
        f.SetReadOnly(false);
        f.SetValue(v.isEmpty() ? QVariant() : QVariant(v));
        f.SetReadOnly(samoCitanje);
    };
    postavi("PoslovniPartnerID", s.PoslovniPartnerID);
    postavi("MjestoTroskaID", s.MjestoTroskaID);
    postavi("VeznaOznaka", s.VeznaOznaka);
    d.FieldByName("Dugovni").SetAsCurrency(r.Dugovni);
    d.FieldByName("Potrazni").SetAsCurrency(r.Potrazni);
    postaviOtvoreni(d, "DugovniOtvoren", r.DugovniOtvoren);
    postaviOtvoreni(d, "PotrazniOtvoren", r.PotrazniOtvoren);
    Opis_ = d.FieldByName("Opis").AsString();
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
}

void TfrmFinancijskoKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    if (DodajemPoPredlosku) {
        TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
        return;
    }
    const bool novaPrva = qStavkeState == ado::dsInsert && d.FieldByName("RedniBroj").AsInteger() == 1;
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    postaviGumbeZatvaranja();
    const QString opisKonta = d.FieldByName("OpisKonta").AsString();
    if (OtvaraURA(opisDokumenta(), opisKonta, iznos(d, "Potrazni")))
        otvoriKnjigu(QStringLiteral("TfrmFinancijskoURA"), true);
    else if (OtvaraIRA(opisDokumenta(), opisKonta, iznos(d, "Dugovni")))
        otvoriKnjigu(QStringLiteral("TfrmFinancijskoIRA"), false);
    if (novaPrva && qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QLatin1String("Dugovni") &&
        !Postavke.Predlosci)
        PrimijeniPredlozak();
    osvjeziSume();
    ZaglavljaRequery = true;
    // An item saved by the matching page's confirmation is matched first; the question
    // follows the match (it moves the journal away from the item).
    if (!potvrdaZatvaranja_)
        pitajZavrseno();
}

bool TfrmFinancijskoKnjizenje::pitajZavrseno() {
    if (opisDokumenta() == QLatin1String("TEM") || !uparena() ||
        !AskedYes(QStringLiteral("Temeljnica je uparena. Da li ste završili?")))
        return false;
    const QString id = idZaglavlja();
    if (PamtimPredlozak) {
        try {
            ZapamtiPredlozak(*qStavke->Connection(), id, PamtimPredlozakPP);
        } catch (const std::exception&) {
            // A template that cannot be stored is simply not written.
        }
        PamtimPredlozak = PamtimPredlozakPP = false;
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
    idiNaStranicu(tsZaglavlja);
    osvjeziZaglavlja(id);
    return true;
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    Q_UNUSED(d);
    const QString id = idStavke();
    const QString m =
        RazlogZabraneBrisanjaStavke(*qStavke->Connection(), Postavke, id, dokumentServisi().Korisnik());
    if (!m.isEmpty()) {
        ShowMessage(m);
        framework::Abort();
    }
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Brisanje"), true))
        framework::Abort();
    QString razlog;
    try {
        razlog = ObrisiKnjizenje(*qStavke->Connection(), id);
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Neuspjelo brisanje veze za ulazne/izlazne eračune!\r\n\r\n") +
                    QString::fromUtf8(e.what()));
        framework::Abort();
    }
    if (!razlog.isEmpty()) {
        ShowMessage(razlog);
        framework::Abort();
    }
    qStavke->Requery();
    osvjeziSume();
    framework::Abort();
}

void TfrmFinancijskoKnjizenje::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterScroll(d);
    if (ado::TField* f = grdStavke->SelectedField())
        stupac_ = f->FieldName();
    postaviGumbeZatvaranja();
}

void TfrmFinancijskoKnjizenje::postaviGumbeZatvaranja() {
    ado::TDataSet& d = *qStavke;
    const bool ima = d.Active() && !d.IsEmpty();
    const rtl::Currency dug = ima ? iznos(d, "Dugovni") : rtl::Currency{},
                        pot = ima ? iznos(d, "Potrazni") : rtl::Currency{},
                        dOtv = ima ? iznos(d, "DugovniOtvoren") : rtl::Currency{},
                        pOtv = ima ? iznos(d, "PotrazniOtvoren") : rtl::Currency{};
    btnZatvori->setEnabled(dOtv.raw() != 0 || pOtv.raw() != 0);
    btnPregled->setEnabled(dug.raw() != dOtv.raw() || pot.raw() != pOtv.raw());
}

// --- Matching ---

void TfrmFinancijskoKnjizenje::grdStavkeColExit() {
    const QString napusteni = stupac_;
    TfrmInheritZaglavljaStavkeGrid::grdStavkeColExit();
    // Automatic matching also starts on a browsed item (it is put into editing when its link
    // mark has to go); the account check only on an item in entry.
    if (napusteni == QLatin1String("VeznaOznaka")) {
        if (qStavke->Active() && (ado::InEditModes(qStavke->State()) || !qStavke->IsEmpty()))
            AutomatskoZatvori();
    } else if (ado::InEditModes(qStavke->State()) &&
               (napusteni == QLatin1String("Konto") || napusteni == QLatin1String("KontoID")) &&
               qStavke->FieldByName("KontoID").IsNull()) {
        // The item keeps the cursor in the account column until it has an account.
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == napusteni) {
                QMetaObject::invokeMethod(
                    this, [this, c] { grdStavke->SetSelectedIndex(c); }, Qt::QueuedConnection);
                break;
            }
    }
}

void TfrmFinancijskoKnjizenje::AutomatskoZatvori() {
    const bool dugovni = qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QLatin1String("Dugovni");
    ZatvoriIstiDokument = dugovni && qFilter->FieldByName("ZatvoriNaIstomDokumentu").AsBoolean() &&
                          qStavke->FieldByName("RedniBroj").AsInteger() != 1;
    const bool otvorena = iznos(*qStavke, "DugovniOtvoren").raw() == iznos(*qStavke, "Dugovni").raw() &&
                          iznos(*qStavke, "PotrazniOtvoren").raw() == iznos(*qStavke, "Potrazni").raw();
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    const bool analiticki =
        vrsta == QStringLiteral("Analitički") || vrsta == QStringLiteral("Analitički s mjestom troška");
    const QString oznaka = qStavke->FieldByName("VeznaOznaka").AsString();
    const bool imaPartnera = !qStavke->FieldByName("PoslovniPartnerID").IsNull() || !oznaka.isEmpty();
    const bool potrazni =
        qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QStringLiteral("Potražni");
    if (!otvorena || !analiticki || !imaPartnera || !(potrazni || ZatvoriIstiDokument))
        return;
    AutomatskoZatvaranje = true;
    PostaviUvjetZatvaranja();
    if (qOtvoreneStavke->IsEmpty() && !oznaka.isEmpty()) {
        if (!AskedYes(QStringLiteral("Nema protustavaka s veznom oznakom ") + oznaka + QStringLiteral(".") +
                      QStringLiteral("\r\n") + QStringLiteral("Želite vidjeti ostale protustavke?")))
            return;
        if (qStavke->State() == ado::dsBrowse) {
            try {
                qStavke->Edit();
            } catch (const framework::EAbort&) {
                return; // the item may not be changed (its message is shown)
            }
        }
        qStavke->FieldByName("VeznaOznaka").Clear();
        PostaviUvjetZatvaranja();
        if (qOtvoreneStavke->IsEmpty()) {
            ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
            return;
        }
    } else if (qOtvoreneStavke->IsEmpty()) {
        if (!ZatvoriIstiDokument)
            ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
        return;
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), true);
    pnlZatvaranjeStavka->setVisible(false);
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
}

bool TfrmFinancijskoKnjizenje::eventFilter(QObject* o, QEvent* e) {
    if (o == edtOpis && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const bool trazi = e->type() == QEvent::FocusIn;
        btnTrazi->setDefault(trazi);
        btnPotvrdi->setDefault(!trazi);
    }
    return TfrmInheritZaglavljaStavkeGrid::eventFilter(o, e);
}

void TfrmFinancijskoKnjizenje::btnTraziClick() {
    btnPotvrdi->setDefault(true);
    const QString t = edtOpis->text().trimmed();
    if (!t.isEmpty()) {
        zadnjiOpis_ = t;
        if (!nadiOpis(t, 1))
            ShowMessage(QStringLiteral("Nema takvog podatka."));
    }
    edtOpis->clear();
    grdOtvoreneStavke->setFocus();
}

void TfrmFinancijskoKnjizenje::btnTraziSlijedecegClick() {
    if (zadnjiOpis_.isEmpty() || !nadiOpis(zadnjiOpis_, qOtvoreneStavke->RecNo() + 1))
        ShowMessage(QStringLiteral("Nema takvog podatka."));
    grdOtvoreneStavke->setFocus();
}

bool TfrmFinancijskoKnjizenje::nadiOpis(const QString& tekst, int odRetka) {
    if (!qOtvoreneStavke->Active())
        return false;
    const int pocetak = qOtvoreneStavke->RecNo();
    for (int r = odRetka; r <= qOtvoreneStavke->RecordCount(); ++r) {
        qOtvoreneStavke->SetRecNo(r);
        if (qOtvoreneStavke->FieldByName("Opis").AsString().contains(tekst, Qt::CaseInsensitive))
            return true;
    }
    if (pocetak > 0)
        qOtvoreneStavke->SetRecNo(pocetak);
    return false;
}

void TfrmFinancijskoKnjizenje::btnZatvoriClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    qStavkeState = ado::dsEdit;
    AutomatskoZatvaranje = false;
    ZatvoriIstiDokument = false;
    pnlZatvaranjeStavka->setVisible(true);
    const int i = pcZaglavljaStavke->indexOf(tsZatvaranje);
    pcZaglavljaStavke->setTabVisible(i, true);
    PostaviUvjetZatvaranja();
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
}

void TfrmFinancijskoKnjizenje::PostaviUvjetZatvaranja() {
    UvjetZatvaranja u;
    u.RadnaOrganizacijaID = RadnaOrganizacijaID;
    u.Godina = qZaglavlja->FieldByName("Datum").AsDate().year();
    u.OdDatuma = Postavke.PrikazOdDatuma;
    u.DoDatuma = Postavke.PrikazDoDatuma;
    u.KontoID = bezZagrada(qStavke->FieldByName("KontoID").AsString());
    u.PoslovniPartnerID = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    u.MjestoTroskaID = bezZagrada(qStavke->FieldByName("MjestoTroskaID").AsString());
    u.VeznaOznaka = qStavke->FieldByName("VeznaOznaka").AsString();
    u.TipDokumentaID = bezZagrada(qFilter->FieldByName("TipDokumentaKnjizenjaID").AsString());
    u.NeGledajMjestoTroska = Postavke.ZatvaranjeNeGledajMjestoTroska;
    // Manual matching offers counter items of every document type, automatic matching only
    // those of the other type, unless it closes within the same voucher.
    u.DrugiTip = AutomatskoZatvaranje && !ZatvoriIstiDokument;
    qZatvaranjeStavka->Close();
    qZatvaranjeStavka->Parameters.ParamByName("id").SetValue(
        qStavke->State() == ado::dsInsert || idStavke().isEmpty() ? QVariant() : QVariant(idStavke()));
    qZatvaranjeStavka->Open();
    Columns(qZatvaranjeStavka, {{"ID", ""},
                                {"ZaglavljeID", ""},
                                {"PoslovniPartner", "Poslovni partner"},
                                {"MjestoTroska", "Mjesto troška"},
                                {"VeznaOznaka", "Vezna oznaka"},
                                {"Potrazni", "Potražni"},
                                {"DugovniOtvoren", "Dug. otv."},
                                {"PotrazniOtvoren", "Pot. otv."}});
    if (!qZatvaranjeStavka->IsEmpty() && !ZatvoriIstiDokument)
        u.Stavka = {iznos(*qZatvaranjeStavka, "DugovniOtvoren"),
                    iznos(*qZatvaranjeStavka, "PotrazniOtvoren")};
    pnlFilter->setVisible(u.Stavka.Dugovni.raw() != 0 || u.Stavka.Potrazni.raw() != 0);
    u.Nacin = rbSve->isChecked()         ? NacinZatvaranja::Svi
              : rbPriblizno->isChecked() ? NacinZatvaranja::Priblizan
                                         : NacinZatvaranja::Jednak;
    if (u.Nacin == NacinZatvaranja::Priblizan) {
        if (Postavke.ZatvaranjeOdstupanje)
            u.Tolerancija = *Postavke.ZatvaranjeOdstupanje;
        else
            ShowMessage(QStringLiteral(
                "Nije definirana tolernacija kod zatvaranja.\r\nMatični podaci -> Postavke -> Razno"));
    }
    qOtvoreneStavke->Close();
    PostaviProtustavke(*qOtvoreneStavke, u);
    qOtvoreneStavke->Open();
    Columns(qOtvoreneStavke, {{"ID", ""},
                              {"PoslovniPartnerID", ""},
                              {"MjestoTroskaID", ""},
                              {"PoslovniPartner", "Poslovni partner"},
                              {"MjestoTroska", "Mjesto troška"},
                              {"VeznaOznaka", "Vezna oznaka"},
                              {"Potrazni", "Potražni"},
                              {"DugovniOtvoren", "Dug. otv."},
                              {"PotrazniOtvoren", "Pot. otv."}});
}

void TfrmFinancijskoKnjizenje::PredloziIznoseZatvaranja() {
    OtvoreniIznosi x, y;
    if (qStavke->State() != ado::dsInsert && !qStavke->IsEmpty())
        x = {iznos(*qStavke, "DugovniOtvoren"), iznos(*qStavke, "PotrazniOtvoren")};
    if (qOtvoreneStavke->Active() && !qOtvoreneStavke->IsEmpty())
        y = {iznos(*qOtvoreneStavke, "DugovniOtvoren"), iznos(*qOtvoreneStavke, "PotrazniOtvoren")};
    else
        x = {};
    const IznosiZatvaranja i = knjizenje::PredloziIznoseZatvaranja(x, y);
    edtDugovni->setText(tekstIznosa(i.A));
    edtPotrazni->setText(tekstIznosa(i.B));
}

void TfrmFinancijskoKnjizenje::ZatvoriPlaceneRacune(const QString& stavka, const QString& protu,
                                                    const OtvoreniIznosi& x, const OtvoreniIznosi& y,
                                                    rtl::Currency a, rtl::Currency b) {
    const rtl::Currency nula;
    auto& usluge = funkcije::knjizenjeUFinancijskoUsluge();
    if (Postavke.AutomatskoKnjizenjeR2Racuna &&
        !funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
            *qZaglavlja->Connection(), qZaglavlja->FieldByName("RadnaOrganizacijaID").AsString(),
            qZaglavlja->FieldByName("Datum").AsDateTime())) {
        // A debit paired with a credit; an item being entered has no open amounts yet and is
        // judged by the amounts it closes with.
        const bool parovi =
            x.Dugovni != nula || x.Potrazni != nula
                ? (x.Dugovni != nula && y.Potrazni != nula) || (x.Potrazni != nula && y.Dugovni != nula)
                : (y.Dugovni != nula && b != nula) || (y.Potrazni != nula && a != nula);
        if (parovi)
            usluge.ZatvoriR2Racun(stavka, protu, a + b);
    }
    if (Postavke.AutomatskoKnjizenjeUvozRacuna)
        usluge.ZatvoriUvozniRacun(stavka, protu, a + b);
}

void TfrmFinancijskoKnjizenje::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    if (!qOtvoreneStavke->Active() || qOtvoreneStavke->IsEmpty()) {
        ShowMessage(QStringLiteral("Niste odabrali niti jednu stavku."));
        return;
    }
    const QString protu = bezZagrada(qOtvoreneStavke->FieldByName("ID").AsString());
    if (protu == idStavke() && qStavke->State() != ado::dsInsert) {
        ShowMessage(QStringLiteral("Stavka se ne može zatvoriti sama sa sobom."));
        return;
    }
    const bool unos = qStavke->State() == ado::dsInsert;
    OtvoreniIznosi x,
        y{iznos(*qOtvoreneStavke, "DugovniOtvoren"), iznos(*qOtvoreneStavke, "PotrazniOtvoren")};
    if (!unos)
        x = {iznos(*qStavke, "DugovniOtvoren"), iznos(*qStavke, "PotrazniOtvoren")};
    const std::optional<rtl::Currency> a = ProcitajIznos(edtDugovni->text()),
                                       b = ProcitajIznos(edtPotrazni->text());
    if (!a || !b) {
        ShowMessage(QStringLiteral("Iznos nije ispravno upisan."));
        return;
    }
    // A new item is saved before it is matched: amounts the counter item cannot take are refused
    // now, or the payment would be stored without its matching.
    if (const QString m =
            unos ? ProvjeriIznoseNoveStavke(y, {*a, *b}) : ProvjeriIznoseZatvaranja(x, y, {*a, *b});
        !m.isEmpty()) {
        ShowMessage(m);
        return;
    }
    rtl::Currency dug = *a, pot = *b;
    if (unos) {
        qStavke->FieldByName("Opis").SetValue(qOtvoreneStavke->FieldByName("Opis").Value());
        for (const char* polje : {"PoslovniPartnerID", "MjestoTroskaID", "VeznaOznaka"})
            if (!qStavke->FieldByName(QLatin1String(polje)).ReadOnly())
                qStavke->FieldByName(QLatin1String(polje))
                    .SetValue(qOtvoreneStavke->FieldByName(QLatin1String(polje)).Value());
        qStavke->FieldByName("Dugovni").SetAsCurrency(*a);
        qStavke->FieldByName("Potrazni").SetAsCurrency(*b);
        dug = *b;
        pot = *a;
    }
    bool spremljena = false;
    if (ado::InEditModes(qStavke->State())) {
        potvrdaZatvaranja_ = true;
        try {
            qStavke->Post();
        } catch (const framework::EAbort&) {
            potvrdaZatvaranja_ = false;
            return;
        } catch (...) {
            potvrdaZatvaranja_ = false;
            throw;
        }
        potvrdaZatvaranja_ = false;
        spremljena = true;
    }
    const QString stavka = idStavke();
    ZatvoriStavke(*qStavke->Connection(), stavka, protu, dug, pot);
    ZatvoriPlaceneRacune(stavka, protu, x, y, *a, *b);
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    osvjeziSume();
    ProcitajNaSljedecemRetku(*qOtvoreneStavke, QStringLiteral("ID"), [this] { PostaviUvjetZatvaranja(); });
    const bool zatvorena =
        iznos(*qStavke, "DugovniOtvoren").raw() == 0 && iznos(*qStavke, "PotrazniOtvoren").raw() == 0;
    if (unos) {
        // The item entered by its counter item is saved and matched: on to the next one,
        // unless the voucher is balanced and the bookkeeper has finished it.
        const bool naZatvaranju = pcZaglavljaStavke->currentWidget() == tsZatvaranje;
        btnOdustaniClick();
        if (spremljena && pitajZavrseno())
            return;
        if (naZatvaranju) {
            qStavke->Last();
            qStavke->Insert();
        }
    } else if (zatvorena || qOtvoreneStavke->IsEmpty()) {
        btnOdustaniClick();
        if (spremljena)
            pitajZavrseno();
    } else {
        PredloziIznoseZatvaranja();
        if (spremljena)
            pitajZavrseno();
    }
}

void TfrmFinancijskoKnjizenje::btnOdustaniClick() {
    idiNaStranicu(tsStavke);
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
}

void TfrmFinancijskoKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    qPregledStavka->Close();
    PostaviOdabranuStavku(*qPregledStavka, idStavke());
    qPregledStavka->Open();
    Columns(qPregledStavka, {{"ID", ""},
                             {"DokumentKnjizenjaID", ""},
                             {"Potrazni", "Potražni"},
                             {"DugovniOtvoren", "Dug. otv."},
                             {"PotrazniOtvoren", "Pot. otv."}});
    qPregled->Close();
    PostaviPregledZatvorenosti(*qPregled, idStavke(), false);
    qPregled->Open();
    Columns(qPregled, {{"VezaID", ""},
                       {"ID", ""},
                       {"Potrazni", "Potražni"},
                       {"DugovniOtvoren", "Dug. otv."},
                       {"PotrazniOtvoren", "Pot. otv."}});
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), true);
    idiNaStranicu(tsPregled);
}

void TfrmFinancijskoKnjizenje::btnOtvoriJednuStavkuClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka za otvaranje."));
        return;
    }
    const QString stavka = idStavke();
    if (ProvjeraTemeljnicePlacenogR2Racuna(*qStavke->Connection(), stavka)) {
        ShowMessage(QStringLiteral("Nije dozvoljeno otvaranje jer postoji temeljnica plaćenog R2 računa."));
        return;
    }
    OtvoriJednuVezu(*qStavke->Connection(), RadnaOrganizacijaID,
                    bezZagrada(qPregled->FieldByName("VezaID").AsString()));
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    qPregledStavka->Requery();
    ProcitajNaSljedecemRetku(*qPregled, QStringLiteral("VezaID"), [this] { qPregled->Requery(); });
    const bool otvorena = iznos(*qStavke, "Dugovni").raw() == iznos(*qStavke, "DugovniOtvoren").raw() &&
                          iznos(*qStavke, "Potrazni").raw() == iznos(*qStavke, "PotrazniOtvoren").raw();
    if (otvorena || qPregled->IsEmpty()) {
        osvjeziSume();
        btnPregledZatvori->click();
    }
}

void TfrmFinancijskoKnjizenje::btnOtvoriSveStavkeClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Stavka nije zatvorena niti jednom drugom stavkom."));
        return;
    }
    const QString stavka = idStavke();
    if (ProvjeraTemeljnicePlacenogR2Racuna(*qStavke->Connection(), stavka)) {
        ShowMessage(QStringLiteral("Nije dozvoljeno otvaranje jer postoji temeljnica plaćenog R2 računa."));
        return;
    }
    OtvoriSveVeze(*qStavke->Connection(), RadnaOrganizacijaID, stavka);
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    osvjeziSume();
    btnPregledZatvori->click();
}

// --- The documents behind a voucher ---

void TfrmFinancijskoKnjizenje::Ispisi() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Pregled"), true) || idZaglavlja().isEmpty())
        return;
    IspisiTemeljnicu(this, *qZaglavlja->Connection(), idZaglavlja(),
                     dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
}

void TfrmFinancijskoKnjizenje::btnOtvoriRacunClick() {
    ado::TADOQuery q(nullptr, QStringLiteral("qRacun"));
    q.SetConnection(qZaglavlja->Connection());
    q.SQL.SetText(QStringLiteral(
        "SELECT f.FakturiranjeZaglavljeID, z.DokumentFakturiranjaID, d.Naziv AS Dokument FROM "
        "FakturiranjeFinancijsko f JOIN FakturiranjeZaglavlja z ON z.ID = f.FakturiranjeZaglavljeID JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE f.FinancijskoZaglavljeID = "
        "CAST(:id AS "
        "uuid) LIMIT 1"));
    q.Parameters.ParamByName("id").SetValue(idZaglavlja());
    q.Open();
    if (q.IsEmpty())
        return;
    const QString racun = q.FieldByName("FakturiranjeZaglavljeID").AsString();
    const QString vrsta = q.FieldByName("DokumentFakturiranjaID").AsString();
    framework::TfrmInheritZaglavljaStavkeOsnova* prodaja = nullptr;
    for (QWidget* w : framework::OtvoreneForme())
        if (w && w->inherits("sales::TfrmFakturiranjeKnjizenje"))
            prodaja = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
    if (prodaja) {
        shell::AktivirajFormu(prodaja);
        prodaja->qFilter->Locate("ID", vrsta, {});
        const int i = prodaja->cmbFilter->findData(prodaja->qFilter->FieldByName("ID").Value());
        if (i >= 0)
            prodaja->cmbFilter->setCurrentIndex(i);
        prodaja->cmbFilterChange();
    } else {
        if (!framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmFakturiranjeKnjizenje")))
            throw std::logic_error("TfrmFakturiranjeKnjizenje is not registered");
        framework::FormArgs args;
        args.Modul = QStringLiteral("Prodaja");
        args.VrijednostFiltera = q.FieldByName("Dokument").AsString();
        QWidget* w = framework::FormRegistry::instance().create(QStringLiteral("TfrmFakturiranjeKnjizenje"),
                                                                framework::shellHooks().GlavniProzor(), args);
        prodaja = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        if (!prodaja)
            return;
        shell::OtvoriMDIFormu(w);
    }
    if (prodaja->qZaglavlja->Active())
        prodaja->qZaglavlja->Locate("ID", racun, {});
}

void TfrmFinancijskoKnjizenje::PrikaziERacun(NacinERacuna nacin) {
    ado::TADOQuery& e = *qFinancijskoUlazniIzlazniERacuni;
    if (!e.Active())
        e.Open();
    else
        e.Requery();
    if (e.IsEmpty() || e.FieldByName("BrojRacuna").AsString().trimmed().isEmpty()) {
        ShowMessage(nacin == NacinERacuna::Prilog ? QStringLiteral("Za račun ne postoji prilog eRačuna.")
                                                  : QStringLiteral("Za račun ne postoji vizualizacija."));
        return;
    }
    // The progress window while the e-invoice is read (it closes with the call's end).
    auto napredak = std::make_unique<framework::TfrmProgressKruzni>();
    napredak->setWindowTitle(QStringLiteral("Obrada eRačuna"));
    napredak->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
    napredak->Indikator->show();
    napredak->Indikator->setPosition(1);
    QCoreApplication::processEvents();
    const bool ulazni = !e.FieldByName("FinancijskoUlazniERacuni_ID").IsNull();
    const QString tablica =
        ulazni ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
    einvoice::recObradaERacunDatoteke o;
    (ulazni ? o.FFinancijskoUlazniERacuniID : o.FFinancijskoIzlazniERacuniID) =
        e.FieldByName("ID").AsString();
    o.FeRacunPosrednikElectronicId = e.FieldByName("eRacunPosrednikElectronicId").AsString();
    o.FeRacunDravikElectronicId = e.FieldByName("eRacunDravikElectronicId").AsString();
    const QString oib = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OIB"));
    const QString t = nacin == NacinERacuna::Prilog ? QStringLiteral("FinancijskoIzlazniERacuni") : tablica;
    const QString poruka = einvoice::UveziERacunUKnjige(
        o, oib, e.FieldByName("BrojRacuna").AsString(), e.FieldByName("Datum").AsDateTime(),
        nacin == NacinERacuna::Vizualizacija ? QStringList{tablica} : QStringList{}, t, {}, {},
        nacin == NacinERacuna::Vizualizacija, nacin == NacinERacuna::Prilog, nacin == NacinERacuna::XML);
    napredak.reset();
    if (!poruka.trimmed().isEmpty())
        ShowMessage(poruka);
}

// --- VAT books ---

void TfrmFinancijskoKnjizenje::otvoriKnjigu(const QString& forma, bool ura) {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    if (idStavke().isEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    const QString opisKonta = qStavke->FieldByName("OpisKonta").AsString();
    const QString pitanje =
        ura ? PitanjeKnjigeURA(opisDokumenta(), opisKonta) : PitanjeKnjigeIRA(opisDokumenta(), opisKonta);
    if (!pitanje.isEmpty() && !AskedYes(pitanje))
        return;
    // The VAT books' own dialog, by its registered name and the item's key: it reads the item,
    // its account, voucher and the user's default book itself and comes back prepared by its
    // opening protocol (caption with voucher and item number), or nullptr after its own
    // message. The journal reads nothing back.
    if (!framework::FormRegistry::instance().hasForm(forma))
        throw std::logic_error(forma.toStdString() + " is not registered");
    framework::FormArgs args;
    args.Modul = kModul;
    args.VrijednostFiltera = idStavke();
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(forma, this, args));
    if (!w)
        return;
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!dlg)
        throw std::logic_error(forma.toStdString() + " is not a dialog");
    framework::ShowModal(*dlg);
}

void TfrmFinancijskoKnjizenje::btnURAClick() {
    otvoriKnjigu(QStringLiteral("TfrmFinancijskoURA"), true);
}

void TfrmFinancijskoKnjizenje::btnIRAClick() {
    otvoriKnjigu(QStringLiteral("TfrmFinancijskoIRA"), false);
}

// --- Status menu ---

void TfrmFinancijskoKnjizenje::mnuZakljuciTemeljnicuClick() {
    const QString id = idZaglavlja();
    NaredbeTemeljnice n{*qZaglavlja->Connection(), dokumentServisi().Korisnik()};
    if (const QString m = n.Zakljuci(id); !m.isEmpty())
        ShowMessage(m);
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuRezervirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    NaredbeTemeljnice n{*qZaglavlja->Connection(), dokumentServisi().Korisnik()};
    const bool kontrola =
        QVariant(dokumentServisi().PravoKorisnika(QStringLiteral("KontrolaStatusaDokumenata"))).toBool();
    n.Rezerviraj(id, kontrola, [](const QString& pitanje) { return AskedYes(pitanje); });
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuStornirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    const QString st = StatusTemeljnice(*qZaglavlja->Connection(), id);
    if (id.isEmpty() || !(st.isEmpty() || st == QLatin1String("Z") || st == QLatin1String("R")))
        return;
    TfrmFinancijskoStornirajDokument dlg(this, [this, id](const QDate& datum) {
        QString novi;
        if (!Postavke.UPeriodu(datum)) {
            ShowMessage(QStringLiteral("Datum je izvan perioda."));
            return false;
        }
        try {
            novi = NaredbeTemeljnice{*qZaglavlja->Connection(), dokumentServisi().Korisnik()}.Storniraj(
                id, datum);
        } catch (const std::exception&) {
            ShowMessage(QStringLiteral("Greška, dokument nije storniran."));
            return false;
        }
        if (novi.isEmpty()) {
            // Another workstation cancelled or closed it while the dialog was open.
            ShowMessage(
                QStringLiteral("Temeljnica nije stornirana jer joj je u međuvremenu promijenjen status."));
            osvjeziZaglavlja(id);
            return true;
        }
        osvjeziZaglavlja(novi);
        return true;
    });
    framework::ShowModal(dlg);
}

void TfrmFinancijskoKnjizenje::mnuKopirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    if (id.isEmpty())
        return;
    TfrmFinancijskoKopirajDokument dlg(this, [this, id](const QDate& datum) {
        QString novi;
        if (!Postavke.UPeriodu(datum)) {
            ShowMessage(QStringLiteral("Datum je izvan perioda."));
            return false;
        }
        try {
            novi =
                NaredbeTemeljnice{*qZaglavlja->Connection(), dokumentServisi().Korisnik()}.Kopiraj(id, datum);
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("Greška, dokument nije kopiran.\r\n\r\n") +
                        QString::fromUtf8(e.what()));
            return false;
        }
        const QString broj =
            framework::Skalar(
                *qZaglavlja->Connection(),
                QStringLiteral("SELECT z.Broj::text || ' od ' || to_char(z.Datum, 'DD.MM.YYYY') || ' - ' "
                               "|| COALESCE(d.Naziv, '') FROM FinancijskoZaglavlja z LEFT JOIN "
                               "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE "
                               "z.ID = CAST(:id AS uuid)"),
                {{QStringLiteral("id"), novi}})
                .toString();
        framework::UpisiAktivnost(kModul, QStringLiteral("Kopiranje dokumenta"),
                                  QStringLiteral("Obavljeno kopiranje dokumenta"),
                                  QStringLiteral("Novi dokument broj: ") + broj);
        osvjeziZaglavlja(novi);
        return true;
    });
    framework::ShowModal(dlg);
}

void TfrmFinancijskoKnjizenje::btnFiltrirajClick() {
    TfrmFinancijskoFiltriraj dlg(this, *qZaglavlja->Connection(), *qZaglavlja, Postavke.KnjizenjeOdDatuma,
                                 Postavke.KnjizenjeDoDatuma);
    framework::ShowModal(dlg);
}

void TfrmFinancijskoKnjizenje::mnuPonistiStatusTemeljniceClick(bool sveStatuse) {
    if (!QVariant(dokumentServisi().PravoKorisnika(QStringLiteral("Postavke"))).toBool()) {
        ShowMessage(QStringLiteral("Nemate potrebna prava."));
        return;
    }
    const QString id = idZaglavlja();
    NaredbeTemeljnice{*qZaglavlja->Connection(), dokumentServisi().Korisnik()}.PonistiStatus(id, sveStatuse);
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::Unosnapomene1Click() {
    const QString id = idZaglavlja();
    if (id.isEmpty())
        return;
    framework::TfrmPorukaInput dlg(this);
    dlg.setWindowTitle(QStringLiteral("Unos napomene"));
    dlg.labPoruka->setText(QStringLiteral("Upišite napomenu."));
    dlg.edtPoruka->setText(qZaglavlja->FieldByName("Napomena").AsString());
    if (framework::ShowModal(dlg) != framework::mrOk)
        return;
    try {
        NaredbeTemeljnice{*qZaglavlja->Connection(), {}}.Napomena(id, dlg.edtPoruka->text());
    } catch (const std::exception&) {
        return;
    }
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuOsvjeziTemeljnicuClick() {
    const QString id = idZaglavlja();
    if (!id.isEmpty()) {
        NaredbeTemeljnice{*qZaglavlja->Connection(), {}}.Osvjezi(id);
        ShowMessage(QStringLiteral("Zaglavlja i stavke temeljnice su osvježeni."));
    }
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    if (pcZaglavljaStavke->currentWidget() == tsZatvaranje) {
        if (key == Qt::Key_F8)
            edtOpis->setFocus();
        return;
    }
    if (pcZaglavljaStavke->currentWidget() == tsStavke && ado::InEditModes(qStavke->State())) {
        if (key == Qt::Key_F8) {
            OdaberiIzPopisa();
            return;
        }
        if (stupac_ == QLatin1String("VeznaOznaka"))
            ProvjeriR2Dobavljaca();
        if (key == Qt::Key_Tab && !(shift & Qt::ShiftModifier))
            TabUStavkama();
    }
    TfrmInheritZaglavljaStavkeGrid::FormKeyUp(key, shift);
    if (pcZaglavljaStavke->currentWidget() != tsZaglavlja)
        return;
    const bool ctrl = shift & Qt::ControlModifier, sh = shift & Qt::ShiftModifier;
    const bool pregled = qZaglavlja->State() == ado::dsBrowse && qStavke->State() == ado::dsBrowse;
    if ((ctrl && key == Qt::Key_Z) || (key == Qt::Key_F12 && pregled))
        mnuZakljuciTemeljnicuClick();
    else if (ctrl && key == Qt::Key_R)
        mnuRezervirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_S)
        mnuStornirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_C)
        mnuKopirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_X)
        mnuPonistiStatusTemeljniceClick(sh);
    else if (ctrl && key == Qt::Key_O)
        mnuOsvjeziTemeljnicuClick();
}

} // namespace ledger::knjizenje
