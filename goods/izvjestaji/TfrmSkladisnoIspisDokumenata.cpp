/*
 * Builds the dialog that prints stock documents and passes its values to the print as one
 * ParametriIspisaDokumenata. The constructor adds the groups and recomputes the number range when
 * the unit changes, while PostaviZadano computes the first range. Izvrsi checks the input before
 * reading it and reports when the print finds nothing.
 */
#include "goods/izvjestaji/TfrmSkladisnoIspisDokumenata.h"

#include "framework/Poruke.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

namespace goods::izvjestaji {

TfrmSkladisnoIspisDokumenata::TfrmSkladisnoIspisDokumenata(QWidget* owner, ado::TADOConnection& conn)
    : TfrmRobniIzvjestaj(owner, conn, QStringLiteral("Skladišno"), QStringLiteral("Ispis dokumenata")) {
    // The base constructor received the short module name; the full one replaces it before the
    // first group is added.
    FModul = QStringLiteral("Skladišno poslovanje");
    DodajPoslovnuJedinicu(tsOsnovno);
    // The list is limited to four document classes by name. The true argument adds the input and
    // output choices beside the single kind.
    DodajDokumente(
        tsOsnovno, QStringLiteral("Dokumenti:"),
        QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv FROM "
                       "FakturiranjeDokumenti INNER JOIN FakturiranjeKlaseDokumenata ON "
                       "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID WHERE "
                       "FakturiranjeKlaseDokumenata.Naziv IN ('Primke', 'Izdatnice', 'Inventurne primke', "
                       "'Inventurne izdatnice') ORDER BY FakturiranjeDokumenti.Naziv"),
        true, QStringLiteral("Nije izabran dokument."),
        {QStringLiteral("rbSviDokumenti"), QStringLiteral("rbJedanDokument"), QStringLiteral("leDokumenti"),
         QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Mogućnosti:"));
    cbIspisUvjeta = new QCheckBox(QStringLiteral("Ispis uvjeta izvješća (na zasebnoj stranici)"), this);
    cbIspisDokumentaNaZasebnojStranici =
        new QCheckBox(QStringLiteral("Ispis svakog dokumenta na zasebnoj stranici"), this);
    cbIspisUvjeta->setObjectName(QStringLiteral("cbIspisUvjeta"));
    cbIspisDokumentaNaZasebnojStranici->setObjectName(QStringLiteral("cbIspisDokumentaNaZasebnojStranici"));
    cbIspisDokumentaNaZasebnojStranici->setChecked(true);
    g->addWidget(cbIspisUvjeta, 0, 0);
    g->addWidget(cbIspisDokumentaNaZasebnojStranici, 1, 0);
    // With both flags on, the to date follows each change of the from date's text, not just
    // leaving the edit.
    DodajRazdobljeRobe(true, true);
    DodajBrojeve(tsOsnovno);
    // The unit is a filter of the highest number: another unit recomputes the range.
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            PodesiMaxBroj();
    });
}

// The unit's signal reacts to later changes only, so the opening range has to be computed here.
void TfrmSkladisnoIspisDokumenata::PostaviZadano() {
    PodesiMaxBroj();
}

ParametriIspisaDokumenata TfrmSkladisnoIspisDokumenata::Parametri() const {
    ParametriIspisaDokumenata p;
    static_cast<FiltriRobe&>(p) = Filtri();
    p.ispisUvjeta = cbIspisUvjeta->isChecked();
    p.zasebnaStranica = cbIspisDokumentaNaZasebnojStranici->isChecked();
    return p;
}

void TfrmSkladisnoIspisDokumenata::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpDokumenti);
    ProvjeriBrojeve();
    // A false result means that no lines matched, which is an ordinary outcome told to the user
    // and not an error.
    if (!IspisiSkladisneDokumente(veza(), this, Parametri()))
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
}

} // namespace goods::izvjestaji
