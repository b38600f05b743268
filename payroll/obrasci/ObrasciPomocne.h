#pragma once

// What the older statutory forms share: the income kind of the module, the month's bounds as
// SQL literals, amounts as printed and as written into the e-filing files, the HTML head of a
// printed form and the version of a form by its payout year.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tax {
class XmlRedovi;
}

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

using rtl::Currency;

// The ID of the income kind "Plaća" for the module "Plaće", else of "Drugi dohodak".
QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul);

// The SQL date literal of a day.
QString DatumSql(const QDate& d);

// An amount as printed: two decimals, "." between thousands, "," before the decimals.
QString IznosIspisa(const Currency& c);
// A whole number as printed: the fraction cut off, "." between thousands.
QString CijeliIspisa(const Currency& c);

// The HTML head of a printed form: HTML 4.01 Transitional in windows-1250 with print.css, the
// title and the inline padding of its cells.
QString HtmlGlava(const QString& naslov, const QString& padding = QStringLiteral("1mm"));

// A line of the filer's checks (ended by CR LF) when the text's length is outside [od, doZnakova].
void ProvjeriDuljinu(QString& provjere, const QString& tekst, int od, int doZnakova, const char* redak);

// The months with payouts of the entity's runs of an income kind, the latest first: the latest
// payment date of each and, in *obracuna when given, the number of its runs.
std::vector<QDate> MjeseciIsplate(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                  const QString& vrstaDohotkaID, std::vector<int>* obracuna = nullptr);

// The filer (four blanks in) and the period of the payout month of an e-filing file.
void UpisiPodnositeljaZahtjeva(tax::XmlRedovi& x, const QString& naziv, const QString& oib,
                               const QString& mjesto, const QString& ulica, const QString& broj);
void UpisiRazdoblje(tax::XmlRedovi& x, const QDate& isplata);

// The markup of the older layouts: the page's inline styles as the HTML attributes of their time
// (width, align, nowrap, bgcolor; a table without border and with no cell padding). A page break
// has no attribute and keeps its style.
QString AtributiUmjestoStilova(QString html);

// The layout versions of the form ID and the form IDD by the payout year.
enum class VerzijaID { v200302, v200902, v201101 };
VerzijaID VerzijaObrascaID(int godinaIsplate);
enum class VerzijaIDD { v200302, v200902 };
VerzijaIDD VerzijaObrascaIDD(int godinaIsplate);
// A payout year after 2013: the form was replaced by JOPPD and asks before it is made.
bool ZamijenjenJOPPD(int godinaIsplate);
QString PitanjeZamijenjenJOPPD();

} // namespace payroll::obrasci
