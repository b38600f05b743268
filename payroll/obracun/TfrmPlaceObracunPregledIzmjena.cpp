/*
 * Shows one payroll's reduction of the first-pillar (MIO1) base and saves the user's changes
 * through obracuni_. The constructor builds the window and fills it from the saved values; after
 * that the mark typed by the user decides which group of fields is shown and which amounts are
 * reset. Edits stay in the fields until one of the two save buttons is pressed. Both buttons hand
 * the save result to Odbij, which keeps the window open on a refusal. Only "Potvrdi" ends in
 * accept, so an accepted dialog means the mark and its amounts were all saved.
 */
#include "payroll/obracun/TfrmPlaceObracunPregledIzmjena.h"

#include "framework/Poruke.h"
#include "payroll/obracun/Mreze.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

// The signals are connected before the values are loaded. That is harmless because setText does
// not emit editingFinished, so filling the mark does not run its exit handler and reset the
// amounts just read.
TfrmPlaceObracunPregledIzmjena::TfrmPlaceObracunPregledIzmjena(QWidget* owner, const QString& zaglavljeID)
    : QDialog(owner), zaglavlje_(zaglavljeID.trimmed()), obracuni_(Veza(), QString()) {
    setObjectName(QStringLiteral("frmPlaceObracunPregledIzmjena"));
    setWindowTitle(QStringLiteral("Pregled"));
    auto* l = new QVBoxLayout(this);
    auto* tabovi = new QTabWidget(this);
    auto* osnovno = new QWidget(tabovi);
    auto* lo = new QVBoxLayout(osnovno);
    auto* oznaka = new QHBoxLayout;
    Label99 = new QLabel(QStringLiteral("Oznaka načina umanjenja MIO1 osnovice:"), osnovno);
    oznaka->addWidget(Label99);
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1 = new QLineEdit(osnovno);
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setObjectName(
        QStringLiteral("dbeOznakaNacinaUmanjenjaOsnoviceMIO1"));
    oznaka->addWidget(dbeOznakaNacinaUmanjenjaOsnoviceMIO1);
    btnAzurirajOznakuNacinaUmanjenjaMIO1 =
        Gumb(osnovno, oznaka, QStringLiteral("Ažuriraj"), "btnAzurirajOznakuNacinaUmanjenjaMIO1");
    lo->addLayout(oznaka);
    // Adds a right-aligned amount field with its caption as a row of the given form. The object
    // name is set from the same identifier as the member, so the field can be found by name.
    const auto polje = [](QWidget* roditelj, QFormLayout* f, const QString& natpis, const char* ime) {
        auto* e = new QLineEdit(roditelj);
        e->setObjectName(QString::fromLatin1(ime));
        e->setAlignment(Qt::AlignRight);
        f->addRow(natpis, e);
        return e;
    };
    gbPostotakUmanjenjaPoreza =
        new QGroupBox(QStringLiteral("Oznaka 2 - koriste se podaci Porezne uprave "), osnovno);
    gbPostotakUmanjenjaPoreza->setObjectName(QStringLiteral("gbPostotakUmanjenjaPoreza"));
    auto* f2 = new QFormLayout(gbPostotakUmanjenjaPoreza);
    dbeMIO1IznosUmanjenja =
        polje(gbPostotakUmanjenjaPoreza, f2, QStringLiteral("Iznos umanjenja mjesečne MIO1 osnovice :"),
              "dbeMIO1IznosUmanjenja");
    lo->addWidget(gbPostotakUmanjenjaPoreza);
    gbIzjavePoslodavaca =
        new QGroupBox(QStringLiteral("Oznaka 3 - Djelatnik dostavlja Izjave svim poslodavcima"), osnovno);
    gbIzjavePoslodavaca->setObjectName(QStringLiteral("gbIzjavePoslodavaca"));
    auto* f3 = new QFormLayout(gbIzjavePoslodavaca);
    dbeIznosBrutoPlaceSvihPoslodavaca =
        polje(gbIzjavePoslodavaca, f3, QStringLiteral("Ukupna bruto plaća svih poslodavaca:"),
              "dbeIznosBrutoPlaceSvihPoslodavaca");
    dbePostotakPrimjeneOsnoviceMIO1 =
        polje(gbIzjavePoslodavaca, f3, QStringLiteral("Postotak primjene MIO1 osnovice:"),
              "dbePostotakPrimjeneOsnoviceMIO1");
    // Label2 and lbMIO1IznosUmanjenja3 point to the same label: the first is used for the click
    // help, the second for hiding the row. The label is created by hand, not through polje,
    // because the row has to be hidden label and field together.
    Label2 = new QLabel(QStringLiteral("Iznos umanjenja mjesečne MIO1 osnovice :"), gbIzjavePoslodavaca);
    lbMIO1IznosUmanjenja3 = Label2;
    dbeMIO1IznosUmanjenja3 = new QLineEdit(gbIzjavePoslodavaca);
    dbeMIO1IznosUmanjenja3->setObjectName(QStringLiteral("dbeMIO1IznosUmanjenja3"));
    // Display only: the value is never read back when saving, btnPotvrdiClick takes the reduction
    // from dbeMIO1IznosUmanjenja.
    dbeMIO1IznosUmanjenja3->setReadOnly(true);
    dbeMIO1IznosUmanjenja3->setEnabled(false);
    f3->addRow(Label2, dbeMIO1IznosUmanjenja3);
    lo->addWidget(gbIzjavePoslodavaca);
    tabovi->addTab(osnovno, QStringLiteral("&Osnovno"));
    l->addWidget(tabovi);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPotvrdi");
    btnZatvori = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnZatvori");
    l->addLayout(gumbi);
    // A QLabel has no clicked signal and a QLineEdit none for a mouse click, so these three are
    // watched through eventFilter.
    Label99->installEventFilter(this);
    Label2->installEventFilter(this);
    dbeIznosBrutoPlaceSvihPoslodavaca->installEventFilter(this);

    connect(dbeOznakaNacinaUmanjenjaOsnoviceMIO1, &QLineEdit::editingFinished, this,
            [this] { dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit(); });
    connect(btnAzurirajOznakuNacinaUmanjenjaMIO1, &QPushButton::clicked, this,
            [this] { btnAzurirajOznakuNacinaUmanjenjaMIO1Click(); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);

    // Without a payroll ID, or when no reduction is found for it, the fields stay blank, both
    // groups stay visible and pronadjeno_ is not set.
    if (zaglavlje_.isEmpty())
        return;
    const std::optional<UmanjenjeMIO1> u = obracuni_.UcitajUmanjenjeMIO1(zaglavlje_);
    if (!u)
        return;
    pronadjeno_ = true;
    dbePostotakPrimjeneOsnoviceMIO1->setText(Iznos(u->postotakOsnovice));
    dbeOznakaNacinaUmanjenjaOsnoviceMIO1->setText(u->oznaka);
    dbeIznosBrutoPlaceSvihPoslodavaca->setText(Iznos(u->brutoSvihPoslodavaca));
    dbeMIO1IznosUmanjenja->setText(Iznos(u->iznosUmanjenja));
    dbeMIO1IznosUmanjenja3->setText(Iznos(u->iznosUmanjenja));
    // Grupe is not used here because for mark 3 it would also hide the calculated reduction, which
    // is worth showing while it still belongs to the loaded gross. Any mark other than 2 or 3
    // leaves both groups visible.
    const QString m = u->oznaka.trimmed();
    if (m == QLatin1String("2"))
        gbIzjavePoslodavaca->hide();
    else if (m == QLatin1String("3"))
        gbPostotakUmanjenjaPoreza->hide();
}

// Mark 2 leaves the group with the reduction amount, mark 3 the one with the gross and percentage,
// mark 0 both. Any other text, such as 1 or an empty mark, changes nothing on the screen.
void TfrmPlaceObracunPregledIzmjena::Grupe(const QString& m) {
    if (m == QLatin1String("0")) {
        gbPostotakUmanjenjaPoreza->show();
        gbIzjavePoslodavaca->show();
    } else if (m == QLatin1String("2")) {
        gbIzjavePoslodavaca->hide();
        gbPostotakUmanjenjaPoreza->show();
    } else if (m == QLatin1String("3")) {
        gbPostotakUmanjenjaPoreza->hide();
        gbIzjavePoslodavaca->show();
        lbMIO1IznosUmanjenja3->hide();
        dbeMIO1IznosUmanjenja3->hide();
    }
}

// Clears what the chosen mark does not use and moves to the next field to fill. With a reduction
// of 150,00, a gross of 2000,00 and a percentage of 60,00, mark 2 gives 150,00, 0,00 and 100,00;
// mark 3 gives 0,00, 2000,00 and 60,00; mark 0 sets all to 0,00. Other marks keep the amounts.
void TfrmPlaceObracunPregledIzmjena::dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit() {
    const QString m = dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed();
    Grupe(m);
    if (m == QLatin1String("2")) {
        dbeIznosBrutoPlaceSvihPoslodavaca->setText(QStringLiteral("0,00"));
        dbePostotakPrimjeneOsnoviceMIO1->setText(QStringLiteral("100,00"));
        dbeMIO1IznosUmanjenja->setFocus();
    } else if (m == QLatin1String("3")) {
        dbeMIO1IznosUmanjenja->setText(QStringLiteral("0,00"));
        dbeMIO1IznosUmanjenja3->setText(QStringLiteral("0,00"));
        dbeIznosBrutoPlaceSvihPoslodavaca->setFocus();
    } else if (m == QLatin1String("0")) {
        for (QLineEdit* e : {dbeMIO1IznosUmanjenja, dbeMIO1IznosUmanjenja3, dbeIznosBrutoPlaceSvihPoslodavaca,
                             dbePostotakPrimjeneOsnoviceMIO1})
            e->setText(QStringLiteral("0,00"));
        // Mark 0 needs no further input, so the focus goes straight to confirming.
        btnPotvrdi->setFocus();
    }
}

// The calculated reduction depends on this gross, so it is hidden once the user clicks into the
// field to change it.
void TfrmPlaceObracunPregledIzmjena::dbeIznosBrutoPlaceSvihPoslodavacaClick() {
    lbMIO1IznosUmanjenja3->hide();
    dbeMIO1IznosUmanjenja3->hide();
}

// Returns true when the save was refused, after showing its message; callers must then leave the
// window open. The refusal names a field by its data name, for example "MIO1IznosUmanjenja", and
// the matching input gets the focus.
bool TfrmPlaceObracunPregledIzmjena::Odbij(const framework::Odbijanje& o) {
    if (!o)
        return false;
    framework::ShowMessage(o.poruka);
    const QHash<QString, QLineEdit*> polja = {
        {QStringLiteral("OznakaNacinaUmanjenjaOsnoviceMIO1"), dbeOznakaNacinaUmanjenjaOsnoviceMIO1},
        {QStringLiteral("MIO1IznosUmanjenja"), dbeMIO1IznosUmanjenja},
        {QStringLiteral("IznosBrutoPlaceSvihPoslodavaca"), dbeIznosBrutoPlaceSvihPoslodavaca},
        {QStringLiteral("PostotakPrimjeneOsnoviceMIO1"), dbePostotakPrimjeneOsnoviceMIO1}};
    // A name not in the table yields a null pointer, so only the message is shown.
    if (QLineEdit* e = polja.value(o.polje))
        e->setFocus();
    return true;
}

// Saves the mark alone; amounts changed in the window are dropped. It closes with reject even
// after a successful save, so the caller gets the same result as from "Odustani".
void TfrmPlaceObracunPregledIzmjena::btnAzurirajOznakuNacinaUmanjenjaMIO1Click() {
    if (zaglavlje_.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nedostaje zaglavlje."));
        return;
    }
    if (Odbij(obracuni_.SpremiOznakuUmanjenjaMIO1(zaglavlje_,
                                                  dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed())))
        return;
    reject();
}

// The values go as typed text, and checking them is left to the save. UmanjenjeMIO1 is filled by
// position with four texts, so a changed member order would still compile but mix up the amounts.
void TfrmPlaceObracunPregledIzmjena::btnPotvrdiClick() {
    // The dialog stays open on a wrong mark or amount and on the database's refusal, so the
    // caller never recalculates the payroll on values that were not saved.
    const UmanjenjeMIO1 u{dbeOznakaNacinaUmanjenjaOsnoviceMIO1->text().trimmed(),
                          dbeMIO1IznosUmanjenja->text(), dbeIznosBrutoPlaceSvihPoslodavaca->text(),
                          dbePostotakPrimjeneOsnoviceMIO1->text()};
    if (Odbij(obracuni_.SpremiUmanjenjeMIO1(zaglavlje_, u)))
        return;
    accept();
}

// Acts on the release of any mouse button. The two labels open their help texts, the gross field
// hides the calculated reduction.
bool TfrmPlaceObracunPregledIzmjena::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label2)
            framework::ShowMessage(
                QStringLiteral("Izračunava se automatski temeljem ukupnog bruta kod svih "
                               "poslodavaca\r\ni bruto plaće koja se izračuna u ovom obračunu"));
        else if (o == Label99) {
            const QString crta(76, QLatin1Char('-'));
            framework::ShowMessage(
                QStringLiteral("Ukupna bruto plaća - više isplata ili kod više poslodavaca   \r\n") + crta +
                QStringLiteral("\r\nOznaka načina umanjenja osnovice MIO1 doprinosa na plaću     \r\n") +
                crta +
                QStringLiteral(
                    "\r\n2 - koriste se podaci Porezne uprave\r\n\r\n3 - radi kod više poslodavaca i "
                    "dostavlja Izjave svima\r\n") +
                crta +
                QStringLiteral("\r\n0 - nema prava na umanjenje \r\n1 - radi kod jednog poslodavca\r\n") +
                crta +
                QStringLiteral(
                    "\r\nAko je postotak primjene MIO1 osnovice = 0 tada je i Oznaka 0 (*)\r\nKada nema "
                    "pravo na umanjenje koristite postotak primjene MIO1 osnovice = 0\r\n") +
                crta + QStringLiteral("\r\nOznake 0, 1 - program popunjava automatski temeljem iznosa\r\n") +
                QString(21, QLatin1Char(' ')) +
                QStringLiteral("osim u slučaju * kada se inicijalizira Oznaka 0"));
        } else if (o == dbeIznosBrutoPlaceSvihPoslodavaca)
            dbeIznosBrutoPlaceSvihPoslodavacaClick();
    }
    // The event is passed on even when handled, so the gross field still processes the click as
    // usual.
    return QDialog::eventFilter(o, e);
}

} // namespace payroll::obracun
