/*
 * Asks for the period and filters of two cash desk reports and prints the one chosen at
 * construction. The Napomene flag steers all stages: which controls are built, which defaults
 * FormShow sets, which choices Parametri demands and which print routine runs. The path of a
 * report goes from the button through Parametri, which gathers the choices into one structure, to
 * the print call between the begin and end of the report writer. Controls of the other report stay
 * null, so code that touches them has to test Napomene first.
 */
#include "ledger/blagajna/TfrmBlagajnaIspisBlagajnickiIzvjestaj.h"

#include "documents/IzborDijaloga.h"
#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/blagajna/PravilaBlagajne.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::blagajna {

using framework::On;

// In the notes window leBlagajna stays null; in the cash report window rbVrsteSve, rbVrstaJedna
// and leVrstaDokumenta do. The entity's ID is read once here and serves both the cost centre list
// and the report.
TfrmBlagajnaIspisBlagajnickiIzvjestaj::TfrmBlagajnaIspisBlagajnickiIzvjestaj(QWidget* owner, bool napomene)
    : TfrmInheritForm(owner), Napomene(napomene),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(napomene ? QStringLiteral("frmBlagajnaIspisNapomene")
                           : QStringLiteral("frmBlagajnaIspisBlagajnickiIzvjestaj"));
    SetCaption(napomene ? QStringLiteral("Glavna blagajna - Napomene")
                        : QStringLiteral("Glavna blagajna - Blagajnički izvještaj"));
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("&Osnovno"), this);
    auto* f = new QFormLayout(osnovno);
    dtpOdDatuma = new framework::TKWDateEdit(osnovno);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(osnovno);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    f->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    if (!napomene) {
        auto* blagajna = new QGroupBox(QStringLiteral("Blagajna:"), osnovno);
        auto* fb = new QFormLayout(blagajna);
        leBlagajna = new QComboBox(blagajna);
        leBlagajna->setObjectName(QStringLiteral("leBlagajna"));
        documents::NapuniIzbor(leBlagajna, conn,
                               QStringLiteral("SELECT ID, Naziv FROM BlagajnaVrste ORDER BY Naziv"));
        fb->addRow(QStringLiteral("Naziv:"), leBlagajna);
        f->addRow(blagajna);
    }
    // Builds one "all or one" row and stores its widgets in the members through the reference
    // parameters. The two radio buttons get their own group box as parent, so Qt's automatic
    // exclusivity keeps the cost centre pair apart from the document kind pair. The second button
    // has no caption because the list beside it shows the choice.
    auto izbor = [&](const QString& naslov, const QString& sve, QRadioButton*& rbSve, QRadioButton*& rbJedna,
                     QComboBox*& lista, const QString& ime, const QString& sql) {
        auto* g = new QGroupBox(naslov, osnovno);
        auto* l = new QHBoxLayout(g);
        rbSve = new QRadioButton(sve, g);
        rbJedna = new QRadioButton(g);
        lista = new QComboBox(g);
        lista->setObjectName(ime);
        documents::NapuniIzbor(lista, conn, sql);
        l->addWidget(rbSve);
        l->addWidget(rbJedna);
        l->addWidget(lista, 1);
        rbSve->setChecked(true);
        documents::PoveziIzbor(lista, rbSve, rbJedna);
        f->addRow(g);
    };
    // Without an entity the condition becomes "= NULL", which is true for no row: the list stays
    // empty and no empty string is cast to uuid.
    izbor(QStringLiteral("Profitni centri / mjesta troška:"), QStringLiteral("Sva"), rbMjestaSva,
          rbMjestoJedno, leMjestoTroska, QStringLiteral("leMjestoTroska"),
          "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = " +
              (RadnaOrganizacijaID.isEmpty() ? QStringLiteral("NULL")
                                             : rtl::QuotedStr(RadnaOrganizacijaID) + "::uuid") +
              " ORDER BY Naziv");
    if (napomene)
        izbor(QStringLiteral("Vrsta dokumenta:"), QStringLiteral("Sve"), rbVrsteSve, rbVrstaJedna,
              leVrstaDokumenta, QStringLiteral("leVrstaDokumenta"),
              QStringLiteral("SELECT ID, Naziv FROM BlagajnaVrsteDokumenata ORDER BY Naziv"));
    glavni->addWidget(osnovno);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// The defaults are set here and not in the constructor, so they follow the settings and the date
// at the time of showing.
void TfrmBlagajnaIspisBlagajnickiIzvjestaj::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const PostavkeBlagajne postavke = UcitajPostavkeBlagajne(conn, UidKorisnika(conn));
    const QDate danas = QDate::currentDate();
    if (Napomene) {
        // With posting year 2023 opened in 2024 the period is 1 January to 31 December 2023; for
        // the current year it ends today. A year of 0, which also stands for a missing settings
        // row, falls back to the current one.
        const int godina = postavke.Godina > 0 ? postavke.Godina : danas.year();
        dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
        dtpDoDatuma->SetDate(QDateTime(godina == danas.year() ? danas : QDate(godina, 12, 31), QTime(0, 0)));
    } else {
        dtpOdDatuma->SetDate(QDateTime(danas, QTime(0, 0)));
        dtpDoDatuma->SetDate(QDateTime(danas, QTime(0, 0)));
        // When the default desk cannot be selected, the first in the list is taken, so the report
        // has a desk as long as one exists.
        if (!documents::Izaberi(leBlagajna, postavke.DefBlagajnaID) && leBlagajna->count() > 0)
            leBlagajna->setCurrentIndex(0);
    }
    dtpOdDatuma->setFocus();
}

// The structure may be partly filled when this returns false, so the caller must drop it then.
bool TfrmBlagajnaIspisBlagajnickiIzvjestaj::Parametri(ParametriIzvjestajaBlagajne& p) {
    // The dates are tested for validity here as well as by the period check, because both are
    // converted to QDate below without another test.
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma) || !dtpOdDatuma->DateValid() ||
        !dtpDoDatuma->DateValid())
        return false;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID;
    p.od = dtpOdDatuma->Date().toDate();
    p.do_ = dtpDoDatuma->Date().toDate();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (!Napomene) {
        // This check of the period belongs to the cash report alone; a false answer ends the
        // attempt before any choice is read.
        if (!funkcije::RazdobljeUKunama(conn, QDateTime(p.od, QTime(0, 0)), QDateTime(p.do_, QTime(0, 0))))
            return false;
        p.BlagajnaID = documents::Izabrano(leBlagajna);
        p.BlagajnaNaziv = leBlagajna->currentText();
        // The cash report is drawn up for one desk, so an empty choice stops it and puts the
        // cursor in the list.
        if (p.BlagajnaID.isEmpty()) {
            leBlagajna->setFocus();
            return false;
        }
        // One cost centre chosen with nothing in the lookup takes the row the list stands on.
        if (rbMjestoJedno->isChecked())
            p.MjestoTroskaID = documents::Izabrano(leMjestoTroska).isEmpty() && leMjestoTroska->count() > 0
                                   ? leMjestoTroska->itemData(0).toString()
                                   : documents::Izabrano(leMjestoTroska);
        // The currency mark is the one in force on the last day of the period. The notes report
        // leaves this field unset.
        p.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)));
        return true;
    }
    // The notes report does not fall back to the first cost centre as the cash report does: "one"
    // without a choice ends the attempt. The kind of document below follows the same rule.
    if (rbMjestoJedno->isChecked()) {
        p.MjestoTroskaID = documents::Izabrano(leMjestoTroska);
        if (p.MjestoTroskaID.isEmpty())
            return false;
    }
    if (rbVrstaJedna->isChecked()) {
        p.VrstaDokumentaID = documents::Izabrano(leVrstaDokumenta);
        if (p.VrstaDokumentaID.isEmpty())
            return false;
    }
    return true;
}

// The choices are gathered before RepBegin, so a missing one leaves no report begun.
void TfrmBlagajnaIspisBlagajnickiIzvjestaj::btnPrikaziClick() {
    ParametriIzvjestajaBlagajne p;
    if (!Parametri(p))
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    framework::HourglassCursor();
    // The row count is queried for the cash report alone; the notes report starts with 0.
    framework::izvjestaj::RepBegin(Napomene ? 0 : BrojRedovaBlagajnickogIzvjestaja(conn, p), false);
    // The result decides how the begun report ends: RepEnd after a completed print, RepClose
    // otherwise. One of the two has to follow RepBegin.
    const bool gotovo = Napomene ? IspisiNapomene(conn, p) : IspisiBlagajnickiIzvjestaj(conn, p);
    framework::NormalCursor();
    if (gotovo)
        framework::izvjestaj::RepEnd(this, false);
    else
        framework::izvjestaj::RepClose(this, false);
}

} // namespace ledger::blagajna
