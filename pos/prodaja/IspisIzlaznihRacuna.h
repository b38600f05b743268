#pragma once

// The print of issued till receipts from the main window: one receipt by its number, a range
// of numbers (in the year of the end date) or every receipt of a date range, of one unit, till
// and document kind, as receipt text or HTML pages into one report. Receipts that never got a
// protective code ("NEDODIJELJEN") are never printed here.

#include "pos/dijalozi/KupacRacuna.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::prodaja {

struct UvjetiIspisaIzlaznih {
    QString radnaOrganizacijaID, poslovnaJedinicaID, blagajnaID, dokumentID;
    bool zaBroj = true;
    int odBroja = 0, doBroja = 0;
    QDate odDatuma, doDatuma; // the year of doDatuma also bounds a number range
};

struct RacunZaIspis {
    QString id;
    QDate datum;
    int broj = 0;
    bool zastitniKod = false, prateciDokument = false;
};

// The highest receipt number of the unit, till and kind in the year (0 when none).
int ZadnjiBrojRacuna(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, int godina);

// The receipts chosen, by date and number.
std::vector<RacunZaIspis> OdaberiRacuneZaIspis(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u);

// Writes the receipts into the open report: as text, two blank lines before each, pictures
// only when chosen by number and the paper cut only for one single number; as HTML, each on
// the receipt printer's page with a page break between. Quantities only where the kind says
// so, except for a receipt with a protective code (in text: without accompanying document).
// With `zakljucak` (text only) each day whose till is closed is followed by its balance and the
// last day by the till reports' footer.
void IspisiOdabraneRacune(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u,
                          const std::vector<RacunZaIspis>& racuni, bool kaoHTML,
                          const QString& nazivDokumenta, bool kolicinaBezIznosa, bool zakljucak = false);

// The balance of one day of the till ("SALDO BLAGAJNE"), over every receipt of the entity,
// unit and till that day: the cash receipts' number range, the payments and their total, the
// float, the VAT breakdown per rate (the header discounts applied) with the return fee and the
// consumption tax, and the cash with the float. Texts converted for the receipt printer.
QStringList SaldoBlagajneDana(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, const QDate& dan,
                              int oznakaPrintera);

// The one receipt whose buyer and descriptions may be set before its print: chosen by number,
// "Od broja:" (not 0) equal as text to "Do broja:", and one date.
bool JedanRacunZaPartnera(const UvjetiIspisaIzlaznih& u, const QString& odBroja, const QString& doBroja);

struct RacunZaPartnera {
    QString id;
    QDate datum;
    int broj = 0;
    dijalozi::KupacR1R2 kupac;
};
// The receipt of that number in the year of the end date: how many there are (the one read
// into `r` only when exactly one).
int DohvatiRacunZaPartnera(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, RacunZaPartnera& r);

// The buyer's descriptions from the partner: the names, the address, the place (with its post
// office when that differs), the tax number; the description emptied. No partner: all empty.
dijalozi::KupacR1R2 KupacIzPartnera(ado::TADOConnection& conn, const QString& partnerID);
// Writes the buyer and the six descriptions into the issued receipt's header. Throws on failure.
void SpremiKupcaIzdanogRacuna(ado::TADOConnection& conn, const QString& zaglavljeID,
                              const dijalozi::KupacR1R2& k);

// An entry of the dialog's choice boxes: key as the database gives it, mark and name.
struct IzborIspisaIzlaznih {
    QString ID, Oznaka, Naziv;
};
// The entity's units by name, its tills by mark, and the receipts' kinds the print offers (of the
// sales, receipts and cash receipts classes, or sold on a transaction account) by name.
QList<IzborIspisaIzlaznih> JediniceZaIspis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
QList<IzborIspisaIzlaznih> BlagajneZaIspis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
QList<IzborIspisaIzlaznih> VrsteRacunaZaIspis(ado::TADOConnection& conn);
// The till's unit and default receipts' kind (`nadena` false when there is no such till).
struct PocetakIspisaBlagajne {
    bool nadena = false;
    QString PoslovnaJedinicaID, DefDokumentFakturiranjaID;
};
PocetakIspisaBlagajne PocetakIspisa(ado::TADOConnection& conn, const QString& blagajnaID);
// The buyer box's list of partners by name; the chosen receipt's header (parameter `id`).
void PostaviUpitPartneraZaIspis(ado::TADOQuery& q);
void PostaviUpitZaglavljaZaIspis(ado::TADOQuery& q);
// The partner's name.
QString NazivPartneraZaIspis(ado::TADOConnection& conn, const QString& partnerID);
// The kind's name and whether it prints quantities without amounts; whether the till prints
// its receipts as HTML.
struct PostavkeIspisaVrste {
    QString naziv;
    bool bezIznosa = false, kaoHTML = false;
};
PostavkeIspisaVrste UcitajPostavkeIspisaVrste(ado::TADOConnection& conn, const QString& dokumentID,
                                              const QString& blagajnaID);

// The copies' print of one till: the till, its unit and its default receipts' kind (`nadena`
// false when there is no such till).
struct BlagajnaIspisaKopije {
    bool nadena = false;
    IzborIspisaIzlaznih blagajna, jedinica;
    QString DefDokumentFakturiranjaID;
};
BlagajnaIspisaKopije UcitajBlagajnuIspisaKopije(ado::TADOConnection& conn, const QString& blagajnaID);
// The kinds whose copies the print offers, by name: the sales kinds, the offers shown at the
// till, those sold on a transaction account and the till's default kind.
QList<IzborIspisaIzlaznih> VrsteKopijaZaIspis(ado::TADOConnection& conn, const QString& defDokumentID);
// Every partner by name (the mark empty).
QList<IzborIspisaIzlaznih> PartneriKopijaZaIspis(ado::TADOConnection& conn);
// The latest sales document day of the entity, of the unit and kind when set (invalid: none).
QDate ZadnjiDatumProdaje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& poslovnaJedinicaID, const QString& dokumentID);
// An issued receipt's items in their order.
struct StavkaKopijeRacuna {
    QString redniBroj, naziv;
    double kolicina = 0, cijena = 0, iznos = 0;
};
std::vector<StavkaKopijeRacuna> StavkeKopijeRacuna(ado::TADOConnection& conn, const QString& zaglavljeID);
// An issued receipt's buyer: the partner's name and the six descriptions (`nadeno` false
// without the header). Throws when the header cannot be read.
struct KupacKopijeRacuna {
    bool nadeno = false;
    QString partner, Opis1, Opis2, Opis3, Opis4, Opis5, Opis6;
};
KupacKopijeRacuna UcitajKupcaKopije(ado::TADOConnection& conn, const QString& zaglavljeID);

} // namespace pos::prodaja
