#include "reports/OpcijeIzvjestaja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/TfrmDijalogAnalize.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr int kOznaka = TfrmDijalogAnalize::kOznaka;
constexpr int kNaziv = TfrmDijalogAnalize::kNaziv;

QGroupBox* grupa(QWidget* stranica, const QString& naslov, const QString& ime) {
    auto* g = new QGroupBox(naslov, stranica);
    g->setObjectName(ime);
    auto* v = static_cast<QVBoxLayout*>(stranica->layout());
    v->insertWidget(v->count() - 1, g);
    return g;
}

QComboBox* lista(QWidget* roditelj, const QString& ime) {
    auto* c = new QComboBox(roditelj);
    c->setObjectName(ime);
    c->setMinimumWidth(240);
    return c;
}

QRadioButton* gumb(QWidget* roditelj, const QString& natpis, const QString& ime) {
    auto* r = new QRadioButton(natpis, roditelj);
    r->setObjectName(ime);
    return r;
}

// Fills a list from a statement of ID, Oznaka, Naziv (nothing chosen).
void napuni(TfrmDijalogAnalize& f, QComboBox* c, const QString& sql) {
    const bool bio = f.Skip;
    f.Skip = true;
    c->clear();
    ado::TADOQuery q;
    q.SetConnection(&f.veza());
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString oznaka = q.FieldByName(QStringLiteral("Oznaka")).AsString();
        const QString naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
        c->addItem(oznaka.isEmpty() ? naziv : oznaka + QStringLiteral(" - ") + naziv,
                   funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
        c->setItemData(c->count() - 1, oznaka, kOznaka);
        c->setItemData(c->count() - 1, naziv, kNaziv);
    }
    c->setCurrentIndex(-1);
    f.Skip = bio;
}

QString podatak(const QComboBox* c, int uloga) {
    return c && c->currentIndex() >= 0 ? c->currentData(uloga).toString() : QString();
}

} // namespace

bool RasponKlasifikatora::raspon() const {
    return rbOdDoKlasifikatora->isChecked();
}
QString RasponKlasifikatora::odOznake() const {
    return podatak(leOdKlasifikatora, kOznaka);
}
QString RasponKlasifikatora::doOznake() const {
    return podatak(leDoKlasifikatora, kOznaka);
}
QString RasponKlasifikatora::odNaziva() const {
    return podatak(leOdKlasifikatora, kNaziv);
}
QString RasponKlasifikatora::doNaziva() const {
    return podatak(leDoKlasifikatora, kNaziv);
}

QString RasponKlasifikatora::uvjet() const {
    if (!raspon())
        return {};
    return QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") + TekstSql(odOznake()) +
           QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") + TekstSql(doOznake());
}

void RasponKlasifikatora::parametri() const {
    if (!raspon())
        return;
    if (odOznake() == doOznake()) {
        Parametar(QStringLiteral("Za klasifikator:"),
                  framework::izvjestaj::HtmlTekst(odOznake() + ' ' + odNaziva()));
        return;
    }
    Parametar(QStringLiteral("Od klasifikatora:"),
              framework::izvjestaj::HtmlTekst(odOznake() + ' ' + odNaziva()));
    Parametar(QStringLiteral("Do klasifikatora:"),
              framework::izvjestaj::HtmlTekst(doOznake() + ' ' + doNaziva()));
}

RasponKlasifikatora* DodajKlasifikatore(TfrmDijalogAnalize& f, QWidget* stranica, bool poOznaci) {
    auto* k = new RasponKlasifikatora;
    k->gb = grupa(stranica, QStringLiteral("Klasifikatori:"), QStringLiteral("gbKlasifikatori"));
    SGrupom(k, k->gb);
    auto* l = new QGridLayout(k->gb);
    k->rbSviKlasifikatori = gumb(k->gb, QStringLiteral("Svi"), QStringLiteral("rbSviKlasifikatori"));
    k->rbOdDoKlasifikatora = gumb(k->gb, {}, QStringLiteral("rbOdDoKlasifikatora"));
    k->leOdKlasifikatora = lista(k->gb, QStringLiteral("leOdKlasifikatora"));
    k->leDoKlasifikatora = lista(k->gb, QStringLiteral("leDoKlasifikatora"));
    k->rbSviKlasifikatori->setChecked(true);
    l->addWidget(k->rbSviKlasifikatori, 0, 0);
    l->addWidget(k->rbOdDoKlasifikatora, 1, 0);
    l->addWidget(new QLabel(QStringLiteral("Od:"), k->gb), 1, 1);
    l->addWidget(k->leOdKlasifikatora, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Do:"), k->gb), 2, 1);
    l->addWidget(k->leDoKlasifikatora, 2, 2);
    l->setColumnStretch(2, 1);
    const QString sql = QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY ") +
                        (poOznaci ? QStringLiteral("Oznaka") : QStringLiteral("Naziv"));
    napuni(f, k->leOdKlasifikatora, sql);
    napuni(f, k->leDoKlasifikatora, sql);
    QObject::connect(k->rbSviKlasifikatori, &QRadioButton::clicked, &f, [&f, k] {
        f.Skip = true;
        k->leOdKlasifikatora->setCurrentIndex(-1);
        k->leDoKlasifikatora->setCurrentIndex(-1);
        k->rbSviKlasifikatori->setChecked(true);
        f.Skip = false;
    });
    QObject::connect(k->rbOdDoKlasifikatora, &QRadioButton::clicked, k->leOdKlasifikatora,
                     [k] { k->leOdKlasifikatora->setFocus(); });
    // A from-classifier proposes itself as the upper bound; the user may then widen the range.
    QObject::connect(k->leOdKlasifikatora, &QComboBox::currentIndexChanged, &f, [&f, k](int i) {
        if (f.Skip)
            return;
        f.Skip = true;
        if (i < 0) {
            k->leDoKlasifikatora->setCurrentIndex(-1);
        } else {
            const int j = k->leDoKlasifikatora->findData(k->leOdKlasifikatora->itemData(i, kOznaka), kOznaka);
            if (j >= 0)
                k->leDoKlasifikatora->setCurrentIndex(j);
            k->rbOdDoKlasifikatora->setChecked(true);
        }
        f.Skip = false;
    });
    QObject::connect(k->leDoKlasifikatora, &QComboBox::currentIndexChanged, &f, [&f, k](int i) {
        if (!f.Skip && i >= 0)
            k->rbOdDoKlasifikatora->setChecked(true);
    });
    return k;
}

bool IzborDokumenata::svi() const {
    return rbDokumentiSvi && rbDokumentiSvi->isChecked();
}
bool IzborDokumenata::sviRacuni() const {
    return !svi() && rbDokumentiRacuni->isChecked() && rbDokumentiRacuniSvi->isChecked();
}
bool IzborDokumenata::sviIzlazni() const {
    return !svi() && rbDokumentiIzlazni->isChecked() && rbDokumentiIzlazniSvi->isChecked();
}
bool IzborDokumenata::jedanRacun() const {
    return !svi() && rbDokumentiRacuni->isChecked() && rbDokumentiRacuniJedan->isChecked();
}
bool IzborDokumenata::jedanIzlazni() const {
    return !svi() && rbDokumentiIzlazni->isChecked() && rbDokumentiIzlazniJedan->isChecked();
}

QString IzborDokumenata::jedanID() const {
    if (jedanRacun())
        return leFakturiranjeDokumentiRacuni->currentIndex() >= 0
                   ? leFakturiranjeDokumentiRacuni->currentData().toString()
                   : QString();
    if (jedanIzlazni())
        return leFakturiranjeDokumentiIzlazni->currentIndex() >= 0
                   ? leFakturiranjeDokumentiIzlazni->currentData().toString()
                   : QString();
    return {};
}

QString IzborDokumenata::jedanNaziv() const {
    if (jedanRacun())
        return podatak(leFakturiranjeDokumentiRacuni, kNaziv);
    if (jedanIzlazni())
        return podatak(leFakturiranjeDokumentiIzlazni, kNaziv);
    return {};
}

QString IzborDokumenata::uvjet(const QString& zaglavlja) const {
    if (svi())
        return {};
    if (jedan())
        return QStringLiteral("AND ") + zaglavlja + QStringLiteral(".DokumentFakturiranjaID = ") +
               KljucSql(jedanID());
    if (sviIzlazni())
        return QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    return QStringLiteral(
        "AND (FakturiranjeKlaseDokumenata.Naziv = 'Računi' OR FakturiranjeKlaseDokumenata.Naziv "
        "= 'Gotovinski računi')");
}

IzborDokumenata* DodajDokumente(TfrmDijalogAnalize& f, QWidget* stranica, bool sDokumentima,
                                const QString& racuni) {
    auto* d = new IzborDokumenata;
    d->gbDokumenti = grupa(stranica, QStringLiteral("Dokumenti:"), QStringLiteral("gbDokumenti"));
    SGrupom(d, d->gbDokumenti);
    auto* l = new QGridLayout(d->gbDokumenti);
    d->rbDokumentiRacuni = gumb(d->gbDokumenti, racuni, QStringLiteral("rbDokumentiRacuni"));
    d->rbDokumentiIzlazni =
        gumb(d->gbDokumenti, QStringLiteral("Izlazni dokumenti"), QStringLiteral("rbDokumentiIzlazni"));
    const auto panel = [&](const QString& ime, const QString& sve, const QString& imeSve,
                           const QString& imeJedan, const QString& imeListe, QRadioButton** rbSve,
                           QRadioButton** rbJedan, QComboBox** le) {
        auto* p = new QWidget(d->gbDokumenti);
        p->setObjectName(ime);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(20, 0, 0, 0);
        *rbSve = gumb(p, sve, imeSve);
        *rbJedan = gumb(p, {}, imeJedan);
        *le = lista(p, imeListe);
        (*rbSve)->setChecked(true);
        g->addWidget(*rbSve, 0, 0, 1, 2);
        g->addWidget(*rbJedan, 1, 0);
        g->addWidget(*le, 1, 1);
        g->setColumnStretch(1, 1);
        return p;
    };
    d->pnlDokumentiRacuni =
        panel(QStringLiteral("pnlDokumentiRacuni"), QStringLiteral("Svi računi"),
              QStringLiteral("rbDokumentiRacuniSvi"), QStringLiteral("rbDokumentiRacuniJedan"),
              QStringLiteral("leFakturiranjeDokumentiRacuni"), &d->rbDokumentiRacuniSvi,
              &d->rbDokumentiRacuniJedan, &d->leFakturiranjeDokumentiRacuni);
    d->pnlDokumentiIzlazni =
        panel(QStringLiteral("pnlDokumentiIzlazni"), QStringLiteral("Svi izlazni dokumenti"),
              QStringLiteral("rbDokumentiIzlazniSvi"), QStringLiteral("rbDokumentiIzlazniJedan"),
              QStringLiteral("leFakturiranjeDokumentiIzlazni"), &d->rbDokumentiIzlazniSvi,
              &d->rbDokumentiIzlazniJedan, &d->leFakturiranjeDokumentiIzlazni);
    // The outer three buttons exclude each other; each panel's pair does so inside its panel.
    d->rbDokumentiRacuni->setChecked(true);
    d->pnlDokumentiIzlazni->setEnabled(false);
    l->addWidget(d->rbDokumentiRacuni, 0, 0);
    l->addWidget(d->pnlDokumentiRacuni, 1, 0);
    l->addWidget(d->rbDokumentiIzlazni, 2, 0);
    l->addWidget(d->pnlDokumentiIzlazni, 3, 0);
    if (sDokumentima) {
        d->rbDokumentiSvi =
            gumb(d->gbDokumenti, QStringLiteral("Svi dokumenti"), QStringLiteral("rbDokumentiSvi"));
        l->addWidget(d->rbDokumentiSvi, 4, 0);
    }
    napuni(f, d->leFakturiranjeDokumentiRacuni,
           QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv FROM "
                          "FakturiranjeDokumenti JOIN FakturiranjeKlaseDokumenata ON "
                          "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID WHERE "
                          "FakturiranjeKlaseDokumenata.Naziv IN ('Računi', 'Gotovinski računi') ORDER BY "
                          "FakturiranjeDokumenti.Naziv"));
    napuni(f, d->leFakturiranjeDokumentiIzlazni,
           QStringLiteral(
               "SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeDokumenti WHERE Izlazni = 1 ORDER BY "
               "Naziv"));
    for (QRadioButton* r : {d->rbDokumentiRacuni, d->rbDokumentiRacuniSvi, d->rbDokumentiRacuniJedan,
                            d->rbDokumentiIzlazni, d->rbDokumentiIzlazniSvi, d->rbDokumentiIzlazniJedan})
        QObject::connect(r, &QRadioButton::clicked, &f, [&f, d, r] {
            if (!f.Skip)
                framework::Guard([&] { PodesiDokumente(f, *d, r); });
        });
    if (d->rbDokumentiSvi)
        QObject::connect(d->rbDokumentiSvi, &QRadioButton::clicked, &f, [&f, d] {
            const bool bio = f.Skip;
            f.Skip = true;
            d->rbDokumentiRacuni->setChecked(false);
            d->rbDokumentiRacuniSvi->setChecked(true);
            d->rbDokumentiIzlazniSvi->setChecked(true);
            d->leFakturiranjeDokumentiRacuni->setCurrentIndex(-1);
            d->leFakturiranjeDokumentiIzlazni->setCurrentIndex(-1);
            f.Skip = bio;
            framework::Guard([&] { f.PodesiMaxBroj(); });
        });
    // Picking a kind ticks its one-kind button (not while the form positions the lists itself).
    QObject::connect(d->leFakturiranjeDokumentiRacuni, &QComboBox::currentIndexChanged, &f, [&f, d](int i) {
        if (!f.Skip && i >= 0) {
            d->rbDokumentiRacuniJedan->setChecked(true);
            if (d->rbDokumentiSvi)
                framework::Guard([&] { f.PodesiMaxBroj(); });
        }
    });
    QObject::connect(d->leFakturiranjeDokumentiIzlazni, &QComboBox::currentIndexChanged, &f, [&f, d](int i) {
        if (!f.Skip && i >= 0) {
            d->rbDokumentiIzlazniJedan->setChecked(true);
            if (d->rbDokumentiSvi)
                framework::Guard([&] { f.PodesiMaxBroj(); });
        }
    });
    return d;
}

void PodesiDokumente(TfrmDijalogAnalize& f, IzborDokumenata& d, QRadioButton* sender) {
    const bool bio = f.Skip;
    f.Skip = true;
    d.leFakturiranjeDokumentiRacuni->setCurrentIndex(-1);
    d.leFakturiranjeDokumentiIzlazni->setCurrentIndex(-1);
    if (d.rbDokumentiSvi && sender != d.rbDokumentiSvi &&
        (sender == d.rbDokumentiRacuni || sender == d.rbDokumentiIzlazni))
        d.rbDokumentiSvi->setChecked(false);
    if (sender == d.rbDokumentiRacuni) {
        d.pnlDokumentiRacuni->setEnabled(true);
        d.pnlDokumentiIzlazni->setEnabled(false);
        d.rbDokumentiRacuniSvi->setChecked(true);
        d.rbDokumentiIzlazniSvi->setChecked(true);
    } else if (sender == d.rbDokumentiRacuniSvi) {
        d.rbDokumentiIzlazniSvi->setChecked(true);
    } else if (sender == d.rbDokumentiRacuniJedan) {
        d.rbDokumentiIzlazniSvi->setChecked(true);
        d.leFakturiranjeDokumentiRacuni->setFocus();
    } else if (sender == d.rbDokumentiIzlazni) {
        d.pnlDokumentiIzlazni->setEnabled(true);
        d.pnlDokumentiRacuni->setEnabled(false);
        d.rbDokumentiIzlazniSvi->setChecked(true);
        d.rbDokumentiRacuniSvi->setChecked(true);
    } else if (sender == d.rbDokumentiIzlazniSvi) {
        d.rbDokumentiRacuniSvi->setChecked(true);
    } else if (sender == d.rbDokumentiIzlazniJedan) {
        d.rbDokumentiRacuniSvi->setChecked(true);
        d.leFakturiranjeDokumentiIzlazni->setFocus();
    }
    f.Skip = bio;
    if (d.rbDokumentiSvi)
        f.PodesiMaxBroj();
}

bool OsnovaNabavneCijene::ukljucena() const {
    return cbIspisNabavneCijene->isChecked();
}

void OsnovaNabavneCijene::Zabrani() {
    zabranjena = true;
    cbIspisNabavneCijene->setChecked(false);
    gbNabavnaCijena->setEnabled(false);
}

bool OsnovaNabavneCijene::odbijena() const {
    return zabranjena && cbIspisNabavneCijene->isChecked();
}

OsnovaNabavneCijene::Osnova OsnovaNabavneCijene::osnova() const {
    if (rbCijenaNabavna->isChecked())
        return Nabavna;
    if (rbCijenaZadnjaNabavna->isChecked())
        return ZadnjaUlazna;
    if (rbCijenaPlanska->isChecked())
        return Planska;
    return NabavnaDoDatuma;
}

QString OsnovaNabavneCijene::planskiCjenikID() const {
    return lePlanskiCjenik->currentIndex() >= 0 ? lePlanskiCjenik->currentData().toString() : QString();
}

QString OsnovaNabavneCijene::planskiCjenikNaziv() const {
    return podatak(lePlanskiCjenik, kNaziv);
}

OsnovaNabavneCijene* DodajNabavnuCijenu(TfrmDijalogAnalize& f, QWidget* stranica, bool ispisUkljucen) {
    auto* n = new OsnovaNabavneCijene;
    n->gbNabavnaCijena = grupa(stranica, {}, QStringLiteral("gbNabavnaCijena"));
    SGrupom(n, n->gbNabavnaCijena);
    auto* l = new QGridLayout(n->gbNabavnaCijena);
    n->cbIspisNabavneCijene = new QCheckBox(QStringLiteral("Nabavna cijena"), n->gbNabavnaCijena);
    n->cbIspisNabavneCijene->setObjectName(QStringLiteral("cbIspisNabavneCijene"));
    QFont bold = n->cbIspisNabavneCijene->font();
    bold.setBold(true);
    n->cbIspisNabavneCijene->setFont(bold);
    n->cbIspisNabavneCijene->setChecked(ispisUkljucen);
    n->rbCijenaNabavna =
        gumb(n->gbNabavnaCijena, QStringLiteral("Po nabavnoj cijeni"), QStringLiteral("rbCijenaNabavna"));
    n->rbCijenaZadnjaNabavnaDoDatuma =
        gumb(n->gbNabavnaCijena, QStringLiteral("Po nabavnoj cijeni - do datuma"),
             QStringLiteral("rbCijenaZadnjaNabavnaDoDatuma"));
    n->rbCijenaZadnjaNabavna = gumb(n->gbNabavnaCijena, QStringLiteral("Po zadnjoj ulaznoj nabavnoj cijeni"),
                                    QStringLiteral("rbCijenaZadnjaNabavna"));
    n->rbCijenaPlanska =
        gumb(n->gbNabavnaCijena, QStringLiteral("Po planskoj cijeni"), QStringLiteral("rbCijenaPlanska"));
    n->rbCijenaZadnjaNabavnaDoDatuma->setChecked(true);
    n->labPlanskiCjenik = new QLabel(QStringLiteral("Planski cjenik:"), n->gbNabavnaCijena);
    n->labPlanskiCjenik->setObjectName(QStringLiteral("labPlanskiCjenik"));
    n->lePlanskiCjenik = lista(n->gbNabavnaCijena, QStringLiteral("lePlanskiCjenik"));
    l->addWidget(n->cbIspisNabavneCijene, 0, 0, 1, 2);
    l->addWidget(n->rbCijenaNabavna, 1, 0, 1, 2);
    l->addWidget(n->rbCijenaZadnjaNabavnaDoDatuma, 2, 0, 1, 2);
    l->addWidget(n->rbCijenaZadnjaNabavna, 3, 0, 1, 2);
    l->addWidget(n->rbCijenaPlanska, 4, 0, 1, 2);
    l->addWidget(n->labPlanskiCjenik, 5, 0);
    l->addWidget(n->lePlanskiCjenik, 5, 1);
    l->setColumnStretch(1, 1);
    n->labPlanskiCjenik->setEnabled(false);
    n->lePlanskiCjenik->setEnabled(false);
    for (QRadioButton* r :
         {n->rbCijenaNabavna, n->rbCijenaZadnjaNabavnaDoDatuma, n->rbCijenaZadnjaNabavna, n->rbCijenaPlanska})
        QObject::connect(r, &QRadioButton::clicked, &f,
                         [&f, n] { framework::Guard([&] { PlanskiCjenik_PodesiPrikaz(f, *n); }); });
    return n;
}

void PlanskiCjenik_PodesiPrikaz(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n) {
    n.lePlanskiCjenik->setCurrentIndex(-1);
    const bool planska = n.rbCijenaPlanska->isChecked();
    n.labPlanskiCjenik->setEnabled(planska);
    n.lePlanskiCjenik->setEnabled(planska);
    qPlanskiCjenik_otvori(f, n);
}

void qPlanskiCjenik_otvori(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n) {
    try {
        const QString valuta = funkcije::IDDomaceValute(
            f.veza(), QDateTime(f.DoDatuma().isValid() ? f.DoDatuma() : QDate::currentDate(), QTime(0, 0)));
        napuni(f, n.lePlanskiCjenik,
               QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeUgovorniCjenikZaglavlja WHERE "
                              "RadnaOrganizacijaID = ") +
                   KljucSql(f.RadnaOrganizacijaID()) + QStringLiteral(" AND ValutaID = ") + KljucSql(valuta) +
                   QStringLiteral(" ORDER BY Naziv"));
    } catch (const ado::EDatabaseError& e) {
        n.lePlanskiCjenik->clear();
        framework::ShowMessage(QStringLiteral("Greška u qPlanskiCjenik_otvori:\r\n") + e.message());
    }
}

void PostaviPlanskiCjenikJedinice(TfrmDijalogAnalize& f, OsnovaNabavneCijene& n, const QString& jedinicaID) {
    if (jedinicaID.isEmpty())
        return;
    const QString cjenik = funkcije::KljucTekst(
        f.veza().ExecuteScalar(QStringLiteral("SELECT RobnoPlanskiCjenikID FROM FakturiranjePoslovneJedinice "
                                              "WHERE ID = ") +
                               KljucSql(jedinicaID)));
    if (cjenik.isEmpty())
        return;
    n.rbCijenaPlanska->setChecked(true);
    PlanskiCjenik_PodesiPrikaz(f, n);
    const bool bio = f.Skip;
    f.Skip = true;
    for (int i = 0; i < n.lePlanskiCjenik->count(); ++i)
        if (n.lePlanskiCjenik->itemData(i).toString().remove('{').remove('}').toLower() ==
            QString(cjenik).remove('{').remove('}').toLower())
            n.lePlanskiCjenik->setCurrentIndex(i);
    f.Skip = bio;
}

void PrebaciPrikazUpita(TfrmDijalogAnalize& f) {
    f.prikaziSqlText = !f.prikaziSqlText;
    framework::ShowMessage(f.prikaziSqlText ? QStringLiteral("Prikaz upita aktiviran.")
                                            : QStringLiteral("Prikaz upita deaktiviran."));
}

QString PlanskaCijenaSql(const QString& cjenik, const QString& roba) {
    return QStringLiteral(
               "COALESCE((SELECT COALESCE(ucs.Cijena, 0) - (COALESCE(ucs.Cijena, 0) / 100) * "
               "COALESCE(ucs.Rabat, 0) FROM FakturiranjeUgovorniCjenikZaglavlja ucz JOIN "
               "FakturiranjeUgovorniCjenikStavke ucs ON ucs.ZaglavljeID = ucz.ID WHERE ucz.ID = ") +
           cjenik + QStringLiteral(" AND ucs.RobaID = ") + roba +
           QStringLiteral(" ORDER BY ucs.RedniBroj DESC LIMIT 1), 0)");
}

NabavneCijene::NabavneCijene(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) : conn_(conn) {
    skladisnaJedinica_ = funkcije::KljucTekst(conn.ExecuteScalar(
        QStringLiteral("SELECT SkladisnoDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = ") +
        KljucSql(radnaOrganizacijaID)));
}

double NabavneCijene::zadnjaDo(const QString& roba, const QString& pj, const QDate& d) {
    const QString k = QStringLiteral("D|") + roba + '|' + pj + '|' + d.toString(Qt::ISODate);
    if (!zapamceno_.contains(k))
        zapamceno_.insert(k, funkcije::DajZadnjuNabavnuCijenu(conn_, roba, pj, QDateTime(d, QTime(0, 0))));
    return zapamceno_.value(k);
}

double NabavneCijene::poKlasama(const QString& roba, const QString& pj, const QDate& d) {
    const QString k = QStringLiteral("K|") + roba + '|' + pj + '|' + d.toString(Qt::ISODate);
    if (!zapamceno_.contains(k))
        zapamceno_.insert(k, funkcije::DajZadnjuNabavnuCijenuPoKlasama(
                                 conn_, roba, pj,
                                 {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"),
                                  QStringLiteral("Prijemni list"), QStringLiteral("Interni prijemni list")},
                                 QDateTime(d, QTime(0, 0))));
    return zapamceno_.value(k);
}

double NabavneCijene::cijena(OsnovaNabavneCijene::Osnova osnova, const QString& robaID,
                             const QString& jedinicaID, const QDate& datumReda, const QDate& doDatuma,
                             const QDate& datumKlasa, double planska) {
    switch (osnova) {
    case OsnovaNabavneCijene::Nabavna:
        return 0;
    case OsnovaNabavneCijene::NabavnaDoDatuma: {
        const double c = datumReda.isValid() ? zadnjaDo(robaID, jedinicaID, datumReda) : 0;
        return c != 0 ? c : zadnjaDo(robaID, jedinicaID, doDatuma);
    }
    case OsnovaNabavneCijene::ZadnjaUlazna:
        return poKlasama(robaID, jedinicaID, datumKlasa);
    case OsnovaNabavneCijene::Planska:
        break;
    }
    if (planska != 0)
        return planska;
    const double c = poKlasama(robaID, jedinicaID, datumKlasa);
    if (c != 0 || skladisnaJedinica_.isEmpty())
        return c;
    return poKlasama(robaID, skladisnaJedinica_, datumKlasa);
}

} // namespace reports
