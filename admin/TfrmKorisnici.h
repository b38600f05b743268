#pragma once

// "Korisnici": the list of program users; a new user (name and password) is made through
// AdministracijaKorisnika, the general rights and the module rights (a grid of modules by the
// five operations) of the selected user are saved with "Spremi".

#include <QWidget>

class QListWidget;
class QLineEdit;
class QTableWidget;
class QCheckBox;
class QComboBox;
class QLabel;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmKorisnici : public QWidget {
public:
    TfrmKorisnici(QWidget* owner, ado::TADOConnection& conn);

    void OsvjeziPopis();
    void UcitajKorisnika();
    void UcitajPravaModula(int uid);
    void btnNoviClick();
    void btnSpremiClick();
    void btnObrisiClick();
    // Ticks the five rights of the module's row, or clears them when all are ticked.
    void OznaciRedModula(int red);
    // The password box's text for an unchanged password (six characters); it is never set.
    static QString NepromijenjenaLozinka();
    // A new user's name or password typed, or a listed user's new password, not yet saved.
    bool ImaNespremljenihPromjena() const;

    QListWidget* lstKorisnici = nullptr;
    QLineEdit* edtIme = nullptr;
    QLineEdit* edtLozinka = nullptr;
    QLabel* lblUserID = nullptr; // the database user's uid, read-only
    // Membership of the users who may read the stored credentials (fiscalizing at the till).
    QCheckBox* cbPristupTajnama = nullptr;
    // "Lozinka:" of the additional status control: the identification asked before a document's
    // status is cleared; an unchanged one shows as NepromijenjenaLozinka().
    QLineEdit* edtIdentifikacija = nullptr;
    // "Pristup informacijama:" "Razina i naziv:": the user's access level to the office
    // registry's information (level and name of UredskoPristupiInformacijama, by name; the first
    // entry: none).
    QComboBox* lePristupInformacijama = nullptr;
    QTableWidget* grdModuli = nullptr;
    QList<QCheckBox*> cbPrava;
    // Acceptance of the facsimile terms, needed to switch facsimile printing on; not stored.
    QCheckBox* cbPrihvacamFaksimil = nullptr;

protected:
    // Unsaved input is asked about as in every register ("Želite spremiti promjene?"): "Da" saves
    // and a save refused keeps the window open (and its user signed in), "Ne" drops it.
    void closeEvent(QCloseEvent* e) override;

private:
    // The database user of the listed user (the list shows his login): "dbo" for the owner.
    QString korisnikBaze() const;
    // A user added, changed or deleted, in the activity log.
    void zapisiAktivnost(const QString& akcija, const QString& ime, int uid) const;

    ado::TADOConnection& conn_;
    bool novi_ = false;
    int tekuciRed_ = -1;
};

} // namespace admin
