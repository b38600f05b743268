#pragma once

// The batch print of sales documents: every document of one kind that matches a filter
// (entity, posting dates, number range, business unit, delivery method, buyer), in the order of
// date and number, each written by the sales document print into one report.

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/Hook.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace sales::ispis {

struct FilterDokumenata {
    QString RadnaOrganizacijaID;
    QString DokumentID; // the kind; empty: every kind (only for the number range)
    QDate OdDatuma, DoDatuma;
    int OdBroja = 0, DoBroja = 0;
    QString PoslovnaJedinicaID, NacinDopremeID, PoslovniPartnerID; // empty: all
};

// The default number range of the filter: 1 to the highest number of the first kind found
// (ordered by kind name), or 0 to 0 when the period has no document.
struct RasponBrojeva {
    int od = 0, doBroja = 0;
};
RasponBrojeva PodesiMaxBroj(ado::TADOConnection& conn, const FilterDokumenata& f);

// The IDs of the documents to print, by date and number. Cash invoices ("Gotovinski računi")
// only once they carry the issuer's protective code.
QStringList OdaberiDokumente(ado::TADOConnection& conn, const FilterDokumenata& f);

// The whole page of the batch: head, each document (a page break between documents, image ids
// from the document's ordinal) and end. Empty when the kind is a record kind, whose print is not
// part of this module.
QString FormirajIspisDokumenata(ado::TADOConnection& conn, const FilterDokumenata& f, bool CijeneSPDV,
                                bool GrupirajStavke, int* brojDokumenata = nullptr);

// The selection the batch print hands on to the e-invoice batch export ("Formiranje xml
// datoteke za e-Računi"); an empty or zero field does not restrict.
struct OdabirZaERacune {
    QDate OdDatuma, DoDatuma;
    int OdBroja = 0, DoBroja = 0;
    QString PoslovnaJedinicaID, DokumentID;
};

// What the batch print takes from the e-invoice module beside it; the program sets it.
struct UslugeIspisaDokumenata {
    // Opens the e-invoice batch export window (module text "Fakturiranje knjizenje") on the
    // selection, as a window of its own beside the print.
    rtl::Hook<void(const OdabirZaERacune&)> OtvoriIzvozERacuna{"UslugeIspisaDokumenata::OtvoriIzvozERacuna"};
};
UslugeIspisaDokumenata& uslugeIspisaDokumenata();

// The selection handed on from the filter the print ran with.
OdabirZaERacune OdabirIzFiltera(const FilterDokumenata& f);

} // namespace sales::ispis
