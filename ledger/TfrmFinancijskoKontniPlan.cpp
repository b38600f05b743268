#include "ledger/TfrmFinancijskoKontniPlan.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/report/ReportEnvironment.h"
#include "ledger/Podaci.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Polja.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger {

namespace {

constexpr sales::Vrsta TekstK = sales::Vrsta::Tekst;
constexpr sales::Vrsta PopisK = sales::Vrsta::Lookup;
constexpr sales::Vrsta KvacicaK = sales::Vrsta::Zastavica;

const char* const kKonto = "Općenito|Konto:";

const char* const kPomocOpisa =
    "Opis\r\n---------------------------------------------------------\r\nURA - pri potražnom knjiženju "
    "temeljnice "
    "s opisom URA automatski se otvara knjiga URA\r\nIRA - pri dugovnom knjiženju temeljnice s opisom IRA "
    "automatski se otvara knjiga IRA\r\nIRA - pri dugovnom knjiženju temeljnice s opisom BLA automatski se "
    "otvara "
    "knjiga IRA-Dnevnih prometa\r\nBLA - pri potražnom knjiženju temeljnice s opisom BLA automatski se "
    "otvara knjiga "
    "IRA-Dnevnih prometa\r\n         ovaj slučaj koristimo kod unosa podataka u knjigu IRA-dnevnih prometa "
    "na "
    "osnovu porezne osnovice\r\nPDV - Kontrola PDV-a";

// Every account with the sums of the entity's items in the user's posting year, in one pass
// over the year's items.
const char* const kPregled =
    "SELECT kp.ID, kp.Konto, kp.Naziv, kp.KontoDugovni, kp.KontoPotrazni, kp.KontoSaldo, "
    "kp.AopOznakaGfiPodBil,"
    " kp.AopOznakaGfiPodRdg, kp.AopOznakaGfiPodDop, ki.Konto AS Ispravak, kp.NijeOsnovniKonto, s.Dugovni, "
    "s.Potrazni,"
    " GREATEST(COALESCE(s.Dugovni, 0) - COALESCE(s.Potrazni, 0), 0) AS DugovniSaldo,"
    " GREATEST(COALESCE(s.Potrazni, 0) - COALESCE(s.Dugovni, 0), 0) AS PotrazniSaldo"
    " FROM KontniPlan kp"
    " LEFT JOIN KontniPlanKontaIspravka i ON i.KontoID = kp.ID LEFT JOIN KontniPlan ki ON ki.ID = "
    "i.KontoIspravkaID"
    " LEFT JOIN (SELECT st.KontoID, sum(st.Dugovni) AS Dugovni, sum(st.Potrazni) AS Potrazni"
    "   FROM FinancijskoStavke st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID"
    "  WHERE z.RadnaOrganizacijaID = CAST(NULLIF(:RO, '') AS uuid)"
    "    AND z.Godina = (SELECT KnjizenjeGodina FROM FinancijskoPostavke WHERE UserID = :U LIMIT 1)"
    "  GROUP BY st.KontoID) s ON s.KontoID = kp.ID"
    " ORDER BY kp.Konto";
const char* const kStatistika = "Općenito|Statistički izvještaji:";

} // namespace

const sales::Sifarnik& TfrmFinancijskoKontniPlan::Opis() {
    static const sales::Sifarnik opis{
        .klasa = "TfrmFinancijskoKontniPlan",
        .naslov = "Kontni plan (financijsko knjigovodstvo)",
        .tablica = "KontniPlan",
        .redoslijed = "Konto",
        .polja =
            {{kKonto, "Konto", "Konto:", TekstK},
             {kKonto, "KontoStari", "Konto stari (do 31.12.2015.):", TekstK},
             {kKonto, "Naziv", "Naziv:", TekstK},
             {kKonto, "VrstaKontaID", "Vrsta:", PopisK, "SELECT ID, Naziv FROM VrsteKonta ORDER BY Naziv"},
             {kKonto, "TipKontaID", "Tip:", PopisK, "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
             {kKonto, "NijeOsnovniKonto", "Nije osnovni konto:", KvacicaK},
             {kKonto, "OpisKontaID", "Opis:", PopisK, "SELECT ID, Naziv FROM OpisiKonta ORDER BY Naziv"},
             {kKonto, "KnjigaID", "Knjiga:", PopisK, "SELECT ID, Naziv FROM PorezneKnjige ORDER BY Naziv"},
             {kStatistika, "PDVPozicija_v201401", "PDV pozicija: (v.2014.01)", TekstK},
             {kStatistika, "AopOznakaTromjesecna", "AOP oznaka TSI-POD:", TekstK},
             {kStatistika, "AopOznakaGfiPodBil", "AOP oznaka GFI-POD-BIL:", TekstK},
             {kStatistika, "AopOznakaGfiPodRdg", "AOP oznaka GFI-POD-RDG:", TekstK},
             {kStatistika, "AopOznakaGfiPodDop", "AOP oznaka GFI-POD-DOP:", TekstK},
             {kStatistika, "KontoDugovni", "NO: Dugovni", KvacicaK},
             {kStatistika, "KontoPotrazni", "Potražni", KvacicaK},
             {kStatistika, "KontoSaldo", "Saldo", KvacicaK},
             {"Ugovori|Inicijalni dokument i knjiga ugovora:", "UgovoriDefDokumentFinancijskogZaduzenjaID",
              "Dokument financijskog zaduženja:", PopisK,
              "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

TfrmFinancijskoKontniPlan::TfrmFinancijskoKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, Opis()), RadnaOrganizacijaID(TrenutnaRadnaOrganizacija()) {
    if (auto* opis = findChild<QWidget*>(QStringLiteral("edtOpisKontaID")))
        opis->setToolTip(QString::fromUtf8(kPomocOpisa));
    auto* pregled = new QWidget;
    auto* lp = new QVBoxLayout(pregled);
    cbPrometna = new QCheckBox(QStringLiteral("Prikaz samo prometnih konta"));
    cbPrometna->setObjectName(QStringLiteral("cbPrometna"));
    lp->addWidget(cbPrometna);
    qPregled = Query(QStringLiteral("qPregled"), QString::fromUtf8(kPregled));
    auto* grid = new QWidget;
    auto* lg = new QVBoxLayout(grid);
    lg->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(grid, 1);
    grdPregled = Grid(grid, AddDataSource(qPregled), QStringLiteral("grdPregled"));
    pcUnos->addTab(pregled, QStringLiteral("Pregled"));
    auto* okvirni = new QWidget;
    auto* lo = new QVBoxLayout(okvirni);
    qOkvirni = Query(QStringLiteral("qOkvirni"),
                     QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlanOkvirni ORDER BY Konto"));
    grdOkvirni = Grid(okvirni, AddDataSource(qOkvirni), QStringLiteral("grdOkvirni"));
    lo->addWidget(grdOkvirni);
    pcUnos->addTab(okvirni, QStringLiteral("Okvirni kontni plan"));
    framework::On(cbPrometna, &QCheckBox::clicked, this, [this] { cbPrometnaClick(); });
    framework::On(pcUnos, &QTabWidget::currentChanged, this,
                  [this] { stranicaPromijenjena(pcUnos->currentIndex()); });
}

void TfrmFinancijskoKontniPlan::stranicaPromijenjena(int indeks) {
    const QString stranica = pcUnos->tabText(indeks);
    if (stranica == QLatin1String("Pregled"))
        OtvoriPregled();
    else if (stranica == QLatin1String("Okvirni kontni plan")) {
        qOkvirni->Active() ? qOkvirni->Requery() : qOkvirni->Open();
        grdOkvirni->setFocus();
    }
}

void TfrmFinancijskoKontniPlan::OtvoriPregled() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        qPregled->Close();
        qPregled->Parameters.ParamByName("RO").SetValue(RadnaOrganizacijaID);
        qPregled->Parameters.ParamByName("U").SetValue(UidKorisnika(*qMain->Connection()));
        qPregled->Open();
        Columns(qPregled, {{"ID", ""},
                           {"Konto", "Konto"},
                           {"Naziv", "Naziv"},
                           {"Dugovni", "Dugovni"},
                           {"Potrazni", "Potražni"},
                           {"DugovniSaldo", "Dug. saldo"},
                           {"PotrazniSaldo", "Pot. saldo"},
                           {"Ispravak", "Ispravak"}});
        cbPrometnaClick();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmFinancijskoKontniPlan::cbPrometnaClick() {
    if (!qPregled->Active())
        return;
    qPregled->SetFilter(QStringLiteral("Dugovni <> 0 OR Potrazni <> 0"));
    qPregled->SetFiltered(cbPrometna->isChecked());
}

void TfrmFinancijskoKontniPlan::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    QStringList stupci{"ID"};
    for (const sales::Polje& p : Opis().polja)
        stupci << p.polje;
    RedakKonta r = sales::Procitaj(d, stupci);
    const OdbijanjeKonta o = ProvjeriKonto(r);
    if (!o.poruka.isEmpty()) {
        FokusNaPolje(o.polje);
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    sales::Upisi(d, r);
    const QString broj = PravilaKonta(*qMain->Connection(), Financijsko())
                             .ProvjeriBroj(d.FieldByName("Konto").AsString(), d.FieldByName("ID").AsString());
    if (!broj.isEmpty()) {
        FokusNaPolje(QStringLiteral("Konto"));
        framework::ShowMessage(broj);
        framework::Abort();
    }
}

void TfrmFinancijskoKontniPlan::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforeDelete(d);
    const QString poruka =
        PravilaKonta(*qMain->Connection(), Financijsko()).ProvjeriBrisanje(d.FieldByName("ID").AsString());
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        framework::Abort();
    }
}

void TfrmFinancijskoKontniPlan::btnIspisiClick() {
    framework::FormArgs args;
    args.Modul = QString::fromUtf8(Financijsko().modul);
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"), nullptr, args);
    if (!w)
        throw std::logic_error("TfrmDijeljeniMaticniIspisKontnogPlana is not registered");
    framework::reportEnvironment().openMdiForm(w);
}

} // namespace ledger
