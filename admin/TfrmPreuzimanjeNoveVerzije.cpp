#include "admin/TfrmPreuzimanjeNoveVerzije.h"

#include "framework/Poruke.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TfrmPreuzimanjeNoveVerzije::TfrmPreuzimanjeNoveVerzije(QWidget* owner, ado::TADOConnection& conn,
                                                       MjestaNadogradnje mjesta)
    : QDialog(owner), nadogradnja_(std::move(mjesta), conn), conn_(conn) {
    setWindowTitle("Nadogradnja Welmoa");
    auto* l = new QVBoxLayout(this);
    QFont masno = font();
    masno.setBold(true);
    lblNaslov1 = new QLabel("Dostupna je nova verzija WELMO-a", this);
    lblNaslov2 = new QLabel("Želite pokrenuti nadogradnju programa?", this);
    for (QLabel* n : {lblNaslov1, lblNaslov2}) {
        n->setFont(masno);
        n->setAlignment(Qt::AlignCenter);
        l->addWidget(n);
    }
    QString greska;
    const QString objavljena = nadogradnja_.objavljenaVerzija(&greska);
    QString uBazi, baze;
    try {
        uBazi = conn.ExecuteScalar("SELECT trim(VerzijaWelmoa) FROM PostavkeOpce LIMIT 1").toString();
        baze = conn.ExecuteScalar("SELECT trim(VerzijaBaze) FROM PostavkeOpce LIMIT 1").toString();
    } catch (const std::exception&) {
        // The lines show their captions without values.
    }
    const QString naUpdate = nadogradnja_.verzijaNaUpdate();
    const QString tekstovi[5] = {
        "Verzija Welmoa na WEB servisu / FTP: " +
            (objavljena.isEmpty() ? "[Verzija] Neuspjela provjera na web servisu." : objavljena),
        "Tekuća verzija Welmoa: " + nadogradnja_.staraVerzija,
        "Verzija Welmoa na update mapi: " +
            (naUpdate == "00.00.00.0000" ? QString("[Welmo nije u mapi]") : naUpdate),
        "Verzija Welmoa u bazi: " + uBazi,
        "Verzija baze: " + baze,
    };
    for (int i = 0; i < 5; ++i) {
        lblVerzije[i] = new QLabel(tekstovi[i], this);
        l->addWidget(lblVerzije[i]);
    }
    if (!objavljena.isEmpty() && objavljena <= nadogradnja_.staraVerzija) {
        lblNaslov1->setText("Na FTP ne postoji novija verzija WELMO-a.");
        lblNaslov2->setText("Nema potrebe za nadogradnjom programa.");
    }
    auto* gumbi = new QHBoxLayout;
    btnPokreni = new QPushButton("&Pokreni nadogradnju", this);
    btnOdgodi = new QPushButton("&Odgodi nadogradnju", this);
    btnPokreni->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnOdgodi);
    l->addLayout(gumbi);
    connect(btnPokreni, &QPushButton::clicked, this, &TfrmPreuzimanjeNoveVerzije::PokreniNadogradnju);
    connect(btnOdgodi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPreuzimanjeNoveVerzije::PokreniNadogradnju() {
    btnPokreni->setEnabled(false);
    QString poruka;
    if (!nadogradnja_.pokreni(poruka)) {
        framework::ErrorBox(poruka);
        framework::WarningBox("Nadogradnja programa nije uspjela.");
        btnPokreni->setEnabled(true);
        return;
    }
    framework::ShowMessage(poruka);
    accept();
    if (ponovnoPokreni)
        ponovnoPokreni();
}

} // namespace admin
