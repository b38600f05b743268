/*
 * Builds the parameter dialog of the posting journal from the shared goods controls and hands its
 * state to the journal print. The constructor adds the filter groups and ties the unit, clerk and
 * partner choices to a recomputed document-number range, for which UvjetMaxBroja supplies the
 * extra conditions. Izvrsi runs the checks first and then reads the controls once through
 * Parametri, so the statement shown and the journal printed come from the same values. FUvjet goes
 * into both the kind list and those parameters, which keeps the two in step.
 */
#include "goods/izvjestaji/TfrmSkladisnoIspisDnevnikKnjizenja.h"

#include "framework/Poruke.h"
#include "reports/UpitIzvjestaja.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace goods::izvjestaji {

using reports::KljucSql;

TfrmSkladisnoIspisDnevnikKnjizenja::TfrmSkladisnoIspisDnevnikKnjizenja(QWidget* owner,
                                                                       ado::TADOConnection& conn,
                                                                       const QString& modul)
    : TfrmRobniIzvjestaj(owner, conn, modul, QStringLiteral("Dnevnik knjiženja")) {
    // The text before FUvjet ends in WHERE and the text after it starts with ORDER, so the
    // condition must bring its own outer spaces: " (1=1) " gives "WHERE (1=1) ORDER BY".
    DodajDokumente(
        tsOsnovno, QStringLiteral("Dokument:"),
        QStringLiteral("SELECT FakturiranjeDokumenti.ID, NULL AS Oznaka, FakturiranjeDokumenti.Naziv FROM "
                       "FakturiranjeDokumenti INNER JOIN FakturiranjeKlaseDokumenata ON "
                       "FakturiranjeKlaseDokumenata.ID = FakturiranjeDokumenti.KlasaID WHERE") +
            FUvjet + QStringLiteral("ORDER BY FakturiranjeDokumenti.Naziv"),
        false, QStringLiteral("Nije izabran dokument."),
        {QStringLiteral("rbDokumentSvi"), QStringLiteral("rbDokumentJedan"), QStringLiteral("leDokument"),
         QStringLiteral("lbDokument"), QStringLiteral("qDokumenti")});
    DodajRazdobljeRobe(true);
    DodajBrojeve(tsOsnovno);
    DodajPoslovnuJedinicu(tsOsnovno);
    grpDjelatnik = DodajGrupu(
        tsOsnovno, QStringLiteral("Djelatnik:"), QStringLiteral("Svi"),
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjeDjelatnici WHERE Oznaka IS NOT NULL ORDER BY Naziv"),
        QStringLiteral("Nije izabran djelatnik."),
        {QStringLiteral("rbDjelatnikSvi"), QStringLiteral("rbDjelatnikJedan"),
         QStringLiteral("leDjelatnikNaziv"), QStringLiteral("lbDjelatnik"),
         QStringLiteral("qFakturiranjeDjelatnici")});
    DodajPartnera(tsOsnovno, QStringLiteral("Nije izabran poslovni partner."));
    // The clerk and the partner are conditions of UvjetMaxBroja, so another choice can change the
    // highest number. Skip holds the query back while code, not the user, moves the index.
    for (GrupaFiltera* g : {grpPoslovnaJedinica, grpDjelatnik, grpPoslovniPartner})
        connect(g->le, &QComboBox::currentIndexChanged, this, [this] {
            if (!Skip)
                PodesiMaxBroj();
        });
    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Poredak ispisa:"));
    rbSortDatumInsertTime = new QRadioButton(QStringLiteral("Datum + InsertTime dokumenta"), this);
    rbSortDatumPJDokBroj =
        new QRadioButton(QStringLiteral("Datum + Poslovna jedinica + Dokument + Broj"), this);
    rbSortDatumInsertTime->setObjectName(QStringLiteral("rbSortDatumInsertTime"));
    rbSortDatumPJDokBroj->setObjectName(QStringLiteral("rbSortDatumPJDokBroj"));
    rbSortDatumInsertTime->setChecked(true);
    g->addWidget(rbSortDatumInsertTime, 0, 0);
    g->addWidget(rbSortDatumPJDokBroj, 1, 0);
}

void TfrmSkladisnoIspisDnevnikKnjizenja::PostaviZadano() {
    // The journal has no default unit (a workstation bound to its unit keeps it).
    if (grpPoslovnaJedinica->rbSve->isEnabled()) {
        grpPoslovnaJedinica->le->setCurrentIndex(-1);
        grpPoslovnaJedinica->rbSve->setChecked(true);
    }
    // Clearing the unit above can refill the range through PodesiMaxBroj, so the numbers are
    // emptied last.
    edtOdBroja->clear();
    edtDoBroja->clear();
}

void TfrmSkladisnoIspisDnevnikKnjizenja::pnlBottomDblClick() {
    prikaziSqlText = true;
    framework::ShowMessage(QStringLiteral("Prikaz upita aktiviran."));
}

// Extends the base condition. Each fragment starts with " AND ", so it can only follow an existing
// condition; with a clerk and no partner just the FakturiraID fragment is added.
QString TfrmSkladisnoIspisDnevnikKnjizenja::UvjetMaxBroja() const {
    QString u = TfrmRobniIzvjestaj::UvjetMaxBroja();
    if (!Izabrani(*grpDjelatnik).isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.FakturiraID = ") + KljucSql(Izabrani(*grpDjelatnik));
    if (!Izabrani(*grpPoslovniPartner).isEmpty())
        u += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovniPartnerID = ") +
             KljucSql(Izabrani(*grpPoslovniPartner));
    return u;
}

ParametriDnevnika TfrmSkladisnoIspisDnevnikKnjizenja::Parametri() const {
    ParametriDnevnika p;
    // The cast assigns the shared filters to the base part of p alone; the journal's own fields
    // are set below.
    static_cast<FiltriRobe&>(p) = Filtri();
    p.djelatnikID = Izabrani(*grpDjelatnik);
    p.djelatnikNaziv = p.djelatnikID.isEmpty() ? QString() : NazivIzabranog(*grpDjelatnik);
    p.poInsertTime = rbSortDatumInsertTime->isChecked();
    p.uvjet = FUvjet;
    return p;
}

void TfrmSkladisnoIspisDnevnikKnjizenja::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpDokumenti);
    // Rewrites the number edits as whole numbers, so it has to run before Parametri reads them.
    ProvjeriBrojeve();
    ProvjeriGrupu(*grpDjelatnik);
    ProvjeriGrupu(*grpPoslovniPartner);
    const ParametriDnevnika p = Parametri();
    PrikaziSql(SqlDnevnika(p));
    IspisiDnevnik(veza(), this, p);
}

} // namespace goods::izvjestaji
