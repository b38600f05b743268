/*
 * Builds the settings window of the logged-in user from a page description and moves values
 * between its fields and one row of NabavaPostavke. The constructor creates the controls and keeps
 * the field list in polja_. FormShow finds the user, stores the row condition in redak_ and fills
 * the fields. btnPotvrdiClick writes the fields back under the same condition, so it depends on
 * FormShow having run first.
 */
#include "goods/nabava/TfrmNabavaPostavke.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "goods/nabava/PostavkeNabave.h"
#include "platform/ado/TADOConnection.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace goods::nabava {

using framework::VrstaPolja;

// A field's first text is its column in NabavaPostavke and also the object name by which FormShow
// finds the date edit, so renaming one affects loading, saving and the focus.
QList<framework::StranicaPostavki> StranicePostavkiNabave() {
    return {{"Knjiženje",
             {{"Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
               {{"KnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
                {"KnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}},
            {"Pretpostavljeno",
             {{"Dokument koji se otvara pritiskom na gumb na alatnoj traci:",
               {{"DefaultDokumentID", "Dokument:", VrstaPolja::Sifra, PostavkeNabave::SqlDokumenata()}}},
              {"Djelatnik koji se inicijalizira kod unosa novog dokumenta:",
               {{"DefaultDjelatnikID", "Ime:", VrstaPolja::Sifra, PostavkeNabave::SqlDjelatnika()}}}}}};
}

TfrmNabavaPostavke::TfrmNabavaPostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmNabavaPostavke"));
    SetCaption(QStringLiteral("Nabava - Postavke"));
    auto* glavni = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    pcPostavke->setObjectName(QStringLiteral("pcPostavke"));
    glavni->addWidget(pcPostavke);
    // The connection is passed in because the two Sifra fields carry SQL for their lists.
    polja_ = framework::DodajStranice(pcPostavke, StranicePostavkiNabave(), &conn_);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmNabavaPostavke::FormShow() {
    TfrmInheritForm::FormShow();
    const int uid = framework::UidKorisnika(conn_);
    // A negative number means the login has no user row; stopping here keeps a settings row from
    // being made for such a number.
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    redak_ = QStringLiteral("UserID = ") + QString::number(uid);
    // A new user's row is stored at once, even when the window is then cancelled.
    PostavkeNabave::UpisiRedak(conn_, uid);
    framework::PostaviVrijednosti(
        this, polja_, framework::UcitajPostavke(conn_, QStringLiteral("NabavaPostavke"), redak_, polja_));
    pcPostavke->setCurrentIndex(0);
    if (auto* od = findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma")))
        od->setFocus();
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Postavke"), QStringLiteral("Pristup"),
                              {});
}

void TfrmNabavaPostavke::btnPotvrdiClick() {
    // Saving comes before close(), so if it throws, the window stays open with the typed values.
    framework::SpremiPostavke(conn_, QStringLiteral("NabavaPostavke"), redak_, polja_,
                              framework::ProcitajVrijednosti(this, polja_));
    close();
}

} // namespace goods::nabava
