#include "admin/TfrmPreuzimanjeNoveVerzije.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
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
    // The decision fills the module flags and the mandatory moment.
    odluka_ = nadogradnja_.ProvjeraNoveVerzijePrograma();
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
    const bool modul =
        nadogradnja_.preuzmiZaModul[0] || nadogradnja_.preuzmiZaModul[1] || nadogradnja_.preuzmiZaModul[2];
    bool potrebna = true;
    if (modul)
        lblNaslov1->setText("Na WEB servisu je nova verzija WELMO-a");
    else if (!objavljena.isEmpty() && objavljena > naUpdate)
        lblNaslov1->setText("Na FTP je novija verzija nego na Update.");
    else if (!objavljena.isEmpty()) {
        lblNaslov1->setText("Na FTP ne postoji novija verzija WELMO-a.");
        lblNaslov2->setText("Nema potrebe za nadogradnjom programa.");
        potrebna = false;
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
    connect(btnOdgodi, &QPushButton::clicked, this, [this] {
        if (OdgodiNadogradnju())
            reject();
    });
    for (QPushButton* b : {btnPokreni, btnOdgodi})
        b->installEventFilter(this);
    if (!potrebna)
        btnOdgodi->setFocus();
}

bool TfrmPreuzimanjeNoveVerzije::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F7)
        f7 = true;
    return QDialog::eventFilter(o, e);
}

void TfrmPreuzimanjeNoveVerzije::showEvent(QShowEvent* e) {
    f7 = false;
    QDialog::showEvent(e);
}

bool TfrmPreuzimanjeNoveVerzije::OdgodiNadogradnju() {
    const QDateTime obavezno = nadogradnja_.obaveznoOd;
    if (!obavezno.isValid())
        return true;
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Information;
    r.customButtons = {"Nadogradi"};
    if (QDateTime::currentDateTime() > obavezno) {
        r.text = "Zbog zakonskih promjena ili nadogradnje programa ova nadogradnja je obavezna!";
        r.buttons = f7 ? QMessageBox::Close : QMessageBox::StandardButtons{};
    } else {
        r.text = "Nadogradnju možete odgoditi do " + QLocale().toString(obavezno, QLocale::ShortFormat);
        r.buttons = {};
        r.customButtons << "Odgodi";
    }
    if (framework::dialogSeam().message(r) != framework::kCustomButtonBase)
        return r.customButtons.size() > 1 || f7;
    PokreniNadogradnju();
    return false;
}

void TfrmPreuzimanjeNoveVerzije::ProvjeraPriPokretanju() {
    if (odluka_ == "preuzmi") {
        framework::ShowModal(*this);
        return;
    }
    if (odluka_ != "nadogradi")
        return;
    if (framework::AskYesNo("Dostupna je nova verzija programa na Update.\r\n"
                            "Preporučljivo je prihvatiti ovu nadogradnju.\r\n\r\n"
                            "Želite pokrenuti nadogradnju programa?") != QMessageBox::Yes) {
        OdgodiNadogradnju();
        return;
    }
    QString poruka;
    if (!nadogradnja_.nadogradiProgram(poruka)) {
        framework::ErrorBox(poruka);
        return;
    }
    framework::ShowMessage(poruka);
    if (ponovnoPokreni)
        ponovnoPokreni();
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
