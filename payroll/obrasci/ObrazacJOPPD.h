#pragma once

// The JOPPD return of the current business entity from one or more finished payouts, as the
// JOPPD form calls it: the payouts to choose from, the checks of a choice, page A's header from
// the entity, page B's lines and page A's sums from the payroll items, the corrections and
// supplements from the marked lines, the printed return, the e-filing file, the designation
// written into the payouts and the payouts closed when the file is written. A payout closed by
// its JOPPD is never calculated again.

#include "payroll/obrasci/JoppdStranice.h"

#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

// One payout of the list.
struct IsplataJOPPD {
    QString ID;
    int Godina = 0, Mjesec = 0, Broj = 0;
    QDate DatumObracuna, DatumIsplate;
    QString OznakaJOPPD, VrstaIzvjescaOznaka, VrstaIzvjesca, PodnositeljOznaka, Podnositelj, VrstaDohotka;
    bool GodisnjiObracunPlace = false;
    bool Zakljucena = false;
};

// The payer when the submitter is not the payer (III.2).
struct ObveznikPlacanja {
    QString Naziv, Mjesto, Ulica, Broj, Email, OIB;
};

// What the user chose on the form.
struct IzborJOPPD {
    QStringList Obracuni;                  // the selected payouts, the first one current
    QString VrstaIzvjesca = kPrvoIzvjesce; // "1" ... "4"
    bool PodnositeljJeObveznik = true;
    ObveznikPlacanja Obveznik;
    bool ClanUpraveOdricanje = false;
    Currency IX;
    int X1 = 0;
    Currency X2;
};

class ObrazacJOPPD {
public:
    // The module ("Plaće" or "Drugi dohoci") picks the income kind of the list.
    ObrazacJOPPD(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    // The entity's payouts, newest payment date first: of the module's income kind, or of every
    // kind; narrowed to designations containing the filter text when it is not blank.
    std::vector<IsplataJOPPD> Isplate(bool sviDohoci = false, const QString& filter = {}) const;

    // Runs the processing of a choice: the checks, page A, page B and the sums. False with
    // Poruka() when the choice is refused (nothing is written then).
    bool Obradi(const IzborJOPPD& izbor);
    const QString& Poruka() const { return poruka_; }
    // A reminder shown without stopping (the December payout without the annual reconciliation).
    const QString& Napomena() const { return napomena_; }

    // Keeps the marked lines of a correction or supplement (their line numbers), renumbers a
    // supplement's, sums page A again from them; false with Poruka() when nothing is marked or a
    // supplement's numbers jump.
    bool ZadrziZaIspravak(const std::vector<int>& oznaceni, bool fizickiBrojRedaka = true);
    // Before a correction or supplement is printed: page A summed again from the kept lines as
    // they stand after their values were edited or zeroed, IV.1 and IV.2 counted from them (IV.2
    // the number of lines, or the highest line number when not the physical count).
    void SumirajZadrzane(bool fizickiBrojRedaka = true);

    // The return as printed: HTML 4.01 in the report writer's form, page A as many times as
    // asked, page B by the lines per printed page (at least 1).
    QString Html(const QString& modul, int primjeraka, int stavkiNaStranici) const;
    // The check messages after page B (missing OIB, fractional hours); empty when none.
    QStringList ProvjereStraneB() const;

    // Writes the e-filing file (replacing one of that name), records the return as filed under
    // its order of the day, and closes the selected payouts. The identifier is the first
    // payout's ID when asked, else a new one. Returns the outcome message; false when the file
    // could not be written (the payouts are closed all the same).
    bool ZapisiXml(const QString& putanja, bool identifikatorIzObracuna, QString* poruka);
    // Writes the designation into the selected payouts (first reports only).
    void ZapisiOznaku();

    const StranaA& A() const { return a_; }
    const SumeStraneA& Sume() const { return sume_; }
    const std::vector<LinijaB>& Linije() const { return linije_; }
    std::vector<LinijaB>& Linije() { return linije_; }
    // The lines of the last processing before a correction kept some.
    const std::vector<LinijaB>& SveLinije() const { return sveLinije_; }
    // The order of the day of the last return filed (1 for the first of its designation).
    int RedniBrojPredaje() const { return redniBrojPredaje_; }

private:
    QString TekstIzvoraStraneB() const;
    std::vector<IzvorB> IzvorStraneB() const;
    QString ProvjeriPodatke(const std::vector<IzvorB>& izvor) const;
    QString ListaObracuna() const;

    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
    IzborJOPPD izbor_;
    StranaA a_;
    SumeStraneA sume_;
    std::vector<LinijaB> linije_, sveLinije_;
    QString poruka_, napomena_;
    int redniBrojPredaje_ = 0;
};

// The refusal of payouts whose payment date, report kind or submitter differ.
QString PorukaRazliciteIsplate();

} // namespace payroll::obrasci
