/*
 * Runs the dialog for credit sales, in which some filters depend on others. A change of partner
 * reloads the credit users, and a change of document, unit or partner looks up the last document
 * number again through PodesiMaxBroj. Both that lookup and Izvrsi take their filters from
 * parametri(), so the suggested range and the printed page rest on the same choices. The number
 * range is added by Izvrsi alone, and only for a single chosen document.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKredita.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::analize {

TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::TfrmFakturiranjeIspisAnalizaProdajePrekoKredita(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Analiza prodaje preko kredita"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::KopirajOsimPrvogDana) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaProdajePrekoKredita"));
    // Only documents of these three classes can be chosen, and the class names are compared as
    // literal text, so renaming a class in the database would drop its documents from the list.
    grpDokument =
        DodajGrupu(tsOsnovno, QStringLiteral("Dokumenti:"), QStringLiteral("Svi"),
                   QStringLiteral("SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                                  "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                                  "('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv"),
                   QStringLiteral("Nije izabran dokument."),
                   {QStringLiteral("rbDokumentSvi"), QStringLiteral("rbDokumentJedan"),
                    QStringLiteral("leFakturiranjeDokumenti"), QStringLiteral("lbFakturiranjeDokumenti"),
                    QStringLiteral("qFakturiranjeDokumenti")});
    grpPoslovniPartner =
        DodajGrupu(tsOsnovno, QStringLiteral("Poslovni partner:"), QStringLiteral("Svi"),
                   QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri "
                                  "ORDER BY Naziv1"),
                   QStringLiteral("Nije izabran poslovni partner."),
                   {QStringLiteral("rbPoslovniPartnerSvi"), QStringLiteral("rbPoslovniPartnerJedan"),
                    QStringLiteral("lePoslovniPartner"), QStringLiteral("lbPoslovniPartner"),
                    QStringLiteral("qPoslovniPartneri")});
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje();
    QGridLayout* b = Grupa(tsOsnovno, QStringLiteral("Broj dokumenta:"));
    edtOdBroja = new QLineEdit(this);
    edtDoBroja = new QLineEdit(this);
    edtOdBroja->setAlignment(Qt::AlignRight);
    edtDoBroja->setAlignment(Qt::AlignRight);
    b->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 0, 0);
    b->addWidget(edtOdBroja, 0, 1);
    b->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 0, 2);
    b->addWidget(edtDoBroja, 0, 3);
    // The starting query returns no rows but does give the three columns, with ID typed as uuid.
    // The real list depends on the partner and is loaded by napuniKorisnike.
    grpMjestoTroska =
        DodajGrupu(tsOsnovno, QStringLiteral("Korisnici kredita:"), QStringLiteral("Svi"),
                   QStringLiteral("SELECT NULL::uuid AS ID, NULL AS Oznaka, NULL AS Naziv WHERE false"),
                   QStringLiteral("Nije izabran korisnik kredita."),
                   {QStringLiteral("rbMjestoTroskaSva"), QStringLiteral("rbMjestoTroskaJedno"),
                    QStringLiteral("leMjestoTroska"), QStringLiteral("lbMjestoTroska"),
                    QStringLiteral("qMjestaTroska")});
    QGridLayout* o = Grupa(tsOsnovno, QStringLiteral("Ostale mogućnosti:"));
    cbSpecifikacijaPoRacunima = new QCheckBox(QStringLiteral("Napravi specifikaciju po računima"), this);
    o->addWidget(cbSpecifikacijaPoRacunima, 0, 0);
    // The credit users follow the partner; a new partner resets them to "all".
    connect(grpPoslovniPartner->le, &QComboBox::currentIndexChanged, this, [this] {
        // The order matters: the credit users are reloaded and set to "all" first, so
        // PodesiMaxBroj does not read a user who belongs to the former partner. Without a document
        // there is no number to look up.
        framework::Guard([this] {
            napuniKorisnike();
            if (!grpDokument->le->currentText().isEmpty())
                PodesiMaxBroj();
        });
    });
    // Going back to "all" partners need not change the combo box index, so the button needs a
    // connection of its own.
    connect(grpPoslovniPartner->rbSve, &QRadioButton::clicked, this, [this] { napuniKorisnike(); });
    connect(grpDokument->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip)
            framework::Guard([this] { PodesiMaxBroj(); });
    });
    // The last number depends on the unit as well, but it is looked up again only when a document
    // is chosen and Skip is not set.
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this] {
        if (!Skip && !grpDokument->le->currentText().isEmpty())
            framework::Guard([this] { PodesiMaxBroj(); });
    });
}

// The group goes back to "all" before the new rows are loaded, so it is never left on "one" with a
// user missing from the new list.
void TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::napuniKorisnike() {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT ID, Oznaka, Naziv FROM MjestaTroska WHERE KupacID = ") +
             reports::KljucSql(Izabrani(*grpPoslovniPartner))
      << QStringLiteral("ORDER BY Naziv");
    grpMjestoTroska->rbSve->setChecked(true);
    NapuniGrupu(*grpMjestoTroska, s.tekst());
}

void TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::PostaviZadano() {
    edtOdBroja->clear();
    edtDoBroja->clear();
}

// Leaves odBroja and doBroja at their defaults: PodesiMaxBroj is there to work them out, and
// Izvrsi reads them from the fields only after its checks.
ParametriKredita TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::parametri() const {
    ParametriKredita p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = Izabrani(*grpDokument);
    p.Dokument = NazivIzabranog(*grpDokument);
    p.PoslovniPartnerID = Izabrani(*grpPoslovniPartner);
    p.MjestoTroskaID = Izabrani(*grpMjestoTroska);
    p.specifikacija = cbSpecifikacijaPoRacunima->isChecked();
    return p;
}

// Suggests the full number range of the chosen document. If the query reports 57 as its last
// number, the fields become 1 and 57.
void TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::PodesiMaxBroj() {
    if (!dtpOdDatuma || !edtOdBroja)
        return;
    const ParametriKredita p = parametri();
    const QString naziv = p.DokumentID.isEmpty() ? QString() : p.Dokument;
    ado::TADOQuery q;
    q.SetConnection(&veza());
    q.SQL.SetText(UpitZadnjihBrojeva(p, naziv));
    q.Open();
    // Without a single document a range has no meaning, and Izvrsi would not read it, so the
    // fields are emptied.
    if (p.DokumentID.isEmpty()) {
        edtOdBroja->clear();
        edtDoBroja->clear();
        return;
    }
    // These values stand if no row carries the document's name. The resulting range of 1 to 0 is
    // one that Izvrsi refuses, so a document without numbers cannot be printed by accident.
    edtOdBroja->setText(QStringLiteral("1"));
    edtDoBroja->setText(QStringLiteral("0"));
    // Rows are matched by name, not by key, so the query must return Naziv exactly as the combo
    // box shows it. If several rows match, the last one wins.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("Naziv")).AsString() == naziv)
            edtDoBroja->setText(q.FieldByName(QStringLiteral("Broj")).AsString());
}

void TfrmFakturiranjeIspisAnalizaProdajePrekoKredita::Izvrsi() {
    // Each check refuses on its own, so the user sees one problem at a time. The dates come first
    // because the currency check needs a usable period.
    ProvjeriDatume(QStringLiteral("Neispravan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpPoslovniPartner);
    ProvjeriGrupu(*grpMjestoTroska);
    ProvjeriGrupu(*grpDokument);
    ParametriKredita p = parametri();
    // With "all" documents the typed numbers are not read and the range keeps its defaults.
    if (!p.DokumentID.isEmpty()) {
        // Numbers as whole numbers: a text that is none counts as 0.
        p.odBroja = edtOdBroja->text().trimmed().toInt();
        p.doBroja = edtDoBroja->text().trimmed().toInt();
        // The parsed values are written back before the test, so the user sees what was
        // understood: " 12 " becomes 12, while "12a" or a number too large for an int becomes 0
        // and is refused.
        edtOdBroja->setText(QString::number(p.odBroja));
        edtDoBroja->setText(QString::number(p.doBroja));
        // Both ends are required, and equal ends are allowed: 5 to 5 selects one number.
        if (p.odBroja == 0 || p.doBroja == 0 || p.doBroja < p.odBroja)
            Odbij(QStringLiteral("Neispravan broj od-do."), edtOdBroja);
    }
    zadnji = p;
    PrikaziSql(UpitKredita(p));
    IspisiAnalizuKredita(veza(), this, p);
}

} // namespace sales::analize
