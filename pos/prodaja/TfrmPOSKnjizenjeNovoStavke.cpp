// The sale screen's work on the items of the open position: finding goods, adding an item,
// changing its quantity, price, amount or discount, deleting it, cancelling the receipt, the
// position, the search mode and the price list, and closing the receipt.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "framework/Upit.h"
#include "funkcije/PrijavaDjelatnika.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/PozadinskeProvjere.h"
#include "pos/prodaja/PretragaRobePOS.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

namespace pos::prodaja {

namespace {

QString tekstBroja(double v) {
    return QString::number(v, 'g', 12).replace('.', ',');
}

} // namespace

bool TfrmPOSKnjizenjeNovo::dozvoljeno(KomandaStavke k) const {
    return DozvoljenaKomandaProdaje(k);
}

bool TfrmPOSKnjizenjeNovo::pozicijaUklonjena() {
    // Another workstation closed or moved the position: the screen still shows its items.
    const int uTablici = funkcije::BrojStavakaNaPoziciji(conn_, t_.Stavke, pozicija);
    const int prikazano = qTempStavke->Active() ? qTempStavke->RecordCount() : 0;
    if (uTablici > 0 || uTablici == prikazano)
        return false;
    framework::ShowMessage("Podaci na poziciji " + QString::number(pozicija) + " su uklonjeni." + "\r\n" +
                           "Ponovo izaberite poziciju.");
    btnIzborPozicijeClick();
    return true;
}

bool TfrmPOSKnjizenjeNovo::DodajStavku(double kolicina, const RobaProdaje& r) {
    if (pozicijaUklonjena())
        return false;
    // The position timers wait while the item is written.
    PodesiTimerPozicije(true);
    struct Nastavi {
        TfrmPOSKnjizenjeNovo* z;
        ~Nastavi() { z->PodesiTimerPozicije(false); }
    } nastavi{this};
    edtRoba->clear();
    if (const framework::Odbijanje o =
            racun().ProvjeraPDVaStavke(roUSustavuPDV, r.Porez, blagajna.RadnaOrganizacijaID)) {
        framework::WarningBox(o.poruka);
        return false;
    }
    if (r.ID.isEmpty()) {
        framework::ErrorBox(
            "Došlo je do nepredviđene greške u pozicioniranju robe!\r\n\r\nIzađite iz POS blagajne "
            "i ponovo se vratite u nju.\r\nAko se problem bude i dalje pojavljivao kontaktirajte "
            "službu podrške.");
        return false;
    }
    // The position's header may have gone with a receipt issued elsewhere: it comes back first.
    if (!racun().PostojiZaglavlje(pozicija))
        IzborPozicije(pozicija);
    UpisStavke upis(conn_, t_, uvjeti(), pozicija);
    QString stavka;
    try {
        stavka = upis.DodajStavku(r, kolicina, upis.PopustKupca(datum), datum, trenutniSlijed);
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
        OsvjeziStavke();
        return false;
    }
    for (const QString& p : std::as_const(upis.poruke))
        framework::WarningBox(p);
    OsvjeziStavke(stavka);
    PostaviNaslovRacuna();
    PostaviFokus();
    OtvoriUnosAtributaRobe();
    return true;
}

void TfrmPOSKnjizenjeNovo::PotraziRobu(const QString& tekst) {
    PodesiTimerPozicije(true);
    struct Nastavi {
        TfrmPOSKnjizenjeNovo* z;
        ~Nastavi() { z->PodesiTimerPozicije(false); }
    } nastavi{this};
    // The user's own search settings: short numbers as catalogue marks, blanks as AND.
    const auto postavka = [this](const char* stupac) { return racun().PostavkaKorisnika(stupac); };
    const PretragaRobePOS p =
        ProtumaciPretraguRobePOS(tekst.trimmed(), postavka("InicijalnoTraziPoKataloskojOznaci"),
                                 postavka("PretragaRobeTretirajRazmakKaoAND"), true);
    const auto promasaj = [this](const QString& poruka) {
        QApplication::beep();
        framework::WarningBox(poruka);
        PostaviFokus();
    };
    if (p.nacin == PretragaRobePOS::Greska) {
        edtRoba->clear();
        promasaj(p.Poruka);
        return;
    }
    if (p.nacin == PretragaRobePOS::Trazi) {
        for (const RobaProdaje& r : std::as_const(roba)) {
            const QString v = p.Kolona == "BarCode"           ? r.BarCode
                              : p.Kolona == "KataloskaOznaka" ? r.KataloskaOznaka
                                                              : r.Oznaka;
            if (v.compare(p.Vrijednost, Qt::CaseInsensitive) == 0) {
                if (p.Kolicina <= 0 && !p.PorukaBezKolicine.isEmpty()) {
                    edtRoba->clear();
                    promasaj(p.PorukaBezKolicine);
                    return;
                }
                const RobaProdaje nadjena = r;
                edtRoba->setText(nadjena.Naziv);
                DodajStavku(p.Kolicina, nadjena);
                return;
            }
        }
        edtRoba->clear();
        promasaj(p.Poruka);
        return;
    }
    // Other text: the pick list of the goods on sale whose name (or catalogue mark) matches.
    edtRoba->clear();
    QStringList id;
    for (const RobaProdaje& r : std::as_const(roba))
        id << QString(r.ID).remove('{').remove('}');
    ado::TADOQuery lista;
    lista.SetConnection(&conn_);
    racun().OtvoriPopisRobe(lista, id);
    lista.SetFilter(p.Filter);
    lista.SetFiltered(true);
    if (lista.IsEmpty()) {
        promasaj(p.Poruka);
        return;
    }
    framework::LookupModul = QStringLiteral("FakturiranjeRobaUsluge");
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("POS: Izbor artikla - robe/usluge"));
    dlg.btnFiltriraj->setText(QStringLiteral("F6 &Daj sve"));
    dlg.SetLookupDataSet(&lista);
    const QString izabrana = framework::ShowModal(dlg) == QDialog::Accepted && !lista.IsEmpty()
                                 ? lista.FieldByName(QStringLiteral("ID")).AsString()
                                 : QString();
    lista.SetFiltered(false);
    const RobaProdaje* r = izabrana.isEmpty() ? nullptr : RobaPoID(izabrana);
    if (!r) {
        PostaviFokus();
        return;
    }
    const RobaProdaje nadjena = *r;
    edtRoba->setText(nadjena.Naziv);
    DodajStavku(1, nadjena);
}

bool TfrmPOSKnjizenjeNovo::promijeniStavku(PromijenjenaKolona kolona, const QString& stupac,
                                           const QString& natpis) {
    if (pozicijaUklonjena())
        return false;
    UkloniAtributeRobe();
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return false;
    const RobaProdaje* r = RobaPoID(qTempStavke->FieldByName("RobaID").AsString());
    if (r && stupac != "IzlaznaKolicina") {
        if (const std::optional<QString> zabrana = ZabranaNaknadnogUnosa(stupac, *r)) {
            framework::WarningBox(*zabrana);
            return false;
        }
    }
    // The user's right for the column (or another user's authorisation): amount and the item
    // discount, and the quantity of an item already sent to the kitchen (the price's right is
    // asked by its command before either of its entries).
    std::optional<KomandaStavke> komanda;
    if (kolona == PromijenjenaKolona::Iznos)
        komanda = KomandaStavke::Iznos;
    else if (kolona == PromijenjenaKolona::Rabat)
        komanda = KomandaStavke::Popust;
    else if (qTempStavke->FieldByName("NarudzbaKuhinji").AsInteger() != 0)
        komanda = KomandaStavke::KolicinaPoslaneStavke;
    if (komanda && !dozvoljeno(*komanda))
        return false;
    const QString izvorni = stupac == "PopustPostoNaStavku" ? QStringLiteral("IzlazniRabatPosto") : stupac;
    const std::optional<double> v =
        NaknadniUnos(natpis, stupac, tekstBroja(qTempStavke->FieldByName(izvorni).AsFloat()), r);
    if (!v)
        return false;
    UpisStavke upis(conn_, t_, uvjeti(), pozicija);
    try {
        if (kolona == PromijenjenaKolona::Rabat)
            upisiPopustStavke(upis, stavka, *v);
        else
            upis.PromijeniStavku(stavka, kolona, *v, r);
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
    }
    for (const QString& p : std::as_const(upis.poruke))
        framework::WarningBox(p);
    OsvjeziStavke(stavka);
    PostaviFokus();
    return true;
}

void TfrmPOSKnjizenjeNovo::upisiPopustStavke(UpisStavke& upis, const QString& stavka, double d) {
    // The item discount: the resulting rebate from it and the receipt discounts.
    const double rabat = racun().PostaviPopustStavke(stavka, d);
    upis.PromijeniStavku(stavka, PromijenjenaKolona::Rabat, rabat);
}

bool TfrmPOSKnjizenjeNovo::UnosPopustaNaRacun(int kojiPopust) {
    if (!dozvoljeno(kojiPopust == 1 ? KomandaStavke::Popust1NaRacun : KomandaStavke::Popust2NaRacun))
        return false;
    PopustNaRacunPOS popust(conn_, t_, pozicija,
                            filtriranSlijed ? std::optional<int>(trenutniSlijed) : std::nullopt);
    if (!popust.ImaStavki())
        return false;
    framework::TfrmPorukaInputBroj d(this);
    if (kojiPopust == 1) {
        d.setWindowTitle(QStringLiteral("UNOS POPUSTA NA RAČUN"));
        d.labPoruka->setText(QStringLiteral("Postotak popusta na račun:"));
        d.edtPoruka->setText(tekstBroja(ProcitajInicijalniPopust(conn_, blagajna.ID).posto));
    } else {
        d.setWindowTitle(QStringLiteral("UNOS DODATNOG POPUSTA NA RAČUN"));
        d.labPoruka->setText(QStringLiteral("Postotak dodatnog popusta:"));
        d.edtPoruka->setText(QStringLiteral("0"));
    }
    if (framework::ShowModal(d) != QDialog::Accepted)
        return false;
    try {
        popust.Primijeni(kojiPopust, ProcitajPostotakPopusta(d.edtPoruka->text()));
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    OsvjeziStavke(TekucaStavka());
    return true;
}

void TfrmPOSKnjizenjeNovo::InicijalizirajPopust1NaRacun() {
    PopustNaRacunPOS(conn_, t_, pozicija, filtriranSlijed ? std::optional<int>(trenutniSlijed) : std::nullopt)
        .InicijalizirajPopust1NaRacun(blagajna.ID);
    OsvjeziStavke(TekucaStavka());
}

void TfrmPOSKnjizenjeNovo::btnUnosKolicineClick() {
    promijeniStavku(PromijenjenaKolona::Kolicina, QStringLiteral("IzlaznaKolicina"),
                    QStringLiteral("Količina:"));
}

void TfrmPOSKnjizenjeNovo::btnUnosCijeneClick() {
    if (TekucaStavka().isEmpty() || !dozvoljeno(KomandaStavke::Cijena))
        return;
    // The extended entry unless the till keeps the old way of price and discount.
    if (const std::optional<bool> fokusCijena = racun().ProsireniUnosCijene(blagajna.ID)) {
        UkloniAtributeRobe();
        NaknadniUnosProsireni(*fokusCijena ? QStringLiteral("Cijena") : QStringLiteral("CijenaSPopustom"),
                              uslugeProdaje().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")));
        return;
    }
    promijeniStavku(PromijenjenaKolona::Cijena, QStringLiteral("IzlaznaCijena"), QStringLiteral("Cijena:"));
}

void TfrmPOSKnjizenjeNovo::btnUnosIznosaClick() {
    promijeniStavku(PromijenjenaKolona::Iznos, QStringLiteral("IzlazniIznos"), QStringLiteral("Iznos:"));
}

void TfrmPOSKnjizenjeNovo::btnUnosRabataClick() {
    promijeniStavku(PromijenjenaKolona::Rabat, QStringLiteral("PopustPostoNaStavku"),
                    QStringLiteral("Rabat:"));
}

void TfrmPOSKnjizenjeNovo::ObrisiStavku() {
    if (pozicijaUklonjena())
        return;
    if (dugmeRobeFokusirano)
        return;
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return;
    edtRoba->clear();
    if (!dozvoljeno(qTempStavke->FieldByName("NarudzbaKuhinji").AsInteger() != 0
                        ? KomandaStavke::BrisanjePoslaneStavke
                        : KomandaStavke::BrisanjeStavke))
        return;
    if (framework::AskYesNo("Želite obrisati izabranu stavku?\r\n\r\n[" +
                            qTempStavke->FieldByName("RobaNaziv").AsString() + "]") != QMessageBox::Yes)
        return;
    UpisStavke upis(conn_, t_, uvjeti(), pozicija);
    try {
        upis.ObrisiStavku(stavka);
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
    }
    OsvjeziStavke();
    // The last item gone: new items start with the first course again.
    if (!filtriranSlijed && qTempStavke->IsEmpty()) {
        trenutniSlijed = 1;
        dbeSlijed->setText(QStringLiteral("1"));
    }
}

void TfrmPOSKnjizenjeNovo::btnPonistiSveStavkeClick() {
    if (pozicijaUklonjena())
        return;
    UkloniAtributeRobe();
    const bool kuhinja = racun().ImaNarudzbuKuhinji(pozicija);
    if (!dozvoljeno(kuhinja ? KomandaStavke::PonistenjeRacunaSKuhinjom : KomandaStavke::PonistenjeRacuna))
        return;
    if (framework::AskYesNo(p_.korisnik + " - želite li odustati od izdavanja računa" + "\r\n" +
                            "i poništiti sve upisane stavke?") != QMessageBox::Yes)
        return;
    ObavijestiPonistenje();
    // The description of what is cancelled, for the activity log.
    const QString opis = racun().OpisPonistenja(pozicija, datum, blagajna.Oznaka);
    // The items with their serial numbers and attributes, and the header, together.
    racun().PonistiPoziciju(pozicija);
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("POS knjiženje novo"),
                              QStringLiteral("Odustajanje od računa"), opis);
    // The position starts again with a new receipt.
    IzborPozicije(pozicija);
}

void TfrmPOSKnjizenjeNovo::ObavijestiPonistenje() {
    if (!cbWelmoWebServisi->isChecked())
        return;
    // Kept and sent by the notification timer once the service answers.
    if (ObavijestiPonistenjaRacuna(conn_, blagajna.RadnaOrganizacijaID, true)) {
        timeri[TimerProdaje::PonistavanjePozicije]->setInterval(
            Timer(TimerProdaje::PonistavanjePozicije).mnozitelj);
        timeri[TimerProdaje::PonistavanjePozicije]->start();
    }
}

bool TfrmPOSKnjizenjeNovo::PripremiZakljucakRacuna() {
    ZakljucakProdaje z(conn_, t_, pozicija);
    const int prikazano = qTempStavke->Active() ? qTempStavke->RecordCount() : 0;
    if (prikazano == 0 && funkcije::BrojStavakaNaPoziciji(conn_, t_.Stavke, pozicija) <= 0)
        return false; // nothing to close
    const std::optional<int> slijed = filtriranSlijed ? std::optional<int>(trenutniSlijed) : std::nullopt;
    if (const framework::Odbijanje g = z.ProvjeraPozicije(prikazano, slijed)) {
        framework::ShowMessage(g.poruka);
        btnIzborPozicijeClick();
        return false;
    }
    // Where only signed-in clerks issue receipts, the receipt's clerk must still be signed in.
    {
        funkcije::PrijavaDjelatnika prijave(conn_);
        QStringList prijavljeni;
        const bool samoPrijavljeni = prijave.SamoPrijavljeni();
        if (samoPrijavljeni)
            for (const funkcije::OtvorenaPrijava& p : prijave.OtvorenePrijave())
                prijavljeni << p.DjelatnikID;
        if (const framework::Odbijanje g = z.ProvjeraPrijaveDjelatnika(samoPrijavljeni, prijavljeni)) {
            framework::ShowMessage(g.poruka);
            btnIzborPozicijeClick();
            return false;
        }
    }
    // A receipt of the year before is never closed: a warning, not a question.
    if (const framework::Odbijanje g = ZakljucakProdaje::ProvjeraGodine(datum, QDate::currentDate())) {
        framework::WarningBox(g.poruka);
        return false;
    }
    // The posting date: yesterday's receipt until the till's last hour only, none of another day.
    if (!funkcije::ProvjeriDatumKnjizenjaBlagajne(conn_, true, datum))
        return false;
    // Goods going into minus close the screen; the receipt stays as an interrupted one.
    const int godina = datum.year();
    if (const framework::Odbijanje m = z.ProvjeraZaliha(
            [&](const QString& id) { return RobaZaZalihe(conn_, blagajna.RadnaOrganizacijaID, id, godina); },
            uvjeti())) {
        framework::WarningBox(m.poruka);
        if (JeOdlazakUMinus(m.poruka))
            QTimer::singleShot(0, this, [this] { close(); });
        return false;
    }
    try {
        z.SpremiUkupanIznos(slijed);
    } catch (const std::exception& e) {
        framework::ErrorBox(ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(e));
        // The data changed under the screen: it closes and is opened again with fresh data.
        QTimer::singleShot(0, this, [this] { close(); });
        return false;
    }
    return true;
}

bool TfrmPOSKnjizenjeNovo::OtvoriNacinPlacanja(const OtvaranjePlacanja& o) {
    // A payment dialog that cannot be opened keeps the receipt as it is.
    bool izdan = false;
    try {
        izdan = uslugeProdaje().OtvoriNacinPlacanja(*this, o);
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Greška pri otvaranju forme za unos načina plaćanja!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
    if (!izdan)
        return false;
    NakonIzdanogRacuna(o);
    return true;
}

bool TfrmPOSKnjizenjeNovo::RadiSPozicijama() {
    return FUnosPozicije && racun().ImaPlanPozicija();
}

void TfrmPOSKnjizenjeNovo::NakonIzdanogRacuna(const OtvaranjePlacanja& o) {
    PovecajBrojNarudzbe();
    // The kitchen-order application frees the table; its failure does not undo the receipt.
    if (p_.posHttpServerAktivan && cbKwOrder->isChecked()) {
        try {
            // An error answer is shown by the call itself; a failed transfer throws.
            PozoviNarudzbeServis(conn_, QString::fromLatin1(ZakljucakProdaje::OperacijaOsvjezavanjaStola),
                                 QString::fromLatin1(ZakljucakProdaje::VrijemeCekanjaOsvjezavanjaStola),
                                 QStringLiteral("POST"),
                                 QJsonDocument::fromJson(ZakljucakProdaje::OsvjezavanjeStola(
                                                             o.pozicija, blagajna.PoslovnaJedinicaNaziv,
                                                             blagajna.PoslovnaJedinicaID))
                                     .object());
        } catch (const std::exception& e) {
            framework::ErrorBox(
                ZakljucakProdaje::PorukaNeuspjelogOsvjezavanjaStola(QString::fromUtf8(e.what())));
        }
    }
    // A till that returns to the sales price list after each receipt does so now.
    bool robaOcitana = false;
    if (cbNacinObracuna->currentIndex() > 0 && racun().VracaNaProdajniCjenik(blagajna.ID)) {
        cbNacinObracuna->setCurrentIndex(0);
        rucniOdabirCjenika = false;
        PodesiNacinObracuna(true, false);
        robaOcitana = true;
    }
    if (filtriranSlijed) {
        // Only the paid course left the position.
        FiltrirajStavkePremaSlijedu();
    } else {
        ZakljucakProdaje(conn_, t_, o.pozicija)
            .NakonIzdavanja(blagajna.Oznaka, blagajna.DefDokumentFakturiranjaID, {}, {});
        // The goods' stock after the sale.
        if (!robaOcitana)
            roba =
                UcitajRobuProdaje(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID, datum,
                                  cbNacinObracuna->currentIndex() < 0 ? 0 : cbNacinObracuna->currentIndex());
        OsvjeziStavke();
        OsvjeziZaglavlje();
    }
    // The next receipt: on a floor plan the cashier chooses its table. After a storno its window
    // goes; the table is chosen again after a storno alone or after the receipt replacing it, not
    // between a storno and its replacement.
    if (o.storno) {
        try {
            if (auto* storno =
                    findChild<QDialog*>(QStringLiteral("frmPOSStornirajDokumentPromjenaNacinaPlacanja"));
                storno && storno->isVisible())
                storno->done(framework::mrOk);
        } catch (const std::exception& e) {
            framework::ErrorBox(QStringLiteral("Greška pri zatvaranju forme za storniranje računa!\r\n\r\n") +
                                QString::fromUtf8(e.what()));
        }
        if (RadiSPozicijama() && (o.noviStornoRacun || !o.promjenaNacinaPlacanja))
            btnIzborPozicijeClick();
    } else if (RadiSPozicijama()) {
        btnIzborPozicijeClick();
    }
    // The goods buttons of the current classifier, unless they come only with the focus.
    if (pnlRoba->isVisibleTo(this) && !fokusNaDugmeRobe)
        UcitajDugmadRobe();
}

void TfrmPOSKnjizenjeNovo::btnNacinPlacanjaClick() {
    UkloniAtributeRobe();
    pnlIzborKartica->hide();
    if (!PripremiZakljucakRacuna())
        return;
    // A receipt printed at once keeps the payment settings; otherwise a card part goes to the
    // till's card terminal.
    izabranaKartica = false;
    neinicijaliziraj_postavke = blagajna.OdmahIspisiRacun;
    epay_posterminal_aktivan =
        !blagajna.OdmahIspisiRacun && cbPayPOSTerminal->isChecked() && !blagajna.PaymentPosID.isEmpty();
    OtvoriNacinPlacanja(OtvaranjePlacanja{pozicija, blagajna.OdmahIspisiRacun, false, false});
    neinicijaliziraj_postavke = false;
    epay_posterminal_aktivan = false;
    OsvjeziStavke();
    OsvjeziZaglavlje();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::btnNacinPlacanja2Click() {
    UkloniAtributeRobe();
    pnlIzborKartica->hide();
    if (!PripremiZakljucakRacuna())
        return;
    izabranaKartica = false;
    neinicijaliziraj_postavke = false;
    epay_posterminal_aktivan = false;
    OtvoriNacinPlacanja(OtvaranjePlacanja{pozicija, false, false, false});
    OsvjeziStavke();
    OsvjeziZaglavlje();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::btnIzborPozicijeClick() {
    UkloniAtributeRobe();
    // The position is free while the chooser is open, so it may be chosen again here or
    // elsewhere; a cancelled choice goes back to it.
    const int tekuca = pozicija;
    OtpustiPoziciju();
    const int nova = IzaberiPoziciju();
    IzborPozicije(nova > 0 ? nova : tekuca);
    RestartOdbrojavanja();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::PodesiNacinPretrage() {
    const bool touch = ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool();
    if (cbNacinPretrage->currentIndex() == 1) {
        fokusNaDugmeRobe = touch && ini.value(QStringLiteral("iniSakriDugmadRobePoIzboruRobe")).toBool();
        pnlKlasifikatori->setVisible(touch);
        // The goods of the current classifier, the first one when none was chosen yet.
        if (tekuciKlasifikatorID.isEmpty() && !klasifikatori.isEmpty())
            tekuciKlasifikatorID = klasifikatori.first().ID;
        if (touch && fokusNaDugmeRobe) {
            UkloniDugmadRobe();
            PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
        } else if (touch && !tekuciKlasifikatorID.isEmpty()) {
            PonudiRobu(tekuciKlasifikatorID);
            for (const Klasifikator& k : std::as_const(klasifikatori))
                if (k.ID == tekuciKlasifikatorID)
                    PodesiBojuIzabranogDugmetaKlasifikatora(k.Rbr, true);
        }
        PodesiGridRacuna(pnlRoba->isVisibleTo(this) ? "KlasRobaRacun" : "KlasRacun");
    } else {
        fokusNaDugmeRobe = false;
        pnlKlasifikatori->hide();
        if (pnlRoba->isVisibleTo(this)) {
            PonudiRobu({});
            tekuciKlasifikatorID.clear();
            PodesiGridRacuna(QStringLiteral("RobaRacun"));
        } else {
            PodesiGridRacuna(QStringLiteral("Racun"));
        }
    }
    edtRoba->clear();
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::PodesiNacinObracuna(bool qRobaRequery, bool postavitiFokus) {
    if (dugmeRobeFokusirano) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    if (qRobaRequery) {
        roba = UcitajRobuProdaje(conn_, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID, datum,
                                 cbNacinObracuna->currentIndex() < 0 ? 0 : cbNacinObracuna->currentIndex());
        if (pnlRoba->isVisibleTo(this) && !fokusNaDugmeRobe)
            UcitajDugmadRobe();
    }
    const bool drugi = cbNacinObracuna->currentIndex() > 0;
    const QString stil = drugi ? QStringLiteral("color: blue;") : QString();
    labNacinObracuna->setStyleSheet(stil);
    cbNacinObracuna->setStyleSheet(stil);
    edtRoba->clear();
    if (postavitiFokus)
        PostaviFokus();
}

} // namespace pos::prodaja
