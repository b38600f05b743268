/*
 * Collects the options of a VAT book, of received or issued invoices, for the ledger it is opened
 * on, and runs KnjigaPDV2011 with them. The constructor builds three tabs and couples the payment
 * criterion, the due-date choice and the partner limits, so that choosing one control sets the
 * others; guard_ marks the time in which code itself clears them. FormShow opens the list of books
 * that Prikazi later searches, so it has to come first. In the craftsmen's books the due-date
 * choice is independent of the criterion, which is why several handlers and checks ask for the
 * ledger.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/KnjigaPDV2011.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/neprofitno/UpitiIspisa.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger::neprofitno {

namespace {

// The buttons get no QButtonGroup, so Qt makes those with the same parent exclusive among
// themselves. Each set therefore needs a group box of its own as p.
QRadioButton* radioKnjige(QWidget* p, QLayout* l, const char* ime, const char* natpis) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis), p);
    r->setObjectName(QString::fromLatin1(ime));
    l->addWidget(r);
    return r;
}

// A radio button of a group that may stand with none chosen.
void odznaci(QRadioButton* r) {
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted for the moment of clearing. A button without a QButtonGroup would stay checked,
    // because its parent's automatic exclusivity is not lifted here; only grouped buttons may be
    // passed.
    QButtonGroup* g = r->group();
    if (g)
        g->setExclusive(false);
    r->setChecked(false);
    if (g)
        g->setExclusive(true);
}

// The general ledger's and the craftsmen's issued invoices carry the tax on consumption.
bool sPorezomNaPotrosnju(bool ulazna, const Knjiga& k) {
    // Ledgers are told apart by address, so the form has to be given the very object that
    // Financijsko() or Obrtnici() returns; a copy with equal contents would match neither.
    return !ulazna && (&k == &Financijsko() || &k == &Obrtnici());
}

} // namespace

// The title is worked out from the parameters because ulazna_ is set only after the base is
// constructed. The starting choices are made before the handlers are connected, so they do not set
// off the coupling; the one exception is the last statement.
TfrmNeprofitnoIspisKnjigaPDV::TfrmNeprofitnoIspisKnjigaPDV(QWidget* owner, bool ulazna,
                                                           const Knjiga& knjigaForme)
    // The general ledger's books name their layout "_v.2011.01".
    : TfrmNeprofitnoIspis(
          owner,
          (ulazna ? QStringLiteral("Knjiga ulaznih računa (") : QStringLiteral("Knjiga izlaznih računa (")) +
              (&knjigaForme == &Financijsko() ? QStringLiteral("_v.2011.01)") : QStringLiteral("v.2011.01)")),
          knjigaForme),
      ulazna_(ulazna) {
    setObjectName(ulazna ? QStringLiteral("frmNeprofitnoIspisKnjigaUlaznihRacuna_v201101")
                         : QStringLiteral("frmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101"));
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    Sadrzaj->addWidget(pcMain);

    // "&Osnovno": the book, the order, the numbering.
    auto* osnovno = new QWidget(pcMain);
    pcMain->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* lo = new QVBoxLayout(osnovno);
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"), osnovno);
    auto* l = new QFormLayout(knjiga);
    // The query is only prepared here. FormShow gives it the connection and opens it, so the
    // lookup controls have no rows before the form is shown.
    qKnjige = AddQuery(QStringLiteral("qKnjige"));
    // The kind's books; the craftsmen's cash books (of cash purchases, of daily turnover) are VAT
    // books too.
    UpitiIspisa::PripremiPorezneKnjige(*qKnjige, ulazna, knjigaForme);
    leKnjiga = new framework::TKWLookupEdit(knjiga);
    leKnjiga->setObjectName(ulazna ? QStringLiteral("leKnjigaURA") : QStringLiteral("leKnjigaIRA"));
    leKnjiga->LookupDataSet = qKnjige;
    leKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga = new framework::TKWLookupButton(knjiga);
    lbKnjiga->setObjectName(ulazna ? QStringLiteral("lbKnjigaURA") : QStringLiteral("lbKnjigaIRA"));
    lbKnjiga->setText(QStringLiteral("..."));
    // The button takes no focus, so Tab goes from the book's name straight to the next control.
    lbKnjiga->setFocusPolicy(Qt::NoFocus);
    lbKnjiga->LookupDataSet = qKnjige;
    lbKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga->Edit1 = leKnjiga;
    auto* red = new QHBoxLayout;
    red->addWidget(leKnjiga, 1);
    red->addWidget(lbKnjiga);
    l->addRow(QStringLiteral("Naziv:"), red);
    lo->addWidget(knjiga);
    auto* poredak = new QGroupBox(QStringLiteral("Poredak:"), osnovno);
    auto* lp = new QVBoxLayout(poredak);
    rbPoRednomBroju = radioKnjige(poredak, lp, "rbPoRednomBroju", "Po rednom broju");
    rbPoDatumu = radioKnjige(poredak, lp, "rbPoDatumu", "Po datumu");
    rbPoPoslovnomPartneru = radioKnjige(poredak, lp, "rbPoPoslovnomPartneru", "Po poslovnom partneru");
    rbPoRednomBroju->setChecked(true);
    lo->addWidget(poredak);
    auto* redni = new QGroupBox(QStringLiteral("Redni broj:"), osnovno);
    auto* lr = new QVBoxLayout(redni);
    rbRedniBrojIzKnjige =
        radioKnjige(redni, lr, "rbRedniBrojIzKnjige", "Redni broj uzeti iz knjiženja (stavka)");
    rbRedniBrojAutomatski =
        radioKnjige(redni, lr, "rbRedniBrojAutomatski", "Redni broj generirati automatski");
    rbRedniBrojIzKnjige->setChecked(true);
    lo->addWidget(redni);
    lo->addStretch();

    // "&Kriterij": all, paid or unpaid; the unpaid by due date and by partner limits.
    auto* kriterij = new QWidget(pcMain);
    pcMain->addTab(kriterij, QStringLiteral("&Kriterij"));
    auto* lk = new QVBoxLayout(kriterij);
    auto* placanje = new QGroupBox(kriterij);
    auto* lpl = new QVBoxLayout(placanje);
    rbSvi = radioKnjige(placanje, lpl, "rbSvi", "Svi");
    rbPlaceni = radioKnjige(placanje, lpl, "rbPlaceni", "Plaćeni");
    rbNeplaceni = radioKnjige(placanje, lpl, "rbNeplaceni", "Neplaćeni");
    // The paid invoices are the starting criterion. The due-date choices and the limits start with
    // none chosen, which agrees with what rbPlaceniClick would set.
    rbPlaceni->setChecked(true);
    lk->addWidget(placanje);
    auto* neplaceni = new QGroupBox(kriterij);
    auto* ln = new QGridLayout(neplaceni);
    // An explicit group is needed because these three buttons may all be cleared: odznaci can lift
    // the exclusivity of a QButtonGroup only. The two limit buttons below have a group for the
    // same reason.
    auto* grupaNeplacenih = new QButtonGroup(neplaceni);
    rbNeplaceniSvi = new QRadioButton(QStringLiteral("Svi"), neplaceni);
    rbNeplaceniSvi->setObjectName(QStringLiteral("rbNeplaceniSvi"));
    // The non-profit ledger limits its received invoices by the day of payment, the craftsmen's
    // books both by the due date.
    const bool poPlacanju = ulazna && &knjigaForme != &Obrtnici();
    rbNeplaceniDoDatuma = new QRadioButton(
        poPlacanju ? QStringLiteral("Do datuma plaćanja:") : QStringLiteral("Do datuma valute:"), neplaceni);
    rbNeplaceniDoDatuma->setObjectName(QStringLiteral("rbNeplaceniDoDatuma"));
    rbNeplaceniOdDoDatuma = new QRadioButton(
        poPlacanju ? QStringLiteral("Od datuma plaćanja:") : QStringLiteral("Od datuma valute:"), neplaceni);
    rbNeplaceniOdDoDatuma->setObjectName(QStringLiteral("rbNeplaceniOdDoDatuma"));
    for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
        grupaNeplacenih->addButton(r);
    // In the craftsmen's books a due-date choice picks the unpaid ones (in the issued book all
    // but the range, which leaves the criterion as it is).
    if (&knjigaForme == &Obrtnici())
        for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
            if (ulazna || r != rbNeplaceniOdDoDatuma)
                connect(r, &QRadioButton::clicked, this, [this] { rbNeplaceni->setChecked(true); });
    dtpDoDatumaValute1 = new framework::TKWDateEdit(neplaceni);
    dtpDoDatumaValute1->setObjectName(QStringLiteral("dtpDoDatumaValute1"));
    dtpOdDatumaValute = new framework::TKWDateEdit(neplaceni);
    dtpOdDatumaValute->setObjectName(QStringLiteral("dtpOdDatumaValute"));
    dtpDoDatumaValute = new framework::TKWDateEdit(neplaceni);
    dtpDoDatumaValute->setObjectName(QStringLiteral("dtpDoDatumaValute"));
    ln->addWidget(rbNeplaceniSvi, 0, 0);
    ln->addWidget(rbNeplaceniDoDatuma, 1, 0);
    ln->addWidget(dtpDoDatumaValute1, 1, 1);
    ln->addWidget(rbNeplaceniOdDoDatuma, 2, 0);
    ln->addWidget(dtpOdDatumaValute, 2, 1);
    ln->addWidget(new QLabel(QStringLiteral("do:"), neplaceni), 2, 2);
    ln->addWidget(dtpDoDatumaValute, 2, 3);
    lk->addWidget(neplaceni);
    auto* dodatno = new QGroupBox(kriterij);
    auto* ld = new QGridLayout(dodatno);
    cbDodatno =
        new QCheckBox(QStringLiteral("Dodatno (podrazumijevani poredak je po poslovnom partneru):"), dodatno);
    cbDodatno->setObjectName(QStringLiteral("cbDodatno"));
    auto* grupaGranica = new QButtonGroup(dodatno);
    rbBrojNeplacenih = new QRadioButton(QStringLiteral("Broj neplaćenih računa:"), dodatno);
    rbBrojNeplacenih->setObjectName(QStringLiteral("rbBrojNeplacenih"));
    rbUkupanIznos = new QRadioButton(QStringLiteral("Ukupan iznos:"), dodatno);
    rbUkupanIznos->setObjectName(QStringLiteral("rbUkupanIznos"));
    grupaGranica->addButton(rbBrojNeplacenih);
    grupaGranica->addButton(rbUkupanIznos);
    edtBrojNeplacenih = new QLineEdit(QStringLiteral("5"), dodatno);
    edtBrojNeplacenih->setObjectName(QStringLiteral("edtBrojNeplacenih"));
    edtBrojNeplacenih->setAlignment(Qt::AlignRight);
    // Written as Prikazi reads it, with dots between thousands and a comma before the decimals.
    edtUkupniIznos = new QLineEdit(QStringLiteral("1.000,00"), dodatno);
    edtUkupniIznos->setObjectName(QStringLiteral("edtUkupniIznos"));
    edtUkupniIznos->setAlignment(Qt::AlignRight);
    ld->addWidget(cbDodatno, 0, 0, 1, 3);
    ld->addWidget(rbBrojNeplacenih, 1, 0);
    ld->addWidget(edtBrojNeplacenih, 1, 1);
    ld->addWidget(new QLabel(QStringLiteral("(ili više)"), dodatno), 1, 2);
    ld->addWidget(rbUkupanIznos, 2, 0);
    ld->addWidget(edtUkupniIznos, 2, 1);
    ld->addWidget(new QLabel(QStringLiteral("(ili više)"), dodatno), 2, 2);
    lk->addWidget(dodatno);
    cbAnalizaPoSvimKnjigama = new QCheckBox(QStringLiteral("Analiza po svim knjigama"), kriterij);
    cbAnalizaPoSvimKnjigama->setObjectName(QStringLiteral("cbAnalizaPoSvimKnjigama"));
    cbAnalizaPoSvimKnjigama->setVisible(&knjigaForme == &Financijsko());
    lk->addWidget(cbAnalizaPoSvimKnjigama);
    lk->addStretch();

    // "O&stalo": the carry-over rows and the page.
    auto* ostalo = new QWidget(pcMain);
    pcMain->addTab(ostalo, QStringLiteral("O&stalo"));
    auto* ls = new QVBoxLayout(ostalo);
    auto* ispis = new QGroupBox(QStringLiteral("Ispis:"), ostalo);
    auto* li = new QGridLayout(ispis);
    cbZaPrijenos = new QCheckBox(QStringLiteral("Ispis iznosa ZA PRIJENOS na kraju svake stranice"), ispis);
    cbZaPrijenos->setObjectName(QStringLiteral("cbZaPrijenos"));
    cbZaPrijenos->setChecked(true);
    li->addWidget(cbZaPrijenos, 0, 0, 1, 4);
    li->addWidget(new QLabel(QStringLiteral("Orijentacija papira za ispis:"), ispis), 1, 0, 1, 4);
    rbIspisPortret = new QRadioButton(QStringLiteral("Portret"), ispis);
    rbIspisPortret->setObjectName(QStringLiteral("rbIspisPortret"));
    rbIspisPortret->setChecked(true);
    rbIspisPejzaz = new QRadioButton(QStringLiteral("Pejzaž"), ispis);
    rbIspisPejzaz->setObjectName(QStringLiteral("rbIspisPejzaz"));
    // The rows proposed here, 30 upright and 10 across, are also the numbers Prikazi falls back on
    // when an edit holds no number; change them in both places.
    edtIspisPortretBrojStavki = new QLineEdit(QStringLiteral("30"), ispis);
    edtIspisPortretBrojStavki->setObjectName(QStringLiteral("edtIspisPortretBrojStavki"));
    edtIspisPejzazBrojStavki = new QLineEdit(QStringLiteral("10"), ispis);
    edtIspisPejzazBrojStavki->setObjectName(QStringLiteral("edtIspisPejzazBrojStavki"));
    li->addWidget(rbIspisPortret, 2, 0);
    li->addWidget(new QLabel(QStringLiteral("[ispisuj"), ispis), 2, 1);
    li->addWidget(edtIspisPortretBrojStavki, 2, 2);
    li->addWidget(new QLabel(QStringLiteral("stavke po A4 stranici]"), ispis), 2, 3);
    li->addWidget(rbIspisPejzaz, 3, 0);
    li->addWidget(new QLabel(QStringLiteral("[ispisuj"), ispis), 3, 1);
    li->addWidget(edtIspisPejzazBrojStavki, 3, 2);
    li->addWidget(new QLabel(QStringLiteral("stavki po A4 stranici]"), ispis), 3, 3);
    cbIspisKolonaPoreza =
        new QCheckBox(ulazna ? QStringLiteral("Prikaži stupac PRETPOREZ samo za pretporeze različite od 0")
                             : QStringLiteral("Prikaži stupac OPOREZIVO samo za poreze različite od 0"),
                      ispis);
    cbIspisKolonaPoreza->setObjectName(QStringLiteral("cbIspisKolonaPoreza"));
    cbIspisKolonaPoreza->setChecked(true);
    li->addWidget(cbIspisKolonaPoreza, 4, 0, 1, 4);
    // The general ledger's issued invoices: the tax on consumption.
    cbIspisKolonaPorezNaPotrosnju = new QCheckBox(QStringLiteral("Ispiši kolonu porez na potrošnju"), ispis);
    cbIspisKolonaPorezNaPotrosnju->setObjectName(QStringLiteral("cbIspisKolonaPorezNaPotrosnju"));
    cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju =
        new QCheckBox(QStringLiteral("Prikaži ukupan iznos umanjen za porez na potrošnju"), ispis);
    cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setObjectName(
        QStringLiteral("cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju"));
    li->addWidget(cbIspisKolonaPorezNaPotrosnju, 5, 0, 1, 4);
    li->addWidget(cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju, 6, 0, 1, 4);
    const bool potrosnja = sPorezomNaPotrosnju(ulazna, knjigaForme);
    // Hiding a box does not clear its tick, so Prikazi tests sPorezomNaPotrosnju again before it
    // uses either of the two.
    cbIspisKolonaPorezNaPotrosnju->setVisible(potrosnja);
    cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setVisible(potrosnja);
    ls->addWidget(ispis);
    ls->addStretch();

    // The criteria's coupling, as the user sees it: choosing one control sets the others. In the
    // craftsmen's books the due-date choice stands on its own ("Svi" at first) and holds for
    // every criterion; its own clicks pick the unpaid ones (above).
    const bool obrtnicke = &knjigaForme == &Obrtnici();
    // A change of choice fires toggled twice, once for the button left and once for the button
    // taken. The isChecked test lets only the second one act.
    for (QRadioButton* r : {rbSvi, rbPlaceni})
        framework::On(r, &QRadioButton::toggled, this, [this, r, obrtnicke] {
            if (r->isChecked() && !obrtnicke)
                rbPlaceniClick();
        });
    // Connected for every ledger: in the craftsmen's books, too, choosing the unpaid invoices
    // gives a due-date choice when there is none.
    framework::On(rbNeplaceni, &QRadioButton::toggled, this, [this] {
        if (rbNeplaceni->isChecked())
            rbNeplaceniClick();
    });
    // The general ledger's books: "Neplaćeni" ticks the analysis over every book, "Svi" and
    // "Plaćeni" clear it, and ticking it chooses "Neplaćeni".
    if (&knjigaForme == &Financijsko()) {
        // The two directions do not run in a circle, because setChecked on a control already in
        // that state emits nothing. Clearing the tick by hand leaves the unpaid criterion chosen.
        framework::On(rbNeplaceni, &QRadioButton::toggled, this, [this] {
            if (rbNeplaceni->isChecked())
                cbAnalizaPoSvimKnjigama->setChecked(true);
        });
        for (QRadioButton* r : {rbSvi, rbPlaceni})
            framework::On(r, &QRadioButton::toggled, this, [this, r] {
                if (r->isChecked())
                    cbAnalizaPoSvimKnjigama->setChecked(false);
            });
        framework::On(cbAnalizaPoSvimKnjigama, &QCheckBox::toggled, this, [this] {
            if (cbAnalizaPoSvimKnjigama->isChecked())
                rbNeplaceni->setChecked(true);
        });
    }
    // Goes the other way from the criterion's handler: a due-date choice picks the unpaid
    // invoices. For example, with the paid ones chosen, a click on the "until" date selects
    // rbNeplaceni, whose handler finds a date choice already made and keeps it.
    for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
        framework::On(r, &QRadioButton::toggled, this, [this, r, obrtnicke] {
            if (r->isChecked() && !obrtnicke)
                rbNeplaceniSviClick();
        });
    framework::On(cbDodatno, &QCheckBox::toggled, this, [this] { cbDodatnoClick(); });
    for (QRadioButton* r : {rbBrojNeplacenih, rbUkupanIznos})
        framework::On(r, &QRadioButton::toggled, this, [this, r] {
            if (r->isChecked())
                rbBrojNeplacenihClick();
        });
    framework::On(cbZaPrijenos, &QCheckBox::toggled, this, [this] { cbZaPrijenosClick(); });
    // The handlers are connected by now, yet the criterion stays on the paid invoices: the toggled
    // handler does nothing for these books, and the handler that picks the unpaid ones listens to
    // clicked, which setChecked does not emit.
    if (obrtnicke)
        rbNeplaceniSvi->setChecked(true);
}

// "Svi" and "Plaćeni" clear the unpaid book's options.
void TfrmNeprofitnoIspisKnjigaPDV::rbPlaceniClick() {
    // Clearing cbDodatno sets off cbDodatnoClick, which returns at once while guard_ is set. It is
    // called by hand after the flag falls, so the limits are cleared once, and also when cbDodatno
    // had no tick to lose.
    guard_ = true;
    for (QRadioButton* r : {rbNeplaceniSvi, rbNeplaceniDoDatuma, rbNeplaceniOdDoDatuma})
        odznaci(r);
    cbDodatno->setChecked(false);
    guard_ = false;
    cbDodatnoClick();
}

// Serves all three due-date buttons, not only the one in its name, and is not called for the
// craftsmen's books.
void TfrmNeprofitnoIspisKnjigaPDV::rbNeplaceniSviClick() {
    if (!guard_)
        rbNeplaceni->setChecked(true);
}

// Serves both limit buttons. A click on the total amount ticks cbDodatno; its handler then picks
// the unpaid invoices and, seeing rbUkupanIznos checked, does not fall back on the number of
// invoices.
void TfrmNeprofitnoIspisKnjigaPDV::rbBrojNeplacenihClick() {
    if (!guard_)
        cbDodatno->setChecked(true);
}

void TfrmNeprofitnoIspisKnjigaPDV::rbNeplaceniClick() {
    // A date choice already made is kept, since it may be the very click that brought the
    // criterion here; otherwise the unpaid invoices start without a date limit.
    if (!rbNeplaceniDoDatuma->isChecked() && !rbNeplaceniOdDoDatuma->isChecked())
        rbNeplaceniSvi->setChecked(true);
}

void TfrmNeprofitnoIspisKnjigaPDV::cbDodatnoClick() {
    if (guard_)
        return;
    // A tick needs both an unpaid criterion and one of the limits, so both are supplied: the
    // number of invoices unless the total amount is already chosen.
    if (cbDodatno->isChecked()) {
        rbNeplaceni->setChecked(true);
        if (!rbUkupanIznos->isChecked())
            rbBrojNeplacenih->setChecked(true);
        return;
    }
    // Without the tick neither limit may stay chosen, because Prikazi looks at the limit buttons
    // and not at cbDodatno. The flag can simply be set to false afterwards, as this point is
    // reached only when it was not set.
    guard_ = true;
    odznaci(rbBrojNeplacenih);
    odznaci(rbUkupanIznos);
    guard_ = false;
}

void TfrmNeprofitnoIspisKnjigaPDV::cbZaPrijenosClick() {
    // The element type is spelled out because the list mixes radio buttons and edits, from which
    // no common type can be deduced. Disabled controls keep their contents, so ticking the box
    // again brings them back as they were.
    for (QWidget* w : std::initializer_list<QWidget*>{rbIspisPortret, rbIspisPejzaz,
                                                      edtIspisPortretBrojStavki, edtIspisPejzazBrojStavki})
        w->setEnabled(cbZaPrijenos->isChecked());
}

void TfrmNeprofitnoIspisKnjigaPDV::FormShow() {
    TfrmNeprofitnoIspis::FormShow();
    // The due-date limits start at the period's end (the received invoices' a day later), the
    // range at the start of that year; later changes of the period leave them.
    const bool obrtnici = &Knjiga_ == &Obrtnici();
    // Relies on the base's FormShow having set the period just before. With a period ending on
    // 30.6.2011 the limit is 1.7.2011 for received invoices and for both craftsmen's books, and
    // 30.6.2011 for other issued invoices; the range starts on 1.1.2011 in both cases.
    const QDate kraj = dtpDoDatuma->Date().toDate().addDays(ulazna_ || obrtnici ? 1 : 0);
    // Both options of the tax on consumption follow the entity's liability to it.
    if (sPorezomNaPotrosnju(ulazna_, Knjiga_)) {
        const bool potrosnja = UpitiIspisa(*framework::shellHooks().connMain)
                                   .PorezNaPotrosnju(framework::izvjestaj::reportEntityId());
        cbIspisKolonaPorezNaPotrosnju->setChecked(potrosnja);
        cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setChecked(potrosnja);
    }
    dtpDoDatumaValute1->SetDate(kraj);
    dtpDoDatumaValute->SetDate(kraj);
    dtpOdDatumaValute->SetDate(QDate(kraj.year(), 1, 1));
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const knjizenje::PostavkeKnjizenja postavke = knjizenje::UcitajPostavke(conn, Knjiga_);
    const QString zadana = ulazna_ ? postavke.DefKnjigaURAID : postavke.DefKnjigaIRAID;
    // The user's default book, else the first by name; no book leaves the edit empty.
    qKnjige->Close();
    // The query was closed first, so each showing reads the books afresh and a book added in the
    // meantime appears in the list.
    qKnjige->SetConnection(&conn);
    qKnjige->Open();
    leKnjiga->clear();
    if (!qKnjige->IsEmpty()) {
        if (zadana.isEmpty() || !qKnjige->Locate(QStringLiteral("ID"), zadana, 0))
            qKnjige->First();
        // Taken from the row the query stands on, which is the default book when Locate found it
        // and the first one otherwise.
        leKnjiga->setText(qKnjige->FieldByName(QStringLiteral("Naziv")).AsString());
    }
    pcMain->setCurrentIndex(0);
    dtpOdDatuma->setFocus();
}

// The checks run in the order period, due-date range, book, limits. Each failure puts the focus on
// the control concerned and returns before the report is created, so nothing is shown from
// half-read settings.
void TfrmNeprofitnoIspisKnjigaPDV::Prikazi() {
    if (!ProvjeriPeriod())
        return;
    using K = izvjestaji::KnjigaPDV2011;
    K::Postavke p;
    // The criterion need not be asked: outside the craftsmen's books a chosen range implies the
    // unpaid invoices, because the other criteria clear it, and in the craftsmen's books the range
    // holds for all of them.
    if (rbNeplaceniOdDoDatuma->isChecked()) {
        const QDate od = dtpOdDatumaValute->Date().toDate(), doD = dtpDoDatumaValute->Date().toDate();
        if (!od.isValid() || !doD.isValid() || od > doD) {
            // The wording follows the caption of the range button: the date of payment for
            // received invoices outside the craftsmen's books, the due date for the rest.
            framework::ShowMessage(ulazna_ && &Knjiga_ != &Obrtnici()
                                       ? QStringLiteral("Period datuma plaćanja nije ispravno upisan.")
                                       : QStringLiteral("Period datuma valute nije ispravno upisan."));
            dtpOdDatumaValute->setFocus();
            return;
        }
    }
    // Only a name of one of the listed books chooses it.
    if (leKnjiga->text().trimmed().isEmpty() ||
        !qKnjige->Locate(QStringLiteral("Naziv"), leKnjiga->text().trimmed(), ado::loCaseInsensitive)) {
        // The book of received invoices ends without a word.
        if (!ulazna_)
            framework::ShowMessage(QStringLiteral("Niste odabrali knjigu IRA."));
        leKnjiga->setFocus();
        return;
    }
    p.kriterij = rbNeplaceni->isChecked() ? K::Kriterij::Neplaceni
                 : rbPlaceni->isChecked() ? K::Kriterij::Placeni
                                          : K::Kriterij::Svi;
    p.sveKnjige = &Knjiga_ == &Financijsko() && p.kriterij == K::Kriterij::Neplaceni &&
                  !cbAnalizaPoSvimKnjigama->isChecked();
    // The craftsmen's books keep the due-date choice whatever the criterion.
    if (p.kriterij == K::Kriterij::Neplaceni || &Knjiga_ == &Obrtnici()) {
        // With the choice "Svi", or with none, neither branch runs and the due-date fields of p
        // stay as they were constructed.
        if (rbNeplaceniDoDatuma->isChecked()) {
            p.dospijece = K::Dospijece::DoDatuma;
            p.doValute1 = dtpDoDatumaValute1->Date().toDate();
        } else if (rbNeplaceniOdDoDatuma->isChecked()) {
            p.dospijece = K::Dospijece::OdDoDatuma;
            p.odValute = dtpOdDatumaValute->Date().toDate();
            p.doValute = dtpDoDatumaValute->Date().toDate();
        }
    }
    if (p.kriterij == K::Kriterij::Neplaceni) {
        // The limits must read as numbers: otherwise the book is not begun.
        if (rbUkupanIznos->isChecked()) {
            // The text is brought to a plain decimal form first: "1.000,00" loses its dot and
            // becomes "1000,00", then "1000.00". Only the comma marks decimals, so "12.50" is read
            // as 1250.
            const std::optional<rtl::Currency> iznos =
                rtl::Currency::parse(edtUkupniIznos->text()
                                         .trimmed()
                                         .remove(QLatin1Char('.'))
                                         .replace(QLatin1Char(','), QLatin1Char('.')));
            if (!iznos) {
                framework::ShowMessage(QStringLiteral("Ukupan iznos nije ispravno upisan."));
                edtUkupniIznos->setFocus();
                return;
            }
            p.granica = K::Granica::Iznos;
            p.ukupanIznos = *iznos;
        } else if (rbBrojNeplacenih->isChecked()) {
            bool ok = false;
            // toInt alone would give 0 for unreadable or empty text, the same as for a typed 0; ok
            // tells the two apart.
            p.brojNeplacenih = edtBrojNeplacenih->text().trimmed().toInt(&ok);
            if (!ok) {
                framework::ShowMessage(QStringLiteral("Broj neplaćenih računa nije ispravno upisan."));
                edtBrojNeplacenih->setFocus();
                return;
            }
            p.granica = K::Granica::Broj;
        }
    }
    // The ordinal number is the order taken when neither of the other two buttons is checked.
    p.poredak = rbPoPoslovnomPartneru->isChecked() ? K::Poredak::Partner
                : rbPoDatumu->isChecked()          ? K::Poredak::Datum
                                                   : K::Poredak::RedniBroj;
    p.redniBrojIzKnjizenja = !rbRedniBrojAutomatski->isChecked();
    // Rows per page: what the orientation's edit says, else its usual number.
    bool ok = false;
    const bool pejzaz = rbIspisPejzaz->isChecked();
    // Text that is not a number is no error here, unlike in the limits above: an empty edit gives
    // 30 rows upright or 10 across. Only the edit of the chosen orientation is read.
    const int redova =
        (pejzaz ? edtIspisPejzazBrojStavki : edtIspisPortretBrojStavki)->text().trimmed().toInt(&ok);
    p.redovaPoStranici = ok ? redova : (pejzaz ? 10 : 30);
    p.zaPrijenos = cbZaPrijenos->isChecked();
    p.pejzaz = pejzaz;
    p.samoStopeRazliciteOdNule = cbIspisKolonaPoreza->isChecked();
    const bool potrosnja = sPorezomNaPotrosnju(ulazna_, Knjiga_);
    p.kolonaPorezNaPotrosnju = potrosnja && cbIspisKolonaPorezNaPotrosnju->isChecked();
    p.umanjenoZaPorezNaPotrosnju = potrosnja && cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The query still stands on the book that Locate found by the typed name. Code added in
    // between must not move it, or the report would be run for another book.
    p.knjigaID = qKnjige->FieldByName(QStringLiteral("ID")).AsString();
    p.nazivKnjige = qKnjige->FieldByName(QStringLiteral("Naziv")).AsString();
    // The general ledger's books carry forward from the start of the user's display period, the
    // other ledgers' from the start of the posting period.
    const knjizenje::PostavkeKnjizenja postavke = knjizenje::UcitajPostavke(conn, Knjiga_);
    p.knjizenjeOd = &Knjiga_ == &Financijsko() ? postavke.PrikazOdDatuma : postavke.KnjizenjeOdDatuma;
    p.knjiga = &Knjiga_;
    // The base adds the entity, the period and the home currency of the period's last day; the
    // period was checked at the start of this method.
    const izvjestaji::Filteri f = FilteriPerioda();
    K knjiga(conn, ulazna_, p);
    izvjestaji::Pokreni(conn, knjiga, f, this);
}

} // namespace ledger::neprofitno
