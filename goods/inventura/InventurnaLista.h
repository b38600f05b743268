#pragma once

// The inventory list ("Inventurna lista"): for one unit, per goods item grouped by classifier, the
// quantity counted on the stock-taking documents of the count date against the book stock from a
// from-date up to that date, both priced, with the surplus ("Višak") and shortage ("Manjak") and
// their values. One statement sums both sides per item; the page is written through the report
// writer. The list only reads.

#include "goods/izvjestaji/FiltriRobe.h"
#include "platform/rtl/Currency.h"

#include <QList>

class QWidget;

namespace goods::inventura {

enum class PrikazRazlika { Sve, SamoVisak, SamoManjak, Nista };
enum class PoredakListe { KlasifikatorNaziv, Naziv, Oznaka, KataloskaOznaka };

struct UvjetiInventurneListe {
    izvjestaji::FiltriRobe filtri; // entity, unit, from-date (od), count date (do_), kinds, classifiers
    PrikazRazlika prikaz = PrikazRazlika::Sve;
    bool samoInventurnoNula = false; // "Prikaži samo stavke s inventurnim stanjem 0"
    bool samoRazlike = false;        // "Prikaži samo stavke viška i manjka"
    bool poNabavnoj = false;         // "Po zadnjoj nabavnoj cijeni" instead of the selling price with VAT
    PoredakListe poredak = PoredakListe::KlasifikatorNaziv;
};

struct RedInventurneListe {
    QString klasifikatorOznaka, klasifikatorNaziv, oznaka, naziv, barKod, jm;
    rtl::Currency knjiznaCijena, knjiznaKolicina, knjizniIznos;
    rtl::Currency cijena, kolicina, iznos; // P (after the consignment price), C, P × C
    rtl::Currency razlika, razlikaIznos;   // D = C − B, D × P
    bool ispisan = true;
};

QString SqlInventurneListe(ado::TADOConnection& conn, const UvjetiInventurneListe& u);
// The rows worked out (prices, amounts, differences, which are printed).
QList<RedInventurneListe> RedoviInventurneListe(ado::TADOConnection& conn, const UvjetiInventurneListe& u);
// uPreglednik false: the report file only.
void IspisiInventurnuListu(ado::TADOConnection& conn, QWidget* forma, const UvjetiInventurneListe& u,
                           bool uPreglednik = true);

} // namespace goods::inventura
