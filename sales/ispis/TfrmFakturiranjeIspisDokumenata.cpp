/*
 * Prints a selected batch of sales documents as one report. FormShow sets the dates, fills the
 * combos and has PodesiMaxBroj propose a number range, which is proposed anew when the user picks
 * another document kind, delivery method or buyer. btnPrikaziClick validates the inputs, builds a
 * FilterDokumenata and either hands price and VAT change records to their own print or writes the
 * generated HTML to the report viewer. The Skip flag holds back the range lookup while FormShow is
 * still filling the controls.
 */
#include "sales/ispis/TfrmFakturiranjeIspisDokumenata.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/IspisDokumenata.h"
#include "sales/ispis/IspisZapisnika.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace sales::ispis {

TfrmFakturiranjeIspisDokumenata::TfrmFakturiranjeIspisDokumenata(QWidget* owner, ado::TADOConnection& conn,
                                                                 const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), conn_(conn), ro_(radnaOrganizacijaID) {
    SetCaption(QStringLiteral("Prodaja - Ispis dokumenata"));
    auto* lo = new QFormLayout(this);
    leDokumenti = new QComboBox(this);
    lo->addRow(QStringLiteral("Dokument:"), leDokumenti);
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), this);
    rbPoslovnaJedinicaJedna = new QRadioButton(this);
    lePoslovnaJedinicaNaziv = new QComboBox(this);
    rbPoslovnaJedinicaSve->setChecked(true);
    auto* pj = new QHBoxLayout;
    pj->addWidget(rbPoslovnaJedinicaSve);
    pj->addWidget(rbPoslovnaJedinicaJedna);
    pj->addWidget(lePoslovnaJedinicaNaziv, 1);
    lo->addRow(QStringLiteral("Poslovna jedinica:"), pj);
    dtpOdDatuma = new QDateEdit(this);
    dtpDoDatuma = new QDateEdit(this);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        d->setCalendarPopup(true);
    }
    auto* datumi = new QHBoxLayout;
    datumi->addWidget(dtpOdDatuma);
    datumi->addWidget(dtpDoDatuma);
    // Each letter needs a matching case in PostaviDatume; a button whose letter has none would
    // leave the dates as they are.
    const struct {
        QChar slovo;
        const char* opis;
    } precaci[] = {{'D', "Današnji datum"},       {'J', "Jučerašnji datum"}, {'G', "Cijela godina knjiženja"},
                   {'T', "Cijela tekuća godina"}, {'P', "Prošla godina"},    {'M', "Prošli mjesec"}};
    for (const auto& p : precaci) {
        auto* b = new QPushButton(QString(p.slovo), this);
        b->setToolTip(QString::fromUtf8(p.opis));
        b->setMaximumWidth(28);
        datumi->addWidget(b);
        // The handler runs long after the constructor has ended and the precaci array is gone, so
        // it captures its own copy of the letter.
        const QChar slovo = p.slovo;
        connect(b, &QPushButton::clicked, this, [this, slovo] { PostaviDatume(slovo); });
    }
    lo->addRow(QStringLiteral("Datum knjiženja:"), datumi);
    edtOdBroja = new QLineEdit(this);
    edtDoBroja = new QLineEdit(this);
    auto* brojevi = new QHBoxLayout;
    brojevi->addWidget(edtOdBroja);
    brojevi->addWidget(edtDoBroja);
    lo->addRow(QStringLiteral("Broj dokumenta:"), brojevi);
    rbNacinDopremeSvi = new QRadioButton(QStringLiteral("Svi"), this);
    rbNacinDopremeJedan = new QRadioButton(this);
    leNacinDopremeNaziv = new QComboBox(this);
    rbNacinDopremeSvi->setChecked(true);
    auto* nd = new QHBoxLayout;
    nd->addWidget(rbNacinDopremeSvi);
    nd->addWidget(rbNacinDopremeJedan);
    nd->addWidget(leNacinDopremeNaziv, 1);
    lo->addRow(QStringLiteral("Način dopreme:"), nd);
    rbPoslovniPartnerSvi = new QRadioButton(QStringLiteral("Svi"), this);
    rbPoslovniPartnerJedan = new QRadioButton(this);
    lePoslovniPartnerNaziv = new QComboBox(this);
    rbPoslovniPartnerSvi->setChecked(true);
    auto* pp = new QHBoxLayout;
    pp->addWidget(rbPoslovniPartnerSvi);
    pp->addWidget(rbPoslovniPartnerJedan);
    pp->addWidget(lePoslovniPartnerNaziv, 1);
    lo->addRow(QStringLiteral("Poslovni partner:"), pp);
    cbGrupirajStavkaCijena = new QCheckBox(
        QStringLiteral("Grupiranje stavaka po osnovi istog artikla i cijene (u prodaji)"), this);
    cbIspisiCijeneSaPDVom = new QCheckBox(QStringLiteral("Ispiši cijene s PDV-om"), this);
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Računi"), this);
    lo->addRow(cbGrupirajStavkaCijena);
    lo->addRow(cbIspisiCijeneSaPDVom);
    lo->addRow(cbFormirajXmlDatoteku);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    lo->addRow(dno);

    // Filling leDokumenti and selecting an entry in FormShow both fire currentIndexChanged.
    // Without the Skip test each of these would look up a range from a half-filled form.
    const auto ponovo = [this] {
        if (!Skip)
            PodesiMaxBroj();
    };
    // currentIndexChanged also reports changes made by code, whereas the activated signals used
    // below report choices by the user.
    connect(leDokumenti, &QComboBox::currentIndexChanged, this, ponovo);
    connect(lePoslovnaJedinicaNaziv, &QComboBox::activated, this,
            [this] { rbPoslovnaJedinicaJedna->setChecked(true); });
    // The radio button is set before the lookup because odabrani reads it; in the other order the
    // newly chosen delivery method could be left out of the filter.
    connect(leNacinDopremeNaziv, &QComboBox::activated, this, [this, ponovo] {
        rbNacinDopremeJedan->setChecked(true);
        ponovo();
    });
    connect(lePoslovniPartnerNaziv, &QComboBox::activated, this, [this, ponovo] {
        rbPoslovniPartnerJedan->setChecked(true);
        ponovo();
    });
    connect(rbPoslovniPartnerSvi, &QRadioButton::clicked, this, ponovo);
    connect(dtpOdDatuma, &QDateEdit::editingFinished, this, [this] { dtpOdDatumaExit(); });
    // btnPrikaziClick disables the button while it works. An exception would skip its own enabling
    // line, so the button is enabled again here once Guard returns.
    connect(btnPrikazi, &QPushButton::clicked, this, [this] {
        framework::Guard([this] { btnPrikaziClick(); });
        btnPrikazi->setEnabled(true);
    });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// The query must return columns called ID and Naziv, which is why the partner query renames
// Naziv1. The first row ends up as the current item, since nothing resets the index afterwards.
void TfrmFakturiranjeIspisDokumenata::napuni(QComboBox* c, const QString& sql) {
    c->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
}

// Skip stays on for the whole fill, and the range is computed once at the end, when dates, unit
// and document kind are all in place.
void TfrmFakturiranjeIspisDokumenata::FormShow() {
    TfrmInheritForm::FormShow();
    Skip = true;
    const QDate danas = QDate::currentDate();
    // The user's posting period of the sales settings, else the current year.
    ado::TADOQuery postavke;
    postavke.SetConnection(&conn_);
    // The dates are fetched as YYYY-MM-DD text because the datum lambda parses them with
    // Qt::ISODate.
    postavke.SQL.SetText(
        "SELECT to_char(p.KnjizenjeOdDatuma, 'YYYY-MM-DD') AS Od, to_char(p.KnjizenjeDoDatuma,"
        " 'YYYY-MM-DD') AS Do FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1");
    postavke.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    postavke.Open();
    // Falls back to the given default when the user has no settings row or the text is not a valid
    // date. Each end falls back separately: with only a start date stored, the end becomes 31
    // December of the current year.
    const auto datum = [&postavke](const char* stupac, QDate zadano) {
        const QDate d = postavke.IsEmpty()
                            ? QDate()
                            : QDate::fromString(postavke.FieldByName(stupac).AsString(), Qt::ISODate);
        return d.isValid() ? d : zadano;
    };
    // Both ends are kept beyond this method, as PostaviDatume takes its years from them for the
    // letter G.
    KnjizenjeOdDatuma = datum("Od", QDate(danas.year(), 1, 1));
    KnjizenjeDoDatuma = datum("Do", QDate(danas.year(), 12, 31));
    dtpOdDatuma->setDate(KnjizenjeOdDatuma);
    dtpDoDatuma->setDate(KnjizenjeDoDatuma);
    // The units; a remote workstation bound to one unit lists only that unit.
    ado::TADOQuery jedinice;
    jedinice.SetConnection(&conn_);
    jedinice.SQL.SetText("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                         funkcije::GuidLiteral(ro_) + " ORDER BY Naziv");
    jedinice.Open();
    // Has to run before the combo is filled, since it narrows the open query. The loop below then
    // starts from First() and does not depend on where the cursor was left.
    const bool samoSvoja =
        funkcije::FiltrirajPoPoslovnojJedinici(funkcije::PravilaOveRadneStanice(conn_, ro_), jedinice);
    lePoslovnaJedinicaNaziv->clear();
    for (jedinice.First(); !jedinice.Eof(); jedinice.Next())
        lePoslovnaJedinicaNaziv->addItem(jedinice.FieldByName("Naziv").AsString(),
                                         jedinice.FieldByName("ID").AsString());
    const QString zadana =
        conn_
            .ExecuteScalar("SELECT ProdajaDefaultPoslovnaJedinicaID::text FROM RadneOrganizacije"
                           " WHERE ID = " +
                           funkcije::GuidLiteral(ro_))
            .toString();
    // The comparison ignores case and accepts extra characters around the ID, so a default of ab12
    // would match an item {AB12}. The empty test is needed because every string contains the empty
    // one: without it a missing default would match each unit and the last would stay selected.
    for (int i = 0; i < lePoslovnaJedinicaNaziv->count(); ++i)
        if (!zadana.isEmpty() &&
            lePoslovnaJedinicaNaziv->itemData(i).toString().contains(zadana, Qt::CaseInsensitive)) {
            lePoslovnaJedinicaNaziv->setCurrentIndex(i);
            rbPoslovnaJedinicaJedna->setChecked(true);
        }
    // Runs after the default unit has been applied, so the workstation's restriction wins. With no
    // unit in the list the index becomes -1, and btnPrikaziClick then stops on the empty text.
    if (samoSvoja) {
        rbPoslovnaJedinicaSve->setEnabled(false);
        rbPoslovnaJedinicaJedna->setChecked(true);
        lePoslovnaJedinicaNaziv->setCurrentIndex(lePoslovnaJedinicaNaziv->count() > 0 ? 0 : -1);
    }
    napuni(leNacinDopremeNaziv,
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniDopreme ORDER BY Naziv"));
    // The class names limit the list to what this form can print. The two Zapisnik names are
    // compared again in btnPrikaziClick and must be kept the same in both places.
    napuni(
        leDokumenti,
        QStringLiteral(
            "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID ="
            " d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi', 'Zapisnik o promjeni "
            "cijena', 'Zapisnik o promjeni PDV-a') ORDER BY d.Naziv"));
    // findText looks for the exact name. If there is no such document, the first one in the list
    // stays selected and the grouping box is left alone.
    const int racuni = leDokumenti->findText(QStringLiteral("Računi"));
    if (racuni >= 0) {
        leDokumenti->setCurrentIndex(racuni);
        // Takes the initial grouping from the document's own setting; null counts as 0, and just
        // the value 1 ticks the box.
        cbGrupirajStavkaCijena->setChecked(
            conn_
                .ExecuteScalar("SELECT coalesce(IspisGrupiranjePoStavkamaICijeni, 0) FROM "
                               "FakturiranjeDokumenti WHERE ID = " +
                               funkcije::GuidLiteral(leDokumenti->currentData().toString()))
                .toInt() == 1);
    }
    napuni(lePoslovniPartnerNaziv,
           QStringLiteral("SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"));
    Skip = false;
    PodesiMaxBroj();
}

// A combo can have a current item even when the user wants no restriction, so the radio button
// decides whether its ID counts. An empty result stands for no single choice.
QString TfrmFakturiranjeIspisDokumenata::odabrani(QComboBox* c, QRadioButton* jedan) const {
    return jedan->isChecked() ? c->currentData().toString() : QString();
}

// Builds the filter without a number range, because the range is the result. Whatever the user had
// typed in the two number fields is overwritten.
void TfrmFakturiranjeIspisDokumenata::PodesiMaxBroj() {
    FilterDokumenata f;
    f.RadnaOrganizacijaID = ro_;
    f.DokumentID = leDokumenti->currentData().toString();
    f.OdDatuma = dtpOdDatuma->date();
    f.DoDatuma = dtpDoDatuma->date();
    f.PoslovnaJedinicaID = odabrani(lePoslovnaJedinicaNaziv, rbPoslovnaJedinicaJedna);
    f.NacinDopremeID = odabrani(leNacinDopremeNaziv, rbNacinDopremeJedan);
    f.PoslovniPartnerID = odabrani(lePoslovniPartnerNaziv, rbPoslovniPartnerJedan);
    // The full qualification is required: the member function of the same name hides the namespace
    // function, and an unqualified call would not compile.
    const RasponBrojeva r = ::sales::ispis::PodesiMaxBroj(conn_, f);
    edtOdBroja->setText(QString::number(r.od));
    edtDoBroja->setText(QString::number(r.doBroja));
}

// Changing the dates by setDate does not emit editingFinished, so dtpOdDatumaExit does not run and
// the end date set here survives.
void TfrmFakturiranjeIspisDokumenata::PostaviDatume(QChar slovo) {
    const QDate d = QDate::currentDate();
    QDate od, doD;
    switch (slovo.unicode()) {
    case 'D':
        od = doD = d;
        break;
    case 'J':
        od = doD = d.addDays(-1);
        break;
    case 'G':
        // Uses whole calendar years of the posting period, not its exact days: a period from 1
        // April 2023 to 31 March 2024 gives 1 January 2023 to 31 December 2024.
        od = QDate(KnjizenjeOdDatuma.year(), 1, 1);
        doD = QDate(KnjizenjeDoDatuma.year(), 12, 31);
        break;
    case 'T':
        od = QDate(d.year(), 1, 1);
        doD = QDate(d.year(), 12, 31);
        break;
    case 'P':
        od = QDate(d.year() - 1, 1, 1);
        doD = QDate(d.year() - 1, 12, 31);
        break;
    case 'M': {
        // Works from the first of the month so that month lengths and the turn of the year need no
        // special case. On 15 March 2024 this gives 1 February, and one month later less a day is
        // 29 February; in January it gives 1 to 31 December of the previous year.
        const QDate prosli = QDate(d.year(), d.month(), 1).addMonths(-1);
        od = prosli;
        doD = prosli.addMonths(1).addDays(-1);
        break;
    }
    default:
        return;
    }
    dtpOdDatuma->setDate(od);
    dtpDoDatuma->setDate(doD);
}

// Leaving the start date makes the period a single day: 5 March typed as the start also becomes
// the end, so a later end has to be entered afterwards. 1 January of the current year is the
// exception and keeps the end date, which preserves a whole-year range.
void TfrmFakturiranjeIspisDokumenata::dtpOdDatumaExit() {
    if (dtpOdDatuma->date() != QDate(QDate::currentDate().year(), 1, 1))
        dtpDoDatuma->setDate(dtpOdDatuma->date());
}

// The input checks return without a message and come before the button is disabled, so none of
// them has to enable it again.
void TfrmFakturiranjeIspisDokumenata::btnPrikaziClick() {
    const QDate od = dtpOdDatuma->date(), doD = dtpDoDatuma->date();
    if (!od.isValid() || !doD.isValid() || od > doD)
        return;
    if (!funkcije::RazdobljeUKunama(conn_, QDateTime(od, QTime(0, 0)), QDateTime(doD, QTime(0, 0))))
        return;
    if ((rbPoslovnaJedinicaJedna->isChecked() && lePoslovnaJedinicaNaziv->currentText().isEmpty()) ||
        (rbNacinDopremeJedan->isChecked() && leNacinDopremeNaziv->currentText().isEmpty()) ||
        (rbPoslovniPartnerJedan->isChecked() && lePoslovniPartnerNaziv->currentText().isEmpty()))
        return;
    if (leDokumenti->currentText().trimmed().isEmpty())
        return;
    // toInt gives 0 for empty or non-numeric text. The parsed value is written back, so typing 12a
    // shows 0 and the test below stops the print.
    const int odBroja = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
    edtOdBroja->setText(QString::number(odBroja));
    edtDoBroja->setText(QString::number(doBroja));
    if (odBroja == 0 || doBroja == 0 || odBroja > doBroja)
        return;
    btnPrikazi->setEnabled(false);
    // Repeats the selection made in PodesiMaxBroj and adds the number range; a new filter
    // criterion has to be added in both methods, or the proposed range will not fit the printed
    // documents.
    FilterDokumenata f;
    f.RadnaOrganizacijaID = ro_;
    f.DokumentID = leDokumenti->currentData().toString();
    f.OdDatuma = od;
    f.DoDatuma = doD;
    f.OdBroja = odBroja;
    f.DoBroja = doBroja;
    f.PoslovnaJedinicaID = odabrani(lePoslovnaJedinicaNaziv, rbPoslovnaJedinicaJedna);
    f.NacinDopremeID = odabrani(leNacinDopremeNaziv, rbNacinDopremeJedan);
    f.PoslovniPartnerID = odabrani(lePoslovniPartnerNaziv, rbPoslovniPartnerJedan);
    // The records of price and VAT changes have prints of their own.
    const QString klasa =
        framework::Skalar(conn_,
                          "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN "
                          "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = :d",
                          {{"d", documents::GuidParametar(f.DokumentID)}})
            .toString();
    // The decision rests on the document's class, not on the name shown in the combo, which may
    // differ. This branch returns early, so the pricing, grouping and XML boxes have no effect on
    // these records.
    if (klasa == QStringLiteral("Zapisnik o promjeni cijena") ||
        klasa == QStringLiteral("Zapisnik o promjeni PDV-a")) {
        IspisiZapisnikeDokumenata(this, conn_, OdaberiDokumente(conn_, f), leDokumenti->currentText(),
                                  klasa == QStringLiteral("Zapisnik o promjeni PDV-a"));
        btnPrikazi->setEnabled(true);
        return;
    }
    // The count is filled in through the pointer while the HTML is generated, so generation has to
    // come before RepBegin, which needs the count.
    int broj = 0;
    const QString html = FormirajIspisDokumenata(conn_, f, cbIspisiCijeneSaPDVom->isChecked(),
                                                 cbGrupirajStavkaCijena->isChecked(), &broj);
    framework::izvjestaj::RepBegin(broj, false);
    framework::izvjestaj::RepTrebaSkripte();
    framework::izvjestaj::RepWrite(html, false);
    // RepEnd can return null; the page and e-mail defaults are set only when there is a viewer to
    // receive them.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false)) {
        const EMailZadano& e = emailZadano();
        v->FFooter = QStringLiteral(" ");
        v->FMarginTop = v->FMarginBottom = QStringLiteral("0.39370");
        v->FDefaultEmail = e.Email;
        v->FDefaultDokumentNaziv = e.DokumentNaziv;
        v->FDefaultDokumentBroj = e.DokumentBroj;
        v->FDefaultDokumentDatum = e.DokumentDatum;
        v->FDefaultPoslovniPartnerNaziv = e.PartnerNaziv;
    }
    // The e-invoice batch export opens on the same selection.
    if (cbFormirajXmlDatoteku->isChecked() &&
        framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true))
        uslugeIspisaDokumenata().OtvoriIzvozERacuna(OdabirIzFiltera(f));
    btnPrikazi->setEnabled(true);
}

} // namespace sales::ispis
