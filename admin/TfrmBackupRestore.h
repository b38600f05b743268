#pragma once

// "Vraćanje sigurnosne kopije": the user picks a backup file ("KWBaza*.bak", "KWBaza*.zip") in a tree of
// folders and files; after the confirmation the logged-in database is replaced by the copy
// (SigurnosnaKopija::VratiKopiju) and the program starts again.

#include <QDialog>
#include <functional>

class QFileSystemModel;
class QTreeView;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmBackupRestore : public QDialog {
public:
    TfrmBackupRestore(QWidget* owner, ado::TADOConnection& conn);

    // Selects the file or folder in the tree.
    void odaberi(const QString& putanja);
    QString odabrano() const;

    void FormShow();
    void btnPotvrdiClick();

    // Ends the program and starts it again after a restore (set by the module's registration).
    std::function<void()> ponovnoPokreni;

    QTreeView* stvMain = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnZatvori = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QFileSystemModel* model_ = nullptr;
    bool prikazano_ = false;
};

} // namespace admin
