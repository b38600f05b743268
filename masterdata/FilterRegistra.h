#pragma once

// Registry list filters are client-side filter expressions on the list's data set, built
// from a base expression that every row satisfies; the list counts as filtered exactly
// when the expression differs from the base.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace masterdata {

// A text criterion: column, typed text, and whether the whole text must match.
struct TekstKriterij {
    QString stupac;
    QString tekst;
    bool cijeliIzraz = false;
};

// " AND column = 'text' " or " AND column LIKE '%text%' " for each non-empty criterion and
// " AND column = 1 " for each flag, appended to the base.
QString DodajKriterije(QString izraz, const QList<TekstKriterij>& tekstovi, const QStringList& zastavice);

// The partner list: its base and its opening filter (active partners).
inline const QString kOsnovaPartnera = QStringLiteral("Naziv1 <> '' ");
inline const QString kAktivniPartneri = QStringLiteral("(StatusNeaktivno = 0 OR StatusNeaktivno = NULL)");
// The partner filter dialog's expression: the criteria in the dialog's order, then only
// inactive partners, or (no criterion at all) active partners only.
QString FilterPartnera(const QList<TekstKriterij>& tekstovi, const QStringList& statusi, bool samoNeaktivni);
inline bool FiltriranoPartneri(const QString& izraz) {
    return izraz != kOsnovaPartnera;
}

// A list filter expression as the user reads it above the list: "Naziv sadrži „kruh“,
// usluga, samo aktivni artikli". The base condition every row meets is left out; a chosen
// key ("KlasifikatorID = '{...}'") is named by nazivVrijednosti when given. Empty for none.
QString OpisFiltera(
    const QString& izraz,
    const std::function<QString(const QString& stupac, const QString& vrijednost)>& nazivVrijednosti = {});

} // namespace masterdata
