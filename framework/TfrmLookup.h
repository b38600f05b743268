#pragma once

#include "framework/TfrmLookupForm.h"
#include "platform/rtl/Hook.h"

class QCheckBox;
class QTextEdit;

namespace framework {

// The kind of list the next generic lookup shows ("FakturiranjeRobaUsluge",
// "MaticniPoslovniPartneri", "KPD2025", "ZadnjiProdajniUvjeti" or empty), and the partner
// whose rows "ZadnjiProdajniUvjeti" shows. Callers set them before each use.
extern QString LookupModul;
extern QString LookupPoslovniPartnerID;

// The generic pick list that screens open over one of their own queries (first field the
// key, second the name). On OK the query stands on the chosen row, and Field, Edit, Memo and
// ID receive the key and the name.
class TfrmLookup : public TfrmLookupForm {
    Q_OBJECT
public:
    explicit TfrmLookup(QWidget* owner = nullptr);

    QString ID;
    QTextEdit* Memo = nullptr;
    QPushButton* btnDodaj;
    QWidget* pnlDodatno;
    QCheckBox* cbSviPoslovniPartneri;

    static QString KreirajKPDTekuciFilter(const QString& text);

    void FormShow() override;
    void edtPretrazivanjeKeyDown(int key) override;
    void edtPretrazivanjeKeyUp(int key, const QString& text) override;
    void grdLookupKeyUp(int key, const QString& text) override;
    void grdLookupDblClick() override;
    void btnPrikaziClick() override;
    virtual void btnDodajClick();
    virtual void cbSviPoslovniPartneriClick();
    void done(int result) override;

    // Opens the register of goods or partners for "&Dodaj"; the program's session sets it.
    static rtl::Hook<void(const QString& lookupModul, QWidget* owner)> OtvoriRegistar;

protected:
    QString searchFieldText() const override;

private:
    QString filterPartnera() const;
    QString CaptionPozivneForme;
};

} // namespace framework
