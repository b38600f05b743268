#pragma once

// The VAT invoice books of layout 2013.07: the received-invoice books of the general ledger, the
// non-profit ledger and the craftsmen's books over the received-invoice book's form (its
// ObrazacURA file in schema version 1.0), and the issued-invoice books of the three over the form
// of this folder.

#include "tax/knjige2013/TfrmIspisKnjigaIzlaznihRacuna_v201307.h"
#include "tax/ura/KnjigeUlaznihRacuna_v202301.h"

#include <QRadioButton>

namespace tax::knjige2013 {

// The craftsmen's received-invoice book of 2013.07 opens on "Plaćeni" whatever the VAT system.
inline const tax::ura::KnjigovodstvoURA& ObrtniciURA201307() {
    static const tax::ura::KnjigovodstvoURA k = [] {
        tax::ura::KnjigovodstvoURA o = tax::ura::ObrtniciURA();
        o.naplaceneNaknade = false;
        o.naslovKolonaPoreza = QStringLiteral("Prikaži samo kolone za porez različite od 0");
        return o;
    }();
    return k;
}

// The non-profit received-invoice book of 2013.07 names the VAT system in its file's hint so, and
// the unpaid's date range "datuma plaćanja".
inline const tax::ura::KnjigovodstvoURA& NeprofitnoURA201307() {
    static const tax::ura::KnjigovodstvoURA k = [] {
        tax::ura::KnjigovodstvoURA o = tax::ura::NeprofitnoURA();
        o.uputaNaplacenih =
            QStringLiteral("Provjerite da li je uključen Obračun prema naplaćenim naknadama.");
        o.porukaRokaNeplacenih = QStringLiteral("Period datuma plaćanja nije ispravno upisan.");
        return o;
    }();
    return k;
}

// The received-invoice books of 2013.07 limit the unpaid by the due date ("dospjeće").
inline void DospijeceURA(tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301& f) {
    f.rbNeplaceniDoDatuma->setText(QStringLiteral("Do datuma dospjeća:"));
    f.rbNeplaceniOdDoDatuma->setText(QStringLiteral("Od datuma dospjeća:"));
}

class TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307 : public tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, NeprofitnoURA201307(), tax::ura::Izdanje201307()) {
        SetCaption(QStringLiteral("Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2013.07)"));
        DospijeceURA(*this);
    }
};

class TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307 : public tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmObrtniciIspisKnjigaUlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, ObrtniciURA201307(), tax::ura::Izdanje201307()) {
        SetCaption(QStringLiteral("Knjigovodstvo obrtnika - Knjiga ulaznih računa (v.2013.07)"));
        DospijeceURA(*this);
    }
};

// The general ledger's received-invoice book of 2013.07: tax/ura's book over the general ledger
// with its file in schema version 1.0; the unpaid stay limited by "datum valute".
class TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307
    : public tax::ura::TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmFinancijskoIspisKnjigaUlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, tax::ura::FinancijskoURA(), tax::ura::Izdanje201307()) {
        SetCaption(QStringLiteral("Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2013.07)"));
    }
};

class TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307 : public TfrmIspisKnjigaIzlaznihRacuna_v201307 {
public:
    explicit TfrmFinancijskoIspisKnjigaIzlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaIzlaznihRacuna_v201307(owner, false, true) {}
};

class TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307 : public TfrmIspisKnjigaIzlaznihRacuna_v201307 {
public:
    explicit TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaIzlaznihRacuna_v201307(owner, false) {}
};

class TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307 : public TfrmIspisKnjigaIzlaznihRacuna_v201307 {
public:
    explicit TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201307(QWidget* owner)
        : TfrmIspisKnjigaIzlaznihRacuna_v201307(owner, true) {}
};

} // namespace tax::knjige2013
