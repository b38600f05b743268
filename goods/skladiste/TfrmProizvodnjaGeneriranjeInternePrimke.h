#pragma once

#include "framework/TfrmInheritForm.h"

#include "goods/skladiste/GeneriranjeIzSkladisnog.h"

#include <QString>
#include <functional>

class QPushButton;

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

class GrupaNovogDokumenta;

// How one form's internal receipt is made: the units offered (":ro" the entity), the rule that
// writes it and the message of a failed write (the database's text follows it).
struct NacinInternePrimke {
    QString upitJedinica;
    std::function<GeneriraniDokumenti(ado::TADOConnection&, const QString& izvorID,
                                      const NoviDokumentIzSkladisnog&)>
        generiraj;
    QString greska;
};

// The stock form's way: every unit, `GeneriranjeIzSkladisnog::GenerirajZaduzenje`.
NacinInternePrimke NacinInternePrimkeSkladista();

// "Generiranje interne primke": an input document of the chosen unit and kind that takes in the
// goods of an issue note, written by the opening form's rule.
class TfrmProizvodnjaGeneriranjeInternePrimke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmProizvodnjaGeneriranjeInternePrimke(QWidget* owner, ado::TADOConnection& conn, const QString& izvorID,
                                            NacinInternePrimke nacin = NacinInternePrimkeSkladista());

    GrupaNovogDokumenta* Primka;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool VecGeneriran = false;
    QString PrimkaID;

    void FormShow() override;
    void btnPrikaziClick();
    // "Broj:" proposed for the chosen kind, unit and year.
    void PredloziBrojPrimke();
    // A date typed whole proposes the number again.
    void dtpDatumKeyUp();

private:
    ado::TADOConnection& conn_;
    QString izvorID_;
    NacinInternePrimke nacin_;
};

} // namespace goods::skladiste
