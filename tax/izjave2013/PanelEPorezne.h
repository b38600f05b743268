#pragma once

// The group "e-Porezna" that every statement form of this folder carries: "Formiranje xml
// datoteke za e-Poreznu", the file name with its fixed extension and "Kopiraj datoteku"; the
// folder and the name of the file a run writes.

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace tax {
struct MaticniPodaciPDV;
}

namespace tax::izjave2013 {

class PanelEPorezne : public QGroupBox {
public:
    explicit PanelEPorezne(const QString& zadaniNaziv);

    QCheckBox* cbFormirajXmlDatoteku;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton* btnKopirajDatoteku;

    // On showing the form: the file name from the base and the entity's suffix (bezSufiksa when
    // it has none), the entity's folder or the data folder's XML folder.
    void Pripremi(const MaticniPodaciPDV& p, const QString& osnova, const QString& bezSufiksa);
    // At the start of a run: the check box read, the panel and the copy button follow it, the
    // name taken from the edits again. The run's XML flag.
    bool Pocetak();
    void OmoguciKopiranje() const;
    QString Datoteka() const { return mapa_ + naziv_; }

private:
    QString mapa_, naziv_;
};

// The entity's data of a run; false after "Dohvat podataka za radnu organizaciju nije uspio!"
// with the database's text.
bool DohvatiPodatkeObveznika(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             MaticniPodaciPDV& p);

} // namespace tax::izjave2013
