/*
 * Gathers the user's choices for a goods and services list into an OpcijeListeRobe and passes it
 * to IspisiListuRobe. The constructor builds the controls and ticks the defaults from
 * ZadaneOpcijeListeRobe; FormShow then loads the two filter combos from the database. A click on
 * Prikaži calls btnPrikaziClick, which goes on to the print if Opcije can read a complete set. The
 * column and kind captions serve both as map keys and as the values handed over, so changing a
 * caption also changes what the print receives.
 */
#include "sales/ispis/TfrmDijeljeniMaticniIspisListaRobeUsluga.h"

#include "framework/Guard.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/IspisListeRobe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::ispis {

namespace {

// setLayout moves the widgets of the layout under the new box. Radio buttons exclude one another
// among siblings, so a box around each set is what lets Klasifikatori, PDV and Poredak ispisa hold
// separate choices.
QGroupBox* grupa(QWidget* roditelj, const QString& naslov, QLayout* l) {
    auto* g = new QGroupBox(naslov, roditelj);
    g->setLayout(l);
    return g;
}

} // namespace

TfrmDijeljeniMaticniIspisListaRobeUsluga::TfrmDijeljeniMaticniIspisListaRobeUsluga(QWidget* owner,
                                                                                   ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption(QStringLiteral("Dijeljeni matični podaci - Ispis liste robe/usluga"));
    const OpcijeListeRobe zadano = ZadaneOpcijeListeRobe();
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("Osnovno"));
    auto* lo = new QVBoxLayout(osnovno);

    // The control parameters are references to pointers, so each call stores its new widgets in
    // the members named at the call.
    const auto filter = [&](const QString& naslov, QRadioButton*& svi, QRadioButton*& za, QComboBox*& izbor) {
        auto* l = new QHBoxLayout;
        svi = new QRadioButton(QStringLiteral("Svi"), osnovno);
        za = new QRadioButton(QStringLiteral("Za:"), osnovno);
        izbor = new QComboBox(osnovno);
        svi->setChecked(true);
        l->addWidget(svi);
        l->addWidget(za);
        l->addWidget(izbor, 1);
        lo->addWidget(grupa(osnovno, naslov, l));
        QRadioButton* zaGumb = za;
        // activated fires on a choice by the user, not on changes made by code, so filling the
        // combo in FormShow leaves Svi selected.
        connect(izbor, &QComboBox::activated, this, [zaGumb] { zaGumb->setChecked(true); });
    };
    filter(QStringLiteral("Klasifikatori:"), rbKlasifikatoriSvi, rbKlasifikatoriZa, leZaKlasifikatorNaziv);
    filter(QStringLiteral("PDV:"), rbPDVSvi, rbPDVZa, leZaPDVNaziv);

    auto* lk = new QGridLayout;
    int i = 0;
    // The grid has four boxes a row: the fifth caption, Naziv 2, has i = 4 and lands in row 1,
    // column 0. A box starts ticked when its caption equals an entry of zadano.Kolone.
    for (const char* k : {"Oznaka", "Naziv", "Mjera", "Klasifikator", "Naziv 2", "Napomena", "Opis 1",
                          "Opis 2", "Bar-Code", "Kataloška oznaka", "PDV"}) {
        const QString naziv = QString::fromUtf8(k);
        auto* c = new QCheckBox(naziv, osnovno);
        c->setChecked(zadano.Kolone.contains(naziv));
        kolone.insert(naziv, c);
        lk->addWidget(c, i / 4, i % 4);
        ++i;
    }
    lo->addWidget(grupa(osnovno, QStringLiteral("Kolone za ispis:"), lk));
    auto* lp = new QHBoxLayout;
    rbPoNazivu = new QRadioButton(QStringLiteral("Po nazivu robe"), osnovno);
    rbPoKataloskojOznaci = new QRadioButton(QStringLiteral("Po kataloškoj oznaci robe"), osnovno);
    rbPoOznaci = new QRadioButton(QStringLiteral("Po oznaci robe"), osnovno);
    rbPoNazivu->setChecked(true);
    for (QRadioButton* r : {rbPoNazivu, rbPoKataloskojOznaci, rbPoOznaci})
        lp->addWidget(r);
    lo->addWidget(grupa(osnovno, QStringLiteral("Poredak ispisa:"), lp));

    auto* podjela = new QWidget(kartice);
    kartice->addTab(podjela, QStringLiteral("Podjela"));
    auto* lv = new QGridLayout;
    // The counter is shared with the columns grid and has to restart, or the first kind would
    // begin at i = 11, in row 3, column 2.
    i = 0;
    for (const char* v :
         {"Usluga", "Roba", "Proizvod", "Poluproizvod", "Trgovačka roba", "Repromaterijal", "Ambalaža",
          "KomisionaRoba", "Opasna kemikalija", "Osnovna roba", "Izvedena roba", "Neoznačeno"}) {
        const QString naziv = QString::fromUtf8(v);
        auto* c = new QCheckBox(naziv, podjela);
        c->setChecked(zadano.Vrste.contains(naziv));
        vrste.insert(naziv, c);
        lv->addWidget(c, i / 3, i % 3);
        ++i;
    }
    (new QVBoxLayout(podjela))->addWidget(grupa(podjela, QStringLiteral("Vrsta:"), lv));

    auto* dno = new QHBoxLayout;
    glavni->addLayout(dno);
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmDijeljeniMaticniIspisListaRobeUsluga::FormShow() {
    TfrmInheritForm::FormShow();
    // Clearing first keeps a repeated FormShow from doubling the entries. The ID travels as item
    // data, which is what Opcije reads back.
    const auto napuni = [this](QComboBox* c, const char* tablica) {
        c->clear();
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT ID, Oznaka, Naziv FROM %1 ORDER BY Naziv").arg(QLatin1String(tablica)));
        q.Open();
        for (; !q.Eof(); q.Next())
            c->addItem(q.FieldByName("Oznaka").AsString() + " " + q.FieldByName("Naziv").AsString(),
                       q.FieldByName("ID").AsString());
        // An empty combo selects its first added item by itself. Resetting to -1 makes the user
        // choose, and Opcije detects a missing choice by the empty data.
        c->setCurrentIndex(-1);
    };
    napuni(leZaKlasifikatorNaziv, "FakturiranjeKlasifikatori");
    napuni(leZaPDVNaziv, "PoreziNaDodanuVrijednostZaglavlja");
}

// Starts from a fresh object, so nothing from an earlier call survives. An ID stays empty while
// its Za: button is off. After false the object is only partly filled and must not be used.
bool TfrmDijeljeniMaticniIspisListaRobeUsluga::Opcije(OpcijeListeRobe& o) const {
    o = {};
    if (rbKlasifikatoriZa->isChecked()) {
        o.KlasifikatorID = leZaKlasifikatorNaziv->currentData().toString();
        if (o.KlasifikatorID.isEmpty())
            return false;
    }
    if (rbPDVZa->isChecked()) {
        o.PDVID = leZaPDVNaziv->currentData().toString();
        if (o.PDVID.isEmpty())
            return false;
    }
    // QMap iterates by key, so the ticked columns arrive sorted by caption and not in screen
    // order: Oznaka and Naziv are passed as Naziv, Oznaka.
    for (auto it = kolone.cbegin(); it != kolone.cend(); ++it)
        if (it.value()->isChecked())
            o.Kolone << it.key();
    for (auto it = vrste.cbegin(); it != vrste.cend(); ++it)
        if (it.value()->isChecked())
            o.Vrste << it.key();
    // Order by name is the fallback when neither of the other two buttons is on.
    o.Red = rbPoOznaci->isChecked()             ? OpcijeListeRobe::Poredak::PoOznaci
            : rbPoKataloskojOznaci->isChecked() ? OpcijeListeRobe::Poredak::PoKataloskojOznaci
                                                : OpcijeListeRobe::Poredak::PoNazivu;
    return true;
}

void TfrmDijeljeniMaticniIspisListaRobeUsluga::btnPrikaziClick() {
    OpcijeListeRobe o;
    if (!Opcije(o))
        return;
    IspisiListuRobe(conn_, o, this);
}

} // namespace sales::ispis
