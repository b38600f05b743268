/*
 * Edits the end of one stay on a single page and saves it as a check-out. The constructor ties the
 * controls to fields of the row by name; FormShow loads the row, prepares it and shows it, and
 * from then on the values live in the controls. Red reads them back as a row and PrikaziRed puts a
 * row on show, so a change made in code is a pass through both. The dialog returns mrOk only after
 * SpremiOdjavu has succeeded.
 */
#include "reception/TfrmRecepcijaUvidOdjava.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

namespace reception {

TfrmRecepcijaUvidOdjava::TfrmRecepcijaUvidOdjava(QWidget* owner, ado::TADOConnection& conn,
                                                 const QString& odjavaID)
    : TDijalogBoravka(owner, conn, QStringLiteral("Recepcija - Odjava")), TOdjavaID(odjavaID) {
    // FormShow names the page by this same text when it sets the focus, so the two must stay
    // alike.
    const QString osnovno = QStringLiteral("&Osnovno");
    QFormLayout* g = Grupa(osnovno, QStringLiteral("Knjiga gostiju: "));
    Datum(g, QStringLiteral("Datum i redni broj: "), QStringLiteral("KnjigaGostijuDatum"));
    Tekst(g, QStringLiteral("Redni broj:"), QStringLiteral("KnjigaGostijuRedniBroj"));
    Popis(g, QStringLiteral("Poslovna jedinica:"), QStringLiteral("PoslovnaJedinicaID"),
          QStringLiteral(
              "SELECT ID, Oznaka || ' - ' || Naziv FROM FakturiranjePoslovneJedinice ORDER BY Oznaka, "
              "Naziv"));
    g = Grupa(osnovno, QStringLiteral("Osnovni podaci: "));
    Tekst(g, QStringLiteral("Ime: "), QStringLiteral("Ime"));
    Tekst(g, QStringLiteral("Prezime: "), QStringLiteral("Prezime"));
    Tekst(g, QStringLiteral("Srednje ime: "), QStringLiteral("SrednjeIme"));
    Tekst(g, QStringLiteral("Naziv:"), QStringLiteral("OrganizacijskaJedinica"));
    Tekst(g, QStringLiteral("Naziv 2:"), QStringLiteral("ImeIPrezime"));
    g = Grupa(osnovno, QStringLiteral("Smještaj:"));
    Datum(g, QStringLiteral("Od datuma: "), QStringLiteral("SmjestajOdDatuma"));
    Datum(g, QStringLiteral("Do datuma: "), QStringLiteral("SmjestajDoDatuma"));
    // Lists the partners without asking whether they are marked as accommodation units, unlike the
    // list in the check-in dialog.
    Popis(g, QStringLiteral("Smještajna jedinica: "), QStringLiteral("PoslovniPartnerID"),
          QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    Popis(g, QStringLiteral("Usluga: "), QStringLiteral("VrstaUslugeID"),
          QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv"));
    Tekst(g, QStringLiteral("Broj osoba: "), QStringLiteral("BrojOsoba"));
    Tekst(g, QStringLiteral("Cijena:"), QStringLiteral("Cijena"), true);
    Tekst(g, QStringLiteral("Popust %:"), QStringLiteral("PopustPosto"), true);
    Tekst(g, QStringLiteral("Plaća %:"), QStringLiteral("PostotakZaCjenuSmjestaja"), true);
    g = Grupa(osnovno, QStringLiteral("Boravak prijava:"));
    QTimeEdit* t = nullptr;
    QCheckBox* c = nullptr;
    Datum(g, QStringLiteral("Od datuma: "), QStringLiteral("BoravakOdDatuma"), &t, &c,
          QStringLiteral("Prijavljen: "), QStringLiteral("Prijavljen"));
    g = Grupa(osnovno, QStringLiteral("Boravak odjava:"));
    Datum(g, QStringLiteral("Do datuma: "), QStringLiteral("BoravakDoDatuma"), &t, &c,
          QStringLiteral("Odjavljen: "), QStringLiteral("Odjavljen"));
    // "X": no check-out.
    auto* x = new QPushButton(QStringLiteral("X"), g->parentWidget());
    x->setMaximumWidth(30);
    g->addRow(QString(), x);
    // Works on the row as it stands in the controls, so other corrections are kept. The moment and
    // the flag are cleared together, and nothing is stored until the user confirms.
    framework::On(x, &QPushButton::clicked, this, [this] {
        RedPrijave r = Red();
        r[QStringLiteral("BoravakDoDatuma")] = QVariant();
        r[QStringLiteral("Odjavljen")] = 0;
        PrikaziRed(r);
    });
}

void TfrmRecepcijaUvidOdjava::FormShow() {
    std::optional<RedPrijave> r = UcitajPrijavu(conn_, TOdjavaID);
    if (!r) {
        framework::ShowMessage(QStringLiteral("Nije moguće pronaći navedenog gosta za odjavu."));
        // The closing waits for the next turn of the event loop, so that FormShow has returned
        // before the dialog ends.
        QTimer::singleShot(0, this, [this] { done(framework::mrCancel); });
        return;
    }
    // Changes the loaded row in place, so it has to run before the row is shown.
    PripremiOdjavu(*r);
    PrikaziRed(*r);
    FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("BoravakDoDatuma"));
}

void TfrmRecepcijaUvidOdjava::btnPotvrdiClick() {
    const RedPrijave r = Red();
    // The result counts as true when the row is refused, and then carries the message with the
    // page and field to return to.
    if (const OdbijenaPrijava o = ProvjeriOdjavu(r)) {
        framework::ShowMessage(o.poruka);
        FokusNa(o.stranica, o.polje);
        return;
    }
    try {
        SpremiOdjavu(conn_, r);
    } catch (const std::exception& e) {
        // After a failed save the dialog stays open with the entered values, so the user can
        // correct them and try again.
        framework::ShowMessage(QString::fromStdString(e.what()));
        return;
    }
    done(framework::mrOk);
}

} // namespace reception
