/*
 * Collects the filters of the sales tax recapitulation and turns them into one parameter set for
 * the report. The constructor lays out the filters, PostaviZadano makes the starting choices, and
 * Izvrsi checks the input, copies it into a ParametriRekapitulacijePoreza and passes that first to
 * the query display and then to the printout. The set last used stays in zadnji. A press on the
 * bottom panel comes in through an event filter and raises prikaziSqlText.
 */
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaPoreza.h"

#include "framework/TKWDateEdit.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace sales::analize {

namespace {

// The bottom panel's single click arms the statement display.
class JedanKlik : public QObject {
public:
    // The parent owns the filter, so it is deleted together with the panel it watches; f has to
    // stay callable until then.
    JedanKlik(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // A double click arms it too and goes no further: the shared toggle is not this form's.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            // Qt sends a press before the double-click event, so a double click calls f_ twice and
            // the callback must bear repetition, as setting a flag does. The press itself returns
            // false and still reaches the panel.
            f_();
            return e->type() == QEvent::MouseButtonDblClick;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};

// NULL fills the Oznaka column to keep the ID, Oznaka, Naziv shape of the list queries. Classes
// are matched by their text, so renaming one in FakturiranjeKlaseDokumenata drops its documents
// from this list.
const QString kDokumentiProdaje = QStringLiteral(
    "SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
    "ON k.ID = d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv");

} // namespace

TfrmFakturiranjeIspisRekapitulacijaPoreza::TfrmFakturiranjeIspisRekapitulacijaPoreza(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Rekapitulacija poreza"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisRekapitulacijaPoreza"));
    // One unit always: the report has no choice of all units.
    DodajPoslovnuJedinicu(tsOsnovno);
    grpPoslovnaJedinica->rbSve->hide();
    grpPoslovnaJedinica->rbJedna->hide();
    grpPoslovnaJedinica->rbJedna->setChecked(true);
    grpKlasa =
        DodajGrupu(tsOsnovno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
                   QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata WHERE "
                                  "Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY Naziv"),
                   QStringLiteral("Nije izabrana klasa."),
                   {QStringLiteral("rbKlasaSve"), QStringLiteral("rbKlasaJedna"), QStringLiteral("leKlasa"),
                    QStringLiteral("lbKlasa"), QStringLiteral("qKlase")});
    grpDokument = DodajGrupu(tsOsnovno, QStringLiteral("Dokument:"), QStringLiteral("Svi dokumenti"),
                             kDokumentiProdaje, QStringLiteral("Nije izabran dokument."),
                             {QStringLiteral("rbDokumentiSvi"), QStringLiteral("rbDokumentJedan"),
                              QStringLiteral("leDokument"), QStringLiteral("lbDokument"),
                              QStringLiteral("qDokumenti")});
    rbDokumentiIzlazni = new QRadioButton(QStringLiteral("Izlazni dokumenti"), grpDokument->gb);
    rbDokumentiIzlazni->setObjectName(QStringLiteral("rbDokumentiIzlazni"));
    static_cast<QGridLayout*>(grpDokument->gb->layout())->addWidget(rbDokumentiIzlazni, 2, 0);
    // Clearing the list leaves no single document chosen beside this option. Skip is raised only
    // around that index change, and the button is checked last so that it ends up selected
    // whatever the change set off.
    connect(rbDokumentiIzlazni, &QRadioButton::clicked, this, [this] {
        Skip = true;
        grpDokument->le->setCurrentIndex(-1);
        Skip = false;
        rbDokumentiIzlazni->setChecked(true);
    });
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setObjectName(QStringLiteral("cbVrijemeIzradeDokumenta"));
    cbVrijemeIzradeDokumenta->setChecked(true);
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    vrste.Dodaj(Grupa(Stranica(QStringLiteral("Podjela")), QStringLiteral("Vrsta:")), this);
    pnlBottom->installEventFilter(new JedanKlik(pnlBottom, [this] { pnlBottomClick(); }));
}

void TfrmFakturiranjeIspisRekapitulacijaPoreza::pnlBottomClick() {
    prikaziSqlText = true;
}

void TfrmFakturiranjeIspisRekapitulacijaPoreza::PostaviZadano() {
    reports::GrupaFiltera& pj = *grpPoslovnaJedinica;
    pj.rbJedna->setChecked(true);
    // Without a default unit of the sales module, the unit named "Maloprodaja"; else the first.
    if (pj.le->currentIndex() < 0) {
        const int i = pj.le->findText(QStringLiteral("Maloprodaja"));
        // In a list of four units without "Maloprodaja" i is -1 and row 0 is taken; an empty list
        // stays at -1.
        pj.le->setCurrentIndex(i >= 0 ? i : (pj.le->count() > 0 ? 0 : -1));
    }
    const int k = grpKlasa->le->findText(QStringLiteral("Gotovinski računi"));
    // When the class is not in the list, the class group is left as it was.
    if (k >= 0) {
        grpKlasa->le->setCurrentIndex(k);
        grpKlasa->rbJedna->setChecked(true);
    }
}

void TfrmFakturiranjeIspisRekapitulacijaPoreza::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpKlasa);
    ProvjeriGrupu(*grpDokument);
    ParametriRekapitulacijePoreza p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    // The unit is not checked: the current row of the list is reported.
    const QComboBox* pj = grpPoslovnaJedinica->le;
    // A filled list without a current row reports its first row. For an empty list i is -1 and
    // both unit fields of p keep their defaults.
    const int i = pj->currentIndex() >= 0 ? pj->currentIndex() : (pj->count() > 0 ? 0 : -1);
    if (i >= 0) {
        p.PoslovnaJedinicaID = pj->itemData(i).toString();
        p.PoslovnaJedinica = pj->itemData(i, kNaziv).toString();
    }
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    // The outgoing choice is tested first and carries no document ID. With neither it nor a single
    // document chosen, p.dokumenti keeps its default.
    if (rbDokumentiIzlazni->isChecked()) {
        p.dokumenti = DokumentiRekapitulacije::Izlazni;
    } else if (!Izabrani(*grpDokument).isEmpty()) {
        p.dokumenti = DokumentiRekapitulacije::Jedan;
        p.DokumentID = Izabrani(*grpDokument);
        p.Dokument = NazivIzabranog(*grpDokument);
    }
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    p.vrste = vrste.Oznacene();
    // Stored before the display and the printout, so zadnji holds these parameters even when one
    // of them fails.
    zadnji = p;
    PrikaziSql(UpitRekapitulacijePoreza(p));
    IspisiRekapitulacijuPoreza(veza(), this, p);
}

} // namespace sales::analize
