/*
 * Builds the parameter windows of production processing and analysis, from purchase prices, bills
 * of materials and settings to livestock growth, consumption analysis, norm correction and the
 * flour-consumption book. The windows share one base that lays out groups in a column, remembers
 * each choice with its query and opens them all in FormShow; a derived FormShow therefore calls
 * the base first and sets default units, kinds and dates after it. The confirm button leads to
 * btnPrikaziClick, which checks the controls, passes their values to functions outside the window
 * that read or write the database, and shows the outcome. Failures arrive as exceptions or as
 * texts and end in a message.
 */
#include "goods/planiranje/TfrmAnalizeProizvodnje.h"

#include "documents/Zajednicko.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/PoljaPostavki.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/planiranje/ModelAnalizaProizvodnje.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/planiranje/TfrmParametriPlaniranja.h"
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "goods/proizvodnja/PostavkeProizvodnje.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TParameters.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"
#include "shell/dmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <tuple>

namespace goods::planiranje {

namespace {

QString u8(const char* t) {
    return QString::fromUtf8(t);
}
QString tekstGreske(const std::exception& e) {
    return ado::messageOf(e);
}
// Returns the form layout of a widget and creates it on the first request, so the row helpers need
// not know which of them came first. A widget that already carries a layout of another kind must
// not be passed: Qt does not install a second layout on it.
QFormLayout* oblik(QWidget* g) {
    if (auto* f = qobject_cast<QFormLayout*>(g->layout()))
        return f;
    return new QFormLayout(g);
}
// The report viewer as the analyses leave it: a blank footer and narrow margins.
void zavrsiIzvjestaj(QWidget* w, const QString& podnozje) {
    // The footer and the margins belong to the viewer that RepEnd returns, so they can be set only
    // after it; when no viewer comes back there is nothing to adjust.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(w, false)) {
        v->FFooter = podnozje;
        v->FMarginTop = QStringLiteral("0.19685");
        v->FMarginBottom = QStringLiteral("0.19685");
    }
}
// A left click on a panel, told once.
class KlikNaPanel : public QObject {
public:
    // The panel becomes the parent, so the filter is deleted together with it and the caller may
    // drop the pointer it got from new.
    KlikNaPanel(QWidget* panel, std::function<void()> klik) : QObject(panel), klik_(std::move(klik)) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Reacts to the release and not to the press, so one click gives one call. The event is
        // passed on afterwards, and the panel still handles it in its usual way.
        if (o == parent() && e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            framework::Guard(klik_);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> klik_;
};
// Entering a control (by Tab or a click), told each time.
class UlazUKontrolu : public QObject {
public:
    // Owned by the watched control, like the panel filter above, so it needs no member in the
    // form.
    UlazUKontrolu(QWidget* kontrola, std::function<void()> ulaz) : QObject(kontrola), ulaz_(std::move(ulaz)) {
        kontrola->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Focus also comes back when the window is activated again, not just by Tab or a click, so
        // the callback has to bear being repeated; checking a radio button does.
        if (o == parent() && e->type() == QEvent::FocusIn)
            framework::Guard(ulaz_);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> ulaz_;
};
// The writers of the analyses take a function for their lines and know nothing of the viewer. This
// one appends to the report in progress, so it is used between RepBegin and the end of the report.
Redak pisacAnalize() {
    return [](const QString& t) { framework::izvjestaj::RepWrite(t); };
}

} // namespace

using M = ModelAnalizaProizvodnje;

TfrmObradaProizvodnje::TfrmObradaProizvodnje(QWidget* owner, const QString& objekt, const QString& naslov)
    : TfrmInheritForm(owner) {
    // The forms pass in their object name, under which the window can be found later among the
    // open ones.
    setObjectName(objekt);
    SetCaption(naslov);
    // The column must exist before any group is made: grupa and dodajGumbe append to it, so the
    // order of their calls in a derived constructor is the order on the screen.
    glavni = new QVBoxLayout(this);
}

QString TfrmObradaProizvodnje::RadnaOrganizacijaID() {
    // Asked for at each call, so the form holds no copy that could fall behind.
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}
ado::TADOConnection& TfrmObradaProizvodnje::conn() const {
    // The main connection is dereferenced without a test, so it has to be set before the first use
    // of a form.
    return *framework::shellHooks().connMain;
}
QString TfrmObradaProizvodnje::Kljuc(const ParOznakeNaziva* c) {
    // A missing choice counts as an empty one. The empty key is the sign for "nothing chosen" in
    // the checks and is what the requests get when an "all" button is on.
    return c ? c->Kljuc() : QString();
}
bool TfrmObradaProizvodnje::Postavi(ParOznakeNaziva* c, const QString& id) {
    // The result tells whether the list holds the key. Callers use it to fall back on the first
    // row, to check the "one" button or to remember a stored key that cannot be shown.
    return c->Postavi(id);
}
QVariant TfrmObradaProizvodnje::Postavka(const QString& stupac) const {
    return proizvodnja::PostavkaProizvodnje(stupac);
}
QVariant TfrmObradaProizvodnje::PodatakSubjekta(const QString& stupac) const {
    return M(conn()).PodatakSubjekta(stupac, RadnaOrganizacijaID());
}
QDate TfrmObradaProizvodnje::Datum(const framework::TKWDateEdit* e) {
    // A null value of the edit turns into an invalid QDate, which the callers recognise with
    // isValid().
    return e->Date().toDateTime().date();
}
void TfrmObradaProizvodnje::PostaviDatum(framework::TKWDateEdit* e, const QDate& d) {
    // The counterpart of Datum: an invalid date clears the edit, a valid one is stored as its
    // midnight, so a date set here is read back unchanged.
    e->SetDate(d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant());
}
bool TfrmObradaProizvodnje::IspravanPeriod(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma) {
    // Both ends must be present besides passing the shared check, since the callers go on to use
    // the two dates as the limits of a run.
    return shell::ProvjeriRazdobljeDatuma(od, doDatuma) && Datum(od).isValid() && Datum(doDatuma).isValid();
}

QWidget* TfrmObradaProizvodnje::grupa(const QString& naslov, QWidget* roditelj) {
    // With a parent the group becomes a row of the parent's form layout, as on the tabs; without
    // one it joins the window's column.
    auto* g = new QGroupBox(naslov, roditelj ? roditelj : this);
    if (roditelj)
        oblik(roditelj)->addRow(g);
    else
        glavni->addWidget(g);
    // The form layout is made at once, so that the result can be handed straight to izbor, datum,
    // kvacica and radio.
    oblik(g);
    return g;
}
ParOznakeNaziva* TfrmObradaProizvodnje::izbor(QWidget* g, const OpisIzbora& opis, const QString& natpis,
                                              const QString& sql) {
    // The query takes its name from the description of the choice and may still lack its parameter
    // value here, because the organisation is bound only in FormShow.
    auto* c = new ParOznakeNaziva(g, opis, Query(ParOznakeNaziva::ImeListe(opis), sql));
    oblik(g)->addRow(natpis, c);
    // This entry is what makes FormShow bind the organisation and open the list; a choice created
    // past this helper would not be opened there.
    izbori_.append(c);
    return c;
}
framework::TKWDateEdit* TfrmObradaProizvodnje::datum(QWidget* g, const QString& ime, const QString& oznaka) {
    auto* e = new framework::TKWDateEdit(g);
    e->setObjectName(ime);
    oblik(g)->addRow(oznaka, e);
    return e;
}
QCheckBox* TfrmObradaProizvodnje::kvacica(QWidget* g, const QString& ime, const QString& natpis,
                                          bool oznaceno) {
    auto* c = new QCheckBox(natpis, g);
    c->setObjectName(ime);
    c->setChecked(oznaceno);
    oblik(g)->addRow(c);
    return c;
}
QRadioButton* TfrmObradaProizvodnje::radio(QWidget* g, const QString& ime, const QString& natpis,
                                           bool oznaceno) {
    // Qt makes radio buttons with the same parent exclude each other, so the buttons of one
    // question must get the same group, and buttons of two questions must not share one.
    auto* r = new QRadioButton(natpis, g);
    r->setObjectName(ime);
    r->setChecked(oznaceno);
    oblik(g)->addRow(r);
    return r;
}
void TfrmObradaProizvodnje::dodajGumbe(const QString& potvrdi, const QString& zatvori) {
    // Called after the groups: the stretch pushes the buttons to the bottom. The button row ends
    // up as the last item of the column, and the forms that add a button of their own look for it
    // exactly there.
    glavni->addStretch();
    std::tie(btnPrikazi, btnZatvori) = framework::DodajPrikaziZatvori(this, glavni, potvrdi, zatvori);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}
void TfrmObradaProizvodnje::jedanIliSvi(ParOznakeNaziva* c, QRadioButton* jedan,
                                        std::initializer_list<QRadioButton*> svi) {
    // The "one" button without its own text stands before the choice, in the place of its caption.
    if (jedan->text().isEmpty() && jedan->parentWidget() == c->parentWidget())
        if (auto* f = qobject_cast<QFormLayout*>(c->parentWidget()->layout())) {
            // The rows are looked up by widget and not assumed. A row of -1 means that the widget
            // does not stand in this layout, and then nothing is moved.
            int red = -1, redIzbora = -1;
            QFormLayout::ItemRole uloga;
            f->getWidgetPosition(jedan, &red, &uloga);
            f->getWidgetPosition(c, &redIzbora, &uloga);
            QLayoutItem* natpis = redIzbora >= 0 ? f->itemAt(redIzbora, QFormLayout::LabelRole) : nullptr;
            auto* l = natpis ? qobject_cast<QLabel*>(natpis->widget()) : nullptr;
            // The button moves only into a caption place that is free or holds an empty label, so
            // a caption with text is never replaced.
            if (red >= 0 && redIzbora >= 0 && (!natpis || (l && l->text().isEmpty()))) {
                // Unlike removeRow, takeRow leaves the widget of the row alive, so the button
                // survives for its new place and only the emptied layout items are deleted.
                const QFormLayout::TakeRowResult uzeto = f->takeRow(red);
                delete uzeto.labelItem;
                delete uzeto.fieldItem;
                if (l) {
                    f->removeWidget(l);
                    delete l;
                }
                // Taking the button's row out shifts the rows below it, so the position must be
                // read again. With "Sve" in row 0, the button in row 1 and the choice in row 2,
                // the choice is now in row 1.
                f->getWidgetPosition(c, &redIzbora, &uloga);
                f->setWidget(redIzbora, QFormLayout::LabelRole, jedan);
            }
        }
    // The reaction is limited to a key that is not empty. Otherwise emptying the choice from an
    // "all" button below would switch the buttons straight back to "one".
    framework::On(c, &ParOznakeNaziva::promijenjen, this, [c, jedan] {
        if (!c->Kljuc().isEmpty())
            jedan->setChecked(true);
    });
    // Qt sends clicked for a user's click but not for setChecked, so checking the button from the
    // handler above does not pull the focus into the choice.
    framework::On(jedan, &QRadioButton::clicked, this, [c] { c->setFocus(); });
    for (QRadioButton* s : svi)
        framework::On(s, &QRadioButton::clicked, this, [c] { c->Isprazni(); });
}
void TfrmObradaProizvodnje::jedinicaRadneStanice(ParOznakeNaziva* c, QRadioButton* sve, QRadioButton* jedna) {
    // Only remembered here. The limit is applied in FormShow, where the list is open and the rules
    // of the station can be read.
    jediniceRadneStanice_.append({c, sve, jedna});
}
void TfrmObradaProizvodnje::periodIzPostavki(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma) {
    // Each end falls back on its own. With no stored start and a stored end of 30 June this year,
    // the period runs from 1 January to 30 June; with neither stored it is the whole current year.
    const QDate o = Postavka(QStringLiteral("KnjizenjeOdDatuma")).toDateTime().date();
    const QDate d = Postavka(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date();
    const int g = QDate::currentDate().year();
    PostaviDatum(od, o.isValid() ? o : QDate(g, 1, 1));
    PostaviDatum(doDatuma, d.isValid() ? d : QDate(g, 12, 31));
}
void TfrmObradaProizvodnje::FormShow() {
    // The order is binding: the base first, then the parameters and the lists, then the limits of
    // the station. Derived forms set their defaults after this call, because a key can be found
    // only in an opened list.
    TfrmInheritForm::FormShow();
    for (ParOznakeNaziva* c : izbori_) {
        // Some lists do not depend on the organisation and have no such parameter. Where there is
        // one, it needs its value before the query is opened.
        if (ado::TParameter* ro = c->lista->Parameters.FindParam(QStringLiteral("ro")))
            ro->SetValue(RadnaOrganizacijaID(), ado::ftGuid);
        c->Otvori();
    }
    // Forms that registered no unit choice skip reading the station's rules altogether.
    if (jediniceRadneStanice_.isEmpty())
        return;
    const funkcije::PravilaRadneStanice pravila =
        funkcije::PravilaOveRadneStanice(conn(), RadnaOrganizacijaID());
    // Where the choice reports that only the station's unit is allowed, the "all" button is closed
    // and the "one" button checked, or the user could still ask for all units. A choice registered
    // without buttons is just limited itself. Whoever passes the "all" button must pass the "one"
    // button too, as only the first is tested for null.
    for (const auto& [c, sve, jedna] : jediniceRadneStanice_)
        if (c->SamoJedinicaRadneStanice(pravila) && sve) {
            sve->setEnabled(false);
            jedna->setChecked(true);
        }
}

// ---- Purchase prices on production documents

TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje::
    TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje(QWidget* owner)
    : TfrmObradaProizvodnje(
          owner, QStringLiteral("frmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje"),
          QStringLiteral("Proizvodnja -Obrada/Izračun nabavnih cijena na dokumentima proizvodnje")) {
    QWidget* g = grupa(QStringLiteral("Poslovna jedinica proizvodnje:"));
    rbPoslovnaJedinicaSve = radio(g, QStringLiteral("rbPoslovnaJedinicaSve"), QStringLiteral("Sve"), false);
    // The empty text of this button and the empty caption of the choice below belong together:
    // jedanIliSvi at the end of the constructor moves such a button into the caption's place.
    rbPoslovnaJedinicaJedna = radio(g, QStringLiteral("rbPoslovnaJedinicaJedna"), QString(), true);
    lePoslovnaJedinica = izbor(g, {"lePoslovnaJedinica", {}, "lbPoslovnaJedinica", "qPoslovnaJedinica"},
                               QString(), M::SqlJedinica("Proizvodnja"));
    g = grupa(QStringLiteral("Dokument proizvodnje:"));
    // This list offers only the kinds flagged as production records. Its row count later decides
    // whether "Svi" has anything to run on.
    rbDokumentSvi = radio(g, QStringLiteral("rbDokumentSvi"), QStringLiteral("Svi"), true);
    rbDokumentJedan = radio(g, QStringLiteral("rbDokumentJedan"), QString(), false);
    leFakturiranjeDokumenti =
        izbor(g, {"leFakturiranjeDokumenti", {}, "lbFakturiranjeDokumenti", "qFakturiranjeDokumenti"},
              QString(), M::SqlVrsta(QStringLiteral("d.ZapisnikOProizvodnji = 1")));
    g = grupa(QStringLiteral("Datum knjiženja:"));
    dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
    dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
    rbDatumSvi = radio(g, QStringLiteral("rbDatumSvi"), QStringLiteral("Svi datumi"), false);
    rbDatumOdDo = radio(g, QStringLiteral("rbDatumOdDo"), QStringLiteral("Od - do"), true);
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Zatvori"));
    jedanIliSvi(leFakturiranjeDokumenti, rbDokumentJedan, {rbDokumentSvi});
    jedanIliSvi(lePoslovnaJedinica, rbPoslovnaJedinicaJedna, {rbPoslovnaJedinicaSve});
    // A date entered is a date limit: the period from - to.
    for (QWidget* d : {static_cast<QWidget*>(dtpOdDatuma), static_cast<QWidget*>(dtpDoDatuma)})
        new UlazUKontrolu(d, [this] { rbDatumOdDo->setChecked(true); });
}

void TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje::FormShow() {
    // The base must come first: it opens the lists in which the default unit is looked up below.
    TfrmObradaProizvodnje::FormShow();
    periodIzPostavki(dtpOdDatuma, dtpDoDatuma);
    // When the list does not hold the default unit, the buttons stay as they were and the choice
    // stays empty; with "one" checked, btnPrikaziClick then asks for a unit.
    if (Postavi(lePoslovnaJedinica,
                PodatakSubjekta(QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")).toString()))
        rbPoslovnaJedinicaJedna->setChecked(true);
    rbDokumentSvi->setChecked(true);
}

void TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje::btnPrikaziClick() {
    // The checks stop at the first failure, tell it and, where a single control is to blame, put
    // the focus on it. Nothing is read or written for the run before all of them have passed.
    if (rbPoslovnaJedinicaJedna->isChecked() && Kljuc(lePoslovnaJedinica).isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabrana poslovna jedinica."));
        lePoslovnaJedinica->setFocus();
        return;
    }
    // Checked under "Svi datumi" as well, because both dates go to the currency check and travel
    // in the request beside the flag.
    if (!IspravanPeriod(dtpOdDatuma, dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Datum nije ispravno upisan."));
        dtpDoDatuma->setFocus();
        return;
    }
    // A negative answer ends the click without a further message from this form.
    if (!funkcije::RazdobljeUKunama(conn(), Ponoc(Datum(dtpOdDatuma)), Ponoc(Datum(dtpDoDatuma))))
        return;
    // "Svi" means the kinds in the list, so an empty list leaves nothing to process and is refused
    // before the run.
    if (rbDokumentSvi->isChecked() && leFakturiranjeDokumenti->BrojRedova() == 0) {
        framework::ShowMessage(QStringLiteral("Ne postoje definirani dokumenti za inicijalizaciju."));
        return;
    }
    if (rbDokumentJedan->isChecked() && Kljuc(leFakturiranjeDokumenti).isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabran dokument."));
        leFakturiranjeDokumenti->setFocus();
        return;
    }
    // The values follow the order of the structure's members, so a member added in its middle
    // would shift them. The unit and the kind are sent empty when "Sve" or "Svi" is chosen, even
    // if a key still stands in the choice.
    ZahtjevNabavnihCijena z{RadnaOrganizacijaID(),
                            rbPoslovnaJedinicaJedna->isChecked() ? Kljuc(lePoslovnaJedinica) : QString(),
                            rbDokumentJedan->isChecked() ? Kljuc(leFakturiranjeDokumenti) : QString(),
                            rbDatumSvi->isChecked(),
                            Datum(dtpOdDatuma),
                            Datum(dtpDoDatuma)};
    // The run's messages name the step that failed.
    try {
        // Declared outside the inner block, so that the result outlives the progress window.
        IshodNabavnihCijena ishod;
        {
            // The inner block ends before the messages: the window is destroyed at its closing
            // brace and does not stand over them. When the run throws, unwinding removes it before
            // the handler shows its text.
            ProzorNapretka prozor(QStringLiteral("Inicijalizacija nabavne cijene na dokumentima proizvodnje"),
                                  QStringLiteral("Dohvat podataka..."));
            ishod = ObradiNabavneCijene(conn(), z, [&prozor](const QString& t) { prozor.Faza({}, t); });
        }
        // Errors the run has collected without stopping are told one by one, and its closing
        // message comes after them.
        for (const QString& greska : ishod.greske)
            framework::ShowMessage(greska);
        framework::ShowMessage(ishod.poruka);
    } catch (const std::exception& e) {
        framework::ShowMessage(tekstGreske(e));
    }
}

// ---- Copy of bills of materials

TfrmPrijenosSastavnicaUDruguPJ::TfrmPrijenosSastavnicaUDruguPJ(QWidget* owner)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmPrijenosSastavnicaUDruguPJ"),
                            QStringLiteral("Prijenos sastavnica proizvodnje u drugu poslovnu jedinicu")) {
    // Source and target are built alike from the same statement, but each has a query of its own,
    // so a move in one list does not touch the other.
    lePoslovnaJedinicaNaziv = izbor(
        grupa(QStringLiteral("Dohvati sastavnice za poslovnu jedinicu:")),
        {"lePoslovnaJedinicaNaziv", "lePoslovnaJedinicaOznaka", "lbPoslovnaJedinica", "qPoslovneJedinice"},
        QString(), M::SqlJedinica());
    leNovaPoslovnaJedinicaNaziv = izbor(grupa(QStringLiteral("Prijenos sastavnica u ovu poslovnu jedinicu:")),
                                        {"leNovaPoslovnaJedinicaNaziv", "leNovaPoslovnaJedinicaOznaka",
                                         "lbNovaPoslovnaJedinica", "qNovaPoslovnaJedinica"},
                                        QString(), M::SqlJedinica());
    // There is no "all" button here, so the rules of the station only limit the two choices.
    jedinicaRadneStanice(lePoslovnaJedinicaNaziv);
    jedinicaRadneStanice(leNovaPoslovnaJedinicaNaziv);
    dodajGumbe(QStringLiteral("&Pokreni"), QStringLiteral("&Zatvori"));
    // The shared helper creates the confirm button; this window gives it its own object name.
    btnPrikazi->setObjectName(QStringLiteral("btnPokreni"));
}

void TfrmPrijenosSastavnicaUDruguPJ::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    lePoslovnaJedinicaNaziv->setFocus();
}

void TfrmPrijenosSastavnicaUDruguPJ::btnPrikaziClick() {
    const QString iz = Kljuc(lePoslovnaJedinicaNaziv), u = Kljuc(leNovaPoslovnaJedinicaNaziv);
    // An empty text means that the pair of units is accepted; otherwise it is the reason, ready to
    // be shown.
    if (const QString p = M::ProvjeriPrijenos(iz, u); !p.isEmpty()) {
        framework::ShowMessage(p);
        return;
    }
    // Declared before the try block, because the counts are needed after it, when the progress
    // window is already gone.
    IshodPrijenosaSastavnica n;
    try {
        const ProzorNapretka prozor(QStringLiteral("Obrada podataka"));
        n = PrenesiSastavnice(conn(), RadnaOrganizacijaID(), iz, u);
    } catch (const std::exception& e) {
        framework::ShowMessage(tekstGreske(e));
        return;
    }
    // Two zeros mean that the source unit had nothing to copy. Bills that were only skipped do not
    // count as that and go on to the full message.
    if (n.prenesenih == 0 && n.preskocenih == 0) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima nema sastavnica za prijenos."));
        return;
    }
    // The activity is logged only when something was written. With 0 copied and 3 skipped the user
    // reads [0] and the count 3, and the log stays without an entry.
    if (n.prenesenih > 0)
        framework::UpisiAktivnost(QStringLiteral("Robno"),
                                  QStringLiteral("Prijenos sastavnica proizvodnje u drugu PJ"),
                                  QStringLiteral("Prijenos obavljen"), QString());
    QString poruka = QStringLiteral("Prijenos sastavnica je obavljen [%1].").arg(n.prenesenih);
    if (n.preskocenih > 0)
        poruka += QStringLiteral("\r\n\r\nPreskočeno sastavnica koje ta poslovna jedinica već ima za isti "
                                 "proizvod i isti datum početka: %1.")
                      .arg(n.preskocenih);
    framework::ShowMessage(poruka);
}

// ---- Production settings

TfrmProizvodnjaPostavke::TfrmProizvodnjaPostavke(QWidget* owner)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmProizvodnjaPostavke"),
                            QStringLiteral("Proizvodnja - Postavke")) {
    QWidget* g =
        grupa(QStringLiteral("Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:"));
    meOdDatuma = datum(g, QStringLiteral("meOdDatuma"), QStringLiteral("Od datuma:"));
    meDoDatuma = datum(g, QStringLiteral("meDoDatuma"), QStringLiteral("Do datuma:"));
    g = grupa(QStringLiteral("Dokumenti koji se otvaraju pritiskom na gumbove na alatnoj traci:"));
    // Each default kind on its own list of one class, as the document buttons open them.
    const struct {
        // Two defaults may share one class, as "Prijemni listovi proizvodnje" does, so each row
        // names its own list besides the class.
        const char *natpis, *stupac, *klasa, *lista;
    } zadano[] = {
        {"Predatnica proizvodnje:", "DefaultPredatnicaProizvodnjeID", "Primke proizvodnje",
         "qPredatnicaProizvodnje"},
        {"Primka rad. nalog proiz.:", "DefaultPrimkaRadniNalogProizvodnjeID", "Prijemni listovi proizvodnje",
         "qPrimkaRadniNalogProizvodnje"},
        {"Prijemni listovi proiz.", "DefaultUlazniDokumentID", "Prijemni listovi proizvodnje",
         "qDokumentiFakturiranjaPrijemniListovi"},
        {"Radni nalog za obradu:", "DefaultRadniNalogZaObraduID", "Izdatnice proizvodnje",
         "qRadniNalogZaObradu"},
        {"Izdatnice reprom. proiz.:", "DefaultIzlazniDokumentID", "Izdatnice proizvodnje",
         "qDokumentiFakturiranjaIzlazni"},
        {"Narudžbenice proiz.:", "DefaultNarudzbenicaID", "Narudžbenice proizvodnji",
         "qNarudzbeniceProizvodnji"},
        {"Predlošci za nar. proiz.:", "DefaultPredlozakNarudzbeniceID",
         "Predlošci za narudžbenice proizvodnji", "qPrdlosciZaNarudzbeniceProizvodnji"},
    };
    for (const auto& z : zadano) {
        // The control names come from the column without its last two characters:
        // "DefaultNarudzbenicaID" gives "leDefaultNarudzbenica" and "lbDefaultNarudzbenica". A
        // column in this table therefore has to end in "ID".
        QString ime = u8(z.stupac);
        ime.chop(2);
        // Each choice is kept with its column. Loading and saving both walk this list, so a
        // further default takes one more row in the table above and a column of that name in the
        // settings.
        zadane.append({izbor(g, {QStringLiteral("le") + ime, {}, QStringLiteral("lb") + ime, u8(z.lista)},
                             u8(z.natpis), M::SqlKlase(z.klasa)),
                       u8(z.stupac)});
    }
    leDefaultDjelatnik =
        izbor(grupa(QStringLiteral("Djelatnik koji se inicijalizira kod unosa novog dokumenta:")),
              {"leDefaultDjelatnik", {}, "lbDefaultDjelatnik", "qDjelatnici"}, QStringLiteral("Ime:"),
              M::SqlDjelatnika());
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Odustani"));
    btnPrikazi->setObjectName(QStringLiteral("btnPotvrdi"));
}

void TfrmProizvodnjaPostavke::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    // The settings query is shared by the module and not opened here; without it there is nothing
    // to show or to change.
    ado::TADOQuery* q = proizvodnja::PostavkeProizvodnje();
    if (!q || !q->Active()) {
        framework::ShowMessage(QStringLiteral("Postavke proizvodnje nisu učitane."));
        return;
    }
    // The user without a row gets one with only the user filled.
    if (q->IsEmpty() && shell::dmMain && shell::dmMain->qUsers.Active()) {
        try {
            q->Append();
            q->FieldByName(QStringLiteral("UserID"))
                .SetValue(shell::dmMain->qUsers.FieldByName(QStringLiteral("uid")).Value());
            q->Post();
        } catch (const std::exception& e) {
            // Takes the shared query out of insert mode; a half-made row would otherwise stay in
            // it for the other forms that read the settings.
            q->Cancel();
            framework::ShowMessage(tekstGreske(e));
        }
    }
    // Read only now, when the user surely has had a chance to get a row. In a new row both dates
    // are null and the edits stay empty.
    PostaviDatum(meOdDatuma, Postavka(QStringLiteral("KnjizenjeOdDatuma")).toDateTime().date());
    PostaviDatum(meDoDatuma, Postavka(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date());
    // A stored key the form's list does not hold is shown empty and kept as it is.
    neprikazane.clear();
    // Postavi stands first in the condition because it also fills the control; placed behind the
    // null test it would not run for empty columns, and a choice could keep an earlier value. A
    // stored key missing from its list makes the first part true, the column is not null, and its
    // name is remembered for saving.
    for (const auto& [c, stupac] : zadane)
        if (!Postavi(c, Postavka(stupac).toString()) && !Postavka(stupac).isNull())
            neprikazane << stupac;
    if (!Postavi(leDefaultDjelatnik, Postavka(QStringLiteral("DefaultDjelatnikID")).toString()) &&
        !Postavka(QStringLiteral("DefaultDjelatnikID")).isNull())
        neprikazane << QStringLiteral("DefaultDjelatnikID");
    meOdDatuma->setFocus();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
}

void TfrmProizvodnjaPostavke::btnPrikaziClick() {
    // A date edit whose text is no date says so itself and keeps the form open with nothing stored.
    for (framework::TKWDateEdit* e : {meOdDatuma, meDoDatuma})
        if (!e->DateValid()) {
            // The value is dropped: the call is made for the report that the edit itself gives on
            // such a text.
            e->Date();
            e->setFocus();
            return;
        }
    ado::TADOQuery* q = proizvodnja::PostavkeProizvodnje();
    // Tested again, since the query is shared and its state may have changed after the form was
    // shown.
    if (!q || !q->Active() || q->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Postavke proizvodnje nisu učitane."));
        return;
    }
    // The shared row, so that every form opened from now on reads the stored settings.
    const auto dan = [](const QDate& d) { return d.isValid() ? QVariant(Ponoc(d)) : QVariant(); };
    // An empty choice over a key the form could not show leaves that key alone.
    const auto zapisi = [&](const ParOznakeNaziva* c, const QString& stupac) {
        // An emptied choice stores null, but not over a key that could not be shown. Picking
        // another kind does replace such a key, because the new one is then not empty.
        const QString id = Kljuc(c);
        if (id.isEmpty() && neprikazane.contains(stupac))
            return;
        q->FieldByName(stupac).SetValue(id.isEmpty() ? QVariant() : QVariant(id));
    };
    try {
        // One Edit and Post pair covers the dates, the worker and the kinds, so the settings are
        // stored together or, after Cancel, not at all. On a failure the form stays open with what
        // the user entered.
        q->Edit();
        q->FieldByName(QStringLiteral("KnjizenjeOdDatuma")).SetValue(dan(Datum(meOdDatuma)));
        q->FieldByName(QStringLiteral("KnjizenjeDoDatuma")).SetValue(dan(Datum(meDoDatuma)));
        zapisi(leDefaultDjelatnik, QStringLiteral("DefaultDjelatnikID"));
        for (const auto& [c, stupac] : zadane)
            zapisi(c, stupac);
        q->Post();
    } catch (const std::exception& e) {
        q->Cancel();
        framework::ShowMessage(tekstGreske(e));
        return;
    }
    // The status bar of the production page shows the saved period at once.
    if (q->Connection())
        framework::NajaviPostavkeModula(*q->Connection(), QStringLiteral("ProizvodnjaPostavke"));
    close();
}

// ---- Production overview

TfrmProizvodnjaUvid::TfrmProizvodnjaUvid(QWidget* owner, const QString& modul)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmProizvodnjaUvid"),
                            modul + QStringLiteral(" - ") + QStringLiteral("Proizvodnja - Uvid")) {
    // The groups below are first put into the column by grupa and then added to this row. A widget
    // stands in one layout at a time, so adding it here takes it out of the column and the four
    // groups end up side by side.
    auto* red = new QWidget(this);
    auto* h = new QHBoxLayout(red);
    h->setContentsMargins(0, 0, 0, 0);
    glavni->addWidget(red);
    QWidget* g = grupa(QStringLiteral("Period:"), nullptr);
    h->addWidget(g);
    rbSviDatumi = radio(g, QStringLiteral("rbSviDatumi"), QStringLiteral("&Svi"), true);
    rbPeriod = radio(g, QStringLiteral("rbPeriod"), QStringLiteral("&Od datuma:"), false);
    // The caption is empty because the radio button above already reads "Od datuma:".
    meOdDatuma = datum(g, QStringLiteral("meOdDatuma"), QString());
    meDoDatuma = datum(g, QStringLiteral("meDoDatuma"), QStringLiteral("Do datuma:"));
    g = grupa(QStringLiteral("Poslovni partner:"));
    h->addWidget(g);
    rbJedanPoslovniPartner = radio(g, QStringLiteral("rbJedanPoslovniPartner"), QString(), false);
    lePoslovniPartner = izbor(g, {"lePoslovniPartner", {}, "lbPoslovniPartner", "qPoslovniPartneri"},
                              QString(), M::SqlPartneraUvida());
    rbSviPoslovniPartneri = radio(g, QStringLiteral("rbSviPoslovniPartneri"), QStringLiteral("&Svi"), true);
    g = grupa(QStringLiteral("Dokumenti:"));
    h->addWidget(g);
    rbJedanDokument = radio(g, QStringLiteral("rbJedanDokument"), QString(), false);
    leDokument =
        izbor(g, {"leDokument", {}, "lbDokument", "qDokumenti"}, QString(), M::SqlVrstaProizvodnje());
    rbUlazniDokumenti = radio(g, QStringLiteral("rbUlazniDokumenti"), QStringLiteral("&Ulazni"), false);
    // Incoming, outgoing and all are alternatives to a single kind and share its group, so exactly
    // one of the four answers applies.
    rbIzlazniDokumenti = radio(g, QStringLiteral("rbIzlazniDokumenti"), QStringLiteral("&Izlazni"), false);
    rbSviDokumenti = radio(g, QStringLiteral("rbSviDokumenti"), QStringLiteral("&Svi"), true);
    g = grupa(QStringLiteral("Poslovna jedinica:"));
    h->addWidget(g);
    rbJednaPoslovnaJedinica = radio(g, QStringLiteral("rbJednaPoslovnaJedinica"), QString(), false);
    lePoslovnaJedinicaNaziv = izbor(
        g, {"lePoslovnaJedinicaNaziv", "lePoslovnaJedinicaOznaka", "lbPoslovnaJedinica", "qPoslovneJedinice"},
        QString(), M::SqlSvihJedinica());
    rbSvePoslovneJedinice = radio(g, QStringLiteral("rbSvePoslovneJedinice"), QStringLiteral("&Sve"), true);
    // Each group's buttons are their own set.
    for (QWidget* grp : red->findChildren<QGroupBox*>())
        for (QRadioButton* r : grp->findChildren<QRadioButton*>())
            r->setAutoExclusive(true);
    // A statement that yields no row stands in until btnPrikaziClick puts the real one, made from
    // the conditions, in its place.
    qMain = Query(QStringLiteral("qMain"), QStringLiteral("SELECT 1 WHERE false"));
    qMain->SetReadOnly(true);
    ado::TDataSource* ds = AddDataSource(qMain);
    auto* panel = new QWidget(this);
    glavni->addWidget(panel, 1);
    grdMain = Grid(panel, ds, QStringLiteral("grdMain"));
    // Whole rows and extended selection together give the behaviour the hint below describes: Ctrl
    // and a click add or remove one row.
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Under the grid: mark or unmark every row, beside the hint of Ctrl + click.
    auto* oznake = new QWidget(panel);
    auto* ho = new QHBoxLayout(oznake);
    ho->setContentsMargins(0, 0, 0, 0);
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), oznake);
    btnSelecAll->setObjectName(QStringLiteral("btnSelecAll"));
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), oznake);
    btnUnselectAll->setObjectName(QStringLiteral("btnUnselectAll"));
    ho->addWidget(btnSelecAll);
    ho->addWidget(btnUnselectAll);
    ho->addWidget(new QLabel(QStringLiteral("Ctrl + Klik - označuje / odoznačuje"), oznake));
    ho->addStretch();
    Row(panel, oznake);
    framework::On(btnSelecAll, &QPushButton::clicked, this, [this] { btnSelecAllClick(); });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { btnUnselectAllClick(); });
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    btnOtvoriDokument->setObjectName(QStringLiteral("btnOtvoriDokument"));
    // dodajGumbe has just appended the button row as the last item of the column, so it is fetched
    // from there. Anything added to the column between the two calls would make this take the
    // wrong item.
    glavni->itemAt(glavni->count() - 1)->layout()->addWidget(btnOtvoriDokument);
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(grdMain, &QAbstractItemView::doubleClicked, this, [this] { btnOtvoriDokumentClick(); });
    jedanIliSvi(lePoslovniPartner, rbJedanPoslovniPartner, {rbSviPoslovniPartneri});
    // Three buttons stand against the single kind here, and each of them empties the choice.
    jedanIliSvi(leDokument, rbJedanDokument, {rbUlazniDokumenti, rbIzlazniDokumenti, rbSviDokumenti});
    jedanIliSvi(lePoslovnaJedinicaNaziv, rbJednaPoslovnaJedinica, {rbSvePoslovneJedinice});
}

void TfrmProizvodnjaUvid::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    const QDate od = Postavka(QStringLiteral("KnjizenjeOdDatuma")).toDateTime().date();
    const QDate d = Postavka(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date();
    const QDate danas = QDate::currentDate();
    PostaviDatum(meOdDatuma, od);
    // The end is today when today lies within the stored period, otherwise the stored end. Stored
    // 1 January to 31 December and opened on 15 May, the edit shows 15 May; opened the next
    // January it shows 31 December. Without a stored start the stored end is taken, and an empty
    // one leaves the edit empty.
    PostaviDatum(meDoDatuma, od.isValid() && d.isValid() && danas >= od && danas <= d ? danas : d);
}

void TfrmProizvodnjaUvid::btnPrikaziClick() {
    // Only the shared check is used here and the dates may stay empty, since the period counts
    // only when its own button is on.
    if (!shell::ProvjeriRazdobljeDatuma(meOdDatuma, meDoDatuma))
        return;
    // A "one" button without a key ends the click before any query, and the grid keeps what it
    // showed.
    if ((rbJednaPoslovnaJedinica->isChecked() && Kljuc(lePoslovnaJedinicaNaziv).isEmpty()) ||
        (rbJedanDokument->isChecked() && Kljuc(leDokument).isEmpty()) ||
        (rbJedanPoslovniPartner->isChecked() && Kljuc(lePoslovniPartner).isEmpty()))
        return;
    UvjetiUvida u;
    u.radnaOrganizacijaID = RadnaOrganizacijaID();
    // The key is taken only under its "one" button, so a condition that does not apply goes out
    // empty. The two direction flags come from buttons of the same group and are never on
    // together.
    u.dokumentID = rbJedanDokument->isChecked() ? Kljuc(leDokument) : QString();
    u.ulazni = rbUlazniDokumenti->isChecked();
    u.izlazni = rbIzlazniDokumenti->isChecked();
    u.poslovniPartnerID = rbJedanPoslovniPartner->isChecked() ? Kljuc(lePoslovniPartner) : QString();
    u.poslovnaJedinicaID = rbJednaPoslovnaJedinica->isChecked() ? Kljuc(lePoslovnaJedinicaNaziv) : QString();
    // The dates below are handed over in any case; this flag tells whether the period button is
    // the chosen one.
    u.period = rbPeriod->isChecked();
    u.od = Datum(meOdDatuma);
    u.do_ = Datum(meDoDatuma);
    // The statement differs with the conditions, so the query is closed, given its new text and
    // opened again; the columns are described on the opened result.
    qMain->Close();
    qMain->SQL.SetText(M::SqlUvida(u));
    qMain->Open();
    // The fields without a caption are keys and flags. Opening a document reads ID, Klasa and
    // Ulazni among them, so they have to stay in the statement although they have no title.
    Columns(qMain, {{QStringLiteral("PoslovnaJedinica"), QStringLiteral("Posl.Jed")},
                    {QStringLiteral("Dokument"), QStringLiteral("Dokument")},
                    {QStringLiteral("Datum"), QStringLiteral("Datum")},
                    {QStringLiteral("Broj"), QStringLiteral("Broj")},
                    {QStringLiteral("PoslovniPartner"), QStringLiteral("Poslovni partner")},
                    {QStringLiteral("ID"), QString()},
                    {QStringLiteral("RadnaOrganizacijaID"), QString()},
                    {QStringLiteral("DokumentFakturiranjaID"), QString()},
                    {QStringLiteral("PoslovniPartnerID"), QString()},
                    {QStringLiteral("Ulazni"), QString()},
                    {QStringLiteral("Potrazuje"), QString()},
                    {QStringLiteral("Klasa"), QString()},
                    {QStringLiteral("PoslovnaJedinicaID"), QString()}});
}

void TfrmProizvodnjaUvid::btnSelecAllClick() {
    if (qMain->Active() && !qMain->IsEmpty())
        grdMain->selectAll();
}

void TfrmProizvodnjaUvid::btnUnselectAllClick() {
    if (qMain->Active() && !qMain->IsEmpty())
        grdMain->clearSelection();
}

void TfrmProizvodnjaUvid::btnOtvoriDokumentClick() {
    // Without an open result, a row or a header key there is no document to look for. A double
    // click in the grid comes through here too.
    if (!qMain->Active() || qMain->IsEmpty() || qMain->FieldByName(QStringLiteral("ID")).IsNull())
        return;
    // Everything needed is read from the current row first, before other windows are activated.
    const QString klasa = qMain->FieldByName(QStringLiteral("Klasa")).AsString();
    const QString vrsta = qMain->FieldByName(QStringLiteral("Dokument")).AsString();
    const QString zaglavlje = qMain->FieldByName(QStringLiteral("ID")).AsString();
    // A null flag counts as not incoming; it is tested before it is read as a boolean.
    const bool ulazni = !qMain->FieldByName(QStringLiteral("Ulazni")).IsNull() &&
                        qMain->FieldByName(QStringLiteral("Ulazni")).AsBoolean();
    const QString cilj = M::FormaKlase(klasa);
    // The object name of a window is its class name without the leading T: from
    // "TfrmProizvodnjaKnjizenje" the first four characters go and "frm" is put in front, which
    // gives "frmProizvodnjaKnjizenje". The search below relies on that agreement.
    const QString objekt = QStringLiteral("frm") + cilj.mid(4);
    bool nadjen = false;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // The loop does not stop at the first match: each open window of that name is brought to the
    // document. Only when none was found is a new one created.
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it) {
        auto* f = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(*it);
        if (!f || f->objectName() != objekt)
            continue;
        f->activateWindow();
        f->raise();
        // The header can be located only among the rows the window lists, so a window standing on
        // another kind is switched to this one first. A window already on the kind is left as it
        // is.
        if (f->qFilter->FieldByName(QStringLiteral("Naziv")).AsString() != vrsta) {
            // The production documents' window lists the kinds of the document's direction.
            f->postaviVrstuDokumenta(
                cilj == QLatin1String("TfrmProizvodnjaKnjizenje")
                    ? (ulazni ? QStringLiteral("Ulazni = 1") : QStringLiteral("Izlazni = 1"))
                    : QStringLiteral("Klasa = ") + rtl::QuotedStr(klasa),
                vrsta, {});
        }
        f->qZaglavlja->Locate(QStringLiteral("ID"), zaglavlje);
        nadjen = true;
    }
    if (nadjen)
        return;
    framework::FormArgs args;
    args.Modul = QStringLiteral("Proizvodnja");
    // The new window starts with the same kind already chosen, which does for it what the switch
    // above does for an open one.
    args.VrijednostFiltera = vrsta;
    auto* f = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create(cilj, nullptr, args));
    // The cast gives null when the registry has no such form or it is of another type, and then
    // nothing is opened.
    if (!f)
        return;
    framework::izvjestaj::reportEnvironment().openMdiForm(f);
    // Locate works on an open dataset, so it stands after the opening of the window.
    f->qZaglavlja->Locate(QStringLiteral("ID"), zaglavlje);
}

// ---- Charge and discharge documents from bills of materials

TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS::TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS(QWidget* owner)
    : TfrmObradaProizvodnje(
          owner, QStringLiteral("frmProizvodnjaGeneriranjeDokumentaZaduzenjaTS"),
          QStringLiteral("Proizvodnja - Generiranje dokumenta zaduženja temeljem sastavnica ")) {
    QWidget* g = grupa(QStringLiteral("Za generiranje dokumenata:"));
    // The three unit choices take the same statement, but each runs it in a query of its own, so
    // they can stand on three different units.
    const QString aktivne = M::SqlAktivnihJedinica();
    lePoslovnaJedinicaNaziv = izbor(
        g, {"lePoslovnaJedinicaNaziv", "lePoslovnaJedinicaOznaka", "lbPoslovnaJedinica", "qPoslovneJedinice"},
        QStringLiteral("Poslovna jedinica:"), aktivne);
    leDokumentNaziv =
        izbor(g, {"leDokumentNaziv", "leDokumentOznaka", "lbDokument", "qDokumentiFakturiranja"},
              QStringLiteral("Dokument:"), M::SqlVrsta(QStringLiteral("d.Ulazni = 1")));
    dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
    dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
    cbFormirajDokumenteZaduzenja = kvacica(g, QStringLiteral("cbFormirajDokumenteZaduzenja"),
                                           QStringLiteral("Formiraj dokumente zaduženja"), true);
    lePoslovnaJedinicaNazivZad = izbor(g,
                                       {"lePoslovnaJedinicaNazivZad", "lePoslovnaJedinicaOznakaZad",
                                        "lbPoslovnaJedinicaZad", "qPoslovneJediniceZad"},
                                       QStringLiteral("Poslovna jedinica:"), aktivne);
    leDokumentNazivZad =
        izbor(g, {"leDokumentNazivZad", "leDokumentOznakaZad", "lbDokumentZad", "qDokumentiFakturiranjaZad"},
              QStringLiteral("Dokument:"), M::SqlVrsta(QStringLiteral("d.Ulazni = 1")));
    cbFormirajDokumenteRazduzenja = kvacica(g, QStringLiteral("cbFormirajDokumenteRazduzenja"),
                                            QStringLiteral("Formiraj dokumente razduženja"), true);
    lePoslovnaJedinicaNazivRaz = izbor(g,
                                       {"lePoslovnaJedinicaNazivRaz", "lePoslovnaJedinicaOznakaRaz",
                                        "lbPoslovnaJedinicaRaz", "qPoslovneJediniceRaz"},
                                       QStringLiteral("Poslovna jedinica:"), aktivne);
    leDokumentNazivRaz =
        izbor(g, {"leDokumentNazivRaz", "leDokumentOznakaRaz", "lbDokumentRaz", "qDokumentiFakturiranjaRaz"},
              QStringLiteral("Dokument:"), M::SqlVrsta(QStringLiteral("d.Izlazni = 1")));
    dodajGumbe(QStringLiteral("&Potvrdi"), QStringLiteral("&Zatvori"));
    // Both handlers hang on izabran. A new source kind refills the charge and the discharge side,
    // a new charge kind only the discharge side.
    framework::On(leDokumentNaziv, &ParOznakeNaziva::izabran, this, [this] { DokumentChange(); });
    framework::On(leDokumentNazivZad, &ParOznakeNaziva::izabran, this, [this] { DokumentZadChange(); });
}

void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    // The whole current year is proposed here, without regard to the posting period in the
    // settings.
    const int g = QDate::currentDate().year();
    PostaviDatum(dtpOdDatuma, QDate(g, 1, 1));
    PostaviDatum(dtpDoDatuma, QDate(g, 12, 31));
}

// The source kind proposes the charge unit and kind, then the discharge ones.
void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS::DokumentChange() {
    // Without a proposal for the source kind, the choices keep what the user has put in them.
    const auto r = M(conn()).Prijedlog(Kljuc(leDokumentNaziv));
    if (!r)
        return;
    Postavi(lePoslovnaJedinicaNazivZad, r->jedinicaZaduzenja);
    Postavi(leDokumentNazivZad, r->dokumentZaduzenja);
    // Called directly, so that the discharge side follows the source kind without depending on a
    // signal from the charge choice that was just set by code.
    DokumentZadChange();
}

// The discharge unit and kind as the source kind (not the charge kind) names them.
void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS::DokumentZadChange() {
    const auto r = M(conn()).Prijedlog(Kljuc(leDokumentNaziv));
    if (!r)
        return;
    Postavi(lePoslovnaJedinicaNazivRaz, r->jedinicaRazduzenja);
    Postavi(leDokumentNazivRaz, r->dokumentRazduzenja);
}

void TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS::btnPrikaziClick() {
    // The keys are gathered whether their part is switched on or not; the two flags tell the check
    // and the runs which of them count.
    UvjetiGeneriranja u;
    u.od = Datum(dtpOdDatuma);
    u.do_ = Datum(dtpDoDatuma);
    u.jedinica = Kljuc(lePoslovnaJedinicaNaziv);
    u.dokument = Kljuc(leDokumentNaziv);
    u.zaduzenja = cbFormirajDokumenteZaduzenja->isChecked();
    u.jedinicaZaduzenja = Kljuc(lePoslovnaJedinicaNazivZad);
    u.dokumentZaduzenja = Kljuc(leDokumentNazivZad);
    u.razduzenja = cbFormirajDokumenteRazduzenja->isChecked();
    u.jedinicaRazduzenja = Kljuc(lePoslovnaJedinicaNazivRaz);
    u.dokumentRazduzenja = Kljuc(leDokumentNazivRaz);
    // The check returns its reasons as one text, and an empty text lets the run go on. The form
    // stays open after a refusal, so that the input can be corrected.
    const QString p = M::ProvjeriGeneriranje(u);
    if (!p.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Neispravni ulazni podaci:\r\n") + p);
        return;
    }
    // The charge documents are made and reported before the discharge run begins; each part runs
    // only when its box is checked.
    if (u.zaduzenja)
        framework::ShowMessage(M(conn()).GenerirajZaduzenja(u));
    if (u.razduzenja) {
        ProzorNapretka prozor(QStringLiteral("Generiranje dokumenta izlaza."),
                              QStringLiteral("Inicijalizacija ..."));
        // The run calls back twice over: the first function moves the window to the phase of the
        // items, the second shows an error as soon as it is met.
        const QString ishod = M(conn()).GenerirajRazduzenja(
            u, [&prozor] { prozor.Faza({}, QStringLiteral("Generiranje stavki...")); },
            [](const QString& greska) { framework::ShowMessage(greska); });
        // The window would otherwise live to the end of the block, so it is closed by hand before
        // the message.
        prozor.Zatvori();
        // An empty outcome means that there is nothing more to tell.
        if (!ishod.isEmpty())
            framework::ShowMessage(ishod);
    }
    close();
}

// ---- Livestock growth

TfrmProizvodnjaObracunPrirasta::TfrmProizvodnjaObracunPrirasta(QWidget* owner)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmProizvodnjaObracunPrirasta"),
                            QStringLiteral("Proizvodnja - Obračun prirasta proizvodnje")) {
    // Each tab's controls and lists by their names.
    const struct {
        // The rows stand in the order of the stages, and their position becomes the index in
        // kartice: 0 and 3 are used by ObradiDokument, 1 and 2 by obradiIzdatnice, 4 by the last
        // stage. A row cannot be moved without changing those numbers and the order of the default
        // settings.
        const char *kartica, *natpis, *grupa, *jedinice, *smjer, *sviNatpis;
        const char *cb, *leNaziv, *leOznaka, *lbJedinica, *qJedinice, *od, *doDatuma, *rbSvi, *rbJedan,
            *leDokument, *lbDokument, *qDokumenti;
    } opis[] = {
        {"&Predatnice", "Generiranje predatnica proizvodnje", "Dokumenti:", "Proizvodnja", "Izlazni",
         "Svi izlazni dokumenti", "cbPredatnica", "lePredatnicaPoslovnaJedinicaNaziv",
         "lePredatnicaPoslovnaJedinicaOznaka", "lbPredatnicaPoslovnaJedinica", "qPredatnicePoslovneJedinice",
         "dtpPredatnicaOdDatuma", "dtpPredatnicaDoDatuma", "rbPredatnicaDokumentSvi",
         "rbPredatnicaDokumentJedan", "lePredatnicaDokument", "lbPredatnicaDokument", "qPredatniceDokumenti"},
        {"&Izdatnice", "Generiranja izdatnica repromaterijala", "Dokumenti:", nullptr, "Ulazni",
         "Svi ulazni dokumenti", "cbIzdatnica", "leIzdatnicaPoslovnaJedinicaNaziv",
         "leIzdatnicaPoslovnaJedinicaOznaka", "lbIzdatnicaPoslovnaJedinica", "qIzdatnicePoslovneJedinice",
         "dtpIzdatnicaOdDatuma", "dtpIzdatnicaDoDatuma", "rbIzdatnicaDokumentSvi", "rbIzdatnicaDokumentJedan",
         "leIzdatnicaDokument", "lbIzdatnicaDokument", "qIzdatniceDokumenti"},
        {"Izdatnice prirasta", "Generiranja izdatnica prirasta",
         "Temeljem dokumenta izdatnice stoke:", nullptr, "Izlazni", "Svi izlazni dokumenti",
         "cbIzdatnicaPrirasta", "leIzdatnicaPrirastaPoslovnaJedinicaNaziv",
         "leIzdatnicaPrirastaPoslovnaJedinicaOznaka", "lbIzdatnicaPrirastaPoslovnaJedinica",
         "qIzdatnicePrirastaPoslovneJedinice", "dtpIzdatnicaPrirastaOdDatuma", "dtpIzdatnicaPrirastaDoDatuma",
         "rbIzdatnicaPrirastaDokumentSvi", "rbIzdatnicaPrirastaDokumentJedan", "leIzdatnicaPrirastaDokument",
         "lbIzdatnicaPrirastaDokument", "qIzdatnicePrirastaDokumenti"},
        {"Primke prirasta", "Generiranja primki prirasta", "Temeljem dokumenta izdatnice prirasta:", nullptr,
         "Izlazni", "Svi izlazni dokumenti", "cbPrimkaPrirasta", "lePrimkaPrirastaPoslovnaJedinicaNaziv",
         "lePrimkaPrirastaPoslovnaJedinicaOznaka", "lbPrimkaPrirastaPoslovnaJedinica",
         "qPrimkePrirastaPoslovneJedinice", "dtpPrimkaPrirastaOdDatuma", "dtpPrimkaPrirastaDoDatuma",
         "rbPrimkaPrirastaDokumentSvi", "rbPrimkaPrirastaDokumentJedan", "lePrimkaPrirastaDokument",
         "lbPrimkaPrirastaDokument", "qPrimkePrirastaDokumenti"},
        {"Izdatnica repromaterijala", "Generiranje izdatnice repromaterijala", "Dokumenti:", "Proizvodnja",
         "Ulazni", "Svi ulazni dokumenti", "cbIzdatnicaRepromaterijala",
         "leIzdatnicaRepromaterijalaPoslovnaJedinicaNaziv",
         "leIzdatnicaRepromaterijalaPoslovnaJedinicaOznaka", "lbIzdatnicaRepromaterijalaPoslovnaJedinica",
         "qIzdatniceRepromaterijalaPoslovneJedinice", "dtpIzdatnicaRepromaterijalaOdDatuma",
         "dtpIzdatnicaRepromaterijalaDoDatuma", "rbIzdatnicaRepromaterijalaDokumentSvi",
         "rbIzdatnicaRepromaterijalaDokumentJedan", "leIzdatnicaRepromaterijalaDokument",
         "lbIzdatnicaRepromaterijalaDokument", "qIzdatniceRepromaterijalaDokumenti"},
    };
    // One tab per stage.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    glavni->addWidget(PageControl1);
    QWidget* g = nullptr;
    for (const auto& o : opis) {
        g = new QWidget(PageControl1);
        oblik(g);
        PageControl1->addTab(g, u8(o.kartica));
        Kartica k;
        k.ukljucena = kvacica(g, u8(o.cb), u8(o.natpis), true);
        // The kind of unit may be null in the table, and it is then handed on to the statement
        // builder as null.
        k.jedinica = izbor(g, {u8(o.leNaziv), u8(o.leOznaka), u8(o.lbJedinica), u8(o.qJedinice)},
                           QStringLiteral("Poslovna jedinica:"), M::SqlJedinica(o.jedinice));
        k.od = datum(g, u8(o.od), QStringLiteral("Od datuma:"));
        k.doDatuma = datum(g, u8(o.doDatuma), QStringLiteral("Do datuma:"));
        // The document buttons get a group of their own inside the tab, which keeps them a
        // separate set and gives the choice its place.
        QWidget* d = grupa(u8(o.grupa), g);
        k.svi = radio(d, u8(o.rbSvi), u8(o.sviNatpis), true);
        k.jedan = radio(d, u8(o.rbJedan), QString(), false);
        // The direction in the table is the name of a flag column: "Izlazni" gives the condition
        // "d.Izlazni = 1", "Ulazni" gives "d.Ulazni = 1".
        k.dokument = izbor(d, {u8(o.leDokument), {}, u8(o.lbDokument), u8(o.qDokumenti)}, QString(),
                           M::SqlVrsta(QStringLiteral("d.%1 = 1").arg(u8(o.smjer))));
        // The handlers take k by copy, because the loop's variable ends with each pass; the copy
        // holds just pointers to controls that live as long as the window.
        framework::On(k.dokument, &ParOznakeNaziva::promijenjen, this, [k] {
            if (!k.dokument->Kljuc().isEmpty()) {
                // The button is checked without sending its signals, so a change of the key stays
                // a quiet one. A choice made through izabran, below, checks it with the signals
                // on.
                const QSignalBlocker b(k.jedan);
                k.jedan->setChecked(true);
            }
        });
        framework::On(k.dokument, &ParOznakeNaziva::izabran, this, [k] {
            if (!k.dokument->Kljuc().isEmpty())
                k.jedan->setChecked(true);
        });
        framework::On(k.jedan, &QRadioButton::clicked, this, [k] { k.dokument->setFocus(); });
        // Emptying the choice does not check "one" again, as both handlers above ignore an empty
        // key.
        framework::On(k.svi, &QRadioButton::clicked, this, [k] { k.dokument->Isprazni(); });
        kartice << k;
    }
    // After the loop g still points to the last tab, so the option is placed there.
    cbIzdatnicaRepromaterijalaObradaPoFIFO = kvacica(grupa(QStringLiteral("Mogućnosti:"), g),
                                                     QStringLiteral("cbIzdatnicaRepromaterijalaObradaPoFIFO"),
                                                     QStringLiteral("Napravi obradu po FIFO metodi"), false);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setMinimumHeight(8);
    glavni->addWidget(pnlBottom);
    // A click on this strip turns on the display of the statements, and the next completed run
    // turns it off again.
    new KlikNaPanel(pnlBottom, [this] {
        prikaziSqlText = true;
        framework::ShowMessage(QStringLiteral("Prikaz upita aktiviran."));
    });
}

void TfrmProizvodnjaObracunPrirasta::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    PageControl1->setCurrentIndex(0);
    // For tab i the first entry names the setting with the default unit and the second the one
    // with the default kind, in the same order as the tabs were created.
    const auto& pocetne = M::PocetnePostavkePrirasta();
    const M model(conn());
    for (int i = 0; i < 5; ++i) {
        Postavi(kartice[i].jedinica, model.OpcaPostavka(pocetne[i][0]));
        Postavi(kartice[i].dokument, model.OpcaPostavka(pocetne[i][1]));
        // The tabs all start with the posting period from the settings, but each keeps its own
        // dates and can be changed alone.
        periodIzPostavki(kartice[i].od, kartice[i].doDatuma);
    }
}

void TfrmProizvodnjaObracunPrirasta::btnPrikaziClick() {
    std::array<KarticaPrirasta, 5> uvjeti;
    for (int i = 0; i < 5; ++i) {
        const Kartica& k = kartice[i];
        // The checked state is passed along with the values, so that the check can tell the stages
        // that will run from the others. All tabs are judged in one call and their faults come
        // back as one text.
        uvjeti[i] = {k.ukljucena->isChecked(), Kljuc(k.jedinica), k.jedan->isChecked(),
                     Kljuc(k.dokument),        Datum(k.od),       Datum(k.doDatuma)};
    }
    const QString p = M(conn()).ProvjeriPrirast(uvjeti);
    if (!p.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") + p);
        return;
    }
    bool ijedna = false;
    // The check above does not replace this test: with no box checked there may be nothing to
    // object to and still nothing to do.
    for (const Kartica& k : kartice)
        ijedna = ijedna || k.ukljucena->isChecked();
    if (!ijedna) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu obradu."));
        return;
    }
    // The stages run in the order of the tabs. The growth receipts are made from the growth
    // issues, so the third stage has to come before the fourth when both are chosen. The results
    // are not used here, because each stage reports its own failure.
    if (kartice[0].ukljucena->isChecked())
        ObradiDokument(QStringLiteral("predatnice"));
    if (kartice[1].ukljucena->isChecked())
        ObradiIzdatnice();
    if (kartice[2].ukljucena->isChecked())
        ObradiIzdatnicePrirasta();
    if (kartice[3].ukljucena->isChecked())
        ObradiDokument(QStringLiteral("primke prirasta"));
    if (kartice[4].ukljucena->isChecked())
        ObradiIzdatniceRepromaterijala();
    framework::ShowMessage(QStringLiteral("Formirani su dokumenti prirasta u proizvodnji"));
    // The display of statements holds for one run. A click refused above returns earlier and
    // leaves it on.
    prikaziSqlText = false;
}

bool TfrmProizvodnjaObracunPrirasta::ObradiDokument(const QString& vrstaObrade) {
    // The text serves twice: it selects the stage and stands in the progress window. "predatnice"
    // means tab 0 and its pair of settings, any other text tab 3.
    const bool predatnice = vrstaObrade == QLatin1String("predatnice");
    const Kartica& k = kartice[predatnice ? 0 : 3];
    try {
        ProzorNapretka prozor(QStringLiteral("Obračun prirasta"),
                              QStringLiteral("Obrada ") + vrstaObrade +
                                  QStringLiteral(" - dohvat podataka..."));
        // The first half of the request says which documents are taken as the source, from the
        // tab; the last two values name the unit and kind the new documents go to, from the
        // general settings. The kind is empty when "Svi" is chosen.
        const IshodPrirasta ishod = ObradiDokumentPrirasta(
            conn(), predatnice ? FazaPrirasta::Predatnice : FazaPrirasta::PrimkePrirasta,
            {RadnaOrganizacijaID(), Kljuc(k.jedinica), k.jedan->isChecked() ? Kljuc(k.dokument) : QString(),
             Datum(k.od), Datum(k.doDatuma),
             M(conn()).OpcaPostavka(predatnice ? "RobnoPrirastPredatnicaPoslovnaJedinicaID"
                                               : "RobnoPrirastPoslovnaJedinicaID"),
             M(conn()).OpcaPostavka(predatnice ? "RobnoPrirastPredatnicaDokumentID"
                                               : "RobnoPrirastPrimkaDokumentID")},
            [this](const QString& sql) {
                // With the display switched on, a statement goes to the clipboard and a message
                // follows, so the user can paste it before the next one replaces it.
                if (!prikaziSqlText)
                    return;
                QApplication::clipboard()->setText(sql);
                framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
            },
            [&prozor](const QString& t) { prozor.Faza({}, t); },
            [&prozor](int pozicija, int ukupno) { prozor.Traka(pozicija, ukupno); });
        // The window goes before the messages.
        prozor.Zatvori();
        for (const QString& greska : ishod.greske)
            framework::ShowMessage(greska);
        // A negative count is the sign that no source document met the conditions; a count of 0 is
        // not treated as that and ends as a success.
        if (ishod.broj < 0) {
            framework::ShowMessage(QStringLiteral("Nema dokumenata pod zadanim uvjetima."));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // The stage names its own failure; the later stages still run.
        framework::ShowMessage(tekstGreske(e));
        return false;
    }
}

// The issue stages of the growth: the delivery notes' feed issues, then the stock issues' growth
// issues, each into the unit and kind the general settings name for it.
bool TfrmProizvodnjaObracunPrirasta::obradiIzdatnice(int kartica, bool izdatnicaPrirasta) {
    const Kartica& k = kartice[kartica];
    proizvodnja::ZahtjevIzdatnica z;
    // Filled member by member and not by position, as the request has more members than this stage
    // sets; the others keep their defaults.
    z.poslovnaJedinicaID = Kljuc(k.jedinica);
    z.zaPeriod = true;
    z.odDatuma = Datum(k.od);
    z.doDatuma = Datum(k.doDatuma);
    // Set for both stages that come here; the flag below tells the growth issues from the feed
    // issues.
    z.obracunPrirasta = true;
    z.izdatnicaPrirasta = izdatnicaPrirasta;
    z.dokumentID = k.jedan->isChecked() ? Kljuc(k.dokument) : QString();
    z.prikaziSQL = prikaziSqlText;
    // Processing by FIFO can apply only to the feed issues, as the growth issues switch it off
    // whatever the box says.
    z.obradiPoFifoMetodi = !izdatnicaPrirasta && cbIzdatnicaRepromaterijalaObradaPoFIFO->isChecked();
    // The window needs a named object: it then stands until the function returns and so covers the
    // run in the return statement, while a temporary would be gone before the run began.
    const ProzorNapretka prozor(QStringLiteral("Obračun prirasta"),
                                izdatnicaPrirasta ? QStringLiteral("Obrada izdatnice prirasta...")
                                                  : QStringLiteral("Obrada izdatnice..."));
    return proizvodnja::GenerirajIzdatniceTemeljemSastavnica(conn(), z, false);
}

bool TfrmProizvodnjaObracunPrirasta::ObradiIzdatnice() {
    // The number is the index of the tab with the feed issues; the next method takes the tab after
    // it and sets the flag for growth.
    return obradiIzdatnice(1, false);
}

bool TfrmProizvodnjaObracunPrirasta::ObradiIzdatnicePrirasta() {
    return obradiIzdatnice(2, true);
}

bool TfrmProizvodnjaObracunPrirasta::ObradiIzdatniceRepromaterijala() {
    // Kept as a local object for the same reason as in obradiIzdatnice: it has to last through the
    // run below.
    const ProzorNapretka prozor(QStringLiteral("Obračun prirasta"),
                                QStringLiteral("Obrada izdatnice repromaterijala..."));
    return proizvodnja::GenerirajIzdatniceTemeljemSastavnica(
        conn(), QString(), Kljuc(kartice[4].jedinica), true, Datum(kartice[4].od), Datum(kartice[4].doDatuma),
        false, prikaziSqlText);
}

// ---- Raw-material consumption analysis

TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala::TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala(
    QWidget* owner)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala"),
                            QStringLiteral("Proizvodnja - Analiza razduženja repromaterijala")) {
    QWidget* g = grupa(QStringLiteral("Period:"));
    dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
    dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
    cbAnalizaPoDanima =
        kvacica(g, QStringLiteral("cbAnalizaPoDanima"), QStringLiteral("Analiza po danima"), false);
    g = grupa(QStringLiteral("Poslovna jedinica repromaterijala:"));
    rbPoslovnaJedinicaRepromaterijalaSve =
        radio(g, QStringLiteral("rbPoslovnaJedinicaRepromaterijalaSve"), QStringLiteral("Sve"), true);
    rbPoslovnaJedinicaRepromaterijalaJedna =
        radio(g, QStringLiteral("rbPoslovnaJedinicaRepromaterijalaJedna"), QString(), false);
    lePoslovnaJedinicaRepromaterijalaNaziv =
        izbor(g,
              {"lePoslovnaJedinicaRepromaterijalaNaziv", "lePoslovnaJedinicaRepromaterijalaOznaka",
               "lbPoslovnaJedinicaRepromaterijala", "qPoslovneJediniceRepromaterijala"},
              QString(), M::SqlJedinica("Skladisno"));
    g = grupa(QStringLiteral("Poslovna jedinica proizvodnje:"));
    rbPoslovnaJedinicaProizvodnjeSve =
        radio(g, QStringLiteral("rbPoslovnaJedinicaProizvodnjeSve"), QStringLiteral("Sve"), true);
    rbPoslovnaJedinicaProizvodnjeJedna =
        radio(g, QStringLiteral("rbPoslovnaJedinicaProizvodnjeJedna"), QString(), false);
    lePoslovnaJedinicaProizvodnjeNaziv =
        izbor(g,
              {"lePoslovnaJedinicaProizvodnjeNaziv", "lePoslovnaJedinicaProizvodnjeOznaka",
               "lbPoslovnaJedinicaProizvodnje", "qPoslovneJediniceProizvodnje"},
              QString(), M::SqlJedinica("Proizvodnja"));
    // Between the groups, in the window's own column.
    cbRazlikaUlazna = new QCheckBox(
        QStringLiteral(
            "Iskaži razliku kod razduženja po sastavnicama u odnosu na proizvedenu/ulaznu količinu"),
        this);
    cbRazlikaUlazna->setObjectName(QStringLiteral("cbRazlikaUlazna"));
    // Added straight to the column and not to a group, so its place between the groups depends on
    // the order of the calls here.
    glavni->addWidget(cbRazlikaUlazna);
    g = grupa(QStringLiteral("Vrsta robe:"));
    // The raw materials' and the products' kinds side by side, so that the window fits the screen.
    auto* vrste = new QWidget(g);
    auto* uzBok = new QHBoxLayout(vrste);
    uzBok->setContentsMargins(0, 0, 0, 0);
    oblik(g)->addRow(vrste);
    // Makes one of the titled boxes of the row and gives it its form layout, ready for kvacica.
    const auto stupac = [&](const QString& naslov) {
        auto* b = new QGroupBox(naslov, vrste);
        oblik(b);
        uzBok->addWidget(b, 1, Qt::AlignTop);
        return b;
    };
    QWidget* r = stupac(QStringLiteral("Repromaterijali:"));
    // The position in the list is what counts later: btnPrikaziClick reads these boxes by index 0
    // to 2 and the product boxes by 0 to 3 into arrays of the request. A new box goes to the end,
    // with the loops there widened. Only the first element names std::pair, and the others take
    // their type from it.
    for (const auto& [ime, n] : {std::pair{"cbReproVrstaRepromaterijal", "Repromaterijal"},
                                 {"cbReproVrstaOsnovnaRoba", "Osnovna roba"},
                                 {"cbReproVrstaNeoznaceno", "Neoznačeno"}})
        vrsteRepromaterijala << kvacica(r, u8(ime), u8(n), true);
    r = stupac(QStringLiteral("Proizvodi:"));
    for (const auto& [ime, n] : {std::pair{"cbProizvodVrstaProizvod", "Proizvod"},
                                 {"cbProizvodVrstaPoluproizvod", "Poluproizvod"},
                                 {"cbProizvodVrstaIzvedenaRoba", "Izvedena roba"},
                                 {"cbProizvodVrstaNeoznaceno", "Neoznačeno"}})
        vrsteProizvoda << kvacica(r, u8(ime), u8(n), true);
    g = grupa(QStringLiteral("Dokument repromaterijala:"));
    rbDokumentiRepromaterijalaSvi =
        radio(g, QStringLiteral("rbDokumentiRepromaterijalaSvi"), QStringLiteral("Svi dokumenti"), true);
    rbDokumentiRepromaterijalaIzabrani =
        radio(g, QStringLiteral("rbDokumentiRepromaterijalaIzabrani"), QStringLiteral("Izabrani:"), false);
    // The kinds to choose from, open while "Izabrani:" is chosen.
    pnlDokumentiRepromaterijala = new QWidget(g);
    pnlDokumentiRepromaterijala->setObjectName(QStringLiteral("pnlDokumentiRepromaterijala"));
    oblik(g)->addRow(pnlDokumentiRepromaterijala);
    // In two columns of three.
    auto* dvaStupca = new QHBoxLayout(pnlDokumentiRepromaterijala);
    dvaStupca->setContentsMargins(0, 0, 0, 0);
    QWidget* stupacDokumenata[2];
    // Taken by reference to the pointer, so that the new widget is stored in the array.
    for (QWidget*& d : stupacDokumenata) {
        d = new QWidget(pnlDokumentiRepromaterijala);
        oblik(d)->setContentsMargins(0, 0, 0, 0);
        dvaStupca->addWidget(d, 1, Qt::AlignTop);
    }
    // The number of boxes so far picks the column and the default: boxes 0 to 2 go left, since 2 /
    // 3 is 0, and boxes 3 to 5 right, since 3 / 3 is 1. Only the first is checked, because the
    // list is still empty when it is made. A seventh box would ask for column 2, past the two that
    // exist.
    for (const auto& [ime, n] :
         {std::pair{"cbReproDokumentIzdatnicaRepromaterijala", "Izdatnice repromaterijala"},
          {"cbReproDokumentIzdatnica", "Izdatnice"},
          {"cbReproDokumentOtpadPripreme", "Otpad pripreme"},
          {"cbReproDokumentOtpadSkladistenja", "Otpad skladištenja"},
          {"cbReproDokumentInterniPrijemniList", "Interni prijemni list"},
          {"cbReproDokumentZapisnikOProizvodnji", "Zapisnik o proizvodnji"}})
        dokumenti << kvacica(stupacDokumenata[dokumenti.size() / 3], u8(ime), u8(n), dokumenti.isEmpty());
    // Matches the starting choice "Svi dokumenti". The handler below is connected after the
    // buttons were set, so it would not do this by itself.
    pnlDokumentiRepromaterijala->setEnabled(false);
    framework::On(rbDokumentiRepromaterijalaIzabrani, &QRadioButton::toggled, this, [this] {
        pnlDokumentiRepromaterijala->setEnabled(rbDokumentiRepromaterijalaIzabrani->isChecked());
    });
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    // With the buttons passed along, a station bound to its own unit loses "Sve" as well and
    // cannot ask for the other units.
    jedinicaRadneStanice(lePoslovnaJedinicaRepromaterijalaNaziv, rbPoslovnaJedinicaRepromaterijalaSve,
                         rbPoslovnaJedinicaRepromaterijalaJedna);
    jedinicaRadneStanice(lePoslovnaJedinicaProizvodnjeNaziv, rbPoslovnaJedinicaProizvodnjeSve,
                         rbPoslovnaJedinicaProizvodnjeJedna);
    // A unit chosen by the user selects its one-unit button; the units the form shows leave "Sve".
    jedanIliSvi(lePoslovnaJedinicaRepromaterijalaNaziv, rbPoslovnaJedinicaRepromaterijalaJedna,
                {rbPoslovnaJedinicaRepromaterijalaSve});
    jedanIliSvi(lePoslovnaJedinicaProizvodnjeNaziv, rbPoslovnaJedinicaProizvodnjeJedna,
                {rbPoslovnaJedinicaProizvodnjeSve});
}

void TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    periodIzPostavki(dtpOdDatuma, dtpDoDatuma);
    // While the defaults are set the signals of both choices are blocked, or the handlers of
    // jedanIliSvi would check the "one" buttons and take the form off "Sve". The blockers hold
    // until the end of the function and so cover both fallbacks to the first row.
    const QSignalBlocker p(lePoslovnaJedinicaProizvodnjeNaziv), r(lePoslovnaJedinicaRepromaterijalaNaziv);
    if (!Postavi(lePoslovnaJedinicaProizvodnjeNaziv,
                 PodatakSubjekta(QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")).toString()))
        lePoslovnaJedinicaProizvodnjeNaziv->PostaviPrvi();
    if (!Postavi(lePoslovnaJedinicaRepromaterijalaNaziv,
                 PodatakSubjekta(QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID")).toString()))
        lePoslovnaJedinicaRepromaterijalaNaziv->PostaviPrvi();
}

void TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala::btnPrikaziClick() {
    const bool jednaP = rbPoslovnaJedinicaProizvodnjeJedna->isChecked(),
               jednaR = rbPoslovnaJedinicaRepromaterijalaJedna->isChecked();
    ZahtjevAnalize z;
    z.radnaOrganizacijaID = RadnaOrganizacijaID();
    // The units shown on opening are mere proposals: the key goes into the request only under its
    // "one" button, otherwise the unit is empty.
    z.pjProizvodnje = jednaP ? Kljuc(lePoslovnaJedinicaProizvodnjeNaziv) : QString();
    z.pjRepromaterijala = jednaR ? Kljuc(lePoslovnaJedinicaRepromaterijalaNaziv) : QString();
    z.odDatuma = Datum(dtpOdDatuma);
    z.doDatuma = Datum(dtpDoDatuma);
    z.poDanima = cbAnalizaPoDanima->isChecked();
    z.razlikaUlazna = cbRazlikaUlazna->isChecked();
    // The index ties each box to its place in the request, in the order in which the constructor
    // added them.
    for (int i = 0; i < 3; ++i)
        z.vrsteRepromaterijala[i] = vrsteRepromaterijala[i]->isChecked();
    for (int i = 0; i < 4; ++i)
        z.vrsteProizvoda[i] = vrsteProizvoda[i]->isChecked();
    z.izabraniDokumenti = rbDokumentiRepromaterijalaIzabrani->isChecked();
    for (int i = 0; i < 6; ++i)
        z.dokumenti[i] = dokumenti[i]->isChecked();
    // Set by the check when the dates are among the reasons for refusing.
    bool datumi = false;
    const QString p = M::ProvjeriAnalizu(z, jednaP, jednaR, datumi);
    // Wrong dates move the focus and skip the currency check, which needs a proper period; the
    // reason is then shown by the message below. With proper dates the currency check comes first
    // and can end the click before the other reasons are told.
    if (datumi)
        dtpOdDatuma->setFocus();
    else if (!funkcije::RazdobljeUKunama(conn(), Ponoc(z.odDatuma), Ponoc(z.doDatuma)))
        return;
    if (!p.isEmpty()) {
        framework::ShowMessage(QStringLiteral("POZOR:\r\n\r\n") + p);
        return;
    }
    // Declared before the try block, since the report is written after the fetching window is
    // gone. The rows are complete before RepBegin, so a failed fetch leaves no report open.
    QList<RedAnalize> redovi;
    try {
        const ProzorNapretka prozor(QStringLiteral("Analiza razduženja repromaterijala"),
                                    QStringLiteral("Dohvat podataka..."));
        redovi = AnalizaRazduzenja(conn(), z);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                               tekstGreske(e));
        return;
    }
    // Opens the report; the calls that follow append to it in the order of the printed page, and
    // zavrsiIzvjestaj ends it. The number of rows is given in advance as the measure of the
    // progress.
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()), false);
    // The progress window of the report may be missing, so it is tested here and again in the step
    // function.
    if (framework::frmProgress) {
        framework::frmProgress->setWindowTitle(QStringLiteral("Analiza razduženja repromaterijala"));
        framework::frmProgress->Label1->setText(QStringLiteral("Generiranje izvješća..."));
    }
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Proizvodnja - Analiza razduženja repromaterijala"));
    // The names of the units go beside the request, because the request holds only their keys.
    framework::izvjestaj::RepAppend(M::ParametriAnalize(z, lePoslovnaJedinicaRepromaterijalaNaziv->Naziv(),
                                                        lePoslovnaJedinicaProizvodnjeNaziv->Naziv()));
    framework::izvjestaj::RepHeader(QStringLiteral("Proizvodnja"),
                                    QStringLiteral("Analiza razduženja repromaterijala"));
    framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    IspisiAnalizuRazduzenja(redovi, z, pisacAnalize(), [] {
        // Called by the writer while it works through the rows; it moves the progress and lets the
        // window be drawn.
        framework::izvjestaj::RepStep();
        // Painted at once, as the progress windows of the runs: no input and no timer runs meanwhile.
        if (framework::frmProgress) {
            // User input is left waiting during the report, so a second click on the button cannot
            // start another report inside this one. Qt delivers it later, when events are
            // processed normally.
            framework::frmProgress->repaint();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        }
    });
    // The closing tags have to be written before the viewer takes over the finished text.
    framework::izvjestaj::RepWrite(QStringLiteral("</body></html>"));
    zavrsiIzvjestaj(this, QStringLiteral(" "));
}

// ---- Correction of raw-material norms

TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala(
    QWidget* owner, const QString& modul)
    : TfrmObradaProizvodnje(owner, QStringLiteral("frmProizvodnjaKorekcijaRazduzenjaRepromaterijala"),
                            modul + QStringLiteral(" - Korekcija razduženja repromaterijala")),
      korekcija(*framework::shellHooks().connMain) {
    QWidget* g = grupa(QString());
    leRobaNaziv = izbor(g, {"leRobaNaziv", {}, "lbRoba", "qRepromaterijali"},
                        QStringLiteral("Repromaterijal:"), M::SqlRepromaterijala());
    dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
    dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
    lePoslovnaJedinicaRepromaterijalaNaziv =
        izbor(g,
              {"lePoslovnaJedinicaRepromaterijalaNaziv", "lePoslovnaJedinicaRepromaterijalaOznaka",
               "lbPoslovnaJedinicaRepromaterijala", "qPoslovneJediniceRepromaterijala"},
              QStringLiteral("Posl. jedin. repromat.:"), M::SqlJedinica("Skladisno"));
    // No "all" button exists here, so the station's rules only limit this choice.
    jedinicaRadneStanice(lePoslovnaJedinicaRepromaterijalaNaziv);
    leDokumentRazduzenja =
        izbor(g, {"leDokumentRazduzenja", {}, "lbDokumentRazduzenja", "qDokumentiRazduzenja"},
              QStringLiteral("Dokument razduženja:"),
              M::SqlVrsta(QStringLiteral("d.IzdatnicaRepromaterijala = 1")));
    // Makes an output box for a computed number; read-only, because its value is replaced whenever
    // a condition changes.
    const auto samoCitanje = [&](const QString& ime, const QString& oznaka) {
        auto* e = new QLineEdit(g);
        e->setObjectName(ime);
        e->setReadOnly(true);
        oblik(g)->addRow(oznaka, e);
        return e;
    };
    edtIzlaznaKolicinaRepromaterijalaZaDokument =
        samoCitanje(QStringLiteral("edtIzlaznaKolicinaRepromaterijalaZaDokument"),
                    QStringLiteral("Izl. količ. za dokument:"));
    edtIzlaznaKolicinaRepromaterijala = samoCitanje(QStringLiteral("edtIzlaznaKolicinaRepromaterijala"),
                                                    QStringLiteral("Izlazna količina ukupno: "));
    // The columns are used by number: 8 and 9, the simulated norm and total, are the ones open for
    // entry. The handler below and prikaziSimulaciju rely on the same numbers and order.
    grdSimulacija = new QTableWidget(0, 11, this);
    grdSimulacija->setObjectName(QStringLiteral("grdSimulacija"));
    grdSimulacija->setHorizontalHeaderLabels(
        {QStringLiteral("Proizvod"), QStringLiteral("JM"), QStringLiteral("Od datuma"),
         QStringLiteral("Do datuma"), QStringLiteral("PJ"), QStringLiteral("Proizvodeno"),
         QStringLiteral("Normativ"), QStringLiteral("Ukupno"), QStringLiteral("Sim. normativ"),
         QStringLiteral("Sim. ukupno"), QStringLiteral("Razlika")});
    glavni->addWidget(grdSimulacija, 1);
    auto* zbrojevi = new QWidget(this);
    glavni->addWidget(zbrojevi);
    auto* h = new QHBoxLayout(zbrojevi);
    // The loop goes over the addresses of the members, so the new edits are stored in them, in the
    // order total, simulated total, difference.
    for (QLineEdit** e : {&edtUkupno, &edtSimUkupno, &edtSimRazlika}) {
        *e = new QLineEdit(zbrojevi);
        (*e)->setReadOnly(true);
        h->addWidget(*e);
    }
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    btnPotvrdi = new QPushButton(QStringLiteral("&Obavi korekciju normativa i dokumenata razduženja"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    // The row of buttons is the last item of the column right after dodajGumbe, and the extra
    // button joins it there.
    glavni->itemAt(glavni->count() - 1)->layout()->addWidget(btnPotvrdi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // A change of the material, the unit or the kind refreshes the issued quantities; the dates do
    // the same from FormShow on.
    for (ParOznakeNaziva* c : {leRobaNaziv, lePoslovnaJedinicaRepromaterijalaNaziv, leDokumentRazduzenja})
        framework::On(c, &ParOznakeNaziva::promijenjen, this,
                      [this] { PodesiIzlaznuKolicinuRepromaterijala(); });
    connect(grdSimulacija, &QTableWidget::cellChanged, this, [this](int red, int stupac) {
        // The table reports a cell as changed also when code sets it. Without the flag, filling
        // the table would be taken for entries and each would start another filling.
        if (puni_ || (stupac != 8 && stupac != 9))
            return;
        framework::Guard([&] {
            // Read with the locale the numbers are shown in, so that an entry in the displayed
            // form is understood. A text that is no number is read as 0.
            const double v = QLocale().toDouble(grdSimulacija->item(red, stupac)->text());
            if (stupac == 8)
                korekcija.PostaviSimNormativ(red, v);
            else
                korekcija.PostaviSimUkupno(red, v);
            // One entry can change other columns of its row and the totals, so the whole table is
            // drawn again from the computed rows and the typed text is replaced by the stored
            // number.
            prikaziSimulaciju();
        });
    });
}

void TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::FormShow() {
    // Held up through the opening of the lists and the setting of defaults; otherwise each of them
    // would query the quantities with conditions that are not complete yet.
    puni_ = true;
    TfrmObradaProizvodnje::FormShow();
    Postavi(lePoslovnaJedinicaRepromaterijalaNaziv,
            PodatakSubjekta(QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID")).toString());
    Postavi(leDokumentRazduzenja, Postavka(QStringLiteral("DefaultIzlazniDokumentID")).toString());
    const QDate od = Postavka(QStringLiteral("KnjizenjeOdDatuma")).toDateTime().date();
    const QDate d = Postavka(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date();
    // Unlike periodIzPostavki, the missing end here becomes today and not the end of the year.
    PostaviDatum(dtpOdDatuma, od.isValid() ? od : QDate(QDate::currentDate().year(), 1, 1));
    PostaviDatum(dtpDoDatuma, d.isValid() ? d : QDate::currentDate());
    puni_ = false;
    // Connected after the edits have been filled. The signal comes on Enter or on leaving the
    // edit, so the quantities are not queried at each key.
    framework::On(dtpOdDatuma, &QLineEdit::editingFinished, this,
                  [this] { PodesiIzlaznuKolicinuRepromaterijala(); });
    framework::On(dtpDoDatuma, &QLineEdit::editingFinished, this,
                  [this] { PodesiIzlaznuKolicinuRepromaterijala(); });
}

void TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::PodesiIzlaznuKolicinuRepromaterijala() {
    if (puni_)
        return;
    const QString roba = Kljuc(leRobaNaziv), pj = Kljuc(lePoslovnaJedinicaRepromaterijalaNaziv);
    // Without the material, the unit and both dates there is no quantity to compute; the boxes are
    // then emptied, so that no number of earlier conditions is left standing.
    const bool ok =
        !roba.isEmpty() && !pj.isEmpty() && Datum(dtpOdDatuma).isValid() && Datum(dtpDoDatuma).isValid();
    // An empty kind asks for the total issued, a given one for that kind alone. Shown with four
    // decimals, as in the table.
    const auto kolicina = [&](const QString& dok) {
        return QLocale().toString(IzdanaKolicina(conn(), RadnaOrganizacijaID(), roba, pj, dok,
                                                 Datum(dtpOdDatuma), Datum(dtpDoDatuma)),
                                  'f', 4);
    };
    edtIzlaznaKolicinaRepromaterijala->setText(ok ? kolicina(QString()) : QString());
    edtIzlaznaKolicinaRepromaterijalaZaDokument->setText(
        ok && !Kljuc(leDokumentRazduzenja).isEmpty() ? kolicina(Kljuc(leDokumentRazduzenja)) : QString());
}

UvjetiKorekcije TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::uvjetiKorekcije() const {
    // One bundle serves the check before the simulation and the check before the correction, so
    // both judge the same fields. The values follow the order of the structure's members.
    return {Kljuc(leRobaNaziv), Kljuc(lePoslovnaJedinicaRepromaterijalaNaziv), Kljuc(leDokumentRazduzenja),
            Datum(dtpOdDatuma), Datum(dtpDoDatuma)};
}

QString TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::ProvjeriUpisaneUvjete() const {
    return M::ProvjeriKorekciju(uvjetiKorekcije());
}

void TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::prikaziSimulaciju() {
    // Raised for the whole filling, because each cell set below would otherwise come back as an
    // entry by the user. It is lowered only after the totals are written.
    puni_ = true;
    const QList<RedSimulacije>& r = korekcija.redovi();
    // The row count follows the result, so rows of a longer earlier simulation vanish. Replaced
    // cells are deleted by the table, which owns its items.
    grdSimulacija->setRowCount(static_cast<int>(r.size()));
    const auto broj = [](double v) { return QLocale().toString(v, 'f', 4); };
    for (int i = 0; i < r.size(); ++i) {
        const RedSimulacije& x = r[i];
        // The order has to match the headings set in the constructor, since both are tied only by
        // position.
        const QStringList stupci{x.proizvod,
                                 x.proizvodJM,
                                 x.odDatuma.toString(QStringLiteral("dd.MM.yyyy")),
                                 x.doDatuma.toString(QStringLiteral("dd.MM.yyyy")),
                                 x.pjSastavnica,
                                 broj(x.proizvedeno),
                                 broj(x.normativ),
                                 broj(x.ukupno),
                                 broj(x.simNormativ),
                                 broj(x.simUkupno),
                                 broj(x.simRazlika)};
        for (int s = 0; s < stupci.size(); ++s) {
            auto* it = new QTableWidgetItem(stupci[s]);
            // Only the simulated norm and the simulated total keep the editable flag; the others
            // are results or data of the bill.
            if (s != 8 && s != 9)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdSimulacija->setItem(i, s, it);
        }
    }
    // The three sums come in the order of the boxes: total, simulated total, difference.
    const std::array<double, 3> u = korekcija.Ukupno();
    edtUkupno->setText(broj(u[0]));
    edtSimUkupno->setText(broj(u[1]));
    edtSimRazlika->setText(broj(u[2]));
    puni_ = false;
}

void TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::btnPrikaziClick() {
    const QString p = ProvjeriUpisaneUvjete();
    if (!p.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Pozor!\r\n\r\n") + p);
        return;
    }
    try {
        // The simulation is kept in korekcija and not in the table. Entries in the table change it
        // there, and the confirmation later works on it without reading the cells.
        korekcija.Simuliraj(RadnaOrganizacijaID(), Kljuc(leRobaNaziv),
                            Kljuc(lePoslovnaJedinicaRepromaterijalaNaziv), Kljuc(leDokumentRazduzenja),
                            Datum(dtpOdDatuma), Datum(dtpDoDatuma));
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje temp tablice za simulaciju.\r\n\r\n") +
                               tekstGreske(e));
        return;
    }
    // Drawn only after a successful simulation; after an error the method has already returned.
    prikaziSimulaciju();
    framework::UpisiAktivnost(QStringLiteral("Proizvodnja"),
                              QStringLiteral("Korekcija zaduženja repromaterijala"), QStringLiteral("Prikaz"),
                              QString());
}

void TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala::btnPotvrdiClick() {
    // The conditions are checked anew, since they may have been changed after the simulation. The
    // check also learns whether a simulation was run at all and whether it gave any rows, so that
    // a confirmation without one can be refused.
    const QString p = M(conn()).ProvjeriPotvrduKorekcije(uvjetiKorekcije(), korekcija.pokrenuta(),
                                                         korekcija.redovi().isEmpty());
    if (!p.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Pozor!\r\n\r\n") + p);
        return;
    }
    // The last stop before the norms are changed; everything up to here has only read and
    // computed.
    if (!framework::AskedYes(QStringLiteral("Želite obaviti korekciju normativa?")))
        return;
    int n = 0;
    try {
        n = korekcija.ObaviKorekcijuNormativa();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Korekcija normativa nije uspjela-\r\n\r\n") + tekstGreske(e));
        return;
    }
    // Tells apart a correction that went through but met no norm from one that failed; neither
    // reaches the log.
    if (n < 1) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima nije bilo normativa za korekciju."));
        return;
    }
    const QString poruka =
        QStringLiteral("Korekcija normativa je obavljena.\r\n\r\nUkupno sastavnica: %1.").arg(n);
    // The same text goes to the user and to the log, so the log also holds the number of corrected
    // bills.
    framework::ShowMessage(poruka);
    framework::UpisiAktivnost(QStringLiteral("Proizvodnja"),
                              QStringLiteral("Korekcija zaduženja repromaterijala"),
                              QStringLiteral("Korekcija obavljena"), poruka);
}

// ---- KEUB

TfrmProizvodnjaIspisKEUB::TfrmProizvodnjaIspisKEUB(QWidget* owner, bool specifikacija)
    : TfrmObradaProizvodnje(
          owner,
          specifikacija ? QStringLiteral("frmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna")
                        : QStringLiteral("frmProizvodnjaIspisKEUB"),
          specifikacija ? QStringLiteral("Proizvodnja - Specifikacija evidencije utroška brašna")
                        : QStringLiteral("Proizvodnja - Ispis Knjige evidencije utroška brašna (KEUB)")),
      specifikacija_(specifikacija) {
    // One class serves two reports. The specification takes two dates, the book a month and a
    // year, and only the controls of the chosen kind are created. Code that touches them must
    // therefore ask specifikacija_ first.
    QWidget* g = grupa(specifikacija ? QStringLiteral("Period:") : QStringLiteral("&Period:"));
    if (specifikacija) {
        dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
        dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
    } else {
        edtZaMjesec = new QLineEdit(g);
        edtZaMjesec->setObjectName(QStringLiteral("edtZaMjesec"));
        oblik(g)->addRow(QStringLiteral("Mjesec:"), edtZaMjesec);
        edtZaGodinu = new QLineEdit(g);
        edtZaGodinu->setObjectName(QStringLiteral("edtZaGodinu"));
        oblik(g)->addRow(QStringLiteral("Godina:"), edtZaGodinu);
    }
    g = grupa(QStringLiteral("Poslovne jedinice:"));
    lePoslovnaJedinicaProizvodnje =
        izbor(g,
              {"lePoslovnaJedinicaProizvodnje", "lePoslovnaJedinicaProizvodnjeOznaka",
               "lbPoslovnaJedinicaProizvodnje", "qPoslovneJediniceProizvodnje"},
              QStringLiteral("Proizvodnje:"), M::SqlJedinica("Proizvodnja"));
    lePoslovnaJedinicaRepromaterijala =
        izbor(g,
              {"lePoslovnaJedinicaRepromaterijala", "lePoslovnaJedinicaRepromaterijalaOznaka",
               "lbPoslovnaJedinicaRepromaterijala", "qPoslovneJediniceRepromaterijala"},
              QStringLiteral("Repromaterijala:"), M::SqlJedinica("Skladisno"));
    // The limit to the units of the station applies to the book and not to the specification.
    if (!specifikacija_) {
        jedinicaRadneStanice(lePoslovnaJedinicaProizvodnje);
        jedinicaRadneStanice(lePoslovnaJedinicaRepromaterijala);
    }
    g = grupa(QStringLiteral("Dokumenti:"));
    leDokumentProizvodnje =
        izbor(g, {"leDokumentProizvodnje", {}, "lbDokumentProizvodnje", "qDokumentiProizvodnje"},
              QStringLiteral("Proizvodnje:"), M::SqlKlase("Primke proizvodnje"));
    leDokumentRazduzenja =
        izbor(g, {"leDokumentRazduzenja", {}, "lbDokumentRazduzenja", "qDokumentiRazduzenja"},
              QStringLiteral("Razduženja:"), M::SqlKlase("Izdatnice proizvodnje"));
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisKEUB::FormShow() {
    TfrmObradaProizvodnje::FormShow();
    if (specifikacija_) {
        periodIzPostavki(dtpOdDatuma, dtpDoDatuma);
    } else {
        // The year follows the end of the posting period, the month is always the current one.
        // Opened in March with a stored end in last year, the form proposes month 3 of last year.
        const QDate d = Postavka(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date();
        edtZaMjesec->setText(QString::number(QDate::currentDate().month()));
        edtZaGodinu->setText(QString::number(d.isValid() ? d.year() : QDate::currentDate().year()));
    }
    // The result of Postavi is computed before the call, so the default key is tried first, and
    // only a key missing from the list leads to the first row.
    const auto prvi = [](ParOznakeNaziva* c, bool nadjen) {
        if (!nadjen)
            c->PostaviPrvi();
    };
    prvi(lePoslovnaJedinicaProizvodnje,
         Postavi(lePoslovnaJedinicaProizvodnje,
                 PodatakSubjekta(QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")).toString()));
    prvi(lePoslovnaJedinicaRepromaterijala,
         Postavi(lePoslovnaJedinicaRepromaterijala,
                 PodatakSubjekta(QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID")).toString()));
    prvi(leDokumentProizvodnje,
         Postavi(leDokumentProizvodnje, Postavka(QStringLiteral("DefaultUlazniDokumentID")).toString()));
    prvi(leDokumentRazduzenja,
         Postavi(leDokumentRazduzenja, Postavka(QStringLiteral("DefaultIzlazniDokumentID")).toString()));
}

void TfrmProizvodnjaIspisKEUB::btnPrikaziClick() {
    // Filled by position. The two zeros and the two empty dates stand for the month, the year and
    // the period, and each kind of report fills in just its own pair below. The last value is the
    // name of the unit, since the key alone cannot be printed.
    ZahtjevKEUB z{RadnaOrganizacijaID(),
                  Kljuc(lePoslovnaJedinicaProizvodnje),
                  Kljuc(lePoslovnaJedinicaRepromaterijala),
                  Kljuc(leDokumentProizvodnje),
                  Kljuc(leDokumentRazduzenja),
                  0,
                  0,
                  {},
                  {},
                  lePoslovnaJedinicaProizvodnje->Naziv()};
    if (specifikacija_) {
        if (!IspravanPeriod(dtpOdDatuma, dtpDoDatuma))
            return;
        z.odDatuma = Datum(dtpOdDatuma);
        z.doDatuma = Datum(dtpDoDatuma);
        QList<RedSpecifikacije> redovi;
        try {
            // Fetched in full before RepBegin, so an error can simply be told: no report is open
            // yet.
            redovi = SpecifikacijaKEUB(conn(), z);
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                                   tekstGreske(e));
            return;
        }
        framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()), false);
        framework::izvjestaj::RepPocetakHTML(
            QStringLiteral("Proizvodnja - Specifikacija evidencije utroška brašna"));
        framework::izvjestaj::RepAppend(
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Period:</b> %1 - "
                           "%2</td></tr></table>")
                .arg(z.odDatuma.toString(QStringLiteral("dd.MM.yyyy")),
                     z.doDatuma.toString(QStringLiteral("dd.MM.yyyy"))));
        framework::izvjestaj::RepHeader(QStringLiteral("Proizvodnja"),
                                        QStringLiteral("Specifikacija evidencije utroška brašna"));
        framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        IspisiSpecifikacijuKEUB(redovi, pisacAnalize());
        // The specification ends with a footer that numbers its pages, where the other two reports
        // of these windows pass a blank.
        zavrsiIzvjestaj(this, QStringLiteral("&b&bStranica &p / &P"));
        return;
    }
    // An empty text or one that is no whole number becomes 0 here; the check below then decides on
    // the values.
    z.mjesec = edtZaMjesec->text().trimmed().toInt();
    z.godina = edtZaGodinu->text().trimmed().toInt();
    // The refusal object is true when there is something to refuse. It names the field to blame,
    // and any name other than "Mjesec" puts the focus on the year.
    if (const framework::Odbijanje o = M::ProvjeriMjesecKEUB(z)) {
        framework::ShowMessage(o.poruka);
        (o.polje == QLatin1String("Mjesec") ? edtZaMjesec : edtZaGodinu)->setFocus();
        return;
    }
    framework::izvjestaj::RepBegin(31, false);
    try {
        // Here the data are read while the report is being written, unlike in the specification.
        IspisiKEUB(conn(), z, pisacAnalize());
    } catch (const std::exception& e) {
        // The report is already open when the reading fails, so it has to be closed before the
        // message; otherwise a partly written one would be left behind.
        framework::izvjestaj::RepClose(this, false);
        framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                               tekstGreske(e));
        return;
    }
    zavrsiIzvjestaj(this, QStringLiteral(" "));
}

} // namespace goods::planiranje
