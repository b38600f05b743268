#pragma once

// Which employees a run may pay, as the employee picker lists them, and the checks of those the
// user marked before their payrolls are made: the employees of the entity with a salaried work
// place in the run's month (self-employed only in a craftsman's run, with the run's form
// identifier, under the minimum-wage act only those with a contribution reduction, always with
// a contribution setting on the calculation day), marked when already in the run; the master
// data a payroll needs (the points and coefficients of a wage kind in hours only where its lines
// are known to follow), the contributions and the residence; the employees' notices of the day.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

// One listed row (an employee whose dated rows overlap in the month is listed once per row).
struct DjelatnikZaIzbor {
    QString id;
    QString ime;
    QString prezime;
    QString oib;
    QString oznaka;
    bool uObracunu = false;
    double koeficijentStrucneSpreme = 0;
    double osnovicaStrucneSpreme = 0;
    double brojBodova = 0;
    double koeficijentRada = 0;
    double prirezPostotak = 0;
    double doprinosiIz = 0;
    double doprinosiNa = 0;
    double oslobodjenja = 0;
    double postotakUmanjenjaDoprinosaNaPlacu = 0;
    QString opcinaID;
    bool imaStrucnuSpremu = true;
    bool imaGrupuPoreza = true;
    // Whether his payroll of the entity's latest other run of the kind had a line of a wage kind
    // in hours: 1 yes, 0 no, -1 he has had no payroll yet.
    int satiUZadnjojPlaci = -1;
};

// An employee with a salaried work place of the entity in the run's month whom the list leaves out
// because he has no contribution setting on the calculation day, with all he lacks for a payroll.
struct IzostavljeniDjelatnik {
    QString ime;
    QString prezime;
    QStringList nedostaje;
};

// What confirming the marked employees found: `greska` keeps the picker open; `upozorenja` are
// shown and let it close.
struct NalazIzbora {
    QString greska;
    QStringList upozorenja;
};

class IzborDjelatnika {
public:
    explicit IzborDjelatnika(ado::TADOConnection& conn) : conn_(conn) {}

    // The employees the run may pay, by surname and name; of one organisational unit when given.
    // Empty with Greska() when the list could not be read.
    QList<DjelatnikZaIzbor> Djelatnici(const QString& obracunID,
                                       const QString& organizacijskaJedinicaID = {});
    // The employees left out of the list for want of their contribution setting (of one
    // organisational unit when given), by surname and name.
    QList<IzostavljeniDjelatnik> Izostavljeni(const QString& obracunID,
                                              const QString& organizacijskaJedinicaID = {});
    // The notice naming them, what each lacks and where it is entered; empty when none.
    static QString PorukaIzostavljenih(const QList<IzostavljeniDjelatnik>& izostavljeni, const QDate& dan);
    // The warning of employees listed more than once (their dated rows overlap); empty when none.
    static QString Visestruki(const QList<DjelatnikZaIzbor>& lista);
    // The checks of the marked rows, in their order. The points, coefficients and qualification
    // that only a wage kind entered in hours uses refuse when `poSatima` (the payrolls start from a
    // template with such a line), else they are a warning for an employee whose last payroll had
    // such a line or who has had none; a missing tax group always refuses.
    static NalazIzbora Provjeri(const QList<DjelatnikZaIzbor>& oznaceni, bool poSatima = false);
    // Whether the template of the run's entity holds a line of a wage kind entered in hours; when
    // not `koristiPredlozak` (the older window, which asks no question), only when the entity uses
    // its template.
    bool PredlozakPoSatima(const QString& obracunID, bool koristiPredlozak);
    // The notices of the employees that apply on the day, as one text (empty when none).
    QString Obavijesti(const QStringList& djelatnici, const QDate& dan);

    const QString& Greska() const { return greska_; }

private:
    ado::TADOConnection& conn_;
    QString greska_;
};

} // namespace payroll::obracun
