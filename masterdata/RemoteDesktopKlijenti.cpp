/*
 * Describes the register of remote-desktop clients as a code list and builds its window. The
 * description first gives the five unit lookups the same statement over all units;
 * NapraviRemoteDesktopKlijente then finds their edits by name and replaces that statement with one
 * limited to the entity and, for the four default units, to the units flagged for the module. This
 * happens between the constructor, which creates the edits, and RunCreate. The help button joins
 * the window through the description's dodaci hook.
 */
#include "masterdata/RemoteDesktopKlijenti.h"

#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"

#include <QLayout>
#include <QPushButton>

namespace masterdata {

using masterdata::Polje;
using masterdata::Vrsta;

namespace {

// In these keys the part before the bar is the page and the part after it the heading of a group
// on that page; fields with the same key share the group.
constexpr const char* kKlijent = "Općenito|Klijent:";
constexpr const char* kPretpostavljene = "Općenito|Pretpostavljene poslovne jedinice:";
constexpr const char* kAzuriranje = "Općenito|Poslovna jedinica za koju je dozvoljeno ažuriranje:";

// The unit lists: the column, the module's flag of a default list (empty: every unit).
struct ListaJedinica {
    const char* polje;
    const char* zastavica;
};
// A column here must match one in the description, because its edit is looked up as "edt" plus
// this name. The last entry has an empty flag, so its list keeps all units of the entity.
constexpr ListaJedinica kListe[] = {{"NabavaDefaultPoslovnaJedinicaID", "Nabava"},
                                    {"ProdajaDefaultPoslovnaJedinicaID", "Prodaja"},
                                    {"SkladisnoDefaultPoslovnaJedinicaID", "Skladisno"},
                                    {"ProizvodnjaDefaultPoslovnaJedinicaID", "Proizvodnja"},
                                    {"IUDPoslovnaJedinicaID", ""}};

constexpr const char* kJedinice = "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv";

void dodajPomoc(masterdata::TfrmSifarnik& forma) {
    auto* gumb = new QPushButton(QStringLiteral("?"), &forma);
    gumb->setObjectName(QStringLiteral("btnPomoc"));
    // Qt makes a push button in a dialog auto-default, and Enter in a field could then open the
    // help; this turns it off.
    gumb->setAutoDefault(false);
    if (QWidget* mjesto = forma.findChild<QWidget*>(QStringLiteral("chkUvidUOstalePoslovneJedinice")))
        if (QWidget* grupa = mjesto->parentWidget(); grupa && grupa->layout())
            grupa->layout()->addWidget(gumb);
    // The form is the connection's context, so the connection ends with the form.
    QObject::connect(gumb, &QPushButton::clicked, &forma,
                     [] { framework::ShowMessage(PomocRemoteDesktopKlijenata()); });
}

} // namespace

const masterdata::Sifarnik& OpisRemoteDesktopKlijenata() {
    static const masterdata::Sifarnik s{
        .klasa = "TfrmRemoteDesktopKlijenti",
        .naslov = "Remote Desktop klijenti",
        .tablica = "RemoteDesktopKlijenti",
        .redoslijed = "Naziv",
        .polja = {{kKlijent, "Naziv", "Naziv:", Vrsta::Tekst},
                  {kPretpostavljene, "NabavaDefaultPoslovnaJedinicaID", "Nabava:", Vrsta::Lookup, kJedinice,
                   "Oznaka", "Naziv"},
                  {kPretpostavljene, "ProdajaDefaultPoslovnaJedinicaID", "Prodaja:", Vrsta::Lookup, kJedinice,
                   "Oznaka", "Naziv"},
                  {kPretpostavljene, "SkladisnoDefaultPoslovnaJedinicaID", "Skladišno:", Vrsta::Lookup,
                   kJedinice, "Oznaka", "Naziv"},
                  {kPretpostavljene, "ProizvodnjaDefaultPoslovnaJedinicaID", "Proizvodnja:", Vrsta::Lookup,
                   kJedinice, "Oznaka", "Naziv"},
                  {kAzuriranje, "IUDPoslovnaJedinicaID", "Ažuriranje:", Vrsta::Lookup, kJedinice, "Oznaka",
                   "Naziv"},
                  {kAzuriranje, "UvidUOstalePoslovneJedinice", "Uvid u podatke za ostale poslovne jedinice",
                   Vrsta::Zastavica}},
        .obavezna = {{"Naziv", "Morate upisati naziv klijenta."}},
        .dodaci = dodajPomoc,
        .stupciGrida = {{"Naziv", "Naziv"}}};
    return s;
}

masterdata::TfrmSifarnik* NapraviRemoteDesktopKlijente(QWidget* owner, const QString& modul,
                                                       const QString& radnaOrganizacijaID) {
    auto* f = new masterdata::TfrmSifarnikRadneOrganizacije(owner, modul, OpisRemoteDesktopKlijenata(),
                                                            radnaOrganizacijaID);
    // The entity's units, and in a default list only those of its module.
    const QString ro = funkcije::KljucLiteral(radnaOrganizacijaID);
    for (const ListaJedinica& l : kListe)
        if (auto* e = f->findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + QLatin1String(l.polje)))
            if (auto* lista = dynamic_cast<ado::TADOQuery*>(e->LookupDataSet)) {
                QString sql =
                    QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                   "RadnaOrganizacijaID = ") +
                    ro;
                // An empty flag adds nothing. For Nabava the condition becomes "AND ISNULL(Nabava,
                // 0) = 1", so a unit whose flag is NULL counts as not belonging to the module.
                if (*l.zastavica)
                    sql += QStringLiteral(" AND ISNULL(%1, 0) = 1").arg(QLatin1String(l.zastavica));
                // Read before the text changes, since a new statement may close the query. A list
                // that was open is opened again if needed; one that was closed is left closed.
                const bool otvorena = lista->Active();
                lista->SQL.SetText(sql + QStringLiteral(" ORDER BY Naziv"));
                if (otvorena && !lista->Active())
                    lista->Open();
            }
    f->RunCreate();
    return f;
}

QString PomocRemoteDesktopKlijenata() {
    return QStringLiteral(
        "Poslovna jedinica za koju je dozvoljeno ažuriranje\r\n"
        "--------------------------------------------------------------\r\n"
        "Ako PJ za ažuriranje nije definirana, dozvoljeno je ažuriranje svih PJ.\r\n"
        "Ako je PJ za ažuriranje definirana, nije dozvoljeno ažuriranje ostalih PJ\r\n\r\n"
        "Uvid u podatke za ostale poslovne jedinice\r\n"
        "--------------------------------------------------------------\r\n"
        "Ako PJ za ažuriranje nije definirana, dozvoljeno je ažuriranje svih PJ pa time i UVID u sve PJ, bez "
        "obzira da li je ova opcija čekirana ili ne.\r\n"
        "Ako je PJ za ažuriranje definirana, UVID u ostale PJ je dozvoljen samo ako je ova opcija čekirana.");
}

} // namespace masterdata
