#pragma once

// A general-ledger report: its one statement and its page. The run every report follows is
// written once here (the statement opened, the report file begun with a progress step per
// row that the user can cancel, the page head, the parameter block in the entity's header,
// the rows, the end and the viewer); each report is a short descendant that builds its
// statement and writes its own rows.

#include "ledger/izvjestaji/Filteri.h"
#include "platform/rtl/Currency.h"

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
class TCustomADODataSet;
class TDataSet;
} // namespace ado

namespace framework::izvjestaj {
class TfrmIzvjestaj;
} // namespace framework::izvjestaj

namespace ledger::izvjestaji {

class Izvjestaj {
public:
    virtual ~Izvjestaj() = default;
    // The report's name in the entity's header and the page title ("Kartica konta").
    virtual QString Naziv() const = 0;
    // The module the page title and the entity's header name (a report of the non-profit ledger
    // names its own).
    virtual QString Modul() const { return QStringLiteral("Financijsko knjigovodstvo"); }
    // Whether the statement names the general ledger's tables, read over another ledger's by
    // NaKnjigu (a report of one ledger names that ledger's tables itself).
    virtual bool OpcihTablica() const { return true; }
    // The page title's report name, where it is written apart from the report's name.
    virtual QString NaslovStranice() const { return Naziv(); }
    // The one statement of the run.
    virtual Upit Sastavi(const Filteri& f) const = 0;
    // The work memory the statement is planned and run with ("64MB"), for its open alone; none:
    // the session's own.
    virtual QString RadnaMemorija() const { return {}; }
    // The statement's first row (none when it has no rows), read before the parameter block
    // (a single partner's data stand there).
    virtual void PrviRed(const ado::TDataSet* r);
    // The report's own rows of the parameter block, after the frame's.
    virtual void Parametri(const Filteri& f) const;
    // Whether the frame's rows (period, currency, chart, project, accounts) open the parameter
    // block; a report that names its criterion otherwise writes the whole block in Parametri.
    virtual bool ParametriOkvira() const { return true; }
    // Rows of the parameter block before the frame's own (the period, the currency ...).
    virtual void ParametriPrije(ado::TADOConnection&, const Filteri&) const {}
    // Before the first row: the run's sums start here; the table's head rows.
    virtual void Pocetak(const Filteri& f) = 0;
    virtual void Redak(const ado::TDataSet& r, const Filteri& f) = 0;
    // After the last row (not after a cancel): the closing rows of the table.
    virtual void Kraj(const Filteri& f) = 0;
    // Whether the run writes the parameter block into the entity's report header (a report
    // that carries its own heading per partner writes none).
    virtual bool ZaglavljeIzvjestaja(const Filteri& f) const;
    // The default e-mail recipient of the viewer (a single partner's address).
    virtual QString Primatelj() const { return {}; }
    // Whether everything after "<body>" is wrapped in the print's page block (div class "page").
    virtual bool OmotanaStranica() const { return false; }
    // The page's own style rules (written in the head) and its table's style.
    virtual QString StilStranice() const { return {}; }
    virtual QString StilTablice() const { return QStringLiteral("width: 100%"); }
    // The viewer opened at the end of a run, for a report that sets its page itself.
    virtual void Preglednik(framework::izvjestaj::TfrmIzvjestaj&) const {}
    // The text a failure while the page is written shows, after which the viewer opens with
    // what was written; with none the failure goes back to the caller, as one of the query.
    virtual QString PorukaNeuspjeleIzrade() const { return {}; }
    // The progress bar's steps: by default one per row. A report whose rows come in groups gives
    // their number (read before the first row) and each row's group key: the bar steps where
    // the key differs from the row before (compared without case).
    virtual int BrojKoraka(const ado::TDataSet& q) const;
    virtual QString KljucKoraka(const ado::TDataSet&) const { return {}; }
};

enum class Ishod { Prikazan, Prekinut };

// The report's statement, set on q, opened with the report's work memory; the session gets its own
// back after the open (the rows are read whole on it), whether the open succeeded or failed.
void Otvori(ado::TADOConnection& conn, const Izvjestaj& izvjestaj, ado::TCustomADODataSet& q);

// The run: the statement opened on the connection, the page written, the viewer opened for
// the form (none in a run without a form). A cancel in the progress window shows what was
// written so far. A database error goes on up after the report file is closed.
Ishod Pokreni(ado::TADOConnection& conn, Izvjestaj& izvjestaj, const Filteri& f, QWidget* forma);

// What the pages write.
QString Iznos(rtl::Currency x);
QString IznosNbsp(rtl::Currency x);
QString DatumTekst(const QDate& d);
// An exchange rate as a plain number with every digit it is kept with ("7.534567", "0.75").
QString TecajTekst(double tecaj);
QString Html(const QString& tekst);
rtl::Currency Novac(const ado::TDataSet& r, const QString& polje);
// One parameter row: bold label (its colon added when it has none) and the value (HTML).
void Parametar(const QString& oznaka, const QString& vrijednostHtml);
// The account range's rows: "Konto:" for one account, else "Od konta:" and "Do konta:".
void ParametriKonta(const Filteri& f);
void Red(const QString& html);

} // namespace ledger::izvjestaji
