/*
 * Supplies the filter groups shared by the goods report dialogs and reads them into one
 * FiltriRobe. Each Dodaj method builds one group and sets its member pointers; the reading and
 * checking methods test those pointers, so a dialog takes just the groups it needs. Handlers keep
 * the groups consistent, with the flag Skip raised while code changes a control, so that the
 * change does not set off the other handlers. The Provjeri methods check the input, and Filtri
 * then takes a snapshot of it for the statement builders.
 */
#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace goods::izvjestaji {

using reports::DatumSql;
using reports::KljucSql;

namespace {

// "cbVrsta" + the column, "cbVrstaNeoznaceno" for none.
const char* const kImenaVrsta[kVrsta] = {
    "cbVrstaUsluga",           "cbVrstaKomisionaRoba", "cbVrstaRoba",           "cbVrstaProizvod",
    "cbVrstaPoluproizvod",     "cbVrstaTrgovackaRoba", "cbVrstaRepromaterijal", "cbVrstaAmbalaza",
    "cbVrstaOpasnaKemikalija", "cbVrstaOsnovnaRoba",   "cbVrstaIzvedenaRoba",   "cbVrstaNeoznaceno"};
// Indexed like NatpisiStatusa, cbStatus and FiltriRobe::statusi. The position is what links a box
// to its filter, so a new status must take the same index in all of them.
const char* const kImenaStatusa[kStatusa] = {
    "cbStatusNema",       "cbStatusKnjizen",    "cbStatusZakljucen",           "cbStatusStorniran",
    "cbStatusRezerviran", "cbStatusFakturiran", "cbStatusProgramskiGeneriran", "cbStatusAutomatskiGeneriran",
    "cbStatusObradjen"};
// The kinds' places on the page, in the order of the dialogs' design.
constexpr int kRedVrsta[kVrsta] = {0, 2, 3, 4, 5, 6, 7, 1, 8, 9, 10, 11};

} // namespace

// Adds no filter groups of its own; until a Dodaj method is called, its group does not exist and
// the other methods pass over it.
TfrmRobniIzvjestaj::TfrmRobniIzvjestaj(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                                       const QString& naslov)
    : TfrmDijalogAnalize(owner, conn, modul, naslov, QStringLiteral("DJGTPM"),
                         reports::PraviloOdDatuma::Nista) {}

// With prati set, the to date follows the from date once editing ends; naSvakuPromjenu makes it
// follow on each keystroke as well.
void TfrmRobniIzvjestaj::DodajRazdobljeRobe(bool prati, bool naSvakuPromjenu) {
    DodajRazdoblje();
    if (!prati)
        return;
    connect(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field without typing changes nothing. Clearing the flag makes a later
        // editingFinished without new typing do nothing too, so a to date chosen in the meantime
        // is kept.
        if (!dtpOdDatuma->isModified())
            return;
        dtpOdDatuma->setModified(false);
        PratiOdDatum();
    });
    if (naSvakuPromjenu)
        connect(dtpOdDatuma, &QLineEdit::textEdited, this, [this] { PratiOdDatum(); });
}

// Copies the from date to the to date, so that typing 15 March gives a report of that one day. 1
// January of the current year is left out, which keeps the to date for a report since the start of
// the year; 1 January of an earlier year is copied like any other day. A half-typed date is
// ignored.
void TfrmRobniIzvjestaj::PratiOdDatum() {
    if (!dtpOdDatuma->DateValid())
        return;
    const QVariant od = dtpOdDatuma->Date();
    if (od.isNull() || od.toDate() == QDate(QDate::currentDate().year(), 1, 1))
        return;
    dtpDoDatuma->SetDate(od);
}

void TfrmRobniIzvjestaj::DodajVrste(QWidget* stranica) {
    QGridLayout* g = Grupa(stranica, QStringLiteral("Vrsta:"));
    int n = 0;
    // Here n is the place on the page and k the kind's index, which names, captions and filters
    // share. The eighth place (n = 7) holds kind 1 and lands in row 1 of the second column, as
    // columns are filled six deep.
    for (int k : kRedVrsta) {
        auto* cb = new QCheckBox(QString::fromUtf8(NatpisiVrsta()[k]), this);
        cb->setObjectName(QString::fromLatin1(kImenaVrsta[k]));
        // All kinds start ticked except index 0, services; PostaviVrste can set another start.
        cb->setChecked(k != 0);
        g->addWidget(cb, n % 6, n / 6);
        cbVrsta[k] = cb;
        ++n;
    }
}

// Sets the ticks by three groups: index 0, index 1 and all the rest, the box for goods without a
// kind included. Boxes not created are skipped, so calling it before DodajVrste has no effect.
void TfrmRobniIzvjestaj::PostaviVrste(bool usluga, bool komisiona, bool ostale) {
    for (int k = 0; k < kVrsta; ++k)
        if (cbVrsta[k])
            cbVrsta[k]->setChecked(k == 0 ? usluga : k == 1 ? komisiona : ostale);
}

// Creates boxes for the listed indexes, five to a column, unticked. A status not listed has no box
// and reads as not chosen in Filtri.
void TfrmRobniIzvjestaj::DodajStatuse(QWidget* stranica, const QString& naslov,
                                      std::initializer_list<int> koji) {
    QGridLayout* g = Grupa(stranica, naslov);
    int n = 0;
    for (int k : koji) {
        auto* cb = new QCheckBox(QString::fromUtf8(NatpisiStatusa()[k]), this);
        cb->setObjectName(QString::fromLatin1(kImenaStatusa[k]));
        g->addWidget(cb, n % 5, n / 5);
        cbStatus[k] = cb;
        ++n;
    }
}

// Builds the choice between all classifiers and a range. Both lists are filled from one query;
// each item holds the key as its data and the code and name under the roles kOznaka and kNaziv,
// which Filtri reads back.
void TfrmRobniIzvjestaj::DodajKlasifikatore(QWidget* stranica) {
    QGridLayout* g = Grupa(stranica, QStringLiteral("Klasifikatori:"));
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), this);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od:"), this);
    rbSviKlasifikatori->setObjectName(QStringLiteral("rbSviKlasifikatori"));
    rbOdDoKlasifikatora->setObjectName(QStringLiteral("rbOdDoKlasifikatora"));
    rbSviKlasifikatori->setChecked(true);
    leOdKlasifikatora = new QComboBox(this);
    leDoKlasifikatora = new QComboBox(this);
    leOdKlasifikatora->setObjectName(QStringLiteral("leOdKlasifikatora"));
    leDoKlasifikatora->setObjectName(QStringLiteral("leDoKlasifikatora"));
    leOdKlasifikatora->setProperty("upit", QStringLiteral("qOdKlasifikatora"));
    leDoKlasifikatora->setProperty("upit", QStringLiteral("qDoKlasifikatora"));
    g->addWidget(rbSviKlasifikatori, 0, 0);
    g->addWidget(rbOdDoKlasifikatora, 1, 0);
    g->addWidget(leOdKlasifikatora, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Do:"), this), 2, 0);
    g->addWidget(leDoKlasifikatora, 2, 1);
    g->setColumnStretch(1, 1);
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora}) {
            const QString oznaka = q.FieldByName(QStringLiteral("Oznaka")).AsString();
            const QString naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
            c->addItem(oznaka + QStringLiteral(" - ") + naziv,
                       funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
            c->setItemData(c->count() - 1, oznaka, kOznaka);
            c->setItemData(c->count() - 1, naziv, kNaziv);
        }
    // Qt selects the first item added to an empty list, so the choice is cleared after filling.
    // The handlers are connected below this point; connected earlier, the filling would switch the
    // range on by itself.
    leOdKlasifikatora->setCurrentIndex(-1);
    leDoKlasifikatora->setCurrentIndex(-1);
    connect(leOdKlasifikatora, &QComboBox::currentIndexChanged, this,
            [this] { framework::Guard([this] { leOdKlasifikatoraChange(); }); });
    // Picking an upper bound switches to the range but leaves the lower one alone.
    connect(leDoKlasifikatora, &QComboBox::currentIndexChanged, this, [this] {
        if (Skip)
            return;
        Skip = true;
        rbOdDoKlasifikatora->setChecked(true);
        Skip = false;
    });
    connect(rbOdDoKlasifikatora, &QRadioButton::clicked, this, [this] {
        if (!Skip)
            leOdKlasifikatora->setFocus();
    });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        if (Skip)
            return;
        // Emptying the lists fires their change handlers, and the one of the upper list would tick
        // the range again; Skip holds them back.
        Skip = true;
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
        rbSviKlasifikatori->setChecked(true);
        Skip = false;
    });
}

// Carries the lower bound over to the upper one, so one pick gives a range of a single classifier
// and the user widens it afterwards. Each new lower bound overwrites the upper one; clearing it
// clears both and leaves the radio buttons as they are.
void TfrmRobniIzvjestaj::leOdKlasifikatoraChange() {
    if (Skip)
        return;
    Skip = true;
    const QString oznaka = leOdKlasifikatora->currentData(kOznaka).toString();
    if (leOdKlasifikatora->currentIndex() < 0) {
        leDoKlasifikatora->setCurrentIndex(-1);
    } else {
        const int i = leDoKlasifikatora->findData(oznaka, kOznaka);
        if (i >= 0)
            leDoKlasifikatora->setCurrentIndex(i);
        rbOdDoKlasifikatora->setChecked(true);
    }
    Skip = false;
}

// Adds the choice of document kind and, with smjerovi, the two buttons for all inputs or all
// outputs. A change of kind refreshes the proposed numbers.
GrupaFiltera* TfrmRobniIzvjestaj::DodajDokumente(QWidget* stranica, const QString& naslov, const QString& sql,
                                                 bool smjerovi, const QString& poruka,
                                                 const QStringList& imena) {
    grpDokumenti = DodajGrupu(stranica, naslov, QStringLiteral("Svi"), sql, poruka, imena);
    connect(grpDokumenti->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            PodesiMaxBroj();
    });
    if (!smjerovi)
        return grpDokumenti;
    // The buttons go into the group's own box, so its layout must be a QGridLayout; the cast does
    // not check that.
    auto* l = static_cast<QGridLayout*>(grpDokumenti->gb->layout());
    rbUlazniDokumenti = new QRadioButton(QStringLiteral("Ulazni"), grpDokumenti->gb);
    rbIzlazniDokumenti = new QRadioButton(QStringLiteral("Izlazni"), grpDokumenti->gb);
    rbUlazniDokumenti->setObjectName(QStringLiteral("rbUlazniDokumenti"));
    rbIzlazniDokumenti->setObjectName(QStringLiteral("rbIzlazniDokumenti"));
    l->addWidget(rbUlazniDokumenti, 1, 0);
    l->addWidget(rbIzlazniDokumenti, 1, 1);
    for (QRadioButton* rb : {rbUlazniDokumenti, rbIzlazniDokumenti})
        connect(rb, &QRadioButton::clicked, this, [this, rb] {
            // A direction and a single kind exclude each other, so the kind is cleared, with the
            // button ticked again afterwards in case the clearing moved the choice. As Skip
            // silences the handler, PodesiMaxBroj is called by hand and empties the numbers.
            Skip = true;
            grpDokumenti->le->setCurrentIndex(-1);
            rb->setChecked(true);
            Skip = false;
            PodesiMaxBroj();
        });
    return grpDokumenti;
}

GrupaFiltera* TfrmRobniIzvjestaj::DodajPartnera(QWidget* stranica, const QString& poruka) {
    // Partners have no code here; NULL AS Oznaka still gives the statement the columns ID, Oznaka
    // and Naziv.
    grpPoslovniPartner = DodajGrupu(
        stranica, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"),
        poruka,
        {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
         QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
         QStringLiteral("qPoslovniPartneri")});
    return grpPoslovniPartner;
}

// Both fields are created together, and the other methods rely on it: they test edtOdBroja and
// then use edtDoBroja too.
void TfrmRobniIzvjestaj::DodajBrojeve(QWidget* stranica) {
    QGridLayout* g = Grupa(stranica, QStringLiteral("Broj dokumenta:"));
    edtOdBroja = new QLineEdit(this);
    edtDoBroja = new QLineEdit(this);
    edtOdBroja->setObjectName(QStringLiteral("edtOdBroja"));
    edtDoBroja->setObjectName(QStringLiteral("edtDoBroja"));
    for (QLineEdit* e : {edtOdBroja, edtDoBroja})
        e->setAlignment(Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 0, 0);
    g->addWidget(edtOdBroja, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 0, 2);
    g->addWidget(edtDoBroja, 0, 3);
}

// Starts with AND because it is appended to a WHERE already begun. Both dates must be valid, which
// PodesiMaxBroj checks first. The period runs to the end of the to date, as in the report
// statements.
QString TfrmRobniIzvjestaj::UvjetMaxBroja() const {
    QString u = QStringLiteral(" AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(OdDatuma()) +
                QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(DoDatuma().addDays(1));
    if (grpPoslovnaJedinica && !Izabrani(*grpPoslovnaJedinica).isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovnaJedinicaID = ") +
             KljucSql(Izabrani(*grpPoslovnaJedinica));
    return u;
}

// Proposes the full number range of the chosen kind in the period and unit: if the highest number
// is 57, the fields get 1 and 57. They are emptied first, so numbers of the previous kind do not
// stay when no kind is chosen or a date is invalid.
void TfrmRobniIzvjestaj::PodesiMaxBroj() {
    if (!edtOdBroja || !grpDokumenti)
        return;
    edtOdBroja->clear();
    edtDoBroja->clear();
    const QString dokument = Izabrani(*grpDokumenti);
    if (dokument.isEmpty() || !OdDatuma().isValid() || !DoDatuma().isValid())
        return;
    // MAX over no rows is null, turned into 0 here. The fields then show 1 and 0, a range
    // ProvjeriBrojeve refuses.
    const QVariant max = veza().ExecuteScalar(
        QStringLiteral("SELECT isnull(MAX(FakturiranjeZaglavlja.Broj), 0) FROM FakturiranjeZaglavlja WHERE "
                       "FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
        KljucSql(RadnaOrganizacijaID()) +
        QStringLiteral(" AND FakturiranjeZaglavlja.DokumentFakturiranjaID = ") + KljucSql(dokument) +
        UvjetMaxBroja());
    edtOdBroja->setText(QStringLiteral("1"));
    edtDoBroja->setText(QString::number(max.toInt()));
}

// Reads the controls into a plain value, so the report no longer depends on the dialog. Names are
// filled just where a key is chosen, since the report heads print them.
FiltriRobe TfrmRobniIzvjestaj::Filtri() const {
    FiltriRobe f;
    f.modul = FModul;
    f.RadnaOrganizacijaID = RadnaOrganizacijaID();
    f.od = OdDatuma();
    f.do_ = DoDatuma();
    if (grpPoslovnaJedinica) {
        f.poslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
        f.poslovnaJedinicaNaziv =
            f.poslovnaJedinicaID.isEmpty() ? QString() : NazivIzabranog(*grpPoslovnaJedinica);
    }
    for (int k = 0; k < kVrsta; ++k)
        f.vrste[k] = cbVrsta[k] && cbVrsta[k]->isChecked();
    for (int k = 0; k < kStatusa; ++k)
        f.statusi[k] = cbStatus[k] && cbStatus[k]->isChecked() && cbStatus[k]->isEnabled();
    if (rbOdDoKlasifikatora && rbOdDoKlasifikatora->isChecked()) {
        // The range is passed by code, not by key, with the names alongside for the report's head.
        // With "Svi" chosen all four stay at their defaults.
        f.klasifikatorOd = leOdKlasifikatora->currentData(kOznaka).toString();
        f.klasifikatorDo = leDoKlasifikatora->currentData(kOznaka).toString();
        f.klasifikatorOdNaziv = leOdKlasifikatora->currentData(kNaziv).toString();
        f.klasifikatorDoNaziv = leDoKlasifikatora->currentData(kNaziv).toString();
    }
    if (grpDokumenti) {
        f.dokumentID = Izabrani(*grpDokumenti);
        f.dokumentNaziv = f.dokumentID.isEmpty() ? QString() : NazivIzabranog(*grpDokumenti);
    }
    f.samoUlazni = rbUlazniDokumenti && rbUlazniDokumenti->isChecked();
    f.samoIzlazni = rbIzlazniDokumenti && rbIzlazniDokumenti->isChecked();
    if (grpPoslovniPartner) {
        f.partnerID = Izabrani(*grpPoslovniPartner);
        f.partnerNaziv = f.partnerID.isEmpty() ? QString() : NazivIzabranog(*grpPoslovniPartner);
    }
    if (edtOdBroja) {
        // Empty or non-numeric text becomes 0, which the synthetics' statement takes as no number
        // range.
        f.odBroja = edtOdBroja->text().trimmed().toInt();
        f.doBroja = edtDoBroja->text().trimmed().toInt();
    }
    return f;
}

// Refuses a range with either end unchosen, giving the caller's message and the lower list; with
// "Svi" there is nothing to check.
void TfrmRobniIzvjestaj::ProvjeriKlasifikatore(const QString& poruka) {
    if (rbOdDoKlasifikatora && rbOdDoKlasifikatora->isChecked() &&
        (leOdKlasifikatora->currentIndex() < 0 || leDoKlasifikatora->currentIndex() < 0))
        Odbij(poruka, leOdKlasifikatora);
}

// Applies when one document kind is chosen, since the numbers are not used otherwise. The parsed
// values are written back, so the user sees what was understood: " 007" becomes 7, and "abc"
// becomes 0 and is refused. A range of 5 to 3 is refused, 5 to 5 is a single document.
void TfrmRobniIzvjestaj::ProvjeriBrojeve() {
    if (!edtOdBroja || !grpDokumenti || !grpDokumenti->rbJedna->isChecked())
        return;
    const int od = edtOdBroja->text().trimmed().toInt();
    const int do_ = edtDoBroja->text().trimmed().toInt();
    edtOdBroja->setText(QString::number(od));
    edtDoBroja->setText(QString::number(do_));
    if (od == 0 || do_ == 0 || do_ < od)
        Odbij(QStringLiteral("Neispravno upisani brojevi dokumenata."), edtOdBroja);
}

} // namespace goods::izvjestaji
