#pragma once

// The office registry's rules: a case's number within its entity, class, dossier and class year,
// the class mark and the act's registry number the office prints on its papers, and the access
// levels that hide cases and acts from users of a lower level.

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace payroll::uredsko {

inline constexpr const char* kModul = "Uredsko poslovanje";

// A key as an SQL literal, NULL for an empty or malformed one.
QString KljucSql(const QString& id);

// 1 + the greatest number of the entity's other cases (not zaglavljeID) of the class and dossier in
// the year of the date (over all books); 1 while the date, the class or the dossier is missing. A
// case moved back to its own class and dossier keeps its number.
int BrojPredmeta(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& klasaID,
                 const QString& dosjeID, const QDate& datum, const QString& zaglavljeID = {});

// "034-01/2024-03/7": the class code, the year of the case, the dossier code and the number; a
// missing class or dossier leaves its part empty.
QString KlasaPredmeta(const QString& oznakaKlase, const QDate& datum, const QString& oznakaDosjea,
                      std::optional<int> broj);

// "2170-1-02/3-2024/5": the institution's code, the codes of the act's unit, department and work
// place, the year the act was created and its sequence in the case.
QString UrudzbeniBroj(const QString& oznakaUstanove, const QString& jedinica, const QString& odjel,
                      const QString& radnoMjesto, const QDate& datumNastanka, std::optional<int> redniBroj);

// The condition that a row's access level (its column PristupInformacijamaID, table alias a) is
// open to the level: no level, or one whose Razina is not above it. Without a level only rows
// without one pass.
QString UvjetRazine(const QString& alias, std::optional<int> razina);

// "Razina pristupa stavke ne može biti veća od razine pristupa predmeta." when the act's level
// (0 when empty) is above the case's (0 when empty).
QString ProvjeriRazinuAkta(std::optional<int> razinaAkta, std::optional<int> razinaPredmeta);

} // namespace payroll::uredsko
