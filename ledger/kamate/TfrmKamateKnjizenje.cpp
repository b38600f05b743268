/*
 * Edits the entity's interest calculations with their invoices and payments, and prints the
 * result. Three queries hang on one another: qMain lists the calculations, qRacuni the invoices of
 * its current row, qUplate the payments of the current invoice, so the levels are opened from the
 * top down. Most rules sit in handlers set in the constructor, which fill in keys and numbers,
 * derive one field from another and refuse a row through Abort. The user's display period filters
 * qMain when it opens, and his posting period bounds the date proposed for a new calculation.
 */
#include "ledger/kamate/TfrmKamateKnjizenje.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/kamate/ObracunKamata.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace ledger::kamate {

using framework::On;
using framework::ShowMessage;

// The entity's ID is read once, here, and kept as a string: the list's filter, new calculations
// and their numbering stay with that entity for as long as the form lives.
TfrmKamateKnjizenje::TfrmKamateKnjizenje(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmKamateKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    qMain->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.Broj, z.Datum, z.PoslovniPartnerID, z.PoslovniPartnerNaziv, "
        "z.StopaID, z.OdDatuma, z.DoDatuma, z.ObracunPDVa, z.PorezNaDodanuVrijednostID, z.KontoID, "
        "z.InsertTime, "
        "z.InsertUser, z.UpdateTime, z.UpdateUser FROM KamateZaglavlja z WHERE z.RadnaOrganizacijaID = "
        "CAST(:ro AS "
        "uuid) AND z.Datum >= :od AND z.Datum < :do1 ORDER BY EXTRACT(YEAR FROM z.Datum), z.Broj"));
    // The parameters are filled just before an opening, so changed periods show in the list only
    // after Close and Open, as FormShow does.
    qMain->BeforeOpen = [this](ado::TDataSet&) {
        qMain->Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
        // The end is the day after the last one, compared with <, so a calculation dated at any
        // hour of the last day is listed: 31.12.2023 gives do1 = 1.1.2024. With neither date set
        // both bounds are 1.1.1900, and no row can satisfy >= and < at once.
        const QDate od = PrikazOdDatuma.isValid() ? PrikazOdDatuma : QDate(1900, 1, 1);
        const QDate do1 = PrikazDoDatuma.isValid() ? PrikazDoDatuma.addDays(1) : QDate(1900, 1, 1);
        qMain->Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(od, QTime(0, 0)));
        qMain->Parameters.ParamByName(QStringLiteral("do1")).SetValue(QDateTime(do1, QTime(0, 0)));
    };
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovniPartnerID", ""},
                     {"PoslovniPartnerNaziv", "Poslovni partner"},
                     {"StopaID", ""},
                     {"OdDatuma", "Od datuma"},
                     {"DoDatuma", "Do datuma"},
                     {"ObracunPDVa", "Obračun PDV-a"},
                     {"PorezNaDodanuVrijednostID", ""},
                     {"KontoID", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName(QStringLiteral("Datum")).OnChange = [this](ado::TField&) { datumPromijenjen(); };
        d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [this](ado::TField& f) {
            // The debtor's name is kept with the calculation.
            qMain->FieldByName(QStringLiteral("PoslovniPartnerNaziv"))
                .SetAsString(framework::Skalar(
                                 *qMain->Connection(),
                                 QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:id "
                                                "AS uuid)"),
                                 {{QStringLiteral("id"), f.AsString()}})
                                 .toString());
        };
        // Turning VAT off empties the rate but remembers it in zapamceniPDV_, and turning it on
        // again puts it back. With nothing remembered the rate is left as it stands, for the user
        // to choose.
        d.FieldByName(QStringLiteral("ObracunPDVa")).OnChange = [this](ado::TField& f) {
            ado::TField& pdv = qMain->FieldByName(QStringLiteral("PorezNaDodanuVrijednostID"));
            if (f.AsInteger() == 1) {
                if (!zapamceniPDV_.isEmpty())
                    pdv.SetAsString(zapamceniPDV_);
            } else {
                // Without this test a second pass with VAT off would replace the remembered rate
                // by nothing, since the first pass has already emptied the field.
                if (!pdv.IsNull())
                    zapamceniPDV_ = pdv.AsString();
                pdv.SetValue(QVariant());
            }
        };
    };
    DateEdit(tsOpcenito, dsMain, QStringLiteral("Datum"), QStringLiteral("Datum:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Broj"), QStringLiteral("Broj:"));
    Lookup(tsOpcenito, dsMain, QStringLiteral("PoslovniPartnerID"), QStringLiteral("Poslovni partner:"),
           {QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"),
            QStringLiteral("Naziv1")});
    // The rate shown beside the name is only a help in choosing: the newest row dated no later
    // than now. The calculation itself takes the rate in force on each day, so the two can differ
    // for a past period.
    Lookup(tsOpcenito, dsMain, QStringLiteral("StopaID"), QStringLiteral("Kamata:"),
           {QStringLiteral(
                "SELECT z.ID, z.Naziv, CAST((SELECT s.Stopa FROM KamateStopeStavke s WHERE s.ZaglavljeID = "
                "z.ID AND s.OdDatuma <= now() ORDER BY s.OdDatuma DESC LIMIT 1) AS text) AS Stopa FROM "
                "KamateStopeZaglavlja z ORDER BY z.Naziv"),
            QStringLiteral("Naziv"), QStringLiteral("Stopa")});
    Lookup(tsOpcenito, dsMain, QStringLiteral("PorezNaDodanuVrijednostID"), QStringLiteral("PDV:"),
           {QStringLiteral("SELECT ID, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Oznaka")});
    DateEdit(tsOpcenito, dsMain, QStringLiteral("OdDatuma"), QStringLiteral("Od datuma:"));
    DateEdit(tsOpcenito, dsMain, QStringLiteral("DoDatuma"), QStringLiteral("Do datuma:"));
    CheckBox(tsOpcenito, dsMain, QStringLiteral("ObracunPDVa"), QStringLiteral("Obračun PDV-a:"));

    // "Računi i uplate": the invoices and, below them, the payments of the current invoice.
    tsRacuniIUplate = new QWidget(pcUnos);
    tsRacuniIUplate->setObjectName(QStringLiteral("tsRacuniIUplate"));
    auto* l = new QVBoxLayout(tsRacuniIUplate);
    pcUnos->addTab(tsRacuniIUplate, QStringLiteral("Računi i uplate"));
    // The :ID is that of the current row of dsMain, so moving to another calculation changes the
    // invoices; qUplate follows dsRacuni in the same way.
    qRacuni = Query(
        QStringLiteral("qRacuni"),
        QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, Datum, Valuta, Opis, Iznos, InsertTime, "
                       "InsertUser, UpdateTime, UpdateUser FROM KamateRacuni WHERE ZaglavljeID = :ID ORDER "
                       "BY RedniBroj"),
        dsMain);
    dsRacuni = AddDataSource(qRacuni);
    qUplate = Query(
        QStringLiteral("qUplate"),
        QStringLiteral("SELECT ID, RacunID, RedniBroj, Datum, Iznos, InsertTime, InsertUser, UpdateTime, "
                       "UpdateUser FROM KamateUplate WHERE RacunID = :ID ORDER BY RedniBroj"),
        dsRacuni);
    dsUplate = AddDataSource(qUplate);
    qRacuni->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"Valuta", "Valuta"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName(QStringLiteral("Iznos")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    };
    qUplate->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"RacunID", ""},
                     {"RedniBroj", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName(QStringLiteral("Iznos")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    };
    // Shared by both grids: gives a new row its own GUID, its owner's key and the next number
    // under that owner. The table and column names are put into the SQL text and must stay
    // literals of this file; the owner's ID goes in as a parameter.
    auto novi = [this](ado::TDataSet& d, const char* vezna, const QString& vlasnik, const char* tablica) {
        d.FieldByName(QStringLiteral("ID")).SetAsString(framework::NoviGUID());
        d.FieldByName(QString::fromLatin1(vezna)).SetAsString(vlasnik);
        // Highest number + 1, counted among the saved rows: the first row gets 0 + 1 = 1, and rows
        // 1, 2 and 4 are followed by 5, so a gap is not filled.
        d.FieldByName(QStringLiteral("RedniBroj"))
            .SetAsInteger(
                framework::Skalar(*qMain->Connection(),
                                  QStringLiteral("SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM %1 WHERE %2 = "
                                                 "CAST(:v AS uuid)")
                                      .arg(QString::fromLatin1(tablica), QString::fromLatin1(vezna)),
                                  {{QStringLiteral("v"), vlasnik}})
                    .toInt());
    };
    // An invoice needs a saved calculation to belong to: while qMain is in editing or has no row,
    // its ID may not be in the database yet.
    qRacuni->BeforeInsert = [this](ado::TDataSet&) {
        if (!qMain->Active() || qMain->IsEmpty() || ado::InEditModes(qMain->State()))
            framework::Abort();
    };
    qRacuni->AfterInsert = [this, novi](ado::TDataSet& d) {
        novi(d, "ZaglavljeID", qMain->FieldByName(QStringLiteral("ID")).AsString(), "KamateRacuni");
    };
    // The due date must lie in the calculation's period, both ends included: for 1.1. to 31.8.2023
    // a due date of 1.1.2023 passes and 1.12.2022 is refused. An empty one becomes an invalid
    // QDate and is refused with the same message.
    qRacuni->BeforePost = [this](ado::TDataSet& d) {
        const ado::TField& valuta = d.FieldByName(QStringLiteral("Valuta"));
        const QDate v = valuta.IsNull() ? QDate() : valuta.AsDateTime().date();
        const QDate od = qMain->FieldByName(QStringLiteral("OdDatuma")).AsDateTime().date();
        const QDate do_ = qMain->FieldByName(QStringLiteral("DoDatuma")).AsDateTime().date();
        if (!v.isValid() || v < od || v > do_) {
            ShowMessage(QStringLiteral("Datum valute je izvan perioda obračuna."));
            framework::Abort();
        }
    };
    qUplate->BeforePost = [](ado::TDataSet& d) {
        // A payment counts from its date; without one it would be taken as paid before the
        // invoice fell due.
        const ado::TField& iznos = d.FieldByName(QStringLiteral("Iznos"));
        // A row without a date passes while its amount is empty or zero, as it then takes nothing
        // off the invoice.
        if (d.FieldByName(QStringLiteral("Datum")).IsNull() && !iznos.IsNull() &&
            iznos.AsCurrency() != rtl::Currency()) {
            ShowMessage(QStringLiteral("Niste upisali datum uplate."));
            framework::Abort();
        }
    };
    // The same rule one level down: a payment needs a current invoice that is already saved, for
    // its RacunID.
    qUplate->BeforeInsert = [this](ado::TDataSet&) {
        if (!qRacuni->Active() || qRacuni->IsEmpty() || ado::InEditModes(qRacuni->State()))
            framework::Abort();
    };
    qUplate->AfterInsert = [this, novi](ado::TDataSet& d) {
        novi(d, "RacunID", qRacuni->FieldByName(QStringLiteral("ID")).AsString(), "KamateUplate");
    };
    grdRacuni = new framework::TKWDBGrid(tsRacuniIUplate);
    grdRacuni->setObjectName(QStringLiteral("grdRacuni"));
    grdRacuni->SetEditing(true);
    grdRacuni->SetDataSource(dsRacuni);
    l->addWidget(grdRacuni, 1);
    dbnRacuni = new framework::TDBNavigator(
        {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost, framework::nbCancel},
        tsRacuniIUplate);
    dbnRacuni->SetDataSource(dsRacuni);
    l->addWidget(dbnRacuni);
    grdUplate = new framework::TKWDBGrid(tsRacuniIUplate);
    grdUplate->setObjectName(QStringLiteral("grdUplate"));
    grdUplate->SetEditing(true);
    grdUplate->SetDataSource(dsUplate);
    l->addWidget(grdUplate, 1);
    dbnUplate = new framework::TDBNavigator(
        {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost, framework::nbCancel},
        tsRacuniIUplate);
    dbnUplate->SetDataSource(dsUplate);
    l->addWidget(dbnUplate);

    // "Pregled" of the registry base prints the calculation.
    btnPregled = btnIspisi;
}

// Reads the row of the database login, not of a name kept by the program. The periods are stored
// one by one, so on false those before the first empty column are already new and the rest keep
// their former values; a caller must not use them as a set.
bool TfrmKamateKnjizenje::UcitajPeriode() {
    ado::TADOQuery q;
    q.SetConnection(qMain->Connection());
    q.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma, p.PrikazOdDatuma, p.PrikazDoDatuma "
                       "FROM KamatePostavke p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = "
                       "current_user ORDER BY p.ID LIMIT 1"));
    q.Open();
    if (q.IsEmpty())
        return false;
    // Fields are read by position, so this order must stay that of the columns in the SELECT.
    QDate* periodi[] = {&KnjizenjeOdDatuma, &KnjizenjeDoDatuma, &PrikazOdDatuma, &PrikazDoDatuma};
    for (int i = 0; i < 4; ++i) {
        if (q.Fields(i).IsNull())
            return false;
        *periodi[i] = q.Fields(i).AsDateTime().date();
    }
    return true;
}

void TfrmKamateKnjizenje::FormCreate() {
    // The list opens on the user's display period (an empty one lists nothing until it is set).
    UcitajPeriode();
    TfrmInheritAzuriranje::FormCreate();
}

// Lets the user in only once all four periods are set: the later steps, such as the date of a new
// calculation, count on them. The loop reads the row again after the settings window instead of
// trusting its result, so a user who cancelled it is asked again.
void TfrmKamateKnjizenje::FormShow() {
    bool pitano = false;
    while (!UcitajPeriode()) {
        pitano = true;
        // Abort is needed after close(): without it the loop would go on and open the settings
        // window after a refusal.
        if (framework::AskYesNo(QStringLiteral("Nisu definirane postavke.\r\nŽelite ih sada definirati?")) !=
            QMessageBox::Yes) {
            close();
            framework::Abort();
        }
        // The window is created by its registered name and freed at the end of the pass, so the
        // next pass starts with a new one.
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmKamatePostavke"), this, {}));
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            framework::ShowModal(*d);
    }
    // The list was opened by FormCreate with the periods of that moment; reopening runs BeforeOpen
    // again with those just entered.
    if (pitano) {
        qMain->Close();
        qMain->Open();
    }
    TfrmInheritAzuriranje::FormShow();
    // The list is sorted by year and number, so the last row is the newest year's highest number.
    qMain->Last();
    omoguciRacune();
}

// Invoices come first because the payments take their :ID from the current invoice. The Active
// tests make it harmless to call again after a save or a cancel, where queries already open keep
// their place.
void TfrmKamateKnjizenje::omoguciRacune() {
    if (!qRacuni->Active())
        qRacuni->Open();
    if (!qUplate->Active())
        qUplate->Open();
    dbnRacuni->setEnabled(true);
    dbnUplate->setEnabled(true);
}

void TfrmKamateKnjizenje::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    omoguciRacune();
}

void TfrmKamateKnjizenje::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    omoguciRacune();
}

// Reopens only the payments, and only when the invoices are open and the calculation is not being
// edited; opening both is left to omoguciRacune.
void TfrmKamateKnjizenje::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    if (!ado::InEditModes(qMain->State()) && qRacuni->Active() && !qUplate->Active())
        qUplate->Open();
}

// Derives period and number from the date: 1.9.2023 gives 1.1. to 31.12.2023 and the entity's next
// number in 2023. It overwrites what stands there, so another period has to be entered after the
// date. The state test keeps it from writing to a row that is not being edited.
void TfrmKamateKnjizenje::datumPromijenjen() {
    if (!ado::InEditModes(qMain->State()) || qMain->FieldByName(QStringLiteral("Datum")).IsNull())
        return;
    const int godina = qMain->FieldByName(QStringLiteral("Datum")).AsDateTime().date().year();
    qMain->FieldByName(QStringLiteral("OdDatuma")).SetAsDateTime(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    qMain->FieldByName(QStringLiteral("DoDatuma"))
        .SetAsDateTime(QDateTime(QDate(godina, 12, 31), QTime(0, 0)));
    qMain->FieldByName(QStringLiteral("Broj"))
        .SetAsInteger(SljedeciBrojObracuna(*qMain->Connection(), RadnaOrganizacijaID, godina));
}

// The base goes first; the values set here then start the field handlers, so their order matters.
void TfrmKamateKnjizenje::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(RadnaOrganizacijaID);
    const QDate danas = QDate::currentDate();
    // Today, if it lies in the posting period, otherwise the period's last day: with 1.1. to
    // 31.12.2023 and today in 2024 the proposal is 31.12.2023. A day before the period gives its
    // last day too.
    const QDate datum = danas < KnjizenjeOdDatuma || danas > KnjizenjeDoDatuma ? KnjizenjeDoDatuma : danas;
    d.FieldByName(QStringLiteral("ObracunPDVa")).SetAsInteger(0);
    // Setting the date runs datumPromijenjen, which fills in the period and the number; they need
    // no lines of their own here.
    d.FieldByName(QStringLiteral("Datum")).SetAsDateTime(QDateTime(datum, QTime(0, 0)));
    // Cleared last, after ObracunPDVa was set above and its handler ran, so that a rate remembered
    // from another calculation is not put into this one.
    zapamceniPDV_.clear();
}

void TfrmKamateKnjizenje::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
}

void TfrmKamateKnjizenje::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) {
    if (QString::fromUtf8(e.what()).contains(QStringLiteral("CHECK"), Qt::CaseInsensitive) ||
        QString::fromUtf8(e.what()).contains(QStringLiteral("kamatezaglavlja_pdv_check"),
                                             Qt::CaseInsensitive)) {
        // The user gets this text in place of the database's, and daAbort with the return keeps
        // the base from handling the same error again.
        ShowMessage(QStringLiteral("Uključili ste obračun PDV-a, ali niste odabrali stopu."));
        action = ado::daAbort;
        return;
    }
    TfrmInheritAzuriranje::qMainPostError(d, e, action);
}

// A calculation with invoices is deleted only with Shift and Ctrl held together; one key alone is
// refused. Without invoices, or with both keys, the base's own handling follows.
void TfrmKamateKnjizenje::qMainBeforeDelete(ado::TDataSet& d) {
    if (qRacuni->Active() && !qRacuni->IsEmpty() &&
        !(QApplication::keyboardModifiers() & Qt::ShiftModifier &&
          QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        ShowMessage(QStringLiteral("Brisanje nije dozvoljeno."));
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
}

// btnPregled is the base's print button under another name, so its click arrives here and passes
// the same rights check.
void TfrmKamateKnjizenje::btnIspisiClick() {
    btnPregledClick();
}

void TfrmKamateKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Kamate"), QStringLiteral("Pregled"), true))
        return;
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    // The report must be open before IspisiObracunKamata writes into it, and either RepEnd or
    // RepClose has to follow: RepEnd for a finished report, RepClose when the user stopped it. The
    // calculation goes over by its ID alone, so a row still being typed is not printed from the
    // grid.
    framework::izvjestaj::RepBegin(qRacuni->Active() ? qRacuni->RecordCount() : 0, false);
    QString upozorenje;
    if (IspisiObracunKamata(*qMain->Connection(), qMain->FieldByName(QStringLiteral("ID")).AsString(),
                            &upozorenje)) {
        framework::izvjestaj::RepEnd(this, false);
        // The warning about days without a rate comes after the finished report; a stopped one
        // gives none.
        if (!upozorenje.isEmpty())
            ShowMessage(upozorenje);
    } else
        framework::izvjestaj::RepClose(this, false);
}

} // namespace ledger::kamate
