/*
 * Lists a period's payment orders as an HTML table with a total, and provides the form that asks
 * for the period, partner and status. The form's button handler checks the input, fills a
 * ParametriPregledaNaloga and opens the report; IspisiPregledNaloga then runs the query and writes
 * the rows. Its row count decides how the handler ends the report: shown when there are rows,
 * closed with a message when there are none. IspisiPregledNaloga therefore expects a report
 * already begun and leaves the ending to its caller.
 */
#include "ledger/nalozi/PregledNaloga.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::nalozi {

using framework::On;
using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Returns the number of orders written. With none it returns 0 before writing anything, so the
// caller can drop the report without leaving a half-made page.
int IspisiPregledNaloga(ado::TADOConnection& conn, const ParametriPregledaNaloga& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The status numbers are tied to StatusNaloga: 0 takes paid orders, 1 unpaid ones, with a null
    // Placeno counted as unpaid, and 2 skips the test. A null partner key likewise lifts the
    // partner condition.
    q.SQL.SetText(QStringLiteral(
        "SELECT n.Datum, pp.Naziv1 AS Primatelj, n.Opis, n.PPZiroRacun, n.ModelOdobrenja, "
        "n.PozivNaBrojOdobrenja, "
        "n.Iznos FROM Nalozi n LEFT JOIN PoslovniPartneri pp ON pp.ID = n.PoslovniPartnerID WHERE "
        "n.RadnaOrganizacijaID = CAST(:ro AS uuid) AND n.Datum >= :od AND n.Datum < :do1 AND (CAST(:pp AS "
        "uuid) IS "
        "NULL OR n.PoslovniPartnerID = CAST(:pp AS uuid)) AND (:status = 2 OR (:status = 0 AND n.Placeno = "
        "1) OR "
        "(:status = 1 AND ISNULL(n.Placeno, 0) = 0)) ORDER BY n.Datum"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(p.RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(p.od, QTime(0, 0)));
    // The upper bound is the midnight after the last day and is itself excluded, so orders
    // carrying a time on the last day are still listed: up to 31.12.2024 means before 01.01.2025
    // 00:00.
    q.Parameters.ParamByName(QStringLiteral("do1")).SetValue(QDateTime(p.do_.addDays(1), QTime(0, 0)));
    q.Parameters.ParamByName(QStringLiteral("pp"))
        .SetValue(p.PoslovniPartnerID.isEmpty() ? QVariant() : QVariant(p.PoslovniPartnerID));
    q.Parameters.ParamByName(QStringLiteral("status")).SetValue(static_cast<int>(p.status));
    q.Open();
    if (q.IsEmpty())
        return 0;
    // Indexed by the same status value that the query receives, so the order of these captions,
    // the enum and the numbers in the SQL must change together.
    const char* const statusi[] = {"Izvršeni", "Neizvršeni", "Svi"};
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nalozi za plaćanje - Pregled naloga"));
    QString param =
        "<table><tr><td><b>Od datuma:</b></td><td>" + p.od.toString(QStringLiteral("dd.MM.yyyy")) +
        "</td></tr><tr><td><b>Do datuma:</b></td><td>" + p.do_.toString(QStringLiteral("dd.MM.yyyy")) +
        "</td></tr><tr><td><b>Valuta:</b></td><td>" + HtmlTekst(p.Valuta) + "</td></tr>";
    // The partner's row appears just when the list is limited to one partner, the same condition
    // that sends the key to the query.
    if (!p.PoslovniPartnerID.isEmpty())
        param +=
            "<tr><td><b>Poslovni partner:</b></td><td>" + HtmlTekst(p.PoslovniPartnerNaziv) + "</td></tr>";
    param += "<tr><td colspan=\"2\"><b>" + QString::fromUtf8(statusi[static_cast<int>(p.status)]) +
             "</b></td></tr></table>";
    framework::izvjestaj::RepAppend(param);
    framework::izvjestaj::RepHeader(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Pregled naloga"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" border=\"1\" style=\"border-color: #C0C0C0\">"
        "<thead><tr><th align=\"left\">Datum valute</th><th align=\"left\">Primatelj</th><th "
        "align=\"left\">Opis</th><th align=\"left\">Broj računa</th><th align=\"left\">Model</th>"
        "<th align=\"left\">Poziv na broj</th><th align=\"right\">Iznos</th></tr></thead><tbody>"));
    int n = 0;
    rtl::Currency ukupno;
    // The count goes up together with the move to the next record, so after the loop it equals the
    // number of rows written.
    for (; !q.Eof(); q.Next(), ++n) {
        framework::izvjestaj::RepStep();
        const rtl::Currency iznos = q.FieldByName(QStringLiteral("Iznos")).AsCurrency();
        // Summed as Currency from the stored amounts, not from the formatted text, so formatting
        // to two decimals does not affect the total.
        ukupno += iznos;
        // Database text passes through HtmlTekst before it enters the markup, so a partner's name
        // or description containing < or & is not read as a tag.
        auto t = [&q](const char* ime) {
            return HtmlTekst(q.FieldByName(QString::fromLatin1(ime)).AsString());
        };
        RepWrite("<tr><td>" +
                 q.FieldByName(QStringLiteral("Datum"))
                     .AsDateTime()
                     .date()
                     .toString(QStringLiteral("dd.MM.yyyy")) +
                 "</td><td>" + t("Primatelj") + "</td><td>" + t("Opis") + "</td><td>" + t("PPZiroRacun") +
                 "</td><td>" + t("ModelOdobrenja") + "</td><td>" + t("PozivNaBrojOdobrenja") +
                 "</td><td align=\"right\">" + shell::FormatirajIznos(iznos, 2) + "</td></tr>");
    }
    // The label spans the first six of the seven columns, which puts the total under Iznos; a
    // change to the table's columns must change this span as well. The same write also ends the
    // table and the page.
    RepWrite("<tr class=\"sum\"><td colspan=\"6\">Ukupno:</td><td align=\"right\">" +
             shell::FormatirajIznos(ukupno, 2) + "</td></tr></tbody></table></body></html>");
    return n;
}

// Builds the whole window in code. The entity's ID is read once here, so the form keeps to that
// entity while it is open. The main connection must already be set in the shell's hooks, since the
// partner list is loaded at once.
TfrmNaloziIspisPregledNaloga::TfrmNaloziIspisPregledNaloga(QWidget* owner)
    : TfrmInheritForm(owner),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmNaloziIspisPregledNaloga"));
    SetCaption(QStringLiteral("Nalozi za plaćanje - Pregled naloga"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    dtpOdDatuma = new framework::TKWDateEdit(this);
    dtpDoDatuma = new framework::TKWDateEdit(this);
    f->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    glavni->addLayout(f);
    auto* partner = new QGroupBox(QStringLiteral("Poslovni partner:"), this);
    auto* pl = new QHBoxLayout(partner);
    // Radio buttons exclude one another within their parent widget. Giving this pair and the three
    // status buttons their own group boxes keeps the two choices independent.
    rbSvi = new QRadioButton(QStringLiteral("Svi"), partner);
    // Has no caption of its own, because the partner list beside it shows what is chosen.
    rbJedan = new QRadioButton(partner);
    lePoslovniPartner = new QComboBox(partner);
    documents::NapuniIzbor(lePoslovniPartner, *framework::shellHooks().connMain,
                           QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    pl->addWidget(rbSvi);
    pl->addWidget(rbJedan);
    pl->addWidget(lePoslovniPartner, 1);
    rbSvi->setChecked(true);
    documents::PoveziIzbor(lePoslovniPartner, rbSvi, rbJedan);
    glavni->addWidget(partner);
    auto* status = new QGroupBox(QStringLiteral("Status:"), this);
    auto* sl = new QHBoxLayout(status);
    rbIzvrseni = new QRadioButton(QStringLiteral("Izvršeni"), status);
    rbNeizvrseni = new QRadioButton(QStringLiteral("Neizvršeni"), status);
    rbSviStatusi = new QRadioButton(QStringLiteral("Svi"), status);
    // Unpaid orders are the starting choice; one status is thus selected from the beginning.
    rbNeizvrseni->setChecked(true);
    for (QRadioButton* b : {rbIzvrseni, rbNeizvrseni, rbSviStatusi})
        sl->addWidget(b);
    glavni->addWidget(status);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Sets the period from the first of January to today: shown on 15.03.2025 it offers 01.01.2025 to
// 15.03.2025. The base class runs first.
void TfrmNaloziIspisPregledNaloga::FormShow() {
    TfrmInheritForm::FormShow();
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(danas, QTime(0, 0)));
    dtpOdDatuma->setFocus();
}

void TfrmNaloziIspisPregledNaloga::btnPrikaziClick() {
    // The validity of both dates is tested before they are compared. Equal dates pass and give a
    // one-day report.
    if (!dtpOdDatuma->DateValid() || !dtpDoDatuma->DateValid() ||
        dtpOdDatuma->Date().toDate() > dtpDoDatuma->Date().toDate()) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    ParametriPregledaNaloga p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID;
    p.od = dtpOdDatuma->Date().toDate();
    p.do_ = dtpDoDatuma->Date().toDate();
    // A refusal here ends the action before any report is begun, so there is nothing to close.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(p.od, QTime(0, 0)), QDateTime(p.do_, QTime(0, 0))))
        return;
    // With "Svi" chosen the partner's ID and name stay empty, which the report takes as all
    // partners. With a single partner an empty choice is refused; otherwise it would silently list
    // everyone.
    if (rbJedan->isChecked()) {
        p.PoslovniPartnerID = documents::Izabrano(lePoslovniPartner);
        if (p.PoslovniPartnerID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste odabrali poslovnog partnera."));
            return;
        }
        p.PoslovniPartnerNaziv = lePoslovniPartner->currentText();
    }
    p.status = rbIzvrseni->isChecked()     ? StatusNaloga::Izvrseni
               : rbNeizvrseni->isChecked() ? StatusNaloga::Neizvrseni
                                           : StatusNaloga::Svi;
    // The currency label follows the last day of the period, and one label serves the whole
    // report.
    p.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)));
    // The writer is opened before the query has run, so both outcomes below have to end it:
    // RepClose when nothing was found, RepEnd when there are rows. A new early return after this
    // point needs one of them too.
    framework::izvjestaj::RepBegin(0, false);
    if (IspisiPregledNaloga(conn, p) == 0) {
        // The report is closed before the message appears, so the user is not left with an open
        // report behind the notice.
        framework::izvjestaj::RepClose(this, false);
        framework::ShowMessage(QStringLiteral("Po zadanim uvjetima nema stavki za ispis."));
        return;
    }
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace ledger::nalozi
