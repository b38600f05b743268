/*
 * Loads a posting rule set with a single query and then answers from memory which part of it is
 * missing. Both loaders fill the same maps, so a second load replaces the first, whichever loader
 * made it. While building the SELECT they also record the order of columns and slots, and the
 * completeness checks walk that record, so the gap reported follows the order of reading. Callers
 * load first, look at the result, and only then ask for values or gaps.
 */
#include "ledger/automatsko/PravilaKnjizenja.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <exception>

namespace ledger::automatsko {

namespace {

// The side's name and the account kind's name of a slot, by scalar subqueries.
QString StupciSlota(const QString& alias, const QString& konto, const QString& strana) {
    // For the slot Prihod this yields the columns PrihodKonto, PrihodStrana and PrihodVK. A scalar
    // subquery without a match gives NULL and keeps the row, where an inner join would lose the
    // whole rule set over one missing side or kind.
    return QStringLiteral("d.%2 AS %1Konto, (SELECT s.Naziv FROM Strane s WHERE s.ID = d.%3) AS %1Strana, "
                          "(SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID "
                          "WHERE k.ID = d.%2) AS %1VK")
        .arg(alias, konto, strana);
}

} // namespace

bool PravilaKnjizenja::Ucitaj(ado::TADOConnection& conn, const QString& DokumentID, const QString& prefiks,
                              const QStringList& stupci, const QStringList& slotovi) {
    // Everything is cleared first, so a failed load cannot leave the rules of an earlier document
    // kind in place.
    procitano_ = false;
    greska_.clear();
    stupci_.clear();
    slotovi_.clear();
    redoslijed_.clear();
    // An ID that gives no literal ends the load before the query, with no error text, just like a
    // row that does not exist.
    const QString id = funkcije::KljucLiteral(DokumentID);
    if (id.isEmpty())
        return false;
    QStringList izraz;
    for (const QString& s : stupci) {
        izraz << "d." + s;
        redoslijed_.append({false, s});
    }
    for (const QString& opis : slotovi) {
        const QStringList dio = opis.split('|');
        const QString naziv = dio[0];
        // With the prefix "P", the slot "Prihod" reads PPrihodKontoID and PPrihodStranaID, while
        // "Prihod|A|B" reads A and B with no prefix added. In both cases the slot is kept under
        // "Prihod".
        const QString konto = dio.size() > 1 ? dio[1] : prefiks + naziv + "KontoID";
        const QString strana = dio.size() > 2 ? dio[2] : prefiks + naziv + "StranaID";
        izraz << StupciSlota(naziv, konto, strana);
        redoslijed_.append({true, naziv});
    }
    try {
        ado::TADOQuery q(nullptr, QStringLiteral("qPravilaKnjizenja"));
        q.SetConnection(&conn);
        // The names must be real columns of FakturiranjeDokumenti: one unknown name fails the
        // whole query and ends in greska_.
        q.SQL.SetText("SELECT " + izraz.join(", ") + " FROM FakturiranjeDokumenti d WHERE d.ID = " + id);
        q.Open();
        if (q.IsEmpty())
            return false;
        // Plain columns keep their text as read; blanks are trimmed only when they are tested for
        // emptiness. Slot values are trimmed here.
        for (const QString& s : stupci)
            stupci_[s] = q.FieldByName(s).AsString();
        for (const QString& opis : slotovi) {
            const QString naziv = opis.split('|')[0];
            SlotPravila p;
            p.Konto = q.FieldByName(naziv + "Konto").AsString().trimmed();
            p.Strana = q.FieldByName(naziv + "Strana").AsString().trimmed();
            p.VK = q.FieldByName(naziv + "VK").AsString().trimmed();
            slotovi_[naziv] = p;
        }
    } catch (const std::exception& e) {
        greska_ = funkcije::TekstGreske(e);
        return false;
    }
    // Set last, so an exception halfway through the fields leaves the set marked as not read even
    // if some values are already in the maps.
    procitano_ = true;
    return true;
}

bool PravilaKnjizenja::UcitajOpcenita(ado::TADOConnection& conn) {
    procitano_ = false;
    greska_.clear();
    stupci_.clear();
    slotovi_.clear();
    redoslijed_.clear();
    // Slot name and column base. "PDV10" reads PravilaKnjizenjaKontoPDV10ID and
    // PravilaKnjizenjaKontoPDV10StranaID; the account suffix here is "ID", not "KontoID" as in
    // Ucitaj.
    static const char* const kSlotovi[][2] = {{"Ukupno", "PravilaKnjizenjaKontoUkupno"},
                                              {"Prihod", "PravilaKnjizenjaKontoPrihod"},
                                              {"PDV10", "PravilaKnjizenjaKontoPDV10"},
                                              {"PDV22", "PravilaKnjizenjaKontoPDV22"},
                                              {"PDV23", "PravilaKnjizenjaKontoPDV23"}};
    const QStringList stupci = {"PravilaKnjizenjaDokumentID", "PravilaKnjizenjaOpis",
                                "PravilaKnjizenjaKnjigaIRAID"};
    QStringList izraz;
    for (const QString& s : stupci) {
        izraz << "d." + s;
        redoslijed_.append({false, s});
    }
    for (const auto& s : kSlotovi) {
        const QString naziv = QString::fromLatin1(s[0]);
        const QString osnova = QString::fromLatin1(s[1]);
        izraz << StupciSlota(naziv, osnova + "ID", osnova + "StranaID");
        redoslijed_.append({true, naziv});
    }
    try {
        ado::TADOQuery q(nullptr, QStringLiteral("qOpcaPravilaKnjizenja"));
        q.SetConnection(&conn);
        // The user's number is fetched inside the try, so a failure there is reported through
        // greska_ as well.
        q.SQL.SetText("SELECT " + izraz.join(", ") + " FROM FakturiranjePostavke d WHERE d.UserID = " +
                      QString::number(framework::UidKorisnika(conn)) + " LIMIT 1");
        q.Open();
        if (q.IsEmpty())
            return false;
        for (const QString& s : stupci)
            stupci_[s] = q.FieldByName(s).AsString();
        for (const auto& s : kSlotovi) {
            const QString naziv = QString::fromLatin1(s[0]);
            slotovi_[naziv] = {q.FieldByName(naziv + "Konto").AsString().trimmed(),
                               q.FieldByName(naziv + "Strana").AsString().trimmed(),
                               q.FieldByName(naziv + "VK").AsString().trimmed()};
        }
    } catch (const std::exception& e) {
        greska_ = funkcije::TekstGreske(e);
        return false;
    }
    procitano_ = true;
    return true;
}

// Two passes, so a missing account or side outranks a missing kind. If Prihod has no kind and the
// later PDV22 has no side, the answer is "PDV22"; once that is filled, it is "PrihodVK" with the
// flag set.
QString PravilaKnjizenja::PrviPrazniOd(const QStringList& nazivi, bool* vrstaKonta) const {
    if (vrstaKonta)
        *vrstaKonta = false;
    // Accounts and sides first, then the kinds, as the row's columns stand.
    for (const auto& [slot, naziv] : redoslijed_) {
        // A name that was not part of the load matches nothing here and is not reported as
        // missing.
        if (!nazivi.isEmpty() && !nazivi.contains(naziv))
            continue;
        if (!slot && stupci_.value(naziv).trimmed().isEmpty())
            return naziv;
        if (slot && (slotovi_.value(naziv).Konto.isEmpty() || slotovi_.value(naziv).Strana.isEmpty()))
            return naziv;
    }
    for (const auto& [slot, naziv] : redoslijed_) {
        if (!slot || (!nazivi.isEmpty() && !nazivi.contains(naziv)))
            continue;
        // The first pass has already returned for slots without an account, so an empty kind here
        // means the account has none or is not in the chart.
        if (slotovi_.value(naziv).VK.isEmpty()) {
            if (vrstaKonta)
                *vrstaKonta = true;
            return naziv + "VK";
        }
    }
    // Also reached when nothing was loaded, because the order is then empty; an empty answer means
    // complete only after a successful load.
    return {};
}

// Sides are not looked at and earlier gaps do not hide the result: a slot with an account and an
// empty kind gives true even when another slot has no account at all.
bool PravilaKnjizenja::BezVrsteKonta(const QStringList& nazivi) const {
    for (const auto& [slot, naziv] : redoslijed_)
        if (slot && (nazivi.isEmpty() || nazivi.contains(naziv)) && !slotovi_.value(naziv).Konto.isEmpty() &&
            slotovi_.value(naziv).VK.isEmpty())
            return true;
    return false;
}

QString PravilaKnjizenja::PrviPrazni(bool* vrstaKonta) const {
    return PrviPrazniOd({}, vrstaKonta);
}

} // namespace ledger::automatsko
