#pragma once

// The checks of the payroll registries before a row is saved: rates as percentages, the order
// of the tax brackets and the proposal of a third rate, the rules of a wage kind over its wage
// unit, the one calculation basis of a wage unit, a creditor's account, a deduction's line and
// the JOPPD mark of a run's payment date.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QDate>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace payroll::parametri {

using masterdata::Zapis;

// A number as the user writes it ("16,5", "1.234,50") or as the field holds it ("16.500000");
// nothing when the text is no number. Empty text is no number either.
std::optional<double> Broj(const QString& tekst);
// A day as the fields show it ("31.12.2024", with or without the time) or as an ISO text.
QDate Dan(const QString& tekst);

// The refusal of a rate: not a number, or outside 0 to 100 %; empty text passes.
QString ProvjeriPostotak(const QString& natpis, const QString& vrijednost);
// The first refusal among the row's rates (column, caption).
QString ProvjeriPostotke(const Zapis& z, std::initializer_list<std::pair<const char*, const char*>> stupci);

// A tax row of a group: saved, refused with a message, or the third rate proposed.
struct ProvjeraPoreza {
    enum Odluka { Spremi, Odbij, PredloziTrecuStopu } odluka = Spremi;
    QString poruka;
};
ProvjeraPoreza ProvjeriPorez(const Zapis& z);
// The row with the proposed third rate: the second rate and twice the second limit.
Zapis PredlozenaTrecaStopa(Zapis z);
extern const char* const PitanjeTreceStope;

// Special taxes: the rates, and each limit not below the one before it.
QString ProvjeriPosebniPorez(const Zapis& z);

// What the wage unit of a wage kind is entered in.
struct JedinicaZarade {
    bool bruto = false;
    bool sati = false;
    bool prosjek = false;
};
// The refusal of a wage kind's JOPPD periods: both set, or (other income) neither; empty when
// they can be saved.
QString ProvjeriRazdoblja(bool mjesec, bool godina, bool place);
// All failures of a wage kind's rules in one message, "[Općenito]", "[JOPPD obrazac]" and
// "[SEPA]" before their lines; empty when it can be saved. place: opened for salaries.
QString ProvjeriVrstuZarade(const Zapis& z, const JedinicaZarade& jedinica, bool place);

// A wage unit holds exactly one of its six calculation bases.
QString ProvjeriJedinicuZarade(const Zapis& z);
extern const char* const OsnoviceJediniceZarade[6];

// A creditor: a name, and an account that is a valid IBAN when it is given.
QString ProvjeriKreditora(const Zapis& z);

// A deduction: its three percentages.
QString ProvjeriObustavu(const Zapis& z);
// A deduction line of a deduction that allows corrections needs its date; amounts not negative.
QString ProvjeriStavkuObustave(const Zapis& z, bool dozvoljenaKorekcija);

// The amount of a correction as the user types it ("1.234,50", "-20"): the decimal text the
// database takes ("1234.50"); nothing when it is no number or zero.
std::optional<QString> IznosKorekcije(const QString& tekst);

// The question before a run's payment date changes its JOPPD mark; empty when the mark stays
// (or the run has none). noviOznaka receives the mark of the payment date.
QString PromjenaOznakeJOPPD(const QString& stara, const QDate& datumIsplate, QString& nova);

} // namespace payroll::parametri
