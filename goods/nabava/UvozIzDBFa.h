#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "goods/nabava/TijekUvoza.h"

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// What one run of the dBASE import takes over: the folder of the older program's tables, the
// entity, the business unit (its code, empty for all), the document period and the ticked
// options by their flag names ("FPoste", "FRobaUsluge", "FKnjizenjaUlazi" ...).
struct PostavkeUvozaDBF {
    QString Putanja;
    QString PutanjaMaticni;
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaOznaka;
    QDate OdDatuma, DoDatuma;
    bool Ugostitelji = false;
    QSet<QString> Podaci;
};

// The import of the older goods program's dBASE tables into the current entity (the retail
// edition, or with `Ugostitelji` the catering one): master data matched by their codes, so a
// second run over the same files adds nothing, then the goods documents of the period. Every
// file is checked whole before anything is written and the run is one transaction: a refused
// file or a failing step leaves the database as it was, and so does a stop. `tijek` gets the run's
// lines (the steps with " .. OK"), the steps with their rows, and is asked before each file and
// statement whether the run goes on; a failure throws std::runtime_error with the step and the
// reason, a stop PrekidUvoza.
class UvozIzDBFa {
public:
    explicit UvozIzDBFa(ado::TADOConnection& conn) : conn_(conn) {}
    void Pokreni(const PostavkeUvozaDBF& p, TijekUvoza& tijek);

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
