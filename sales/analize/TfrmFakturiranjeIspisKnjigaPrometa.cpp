/*
 * Prints the turnover book for the sales, reception and till modules from one dialog. FModul
 * steers it throughout: PostaviZadano shows the shift and till groups only for the till and
 * preselects cash invoices for the other two, while Izvrsi uses it to pick the checks, the table
 * prefix and the fields to fill. The list of tills depends on the chosen unit and is rebuilt by
 * filtrirajBlagajne. The finished parameters go to zadnji, to the SQL display and to
 * IspisiKnjiguPrometa.
 */
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometa.h"

#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace sales::analize {

// The shift and till groups are built for every module, so the pointers are valid whatever FModul
// holds; PostaviZadano later decides whether they are seen.
TfrmFakturiranjeIspisKnjigaPrometa::TfrmFakturiranjeIspisKnjigaPrometa(QWidget* owner,
                                                                       ado::TADOConnection& conn,
                                                                       const QString& modul)
    : reports::TfrmDijalogAnalize(owner, conn, modul, QStringLiteral("Knjiga prometa"),
                                  QStringLiteral("DJTGPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisKnjigaPrometa"));
    DodajRazdoblje();
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), this);
    cbVrijemeIzradeDokumenta->setChecked(true);
    // Uses the grid of the period box, so DodajRazdoblje has to come first. Row 2 puts the
    // checkbox below the dates, across three columns.
    static_cast<QGridLayout*>(dtpOdDatuma->parentWidget()->layout())
        ->addWidget(cbVrijemeIzradeDokumenta, 2, 0, 1, 3);
    grpKlasa = DodajGrupu(
        tsOsnovno, QStringLiteral("Klasa dokumenata:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, NULL AS Oznaka, Naziv FROM FakturiranjeKlaseDokumenata ORDER BY Naziv"),
        {},
        {QStringLiteral("rbKlasaSve"), QStringLiteral("rbKlasaJedna"), QStringLiteral("leKlasa"),
         QStringLiteral("lbKlasa"), QStringLiteral("qKlase")});
    // Here the first button means all outgoing documents, not every document, and the list is
    // limited to the same three outgoing classes.
    grpDokumenti = DodajGrupu(
        tsOsnovno, QStringLiteral("Dokumenti:"), QStringLiteral("Izlazni"),
        QStringLiteral("SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                       "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                       "('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv"),
        {},
        {QStringLiteral("rbDokumentIzlazni"), QStringLiteral("rbDokumentJedan"),
         QStringLiteral("leDokumenti"), QStringLiteral("lbDokumenti"), QStringLiteral("qDokumenti")});
    DodajPoslovnuJedinicu(tsOsnovno);
    // Oznaka is cast to text so that this query returns it in the same form as the groups whose
    // mark is already text.
    grpBlagajnaSmjene = DodajGrupu(
        tsOsnovno, QStringLiteral("POS blagajna - smjena:"), QStringLiteral("Sve"),
        QStringLiteral(
            "SELECT ID, CAST(Oznaka AS text) AS Oznaka, Naziv FROM POSBlagajnaSmjene ORDER BY Oznaka"),
        QStringLiteral("Nije izabrana smjena."),
        {QStringLiteral("rbBlagajnaSmjeneSve"), QStringLiteral("rbBlagajnaSmjeneJedna"),
         QStringLiteral("leBlagajnaSmjeneNaziv"), QStringLiteral("lbBlagajnaSmjene"),
         QStringLiteral("qPOSBlagajnaSmjene")});
    grpBlagajnaSmjene->gb->setObjectName(QStringLiteral("gbPOSBlagajnaSmjene"));
    grpDjelatnik =
        DodajGrupu(tsOsnovno, QStringLiteral("Djelatnik:"), QStringLiteral("Svi"),
                   QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeDjelatnici WHERE Oznaka IS NOT "
                                  "NULL ORDER BY Naziv"),
                   QStringLiteral("Nije izabran djelatnik."),
                   {QStringLiteral("rbDjelatnikSvi"), QStringLiteral("rbDjelatnikJedan"),
                    QStringLiteral("leDjelatnikNaziv"), QStringLiteral("lbDjelatnik"),
                    QStringLiteral("qFakturiranjeDjelatnici")});
    grpDjelatnik->gb->setObjectName(QStringLiteral("gbDjelatnik"));
    // Starts with typed columns and no rows, because the list needs the organisation and the unit;
    // filtrirajBlagajne below fills it.
    grpBlagajnaBlagajne =
        DodajGrupu(tsOsnovno, QStringLiteral("POS blagajna - blagajne:"), QStringLiteral("Sve"),
                   QStringLiteral("SELECT NULL::uuid AS ID, NULL AS Oznaka, NULL AS Naziv WHERE false"),
                   QStringLiteral("Nije izabrana blagajna."),
                   {QStringLiteral("rbBlagajnaBlagajneSve"), QStringLiteral("rbBlagajnaBlagajneJedna"),
                    QStringLiteral("leBlagajnaBlagajneNaziv"), QStringLiteral("lbBlagajnaBlagajne"),
                    QStringLiteral("qPOSBlagajnaBlagajne")});
    grpBlagajnaBlagajne->gb->setObjectName(QStringLiteral("gbPOSBlagajnaBlagajne"));
    // The first fill must wait until both the unit group and the till group exist, since it reads
    // one and loads the other.
    filtrirajBlagajne();
    // A chosen unit narrows the tills to its own; "all" units lists them all.
    connect(grpPoslovnaJedinica->le, &QComboBox::currentIndexChanged, this, [this] { filtrirajBlagajne(); });
    // Clicking "all" need not change the combo box index, so the index signal alone would leave
    // the tills narrowed to the former unit.
    connect(grpPoslovnaJedinica->rbSve, &QRadioButton::clicked, this, [this] { filtrirajBlagajne(); });
}

// Lists the tills of the current organisation, narrowed by unit when one is chosen. Any till
// picked earlier is given up, even if it also belongs to the new list.
void TfrmFakturiranjeIspisKnjigaPrometa::filtrirajBlagajne() {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT b.ID, CAST(b.Oznaka AS text) AS Oznaka, b.Naziv FROM POSBlagajnaBlagajne b")
      << QStringLiteral("WHERE b.RadnaOrganizacijaID = ") + reports::KljucSql(RadnaOrganizacijaID());
    s.Uvjet(QStringLiteral("b.PoslovnaJedinicaID"), Izabrani(*grpPoslovnaJedinica));
    // The prefix makes the sort use the table column and not the text cast of the same name, so
    // the order follows the column's own type.
    s << QStringLiteral("ORDER BY b.Oznaka");
    // Resetting to "all" before loading keeps the group from standing on "one" with a till that
    // the new list may not hold.
    grpBlagajnaBlagajne->rbSve->setChecked(true);
    NapuniGrupu(*grpBlagajnaBlagajne, s.tekst());
}

// Sets the starting choice for each module. The class is first put back to "all", so choices from
// an earlier use do not carry over when the name looked up below is missing.
void TfrmFakturiranjeIspisKnjigaPrometa::PostaviZadano() {
    const bool pos = FModul == QLatin1String("POS blagajna");
    grpBlagajnaSmjene->gb->setVisible(pos);
    grpBlagajnaBlagajne->gb->setVisible(pos);
    grpKlasa->rbSve->setChecked(true);
    // Selects an entry by its exact text. If the name is not in the list, findText gives -1 and
    // the group stays as it was, so a renamed class or document means no preselection and no error
    // here.
    const auto izaberiPoNazivu = [](reports::GrupaFiltera& g, const QString& naziv) {
        const int i = g.le->findText(naziv);
        if (i >= 0) {
            g.le->setCurrentIndex(i);
            g.rbJedna->setChecked(true);
        }
    };
    if (FModul == QLatin1String("Prodaja") || FModul == QLatin1String("Recepcija")) {
        const bool recepcija = FModul == QLatin1String("Recepcija");
        framework::ShowMessage(recepcija
                                   ? QStringLiteral("U modulu Recepcija knjiga prometa prikazuje samo promet "
                                                    "ostvaren preko Gotovinskih računa sobe")
                                   : QStringLiteral("U modulu Prodaja knjiga prometa prikazuje samo promet "
                                                    "ostvaren preko Gotovinskih računa"));
        izaberiPoNazivu(*grpKlasa, QStringLiteral("Gotovinski računi"));
        // Reception is narrowed further, to one document for rooms, where sales stops at the class
        // of cash invoices.
        if (recepcija) {
            izaberiPoNazivu(*grpDokumenti, QStringLiteral("Računi krajnja potrošnja - sobe"));
            if (grpDokumenti->le->currentIndex() < 0) {
                framework::ShowMessage(QStringLiteral(
                    "OBAVEZNO popunite polje Dokumenti sa dokumentom Računi krajnja potrošnja - sobe"));
                // Switching to "one" without an item keeps the book from running over all outgoing
                // documents: the choice stays open for the user, and Izvrsi checks this group
                // before printing.
                grpDokumenti->rbJedna->setChecked(true);
            }
        }
    }
    // Called directly because Qt emits clicked only for a user's click, not when code checks a
    // button, so a unit group reset by code would not refresh the tills.
    filtrirajBlagajne();
}

// Checks the common filters first and then those of the module. The shift and till groups are
// checked only for the till, since elsewhere they are hidden and the user could not correct them.
void TfrmFakturiranjeIspisKnjigaPrometa::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    ProvjeriGrupu(*grpDokumenti);
    ProvjeriGrupu(*grpKlasa);
    ProvjeriGrupu(*grpDjelatnik);
    const bool pos = FModul == QLatin1String("POS blagajna");
    if (pos) {
        ProvjeriGrupu(*grpBlagajnaSmjene);
        ProvjeriGrupu(*grpBlagajnaBlagajne);
    } else if (FModul != QLatin1String("Prodaja") && FModul != QLatin1String("Recepcija")) {
        // Only the till, sales and reception can print this book; any other module name ends here
        // with an empty message.
        Odbij({});
    }
    ParametriKnjigePrometa p;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    // Picks the family of tables to read: the till has its own, while reception shares those of
    // sales.
    p.prefiksTablice = pos ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje");
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    p.DokumentID = Izabrani(*grpDokumenti);
    p.Dokument = NazivIzabranog(*grpDokumenti);
    p.KlasaID = Izabrani(*grpKlasa);
    p.Klasa = NazivIzabranog(*grpKlasa);
    p.DjelatnikID = Izabrani(*grpDjelatnik);
    p.Djelatnik = NazivIzabranog(*grpDjelatnik);
    // For sales and reception the till and shift fields keep their defaults, so a leftover choice
    // in the hidden groups cannot narrow the result.
    if (pos) {
        p.BlagajnaID = Izabrani(*grpBlagajnaBlagajne);
        p.Blagajna = NazivIzabranog(*grpBlagajnaBlagajne);
        p.SmjenaID = Izabrani(*grpBlagajnaSmjene);
        p.Smjena = NazivIzabranog(*grpBlagajnaSmjene);
    }
    p.vrijemeIzrade = cbVrijemeIzradeDokumenta->isChecked();
    // The copy is taken before the SQL is shown or anything printed, so it matches the last run
    // that passed the checks even if the output fails.
    zadnji = p;
    PrikaziSql(UpitKnjigePrometa(p));
    IspisiKnjiguPrometa(veza(), this, p);
}

} // namespace sales::analize
