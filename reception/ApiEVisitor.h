#pragma once

// "eVisitor": the client's test form, opened by the guest book. It shows that it is still being
// made and offers only "Zatvori"; its test buttons, each of which starts a worker run of one
// operation, are hidden and disabled.

#include "framework/TfrmInheritForm.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace reception {

class TfrmApiEVisitor : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmApiEVisitor(QWidget* owner, ado::TADOConnection& conn);
    // The module name and the guest key are taken and not used.
    TfrmApiEVisitor(QWidget* owner, ado::TADOConnection& conn, const QString& modul, const QString& kljuc);

    // The one fixed key the test buttons send.
    static inline const QString kTestniKljuc = QStringLiteral("{6F0C2B1E-7A43-4D2B-9C51-3E8A0F1B2C4D}");

    QLabel* lblUIzradi;
    QPushButton* btnZatvori;
    QList<QPushButton*> testniGumbi;

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
