#include "payroll/obracun/TfrmPlaceObracunAkontacije.h"

#include "payroll/obracun/Mreze.h"

#include "funkcije/Upiti.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

TfrmPlaceObracunAkontacije::TfrmPlaceObracunAkontacije(QWidget* owner, const QString& radnaOrganizacijaID)
    : QDialog(owner), OwnerForm(owner) {
    setObjectName(QStringLiteral("TfrmPlaceObracunAkontacije"));
    setWindowTitle(QStringLiteral("Plaće - Obračun - Akontacije"));
    auto* l = new QVBoxLayout(this);
    grdObracuni = Mreza(this, "grdObracuni");
    l->addWidget(grdObracuni);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPrikazi");
    btnZatvori = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnZatvori");
    l->addLayout(gumbi);
    Napuni(
        grdObracuni,
        "SELECT O.ID::text, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu, "
        "O.BrojObracunaUGodini, "
        "to_char(O.DatumObracuna, 'DD.MM.YYYY'), to_char(O.DatumIsplate, 'DD.MM.YYYY') FROM "
        "PlacaObracunParametri O JOIN PlacaVrsteDohotka D ON D.ID = O.VrstaDohotkaID AND D.Naziv = 'Plaća' "
        "WHERE O.RadnaOrganizacijaID = " +
            funkcije::GuidLiteral(radnaOrganizacijaID) +
            " AND O.IsplataAkontacije = 1 ORDER BY O.GodinaObracuna DESC, O.MjesecObracuna DESC, "
            "O.BrojObracunaUMjesecu DESC",
        {QString(), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Broj"),
         QStringLiteral("Br. u god."), QStringLiteral("Obračun"), QStringLiteral("Isplata")},
        {});
    resize(560, 320);
    connect(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
}

void TfrmPlaceObracunAkontacije::showEvent(QShowEvent* e) {
    AkontacijaID.clear();
    QDialog::showEvent(e);
}

void TfrmPlaceObracunAkontacije::btnPrikaziClick() {
    AkontacijaID = Kljuc(grdObracuni);
    accept();
}

void TfrmPlaceObracunAkontacije::btnZatvoriClick() {
    reject();
}

} // namespace payroll::obracun
