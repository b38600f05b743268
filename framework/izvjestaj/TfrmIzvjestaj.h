#pragma once

#include "framework/TfrmInheritForm.h"

#include <memory>

namespace framework::izvjestaj {

// The report viewer: shows the report file just written, prints it, exports it (HTML with
// the style sheet inlined, single-file web archive, PDF, office programs) and hands it to
// the report e-mail.
class TfrmIzvjestaj : public TfrmInheritForm {
public:
    TfrmIzvjestaj(QWidget* Owner, const QString& Naslov, bool Txt);
    ~TfrmIzvjestaj() override;

    bool FTxt = false;
    QString FHeader;
    QString FFooter;
    QString FMarginTop, FMarginBottom, FMarginLeft, FMarginRight;
    QString FDefaultEmail;
    QString FDefaultDokumentNaziv, FDefaultDokumentBroj, FDefaultDokumentDatum;
    QString FDefaultPoslovniPartnerNaziv;
    QString FDodajERacunXmlDatoteka;
    QString FDodajHUB3APDFDatoteka;
    bool FIspisNaDefPrinter = false;
    bool FNeVracajPostavke = false;

    // Print commands.
    void btnIspisiClick();
    void Ispisi();
    // The print of a page shown only to be printed (a receipt, a slip): waits for the page,
    // prints it on the default printer and closes the viewer. Shows no message: answers why
    // nothing was printed (no printer, a failed print, the viewer closed meanwhile), empty
    // when the page went to the printer. The viewer may be gone on return.
    QString IspisiOdmah();
    void PrikaziDijalogZaIspis();
    void PrikaziNoviDijalogZaIspis();
    void btnPregledClick();
    void btnPostavkeClick();
    void btnTraziClick();
    // Page set-up of the report; the user's own set-up comes back on close.
    void PodesiMargine();
    // Saves the shown document back into the report file (or {user} + ekstenzija).
    bool SpremiSadrzajWebBrowsera(const QString& ekstenzija = {});
    // Exports. Each returns the written file, or empty when nothing was written.
    QString SpremiNaDiskHTML();
    QString SpremiNaDiskMHT();
    QString btnPDFClick();
    void btnWordClick();
    // "U Excel": the report page written as a workbook (.xlsx) into the data folder's "Tablice",
    // shown by the spreadsheet program when the computer has one; the user is told where it is
    // and what is missing to show it. Answers the workbook written, empty when none was.
    QString btnExcelClick();
    // E-mail commands.
    void PosaljiNaEmailKaoTijeloPoruke();
    void PosaljiNaEmailKaoPrivitakHTML();
    void PosaljiNaEmailKaoPrivitakMHT();
    void PosaljiNaEmailKaoPrivitakPDF();
    // Editing of the shown document in place (double click on the tool bar).
    void setDesignMode(bool on);
    // Zooms the report in by the user's default zoom steps (each time the browser gets the focus).
    void zoomIn();

    // Writes a single-file web archive of the shown page; false with a reason in *error.
    bool saveWebArchive(const QString& target, QString* error);
    // Waits until the browser has loaded the report (true) or the time is up. The user's
    // keys and clicks are held meanwhile (they reach the program once it takes input again; in
    // IspisiOdmah that is the short "sent to the printer" box, which takes the keys and keeps
    // clicks from the other windows), so no window is closed under the code that waits; a
    // viewer closed otherwise ends the wait (false), and the caller must not touch it then.
    bool waitForLoad(int timeoutMs = 60000);
    bool commandsEnabled() const;
    // Whether an office program that shows documents (LibreOffice with its graphical interface)
    // is there for the Word export and to open the Excel export's workbook.
    static bool officeAvailable();
    // Runs JavaScript of the program (not of the page) in the shown page and answers its
    // result as text; works with the page's own scripts switched off.
    QString evaluate(const QString& script);
    // The page's own JavaScript: off unless the report needs it (RepTrebaSkripte), so no
    // script in a page can read local files or reach the network (remote loads stay off
    // always). Set before the report is shown.
    void DopustiSkripte(bool dopusti);

    void FormShow() override;
    void FormClose(TCloseAction& action) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    void setCommandsEnabled(bool enabled);
    // The shown page on the default printer; why it was not printed, empty when it was.
    QString ispisiNaZadaniPisac();
    void onLoadFinished(bool ok);
    void posaljiNaEmail(const QString& privitakType);
    void activity(const QString& action, const QString& data = {});
};

} // namespace framework::izvjestaj
