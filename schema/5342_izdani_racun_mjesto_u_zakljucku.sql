-- An issued till receipt keeps what places it in the till's closing and in the VAT besides its
-- amounts: the work order's product (the closing counts only receipts without one), the member of
-- staff and the shift (whose closings it counts in), the document kind (the cash-receipt range)
-- and the sales document it is booked into (trgPOSRacunIzdan); its lines keep their purpose
-- (the closing's VAT split) and their goods item. The lines' hold is hung again with those two
-- columns among the ones it watches.
DROP TRIGGER IF EXISTS trgPOSStavkeIzdanogRacuna ON POSBlagajnaStavke;
CREATE TRIGGER trgPOSStavkeIzdanogRacuna
    BEFORE INSERT OR DELETE OR UPDATE OF ZaglavljeID, NamjenaID, RobaID, IzlaznaKolicina, IzlaznaCijena,
        IzlazniIznos, IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID,
        PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PopustPostoNaStavku,
        Popust1PostoNaRacun, Popust2PostoNaRacun, PovratnaNaknadaIznos
    ON POSBlagajnaStavke FOR EACH ROW EXECUTE FUNCTION trgPOSStavkeIzdanogRacuna();
