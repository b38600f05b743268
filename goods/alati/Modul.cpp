/*
 * Fills the form registry with factories for the stock tools' screens. Each entry pairs a name
 * with a lambda that builds the form through framework::CreateForm when it is called, so
 * registering creates no window. Six entries need only an owner and go through samoVlasnik; the
 * other three also pass on values from FormArgs.
 */
#include "goods/alati/Modul.h"

#include "framework/FormRegistry.h"
#include "goods/alati/TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku.h"
#include "goods/alati/TfrmAdministriranjeRobnoBrisanjeZaglavlja.h"
#include "goods/alati/TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta.h"
#include "goods/alati/TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge.h"
#include "goods/alati/TfrmAzuriranjeStanjaZaliha.h"
#include "goods/alati/TfrmKontrolaPDVaPrometnihStavkiURobnom.h"
#include "goods/alati/TfrmKorekcijaIznosaURobnomKnjigovodstvu.h"
#include "goods/alati/TfrmSkladisnoGodisnjaInicijalizacija.h"
#include "goods/alati/TfrmSkladisnoObradaNabavneCijene.h"

namespace goods::alati {

namespace {

// The tools opened with their owner only.
template <class T> void samoVlasnik(framework::FormRegistry& r, const char* ime) {
    // The lambda captures nothing and ignores its FormArgs, so T alone decides what is built. The
    // compiler does not compare T with ime; both must be written alike in each call.
    r.registerForm(
        ime, [](QWidget* owner, const framework::FormArgs&) { return framework::CreateForm<T>(owner); });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // Forwards the unit first and the goods item second; the order has to match what the form
    // takes.
    registar.registerForm("TfrmAzuriranjeStanjaZaliha", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmAzuriranjeStanjaZaliha>(owner, args.PoslovnaJedinicaID, args.RobaID);
    });
    samoVlasnik<TfrmSkladisnoGodisnjaInicijalizacija>(registar, "TfrmSkladisnoGodisnjaInicijalizacija");
    samoVlasnik<TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta>(
        registar, "TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta");
    samoVlasnik<TfrmKorekcijaIznosaURobnomKnjigovodstvu>(registar, "TfrmKorekcijaIznosaURobnomKnjigovodstvu");
    samoVlasnik<TfrmAdministriranjeRobnoBrisanjeZaglavlja>(registar,
                                                           "TfrmAdministriranjeRobnoBrisanjeZaglavlja");
    samoVlasnik<TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge>(
        registar, "TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge");
    samoVlasnik<TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku>(
        registar, "TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku");
    // This form and the next one also receive args.Modul, which samoVlasnik would drop.
    registar.registerForm(
        "TfrmSkladisnoObradaNabavneCijene", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmSkladisnoObradaNabavneCijene>(owner, args.Modul);
        });
    registar.registerForm(
        "TfrmKontrolaPDVaPrometnihStavkiURobnom", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmKontrolaPDVaPrometnihStavkiURobnom>(owner, args.Modul);
        });
}

} // namespace goods::alati
