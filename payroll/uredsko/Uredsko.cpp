/*
 * Numbers cases, formats their marks and applies access levels through stateless functions. Only
 * BrojPredmeta queries the database; the others work purely on their arguments, returning text or
 * SQL for the caller to embed. A missing level means different things here: UvjetRazine keeps it
 * apart from 0, while ProvjeriRazinuAkta counts it as 0.
 */
#include "payroll/uredsko/Uredsko.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"

namespace payroll::uredsko {

QString KljucSql(const QString& id) {
    return funkcije::NullIli(funkcije::KljucLiteral(id));
}

int BrojPredmeta(ado::TADOConnection& conn, const QString& ro, const QString& klasaID, const QString& dosjeID,
                 const QDate& datum, const QString& zaglavljeID) {
    if (!datum.isValid() || klasaID.isEmpty() || dosjeID.isEmpty())
        return 1;
    // Only the year is sent, so dates in March and June 2024 share one sequence. NULLIF is needed
    // because the default empty zaglavljeID cannot be cast to uuid.
    return framework::Skalar(
               conn,
               "SELECT UredskoSljedeciBrojPredmeta(CAST(:ro AS uuid), CAST(:k AS uuid), CAST(:d AS uuid), "
               "CAST(:g AS integer), CAST(NULLIF(:z, '') AS uuid))",
               {{"ro", ro}, {"k", klasaID}, {"d", dosjeID}, {"g", datum.year()}, {"z", zaglavljeID}})
        .toInt();
}

QString KlasaPredmeta(const QString& oznakaKlase, const QDate& datum, const QString& oznakaDosjea,
                      std::optional<int> broj) {
    // Separators stay even when a part is missing, so an empty dossier code gives
    // "034-01/2024-/1".
    return oznakaKlase + QStringLiteral("/") + (datum.isValid() ? QString::number(datum.year()) : QString()) +
           QStringLiteral("-") + oznakaDosjea + QStringLiteral("/") +
           (broj ? QString::number(*broj) : QString());
}

QString UrudzbeniBroj(const QString& ustanova, const QString& jedinica, const QString& odjel,
                      const QString& radnoMjesto, const QDate& datumNastanka, std::optional<int> redniBroj) {
    return ustanova + QStringLiteral("-") + jedinica + QStringLiteral("-") + odjel + QStringLiteral("/") +
           radnoMjesto + QStringLiteral("-") +
           (datumNastanka.isValid() ? QString::number(datumNastanka.year()) : QString()) +
           QStringLiteral("/") + (redniBroj ? QString::number(*redniBroj) : QString());
}

QString UvjetRazine(const QString& a, std::optional<int> razina) {
    const QString stupac = framework::Identifikator(a) + QStringLiteral(".PristupInformacijamaID");
    // No level is stricter than level 0, which also admits rows whose level has Razina 0.
    if (!razina)
        return stupac + QStringLiteral(" IS NULL");
    // The outer parentheses keep the OR together when the condition is joined to others with AND.
    return QStringLiteral("(") + stupac + QStringLiteral(" IS NULL OR ") + stupac +
           QStringLiteral(" IN (SELECT ID FROM UredskoPristupiInformacijama WHERE Razina <= ") +
           QString::number(*razina) + QStringLiteral("))");
}

QString ProvjeriRazinuAkta(std::optional<int> razinaAkta, std::optional<int> razinaPredmeta) {
    // An empty result means accepted: level 1 under a case without a level is refused, level 0
    // passes.
    return razinaAkta.value_or(0) > razinaPredmeta.value_or(0)
               ? QStringLiteral("Razina pristupa stavke ne može biti veća od razine pristupa predmeta.")
               : QString();
}

} // namespace payroll::uredsko
