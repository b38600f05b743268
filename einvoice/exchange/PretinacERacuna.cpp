#include "einvoice/exchange/PretinacERacuna.h"

#include "framework/Poruke.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"

#include <exception>

namespace einvoice {

bool KreirajTablicuPretinca(ado::TADOConnection& veza) {
    try {
        funkcije::ObrisiTablicu(veza, QStringLiteral("_tempERacunPretinacZaglavlja"));
        veza.Execute(QStringLiteral(
            "CREATE TABLE _tempERacunPretinacZaglavlja ("
            " ID uuid NOT NULL CONSTRAINT DF_tempERacunPretinacZaglavlja_ID DEFAULT gen_random_uuid() "
            "CONSTRAINT PK_tempERacunPretinacZaglavlja PRIMARY "
            "KEY,"
            " ElectronicId integer NOT NULL, DravikElectronicId varchar(24), Dohvacen kwbit,"
            " NazivDokumenta varchar(50), Status integer, StatusNaziv varchar(50), OibPosiljatelja "
            "varchar(50),"
            " NazivPosiljatelja varchar(180), DatumVrijemeSlanja timestamp, DatumVrijemeDostave timestamp,"
            " Likvidirano kwbit, DatumLikvidacije timestamp, Odbijeno kwbit, Napomena varchar(255),"
            " MjestoTroska varchar(50), Isporucen kwbit)"));
        return true;
    } catch (const std::exception& e) {
        framework::ErrorBox(
            QStringLiteral("[eRačun] Neuspjelo formiranje tablice spremnika računa (Zaglavlja).\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace einvoice
