#pragma once

// The posting rules of a document kind as one row: every rule slot with its account, the name
// of its side ("Dugovna", "Potražna") and the name of its account's kind, and the plain columns
// of the rule set (voucher kind, description prefix, output-VAT book ...). A rule set is used
// only when every column holds a value.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace ledger::automatsko {

struct SlotPravila {
    QString Konto;  // account ID (braced text), empty when none
    QString Strana; // side name
    QString VK;     // account kind name
};

class PravilaKnjizenja {
public:
    // Reads the row of the kind `DokumentID` from FakturiranjeDokumenti: the plain columns by their
    // names, and for each slot X the columns <prefiks>X<kontoSufiks> and <prefiks>X<stranaSufiks>
    // (suffixes "KontoID" and "StranaID" unless a slot names its own as "X|KontoStupac|StranaStupac").
    // False when the row cannot be read or does not exist.
    bool Ucitaj(ado::TADOConnection& conn, const QString& DokumentID, const QString& prefiks,
                const QStringList& stupci, const QStringList& slotovi);
    // Reads the user's general rules of issued invoices (FakturiranjePostavke).
    bool UcitajOpcenita(ado::TADOConnection& conn);

    QString Stupac(const QString& naziv) const { return stupci_.value(naziv); }
    SlotPravila Slot(const QString& naziv) const { return slotovi_.value(naziv); }
    // The first empty column of the row, in reading order: its name, and whether it is the
    // account kind of a slot (the slot's account has no kind, or the slot has no account).
    // Empty when the rule set is complete.
    QString PrviPrazni(bool* vrstaKonta = nullptr) const;
    // The same, only over the slots and columns named (a rule set with parts).
    QString PrviPrazniOd(const QStringList& nazivi, bool* vrstaKonta = nullptr) const;
    // Whether any slot (of those named, or of all) has an account without its kind in the chart
    // of accounts (a slot without an account is a missing rule, not a missing kind).
    bool BezVrsteKonta(const QStringList& nazivi = {}) const;
    bool Procitano() const { return procitano_; }
    // The database's error text when the row could not be read (empty when it does not exist).
    QString Greska() const { return greska_; }

private:
    bool procitano_ = false;
    QString greska_;
    QMap<QString, QString> stupci_;
    QMap<QString, SlotPravila> slotovi_;
    // Reading order: ("column", name) or ("slot", name).
    QList<QPair<bool, QString>> redoslijed_;
};

} // namespace ledger::automatsko
