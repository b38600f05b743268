#pragma once

// The EU recapitulative statement ZP of one month: the lines of an EU issued-invoice book by
// buyer country and VAT number, the ObrazacZP file and the HTML form. Plain routines over a
// connection; the form TfrmZajednickiIspis_ObrazacZP_v202001 calls them.

#include "platform/rtl/Currency.h"
#include "tax/MaticniPodaciPDV.h"
#include "tax/XmlEPorezne.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace tax {

struct RedakZP {
    QString kodDrzave, pdvID;
    rtl::Currency dobra, dobra4263, dobraTrostrano, usluge;
};

struct UpitZP {
    QString prefiks; // "Financijsko", "Neprofitno", "Obrtnici"
    QString radnaOrganizacijaID;
    QString knjigaID;
    QDate od, do_;
};

// The statement lines, ordered by country code (an empty one first) and VAT number; goods and
// services summed and rounded to cents in the database. The VAT number is the partner's without
// blanks and without a leading code of the buyer's country (a French one only from thirteen
// characters, as its key may read "FR").
std::vector<RedakZP> DohvatiRetkeZP(ado::TADOConnection& conn, const UpitZP& u);
QString TekstUpitaZP(const UpitZP& u);

// The fault lines of the lines themselves (a missing country code, a missing or too long VAT
// number), each once.
QString ProvjeriRetkeZP(const std::vector<RedakZP>& redovi);

QString ImenskiProstorObrascaZP();
Metapodaci MetapodaciObrascaZP();

// The filer's block Obveznik (name, OIB, address) at the indent of four blanks, and the header
// Zaglavlje of the EU statements (period, filer, compiler, tax office branch) at two.
void UpisiObveznika(XmlRedovi& x, const PodaciPodnositelja& d);
void UpisiZaglavljeZP(XmlRedovi& x, const MaticniPodaciPDV& p, const QDate& od, const QDate& do_);

// The file ObrazacZP of the statement.
XmlRedovi XmlObrascaZP(const MaticniPodaciPDV& p, const QDate& od, const QDate& do_,
                       const std::vector<RedakZP>& redovi, const Metapodaci& m);
// The entity's data as the statement's file carries them, with the check lines.
PodaciPodnositelja PodnositeljZP(const MaticniPodaciPDV& p);

// The HTML form between RepBegin and RepEnd; the title is the form's caption.
void UpisiHtmlObrascaZP(const QString& naslov, const MaticniPodaciPDV& p, const QDate& do_,
                        const std::vector<RedakZP>& redovi);

} // namespace tax
