#pragma once

// The VAT return "Obrazac PDV" of the layouts 2010.01, 2012.03 and 2013.01 on screen, one
// window per ledger and layout: the taxpayer's header with the period, rows I to VI built
// from the row table, the footer with the refund choices and the preparer, the e-filing
// group and the bottom bar. "&Popuni obrazac" fills rows I to III from the ledger's VAT
// books, every exit from a typed amount recomputes the totals, "&Prikaži" checks the
// taxpayer's data, writes the ObrazacPDV file when asked and prints the return. The window
// reads the database only. The annual return adds part VII; its general-ledger layout of
// 2009.03 has the registration number beside the OIB and no e-filing at all. The classes
// below differ only in their ledger and layout.

#include "framework/TfrmInheritForm.h"
#include "tax/stari/RedoviObrascaPDVStari.h"

#include <QHash>
#include <QSet>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;

namespace framework {
class TKWEdit;
class TKWDateEdit;
} // namespace framework

namespace tax::stari {

struct SadrzajObrasca;

class TfrmIspisObrazacPDVStari : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmIspisObrazacPDVStari(QWidget* owner, Knjigovodstvo k, Izgled i, const char* klasa,
                             const char* naslov);

    const Knjigovodstvo knjigovodstvo;
    const Izgled izgled;
    // Craftsmen's windows: false until the first fill has started.
    bool Ok = false;

    // The old layouts' header and footer edits (null in the shared return).
    QPlainTextEdit *memoPorezniObveznik = nullptr, *memoPoreznaUprava = nullptr;
    // edtMB (the registration number) only in 2009.03, which also has no e-filing group, no
    // telephone, no tax representative and no second fill or totals button: those stay null.
    framework::TKWEdit* edtMB = nullptr;
    framework::TKWEdit *edtSifraDjelatnosti = nullptr, *edtOIB = nullptr, *edtOdDana = nullptr,
                       *edtOdMjeseca = nullptr, *edtDoDana = nullptr, *edtDoMjeseca = nullptr,
                       *edtGodina = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnUcitaj = nullptr;
    framework::TKWEdit *edtPovratA = nullptr, *edtPovrat = nullptr, *edtPredujamA = nullptr,
                       *edtPredujam = nullptr, *edtUstupA = nullptr, *edtUstup = nullptr,
                       *edtSastavio = nullptr, *edtNadnevak = nullptr;
    framework::TKWEdit *edtTelefon = nullptr, *edtPorezniZastupnik = nullptr;
    QGroupBox* gbEPorezna = nullptr;
    QCheckBox* cbFormirajXmlDatoteku = nullptr;
    QWidget* pnlDatoteka = nullptr;
    QLineEdit *edtDatotekaNaziv = nullptr, *edtDatotekaEXT = nullptr;
    QPushButton *btnKopirajDatoteku = nullptr, *Button1 = nullptr, *btnPreracunaj = nullptr;
    QPushButton *btnPrikazi = nullptr, *btnZatvori = nullptr;

    // The shared return of 2013.07 to 2015.01 (the others leave these null): the form kind
    // "PDV" or "PDV-K", the period by dates, the header edits filled from the entity, the
    // footer's refund pairs and contact, line 870 (2015.01) and the help button.
    QString FObrazac = QStringLiteral("PDV");
    framework::TKWDateEdit *dtpDatumOd = nullptr, *dtpDatumDo = nullptr;
    framework::TKWEdit *edtPorIspostavaNaziv = nullptr, *edtPorIspostavaBroj = nullptr;
    framework::TKWEdit *edtPorObveznik_Naziv = nullptr, *edtPorObveznik_Mjesto = nullptr,
                       *edtPorObveznik_Ulica = nullptr, *edtPorObveznik_KucniBroj = nullptr,
                       *edtPorObveznik_OIB = nullptr;
    framework::TKWEdit *edtPorZastupnik_Naziv = nullptr, *edtPorZastupnik_Mjesto = nullptr,
                       *edtPorZastupnik_Ulica = nullptr, *edtPorZastupnik_KucniBroj = nullptr,
                       *edtPorZastupnik_OIB = nullptr;
    framework::TKWEdit *edtKontakt_Ime = nullptr, *edtKontakt_Prezime = nullptr,
                       *edtKontakt_Telefon = nullptr, *edtKontakt_Email = nullptr;
    QCheckBox* cb870 = nullptr;
    QPushButton *btnPopuniObrazac = nullptr, *btnPomoc = nullptr;
    QWidget* pnlPDVK = nullptr;
    // The bottom panel with the buttons.
    QWidget* pnlDolje = nullptr;
    // A fill is writing the edits; an amount of lines 101 to 315 was typed since the last fill.
    bool upisIzBaze = false, rucnoMijenjano = false;
    // 2014.01: while the switch is on, every fill adds its queries to the text, which the next
    // "Prikaži" shows once; a double click on the bottom panel turns it on or off.
    bool sqlTextPrikazi = false;
    QString sqlTextSadrzaj;
    void pnlDoljeDblClick();

    // The shared return's fill: the way of counting its ledger, layout and line 870 choose.
    void DohvatiIznoseIzBaze();
    void btnPopuniObrazacClick();
    void dtpDatumDoExit();
    void cb870Click();
    void btnPomocClick();
    void PodesiZaObracunPremaNaplacenimNaknadama();

    // An amount edit of the rows by name (edtI1, edtII1aI, edtIVb ...).
    framework::TKWEdit* Polje(const QString& naziv) const;
    // The class's e-filing folder (ending in a separator) and file name, shared by every open
    // window of the class.
    QString& PutanjaDoXmlDatoteke();
    QString& NazivXmlDatoteke();

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnZatvoriClick();
    // Key release in a period edit: two characters typed move the focus to the next one.
    void edtOdDanaKeyUp(int key);
    void edtOdMjesecaKeyUp(int key);
    void edtDoDanaKeyUp(int key);
    void edtDoMjesecaKeyUp(int key);
    void cbFormirajXmlDatotekuClick();
    void btnKopirajDatotekuClick();
    void edtI1Exit();
    void btnPreracunajClick();
    void DajZbrojeve();
    static QString OblikujBroj(const QString& Podatak);
    // The fill handler of both "&Popuni obrazac" buttons (btnOk or btnUcitaj, and Button1).
    void btnOkClick();
    void btnUcitajClick() { btnOkClick(); }
    void btnPrikaziClick();

    SadrzajObrasca Sadrzaj() const;

    // Key preview: a key released in a period edit runs its handler; Escape closes the window.
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const QEvent* zadnjiDvostrukiKlik_ = nullptr;
    quint64 vrijemeDvostrukogKlika_ = 0;
    // The typed amount edits: leaving any of them recomputes the totals.
    QSet<const QObject*> unosnaPolja_;
    void izgradi();
    QWidget* izgradiZaglavlje();
    QWidget* izgradiRetke();
    QWidget* izgradiPodnozje();
    QWidget* izgradiRetkeVII();
    QWidget* izgradiZaglavljeZajednickog();
    QWidget* izgradiPodnozjeZajednickog();
    QWidget* izgradiEPoreznu();
    void DohvatiMaticnePodatke();
    void prikaziZajednicki();
    // The windows that grey "&Prikaži" while they print; in the annual return the same
    // windows name their fill button btnUcitaj.
    bool sivaTijekomIspisa() const;
    void pomakniFokus(framework::TKWEdit* iz, QWidget* na, int key);
    // The period of the five edits; false when a text is no whole number or a day does not exist.
    bool Razdoblje(QDate& od, QDate& do_) const;
    QPushButton* gumbPunjenja() const { return btnOk ? btnOk : btnUcitaj; }

    QString klasa_;
    QHash<QString, framework::TKWEdit*> polja_;
};

#define WELMO_OBRAZAC_PDV_STARI(Klasa, knjigovodstvo, izgled, naslov)                                        \
    class Klasa : public TfrmIspisObrazacPDVStari {                                                          \
    public:                                                                                                  \
        explicit Klasa(QWidget* owner)                                                                       \
            : TfrmIspisObrazacPDVStari(owner, knjigovodstvo, izgled, #Klasa, naslov) {}                      \
    };

WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDV_v201001, Knjigovodstvo::Financijsko, Izgled::v201001,
                        "Financijsko knjigovodstvo - Obrazac PDV (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDV_v201203, Knjigovodstvo::Financijsko, Izgled::v201203,
                        "Financijsko knjigovodstvo - Obrazac PDV (v.2012.03)")
WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDV_v201301, Knjigovodstvo::Financijsko, Izgled::v201301,
                        "Financijsko knjigovodstvo - Obrazac PDV (v.2013.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmNeprofitnoIspisObrazacPDV_v201001, Knjigovodstvo::Neprofitno, Izgled::v201001,
                        "Neprofitno knjigovodstvo - Obrazac PDV (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmNeprofitnoIspisObrazacPDV_v201203, Knjigovodstvo::Neprofitno, Izgled::v201203,
                        "Neprofitno knjigovodstvo - Obrazac PDV (v.2012.03)")
WELMO_OBRAZAC_PDV_STARI(TfrmNeprofitnoIspisObrazacPDV_v201301, Knjigovodstvo::Neprofitno, Izgled::v201301,
                        "Neprofitno knjigovodstvo - Obrazac PDV (v.2013.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmObrtniciIspisObrazacPDV_v201001, Knjigovodstvo::Obrtnici, Izgled::v201001,
                        "Knjigovodstvo obrtnika - Obrazac PDV (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmObrtniciIspisObrazacPDV_v201203, Knjigovodstvo::Obrtnici, Izgled::v201203,
                        "Knjigovodstvo obrtnika - Obrazac PDV (v.2012.03)")
WELMO_OBRAZAC_PDV_STARI(TfrmObrtniciIspisObrazacPDV_v201301, Knjigovodstvo::Obrtnici, Izgled::v201301,
                        "Knjigovodstvo obrtnika - Obrazac PDV (v.2013.01)")

WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDVK_v201001, Knjigovodstvo::Financijsko, Izgled::K201001,
                        "Financijsko knjigovodstvo - Obrazac PDV-K (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDVK_v201301, Knjigovodstvo::Financijsko, Izgled::K201301,
                        "Financijsko knjigovodstvo - Obrazac PDV-K (v.2013.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmNeprofitnoIspisObrazacPDVK_v201001, Knjigovodstvo::Neprofitno, Izgled::K201001,
                        "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmNeprofitnoIspisObrazacPDVK_v201301, Knjigovodstvo::Neprofitno, Izgled::K201301,
                        "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2013.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmObrtniciIspisObrazacPDVK_v201001, Knjigovodstvo::Obrtnici, Izgled::K201001,
                        "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2010.01)")
WELMO_OBRAZAC_PDV_STARI(TfrmFinancijskoIspisObrazacPDVK_v200903, Knjigovodstvo::Financijsko, Izgled::K200903,
                        "Financijsko knjigovodstvo - Obrazac PDV-K (v.2009.03)")
WELMO_OBRAZAC_PDV_STARI(TfrmObrtniciIspisObrazacPDVK_v201301, Knjigovodstvo::Obrtnici, Izgled::K201301,
                        "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2013.01)")

#undef WELMO_OBRAZAC_PDV_STARI

// The shared return of the three ledgers: the ledger by the module caption the opener gives,
// "PDV" or (2013.07, 2014.01) "PDV-K" by the form kind.
Knjigovodstvo KnjigovodstvoModula(const QString& modul);

class TfrmZajednickiIspis_ObrazacPDV_v201501 : public TfrmIspisObrazacPDVStari {
public:
    TfrmZajednickiIspis_ObrazacPDV_v201501(QWidget* owner, const QString& modul, const QString& obrazac);
};
class TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401 : public TfrmIspisObrazacPDVStari {
public:
    TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401(QWidget* owner, const QString& modul, const QString& obrazac);
};
class TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307 : public TfrmIspisObrazacPDVStari {
public:
    TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307(QWidget* owner, const QString& modul, const QString& obrazac);
};

} // namespace tax::stari
