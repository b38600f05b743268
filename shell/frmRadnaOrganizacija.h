#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {

// "Izbor poslovnog subjekta": the choice of the business entity the program works in.
// OK leaves the chosen entity current in dmMain.qRadneOrganizacije; any other end makes
// the entity current before the dialog current again.
class TfrmRadnaOrganizacija : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRadnaOrganizacija(QWidget* owner = nullptr);

    QComboBox* cbStatusi = nullptr;
    QComboBox* cbOblici = nullptr;
    QLineEdit* edtPretrazivanje = nullptr;
    QListWidget* lstRadneOrganizacije = nullptr;
    QPushButton* btnAzuriranje = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnUvezi = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;

    void FormShow();
    void PopuniListu();
    void PostaviFilter(const QString& tekst);
    void btnDefaultClick();
    void btnAzuriranjeClick();
    void btnUveziClick();
    void btnPotvrdiClick();
    // Whether the signed-in user may maintain the entities (the general right
    // "RadneOrganizacije"): "Ažuriranje" opens their register only for him.
    static bool smijeAzurirati();
    // ID of the entity of a list item.
    QString idStavke(int index) const;
    // Selects the item of an entity; false when it is not listed.
    bool odaberi(const QString& id);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void odabirPromijenjen();
    QString trenutnaROID;
    bool prikazan_ = false;
};

} // namespace shell
