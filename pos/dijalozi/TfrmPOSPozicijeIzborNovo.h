#pragma once

// "POS - Izbor pozicije" of the touch sale screen: the floor plan of TfrmPOSPozicijeIzbor,
// coloured from the till's receipt tables and recoloured every 5 s from the header rows that
// changed; a position another cashier holds (Aktivan) is taken only after "Otključaj"; while
// the chooser is open position 0 carries the lock; the cashier signs out by button, F4 or an
// idle countdown; online orders turn their tables blue; a bar of room buttons scrolls the plan.

#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"

class QTimer;

namespace pos::dijalozi {

class TfrmPOSPozicijeIzborNovo : public TfrmPOSPozicijeIzbor {
    Q_OBJECT
public:
    // `ekran`: the settings file's [SCREEN] section.
    TfrmPOSPozicijeIzborNovo(QWidget* owner, ado::TADOConnection& conn, const QString& blagajnaID,
                             const QMap<QString, QString>& ekran = {});
    ~TfrmPOSPozicijeIzborNovo() override;

    // Set by the caller.
    QString FNazivTabliceZaglavlja;
    QString FNazivTabliceStavke;
    bool timerOdjavaAktivan = false;
    // The sign-out countdown, shared by every chooser (0 seconds: none).
    static OdbrojavanjeOdjave odbrojavanje;

    // Read by the caller.
    int InitCjenik = 0;
    QString izabraniDjelatnik;
    bool izlazIzIzboraDjelatnika = false;

    QPushButton* btnOdjava;
    QLabel* imgNovaNarudzba;
    QTimer* timerOdjava;
    QTimer* TimerProvjeraAktivnihPozicija;
    QTimer* timerProvjeraWelmoServiceNarudzbi;

    struct recPanelPodaci {
        QString PanelName, PanelCaption;
    };
    QList<recPanelPodaci> arrPopisProstora;
    QString ZadnjiRefreshTime;
    QString UkupnoZadnjiUpdateTime;
    bool iniZaslonPozicijeCijeliEkran = false;
    int iniZaslonPozicijeVisina = 0, iniZaslonPozicijeSirina = 0;

    void btnPotvrdiClick() override;
    bool IzborOdjaveDjelatnika();
    bool ProvjeriUkupneIznose();
    void FokusProstora();
    void btnNazivProstoraOnClick(const QString& nazivGumba);
    void PrikaziPnlWelmoServiceInfo();
    void imgNovaNarudzbaClick();
    void TimerProvjeraAktivnihPozicijaTimer();
    void timerOdjavaTimer();
    void timerProvjeraWelmoServiceNarudzbiTimer();
    void done(int r) override;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QString NatpisStola(const StolPlana& s) override;
    QColor BojaStola(const StolPlana& s) override;
    void PrijeGradnje() override;
    void NacrtanProstor(const ProstorPlana& p) override;
    bool BojaPriOznaci() const override { return false; }

private:
    bool provjeraAktivnihPozicija() const;
    QSet<int> promet_;
    QString radnaOrganizacijaID_, poslovnaJedinicaID_;
    bool magnetniIdentifikator_ = false;
    bool zakljucanaNula_ = false;
};

} // namespace pos::dijalozi
