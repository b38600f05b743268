/*
 * Connects the work-order windows to the framework: one routine that opens the work-order till and
 * two forms created by class name. The routine copies the main window's state, gives it to an
 * opener working through OkruzenjeRadnihNaloga, and stores the till context afterwards. That
 * environment handles the work-order screen itself and leaves the other screens to its base class.
 * The callbacks capture nothing and look up the connection when they are called, so registration
 * may come before the main connection exists, but each callback throws without one.
 */
#include "pos/radninalozi/Registracija.h"

#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNalozi.h"
#include "pos/radninalozi/TfrmPOSPozicijeOslobodi.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/vrpca/RibbonRutineNazivi.h"

#include <stdexcept>

namespace pos::radninalozi {

namespace {

// The opener's environment with the work-order till in place of "not yet available".
class OkruzenjeRadnihNaloga : public prodaja::OkruzenjeOtvaranjaProdaje {
public:
    // The references are kept beside the base's own because the overrides below need them. The
    // connection, host and state must outlive this object, which the routine ensures by creating
    // it after the state in the same scope.
    OkruzenjeRadnihNaloga(ado::TADOConnection& conn, framework::IRibbonHost& host,
                          prodaja::StanjeGlavnogProzora& s)
        : prodaja::OkruzenjeOtvaranjaProdaje(conn, host, s), conn_(conn), host_(host), s_(s) {}

    // Tells whether a work-order window is already open on the given header table, so that one
    // working table need not be served by two windows. The comparison ignores case, and the
    // receipt till is found as well because it derives from the work-order till.
    bool zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje zaslon, const QString& tablica) override {
        if (zaslon != shell::vrpca::ZaslonProdaje::RadniNalozi)
            return prodaja::OkruzenjeOtvaranjaProdaje::zaslonRadiNaTablici(zaslon, tablica);
        for (QWidget* w : framework::OtvoreneForme())
            if (auto* z = qobject_cast<TfrmPOSKnjizenjeRadniNalozi*>(w))
                if (z->tablice().Zaglavlja.compare(tablica, Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    }

    void otvoriZaslon(shell::vrpca::ZaslonProdaje zaslon, bool noviRacun, const QString& tablica,
                      bool unosPozicije, int inicPozicija) override {
        // Other screens go to the base unchanged. For work orders `unosPozicije` and
        // `inicPozicija` play no part; the table name and the new-receipt flag are what the window
        // gets.
        if (zaslon != shell::vrpca::ZaslonProdaje::RadniNalozi) {
            prodaja::OkruzenjeOtvaranjaProdaje::otvoriZaslon(zaslon, noviRacun, tablica, unosPozicije,
                                                             inicPozicija);
            return;
        }
        // The start values are taken from the state at this moment, so each window opened by one
        // routine call gets the context as it stands when its turn comes.
        PokretanjeRadnogNaloga p;
        p.DefaultPOSBlagajna = s_.kontekst.DefaultPOSBlagajna;
        p.RadnaOrganizacijaID = s_.RadnaOrganizacijaID;
        p.DefaultFakturiraDjelatnikID = s_.kontekst.DefaultFakturiraDjelatnikID;
        p.DefaultPOSDatum = s_.DefaultPOSDatum;
        p.UvijekIdentificirajDjelatnika = s_.kontekst.UvijekIdentificirajDjelatnika;
        p.IndexPosPrintera = s_.kontekst.IndexPosPrintera;
        p.OznakaPosPrintera = s_.kontekst.OznakaPosPrintera;
        // A till that takes work orders as receipts opens the receipt till.
        QString razlog;
        // When no till could be loaded, `primke` is false and the ordinary work-order window
        // opens.
        const std::optional<BlagajnaRadnogNaloga> b =
            UcitajBlagajnuRadnogNaloga(conn_, s_.RadnaOrganizacijaID, s_.kontekst.DefaultPOSBlagajna, razlog);
        const bool primke = b && b->GenerirajPrimkuRadnogNaloga;
        TfrmPOSKnjizenjeRadniNalozi* z =
            primke ? new TfrmPOSKnjizenjePrimkeRadnihNaloga(host_.ownerWidget(), conn_, p, tablica, noviRacun)
                   : new TfrmPOSKnjizenjeRadniNalozi(host_.ownerWidget(), conn_, p, tablica, noviRacun);
        // RunCreate comes before Pokreni. When Pokreni answers false the window is deleted here,
        // before the host has seen it, so no empty window is left behind.
        z->RunCreate();
        if (!z->Pokreni()) {
            delete z;
            return;
        }
        // Only a started window reaches the host; from here on this function no longer deletes it.
        host_.OtvoriMDIFormu(z);
        z->showMaximized();
    }

private:
    ado::TADOConnection& conn_;
    framework::IRibbonHost& host_;
    prodaja::StanjeGlavnogProzora& s_;
};

} // namespace

void RegistrirajRadneNaloge(framework::FormRegistry& registar) {
    // The POS tab's "Izdavanje novih radnih naloga": the register, the clerk, then each
    // interrupted work order of the till in a window of its own, or a new one.
    registar.registerRoutine(shell::vrpca::rutine::POSKnjizenjeIzdavanjeNovihRadnihNaloga,
                             [](const framework::RoutineCall& poziv) {
                                 // The connection is read from the hooks at each call rather than
                                 // at registration, so the routine works with the one that is
                                 // current.
                                 ado::TADOConnection* conn = framework::shellHooks().connMain;
                                 if (!conn)
                                     throw std::logic_error(
                                         "POSKnjizenjeIzdavanjeNovihRadnihNaloga: no main connection");
                                 prodaja::UslugeProdaje& u = prodaja::uslugeProdaje();
                                 // This is a local copy. What the opener changes in its context
                                 // would be lost at the end of the routine without the
                                 // SpremiKontekstBlagajne calls below.
                                 prodaja::StanjeGlavnogProzora stanje = u.DajStanjeGlavnogProzora();
                                 OkruzenjeRadnihNaloga okruzenje(*conn, poziv.host, stanje);
                                 shell::vrpca::POSOtvaranjeProdaje otvaranje(okruzenje, stanje.kontekst);
                                 // The context is stored on both ways out, so changes made before
                                 // an exception, such as a clerk already identified for a later
                                 // window, are not dropped; the exception then goes on to the
                                 // caller.
                                 try {
                                     otvaranje.izdavanjeNovihRadnihNaloga();
                                 } catch (...) {
                                     u.SpremiKontekstBlagajne(stanje.kontekst);
                                     throw;
                                 }
                                 u.SpremiKontekstBlagajne(stanje.kontekst);
                             });
    // The serial numbers of the current item of a work-order till or of the sale screen; nothing
    // without items.
    registar.registerForm(
        "TfrmPOSUnosSerijskihBrojeva", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("TfrmPOSUnosSerijskihBrojeva: no main connection");
            // The owner decides the source of the data: a work-order till is asked first, then the
            // sale screen. An owner of neither kind is a programming error and throws.
            if (auto* rn = qobject_cast<TfrmPOSKnjizenjeRadniNalozi*>(owner)) {
                const QString stavka = rn->TekucaStavka();
                if (stavka.isEmpty())
                    framework::Abort();
                // PostgreSQL writes a uuid as text in lower case without braces, so the ID is
                // brought to that form: "{AB12...}" becomes "ab12...". The work is done on a copy
                // because remove changes the string in place, and the form below still gets
                // `stavka` as it was.
                const double kolicina =
                    conn->ExecuteScalar("SELECT IzlaznaKolicina FROM " + rn->tablice().Stavke +
                                        " WHERE ID::text = '" +
                                        QString(stavka).remove('{').remove('}').toLower() + "'")
                        .toDouble();
                // The items table holds just RobaID, so the name is joined from the goods table.
                const QString naziv =
                    conn->ExecuteScalar("SELECT r.Naziv FROM " + rn->tablice().Stavke +
                                        " s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ID::text = '" +
                                        QString(stavka).remove('{').remove('}').toLower() + "'")
                        .toString();
                // The third argument tells the form its owner: true for a work-order till, false
                // for the sale screen further down.
                return new TfrmPOSUnosSerijskihBrojeva(
                    owner, *conn, true, rn->tablice().StavkeSerijskiBrojevi, stavka, naziv, kolicina);
            }
            auto* zaslon = qobject_cast<prodaja::TfrmPOSKnjizenjeNovo*>(owner);
            if (!zaslon)
                throw std::logic_error("TfrmPOSUnosSerijskihBrojeva: opened by no till screen");
            const QString stavka = zaslon->TekucaStavka();
            if (stavka.isEmpty())
                framework::Abort();
            // Name and quantity come from the current record of qTempStavke, so no query is
            // needed; that record has to be the same item that TekucaStavka named.
            return new TfrmPOSUnosSerijskihBrojeva(
                owner, *conn, false, zaslon->tablice().StavkeSerijskiBrojevi, stavka,
                zaslon->qTempStavke->FieldByName("RobaNaziv").AsString(),
                zaslon->qTempStavke->FieldByName("IzlaznaKolicina").AsFloat());
        });
    registar.registerForm(
        "TfrmPOSPozicijeOslobodi", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("TfrmPOSPozicijeOslobodi: no main connection");
            // The entity is read when the form is opened, so a change of entity since registration
            // is respected.
            return new TfrmPOSPozicijeOslobodi(
                owner, *conn, prodaja::uslugeProdaje().DajStanjeGlavnogProzora().RadnaOrganizacijaID);
        });
}

} // namespace pos::radninalozi
