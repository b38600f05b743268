#pragma once

// A report form of the frame with controls of its own: its groups go onto the frame's pages,
// and "&Prikaži" runs the form's own checks and report after the frame's filters. An abstract
// base: the ledgers' own report forms and those of other folders (the craftsmen's books) derive
// from it, implement Prikazi and may override FormShow (calling this one first), and reach the
// frame only through the protected API below and the frame's public members.

#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"

#include <memory>

class QVBoxLayout;

namespace ledger::izvjestaji {

class TfrmFinancijskoIspisVlastiti : public TfrmFinancijskoIspis {
    Q_OBJECT
public:
    TfrmFinancijskoIspisVlastiti(QWidget* owner, OpisForme opis);
    // "&Prikaži": the frame's filters (Provjeri), then the form's own.
    virtual void Prikazi() = 0;

protected:
    // A group on the page of that caption ("&Osnovno", "&Dodatno"), made when missing.
    QVBoxLayout* Grupa(const QString& stranica, const QString& naslov);
    QWidget* Kontrola(QWidget* w, const QString& ime);
    // The run of the report as the frame runs it (button disabled, hourglass).
    // Whether the report was shown whole or the user cancelled it in its progress window.
    Ishod Pokreni(std::unique_ptr<Izvjestaj> izvjestaj, const Filteri& f);
    // A stop with the message and the focus on the control.
    bool Zaustavi(QWidget* kontrola, const QString& poruka);
    static QDate DatumIz(const framework::TKWDateEdit* e);
    static void PostaviDatumU(framework::TKWDateEdit* e, const QDate& d);
    ado::TADOConnection& Veza() const;
};

} // namespace ledger::izvjestaji
