#pragma once

// The e-filing file ObrazacURA (schema versions 2.0 and 1.0) of a received-invoice book: the invoice
// rows the print collects, their twelve totals, the filer's header with its checks, and the
// file itself, written through the e-filing element writer and its metadata block.

#include "tax/XmlEPorezne.h"
#include "tax/ura/IznosiURA.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace tax::ura {

// The twelve amounts of an invoice row, and of the totals, in the file's order.
enum IznosXmlURA : int { R19, R8, R9, R10, R11, R12, R13, R14, R15, R16, R17, R18, BrojIznosaXml };
QString OznakaIznosa(IznosXmlURA i); // "19", "8" ... "18"

// One invoice of the file.
struct recXmlRacuni {
    int R1_RedniBrojRacuna = 0;
    QString R2_BrojRacuna;
    QDate R3_DatumRacuna;
    QString R4_NazivIsporucitelja;
    QString R5_SjedisteIsporucitelja;
    QString R6_IdentifikacijskiBrojIsporucitelja;
    QString R7_OIB_PDVID;
    rtl::Currency R19_Osnovica0, R8_Osnovica5, R9_Osnovica13, R10_Osnovica25, R11_IznosRacunaSPDVom,
        R12_IznosPretporeza, R13_Pretporez5MSO, R14_Pretporez5NMSO, R15_Pretporez13MSO, R16_Pretporez13NMSO,
        R17_Pretporez25MSO, R18_Pretporez25NMSO;
    // The twelve amounts in the file's order (R19, R8 ... R18).
    std::array<rtl::Currency, BrojIznosaXml> Iznosi() const;
};
using RacunXml = recXmlRacuni;

// The supplier's data of a book row as the file takes them.
struct IsporuciteljURA {
    int rbrKnjigeURA = 0;
    QString brojRacuna;
    QDate datumRacuna;
    QString naziv, mjesto, adresa;
    int vrstaPoreznogBroja = 1;
    QString oib;
};

// The row of an invoice: the supplier's data cut to the file's lengths and the amounts summed
// as the file counts them (the old rates 10, 22 and 23 % with 13 and 25 %).
RacunXml RacunIzIznosa(const IsporuciteljURA& isporucitelj, const IznosiURA& iznosi);
// Whether the row belongs in the file: its input VAT, or (where the file has the column) its 0 %
// base, is not zero.
bool ImaIznoseZaXml(const IznosiURA& iznosi, bool osnovica0 = true);

struct RacuniXml {
    std::vector<RacunXml> racuni;
    std::array<rtl::Currency, BrojIznosaXml> ukupno{};
    void Dodaj(const RacunXml& r);
    void Isprazni() { *this = RacuniXml(); }
};

// The filer's header values.
struct ZaglavljeURA {
    QDate od, do_;
    QString oib, pdvID, naziv, ime, prezime;
    QString mjesto, ulica, broj, dodatakBroju, podrucjeDjelatnosti, sifraDjelatnosti;
    QString kontaktIme, kontaktPrezime;
    bool obrt = false;
    bool vodiServis = false;
    QString servisOIB, servisNaziv, servisIme, servisPrezime;
};

// The lines of missing or malformed header data ("- OIB podnositelja obrasca" ...), each with
// CR LF; empty when the header is complete.
QString ProvjeriZaglavljeURA(const ZaglavljeURA& z);
// The lines of missing invoice data, each with CR LF; empty when every row is complete.
QString ProvjeriRacuneURA(const std::vector<RacunXml>& racuni);

// The schema version of the file: its number, the title of its metadata and whether its rows
// carry the 0 % base (R19, from version 2.0 on; without it R11 leaves that base out).
struct InacicaObrascaURA {
    QString verzija; // "2.0"
    QString naslov;
    bool osnovica0 = true;
    QString Oznaka() const; // "v2-0"
};
const InacicaObrascaURA& ObrazacURA_v20();
const InacicaObrascaURA& ObrazacURA_v10();

QString ImenskiProstorURA(const InacicaObrascaURA& v = ObrazacURA_v20());
Metapodaci MetapodaciObrascaURA(const InacicaObrascaURA& v = ObrazacURA_v20());

// The root start tag, the metadata block and the header.
void UpisiZaglavljeObrascaURA(XmlRedovi& x, const ZaglavljeURA& z, const Metapodaci& m,
                              const InacicaObrascaURA& v = ObrazacURA_v20());
// The body with the invoices and the totals, and the root end tag.
void UpisiTijeloObrascaURA(XmlRedovi& x, const RacuniXml& r, const InacicaObrascaURA& v = ObrazacURA_v20());
// The whole file.
XmlRedovi XmlObrascaURA(const ZaglavljeURA& z, const Metapodaci& m, const RacuniXml& r,
                        const InacicaObrascaURA& v = ObrazacURA_v20());

} // namespace tax::ura
