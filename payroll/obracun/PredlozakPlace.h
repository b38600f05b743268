#pragma once

// The entity's earnings template: the lines every employee put into a run without lines of his
// own receives. A template line takes its wage kind's calculation method, coefficient and JOPPD
// marks, and the period of the template's last line (the run's month when it has none); opened
// for a run, the lines are brought into the month that counts for their wage kind (the payment
// month or the run's month; only month numbers compared). Copied into a payroll, a line passes
// its coefficient always and its hours, days, payout, net and gross only where the wage kind's
// unit lets the user type them (the gross into the gross basis). Amounts as decimal texts.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

struct StavkaPredloska {
    QString vrstaZaradeID;
    QString brojSati;
    QString brojDana;
    QString isplataNaRuke;
    QString neto;
    QString bruto;
};

// The template's totals as the dialog shows them: hours of the wage kinds counted into hours,
// the net of the taxed wage kinds and the gross of all lines.
struct UkupnoPredloska {
    QString sati;
    QString neto;
    QString bruto;
};

class PredlozakPlace {
public:
    PredlozakPlace(ado::TADOConnection& conn, const QString& radnaOrganizacijaID)
        : conn_(conn), ro_(radnaOrganizacijaID) {}

    // Adds a line for the run being entered; returns its key (empty with Greska() when the line
    // has no wage kind: "Niste upisali vrstu zarade.", or is wholly empty, which is not saved).
    QString DodajStavku(const QString& obracunID, const StavkaPredloska& s);
    bool ObrisiStavku(const QString& stavkaID);
    // Changes one column of a template line: every input whatever the wage kind (amounts to the
    // cent), the period (a new start date sets the end to the last day of its month), the JOPPD
    // marks, or the wage kind, which brings its method, coefficient and marks. False with
    // Greska() when the value is no date or number.
    bool PromijeniPolje(const QString& stavkaID, const QString& polje, const QString& vrijednost);
    // The older window keeps a template line to the inputs its wage kind lets be typed on an
    // earnings line (the gross as the gross basis); the dialog's lines take every input.
    void PoljaPoVrstiZarade(bool da) { poVrstiZarade_ = da; }
    // The inputs of the line that may be typed (columns of PlacaPredlosci).
    QStringList UredivaPoljaStavke(const QString& stavkaID);
    // Brings every line into the month that counts for its wage kind in the run.
    void UMjesecObracuna(const QString& obracunID);
    // The first day of the month that counts for the line's wage kind in the run (mjesecIsplate:
    // the payment month) when the line's dates are not both in it; invalid when they are.
    QDate MjesecVrsteZarade(const QString& obracunID, const QString& stavkaID, bool& mjesecIsplate);
    UkupnoPredloska Ukupno();
    // Copies the template into the payroll when it has no lines; the number of lines added.
    int KopirajUPlacu(const QString& zaglavljeID);

    const QString& Greska() const { return greska_; }

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QString greska_;
    bool poVrstiZarade_ = false;
};

// The question whether a line dated outside the month that counts for its wage kind (the payment
// month or the run's) is brought into it.
QString PitanjeMjesecaVrsteZarade(bool mjesecIsplate);

} // namespace payroll::obracun
