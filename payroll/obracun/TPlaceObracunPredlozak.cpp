/*
 * Shows the values of one payroll run, read-only, above an editor for the entity's template. The
 * constructor lays out the labels through small local helpers, embeds the editor and hands it the
 * run, then fills the labels and refreshes the editor. Run data flows one way, from the passed
 * record into the labels, and nothing is read back from them. The buttons only set the dialog's
 * result, which tells the caller whether to go on.
 */
#include "payroll/obracun/TPlaceObracunPredlozak.h"

#include "payroll/obracun/Mreze.h"
#include "payroll/obracun/UredjivacPredloska.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll::obracun {

namespace {

// A stored decimal text as the summary shows it: a plain number with a decimal comma.
QString Broj(const QString& t) {
    // Zeros are cut only after a decimal point, so whole numbers keep theirs: "12.500" gives
    // "12,5", "100.00" gives "100" and "100" stays "100". An empty text stays empty.
    QString s = t.trimmed();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// The run's key is copied in the initialiser list because the editor is given it further down.
TPlaceObracunPredlozak::TPlaceObracunPredlozak(QWidget* owner, const QString& radnaOrganizacijaID,
                                               const RMainInfoPredlozak& info)
    : QDialog(owner), PlacaObracunParametriID(info.obracun.id) {
    setObjectName(QStringLiteral("TPlaceObracunPredlozak"));
    setWindowTitle(QStringLiteral("Predložak"));
    auto* glavni = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int red = 0;
    int stupac = 0;
    // Places a caption and its value label, then advances red and stupac, which it holds by
    // reference. After six rows it moves two columns to the right: the seventh value, "Mjes.
    // satnica:", lands in row 0, columns 2 and 3. The order of the calls below is therefore the
    // order on screen.
    const auto vrijednost = [&](const QString& natpis, const char* ime, int sirina = 1) {
        g->addWidget(new QLabel(natpis, this), red, stupac);
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(ime));
        g->addWidget(l, red, stupac + 1, 1, sirina);
        if (++red == 6) {
            red = 0;
            stupac += 2;
        }
        return l;
    };
    lbGodinaObracuna = vrijednost(QStringLiteral("Godina:"), "lbGodinaObracuna");
    lbMjesecObracuna = vrijednost(QStringLiteral("Mjesec:"), "lbMjesecObracuna");
    lbBrojObracunaUMjesecu = vrijednost(QStringLiteral("Br. u mjesecu:"), "lbBrojObracunaUMjesecu");
    lbBrojObracunaUGodini = vrijednost(QStringLiteral("Broj u godini:"), "lbBrojObracunaUGodini");
    lbDatumObracuna = vrijednost(QStringLiteral("Datum obračuna:"), "lbDatumObracuna");
    lbDatumIsplate = vrijednost(QStringLiteral("Datum isplate:"), "lbDatumIsplate");
    lbMjesecnaSatnica = vrijednost(QStringLiteral("Mjes. satnica:"), "lbMjesecnaSatnica");
    lbVrijednostBoda = vrijednost(QStringLiteral("Vrijed. boda:"), "lbVrijednostBoda");
    lbVrijednostDana = vrijednost(QStringLiteral("Vrijednost dana:"), "lbVrijednostDana");
    lbIznosStalnogDodatka = vrijednost(QStringLiteral("Stalni dodatak:"), "lbIznosStalnogDodatka");
    lbKoeficijentUvjetaRada = vrijednost(QStringLiteral("K. na u. rada:"), "lbKoeficijentUvjetaRada");
    // The eleven values end in columns 2 and 3, so the next block starts at the top of column 4. A
    // twelfth value would still fit; a thirteenth would fall on this block.
    red = 0;
    stupac = 4;
    // The kinds' names stand right of their codes.
    const auto vrsta = [&](const QString& natpis, const char* sifra, const char* naziv) {
        g->addWidget(new QLabel(natpis, this), red, stupac);
        auto* s = new QLabel(this);
        s->setObjectName(QString::fromLatin1(sifra));
        auto* n = new QLabel(this);
        n->setObjectName(QString::fromLatin1(naziv));
        g->addWidget(s, red, stupac + 1);
        g->addWidget(n, red, stupac + 2);
        ++red;
        return std::pair{s, n};
    };
    // The pair comes back as code label, then name label, and the members in tie() must stand in
    // that order.
    std::tie(lbVrstaObveznikaSifra, lbVrstaObveznikaNaziv) =
        vrsta(QStringLiteral("Vrsta obveznika:"), "lbVrstaObveznikaSifra", "lbVrstaObveznikaNaziv");
    std::tie(lbVrstaObracunaSifra, lbVrstaObracunaNaziv) =
        vrsta(QStringLiteral("Vrsta obračuna:"), "lbVrstaObracunaSifra", "lbVrstaObracunaNaziv");
    // The boxes continue below the two kinds, in rows 2 to 5, each across the block's three
    // columns. They are disabled because they only display the run's marks.
    const auto oznaka = [&](const QString& natpis) {
        auto* c = new QCheckBox(natpis, this);
        c->setEnabled(false);
        g->addWidget(c, red++, stupac, 1, 3);
        return c;
    };
    cbObradaKredita = oznaka(QStringLiteral("Obrada kredita"));
    cbObradaObustava = oznaka(QStringLiteral("Obrada obustava"));
    cbMinuliRad = oznaka(QStringLiteral("Minuli rad"));
    cbIsplataAkontacije = oznaka(QStringLiteral("Isplata akontacije"));
    glavni->addLayout(g);

    Uredjivac = new UredjivacPredloska(this, radnaOrganizacijaID);
    // The run and the flag are set before Osvjezi() is called at the end of the constructor, so
    // the first refresh already works with them.
    Uredjivac->PostaviObracun(PlacaObracunParametriID);
    Uredjivac->PopisiIMjesecVrste = true;
    glavni->addWidget(Uredjivac);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPredlozakOdustani = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnPredlozakOdustani");
    btnPredlozakPotvrdi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPredlozakPotvrdi");
    glavni->addLayout(gumbi);
    resize(1100, 560);

    connect(btnPredlozakPotvrdi, &QPushButton::clicked, this, [this] { btnPredlozakPotvrdiClick(); });
    connect(btnPredlozakOdustani, &QPushButton::clicked, this, [this] { btnPredlozakOdustaniClick(); });
    AddMainInfo(info);
    Uredjivac->Osvjezi();
}

// Overwrites every summary label and box, so it can be called again with new values. It changes
// neither PlacaObracunParametriID nor the run given to the editor.
void TPlaceObracunPredlozak::AddMainInfo(const RMainInfoPredlozak& info) {
    const ParametriObracuna& o = info.obracun;
    lbGodinaObracuna->setText(QString::number(o.godina));
    lbMjesecObracuna->setText(QString::number(o.mjesec));
    lbBrojObracunaUMjesecu->setText(QString::number(o.brojUMjesecu));
    lbBrojObracunaUGodini->setText(QString::number(o.brojUGodini));
    // An invalid date turns into an empty text, leaving the label blank.
    lbDatumObracuna->setText(o.datumObracuna.toString(QStringLiteral("dd.MM.yyyy")));
    lbDatumIsplate->setText(o.datumIsplate.toString(QStringLiteral("dd.MM.yyyy")));
    lbMjesecnaSatnica->setText(Broj(o.mjesecnaSatnica));
    lbVrijednostBoda->setText(Broj(o.vrijednostBoda));
    lbVrijednostDana->setText(Broj(o.vrijednostDana));
    lbIznosStalnogDodatka->setText(Broj(o.iznosStalnogDodatka));
    lbKoeficijentUvjetaRada->setText(Broj(o.koeficijentUvjetaRada));
    lbVrstaObveznikaSifra->setText(info.vrstaObveznikaSifra.trimmed());
    lbVrstaObveznikaNaziv->setText(info.vrstaObveznikaNaziv.trimmed());
    lbVrstaObracunaSifra->setText(info.vrstaObracunaSifra.trimmed());
    lbVrstaObracunaNaziv->setText(info.vrstaObracunaNaziv.trimmed());
    // Disabling a box stops only the user; setChecked() still works on it.
    cbObradaKredita->setChecked(o.obradaKredita);
    cbObradaObustava->setChecked(o.obradaObustava);
    cbMinuliRad->setChecked(o.minuliRad);
    cbIsplataAkontacije->setChecked(o.isplataAkontacije);
}

// Saves nothing itself; the accepted result is all the caller gets from this step.
void TPlaceObracunPredlozak::btnPredlozakPotvrdiClick() {
    accept();
}

// Gives the same result as closing the window or pressing Escape.
void TPlaceObracunPredlozak::btnPredlozakOdustaniClick() {
    reject();
}

} // namespace payroll::obracun
